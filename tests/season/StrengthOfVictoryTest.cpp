// Strength of schedule and strength of victory: the opponents' records summed one term a played
// game (an opponent met twice counts twice), over every game for the schedule and over the games
// won only for the victories, each turned into a rounded percentage in which a tie is half a win.
// The games below mix wins, losses and ties on both sides, so that a tie counted as a win, an
// opponent's ties read as losses, one meeting of two, or the two sums mixed up each give another
// figure.
#include "season/Standings.h"
#include "SeasonFixture.h"

#include <gtest/gtest.h>

namespace {

struct Sums {
    int won, lost, tied;
};

TEST(StrengthOfVictory, OpponentsRecordsWithTiesOverAllGamesAndOverTheGamesWon) {
    SeasonFixture f;
    f.Result(5, 0, 4, 20, 10);  // 0 beats 4
    f.Result(6, 0, 8, 7, 7);    // tie
    f.Result(7, 0, 12, 0, 3);   // 12 beats 0
    f.Result(8, 0, 4, 14, 13);  // 0 beats 4 again
    f.Result(9, 0, 5, 10, 0);   // 0 beats 5
    f.Result(6, 4, 5, 3, 3);    // tie
    f.Result(7, 4, 6, 10, 0);   // 4 beats 6
    f.Result(7, 8, 9, 0, 0);    // tie
    f.Schedule(10, 0, 12);      // not played yet: counts nowhere
    // Records: 0 3-1-1, 4 1-2-1, 5 0-1-1, 6 0-1-0, 8 0-0-2, 9 0-0-1, 12 1-0-0.
    CStandings s(f.logic);
    s.ComputeStandings();

    struct Case {
        int team;
        Sums opponents, beaten;
        int schedule, victory;
        const char* why;
    } cases[] = {
        // Opponents 4, 8, 12, 4, 5: 2-4-2 + 0-0-2 + 1-0-0 + 0-1-1 = 3-5-5, (3000 + 2500 + 6) / 13 = 423.
        // Beaten 4, 4, 5: 2-4-2 + 0-1-1 = 2-5-3, (2000 + 1500 + 5) / 10 = 350.
        {0, {3, 5, 5}, {2, 5, 3}, 423, 350, "wins, a loss and a tie against teams with ties"},
        // Beaten 0: 3-1-1, (3000 + 500 + 2) / 5 = 700.
        {12, {3, 1, 1}, {3, 1, 1}, 700, 700, "one win"},
        // Opponents 0 and 9: 3-1-1 + 0-0-1 = 3-1-2, (3000 + 1000 + 3) / 6 = 667; nothing won.
        {8, {3, 1, 2}, {0, 0, 0}, 667, 0, "only ties: no victory to count"},
        // Opponents 0, 5, 6, 0: 6-2-2 + 0-1-1 + 0-1-0 = 6-4-3, (6000 + 1500 + 6) / 13 = 577.
        // Beaten 6: 0-1-0 = 0.
        {4, {6, 4, 3}, {0, 1, 0}, 577, 0, "a win over a team without a win"},
        // Opponents 4 and 0: 1-2-1 + 3-1-1 = 4-3-2, (4000 + 1000 + 4) / 9 = 556.
        {5, {4, 3, 2}, {0, 0, 0}, 556, 0, "a loss and a tie"},
        // Opponent 8: 0-0-2, (1000 + 1) / 2 = 500.
        {9, {0, 0, 2}, {0, 0, 0}, 500, 0, "a tie with a team of ties"},
        {20, {0, 0, 0}, {0, 0, 0}, 0, 0, "no game played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const StandingsRecord& r = s.m_table[c.team];
        EXPECT_EQ(r.OpponentRecord(0), c.opponents.won) << "team " << c.team;
        EXPECT_EQ(r.OpponentRecord(1), c.opponents.lost) << "team " << c.team;
        EXPECT_EQ(r.OpponentRecord(2), c.opponents.tied) << "team " << c.team;
        EXPECT_EQ(r.BeatenRecord(0), c.beaten.won) << "team " << c.team;
        EXPECT_EQ(r.BeatenRecord(1), c.beaten.lost) << "team " << c.team;
        EXPECT_EQ(r.BeatenRecord(2), c.beaten.tied) << "team " << c.team;
        EXPECT_EQ(r.StrengthOfSchedule(), c.schedule) << "team " << c.team;
        EXPECT_EQ(r.StrengthOfVictory(), c.victory) << "team " << c.team;
    }
}

}  // namespace
