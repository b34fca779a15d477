// End Season in real windows: a new league whose season has been played, End Season pressed on
// the stage bar and confirmed; the year-end evaluation board shows as the model paints it, with
// the user's numbers in their coloured chalk, and Continue hands the league over to staff
// hiring.
#include <gtest/gtest.h>

#include <string>

#include "app/LeagueServices.h"
#include "app/ShellFixture.h"
#include "app/ShellResources.h"
#include "controls/MessageDlg.h"
#include "league/Random.h"
#include "platform/wx/WxBackend.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "season/YearEndEvaluationDlg.h"
#include "storage/NewLeague.h"
#include "storage/SaveGameAsDlg.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

constexpr int kYes = 1036;  // the message dialog's Yes

class RolloverGui : public ShellGuiTest {
protected:
    // A new league without a draft whose whole season has been played; the view shows it in
    // the End Season phase.
    void BuildPlayedLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 3, 4711));
        view.m_logic.Attach(view.m_blocks);
        CWeekDriver driver(view.m_logic);
        driver.PrepareIfNeeded();
        LeagueState& state = *view.m_blocks.state;
        while (state.Stage() < kStageSeasonComplete) ASSERT_TRUE(driver.PlayStage());
        state.SetPhase(PhaseForStage(state.Stage(), true));
        ShowLeagueLoaded(view);
    }
};

TEST_F(RolloverGui, EndSeasonShowsTheEvaluationBoardAndOpensStaffHiring) {
    BuildPlayedLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    const int year = state.Year();
    ASSERT_EQ(state.Phase(), kPhaseEndSeason);
    view.m_blocks.settings->SetAutoSave(1);
    app->OnIdle(0);
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));

    CYearEndEvaluationDlg* board = nullptr;
    std::string question, caption;
    double match = 0;
    CRect boardRect, continueRect;
    CYearEndEvaluationDlg::DigitCell yearEnd[3];
    int yearEndValue = 0;
    wxImage shot;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then("the stage bar offers End Season", nullptr,
              [&] {
                  return stageButton->IsWindowVisible() && stageButton->IsWindowEnabled() &&
                      stageButton->GetWindowText() == "End Season";
              })
        .Then(
            "End Season asks first", [&] { Click(CentreOf(stageButton)); },
            [&] {
                CMessageDlg* ask = ShownDialog<CMessageDlg>();
                if (!ask || !wxui::WindowOf(ask)->IsShownOnScreen()) return false;
                question = ask->m_szText;
                return true;
            })
        .Then(
            "Yes rolls the season over to the evaluation board",
            [&] { Click(CentreOf(ShownDialog<CMessageDlg>()->GetDlgItem(kYes))); },
            [&] {
                board = ShownDialog<CYearEndEvaluationDlg>();
                return board && wxui::WindowOf(board)->IsShownOnScreen();
            })
        .Then("the board shows as the model paints it", nullptr,
              [&] {
                  shot = wxui::CaptureScreen();
                  match = MatchWithModel(shot, board);
                  return match > 0.99;
              })
        .Then(
            "Continue closes it",
            [&] {
                shot.SaveFile(ShotPath("rollover-evaluation.png"), wxBITMAP_TYPE_PNG);
                caption = board->GetWindowText();
                boardRect = board->BoardRect();
                board->GetDlgItem(IDOK)->GetWindowRect(&continueRect);
                board->ScreenToClient(&continueRect);
                for (int place = 0; place < 3; ++place)
                    yearEnd[place] = board->m_cells[CYearEndEvaluationDlg::kRowYearEnd][place];
                yearEndValue = board->m_scores.yearEnd;
                Click(CentreOf(board->GetDlgItem(IDOK)));
            },
            [&] {
                // The autosave option saves through File Save, which asks a league never saved
                // for its description.
                CSaveGameAsDlg* save = ShownDialog<CSaveGameAsDlg>();
                return ShownDialog<CYearEndEvaluationDlg>() == nullptr && save &&
                    wxui::WindowOf(save)->IsShownOnScreen();
            })
        .Then(
            "the save is cancelled", [&] { Click(CentreOf(ShownDialog<CSaveGameAsDlg>()->GetDlgItem(IDCANCEL))); },
            [&] { return ShownDialog<CSaveGameAsDlg>() == nullptr && state.Phase() == kPhaseStaffHiring; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");

    EXPECT_EQ(question, "Ending the season will erase this year's statistics and schedule. Do you wish to continue?");
    EXPECT_EQ(caption.rfind(std::to_string(year) + " evaluation for the ", 0), 0u) << caption;
    EXPECT_GT(match, 0.99);
    EXPECT_LE(boardRect.bottom, continueRect.top) << "Continue lies under the board";
    // The year-end score on the board is the user's, in its colour.
    const SeasonHistoryRecord& finished = view.m_blocks.histories[1];
    EXPECT_EQ(yearEndValue, finished.Evaluation(state.UserTeam()));
    EXPECT_EQ(yearEnd[2].digit, yearEndValue % 10);
    EXPECT_EQ(yearEnd[2].srcY, CYearEndEvaluationDlg::ColourRow(yearEndValue));
    // Back in the view: the new year in staff hiring.
    app->OnIdle(0);
    EXPECT_EQ(state.Year(), year + 1);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(1).rfind(
                  "Year: " + std::to_string(year + 1) + ", Staff Hiring Stage: 1", 0),
              0u)
        << Frame()->m_wndStatusBar.GetPaneText(1);
    EXPECT_EQ(stageButton->GetWindowText(), "Begin Staff Hiring");
}

}  // namespace
