// The week scoreboard in real windows: a new league built in code, the Simulation window opened
// from the stage bar, Simulate Games clicked, one stage played; the list on the screen shows
// the final scores as the model draws them, and a game's box score opens in the text viewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "app/ShellFixture.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "league/Random.h"
#include "platform/RichEdit.h"
#include "platform/wx/WxBackend.h"
#include "season/WeekScoreboardDlg.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"
#include "SimulationSteps.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

class ScoreboardGui : public ShellGuiTest {
protected:
    // A new league without a draft, built as New Game builds it, with every game's box score
    // and log kept; then shown as a new game is.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240611));
        view.m_blocks.settings->SetGameLogs(2);
        view.m_blocks.settings->SetBoxScores(2);
        ShowLeagueLoaded(view);
    }
};

TEST_F(ScoreboardGui, OneStagePlayedShowsTheScoresAndOpensABoxScore) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    ASSERT_EQ(state.Stage(), 1);
    int games = 0;
    for (int t = 0; t < 32; ++t) {
        const ScheduleEntry& e = view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, 0))];
        games += e.HasGame() && (e.Site() == 1 || (e.Site() >= 2 && t < e.Opponent()));
    }
    ASSERT_GT(games, 0);

    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWeekScoreboardDlg* board = nullptr;
    CGameTextDlg* viewer = nullptr;
    wxImage before, after;
    double beforeMatch = 0, afterMatch = 0;
    bool focusOnDisabled = false;
    std::string caption, viewerTitle, boxTitle;
    std::vector<CWeekScoreboardDlg::GameRow> rows;  // the table once the stage was played
    long viewerText = 0;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then("the stage bar offers the Simulation window", nullptr,
              [&] { return stageButton->IsWindowVisible() && stageButton->GetWindowText() == "Simulation Window"; });
    OpenScoreboard(OpenSimulationWindow(script, view, stageButton), view, board)
        .Then("the stage's games show as the model draws them", nullptr,
              [&] {
                  before = wxui::CaptureScreen();
                  beforeMatch = MatchWithModel(before, &board->m_list);
                  return beforeMatch > 0.99;
              })
        .Then(
            "Simulate Entire Week plays the stage",
            [&] {
                caption = board->GetWindowText();
                before.SaveFile(ShotPath("scoreboard-before.png"), wxBITMAP_TYPE_PNG);
                Click(CentreOf(board->GetDlgItem(CWeekScoreboardDlg::IDC_SIM_WEEK)));
            },
            [&] { return state.Stage() == 2; })
        .Then("the final scores show as the model draws them", nullptr,
              [&] {
                  after = wxui::CaptureScreen();
                  afterMatch = MatchWithModel(after, &board->m_list);
                  return afterMatch > 0.99;
              })
        .Then(
            "the first game's box score opens in the viewer",
            [&] {
                after.SaveFile(ShotPath("scoreboard-played.png"), wxBITMAP_TYPE_PNG);
                CWnd* focus = CWnd::GetFocus();
                focusOnDisabled = focus && focus->GetParent() == board && !focus->IsWindowEnabled();
                rows = board->Rows();
                const size_t row = static_cast<size_t>(board->m_list.GetItemData(0));
                boxTitle = rows.at(row).boxTitle;
                Click(CellPoint(board->m_list, 0, CWeekScoreboardDlg::kColBox));
            },
            [&] {
                viewer = ShownDialog<CGameTextDlg>();
                if (!viewer) return false;
                auto* text = static_cast<CRichEditCtrl*>(viewer->GetDlgItem(CGameTextDlg::kTextId));
                viewerText = text ? text->GetTextLength() : 0;
                return viewerText > 0 && wxui::WindowOf(viewer)->IsShownOnScreen();
            })
        .Then(
            "Exit closes the viewer",
            [&] {
                viewerTitle = viewer->GetWindowText();
                wxui::CaptureScreen().SaveFile(ShotPath("scoreboard-box-score.png"), wxBITMAP_TYPE_PNG);
                Click(CentreOf(viewer->GetDlgItem(IDOK)));
            },
            [&] { return ShownDialog<CGameTextDlg>() == nullptr; })
        .Then(
            "Exit closes the scoreboard", [&] { Click(CentreOf(board->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CWeekScoreboardDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 25000);
    ASSERT_EQ(script.Failure(), "");

    EXPECT_EQ(caption, std::to_string(state.Year()) + " Season, Exhibition Week 1");
    EXPECT_GT(beforeMatch, 0.99);
    EXPECT_GT(afterMatch, 0.99);
    // Every listed game was played and its row carries both scores; the screen showed them.
    EXPECT_EQ(static_cast<int>(rows.size()), games);
    for (const CWeekScoreboardDlg::GameRow& r : rows) {
        const ScheduleEntry& e = view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(r.first, 0))];
        EXPECT_TRUE(e.Played());
        EXPECT_EQ(r.state, 2);
        EXPECT_EQ(r.box, 0);
        EXPECT_NE(r.text.find(" " + std::to_string(e.PointsFor()) + ", "), std::string::npos) << r.text;
        EXPECT_EQ(r.text.substr(r.text.size() - std::to_string(e.PointsAgainst()).size() - 1),
                  " " + std::to_string(e.PointsAgainst()))
            << r.text;
    }
    // The command that was pressed went grey with the stage: the focus does not stay on it.
    EXPECT_FALSE(focusOnDisabled);
    EXPECT_FALSE(boxTitle.empty());
    EXPECT_EQ(viewerTitle, boxTitle);
    EXPECT_GT(viewerText, 100);
    // Back in the view: the stage bar and the status text follow the stage.
    app->OnIdle(0);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(1).rfind("Year: " + std::to_string(state.Year()) + ", Preseason", 0),
              0u);
    EXPECT_EQ(state.Phase(), 0);
}

}  // namespace

