/*
 * Defines three formations with leading numbers 6 to 8 and feeds the table and its template to the
 * shared dialog base. The running back stands at x 250, across the middle from the first tight end
 * at 89, and at y 32 except in the paired variant, where it is level with the fullback at 44. That
 * paired entry also spells out three trailing values, a caption and two numbers, which the other
 * two entries leave to their defaults; a field added before them would shift their meaning.
 */
#include "teamplan/PersonnelWeakFormationsDlg.h"

namespace {

// The Weak formations: the running back offset to the weak side.
// Places in personnel order; x from the dialog's left edge, y from the top of the frame.
const PersonnelScreen kScreen = {CPersonnelWeakFormationsDlg::IDD,
                                 "Personnel - Weak Formations",
                                 {
                                     {6,
                                      "Weak Formation, Normal",
                                      "Weak Formation with Normal Personnel",
                                      {{"Running Back", kRunningBackChoices, 250, 32},
                                       {"Fullback", kFullbackChoices, 178, 44},
                                       {"Tight End", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Split End", kSplitEndChoices, 341, 17}}},
                                     {7,
                                      "Weak Formation, TE Pairs",
                                      "Weak Formation with two Tight Ends",
                                      {{"Running Back", kRunningBackChoices, 250, 44},
                                       {"Fullback", kFullbackChoices, 178, 44},
                                       {"Tight End 1", kTightEndChoices, 89, 17},
                                       {"Flanker", kFlankerChoices, 15, 26},
                                       {"Tight End 2", kTightEndChoices, 266, 17}},
                                      "Finesse Running %",
                                      63,
                                      1},
                                     {8,
                                      "Weak Formation, Three WRs",
                                      "Weak Formation with three Wide Receivers",
                                      {{"Running Back", kRunningBackChoices, 250, 32},
                                       {"Fullback", kFullbackChoices, 178, 44},
                                       {"Slot Receiver", kFlankerChoices, 89, 27},
                                       {"Flanker", kFlankerChoices, 15, 18},
                                       {"Split End", kSplitEndChoices, 341, 18}}},
                                 }};

}  // namespace

// Hands out the table with those trailing values included, so a reader of the rows must not assume
// that the three entries are alike beyond their places.
const PersonnelScreen& CPersonnelWeakFormationsDlg::Table() { return kScreen; }

const DialogTemplate& CPersonnelWeakFormationsDlg::Template() {
    // Reads kScreen once, at the first call; the table is const, so the stored template cannot
    // fall out of date.
    static const DialogTemplate kTemplate = MakeTemplate(kScreen);
    return kTemplate;
}

// Arguments are evaluated before the base constructor runs, so the template is complete by the
// time the base receives it.
CPersonnelWeakFormationsDlg::CPersonnelWeakFormationsDlg() : CPersonnelFormationsDlg(Template(), kScreen) {}
