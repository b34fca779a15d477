// The watched game: a window stepped by its clock (timers fire only when the test advances it),
// with and without the user calling his team's plays through the real screens. Its games end as
// quick games end, with the whole-game invariants holding and the files written.
#include <gtest/gtest.h>

#include "WatchCaller.h"
#include "WatchFixture.h"
#include "engine/WholeGameHarness.h"
#include "gameday/SelectOffenseDlg.h"
#include "platform/Headless.h"

namespace {

class WatchedGame : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }
};

int ShownMessages(const char* title) {
    int n = 0;
    for (const auto& m : headless::Messages()) n += m.title == title;
    return n;
}

// The scoring lines of a finished box score: what was written before its tables (which open
// with the visitors' line score).
std::string ScoringPart(const std::string& box, const CGameWindowDlg& g) {
    return box.substr(0, box.find(std::string("\r\n*") + g.m_sideName[1] + "\t"));
}

bool Visible(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowVisible() != FALSE; }
bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

}  // namespace

TEST(WatchedGameRules, SliderPositionsAndStepIntervals) {
    const int intervals[11] = {100, 500, 1000, 1500, 2000, 2500, 3000, 7000, 8000, 9000, 10000};
    for (int p = 0; p <= 10; ++p) {
        EXPECT_EQ(CWatchedGameDlg::IntervalOfPosition(p), intervals[p]) << "position " << p;
        EXPECT_EQ(CWatchedGameDlg::PositionOfInterval(intervals[p]), p) << "interval " << intervals[p];
    }
    EXPECT_EQ(CWatchedGameDlg::PositionOfInterval(7000), 7);
    EXPECT_EQ(CWatchedGameDlg::PositionOfInterval(2500), 5);
    EXPECT_EQ(CWatchedGameDlg::PositionOfInterval(4000), 4) << "a stored interval between the steps";
}

// Nobody's plays are called: the window steps the game one tick at a time to its end, shows the
// same kind of game as a quick one, keeps the invariants, writes both files and waits for Exit.
TEST_F(WatchedGame, NobodysGameStepsOnItsClockToTheEnd) {
    for (unsigned seed : {3u, 11u, 29u, 41u}) {
        WatchFixture f(seed);
        VaryFixture(f, seed);
        CGameWindowDlg& g = f.g();
        g.m_writeLog = g.m_writeBox = 1;
        CWatchedGameDlg window(g);
        WatchCaller user(seed);
        bool exitShownDuringGame = true, callShown = false, finished = false, pauseAfter = true;
        std::string caption;
        headless::Driver drive;
        drive
            .Do([&](CWnd& w) {
                auto& dlg = static_cast<CWatchedGameDlg&>(w);
                caption = w.GetWindowText();
                exitShownDuringGame = Visible(w, IDOK);
                EXPECT_FALSE(Enabled(w, CWatchedGameDlg::IDC_CALL_OWN_PLAYS)) << "the user's team does not play";
                EXPECT_TRUE(headless::HasTimer(&w, CWatchedGameDlg::kStepTimer));
                for (int k = 0; k < 20000 && g.m_gameFinished == 0; ++k) {
                    user.Tick(dlg);
                    callShown |= Visible(w, CWatchedGameDlg::IDC_CALL_PLAY);
                }
                finished = g.m_gameFinished == 1;
                pauseAfter = Enabled(w, CWatchedGameDlg::IDC_PAUSE);
                EXPECT_TRUE(Visible(w, IDOK)) << "Exit shows once the game is over";
                EXPECT_FALSE(headless::HasTimer(&w, CWatchedGameDlg::kStepTimer));
            })
            .Click(IDOK);
        EXPECT_EQ(window.DoModal(), IDCANCEL);
        ASSERT_TRUE(finished) << "seed " << seed;
        EXPECT_EQ(caption, "Awayton at Homeville");
        EXPECT_FALSE(exitShownDuringGame);
        EXPECT_FALSE(callShown);
        EXPECT_FALSE(pauseAfter);
        EXPECT_EQ(g.m_exitRequested, 0);
        EXPECT_EQ(CheckFinishedGame(g, user.gameTime, nullptr), "") << "seed " << seed;
        EXPECT_GE(g.m_gameMvp, 0);
        const std::string box = ScoringPart(f.BoxText(), g);
        EXPECT_EQ(CheckFinishedGame(g, user.gameTime, &box), "") << "seed " << seed;
        EXPECT_NE(f.LogText().find("Beginning of Fourth Quarter"), std::string::npos);
        // About as many steps as a game has plays, and football scores.
        EXPECT_GT(user.ticks, 100);
        EXPECT_LT(user.ticks, 400);
        EXPECT_LT(g.m_score[0] + g.m_score[1], 120);
        EXPECT_EQ(g.m_hooks, nullptr) << "the window is no longer the game's hooks";
    }
}

