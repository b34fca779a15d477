// The game window and its play-calling screens in real windows, each opened over a game of the
// two-team fixture with its inputs as the Call Play bridge fills them: every screen shows on the
// display what its model draws (the scoreboard and the play diagram included), and its picture
// is kept for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/WholeGameHarness.h"
#include "gameday/CallPlay.h"
#include "gameday/GameLeague.h"
#include "gameday/InGameDepthChartDlg.h"
#include "gameday/KickChoiceDlg.h"
#include "gameday/OffensivePlayDlg.h"
#include "gameday/PenaltyDlg.h"
#include "gameday/SelectDefenseDlg.h"
#include "gameday/SelectOffenseDlg.h"
#include "gameday/WatchedGameDlg.h"
#include "gameday/WatchFixture.h"
#include "platform/wx/WxBackend.h"
#include "tools/screens/ScreenShots.h"
#include "GuiSuite.h"
#include "ScreenCheck.h"

namespace {

class WatchScreensGui : public GuiSuite<> {
protected:
    static void SetUpTestSuite() {
        GuiSuite::SetUpTestSuite();
        if (s_started) SetPictureFolder(QRV_PICTURE_DIR);
    }
    // A shot of the screen once the display shows what the model draws.
    static void Shoot(CDialog& dlg, const std::string& name, std::function<void()> act = nullptr,
                      std::function<bool()> ready = nullptr) {
        screens::ShotRun run;
        run.png = ShotPath(name + ".png");
        run.act = std::move(act);
        run.ready = std::move(ready);
        screens::RunAndShoot(dlg, run);
        EXPECT_EQ(run.failure, "") << name;
        EXPECT_GT(run.match, 0.98) << name;
    }
};

// The user's team (the visitors) has the ball in the third quarter, first and 10 near midfield,
// after some plays of the game.
void MidGame(WatchFixture& f) {
    VaryFixture(f, 61);
    CGameWindowDlg& g = f.g();
    g.OnInitDialog();
    g.m_hooks = &f.hooks;
    for (int k = 0; k < 90 && g.m_phase != 3; ++k) {
        if (g.m_phase == 0) g.AdvancePeriod();
        else if (g.m_phase == 2) g.m_period += 1, g.AdvancePeriod();
        else g.RunPlay();
    }
    f.Situation(1, 46, 1, 10, 3, 8, 25);
    g.m_pendingRunoff = 30;
}

}  // namespace

TEST_F(WatchScreensGui, TheGameWindowWhileTheUserCallsHisPlays) {
    WatchFixture f(53, 1);
    CGameWindowDlg& g = f.g();
    g.m_timerMs = 100;
    CWatchedGameDlg window(g);
    // Up to the first snap after the kickoff, the kickoff left to the coach.
    Shoot(
        window, "watch-game-window",
        [&] {
            for (int k = 0; k < 400 && !(g.m_userCallPending == 1 && g.m_kickoffPending == 0); ++k) {
                if (g.m_userCallPending == 1) {
                    g.m_userCallPending = 0;
                    g.m_waitingForCall = 0;
                    g.ContinueKickoffAfterCall();
                } else {
                    window.Step();
                }
            }
        },
        [&] {
            return g.m_userCallPending == 1 && window.GetDlgItem(CWatchedGameDlg::IDC_CALL_PLAY)->IsWindowVisible();
        });
}

TEST_F(WatchScreensGui, KickoffAndKickReturn) {
    WatchFixture f(5);
    CKickoffDlg kick;
    kick.m_pColorScheme = &f.colors;
    Shoot(kick, "watch-kickoff");
    CKickReturnDlg ret;
    ret.m_pColorScheme = &f.colors;
    Shoot(ret, "watch-kick-return");
}

TEST_F(WatchScreensGui, SelectDefense) {
    WatchFixture f(59, 0);
    MidGame(f);
    CCallPlay bridge(f.g(), nullptr);
    CSelectDefenseDlg dlg;
    bridge.PrepareDefense(dlg);
    Shoot(dlg, "watch-select-defense");
}

TEST_F(WatchScreensGui, SelectOffenseAndItsPlayAndDepthChart) {
    WatchFixture f(59, 1);
    MidGame(f);
    CCallPlay bridge(f.g(), nullptr);
    CSelectOffenseDlg dlg;
    bridge.PrepareOffense(dlg);
    Shoot(dlg, "watch-select-offense");

    COffensivePlayDlg play;
    BindGameLeague(play.m_logic, f.g());
    play.m_pPlayCalls = f.playBook.data();
    play.m_playIndex = 38;  // a pass of the Pro formation with two receivers
    play.m_formation = f.playBook[38].Formation();
    play.m_playName = CSelectOffenseDlg::BuildPlayName(f.playBook[38], play.m_formation);
    play.m_side = 1;
    play.m_quarter = 3;
    play.m_quarterbackNumber = 1;
    std::copy(f.g().m_roster, f.g().m_roster + 92, play.m_roster);
    std::copy(f.g().m_offenseLineup, f.g().m_offenseLineup + 11, play.m_lineups[0]);
    Shoot(play, "watch-offensive-play-pass");
    COffensivePlayDlg run;
    BindGameLeague(run.m_logic, f.g());
    run.m_pPlayCalls = f.playBook.data();
    run.m_playIndex = 0;
    run.m_playName = CSelectOffenseDlg::BuildPlayName(f.playBook[0], 0);
    run.m_side = 1;
    std::copy(f.g().m_roster, f.g().m_roster + 92, run.m_roster);
    std::copy(f.g().m_offenseLineup, f.g().m_offenseLineup + 11, run.m_lineups[0]);
    Shoot(run, "watch-offensive-play-run");

    // The team's chart as the game dressed it.
    for (int slot = 0; slot < 63; ++slot) {
        const int e = f.g().m_depth[1][slot];
        f.teams[1].SetDepthSlot(slot, e >= 0 ? f.players[static_cast<size_t>(f.g().m_roster[e][kPlayer])].Id() : 0);
    }
    CInGameDepthChartDlg chart;
    BindGameLeague(chart.m_logic, f.g());
    chart.m_userTeam = 1;
    Shoot(chart, "watch-depth-chart");
}

TEST_F(WatchScreensGui, PenaltyChoice) {
    WatchFixture f(5, 0);
    CGameWindowDlg& g = f.g();
    PendingPenalty& pp = g.m_pendingPenalty;
    pp.defensiveFoul = 1;
    pp.acceptedPossession = 0;
    pp.acceptedDown = 1;
    pp.acceptedToGo = 10;
    pp.acceptedSpot = 37;
    pp.declinedPossession = 0;
    pp.declinedDown = 3;
    pp.declinedToGo = 4;
    pp.declinedSpot = 48;
    SET_TEXT(g.m_penaltyText,
             "Penalty: AWY - Unsportsmanlike Conduct. AWY 55 Last55 was ejected on the play for taunting the "
             "opposing cheerleaders.");
    CPenaltyDlg dlg;
    dlg.FillFrom(g);
    Shoot(dlg, "watch-penalty");
}
