/*
 * Checks how a game moves from period to period and that its state stays valid over a long series
 * of runs. The overtime cases set the state directly and call AdvancePeriod; the quick game runs
 * from OnInitDialog to its end. The long test never calls AdvancePeriod: it restarts the clock
 * itself whenever phase 2 reports the end of a period, and leaves each snap to PlayRun.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "GameFixture.h"

TEST(GameFlow, OvertimeRules) {
    {
        GameFixture f;
        auto& g = f.g();
        g.m_period = 6;
        g.m_score[0] = g.m_score[1] = 10;
        g.AdvancePeriod();
        EXPECT_EQ(g.m_phase, 3);  // a regular-season game ends tied after one overtime
    }
    {
        GameFixture f;
        auto& g = f.g();
        // In this week a tie does not end the game: period 9 goes over into 8, with ball, spot and
        // timeouts kept and no new kickoff.
        f.state->w[2] = 24;
        g.m_watched = 1;  // step the period by hand
        g.m_period = 9;
        g.m_score[0] = g.m_score[1] = 10;
        g.m_possession = 1;
        g.m_ballSpot = 44;
        g.m_timeOuts[0] = 1;
        g.AdvancePeriod();
        EXPECT_EQ(g.m_phase, 1);
        EXPECT_EQ(g.m_period, 8);
        EXPECT_EQ(g.m_possession, 1);
        EXPECT_EQ(g.m_ballSpot, 44);
        EXPECT_EQ(g.m_timeOuts[0], 1);
        EXPECT_EQ(g.m_kickoffPending, 0);
        // Overtime cannot go on without end.
        g.m_overtimePeriodsPlayed = 100;
        g.AdvancePeriod();
        EXPECT_EQ(g.m_phase, 3);
    }
    {
        GameFixture f;
        auto& g = f.g();
        g.m_watched = 1;
        g.m_period = 3;
        g.m_tossSide = 1;
        g.AdvancePeriod();
        EXPECT_EQ(g.m_possession, 0);  // the opening receiver kicks off the second half
        EXPECT_EQ(g.m_ballSpot, 70);
        EXPECT_EQ(g.m_kickoffPending, 1);
        EXPECT_EQ(g.m_timeOuts[1], 3);
    }
}

TEST(GameFlow, QuickGamePlaysToTheEnd) {
    GameFixture f;
    auto& g = f.g();
    g.m_watched = 0;
    g.OnInitDialog();
    EXPECT_EQ(g.m_gameFinished, 1);
    EXPECT_NE(std::string(g.m_introText).find("won the toss and elected to receive."), std::string::npos);
}

// Thousands of run plays in game order hold the game's invariants.
TEST(GameFlow, SeededRunPlaysHoldTheInvariants) {
    GameFixture f(2024);
    auto& g = f.g();
    g.CoinToss();
    g.m_kickoffPending = 1;
    int lastClock = 15 * 60, plays = 0;
    while (plays < 6000) {
        if (g.m_phase == 2) {
            // Periods run 1, 2, 3, 4 and back to 1, where a new game starts at 0-0. lastClock must
            // go back to 900 too, or the fresh clock would look like time running backwards.
            g.m_period = g.m_period % 4 + 1;
            g.m_minutes = 15;
            g.m_seconds = 0;
            g.m_phase = 1;
            if (g.m_period == 1) g.m_score[0] = g.m_score[1] = 0;
            if (g.m_period == 3) g.m_timeOuts[0] = g.m_timeOuts[1] = 3;
            lastClock = 15 * 60;
        }
        // Read before the play, which may change possession. With a kickoff pending, PlayRun first
        // gives the ball to the other side, so that side snaps.
        int snapSide = g.m_kickoffPending ? 1 - g.m_possession : g.m_possession;
        // Taken after the reset above, so zeroing the old score does not count as scoring.
        int points = g.m_score[0] + g.m_score[1];
        f.PlayRun();
        // After a score the offence is the try's unit; an extra point puts no defence on the field.
        bool scored = g.m_score[0] + g.m_score[1] != points;
        if (scored) snapSide = g.EntrySide(g.m_offenseLineup[0]);
        ++plays;
        int clock = g.m_minutes * 60 + g.m_seconds;
        if (g.m_untimedDown == 0) {
            ASSERT_LE(clock, lastClock) << "play " << plays;
        }
        lastClock = clock;
        ASSERT_GE(g.m_down, 1);
        ASSERT_LE(g.m_down, 4);
        // Spots 0 and 100 are the goal lines, so a ball ready for the next snap must lie between
        // them.
        ASSERT_GE(g.m_ballSpot, 1) << "play " << plays;
        ASSERT_LE(g.m_ballSpot, 99) << "play " << plays;
        ASSERT_GE(g.m_toGo, 1) << "play " << plays;
        for (int s = 0; s < 2; ++s) {
            ASSERT_GE(g.m_timeOuts[s], 0);
            ASSERT_LE(g.m_timeOuts[s], 3);
        }
        for (int s = 0; s < 11; ++s) {
            ASSERT_EQ(g.EntrySide(g.m_offenseLineup[s]), snapSide) << "play " << plays;
            if (!scored) {
                ASSERT_EQ(g.EntrySide(g.m_defenseLineup[s]), 1 - snapSide) << "play " << plays;
            }
        }
        // The drive count is not reset between these games, so it has to stay within its limit by
        // itself.
        ASSERT_LE(g.m_driveCount[0], CGameWindowDlg::kMaxDrives);
    }
}