// The user calls every play of his team through the screens (now and then leaving one to the
// coach, taking a time-out, describing a play or opening the depth chart, and answering each
// penalty choice): the game ends, and the invariants hold as in a game nobody calls.
TEST_F(WatchedGame, TheUserCallsEveryPlayOfHisTeam) {
    int offence = 0, defence = 0, kicks = 0, penalties = 0, described = 0, timeOuts = 0;
    for (unsigned seed : {5u, 8u, 13u, 21u, 34u, 55u}) {
        const int userSide = static_cast<int>(seed % 2);
        WatchFixture f(seed, userSide);
        VaryFixture(f, seed);
        CGameWindowDlg& g = f.g();
        g.m_writeBox = 1;
        CWatchedGameDlg window(g);
        WatchCaller user(seed);
        bool finished = false, boxChecked = false;
        headless::Driver drive;
        drive
            .Do([&](CWnd& w) {
                auto& dlg = static_cast<CWatchedGameDlg&>(w);
                EXPECT_TRUE(dlg.m_callOwnPlays.GetCheck() == BST_CHECKED);
                EXPECT_EQ(g.m_userCallsPlays, 1);
                finished = user.PlayToTheEnd(dlg);
                boxChecked = dlg.m_callOwnPlays.IsWindowVisible() == FALSE;
            })
            .Click(IDOK);
        window.DoModal();
        ASSERT_TRUE(finished) << "seed " << seed;
        EXPECT_TRUE(boxChecked) << "the box goes with the game";
        const std::string box = ScoringPart(f.BoxText(), g);
        EXPECT_EQ(CheckFinishedGame(g, user.gameTime, &box), "") << "seed " << seed;
        EXPECT_GT(user.stops, 100) << "every snap, kickoff and try of both sides stops for the user";
        offence += user.offenseCalls;
        defence += user.defenseCalls;
        kicks += user.kickCalls;
        penalties += user.accepted + user.declined + user.closedPenalties;
        described += user.described;
        timeOuts += user.timeOuts;
    }
    EXPECT_GT(offence, 200);
    EXPECT_GT(defence, 200);
    EXPECT_GT(kicks, 20);
    EXPECT_GT(penalties, 0) << "the user's penalty choices were answered";
    EXPECT_GT(described, 0);
    EXPECT_GT(timeOuts, 0);
}

// Exit and the close box during the game ask once, and the game plays on to its end; then the
// window closes by itself with the exit request for the caller.
TEST_F(WatchedGame, ClosingDuringTheGameStopsTheSimulationAfterIt) {
    WatchFixture f(17);
    CGameWindowDlg& g = f.g();
    CWatchedGameDlg window(g);
    WatchCaller user(17);
    bool endedItself = false;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWatchedGameDlg&>(w);
            for (int k = 0; k < 30; ++k) user.Tick(dlg);
        })
        .SysCommand(SC_CLOSE)
        .End(IDCANCEL)
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWatchedGameDlg&>(w);
            EXPECT_EQ(g.m_exitRequested, 1);
            EXPECT_EQ(g.m_gameFinished, 0) << "the game goes on";
            for (int k = 0; k < 20000 && !dlg.HasEnded(); ++k) user.Tick(dlg);
            endedItself = dlg.HasEnded();
        });
    EXPECT_EQ(window.DoModal(), IDCANCEL);
    EXPECT_TRUE(endedItself);
    EXPECT_EQ(g.m_gameFinished, 1);
    EXPECT_EQ(ShownMessages("Exit Simulation"), 1);
    EXPECT_EQ(CheckFinishedGame(g, user.gameTime, nullptr), "");
}

