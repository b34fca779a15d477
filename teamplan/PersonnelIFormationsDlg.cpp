/*
 * Lays out one personnel screen as constant data and hands it to the shared dialog base, together
 * with a dialog template made from the same data. The three formations carry the leading numbers 0
 * to 2; the sibling screens take 3 to 17 and no number repeats. In the slot variant the flanker
 * goes from x 15 to 89, the tight end from 89 to 266 and the split end from 341 to 15, while each
 * label keeps its own choice list.
 */
#include "teamplan/PersonnelIFormationsDlg.h"

namespace {

// The I formations: the backs stacked behind the quarterback.
// Places in personnel order; x from the dialog's left edge, y from the top of the frame.
const PersonnelScreen kScreen = {CPersonnelIFormationsDlg::IDD,
                                 "Personnel - I Formations",
                                 {
                                     {0,
                                      "I Formation, Normal",
                                      "I Formation with Normal Personnel",
                                      {{"Running Back", kRunningBackChoices, 178, 49},
                                       {"Fullback", kFullbackChoices, 178, 26},
                                       {"Tight End", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Split End", kSplitEndChoices, 341, 17}}},
                                     {1,
                                      "I Formation, TE Pairs",
                                      "I Formation with two Tight Ends",
                                      {{"Running Back", kRunningBackChoices, 177, 49},
                                       {"Fullback", kFullbackChoices, 177, 26},
                                       {"Tight End 1", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Tight End 2", kTightEndChoices, 266, 17}}},
                                     {2,
                                      "I Formation, WR moves to Slot",
                                      "I Formation with the Flanker moved to the Slot",
                                      {{"Running Back", kRunningBackChoices, 177, 49},
                                       {"Fullback", kFullbackChoices, 177, 26},
                                       {"Tight End", kTightEndChoices, 266, 17},
                                       {"Flanker", kFlankerChoices, 89, 26},
                                       {"Split End", kSplitEndChoices, 15, 18}}},
                                 }};

}  // namespace

// Static, so the places can be read without creating a dialog; it is the same object the
// constructor passes on.
const PersonnelScreen& CPersonnelIFormationsDlg::Table() { return kScreen; }

const DialogTemplate& CPersonnelIFormationsDlg::Template() {
    // Made from kScreen on the first call and kept until the program ends, so the reference
    // returned stays valid for later dialogs.
    static const DialogTemplate kTemplate = MakeTemplate(kScreen);
    return kTemplate;
}

// Template() has to be static to be called here: the base is not constructed yet, and calling an
// ordinary member at this point would be undefined behaviour.
CPersonnelIFormationsDlg::CPersonnelIFormationsDlg() : CPersonnelFormationsDlg(Template(), kScreen) {}
