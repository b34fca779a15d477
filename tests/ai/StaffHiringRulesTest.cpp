// Who a team may hire away: a coach or scout of a less prestigious team, when the prestige gap
// and a tenth of the difference in his regard for the two teams add up to more than 0, and
// which ratings make the best one.
#include <gtest/gtest.h>

#include "ai/StaffHiring.h"
#include "league/LeagueBlocks.h"
#include "league/Random.h"

namespace {

struct Pools {
    LeagueBlocks b;
    CLeagueLogic logic;
    Pools() {
        b.NewGame();
        b.state->SetUserTeam(3);
        b.state->SetDifficulty(1);
        b.coaches.assign(2, CoachRecord{});
        b.scouts.assign(2, ScoutRecord{});
        for (int k = 0; k < 2; ++k) {
            b.coaches[k].Clear();
            b.coaches[k].SetTeam(kNoTeam);
            b.scouts[k].Clear();
            b.scouts[k].SetTeam(kNoTeam);
            for (int t = 0; t < 32; ++t) {
                b.coaches[k].SetRegard(t, 50);
                b.scouts[k].SetRegard(t, 50);
            }
        }
        b.counts->SetCoaches(2);
        b.counts->SetScouts(2);
        logic.Attach(b);
    }
};

}  // namespace

// Team 10 hires; the man works for team 4. Regard r10 for team 10 and r4 for team 4:
// (P10 - P4) + (r10 - r4) / 10, the tenth truncated toward zero, must be above 0, and P10 above
// P4. Then a draw (one in six for a coach, one in five for a scout) wins him over: sixty tries
// take him at least once, or never.
TEST(StaffHiringRules, WhoCanBeHiredAway) {
    struct Case {
        const char* name;
        int prestige10, prestige4, regard10, regard4;
        bool hired;
    };
    const Case cases[] = {
        {"1 point of prestige, equal regard", 5, 4, 50, 50, true},
        {"1 point, regard 9 lower: -9 / 10 = 0", 5, 4, 41, 50, true},
        {"1 point, regard 10 lower: 1 - 1 = 0", 5, 4, 40, 50, false},
        {"2 points, regard 19 lower: 2 - 1", 5, 3, 31, 50, true},
        {"2 points, regard 20 lower: 2 - 2 = 0", 5, 3, 30, 50, false},
        {"equal prestige, regard far higher", 4, 4, 75, 25, false},
        {"less prestige", 3, 4, 75, 25, false},
    };
    for (const Case& c : cases) {
        for (bool scout : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (scout ? ", scout" : ", coach"));
            Pools p;
            TeamPrestige prestige;
            prestige.value[10] = c.prestige10;
            prestige.value[4] = c.prestige4;
            if (scout) {
                for (int w = 4; w <= 12; ++w) p.b.scouts[0][w] = 9;
                p.b.scouts[0].SetRegard(10, c.regard10);
                p.b.scouts[0].SetRegard(4, c.regard4);
            } else {
                for (int w = 4; w <= 17; ++w) p.b.coaches[0][w] = 9;
                p.b.coaches[0].SetRegard(10, c.regard10);
                p.b.coaches[0].SetRegard(4, c.regard4);
            }
            SeedRandom(3);
            int taken = 0;
            for (int attempt = 0; attempt < 60; ++attempt) {
                if (scout) {
                    p.b.scouts[0].SetTeam(4);
                    HireBestScout(p.logic, prestige, 10);
                    taken += p.b.scouts[0].Team() == 10;
                } else {
                    p.b.coaches[0].SetTeam(4);
                    HireBestCoach(p.logic, prestige, 10);
                    taken += p.b.coaches[0].Team() == 10;
                }
            }
            if (c.hired) {
                EXPECT_GT(taken, 0);
                EXPECT_LT(taken, 30) << "won over by chance";
            } else {
                EXPECT_EQ(taken, 0);
            }
        }
    }
}

// The sum that makes the best one: a coach's words 4 to 17, a scout's 4 to 12. The first of
// each pool is rated only in the last counted word, the second only just outside the counted
// words: the first is hired.
TEST(StaffHiringRules, TheRatingsThatCount) {
    for (int outside : {3, 18}) {
        Pools p;
        p.b.coaches[0][17] = 10;
        p.b.coaches[1][outside] = 50;
        HireBestCoach(p.logic, TeamPrestige{}, 8);
        EXPECT_EQ(p.b.coaches[0].Team(), 8) << "coach word " << outside;
        EXPECT_EQ(p.b.coaches[1].Team(), kNoTeam);
    }
    for (int outside : {3, 13}) {
        Pools p;
        p.b.scouts[0][12] = 10;
        p.b.scouts[1][outside] = 50;
        HireBestScout(p.logic, TeamPrestige{}, 8);
        EXPECT_EQ(p.b.scouts[0].Team(), 8) << "scout word " << outside;
        EXPECT_EQ(p.b.scouts[1].Team(), kNoTeam);
    }
    // A retired scout without a team is never hired, however good.
    Pools p;
    p.b.scouts[0][4] = 90;
    p.b.scouts[0].SetRetired(1);
    p.b.scouts[1][4] = 1;
    HireBestScout(p.logic, TeamPrestige{}, 8);
    EXPECT_EQ(p.b.scouts[0].Team(), kNoTeam);
    EXPECT_EQ(p.b.scouts[1].Team(), 8);
    EXPECT_GE(p.b.scouts[1].ContractYears(), 1);
    EXPECT_LE(p.b.scouts[1].ContractYears(), 5);
    EXPECT_EQ(p.b.scouts[1].Hired(), 1);
}
