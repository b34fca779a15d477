// The ends of periods: when a quarter, the half, the game and overtime end, and what the start of
// the next period keeps and resets.
#include <gtest/gtest.h>

#include <string>

#include "FreeKickCheck.h"
#include "GameFixture.h"

namespace {

constexpr int kRegularSeason = 10;
constexpr int kLastNonPlayoffStage = 22;
constexpr int kFirstPlayoffStage = 23;

// A period has just ended on a play: 0:00, side 1 has the ball on its own 37, third and 6, the
// time-outs are down to 1 and 2, both sides want one more and the two-minute warning stands.
void EndOfPeriod(GameFixture& f, int period, int score0, int score1, int stage, int tossSide) {
    CGameWindowDlg& g = f.g();
    f.state->w[2] = stage;
    g.m_watched = 1;  // the period is only started, not played
    f.Situation(1, 37, 3, 6, period, 0, 0);
    g.m_score[0] = score0;
    g.m_score[1] = score1;
    g.m_tossSide = tossSide;
    g.m_timeOuts[0] = 1;
    g.m_timeOuts[1] = 2;
    g.m_timeOutWanted[0] = g.m_timeOutWanted[1] = 1;
    g.m_clockEvent = 3;
    g.m_phase = 2;
}

}  // namespace

TEST(PeriodEnds, TheGameStartsWithTheKickoffOfTheTossLoser) {
    int kicks[2] = {};
    for (unsigned seed = 1; seed <= 8; ++seed) {
        GameFixture f(seed * 2654435761u);
        CGameWindowDlg& g = f.g();
        g.m_watched = 1;
        g.CoinToss();
        const int kicker = g.m_tossSide;
        g.AdvancePeriod();
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(g.m_phase, 1);
        EXPECT_EQ(g.m_period, 1);
        ExpectFreeKick(g, kicker, 30);
        EXPECT_EQ(g.m_minutes * 60 + g.m_seconds, 15 * 60);
        const std::string receiver = g.m_sideName[1 - kicker];
        EXPECT_NE(std::string(g.m_introText).find(receiver + " won the toss and elected to receive."),
                  std::string::npos);
        kicks[kicker] += 1;
    }
    EXPECT_GT(kicks[0], 0) << "side 0 never lost the toss";
    EXPECT_GT(kicks[1], 0) << "side 1 never lost the toss";
}

