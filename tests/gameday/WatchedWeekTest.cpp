// The week driver with the scoreboard's watch setting: the games it asks for are shown in the
// game window (stepped on its clock, the user calling his team's plays), the others played
// through at once; a shown game is booked as a quick one is; closing a shown game's window
// stops the week after it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "WatchCaller.h"
#include "WatchFixture.h"
#include "engine/GameWindowDlg.h"
#include "platform/Headless.h"
#include "season/SeasonLeague.h"
#include "season/WeekDriver.h"

namespace {

class WatchedWeek : public ::testing::Test {
protected:
    void SetUp() override { headless::Reset(); }
    void TearDown() override { headless::Reset(); }

    struct Run {
        int shown = 0, quick = 0;
        int userScore[2] = {-1, -1};
        int userTeams[2] = {-1, -1};
        bool finished = false;
    };
    // Plays the current stage; each shown game is answered by a user who calls his plays,
    // sets the speed slider to `speed` and leaves by Exit (or by the close box mid-game).
    // The league with the fixture's play book and a driver over it showing games as asked.
    static void Prepare(SeasonLeague& L, CWeekDriver& driver, int watch) {
        L.blocks.playCalls = WatchFixture::MakePlayBook();
        L.blocks.counts->SetPlayCalls(static_cast<int>(L.blocks.playCalls.size()));
        driver.m_nWatch = watch;
        driver.PrepareIfNeeded();
    }
    static Run PlayStage(CWeekDriver& driver, int speed, bool closeMidGame, unsigned seed) {
        Run run;
        driver.m_afterGame = [&](const CGameWindowDlg& g) {
            if (g.m_watched == 1) {
                ++run.shown;
                for (int s = 0; s < 2; ++s) run.userScore[s] = g.m_score[s], run.userTeams[s] = g.m_sideTeam[s];
            } else {
                ++run.quick;
            }
        };
        // One driver for the first shown game; each queues the next one's as it leaves, so that
        // the play-calling screens in between take their own.
        std::vector<std::unique_ptr<headless::Driver>> windows;
        std::vector<std::unique_ptr<WatchCaller>> users;
        std::function<void()> queueWindow = [&] {
            users.push_back(std::make_unique<WatchCaller>(seed + static_cast<unsigned>(users.size())));
            WatchCaller* user = users.back().get();
            auto d = std::make_unique<headless::Driver>();
            d->Do([user, speed, closeMidGame, &queueWindow](CWnd& w) {
                auto& dlg = static_cast<CWatchedGameDlg&>(w);
                headless::Slide(w, CWatchedGameDlg::IDC_GAME_SPEED, speed);
                if (closeMidGame) {
                    for (int t = 0; t < 40; ++t)
                        if (!user->Answer(dlg)) user->Tick(dlg);
                    headless::SysCommand(w, SC_CLOSE);
                }
                user->PlayToTheEnd(dlg);
                if (dlg.IsModalRunning() && !dlg.HasEnded()) headless::Click(w, IDOK);
                queueWindow();
            });
            windows.push_back(std::move(d));
        };
        queueWindow();
        run.finished = driver.PlayStage();
        return run;
    }
};

}  // namespace

TEST_F(WatchedWeek, OnlyTheUsersGameIsShownAndBookedAsAQuickOne) {
    SeasonLeague L(23, true);
    CWeekDriver driver(L.logic);
    Prepare(L, driver, 1);
    const int logsBefore = L.blocks.counts->GameLogEntries();
    Run run = PlayStage(driver, 0, false, 5);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.shown, 1) << "the user's team's game only";
    EXPECT_EQ(run.quick, 15);
    EXPECT_EQ(L.State().Stage(), 2) << "the stage was played to its end and moved on";
    EXPECT_EQ(driver.m_nGameSpeed, 100) << "the window's last speed comes back";
    EXPECT_FALSE(driver.m_bStopRequest);
    // The shown game's result stands in both teams' schedule cells, its files in the indexes.
    ASSERT_TRUE(run.userTeams[0] == 0 || run.userTeams[1] == 0);
    const ScheduleEntry& home = L.Week(run.userTeams[0], 0);
    const ScheduleEntry& away = L.Week(run.userTeams[1], 0);
    EXPECT_TRUE(home.Played() && away.Played());
    EXPECT_EQ(home.PointsFor(), run.userScore[0]);
    EXPECT_EQ(away.PointsFor(), run.userScore[1]);
    EXPECT_EQ(L.blocks.counts->GameLogEntries(), logsBefore + 16);
}

TEST_F(WatchedWeek, NeverShowsNothingAlwaysShowsEveryGame) {
    for (int watch : {0, 2}) {
        SeasonLeague L(29, false);
        CWeekDriver driver(L.logic);
        Prepare(L, driver, watch);
        Run run = PlayStage(driver, 3, false, 7);
        EXPECT_TRUE(run.finished) << watch;
        EXPECT_EQ(run.shown, watch == 0 ? 0 : 16) << watch;
        EXPECT_EQ(run.quick, watch == 0 ? 16 : 0) << watch;
        EXPECT_EQ(driver.m_nGameSpeed, watch == 0 ? 3000 : 1500) << watch;
    }
}

// Closing the shown game's window asks to stop: the game is played to its end and booked, and
// the week stops after it with the rest of the stage still to play.
TEST_F(WatchedWeek, ClosingAShownGameStopsTheWeekAfterIt) {
    SeasonLeague L(31, false);
    CWeekDriver driver(L.logic);
    Prepare(L, driver, 2);
    Run run = PlayStage(driver, 2, true, 9);
    EXPECT_FALSE(run.finished) << "the stop request ended the run";
    EXPECT_EQ(run.shown, 1);
    EXPECT_TRUE(driver.m_bStopRequest);
    EXPECT_EQ(L.State().Stage(), 1);
    int played = 0;
    for (int t = 0; t < 32; ++t) played += L.Week(t, 0).Played();
    EXPECT_EQ(played, 2) << "both teams of the one game";
}
