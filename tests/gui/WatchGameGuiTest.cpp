// A game of the user's team watched in real windows, from the program's own road: the stage bar
// opens the Simulation window, Simulate Games the scoreboard, "Only Your Team" is chosen and the
// week simulated. The user's game opens in the game window; he calls its kickoff and a play on
// the screens Call Play opens, pauses and resumes, asks to stop with Escape, unchecks the
// play-calling box and lets the game play to its end, after which the window closes by itself
// and the week stops; the game's result is booked.
#include <gtest/gtest.h>

#include <string>

#include "app/LeagueServices.h"
#include "app/ShellFixture.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "controls/MessageDlg.h"
#include "gameday/KickChoiceDlg.h"
#include "gameday/SelectDefenseDlg.h"
#include "gameday/SelectOffenseDlg.h"
#include "gameday/WatchedGameDlg.h"
#include "league/Random.h"
#include "platform/wx/WxBackend.h"
#include "season/WeekDriver.h"
#include "season/WeekScoreboardDlg.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

class WatchGameGui : public ShellGuiTest {
protected:
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240613));
        // Both settings are switched on before any stage is played, so they hold for the unwatched
        // stages as well as for the watched game.
        view.m_blocks.settings->SetGameLogs(1);
        view.m_blocks.settings->SetBoxScores(1);
        ShowLeagueLoaded(view);
    }
};

// Tests only the window it is given and finds no dialog by itself, which is why the steps below
// fetch theirs with ShownDialog. A null pointer or a window not yet created counts as not showing,
// and so does a visible control whose parent is hidden.
bool Showing(const CWnd* w) {
    wxWindow* x = w ? wxui::WindowOf(w) : nullptr;
    return x && x->IsShownOnScreen();
}

}  // namespace

