// The player report in real windows: a new league built in code, the report opened over the
// user's roster; the information page and the statistics page show as the model draws them,
// with every visible control inside the card and none over another; Alt+N steps to the next
// player, the category buttons change the page and Escape closes the card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "app/PlayerReportScreens.h"
#include "league/Random.h"
#include "platform/wx/WxBackend.h"
#include "roster/PlayerReportDlg.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// Fixture for the report test: BuildLeague puts a league into the running view and then shows it
// as loaded, which has to come first because the test picks its roster from that view's player
// block.
class PlayerReportGui : public ShellGuiTest {
protected:
    // A new league without a draft, shown as a new game is.
    void BuildLeague() {
        // A failed ASSERT here returns from BuildLeague alone, not from the test that called it,
        // so the caller has to ask HasFatalFailure() before it goes on.
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240613));
        ShowLeagueLoaded(view);
    }
};

// Finds the report by going from each shown top-level window to its model and testing the model's
// type. The first report found settles the answer: it is returned if it is really on screen,
// otherwise the result is null. Null therefore serves both as "not open yet" and as "closed again"
// in the steps below.
CPlayerReportDlg* ShownReport() {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (auto* d = dynamic_cast<CPlayerReportDlg*>(wxui::ModelOf(w)))
                return wxui::WindowOf(d)->IsShownOnScreen() ? d : nullptr;
    return nullptr;
}

TEST_F(PlayerReportGui, TheCardShowsAsDrawnAndTakesItsKeys) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    // Holds indices into the players block, not player ids or pointers; report->Player() is
    // compared with such an index further down.
    std::vector<int> roster;
    for (size_t i = 0; i < view.m_blocks.players.size(); ++i)
        if (view.m_blocks.players[i].Team() == 0) roster.push_back(static_cast<int>(i));
    ASSERT_GT(roster.size(), 2u);

    // The script's steps capture these locals by reference. That holds because PumpUntil runs the
    // steps before this function returns.
    CPlayerReportDlg* report = nullptr;
    std::vector<std::string> faults;
    double infoMatch = 0, scoutingMatch = 0, statsMatch = 0;
    int rushingColumns = 0, focusAfterNext = 0;
    // Saves a picture and gathers layout faults under its file name instead of failing at once, so
    // one run reports the faults of both pages. It dereferences report, so it must not run before
    // the opening step has set it.
    auto shoot = [&](const char* file) {
        wxImage shot = wxui::CaptureScreen();
        shot.SaveFile(ShotPath(file), wxBITMAP_TYPE_PNG);
        for (const std::string& f : LayoutFaults(*report, true)) faults.push_back(std::string(file) + ": " + f);
        return shot;
    };
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "the report opens over the user's roster", [&] { OpenPlayerReport(view.m_blocks, roster, 0); },
            [&] {
                // Sets the pointer that the later steps use. Waiting for a filled list as well
                // keeps the next step from comparing an empty page.
                report = ShownReport();
                return report && report->m_lstInformation.GetItemCount() > 0;
            })
        .Then("the information page shows as drawn", nullptr,
              [&] {
                  const wxImage shot = wxui::CaptureScreen();
                  // Both values live outside the step, so the last measured match can still be
                  // checked after the script ends.
                  infoMatch = MatchWithModel(shot, &report->m_lstInformation);
                  scoutingMatch = MatchWithModel(shot, &report->m_lstScouting);
                  return infoMatch > 0.99 && scoutingMatch > 0.99;
              })
        .Then(
            "Alt+N shows the next player",
            [&] {
                // The picture is taken before the key is sent, so it shows the information page of
                // roster[0], not of the next player.
                shoot("player-report-information.png");
                Type('n', wxMOD_ALT, wxui::WindowOf(report));
            },
            [&] { return report->Player() == roster[1]; })
        .Then(
            "View Statistics shows his career",
            [&] {
                // Read before the click, which may itself move the focus; this way it tells where
                // Alt+N left the keyboard. With no focused window it is 0.
                focusAfterNext = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
                Click(CentreOf(report->GetDlgItem(CPlayerReportDlg::IDC_VIEW_STATISTICS)));
            },
            [&] {
                // While the list is hidden nothing is measured and statsMatch keeps its 0.
                if (!report->m_lstStatistics.IsWindowVisible()) return false;
                statsMatch = MatchWithModel(wxui::CaptureScreen(), &report->m_lstStatistics);
                return statsMatch > 0.99;
            })
        .Then(
            "Rushing shows its nine columns",
            [&] {
                shoot("player-report-statistics.png");
                Click(CentreOf(report->GetDlgItem(CPlayerReportDlg::IDC_PASSING + 1)));
            },
            [&] {
                // The count is stored on every check, even before the category has changed; the
                // check that passes leaves the count taken with Rushing in force.
                rushingColumns = report->m_lstStatistics.GetColumnCount();
                return report->Category() == kCategoryRushing;
            })
        .Then(
            "Escape closes the card", [&] { SendKey(wxui::WindowOf(report), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownReport() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    // Stops here on a failed step, since the values below would still be the starting zeros of
    // steps that never ran.
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GT(infoMatch, 0.99);
    EXPECT_GT(scoutingMatch, 0.99);
    EXPECT_GT(statsMatch, 0.99);
    EXPECT_EQ(rushingColumns, 9);
    EXPECT_EQ(focusAfterNext, CPlayerReportDlg::IDC_NEXT) << "the keyboard stays on Next";
}

}  // namespace