// The window's clock runs on while the exit message is up: a game that ends before the user
// answers it still closes the window once he has, instead of leaving it open with Exit disabled.
TEST_F(WatchedGame, AGameThatEndsWhileTheExitMessageIsUpClosesTheWindowAfterIt) {
    WatchFixture f(17);
    CGameWindowDlg& g = f.g();
    CWatchedGameDlg window(g);
    WatchCaller user(17);
    bool leftOpen = false, exitEnabled = true, endedUnderMessage = false;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWatchedGameDlg&>(w);
            for (int k = 0; k < 30; ++k) user.Tick(dlg);
        })
        .SysCommand(SC_CLOSE)
        .Do([&](CWnd& w) {
            leftOpen = true;
            exitEnabled = Enabled(w, IDOK);
        });
    headless::Driver message;
    message
        .Do([&](CWnd&) {
            for (int k = 0; k < 20000 && g.m_gameFinished == 0; ++k) user.Tick(window);
            endedUnderMessage = g.m_gameFinished == 1;
        })
        .End(IDOK);
    EXPECT_EQ(window.DoModal(), IDCANCEL);
    ASSERT_TRUE(endedUnderMessage);
    EXPECT_FALSE(leftOpen) << "the window stayed open after the game, Exit enabled: " << exitEnabled;
    EXPECT_EQ(ShownMessages("Exit Simulation"), 1);
    EXPECT_EQ(g.m_exitRequested, 1) << "the caller stops the week after this game";
}

// Enter during the game (Exit is hidden) does nothing; Pause stops the clock's steps, Resume
// starts them at the slider's speed; a new speed takes effect after the current step.
TEST_F(WatchedGame, PauseResumeAndSpeed) {
    WatchFixture f(23);
    CGameWindowDlg& g = f.g();
    g.m_timerMs = 7000;
    CWatchedGameDlg window(g);
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWatchedGameDlg&>(w);
            EXPECT_EQ(dlg.m_speed.GetPos(), 7);
            headless::AdvanceClock(7000 * 5);
            EXPECT_EQ(g.m_phase, 1);
        })
        .Do([](CWnd& w) { w.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); })  // Enter
        .Click(CWatchedGameDlg::IDC_PAUSE)
        .Do([&](CWnd& w) {
            EXPECT_EQ(ShownMessages("Exit Simulation"), 0) << "Enter asks nothing during the game";
            EXPECT_EQ(w.GetDlgItemText(CWatchedGameDlg::IDC_PAUSE), "Resume");
            EXPECT_FALSE(headless::HasTimer(&w, CWatchedGameDlg::kStepTimer));
            const int minutes = g.m_minutes, seconds = g.m_seconds;
            headless::AdvanceClock(60000);
            EXPECT_EQ(g.m_minutes * 60 + g.m_seconds, minutes * 60 + seconds) << "nothing moves while paused";
        })
        .Slide(CWatchedGameDlg::IDC_GAME_SPEED, 0)
        .Click(CWatchedGameDlg::IDC_PAUSE)
        .Do([&](CWnd& w) {
            EXPECT_EQ(w.GetDlgItemText(CWatchedGameDlg::IDC_PAUSE), "Pause");
            EXPECT_EQ(g.m_timerMs, 100) << "Resume takes the slider's speed";
            const int clock = g.m_minutes * 60 + g.m_seconds;
            headless::AdvanceClock(100);
            EXPECT_LT(g.m_minutes * 60 + g.m_seconds, clock) << "one step at the new speed";
            headless::Slide(w, CWatchedGameDlg::IDC_GAME_SPEED, 3);
            EXPECT_EQ(g.m_timerMs, 100) << "the slider counts after the step";
            headless::AdvanceClock(100);
            EXPECT_EQ(g.m_timerMs, 1500);
        });
    window.DoModal();
    EXPECT_EQ(g.m_timerMs, 1500) << "the caller takes the last interval back";
    EXPECT_EQ(g.m_gameFinished, 1) << "the rest was played when the window went";
}