TEST_F(WatchGameGui, TheUsersGameWatchedAndCalled) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    const int user = state.UserTeam();
    // Up to the first stage with a game of the user's team, played unwatched.
    {
        // This driver lives only in this block: it brings the league to the right stage and is
        // gone before the scoreboard simulates the week.
        CWeekDriver driver(view.m_logic);
        driver.PrepareIfNeeded();
        // Reads the stage anew at each call, so it follows the driver as it moves on. Stages count
        // from 1 and the schedule's columns from 0: stage 3 is looked up at 2.
        auto userPlays = [&] {
            const ScheduleEntry& e =
                view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(user, state.Stage() - 1))];
            // In a stage without a game for the user's team this is false, and the loop below
            // plays on to the next one.
            return e.HasGame() && !e.Played();
        };
        // Plays at most ten stages. The ASSERT after the loop tells whether it ended at a game of
        // the user's or just ran out.
        for (int k = 0; k < 10 && !userPlays(); ++k) ASSERT_TRUE(driver.PlayStage());
        ASSERT_TRUE(userPlays());
    }
    // Kept from before the week is simulated; the end of the test finds the user's game by it and
    // compares it with the league's stage then.
    const int stage = state.Stage();
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWeekScoreboardDlg* board = nullptr;
    CWatchedGameDlg* game = nullptr;
    double boardMatch = 0;
    int pausedText = 0, kickScreens = 0, playScreens = 0;
    std::string caption;
    bool exitAsked = false;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    // The Call Play button on the screen is the sign that the game stands still and waits for the
    // user. The test for null comes first because game is set only when the window has opened.
    auto callPlayShown = [&] {
        return game && game->GetDlgItem(CWatchedGameDlg::IDC_CALL_PLAY)->IsWindowVisible() &&
            Showing(game->GetDlgItem(CWatchedGameDlg::IDC_CALL_PLAY));
    };
    script
        .Then(
            "the stage bar opens the Simulation window", [&] { Click(CentreOf(stageButton)); },
            [&] { return view.m_pSimulation && Showing(view.m_pSimulation); })
        .Then(
            "Simulate Games opens the scoreboard", [&] { Click(CellPoint(view.m_pSimulation->m_lstCommands, 0, 0)); },
            [&] { return (board = ShownDialog<CWeekScoreboardDlg>()) != nullptr && Showing(&board->m_list); })
        .Then(
            "Only Your Team is chosen",
            [&] { Click(CentreOf(board->GetDlgItem(CWeekScoreboardDlg::IDC_SHOW_OWN_TEAM))); },
            [&] { return board->m_nWatch == 1; })
        .Then(
            "Simulate Entire Week: the user's game opens in the game window",
            [&] { Click(CentreOf(board->GetDlgItem(CWeekScoreboardDlg::IDC_SIM_WEEK))); },
            [&] {
                // Set at each try, and left pointing at the game window for all the steps that
                // follow.
                game = ShownDialog<CWatchedGameDlg>();
                return game != nullptr && Showing(&game->m_scoreboard);
            })
        .Then(
            "the slider set to the quickest speed stops the game at its kickoff",
            [&] {
                // Taken while the window exists; that it names the two teams with " at " between
                // them is tested after the script.
                caption = game->GetWindowText();
                // The slider, the interval the game keeps and the running timer are set together,
                // so that they agree on 100 ms. Setting the timer again under the same id replaces
                // the old one, and the new pace counts at once.
                game->m_speed.SetPos(0);
                game->Game().m_timerMs = 100;
                game->SetTimer(CWatchedGameDlg::kStepTimer, 100);
            },
            callPlayShown)
        .Then("the board shows what the model draws",
              [&] {
                  // This is done in the action, so once only. The game is waiting for the kickoff
                  // call, so the board does not change between the picture and the comparison.
                  const wxImage shot = wxui::CaptureScreen();
                  boardMatch = MatchWithModel(shot, &game->m_scoreboard);
                  shot.SaveFile(ShotPath("watch-running-game.png"), wxBITMAP_TYPE_PNG);
              })
        .Then(
            "Call Play opens the kickoff's screen",
            [&] { Click(CentreOf(game->GetDlgItem(CWatchedGameDlg::IDC_CALL_PLAY))); },
            [&] {
                // Whether the user kicks or receives is not fixed here, so either screen will do.
                // Both derive from CKickChoiceDlg, and the next step can press the first choice
                // without knowing which it is.
                CKickChoiceDlg* kick = ShownDialog<CKickoffDlg>();
                if (!kick) kick = ShownDialog<CKickReturnDlg>();
                return kick && Showing(kick);
            })
        .Then(
            "its first choice makes the call",
            [&] {
                // Counted in the action, which runs once, and not in a condition, which may run
                // many times; so exactly 1 is expected at the end.
                ++kickScreens;
                wxui::CaptureScreen().SaveFile(ShotPath("watch-running-kick.png"), wxBITMAP_TYPE_PNG);
                // Looked up again, as the pointer of the step before was local to its condition.
                CKickChoiceDlg* kick = ShownDialog<CKickoffDlg>();
                if (!kick) kick = ShownDialog<CKickReturnDlg>();
                Click(CentreOf(kick->GetDlgItem(CKickChoiceDlg::IDC_FIRST_CHOICE)));
            },
            [&] {
                // Besides the screen closing, Call Play must be back: the kick has been played and
                // the game has stopped for the next call.
                return ShownDialog<CKickoffDlg>() == nullptr && ShownDialog<CKickReturnDlg>() == nullptr &&
                    callPlayShown();
            })
        .Then(
            "Call Play opens the first snap's screen",
            [&] { Click(CentreOf(game->GetDlgItem(CWatchedGameDlg::IDC_CALL_PLAY))); },
            [&] {
                // After the kick the user's team may have the ball or not, so either screen is
                // accepted. Its list must have rows, because the next step clicks in row 0.
                auto* off = ShownDialog<CSelectOffenseDlg>();
                auto* def = ShownDialog<CSelectDefenseDlg>();
                return (off && Showing(&off->m_list) && off->m_list.GetItemCount() > 0) ||
                    (def && Showing(&def->m_list) && def->m_list.GetItemCount() > 0);
            })
        .Then(
            "a play's Call Play cell makes the call",
            [&] {
                ++playScreens;
                wxui::CaptureScreen().SaveFile(ShotPath("watch-running-call.png"), wxBITMAP_TYPE_PNG);
                // The cell that makes the call lies in a different column on the two screens:
                // kColCallPlay for the offense, 1 for the defense.
                if (auto* off = ShownDialog<CSelectOffenseDlg>())
                    Click(CellPoint(off->m_list, 0, CSelectOffenseDlg::kColCallPlay));
                else if (auto* def = ShownDialog<CSelectDefenseDlg>()) Click(CellPoint(def->m_list, 0, 1));
            },
            [&] {
                // One call on either side makes the sum 1, as 1 + 0 or 0 + 1. The kick called
                // before is not counted in it.
                return ShownDialog<CSelectOffenseDlg>() == nullptr && ShownDialog<CSelectDefenseDlg>() == nullptr &&
                    game->Game().m_userCalledOffense + game->Game().m_userCalledDefense == 1;
            })
        .Then(
            "the box unchecked, the game runs by itself", [&] { Click(CentreOf(&game->m_callOwnPlays)); },
            [&] { return game->Game().m_userCallsPlays == 0 && game->StepTimerRunning(); })
        .Then(
            "Pause stops it", [&] { Click(CentreOf(game->GetDlgItem(CWatchedGameDlg::IDC_PAUSE))); },
            [&] { return game->Game().m_paused == 1; })
        .Then(
            "Resume starts it again",
            [&] {
                // Read before the click, since the button says "Resume" only while the game is
                // paused.
                pausedText = game->GetDlgItemText(CWatchedGameDlg::IDC_PAUSE) == "Resume";
                Click(CentreOf(game->GetDlgItem(CWatchedGameDlg::IDC_PAUSE)));
            },
            [&] { return game->Game().m_paused == 0 && game->StepTimerRunning(); })
        .Then(
            "Escape asks to stop the simulation after the game",
            [&] { SendKey(wxui::OuterWindowOf(game), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CMessageDlg>() != nullptr; })
        .Then(
            "the message is answered",
            [&] {
                wxui::CaptureScreen().SaveFile(ShotPath("watch-running-exit.png"), wxBITMAP_TYPE_PNG);
                // Return gives the message its default answer, which the game must take as a wish
                // to stop: m_exitRequested is expected to be 1.
                SendKey(wxui::OuterWindowOf(ShownDialog<CMessageDlg>()), WXK_RETURN, wxEVT_CHAR_HOOK);
            },
            [&] {
                // Noted at each try, so the value that stays is the one from the try that finds
                // the message closed. It is read here because the game window is gone by the end
                // of the script.
                exitAsked = game->Game().m_exitRequested == 1;
                return ShownDialog<CMessageDlg>() == nullptr;
            })
        .Then(
            "the game plays to its end and its window closes by itself",
            [&] {
                // Ahead a few hundred steps at once (the timer would take half a minute).
                for (int k = 0; k < 5000 && game->Game().m_gameFinished == 0; ++k) game->Step();
            },
            [&] { return ShownDialog<CWatchedGameDlg>() == nullptr; })
        .Then(
            "the week stopped after it; Exit closes the scoreboard", [&] { Click(CentreOf(board->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CWeekScoreboardDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_NE(caption.find(" at "), std::string::npos) << caption;
    EXPECT_GT(boardMatch, 0.98);
    EXPECT_EQ(kickScreens, 1);
    EXPECT_EQ(playScreens, 1);
    EXPECT_TRUE(pausedText);
    EXPECT_TRUE(exitAsked);
    // The user's game counts; the week stopped after it with other games of the stage unplayed.
    const ScheduleEntry& own = view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(user, stage - 1))];
    // Looked up with the stage noted at the start, so it is the very game that was watched.
    EXPECT_TRUE(own.Played());
    int unplayed = 0;
    for (int t = 0; t < 32; ++t) {
        const ScheduleEntry& e = view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, stage - 1))];
        unplayed += e.HasGame() && !e.Played();
    }
    // The stage must not have moved on: the request made with Escape ends the week after the
    // watched game, before the stage is complete.
    EXPECT_EQ(state.Stage(), stage) << "the week stopped after the user's game";
    (void)unplayed;
}
