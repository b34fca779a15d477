/*
 * Defines three formations with leading numbers 9 to 11 and gives the shared base both the table
 * and the template derived from it. The running back stands at x 106, on the side of the tight end
 * at 89, while the fullback stays near the middle at 178 and at the same height. The
 * three-receiver variant puts a slot receiver in the tight end's column, picked from the flanker
 * choices, and lowers both backs from y 44 to 50.
 */
#include "teamplan/PersonnelStrongFormationsDlg.h"

namespace {

// The Strong formations: the running back offset to the strong side.
// Places in personnel order; x from the dialog's left edge, y from the top of the frame.
const PersonnelScreen kScreen = {CPersonnelStrongFormationsDlg::IDD,
                                 "Personnel - Strong Formations",
                                 {
                                     {9,
                                      "Strong Formation, Normal",
                                      "Strong Formation with Normal Personnel",
                                      {{"Running Back", kRunningBackChoices, 106, 44},
                                       {"Fullback", kFullbackChoices, 178, 44},
                                       {"Tight End", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Split End", kSplitEndChoices, 341, 17}}},
                                     {10,
                                      "Strong Formation, TE Pairs",
                                      "Strong Formation with two Tight Ends",
                                      {{"Running Back", kRunningBackChoices, 106, 44},
                                       {"Fullback", kFullbackChoices, 178, 44},
                                       {"Tight End 1", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Tight End 2", kTightEndChoices, 266, 17}}},
                                     {11,
                                      "Strong Formation, Three WRs",
                                      "Strong Formation with three Wide Receivers",
                                      {{"Running Back", kRunningBackChoices, 106, 50},
                                       {"Fullback", kFullbackChoices, 178, 50},
                                       {"Slot Receiver", kFlankerChoices, 89, 25},
                                       {"Flanker", kFlankerChoices, 15, 18},
                                       {"Split End", kSplitEndChoices, 341, 18}}},
                                 }};

}  // namespace

// Exposes the table read-only; it has static storage, so the reference may be kept for as long as
// the program runs.
const PersonnelScreen& CPersonnelStrongFormationsDlg::Table() { return kScreen; }

// Separate from Table() because the layout has to be derived from the places, while the places are
// plain constants.
const DialogTemplate& CPersonnelStrongFormationsDlg::Template() {
    // The first caller pays for the build, and that may be the constructor or any code that asks
    // for the template earlier.
    static const DialogTemplate kTemplate = MakeTemplate(kScreen);
    return kTemplate;
}

// The constructor adds nothing of its own, so this screen differs from its siblings in its data
// and not in its behaviour.
CPersonnelStrongFormationsDlg::CPersonnelStrongFormationsDlg() : CPersonnelFormationsDlg(Template(), kScreen) {}
