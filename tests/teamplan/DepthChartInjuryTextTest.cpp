// How a depth-chart screen tells that a listed player is hurt: the "x-" of the info text from
// the first week out, and the panel's line with " - Injured" in its place. Only the mark is taken
// out: a name that holds "x-" itself stays whole and says nothing of an injury.
#include "TeamPlanFixture.h"
#include "ai/DepthChartWords.h"
#include "teamplan/DepthChartBackfieldDlg.h"

namespace {

using Dlg = CDepthChartDlg;

TEST(DepthChartInjuryText, WeeksOutMarkTheInfoTextAndThePanelSaysInjured) {
    // weeks out and last name -> info text of the starting quarterback (number 0) and the panel
    const struct {
        int weeks;
        const char* last;
        const char* info;
        const char* panel;
    } cases[] = {
        {0, "Bell", "0 Ann Bell QB", " 0 Ann Bell QB"},
        {1, "Bell", "0 x-Ann Bell QB", " 0 Ann Bell QB - Injured"},
        {3, "Bell", "0 x-Ann Bell QB", " 0 Ann Bell QB - Injured"},
        {0, "Fox-Lee", "0 Ann Fox-Lee QB", " 0 Ann Fox-Lee QB"},
        {2, "Fox-Lee", "0 x-Ann Fox-Lee QB", " 0 Ann Fox-Lee QB - Injured"},
    };
    TeamPlanLeague L;
    const TeamRecord& team = L.User();
    const int qb = L.PlayerById(team.DepthSlot(0));
    ASSERT_GE(qb, 0);
    L.P(qb).SetUniformNumber(0);
    L.P(qb).SetPosition(1);
    L.blocks.firstNames[static_cast<size_t>(qb)].Set("Ann");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.last) + ", " + std::to_string(c.weeks) + " weeks out");
        headless::Reset();
        L.blocks.lastNames[static_cast<size_t>(qb)].Set(c.last);
        if (c.weeks > 0) {
            L.Injure(qb, AiLeague::kMinor, c.weeks);  // hurt, but able to play
        } else {
            L.P(qb).SetInjuryTypeId(0);
            L.P(qb).SetWeeksOut(0);
        }
        std::string info, panel;
        headless::Driver d;
        d.Do([&](CWnd& w) {
            const Dlg& s = static_cast<const Dlg&>(w);
            ASSERT_LT(s.SelectedRow(0), Dlg::kBlankRow) << "the quarterback is still listed";
            info = s.Rows()[static_cast<size_t>(s.SelectedRow(0))].infoText;
            panel = w.GetDlgItemText(Dlg::IDC_INFO);
        });
        d.End(IDCANCEL);
        CDepthChartBackfieldDlg dlg;
        L.Run(dlg);
        EXPECT_EQ(info, c.info);
        EXPECT_EQ(panel, c.panel) << "the first slot's player shows in the panel";
    }
}

}  // namespace
