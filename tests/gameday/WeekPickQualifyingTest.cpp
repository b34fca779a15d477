// The bar a game's best performer must clear to enter the week's performance table: 200
// passing yards for a passer, 80 rushing yards for a back, 80 receiving yards for a tight end or
// receiver, one key block for a lineman; kickers and defenders always enter.
#include <gtest/gtest.h>

#include "PostGameFixture.h"

TEST(WeekPickQualifying, EachGroupsBar) {
    struct Case {
        const char* name;
        int side, position, statistic, value;
        bool enters;
    };
    const Case cases[] = {
        {"passer with 199 yards", 0, 1, kPassYards, 199, false},
        {"passer with 200 yards", 0, 1, kPassYards, 200, true},
        {"running back with 79 yards", 0, 2, kRushYards, 79, false},
        {"running back with 80 yards", 0, 2, kRushYards, 80, true},
        {"fullback with 79 yards", 1, 3, kRushYards, 79, false},
        {"fullback with 80 yards", 1, 3, kRushYards, 80, true},
        {"tight end with 79 yards", 0, 4, kReceivingYards, 79, false},
        {"tight end with 80 yards", 0, 4, kReceivingYards, 80, true},
        {"receiver with 79 yards", 1, 5, kReceivingYards, 79, false},
        {"receiver with 80 yards", 1, 5, kReceivingYards, 80, true},
        {"centre without a key block", 0, 9, kKeyRunBlocks, 0, false},
        {"centre with one key block", 0, 9, kKeyRunBlocks, 1, true},
        {"guard with one key block", 1, 8, kKeyRunBlocks, 1, true},
        {"tackle without a key block", 1, 7, kKeyRunBlocks, 0, false},
        {"kicker with nothing", 0, 13, kFieldGoalsMade, 0, true},
        {"end with nothing", 1, 14, kTackles, 0, true},
        {"safety with nothing", 0, 27, kTackles, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostGameFixture f;
        CGameWindowDlg& g = f.g();
        const int e = f.EntryAt(c.side, c.position);
        g.m_roster[e][kGameScore] = 300;  // the only score of the game: the first pick
        g.m_roster[e][c.statistic] = c.value;
        g.UpdateLeagueAfterGame();
        EXPECT_EQ(f.week[0].Player(), c.enters ? g.m_roster[e][kPlayer] : 0);
        if (c.enters) {
            EXPECT_EQ(f.week[0].Score(), 300);
            EXPECT_EQ(f.week[0].Team(), c.side);
        }
    }
}
