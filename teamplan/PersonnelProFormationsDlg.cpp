/*
 * Holds the places of three formations, leading numbers 3 to 5, and turns them into a dialog by
 * giving the shared base this table and the template made from it. The two backs share one height
 * and stand on either side of the middle, at x 220 and 131. With two tight ends the split end's
 * place at 341 gives way to a second tight end at 266, and in the slot variant both backs drop
 * from y 44 to 49.
 */
#include "teamplan/PersonnelProFormationsDlg.h"

namespace {

// The Pro formations: the backs split side by side.
// Places in personnel order; x from the dialog's left edge, y from the top of the frame.
const PersonnelScreen kScreen = {CPersonnelProFormationsDlg::IDD,
                                 "Personnel - Pro Formations",
                                 {
                                     {3,
                                      "Pro Formation, Normal",
                                      "Pro Formation with Normal Personnel",
                                      {{"Running Back", kRunningBackChoices, 220, 44},
                                       {"Fullback", kFullbackChoices, 131, 44},
                                       {"Tight End", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Split End", kSplitEndChoices, 341, 17}}},
                                     {4,
                                      "Pro Formation, TE Pairs",
                                      "Pro Formation with two Tight Ends",
                                      {{"Running Back", kRunningBackChoices, 220, 44},
                                       {"Fullback", kFullbackChoices, 131, 44},
                                       {"Tight End 1", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Tight End 2", kTightEndChoices, 266, 17}}},
                                     {5,
                                      "Pro Formation, WR moves to Slot",
                                      "Pro Formation with the Flanker moved to the Slot",
                                      {{"Running Back", kRunningBackChoices, 220, 49},
                                       {"Fullback", kFullbackChoices, 131, 49},
                                       {"Tight End", kTightEndChoices, 266, 17},
                                       {"Flanker", kFlankerChoices, 89, 26},
                                       {"Split End", kSplitEndChoices, 15, 18}}},
                                 }};

}  // namespace

// Returns a reference to file-local data, which is the one way for code outside this file to reach
// the table.
const PersonnelScreen& CPersonnelProFormationsDlg::Table() { return kScreen; }

const DialogTemplate& CPersonnelProFormationsDlg::Template() {
    // Later calls skip MakeTemplate and return this same object, so opening the screen again does
    // not rebuild the layout.
    static const DialogTemplate kTemplate = MakeTemplate(kScreen);
    return kTemplate;
}

// Both arguments come from the same kScreen, which keeps the controls in the template in step with
// the places the base class works on.
CPersonnelProFormationsDlg::CPersonnelProFormationsDlg() : CPersonnelFormationsDlg(Template(), kScreen) {}
