#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {

// Gives team t one player of every starting place rated r.
void FillStarters(RulesFixture& f, int& next, int team, int rating) {
    const int starters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 0, 0, 2, 2, 1, 2, 2, 2};
    for (int g = 1; g <= 16; ++g) {
        for (int k = 0; k < starters[g]; ++k) {
            PlayerRecord& p = f.P(next++);
            p.SetTeam(team);
            p.SetPositionGroup(g);
            p.SetOverall(rating);
        }
    }
}

}  // namespace

TEST(RosterStrength, EmptyTeamIsZero) {
    RulesFixture f(3);
    EXPECT_EQ(0, f.logic.RosterStrength(5));
}

TEST(RosterStrength, StartersWithQuarterbackCountedThrice) {
    RulesFixture f(40);
    int next = 0;
    FillStarters(f, next, 0, 500);
    EXPECT_EQ((500 - 375) * 4 / 5, f.logic.RosterStrength(0));
    // A better quarterback counts three times: +24 on him is +3 on the average.
    f.P(next).SetTeam(0);
    f.P(next).SetPositionGroup(kGroupQB);
    f.P(next).SetOverall(524);
    EXPECT_EQ((503 - 375) * 4 / 5, f.logic.RosterStrength(0));
    // An unsigned player (designation 1) does not count.
    f.P(next).SetDesignation(1);
    EXPECT_EQ(100, f.logic.RosterStrength(0));
}

TEST(RosterStrength, CapsAndFloors) {
    RulesFixture f(40);
    int next = 0;
    FillStarters(f, next, 0, 625);
    EXPECT_EQ(200, f.logic.RosterStrength(0));  // 250 / 1.25
    RulesFixture g(40);
    next = 0;
    FillStarters(g, next, 1, 300);
    EXPECT_EQ(0, g.logic.RosterStrength(1));
}

TEST(RosterStrength, ScaledAcrossTheLeague) {
    RulesFixture f(32 * 22);
    int next = 0;
    for (int t = 0; t < 32; ++t) FillStarters(f, next, t, 500);
    f.logic.ComputeRosterStrengths();
    for (int t = 0; t < 32; ++t) EXPECT_EQ(100, f.logic.m_nRosterStrength[t]) << "equal teams all get 100";

    // Team 3 best, team 4 worst; the rest in between.
    for (auto& p : f.players) {
        if (p.Team() == 3) p.SetOverall(600);
        if (p.Team() == 4) p.SetOverall(400);
    }
    f.logic.ComputeRosterStrengths();
    EXPECT_EQ(100, f.logic.m_nRosterStrength[3]);
    EXPECT_EQ(1 * 100 / 160, f.logic.m_nRosterStrength[4]);  // difference raised to 1
    EXPECT_EQ(80 * 100 / 160, f.logic.m_nRosterStrength[0]);

    // During the off-season a team founded this year is left out of the scale.
    (*f.settings)[579] = 2000;
    (*f.settings)[579 + 4] = 2004;
    (*f.state)[1] = 5;
    f.logic.ComputeRosterStrengths();
    EXPECT_EQ(100, f.logic.m_nRosterStrength[3]);
    EXPECT_EQ(1, f.logic.m_nRosterStrength[4]);  // below the scale: raised to the least difference
    EXPECT_EQ(1, f.logic.m_nRosterStrength[0]);  // now the lowest of the scale
}
