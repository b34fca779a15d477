// Which players a team's roster strength counts: the starters of each group (none for punters
// and kickers), the best first, the quarterback three times, players with an expired contract
// left out, and only the team's first hundred players.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Team 0 with one player of every starting place rated 500 (24 weighted places: 12000 / 24 - 375
// = 125, shown as 125 / 1.25 = 100), and room for more players after them.
struct StartersLeague : RulesFixture {
    int next = 0;
    explicit StartersLeague(int extra = 4) : RulesFixture(22 + extra) {
        const int starters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 0, 0, 2, 2, 1, 2, 2, 2};
        for (int g = 1; g <= 16; ++g)
            for (int k = 0; k < starters[g]; ++k) Add(g, 500);
    }
    PlayerRecord& Add(int group, int rating) {
        PlayerRecord& p = P(next++);
        p.SetTeam(0);
        p.SetPositionGroup(group);
        p.SetOverall(rating);
        return p;
    }
};

}  // namespace

TEST(RosterStrengthStarters, ABetterPlayerOfEachGroup) {
    // One more player rated 620 displaces a 500 starter: +120 on the sum, 12120 / 24 = 505, shown
    // (505 - 375) / 1.25 = 104; a quarterback counts +360: 515 -> 112; punters and kickers none.
    for (int g = 1; g <= 16; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        StartersLeague f;
        f.Add(g, 620);
        EXPECT_EQ(g == kGroupQB ? 112 : (g == kGroupP || g == kGroupK) ? 100 : 104, f.logic.RosterStrength(0));
    }
}

TEST(RosterStrengthStarters, WhoIsLeftOut) {
    {
        StartersLeague f;
        f.Add(kGroupWR, 620).SetDesignation(1);
        EXPECT_EQ(100, f.logic.RosterStrength(0)) << "contract run out";
    }
    {
        StartersLeague f;
        f.Add(kGroupWR, 499);
        EXPECT_EQ(100, f.logic.RosterStrength(0)) << "a worse third receiver is no starter";
    }
    {
        // 78 players of another group fill the first hundred of the team with the 22 starters; the
        // 101st, a receiver rated 620, is not looked at.
        StartersLeague f(79);
        for (int i = 0; i < 78; ++i) f.Add(kGroupK, 400);
        f.Add(kGroupWR, 620);
        EXPECT_EQ(100, f.logic.RosterStrength(0)) << "beyond the first hundred";
    }
    {
        // One fewer of the others: the receiver is the hundredth and counts.
        StartersLeague f(78);
        for (int i = 0; i < 77; ++i) f.Add(kGroupK, 400);
        f.Add(kGroupWR, 620);
        EXPECT_EQ(104, f.logic.RosterStrength(0)) << "the hundredth";
    }
    {
        // A starter rated 506 in place of 500: 12006 / 24 = 500, still 100 (the shown value
        // truncates 125.25 / 1.25); 530 gives 12030 / 24 = 501: 126 / 1.25 = 100.8 -> 100; 560: 502 -> 101.
        const struct {
            int rating, shown;
        } cases[] = {{506, 100}, {530, 100}, {560, 101}};
        for (const auto& c : cases) {
            StartersLeague f;
            f.P(1).SetOverall(c.rating);  // the running back
            EXPECT_EQ(c.shown, f.logic.RosterStrength(0)) << c.rating;
        }
    }
}
