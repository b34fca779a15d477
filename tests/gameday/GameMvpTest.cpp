/*
 * Checks how a roster entry's statistics become a performance score and how ChooseGameMvp turns
 * those scores into one player. The first test scores single entries; the others fill a fixture's
 * roster and final score, then make the choice. Choosing also changes players' popularity and hall
 * of fame points, stores each entry's game score and writes the MVP line, so the tests read those
 * back too.
 */
#include <gtest/gtest.h>

#include <string>

#include "PostGameFixture.h"
#include "gameday/PostGame.h"

TEST(GameMvp, PerformanceScores) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> stats;
        int score;
    };
    // Expected sums are written term by term where several signs meet. The passer: 250 x 0.625 =
    // 156, 20 completions x 9 = 180, 10 incomplete passes x -9 = -90, 2 touchdowns x 45 = 90, one
    // interception -55.
    const Case cases[] = {
        {"running back", {{kRushYards, 100}, {kRushAttempts, 20}, {kRushTouchdowns, 1}}, 215},
        {"kicker", {{kFieldGoalsMade, 2}, {kFieldGoalsAttempted, 3}}, 120},
        {"negative rushing", {{kRushYards, -5}, {kRushAttempts, 1}}, -7 + 1},
        {"passer",
         {{kPassYards, 250},
          {kPassAttempts, 30},
          {kPassCompletions, 20},
          {kPassTouchdowns, 2},
          {kPassInterceptions, 1}},
         156 + 180 - 90 + 90 - 55},
        {"defender",
         {{kTackles, 5},
          {kAssists, 2},
          {kSacksTenths, 15},
          {kInterceptionReturnYards, 12},
          {kPassesDefensed, 1},
          {kHurries, 2}},
         90 + 14 + 150 + 4 + 25 + 24},
        {"lineman", {{kKeyRunBlocks, 2}, {kRunBlockOpportunities, 7}, {kSacksAllowed, 1}}, 90 + 50 - 40},
        {"punter", {{kPuntYards, 224}, {kPuntsInside20, 2}}, 44 + 50},
        {"fumbler", {{kFumbles, 1}, {kDrops, 2}, {kCompletionsAllowed, 3}}, -35 - 10 - 6},
    };
    for (const Case& c : cases) {
        GameRosterEntry e = {};
        for (auto& s : c.stats) e[s.first] = s.second;
        EXPECT_EQ(PostGame::PerformanceScore(e), c.score) << c.what;
    }
}

TEST(GameMvp, WinnerBonusPicksTheMvpAndQuarterbacksAndBacksKeepTheirs) {
    PostGameFixture f;
    auto& g = f.g();
    const int rb = f.EntryAt(0, 2), wr = f.EntryAt(1, 5), k = f.EntryAt(1, 13), qb = f.EntryAt(0, 1);
    g.m_roster[rb][kRushYards] = 100;
    g.m_roster[rb][kRushAttempts] = 20;
    g.m_roster[rb][kRushTouchdowns] = 1;  // 215
    g.m_roster[wr][kReceivingYards] = 150;  // 300, on the losing side
    g.m_roster[k][kFieldGoalsMade] = 2;
    g.m_roster[k][kFieldGoalsAttempted] = 3;  // 120
    g.m_roster[qb][kPassAttempts] = 10;
    g.m_roster[qb][kPassCompletions] = 3;  // 27 - 63 = -36
    f.Player(qb).SetHallOfFamePoints(10);
    f.Player(rb).SetHallOfFamePoints(32760);
    f.Player(rb).SetPopularity(99);
    // The home side wins, so its back and quarterback get 150 for the choice while the receiver
    // and kicker do not.
    g.m_score[0] = 24;
    g.m_score[1] = 3;
    g.ChooseGameMvp();
    // 215 + 150 beats 300: the home back is the MVP.
    EXPECT_EQ(g.m_gameMvp, g.m_roster[rb][kPlayer]);
    EXPECT_EQ(f.Player(rb).Popularity(), 100);  // rises, at most 100
    EXPECT_EQ(f.Player(rb).HallOfFamePoints(), 32767);  // capped
    EXPECT_EQ(f.Player(qb).HallOfFamePoints(), 10 - 3);  // -36 takes 3 off, without the bonus
    // The week table's scores: the winning bonus is gone, quarterbacks and backs get 150.
    EXPECT_EQ(g.m_roster[rb][kGameScore], 365);
    EXPECT_EQ(g.m_roster[qb][kGameScore], 114);
    EXPECT_EQ(g.m_roster[wr][kGameScore], 300);
    EXPECT_EQ(g.m_roster[k][kGameScore], 120);
    EXPECT_EQ(g.m_roster[rb][kDepthChartFlag], 0);
    EXPECT_NE(std::string(g.m_playText).find("\r\nGame MVP: HOM 4 First03 Last03\r\n"), std::string::npos);
    EXPECT_EQ(g.m_logLine[0], 0);

    // After a tie nobody gets the bonus: the receiver's raw 300 wins.
    PostGameFixture t;
    auto& h = t.g();
    // A new fixture has the same roster layout, so the entry numbers found above are used again.
    h.m_roster[rb][kRushYards] = 100;
    h.m_roster[rb][kRushAttempts] = 20;
    h.m_roster[rb][kRushTouchdowns] = 1;
    h.m_roster[wr][kReceivingYards] = 150;
    h.m_score[0] = h.m_score[1] = 10;
    h.ChooseGameMvp();
    EXPECT_EQ(h.m_gameMvp, h.m_roster[wr][kPlayer]);
}

TEST(GameMvp, WithoutAPositiveScoreTheMvpIsStillAPlayer) {
    PostGameFixture f;
    auto& g = f.g();
    // No statistics and a tie: every score is 0, so a search that only accepts more than 0 would
    // find nobody.
    g.m_score[0] = g.m_score[1] = 0;
    g.ChooseGameMvp();
    EXPECT_EQ(g.m_gameMvp, g.m_roster[0][kPlayer]);

    // Entry 0 empty: the first dressed player is named, never index -1.
    PostGameFixture e;
    auto& h = e.g();
    h.m_roster[0][kPlayer] = -1;
    h.ChooseGameMvp();
    EXPECT_EQ(h.m_gameMvp, h.m_roster[1][kPlayer]);

    // Nobody dressed: no MVP and nothing written.
    PostGameFixture n;
    auto& m = n.g();
    for (auto& r : m.m_roster) r[kPlayer] = -1;
    // The text is emptied first, so that finding it empty afterwards shows that nothing was
    // written.
    m.m_playText[0] = 0;
    m.ChooseGameMvp();
    EXPECT_EQ(m.m_gameMvp, -1);
    EXPECT_EQ(m.m_playText[0], 0);
}
