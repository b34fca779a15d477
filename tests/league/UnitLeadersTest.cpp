/*
 * Checks three rules about players and picks: who leads a unit of position groups, how well two
 * players get on, and how many points a team's draft picks are worth. Leaders are looked up both
 * one group at a time and for all groups at once, and the two answers must agree. Expected values
 * are worked by hand at the points where a result changes.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {
// Every group's leader found at once agrees with the leader found group by group.
void ExpectLeadersAtOnce(const RulesFixture& f, int team) {
    // Groups run from 0 to 16, so the array needs 17 entries.
    int leaders[17];
    f.logic.FindUnitLeaders(team, leaders);
    for (int g = 0; g <= 16; ++g) EXPECT_EQ(leaders[g], f.logic.FindUnitLeader(team, g)) << "group " << g;
}
}  // namespace

TEST(UnitLeaders, SharedUnit) {
    RulesFixture f;
    // A result of 0 means no shared unit, even for a group paired with itself. Neighbouring
    // numbers prove nothing: 14 belongs to unit 4 and 15 to unit 5.
    EXPECT_EQ(0, f.logic.SharedUnit(1, 1));
    EXPECT_EQ(0, f.logic.SharedUnit(9, 10));
    EXPECT_EQ(1, f.logic.SharedUnit(2, 3));
    EXPECT_EQ(2, f.logic.SharedUnit(5, 4));
    EXPECT_EQ(3, f.logic.SharedUnit(6, 8));
    EXPECT_EQ(4, f.logic.SharedUnit(11, 14));
    EXPECT_EQ(5, f.logic.SharedUnit(16, 15));
    EXPECT_EQ(0, f.logic.SharedUnit(14, 15));
    EXPECT_EQ(0, f.logic.SharedUnit(0, 0));
}

TEST(UnitLeaders, ExperienceWeightedLeadership) {
    RulesFixture f(5);
    auto set = [&](int i, int team, int group, int exp, int lead) {
        f.P(i).SetTeam(team);
        f.P(i).SetPositionGroup(group);
        f.P(i).SetExperience(exp);
        f.P(i).SetLeadership(lead);
    };
    set(0, 3, 6, 0, 90);  // 90 x 28 / 10 = 252
    set(1, 3, 7, 4, 30);  // 30 x 100 / 10 = 300
    set(2, 3, 8, 12, 22);  // capped at 8: 22 x 136 / 10 = 299
    set(3, 4, 7, 8, 99);  // other team
    set(4, 3, 11, 8, 99);  // other unit
    // The question names group 8 but the answer is a player of group 7, because a leader is sought
    // across the whole unit.
    EXPECT_EQ(1, f.logic.FindUnitLeader(3, 8));
    ExpectLeadersAtOnce(f, 3);
    f.P(2).SetLeadership(23);  // 312.8 -> 312
    EXPECT_EQ(2, f.logic.FindUnitLeader(3, 6));
    ExpectLeadersAtOnce(f, 3);
    ExpectLeadersAtOnce(f, 4);
    f.P(2).SetLeadership(22);
    f.P(0).SetLeadership(0);
    f.P(1).SetLeadership(0);
    f.P(2).SetLeadership(0);
    EXPECT_EQ(-1, f.logic.FindUnitLeader(3, 6)) << "a score of 0 never leads";
    ExpectLeadersAtOnce(f, 3);
    EXPECT_EQ(-1, f.logic.FindUnitLeader(3, 1)) << "quarterbacks have no unit";
}

TEST(UnitLeaders, EqualScoresKeepTheFirst) {
    RulesFixture f(2);
    for (int i = 0; i < 2; ++i) {
        f.P(i).SetTeam(0);
        f.P(i).SetPositionGroup(kGroupCB);
        f.P(i).SetExperience(5);
        f.P(i).SetLeadership(50);
    }
    // Both score 50 x 109 / 10 = 545, and a later player needs strictly more to take over.
    EXPECT_EQ(0, f.logic.FindUnitLeader(0, 16));
    ExpectLeadersAtOnce(f, 0);
}

TEST(Compatibility, SignsTimesPersonality) {
    RulesFixture f(2);
    struct Case {
        int signA, signB, persA, persB, result;
    } cases[] = {
        {1, 3, 50, 40, 2},  {1, 11, 50, 40, -2}, {1, 2, 100, 100, 0}, {5, 9, 15, 15, 0},   {5, 9, 16, 15, 1},
        {2, 7, 65, 65, -2}, {12, 4, 80, 51, 3},  {12, 4, 81, 80, 4},  {0, 3, 100, 100, 0},
    };
    // The pair of signs decides between liking and dislike, the strengths how much: 5/9 gives 0 at
    // 15 and 15 but 1 at 16 and 15. Sign 0 gives 0 even at full strength.
    for (const Case& c : cases) {
        f.P(0).SetSign(c.signA);
        f.P(1).SetSign(c.signB);
        f.P(0).SetPersonalityStrength(c.persA);
        f.P(1).SetPersonalityStrength(c.persB);
        EXPECT_EQ(c.result, f.logic.PlayerCompatibility(0, 1)) << c.signA << "/" << c.signB;
        EXPECT_EQ(c.result, f.logic.PlayerCompatibility(1, 0)) << "symmetric " << c.signA << "/" << c.signB;
    }
}

TEST(DraftPickPoints, OwnedPicksAndTradedPicks) {
    RulesFixture f;
    for (int s = 0; s < 32; ++s) (*f.state)[440 + s] = s;  // team s picks s-th
    for (int r = 0; r < 7; ++r)
        for (int t = 0; t < 32; ++t) (*f.state)[216 + 32 * r + t] = t;
    // Picking first in each round earns 14, 4 and 2, then 1 in each of rounds 4 to 7, 24 in all.
    // The last two arguments are a pick to leave out and a pick to add, with -1 for none.
    EXPECT_EQ(14 + 4 + 2 + 1 + 1 + 1 + 1, f.logic.DraftPickPoints(0, -1, -1));
    EXPECT_EQ(5 + 3 + 2 + 4, f.logic.DraftPickPoints(31, -1, -1));
    EXPECT_EQ(24 + 4, f.logic.DraftPickPoints(0, -1, 105)) << "sixth pick of round 2 added";
    EXPECT_EQ(24 - 14, f.logic.DraftPickPoints(0, 0, -1)) << "first overall left out";
    (*f.state)[216 + 0] = 89;  // forfeited
    // Owner 89 matches no team, so the first overall pick drops out: 24 - 14 = 10.
    EXPECT_EQ(10, f.logic.DraftPickPoints(0, -1, -1));
}
