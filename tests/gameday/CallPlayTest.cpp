// The Call Play bridge over a game stopped for the user's call: which screen it opens, the
// clock that was pending before the snap, the time-outs, and what it writes into the game.
#include <gtest/gtest.h>

#include <string>

#include "WatchFixture.h"
#include "gameday/CallPlay.h"
#include "gameday/KickChoiceDlg.h"
#include "gameday/SelectDefenseDlg.h"
#include "gameday/SelectOffenseDlg.h"
#include "platform/Headless.h"

namespace {

class CallPlayTest : public ::testing::Test {
protected:
    // The user's team is the home side (side 0); the game waits for his call.
    WatchFixture f{19, 0};
    CGameWindowDlg& g = f.g();
    void SetUp() override {
        headless::Reset();
        g.m_watched = 1;
        g.m_userTeamIsSide0 = 1;
        g.m_userCallsPlays = 1;
        g.m_phase = 1;
    }
    void TearDown() override { headless::Reset(); }
    // A stop before a scrimmage snap of the side in possession.
    void Stop(int possession, int spot, int down, int toGo, int period, int minutes, int seconds, int runoff) {
        f.Situation(possession, spot, down, toGo, period, minutes, seconds);
        g.m_driveResult = 0;
        g.m_pendingRunoff = runoff;
        g.m_userCallPending = 1;
        g.m_waitingForCall = 1;
        g.m_penaltyPending = 0;  // a foul on the last play waits for nobody here
    }
    void Call() { CCallPlay(g, nullptr).Run(); }
    int Clock() const { return g.m_minutes * 60 + g.m_seconds; }
    static int Modals(const std::string& what) {
        int n = 0;
        for (const auto& m : headless::ModalRuns()) n += m.what.find(what) != std::string::npos;
        return n;
    }
};

// The first scrimmage play of the list of Select Offense: clicks its Call Play cell.
void CallFirstPlay(headless::Driver& d) {
    d.ClickRow(CSelectOffenseDlg::IDC_PLAYS, 0, CSelectOffenseDlg::kColCallPlay);
}

}  // namespace

TEST(CallPlayRules, SituationTexts) {
    WatchFixture f;
    CGameWindowDlg& g = f.g();
    struct Case {
        int down, toGo, spot;
        const char* text;
    };
    for (const Case& c :
         {Case{1, 10, 35, "First and 10 on the Awayton 35"}, Case{3, 4, 62, "Third and 4 on the Homeville 38"},
          Case{4, 1, 50, "Fourth and 1 on the 50"}, Case{2, 15, 1, "Second and 15 on the Awayton 1"}}) {
        g.m_down = c.down;
        g.m_toGo = c.toGo;
        g.m_ballSpot = c.spot;
        EXPECT_EQ(CCallPlay::SituationText(g, false), c.text);
    }
    EXPECT_EQ(CCallPlay::SituationText(g, true), "Conversion Attempt");
}

TEST(CallPlayRules, ClockFlags) {
    WatchFixture f;
    CGameWindowDlg& g = f.g();
    struct Case {
        int period, minutes, seconds, runoff;
        int running, expires, warning;
    };
    const Case cases[] = {
        {1, 8, 0, 0, 0, 0, 0},   {1, 8, 0, 35, 1, 0, 0}, {3, 0, 5, 25, 1, 1, 0},  {3, 0, 40, 25, 1, 0, 0},
        {2, 2, 10, 30, 1, 0, 1}, {4, 2, 10, 9, 1, 0, 0}, {3, 2, 10, 30, 1, 0, 0}, {4, 2, 0, 30, 1, 0, 0},
    };
    for (const Case& c : cases) {
        g.m_period = c.period;
        g.m_minutes = c.minutes;
        g.m_seconds = c.seconds;
        g.m_pendingRunoff = c.runoff;
        const CCallPlay::ClockFlags flags = CCallPlay::ClockFlagsOf(g);
        EXPECT_EQ(flags.running, c.running) << c.period << " " << c.minutes << ":" << c.seconds;
        EXPECT_EQ(flags.expires, c.expires) << c.period << " " << c.minutes << ":" << c.seconds;
        EXPECT_EQ(flags.twoMinuteWarning, c.warning) << c.period << " " << c.minutes << ":" << c.seconds;
    }
}

