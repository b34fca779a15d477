// A player's season score, which the awards and the all-league teams are chosen by: one weight
// for every season total it counts (player words 132 + statistic), worked term by term.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SeasonFixture.h"
#include "season/SeasonAwards.h"

namespace {

TEST(SeasonScore, EachSeasonTotalByItsWeight) {
    struct Case {
        std::vector<std::pair<int, int>> totals;  // player word, value
        int score;
        const char* why;
    } cases[] = {
        {{{136, 10}}, -90, "ten incomplete passes, -9 each"},
        {{{136, 10}, {137, 6}}, 18, "4 incomplete -36, 6 completions +54"},
        {{{138, 100}}, 62, "100 passing yards / 1.6 = 62.5"},
        {{{138, -3}}, -1, "-3 passing yards / 1.6 = -1.9, cut toward zero"},
        {{{140, 2}}, 90, "passing touchdowns +45"},
        {{{141, 3}}, -165, "interceptions thrown -55"},
        {{{144, 10}}, 20, "rushing attempts +2"},
        {{{145, 50}}, 100, "rushing yards +2"},
        {{{147, 1}}, 35, "rushing touchdown +35"},
        {{{148, 4}}, 20, "receptions +5"},
        {{{149, 30}}, 60, "receiving yards +2"},
        {{{151, 1}}, 40, "receiving touchdown +40"},
        {{{157, 1}}, 60, "word 157 +60"},
        {{{160, 1}}, 60, "word 160 +60"},
        {{{161, 1}}, -35, "word 161 -35"},
        {{{162, 1}}, 10, "word 162 +10"},
        {{{164, 1}}, 60, "word 164 +60"},
        {{{165, 2}}, 70, "key run blocks +45, and word 166 - 165 = -2 at +10"},
        {{{166, 3}}, 30, "word 166 - 165 = 3 at +10"},
        {{{165, 2}, {166, 5}}, 120, "90 + 3 x 10"},
        {{{167, 1}}, -40, "word 167 -40"},
        {{{168, 5}}, 120, "tackles +24"},
        {{{169, 2}}, 24, "word 169 +12"},
        {{{170, 15}}, 150, "sacks (tenths) +10"},
        {{{171, 1}}, 45, "interception +45"},
        {{{172, 20}}, 40, "word 172 +2"},
        {{{173, 1}}, 70, "word 173 +70"},
        {{{174, 2}}, 50, "passes defensed +25"},
        {{{176, 1}}, 12, "word 176 +12"},
        {{{177, 10}}, -20, "word 177 -2"},
        {{{180, 3}, {181, 4}}, 200, "3 field goals +240, one missed -40"},
        {{{186, 52}}, 10, "word 186 / 5 = 10.4"},
        {{{188, 1}}, 25, "word 188 +25"},
        {{{136, 30}, {137, 20}, {138, 250}, {140, 2}, {141, 1}}, 281,
         "a passer: -90 + 180 + 156 + 90 - 55"},
    };
    for (const Case& c : cases) {
        SeasonFixture f(1);
        for (const auto& t : c.totals) f.P(0)[t.first] = t.second;
        EXPECT_EQ(CSeasonAwards(f.logic).SeasonScore(0), c.score) << c.why;
    }
}

// The most valuable player by score + 80 x popularity, + 1500 above 84, his popularity as the
// other awards have raised it; the rookies are the players in their first season, on their
// side of the ball.
TEST(SeasonAwards, MostValuablePlayerWeighsPopularityAndRookiesAreFirstYearPlayers) {
    struct Player {
        int group, experience, popularity, rushingYards;  // the score is 2 x the rushing yards
    } const players[] = {
        {5, 4, 85, 50},     // 0: 100 + 6800 + 1500 = 8400
        {1, 4, 84, 500},    // 1: 1000 + 6720 = 7720
        {2, 4, 0, 3850},    // 2: 7700, the best offensive player (+ 80 x 3-8 for that award)
        {2, 1, 0, 250},     // 3: 500, a rookie
        {2, 2, 0, 450},     // 4: 900, in his second season
        {2, 0, 0, 475},     // 5: 950, not yet played a season
        {11, 1, 0, 150},    // 6: 300, a defensive rookie
        {9, 1, 0, 1000},    // 7: 2000, a punter in his first season
    };
    const int n = static_cast<int>(sizeof players / sizeof players[0]);
    SeasonFixture f(n);
    for (int i = 0; i < n; ++i) {
        PlayerRecord& p = f.P(i);
        p.SetId(100 + i);
        p.SetPositionGroup(players[i].group);
        p.SetExperience(players[i].experience);
        p.SetPopularity(players[i].popularity);
        p[145] = players[i].rushingYards;
    }
    CSeasonAwards(f.logic).FinishSeason(3, -1);
    const SeasonHistoryRecord& h = f.histories[0];
    EXPECT_EQ(h[CSeasonAwards::kMvpBlock], 100) << "8400 against at most 8340 and 7720";
    EXPECT_GE(f.P(0).Popularity(), 85 + 6);
    EXPECT_LE(f.P(0).Popularity(), 85 + 11);
    EXPECT_EQ(h[CSeasonAwards::kOffensivePlayerBlock], 102);
    EXPECT_EQ(h[CSeasonAwards::kOffensiveRookieBlock], 103);
    EXPECT_EQ(h[CSeasonAwards::kDefensiveRookieBlock], 106) << "a punter is on neither side";
    EXPECT_EQ(h[CSeasonAwards::kDefensivePlayerBlock], 106);
}

}  // namespace
