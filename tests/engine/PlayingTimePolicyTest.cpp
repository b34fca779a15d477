// The playing-time regime of the moment: the starters' and backups' shares by the stage of the
// season, the quarter and the margin, and how tired a player may get before he is rested, from
// each team's use of injured players.
#include <gtest/gtest.h>

#include "GameFixture.h"

TEST(PlayingTimePolicy, SharesAndFatigueLimits) {
    struct Case {
        const char* name;
        int stage, period, minutes, score0, score1;
        int starter, backup, offenseLimit, defenseLimit;
    };
    // Side 0 has the ball; its team uses injured players at 50, side 1's team at 20. Preseason
    // limits 93 - u / 5: 83 and 89; blowout limits 95 - u / 10: 90 and 93; otherwise 1.
    const Case cases[] = {
        {"regular season", 10, 1, 10, 0, 0, 82, 35, 1, 1},
        {"stage 6 is the regular season", 6, 3, 10, 0, 0, 82, 35, 1, 1},
        {"preseason, first half", 5, 2, 10, 0, 0, 59, 20, 83, 89},
        {"preseason, second half", 5, 3, 10, 0, 0, 44, 20, 83, 89},
        {"preseason rout", 3, 4, 1, 40, 0, 44, 20, 83, 89},
        {"stage 22 is the regular season", 22, 1, 10, 0, 0, 82, 35, 1, 1},
        {"playoffs", 23, 1, 10, 0, 0, 95, 25, 1, 1},
        {"ahead by 34", 10, 1, 10, 34, 0, 82, 35, 1, 1},
        {"behind by 35", 10, 1, 10, 0, 35, 0, 80, 90, 93},
        {"playoff rout", 23, 2, 10, 35, 0, 0, 80, 90, 93},
        {"third quarter, by 26", 10, 3, 10, 26, 0, 82, 35, 1, 1},
        {"fourth quarter, by 25", 10, 4, 10, 25, 0, 82, 35, 1, 1},
        {"fourth quarter, by 26", 10, 4, 10, 0, 26, 22, 65, 90, 93},
        {"3 minutes left, by 17", 10, 4, 3, 17, 0, 82, 35, 1, 1},
        {"2 minutes left, by 16", 10, 4, 2, 16, 0, 82, 35, 1, 1},
        {"2 minutes left, by 17", 10, 4, 2, 17, 0, 15, 65, 90, 93},
        {"2 minutes left, by 26", 10, 4, 2, 0, 26, 15, 65, 90, 93},
        {"overtime, by 26", 10, 5, 10, 26, 0, 22, 65, 90, 93},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.teams[1].w[864] = 20;
        f.state->w[2] = c.stage;
        f.Situation(0, 50, 1, 10, c.period, c.minutes, 0);
        g.m_score[0] = c.score0;
        g.m_score[1] = c.score1;
        g.SetPlayingTimePolicy();
        EXPECT_EQ(g.m_starterShare, c.starter);
        EXPECT_EQ(g.m_backupShare, c.backup);
        EXPECT_EQ(g.m_offenseFatigueLimit, c.offenseLimit);
        EXPECT_EQ(g.m_defenseFatigueLimit, c.defenseLimit);
        // With side 1 in possession the limits change places.
        g.m_possession = 1;
        g.SetPlayingTimePolicy();
        EXPECT_EQ(g.m_offenseFatigueLimit, c.defenseLimit);
        EXPECT_EQ(g.m_defenseFatigueLimit, c.offenseLimit);
    }
}

// A side that has been behind before a play is marked for the rest of the game, outside the
// preseason only.
TEST(PlayingTimePolicy, TrailedOnceStaysTrailed) {
    GameFixture f;
    CGameWindowDlg& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.m_score[1] = 3;
    g.SetPlayingTimePolicy();
    EXPECT_EQ(g.m_trailed[0], 1);
    EXPECT_EQ(g.m_trailed[1], 0);
    g.m_score[0] = 10;
    g.SetPlayingTimePolicy();
    EXPECT_EQ(g.m_trailed[0], 1);
    EXPECT_EQ(g.m_trailed[1], 1);

    GameFixture p;
    p.state->w[2] = 4;
    p.Situation(0, 50, 1, 10);
    p.g().m_score[0] = 7;
    p.g().SetPlayingTimePolicy();
    EXPECT_EQ(p.g().m_trailed[0], 0);
    EXPECT_EQ(p.g().m_trailed[1], 0);
}