namespace {

// A run of several stages, clicked: it ends on the first regular-season week, and the screen
// shows every control as the model holds it then (the button pressed to start the run too,
// greyed, without its focus frame).
TEST_F(ScoreboardGui, ExhibitionRunEndsWithTheScreenAsTheModelHoldsIt) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWeekScoreboardDlg* board = nullptr;
    std::string caption;
    std::vector<std::pair<int, double>> mismatched;
    bool exhibitionEnabled = true;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    OpenScoreboard(OpenSimulationWindow(script, view, stageButton), view, board)
        .Then(
            "Simulate Exhibition Games plays the exhibition season",
            [&] { Click(CentreOf(board->GetDlgItem(CWeekScoreboardDlg::IDC_SIM_EXHIBITION))); },
            [&] { return state.Stage() == 6 && board->GetDlgItem(IDOK)->IsWindowEnabled(); })
        .Then("every button shows as the model draws it", nullptr,
              [&] {
                  const wxImage shot = wxui::CaptureScreen();
                  mismatched.clear();
                  for (int id = CWeekScoreboardDlg::IDC_PREVIOUS_WEEK; id <= CWeekScoreboardDlg::IDC_SIM_WEEK; ++id)
                      if (double m = MatchWithModel(shot, board->GetDlgItem(id)); m < 0.99)
                          mismatched.push_back({id, m});
                  if (!mismatched.empty() || MatchWithModel(shot, &board->m_list) < 0.99) return false;
                  shot.SaveFile(ShotPath("scoreboard-after-run.png"), wxBITMAP_TYPE_PNG);
                  caption = board->GetWindowText();
                  exhibitionEnabled = board->GetDlgItem(CWeekScoreboardDlg::IDC_SIM_EXHIBITION)->IsWindowEnabled();
                  return true;
              })
        .Then(
            "Exit closes the scoreboard", [&] { Click(CentreOf(board->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CWeekScoreboardDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    EXPECT_EQ(script.Failure(), "");
    for (const auto& m : mismatched) ADD_FAILURE() << "button " << m.first << " matches " << m.second;
    EXPECT_EQ(caption, std::to_string(state.Year()) + " Season, Week 1");
    EXPECT_FALSE(exhibitionEnabled);
}

}  // namespace