// The user's time-out stops the pending run-off (no time runs), is charged and reported, and
// the same snap is asked for again.
TEST_F(CallPlayTest, TheUsersTimeOutOnEitherScreen) {
    for (int possession : {1, 0}) {
        Stop(possession, 40, 2, 6, 3, 6, 30, 28);
        g.m_timeOuts[0] = 2;
        g.m_playText[0] = 0;
        headless::Driver d;
        bool enabled = false;
        const int button = possession == 1 ? static_cast<int>(CSelectDefenseDlg::IDC_CALL_TIME_OUT)
                                           : static_cast<int>(CSelectOffenseDlg::IDC_CALL_TIME_OUT);
        const int adviceId = possession == 1 ? static_cast<int>(CSelectDefenseDlg::IDC_TIME_OUT_TEXT)
                                             : static_cast<int>(CSelectOffenseDlg::IDC_TIME_OUT_TEXT);
        d.Do([&](CWnd& s) {
             enabled = s.GetDlgItem(button)->IsWindowEnabled() != FALSE;
             const std::string advice = s.GetDlgItemText(adviceId);
             EXPECT_EQ(advice, "You have 2 time outs remaining. ");
         }).Click(button);
        Call();
        EXPECT_TRUE(enabled);
        EXPECT_EQ(Clock(), 6 * 60 + 30) << "no time ran";
        EXPECT_EQ(g.m_pendingRunoff, 0);
        EXPECT_EQ(g.m_timeOuts[0], 1);
        EXPECT_NE(std::string(g.m_playText).find("HOM called time out."), std::string::npos);
        EXPECT_EQ(g.m_userCallThisPlay, 0) << "no play was run";
        EXPECT_EQ(g.m_drivePlays, 0);
    }
    // Without time-outs, or with the clock stopped, the button is off.
    for (int case_ = 0; case_ < 2; ++case_) {
        Stop(1, 40, 2, 6, 3, 6, 30, case_ == 0 ? 28 : 0);
        g.m_timeOuts[0] = case_ == 0 ? 0 : 3;
        headless::Driver d;
        bool enabled = true;
        std::string advice = "?";
        d.Do([&](CWnd& s) {
             enabled = s.GetDlgItem(CSelectDefenseDlg::IDC_CALL_TIME_OUT)->IsWindowEnabled() != FALSE;
             advice = s.GetDlgItemText(CSelectDefenseDlg::IDC_TIME_OUT_TEXT);
         }).End(IDOK);
        Call();
        EXPECT_FALSE(enabled) << case_;
        if (case_ == 1) {
            EXPECT_EQ(advice, "") << "no advice while the clock is stopped";
        }
    }
}

// With 0:05 left and 25 seconds pending, the call is not run: the period ends. With 2:10 left
// in the second quarter and 30 pending, the call is dropped at 2:00 for the warning.
TEST_F(CallPlayTest, PendingClockEndsThePeriodOrReachesTheWarning) {
    Stop(0, 40, 1, 10, 3, 0, 5, 25);
    {
        headless::Driver d;
        std::string advice;
        d.Do([&](CWnd& s) { advice = s.GetDlgItemText(CSelectOffenseDlg::IDC_TIME_OUT_TEXT); });
        CallFirstPlay(d);
        Call();
        EXPECT_EQ(advice, "You have 3 time outs remaining. Time will expire if you do not call time out.");
    }
    EXPECT_EQ(Clock(), 0);
    EXPECT_EQ(g.m_phase, 2);
    EXPECT_EQ(g.m_drivePlays, 0) << "the called play was not run";

    g.m_phase = 1;
    Stop(1, 40, 1, 10, 2, 2, 10, 30);
    g.m_playText[0] = 0;
    {
        headless::Driver d;
        std::string advice;
        d.Do([&](CWnd& s) {
            advice = s.GetDlgItemText(CSelectDefenseDlg::IDC_TIME_OUT_TEXT);
            headless::ClickRow(s, CSelectDefenseDlg::IDC_COVERAGES, 0, 1);
        });
        Call();
        EXPECT_EQ(advice,
                  "You have 3 time outs remaining. The Two Minute Warning will be reached if you do not call "
                  "time out.");
    }
    EXPECT_EQ(Clock(), 2 * 60);
    EXPECT_NE(std::string(g.m_playText).find("two-minute warning"), std::string::npos);
    EXPECT_EQ(g.m_userCalledDefense, 0) << "the call was dropped";
    EXPECT_EQ(g.m_drivePlays, 0);

    // Eight seconds or fewer from the warning, the clock may run past it and the play is run.
    Stop(0, 40, 1, 10, 4, 2, 5, 30);
    headless::Driver d;
    CallFirstPlay(d);
    Call();
    EXPECT_LT(Clock(), 2 * 60);
    EXPECT_EQ(g.m_userCalledOffense, 1);
}

// A computer offence that wants its time-out takes it when the user defends and the clock runs.
TEST_F(CallPlayTest, TheComputersTimeOutsWhileTheUserCalls) {
    // The user leads by 7 late in the fourth quarter with the clock running: the computer's
    // defence takes a time-out after the user's call, which is dropped.
    Stop(0, 60, 1, 10, 4, 2, 40, 30);
    g.m_score[0] = 21;
    g.m_score[1] = 14;
    g.m_timeOuts[1] = 2;
    headless::Driver d;
    CallFirstPlay(d);
    Call();
    EXPECT_EQ(g.m_timeOuts[1], 1);
    EXPECT_EQ(Clock(), 2 * 60 + 40);
    EXPECT_EQ(g.m_userCalledOffense, 0);
    EXPECT_EQ(g.m_drivePlays, 0);
}