// Unchecking "Call Your Team's Plays" while Call Play waits: the computer calls that same play
// on the next tick; checking it again stops at the next play.
TEST_F(WatchedGame, UncheckingTheBoxLetsTheCoachCallTheWaitingPlay) {
    WatchFixture f(31, 0);
    CGameWindowDlg& g = f.g();
    CWatchedGameDlg window(g);
    WatchCaller user(31);
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        auto& dlg = static_cast<CWatchedGameDlg&>(w);
        // Up to a scrimmage snap of the user's game, the kickoff answered.
        for (int k = 0; k < 200 && !(g.m_userCallPending == 1 && g.m_waitingForCall == 1); ++k)
            if (!(g.m_userCallPending == 1 && g.m_kickoffPending == 1 && user.Answer(dlg))) user.Tick(dlg);
        ASSERT_EQ(g.m_waitingForCall, 1);
        ASSERT_TRUE(Visible(w, CWatchedGameDlg::IDC_CALL_PLAY));
        EXPECT_FALSE(Enabled(w, CWatchedGameDlg::IDC_PAUSE)) << "nothing moves the game on but the call";
        const int drivePlays = g.m_drivePlays, clock = g.m_minutes * 60 + g.m_seconds;
        headless::Click(w, CWatchedGameDlg::IDC_CALL_OWN_PLAYS);
        EXPECT_FALSE(Visible(w, CWatchedGameDlg::IDC_CALL_PLAY));
        EXPECT_TRUE(Enabled(w, CWatchedGameDlg::IDC_PAUSE));
        user.Tick(dlg);
        EXPECT_EQ(g.m_userCallPending, 0);
        EXPECT_EQ(g.m_userCalledOffense + g.m_userCalledDefense, 0) << "the coaches called it";
        EXPECT_TRUE(g.m_drivePlays != drivePlays || g.m_minutes * 60 + g.m_seconds != clock) << "the play ran";
        headless::Click(w, CWatchedGameDlg::IDC_CALL_OWN_PLAYS);
        for (int k = 0; k < 5 && g.m_userCallPending == 0; ++k) user.Tick(dlg);
        EXPECT_EQ(g.m_userCallPending, 1) << "the next play waits again";
        EXPECT_TRUE(user.PlayToTheEnd(dlg));
    });
    window.DoModal();
    EXPECT_EQ(CheckFinishedGame(g, user.gameTime, nullptr), "");
}

