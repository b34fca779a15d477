// The known formations a quarterback's screen lists: only a flag of exactly 1 counts as known,
// in formation order, and the goal-line formation always comes last.
#include "TeamPlanFixture.h"
#include "teamplan/KnownFormationsDlg.h"

namespace {

TEST(KnownFormationsFlags, OnlyAFlagOfOneIsKnownAndTheGoalLineAlwaysShows) {
    headless::Reset();
    QuarterbackRecord qb{};
    qb.Clear();
    // Formation 0 and 3 known; 1 and 2 hold values that are not 1; 16, the last flag, known.
    qb.SetKnowsFormation(0, 1);
    qb.SetKnowsFormation(1, 2);
    qb.SetKnowsFormation(2, -1);
    qb.SetKnowsFormation(3, 1);
    qb.SetKnowsFormation(16, 1);
    CKnownFormationsDlg dlg;
    dlg.m_strPlayerName = "Ann Bell";
    dlg.SetKnownFrom(qb);
    std::vector<std::string> rows;
    headless::Driver d;
    d.Do([&](CWnd& w) {
        const CMarrList& list = static_cast<CKnownFormationsDlg&>(w).m_lstFormations;
        for (int r = 0; r < list.GetItemCount(); ++r) rows.push_back(list.GetItemText(r, 1));
    });
    d.End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(rows, (std::vector<std::string>{"I-Formation, Normal", "Pro Formation, Normal",
                                              "Five WR Spread Formation", "Goal-Line Formation, Three TE"}));
}

}  // namespace
