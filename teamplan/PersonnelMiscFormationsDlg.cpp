/*
 * Supplies the table and template for the formations that fit none of the other families, with
 * leading numbers 15 to 17, and passes both to the shared dialog base. The label of a place and
 * its choice list are separate: Slot WR 2 picks from the flanker choices and Slot WR 1 from the
 * split end choices. In the spread, a fifth receiver stands at 177, 44, where the four-receiver
 * formation has its running back, and the goal line draws three places from the tight end choices.
 */
#include "teamplan/PersonnelMiscFormationsDlg.h"

namespace {

// Four receivers, the five-receiver spread and the goal line, drawn around the line as the
// families' formations are.
// Places in personnel order; x from the dialog's left edge, y from the top of the frame.
const PersonnelScreen kScreen = {CPersonnelMiscFormationsDlg::IDD,
                                 "Personnel - Miscellaneous Formations",
                                 {
                                     {15,
                                      "Single-Back Formation, Four WR",
                                      "Single-Back Formation with four Wide Receivers",
                                      {{"Running Back", kRunningBackChoices, 177, 44},
                                       {"Slot WR 2", kFlankerChoices, 89, 26},
                                       {"Slot WR 1", kSplitEndChoices, 266, 26},
                                       {"Flanker", kFlankerChoices, 15, 18},
                                       {"Split End", kSplitEndChoices, 341, 18}}},
                                     {16,
                                      "Five WR Spread Formation",
                                      "Five Receiver Spread Formation",
                                      {{"Fifth WR", kFlankerChoices, 177, 44},
                                       {"Slot WR 2", kFlankerChoices, 89, 26},
                                       {"Slot WR 1", kSplitEndChoices, 266, 26},
                                       {"Flanker", kFlankerChoices, 15, 18},
                                       {"Split End", kSplitEndChoices, 341, 18}}},
                                     {17,
                                      "Goal-Line Formation, 3 TE",
                                      "Goal Line Formation",
                                      {{"Running Back", kRunningBackChoices, 177, 49},
                                       {"Fullback", kFullbackChoices, 177, 26},
                                       {"Tight End 1", kTightEndChoices, 89, 17},
                                       {"Tight End 3", kTightEndChoices, 15, 26},
                                       {"Tight End 2", kTightEndChoices, 266, 17}}},
                                 }};

}  // namespace

// Gives the constant table itself, not a copy, so callers see the same places the dialog is built
// from.
const PersonnelScreen& CPersonnelMiscFormationsDlg::Table() { return kScreen; }

// Callers share one template, which depends on nothing but kScreen; a change to the table reaches
// it without an edit here.
const DialogTemplate& CPersonnelMiscFormationsDlg::Template() {
    // The static local delays the work until the first call and does it once, even if two threads
    // arrive together.
    static const DialogTemplate kTemplate = MakeTemplate(kScreen);
    return kTemplate;
}

CPersonnelMiscFormationsDlg::CPersonnelMiscFormationsDlg() : CPersonnelFormationsDlg(Template(), kScreen) {}