// While the try after the user's touchdown waits, nothing re-enables Pause; the call of the try
// finishes it and the game steps on.
TEST_F(WatchedGame, PauseStaysOffWhileATryWaits) {
    WatchFixture f(37, 1);
    CGameWindowDlg& g = f.g();
    CWatchedGameDlg window(g);
    bool pauseWhileWaiting = true, pauseAfter = false, timerAfter = false;
    int scoreBefore = 0;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        headless::AdvanceClock(static_cast<DWORD>(g.m_timerMs));  // the first period begins
        // Side 1 (the user's) has just scored its touchdown.
        g.m_possession = 1;
        g.m_kickoffPending = 0;
        g.m_score[1] = 6;
        scoreBefore = 6;
        g.RunConversion();
        ASSERT_EQ(g.m_userTryPending, 1);
        g.Hooks().EnablePause(g, true);  // what finishing the touchdown's play asks
        pauseWhileWaiting = Enabled(w, CWatchedGameDlg::IDC_PAUSE);
        headless::Driver offence;
        offence.Do([](CWnd& s) {
            auto& dlg = static_cast<CSelectOffenseDlg&>(s);
            EXPECT_EQ(dlg.m_isTry, 1);
            EXPECT_EQ(dlg.m_situation, "Conversion Attempt");
            headless::Click(s, CSelectOffenseDlg::IDC_FIELD_GOAL_UNIT);
            EXPECT_EQ(dlg.m_list.GetItemCount(), 1) << "a try has no fakes";
            headless::ClickRow(s, CSelectOffenseDlg::IDC_PLAYS, 0, CSelectOffenseDlg::kColCallPlay);
        });
        headless::Click(w, CWatchedGameDlg::IDC_CALL_PLAY);
        pauseAfter = Enabled(w, CWatchedGameDlg::IDC_PAUSE);
        timerAfter = headless::HasTimer(&w, CWatchedGameDlg::kStepTimer);
    });
    window.DoModal();
    EXPECT_FALSE(pauseWhileWaiting);
    EXPECT_TRUE(pauseAfter);
    EXPECT_TRUE(timerAfter);
    EXPECT_GE(g.m_periodPoints[1][1] + 6, scoreBefore);
    EXPECT_EQ(g.m_userTryPending, 0);
}

// A window closed under its game (a run that ends without the user) leaves nothing half done:
// the rest is played as a quick game, a pending call or penalty choice made by the computer.
TEST_F(WatchedGame, AGameItsWindowLeftIsPlayedToTheEnd) {
    for (int userSide : {20, 0}) {
        WatchFixture f(43, userSide);
        CGameWindowDlg& g = f.g();
        g.m_writeBox = 1;
        CWatchedGameDlg window(g);
        WatchCaller user(43);
        headless::Driver drive;
        drive.Do([&](CWnd& w) {
            auto& dlg = static_cast<CWatchedGameDlg&>(w);
            for (int k = 0; k < 60; ++k)
                if (!(k > 50 && user.Answer(dlg))) user.Tick(dlg);
        });
        window.DoModal();  // the driver's steps end: Escape, then the run is forced to end
        ASSERT_EQ(g.m_gameFinished, 1) << "user team " << userSide;
        EXPECT_EQ(g.m_userCallPending, 0);
        EXPECT_EQ(g.m_penaltyPending, 0);
        EXPECT_EQ(g.m_hooks, nullptr);
        const std::string box = f.BoxText();
        EXPECT_NE(box.find("!Rushing"), std::string::npos) << "the box score was finished";
    }
}

// The play-by-play shows each step's text in the colour of the side that has the ball.
TEST_F(WatchedGame, PlayTextInThePossessingSidesColour) {
    WatchFixture f(47);
    CGameWindowDlg& g = f.g();
    CWatchedGameDlg window(g);
    int checked = 0;
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        auto& dlg = static_cast<CWatchedGameDlg&>(w);
        for (int k = 0; k < 40; ++k) {
            headless::AdvanceClock(static_cast<DWORD>(g.m_timerMs));
            const auto runs = dlg.m_playByPlay.GetRuns();
            if (g.m_introPending == 1 || runs.empty()) continue;
            ASSERT_EQ(runs.size(), 1u);
            // The first kickoff's text follows the weather and the toss; then each step's own.
            if (runs[0].text.rfind("\r\nWeather: ", 0) != 0) {
                EXPECT_EQ(runs[0].text, g.m_playText);
            }
            EXPECT_EQ(runs[0].color, g.m_possession == 0 ? CWatchedGameDlg::kHomeText : CWatchedGameDlg::kVisitorText);
            ++checked;
        }
    });
    window.DoModal();
    EXPECT_GT(checked, 20);
}