TEST_F(CallPlayTest, KickoffScreensByWhoKicks) {
    struct Case {
        int possession;
        int button;  // 0 the coach
        int kickType, returnType, calledOffense, calledDefense;
        const char* screen;
    };
    const Case cases[] = {
        {0, CKickoffDlg::IDC_KICK_ONSIDE, 1, 0, 1, 0, "Kickoff"},
        {0, 0, 0, 0, 0, 0, "Kickoff"},
        {1, CKickReturnDlg::IDC_ONSIDE_RETURN, 0, 1, 0, 1, "Kick Return"},
        {1, CKickReturnDlg::IDC_NORMAL_RETURN, 0, 0, 0, 1, "Kick Return"},
    };
    for (const Case& c : cases) {
        headless::Reset();
        f.Situation(c.possession, c.possession == 0 ? 70 : 30, 1, 10, 1, 10, 0);
        g.m_kickoffPending = 1;
        g.m_userCallPending = 1;
        g.m_penaltyPending = 0;
        headless::Driver d;
        if (c.button) d.Click(c.button);
        else d.End(IDOK);
        // The bridge plays the kickoff at once; the call words it read stay behind.
        Call();
        const int kick = g.m_userKickType, ret = g.m_userReturnType;
        const int offence = g.m_userCalledOffense, defence = g.m_userCalledDefense;
        EXPECT_EQ(Modals(std::string("\"") + c.screen + "\""), 1) << c.screen;
        EXPECT_EQ(kick, c.kickType) << c.screen << " " << c.button;
        EXPECT_EQ(ret, c.returnType) << c.screen << " " << c.button;
        EXPECT_EQ(offence, c.calledOffense) << c.screen << " " << c.button;
        EXPECT_EQ(defence, c.calledDefense) << c.screen << " " << c.button;
        EXPECT_EQ(g.m_kickoffPending, 0) << "the kickoff was played";
    }
    // A kickoff pending at 0:00 of the second quarter, or after an overtime score: no screen.
    for (int period : {2, 5}) {
        headless::Reset();
        f.Situation(0, 70, 1, 10, period, period == 2 ? 0 : 8, 0);
        g.m_score[0] = period == 5 ? 3 : 0;
        g.m_kickoffPending = 1;
        g.m_userCallPending = 1;
        g.m_penaltyPending = 0;
        Call();
        EXPECT_EQ(headless::ModalRuns().size(), 0u) << period;
    }
}

// On a try the defence's screen opens without a computer offensive call: the try's own call
// and the ball two yards out.
TEST_F(CallPlayTest, ATryAgainstTheUsersDefence) {
    f.Situation(1, 100 - 0, 1, 10, 2, 5, 0);
    g.m_score[1] = 6;
    g.m_formation = 18;
    g.m_playKind = 2;  // the computer kicks (RunConversion's decision)
    g.m_userTryPending = 1;
    g.m_userCallPending = 1;
    headless::Driver d;
    std::string situation, formation;
    int rows = 0;
    d.Do([&](CWnd& s) {
        auto& dlg = static_cast<CSelectDefenseDlg&>(s);
        situation = dlg.m_situation;
        formation = s.GetDlgItemText(CSelectDefenseDlg::IDC_OFFENSE_FORMATION);
        rows = dlg.m_list.GetItemCount();
        headless::ClickRow(s, CSelectDefenseDlg::IDC_COVERAGES, 0, 0);
    });
    Call();
    EXPECT_EQ(situation, "Conversion Attempt");
    EXPECT_EQ(formation, "Kick Formation");
    EXPECT_EQ(rows, 2) << "Kick Block and Fake Kick Watch";
    EXPECT_EQ(g.m_userTryPending, 0);
    EXPECT_EQ(g.m_kickoffPending, 1) << "the try was made and the kickoff set up";
    EXPECT_EQ(g.m_ballSpot, 30);
}