// AdvancePeriod with m_period naming the period to start. The quarters inside a half carry the
// game on where it stood; the second half and the first overtime start afresh with a kickoff;
// only a playoff game plays on past the first overtime, and then as the game stood.
TEST(PeriodEnds, WhatTheNextPeriodKeepsAndResets) {
    enum Start { kGameOver, kCarryOn, kSecondHalf, kOvertimeToss };
    struct Case {
        const char* name;
        int period, score0, score1, stage, tossSide;
        Start start;
        int periodAfter;  // the period being played
    };
    const Case cases[] = {
        {"second quarter", 2, 3, 0, kRegularSeason, 0, kCarryOn, 2},
        {"fourth quarter", 4, 3, 10, kRegularSeason, 1, kCarryOn, 4},
        {"second half, side 0 kicked the opening kickoff", 3, 0, 7, kRegularSeason, 0, kSecondHalf, 3},
        {"second half, side 1 kicked the opening kickoff", 3, 7, 0, kRegularSeason, 1, kSecondHalf, 3},
        {"fourth quarter ended tied", 5, 10, 10, kRegularSeason, 0, kOvertimeToss, 5},
        {"fourth quarter ended tied in a playoff", 5, 10, 10, kFirstPlayoffStage, 1, kOvertimeToss, 5},
        {"fourth quarter ended with side 0 ahead", 5, 11, 10, kRegularSeason, 0, kGameOver, 5},
        {"fourth quarter ended with side 1 ahead in a playoff", 5, 10, 17, kFirstPlayoffStage, 0, kGameOver, 5},
        {"overtime ended tied in the regular season", 6, 10, 10, kRegularSeason, 0, kGameOver, 6},
        {"overtime ended tied in the last stage before the playoffs", 6, 10, 10, kLastNonPlayoffStage, 0, kGameOver, 6},
        {"overtime ended tied in a playoff", 6, 10, 10, kFirstPlayoffStage, 0, kCarryOn, 6},
        {"overtime ended with a score in a playoff", 6, 10, 13, kFirstPlayoffStage, 0, kGameOver, 6},
        {"third overtime of a playoff", 7, 20, 20, 24, 1, kCarryOn, 7},
        {"fourth overtime of a playoff", 8, 20, 20, 24, 1, kCarryOn, 8},
        {"fifth overtime of a playoff is played as the fourth", 9, 20, 20, 24, 1, kCarryOn, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        EndOfPeriod(f, c.period, c.score0, c.score1, c.stage, c.tossSide);
        g.AdvancePeriod();
        EXPECT_EQ(g.m_score[0], c.score0);
        EXPECT_EQ(g.m_score[1], c.score1);
        if (c.start == kGameOver) {
            EXPECT_EQ(g.m_phase, 3);
            continue;
        }
        EXPECT_EQ(g.m_phase, 1);
        EXPECT_EQ(g.m_period, c.periodAfter);
        EXPECT_EQ(g.m_minutes, 15);
        EXPECT_EQ(g.m_seconds, 0);
        if (c.start == kCarryOn) {
            // The ball stays where it was: possession, spot, down, distance and time-outs.
            EXPECT_EQ(g.m_kickoffPending, 0);
            EXPECT_EQ(g.m_possession, 1);
            EXPECT_EQ(g.m_ballSpot, 37);
            EXPECT_EQ(g.m_down, 3);
            EXPECT_EQ(g.m_toGo, 6);
            EXPECT_EQ(g.m_timeOuts[0], 1);
            EXPECT_EQ(g.m_timeOuts[1], 2);
            EXPECT_EQ(g.m_tossSide, c.tossSide);
            if (c.period >= 6) {  // a further overtime forgets the requests of the last one
                EXPECT_EQ(g.m_timeOutWanted[0], 0);
                EXPECT_EQ(g.m_timeOutWanted[1], 0);
                EXPECT_EQ(g.m_clockEvent, 0);
            }
            continue;
        }
        // A fresh start: a kickoff from the kicker's own 30, first and 10, three time-outs a side,
        // no time-out wanted and no clock event left over.
        const int kicker = c.start == kSecondHalf ? 1 - c.tossSide : g.m_tossSide;
        ExpectFreeKick(g, kicker, 30);
        EXPECT_EQ(g.m_down, 1);
        EXPECT_EQ(g.m_toGo, 10);
        EXPECT_EQ(g.m_timeOuts[0], 3);
        EXPECT_EQ(g.m_timeOuts[1], 3);
        EXPECT_EQ(g.m_timeOutWanted[0], 0);
        EXPECT_EQ(g.m_timeOutWanted[1], 0);
        EXPECT_EQ(g.m_clockEvent, 0);
        if (c.start == kSecondHalf) {
            EXPECT_EQ(g.m_tossSide, c.tossSide);  // the second half has no toss
        }
    }
}

// The overtime toss is a new toss: over a few seeds both sides win it, and the loser kicks.
TEST(PeriodEnds, TheOvertimeTossIsDrawnAfresh) {
    int kicks[2] = {};
    for (unsigned seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameFixture f(seed * 2654435761u);
        CGameWindowDlg& g = f.g();
        EndOfPeriod(f, 5, 14, 14, kRegularSeason, 0);
        f.WriteFiles();
        g.AdvancePeriod();
        ASSERT_EQ(g.m_phase, 1);
        ASSERT_EQ(g.m_possession, g.m_tossSide);
        const std::string receiver = g.m_sideName[1 - g.m_tossSide];
        EXPECT_NE(f.LogText().find("Start of Overtime: " + receiver + " won the toss and elected to receive."),
                  std::string::npos);
        kicks[g.m_tossSide] += 1;
    }
    EXPECT_GT(kicks[0], 0) << "side 0 never lost the overtime toss";
    EXPECT_GT(kicks[1], 0) << "side 1 never lost the overtime toss";
}

// After each play: the period ends at 0:00 unless an untimed down is owed, and in overtime as
// soon as the scores differ.
TEST(PeriodEnds, WhenAPlayEndsThePeriod) {
    struct Case {
        const char* name;
        int period, minutes, seconds, untimedDown, score0, score1;
        bool ends;
    };
    const Case cases[] = {
        {"first quarter at 0:00", 1, 0, 0, 0, 0, 0, true},
        {"third quarter at 0:01", 3, 0, 1, 0, 0, 0, false},
        {"second quarter at 1:00", 2, 1, 0, 0, 0, 0, false},
        {"second quarter at 0:00 with an untimed down owed", 2, 0, 0, 1, 0, 3, false},
        {"fourth quarter at 0:00", 4, 0, 0, 0, 7, 3, true},
        {"fourth quarter with a lead and time left", 4, 5, 0, 0, 7, 3, false},
        {"fourth quarter at 0:00 with an untimed down owed", 4, 0, 0, 1, 7, 7, false},
        {"overtime tied with time left", 5, 9, 30, 0, 10, 10, false},
        {"overtime with side 0 ahead and time left", 5, 9, 30, 0, 13, 10, true},
        {"overtime with side 1 ahead and time left", 5, 14, 55, 0, 10, 12, true},
        {"overtime score with an untimed down owed", 5, 0, 0, 1, 10, 12, true},
        {"overtime tied at 0:00 with an untimed down owed", 5, 0, 0, 1, 10, 10, false},
        {"later playoff overtime with a score", 7, 3, 0, 0, 16, 10, true},
        {"later playoff overtime tied at 0:00", 8, 0, 0, 0, 16, 16, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.Situation(0, 50, 1, 10, c.period, c.minutes, c.seconds);
        g.m_untimedDown = c.untimedDown;
        g.m_score[0] = c.score0;
        g.m_score[1] = c.score1;
        g.m_phase = 1;
        g.CheckEndOfPeriod();
        EXPECT_EQ(g.m_phase, c.ends ? 2 : 1);
    }
}

// A drive under way when the clock runs out ends with the half or the game; a drive across the
// end of the first or third quarter, or into a further playoff overtime, goes on.
TEST(PeriodEnds, TheDriveChartClosesADriveAtTheHalfAndTheGame) {
    struct Case {
        const char* name;
        int period, stage, score0, score1, seconds;
        int result;  // 0: the drive goes on
    };
    const Case cases[] = {
        {"end of the first quarter", 1, kRegularSeason, 0, 0, 0, 0},
        {"end of the first half", 2, kRegularSeason, 7, 0, 0, kDriveHalf},
        {"second quarter with a second left", 2, kRegularSeason, 7, 0, 1, 0},
        {"end of the third quarter", 3, kRegularSeason, 7, 0, 0, 0},
        {"fourth quarter ending tied", 4, kRegularSeason, 7, 7, 0, kDriveHalf},
        {"fourth quarter ending decided", 4, kRegularSeason, 7, 10, 0, kDriveGame},
        {"overtime of a regular-season game", 5, kRegularSeason, 7, 7, 0, kDriveGame},
        {"overtime of the last stage before the playoffs", 5, kLastNonPlayoffStage, 7, 7, 0, kDriveGame},
        {"overtime of a playoff", 5, kFirstPlayoffStage, 7, 7, 0, 0},
        {"second overtime of a playoff", 6, kFirstPlayoffStage, 7, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.state->w[2] = c.stage;
        f.Situation(1, 60, 2, 4, c.period, 3, 0);
        g.m_score[0] = c.score0;
        g.m_score[1] = c.score1;
        g.TrackDrive();  // side 1's drive opens at 3:00
        g.m_minutes = 0;
        g.m_seconds = c.seconds;
        g.CloseDrive();
        if (c.result == 0) {
            EXPECT_EQ(g.m_driveCount[1], 0);
            EXPECT_EQ(g.m_driveResult, 0);
            continue;
        }
        ASSERT_EQ(g.m_driveCount[1], 1);
        EXPECT_EQ(g.m_drives[0][kDriveResultCode][1], c.result);
        EXPECT_EQ(g.m_drives[0][kDriveEndPeriod][1], c.period);
        EXPECT_EQ(g.m_driveResult, 11);  // a kickoff follows
    }
}

// Any score in overtime ends the period after its play, and the game with it; a touchdown in
// overtime has no try.
TEST(PeriodEnds, AnOvertimeScoreEndsTheGame) {
    enum Score { kRunTouchdown, kFieldGoal, kSafety };
    struct Case {
        const char* name;
        Score score;
        int stage, scorer, points;
    };
    const Case cases[] = {
        {"touchdown run by side 0", kRunTouchdown, kRegularSeason, 0, 6},
        {"touchdown run by side 1 in a playoff", kRunTouchdown, kFirstPlayoffStage, 1, 6},
        {"field goal by side 1", kFieldGoal, kRegularSeason, 1, 3},
        {"field goal by side 0 in a playoff", kFieldGoal, kFirstPlayoffStage, 0, 3},
        {"safety scored by side 1", kSafety, kFirstPlayoffStage, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.state->w[2] = c.stage;
        g.m_watched = 1;
        g.m_score[0] = g.m_score[1] = 17;
        g.m_phase = 1;
        if (c.score == kFieldGoal) {
            f.Situation(c.scorer, c.scorer == 0 ? 20 : 80, 4, 6, 5, 11, 0);
            g.m_playKind = 2;
            g.AssignFieldGoalUnit();
            FieldGoalResult& fg = g.m_fieldGoalResult;
            ClearBlock(fg);
            fg.kickingSide = c.scorer;
            fg.good = 1;
            fg.distance = 37;
            fg.possessionAfter = c.scorer;
            fg.spotAfter = g.m_ballSpot;
            fg.downAfter = 4;
            fg.toGoAfter = 6;
            fg.driveResult = kDriveFieldGoal;
            g.ApplyFieldGoalResult();
        } else {
            // A run into the end zone, or a carrier tackled in his own.
            const int runner = c.score == kSafety ? 1 - c.scorer : c.scorer;
            const int spot = c.score == kSafety ? (runner == 0 ? 99 : 1) : (runner == 0 ? 3 : 97);
            f.Situation(runner, spot, 1, 10, 5, 11, 0);
            g.m_passCall = 0;
            g.m_playType = 3;
            g.AssignOffensivePersonnel();
            g.AssignDefensivePersonnel();
            RunResult& rr = g.m_runResult;
            ClearBlock(rr);
            rr.possessionBefore = rr.possessionAfter = runner;
            rr.downBefore = 1;
            rr.toGoBefore = 10;
            rr.spotBefore = spot;
            if (c.score == kSafety) {
                rr.yards = -1;
                rr.safety = 1;
                rr.driveResult = kDriveSafety;
                g.m_ballSpot = runner == 0 ? 100 : 0;
            } else {
                rr.yards = 3;
                rr.touchdown = 1;
                rr.driveResult = kDriveTouchdown;
                g.m_ballSpot = runner == 0 ? 0 : 100;
            }
            g.ApplyRunResult();
        }
        EXPECT_EQ(g.m_score[c.scorer], 17 + c.points);  // no try after an overtime touchdown
        EXPECT_EQ(g.m_score[1 - c.scorer], 17);
        EXPECT_EQ(g.m_periodPoints[c.scorer][5], c.points);
        g.CheckEndOfPeriod();
        EXPECT_EQ(g.m_phase, 2);
        g.m_period += 1;  // as the window does before it starts the next period
        g.AdvancePeriod();
        EXPECT_EQ(g.m_phase, 3);
    }
}

// After a quick game m_period names the last period played: the period of the last drive's end.
// Seeds are played until games decided in regulation and games that went to overtime are among them.
TEST(PeriodEnds, AQuickGameNamesTheLastPeriodPlayed) {
    int regulation = 0, overtime = 0;
    for (unsigned seed = 1; seed <= 2000 && (regulation < 3 || overtime < 2); ++seed) {
        GameFixture f(seed);
        CGameWindowDlg& g = f.g();
        g.m_watched = 0;
        g.OnInitDialog();
        ASSERT_EQ(g.m_gameFinished, 1);
        int last = 0;
        for (int side = 0; side < 2; ++side)
            for (int d = 0; d < g.m_driveCount[side]; ++d)
                if (g.m_drives[d][kDriveEndPeriod][side] > last) last = g.m_drives[d][kDriveEndPeriod][side];
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(g.m_period, last);
        if (g.m_period == 4) {
            EXPECT_NE(g.m_score[0], g.m_score[1]);
            ++regulation;
        } else {
            EXPECT_EQ(g.m_period, 5);  // a regular-season game has at most one overtime
            ++overtime;
        }
    }
    EXPECT_GE(regulation, 3);
    EXPECT_GE(overtime, 2) << "no two games went to overtime";
}
