/*
 * Keeps the table of three one-back formations, leading numbers 12 to 14, and builds the dialog by
 * passing it and its template to the shared base. With no fullback, the second place in the order
 * goes to the slot receiver, or to Tight End 2 in the paired variant, which is why Tight End 2 is
 * listed before Tight End 1. In the trips variant the slot receiver stands at x 52, halfway
 * between the split end at 15 and the flanker at 89.
 */
#include "teamplan/PersonnelSingleBackFormationsDlg.h"

namespace {

// The Single-Back formations: one back behind the quarterback.
// Places in personnel order; x from the dialog's left edge, y from the top of the frame.
const PersonnelScreen kScreen = {CPersonnelSingleBackFormationsDlg::IDD,
                                 "Personnel - Single-Back Formations",
                                 {
                                     {12,
                                      "Single-Back Formation, Normal",
                                      "Single-Back Formation with Normal Personnel",
                                      {{"Running Back", kRunningBackChoices, 178, 44},
                                       {"Slot WR", kFlankerChoices, 266, 26},
                                       {"Tight End", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Split End", kSplitEndChoices, 341, 17}}},
                                     {13,
                                      "Single-Back Formation, TE Pairs",
                                      "Single-Back Formation with two Tight Ends",
                                      {{"Running Back", kRunningBackChoices, 177, 44},
                                       {"Tight End 2", kTightEndChoices, 266, 17},
                                       {"Tight End 1", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Split End", kSplitEndChoices, 341, 26}}},
                                     {14,
                                      "Single-Back Formation, Trips WR",
                                      "Single-Back Formation with Trips Wide Receivers",
                                      {{"Running Back", kRunningBackChoices, 177, 44},
                                       {"Slot WR", kFlankerChoices, 52, 42},
                                       {"Tight End", kTightEndChoices, 266, 18},
                                       {"Flanker", kFlankerChoices, 89, 18},
                                       {"Split End", kSplitEndChoices, 15, 18}}},
                                 }};

}  // namespace

// The rows come back in the order written above, which is not left to right on the screen, so a
// caller must not take the index for a position.
const PersonnelScreen& CPersonnelSingleBackFormationsDlg::Table() { return kScreen; }

// Can be called before a dialog exists, as the constructor below does to get its first argument.
const DialogTemplate& CPersonnelSingleBackFormationsDlg::Template() {
    // Const and static: one template serves all instances and none of them can alter it through
    // this name.
    static const DialogTemplate kTemplate = MakeTemplate(kScreen);
    return kTemplate;
}

CPersonnelSingleBackFormationsDlg::CPersonnelSingleBackFormationsDlg() : CPersonnelFormationsDlg(Template(), kScreen) {}