// The user's own calls are remembered: the next offence opens on the last formation he called,
// also after a play left to the coach; the defence on his last defence.
TEST_F(CallPlayTest, TheNextScreensOpenOnTheUsersLastCalls) {
    Stop(0, 60, 1, 10, 1, 12, 0, 0);
    {
        headless::Driver d;
        d.Click(CSelectOffenseDlg::IDC_FIRST_FORMATION + 9)  // Strong
            .Click(CSelectOffenseDlg::IDC_STRENGTH_RIGHT)
            .Click(CSelectOffenseDlg::IDC_SHORT_PASS)
            .Click(CSelectOffenseDlg::IDC_NO_HUDDLE);
        CallFirstPlay(d);
        Call();
    }
    EXPECT_EQ(g.m_userCalledOffense, 1);
    EXPECT_EQ(g.m_lastUserFormation, 9);
    EXPECT_EQ(g.m_lastUserStrength, 1);
    EXPECT_EQ(g.m_lastUserPassCall, 1);
    EXPECT_EQ(g.m_lastUserHurryUp, 1);
    Stop(0, 60, 2, 7, 1, 11, 0, 0);
    {
        headless::Driver d;
        d.End(IDOK);  // the coach calls this one
        Call();
    }
    Stop(0, 60, 3, 7, 1, 10, 0, 0);
    int formation = -1, strength = -1, pass = -1, hurry = -1;
    {
        headless::Driver d;
        d.Do([&](CWnd& s) {
            auto& dlg = static_cast<CSelectOffenseDlg&>(s);
            formation = dlg.m_formation;
            strength = dlg.m_strengthRight;
            pass = dlg.m_passCall;
            hurry = dlg.m_hurryUp;
        });
        d.End(IDCANCEL);
        Call();
    }
    EXPECT_EQ(formation, 9);
    EXPECT_EQ(strength, 1);
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(hurry, 1) << "No Huddle comes from the last scrimmage call";

    Stop(1, 40, 1, 10, 1, 9, 0, 0);
    {
        headless::Driver d;
        d.Click(CSelectDefenseDlg::IDC_DIME)
            .Click(CSelectDefenseDlg::IDC_AGGRESSIVE_PASS)
            .Click(CSelectDefenseDlg::IDC_BLITZ_1);
        d.Do([](CWnd& s) {
            auto& dlg = static_cast<CSelectDefenseDlg&>(s);
            for (int i = 0; i < dlg.m_list.GetItemCount(); ++i)
                if (dlg.m_list.GetItemText(i, 0) == "4-Deep Zone, Double SE")
                    headless::ClickRow(s, CSelectDefenseDlg::IDC_COVERAGES, i, 1);
        });
        Call();
    }
    EXPECT_EQ(g.m_userCalledDefense, 1);
    EXPECT_EQ(g.m_lastUserPersonnel, CSelectDefenseDlg::kDime);
    EXPECT_EQ(g.m_lastUserEmphasis, 1);
    EXPECT_EQ(g.m_lastUserPassAggressive, 1);
    EXPECT_EQ(g.m_lastUserBlitzCount, 1);
    EXPECT_EQ(g.m_lastUserCoverage, 4);
    EXPECT_EQ(g.m_lastUserDoubleTeam, 2);
    EXPECT_EQ(g.m_lastUserDoubleTeamSlot, 5);
    Stop(1, 40, 2, 10, 1, 8, 0, 0);
    int personnel = -1, coverage = -1;
    {
        headless::Driver d;
        d.Do([&](CWnd& s) {
            auto& dlg = static_cast<CSelectDefenseDlg&>(s);
            personnel = dlg.m_personnel;
            coverage = dlg.m_coverage;
        });
        d.End(IDOK);
        Call();
    }
    EXPECT_EQ(personnel, CSelectDefenseDlg::kDime);
    EXPECT_EQ(coverage, 4);
}

// A fake punt or field goal throws to the flanker, with the tight end as the second receiver.
TEST_F(CallPlayTest, FakeKicksHaveTheirReceivers) {
    Stop(0, 40, 4, 8, 2, 9, 0, 0);
    headless::Driver d;
    d.Click(CSelectOffenseDlg::IDC_PUNT_UNIT)
        .ClickRow(CSelectOffenseDlg::IDC_PLAYS, 1, CSelectOffenseDlg::kColCallPlay);
    // The punt is played at once; the call words it read stay behind.
    Call();
    EXPECT_EQ(g.m_userCalledOffense, 1);
    EXPECT_EQ(g.m_fakeKick, 2) << "Fake Punt Pass";
    EXPECT_EQ(g.m_callPrimaryReceiver, 4);
    EXPECT_EQ(g.m_callPrimaryRoute, 1);
    EXPECT_EQ(g.m_callSecondaryReceiver, 3);
    EXPECT_EQ(g.m_callSecondaryRoute, 1);
    EXPECT_EQ(g.m_callSecondaryPassType, 3);
    EXPECT_EQ(g.m_lastUserFormation, 0) << "a kicking unit is not remembered as a formation";
}

// A press of Call Play when nothing waits (a second click) does nothing.
TEST_F(CallPlayTest, NothingToCall) {
    f.Situation(0, 40, 1, 10);
    g.m_userCallPending = 0;
    Call();
    EXPECT_EQ(headless::ModalRuns().size(), 0u);
}
