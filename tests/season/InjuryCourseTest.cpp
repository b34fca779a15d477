// The week's injury course: the trainer factor from the medical staff, the injury types drawn
// by weight and their durations, and the weekly healing with its edges (no recovery figure, the
// lasting-damage mark, ratings cut only in four cases of seven).
#include <gtest/gtest.h>

#include "LastingDamageCheck.h"
#include "SeasonFixture.h"
#include "league/Random.h"
#include "season/InjuryCourse.h"

namespace {

InjuryType Type(int kind, int shortest, int longest, int weight, int lasting = 0) {
    InjuryType t{};
    t.SetOccasion(kind);
    t.SetMinWeeks(shortest);
    t.SetMaxWeeks(longest);
    t.SetFrequency(weight);
    t.SetSevere(lasting);
    return t;
}

TEST(InjuryCourse, TrainerFactorIsAThirdOfWhatTheMedicalRatingLacksPlusFifteen) {
    SeasonFixture f;
    const int staff[][2] = {{3, 100}, {4, 50}, {4, 99}, {5, 4}, {7, 52}};  // team, medical rating
    for (const auto& s : staff) {
        CoachRecord c{};
        c.Clear();
        c.SetTeam(s[0]);
        c.SetInjuryAvoidance(s[1]);
        f.coaches.push_back(c);
    }
    f.Bind();
    CInjuryCourse course(f.logic);
    const int cases[][2] = {
        {3, 15},  // 0 / 3 + 15
        {4, 15},  // the last coach of the team counts: 1 / 3 + 15
        {5, 47},  // 96 / 3 + 15
        {6, 48},  // no coach: 100 / 3 + 15
        {7, 31},  // 48 / 3 + 15
    };
    for (const auto& c : cases) EXPECT_EQ(course.TrainerFactor(c[0]), c[1]) << "team " << c[0];
}

TEST(InjuryCourse, DurationsOfTheDrawnKindOnly) {
    SeasonFixture f;
    f.injuryTypes = {Type(2, 3, 6, 1), Type(3, 1, 666, 1), Type(2, 2, 700, 1)};
    f.Bind();
    CInjuryCourse course(f.logic);
    SeedRandom(4);
    bool shortest = false, longest = false;
    for (int k = 0; k < 200; ++k) {
        const int d = course.DrawDuration(1, 2);
        ASSERT_GE(d, 3);
        ASSERT_LE(d, 6);
        shortest |= d == 3, longest |= d == 6;
    }
    EXPECT_TRUE(shortest && longest) << "3 to 6 weeks, both ends";
    EXPECT_EQ(course.DrawDuration(1, 3), 0) << "a type of another kind";
    EXPECT_EQ(course.DrawDuration(2, 3), 666) << "an open-ended length stands";
    EXPECT_EQ(course.DrawDuration(3, 2), 700) << "so does any longest of 666 or more";
    EXPECT_EQ(course.DrawDuration(0, 2), 0);
    EXPECT_EQ(course.DrawDuration(4, 2), 0);
}

// The type is 1 + the number of types whose running weight of the kind lies below the draw
// r = 0 .. W - 1, types of other kinds adding nothing to the running weight.
TEST(InjuryCourse, TypesDrawnByTheirRunningWeight) {
    struct Case {
        std::vector<InjuryType> types;
        std::vector<double> shares;  // of types 1, 2, 3
        const char* why;
    } cases[] = {
        // Running 5, 5, 10: r 0-5 type 1, r 6-9 type 3.
        {{Type(2, 1, 2, 5), Type(3, 1, 2, 9), Type(2, 1, 2, 5)}, {0.6, 0.0, 0.4}, "an illness between two"},
        // Running 0, 5, 10: r 0 type 1 (of the other kind), r 1-5 type 2, r 6-9 type 3.
        {{Type(3, 1, 2, 9), Type(2, 1, 2, 5), Type(2, 1, 2, 5)}, {0.1, 0.5, 0.4}, "an illness first"},
    };
    const int n = 4000;
    SeedRandom(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SeasonFixture f;
        f.injuryTypes = c.types;
        f.Bind();
        CInjuryCourse course(f.logic);
        int drawn[4] = {};
        for (int k = 0; k < n; ++k) {
            const int type = course.DrawInjuryType(2);
            ASSERT_GE(type, 1);
            ASSERT_LE(type, 3);
            ++drawn[type];
        }
        for (int t = 1; t <= 3; ++t) EXPECT_NEAR(drawn[t], c.shares[t - 1] * n, n / 40) << "type " << t;
    }
}

TEST(InjuryCourse, WeeklyHealingAtItsEdges) {
    SeedRandom(21);
    const int n = 700;
    SeasonFixture f(n + 3);
    f.injuryTypes = {Type(0, 1, 4, 1), Type(0, 1, 4, 1, 1)};  // game injuries: none strike here
    f.Bind();
    const int ordinary = 1, lasting = 2;
    // Players 0 .. n - 1: marked for lasting damage, able to play again in three weeks.
    for (int i = 0; i < n; ++i) {
        PlayerRecord& p = f.P(i);
        for (int w = 95; w <= 131; ++w) p[w] = 500;
        p[kAttrPowerInside] = 400;
        p.SetInjuryTypeId(lasting);
        p.SetInjuryWeeksAtStart(8);
        p.SetWeeksOut(1003);
    }
    PlayerRecord& stuck = f.P(n);  // no recovery figure: never heals by the countdown
    stuck.SetTeam(2), stuck.SetInjuryTypeId(ordinary), stuck.SetWeeksOut(5), stuck.SetRecoveryRate(0);
    PlayerRecord& marked = f.P(n + 1);  // 1001 on an ordinary injury: the mark alone is left
    marked.SetTeam(2), marked.SetInjuryTypeId(ordinary), marked.SetWeeksOut(1001), marked.SetRecoveryRate(30000);
    PlayerRecord& last = f.P(n + 2);  // his last week
    last.SetTeam(2), last.SetInjuryTypeId(ordinary), last.SetWeeksOut(1), last.SetRecoveryRate(30000);

    CInjuryCourse course(f.logic);
    course.HealInjuries();
    int damaged = 0;
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = f.P(i);
        EXPECT_EQ(p.WeeksOut(), 3) << "the mark comes off, the weeks stay";
        EXPECT_EQ(p[kAttrPowerInside], 400) << "400 or below is never cut";
        if (ExpectLastingDamageWithinBounds(p)) ++damaged;
    }
    EXPECT_NEAR(damaged, n * 4 / 7, n / 20);
    EXPECT_EQ(marked.WeeksOut(), 0);
    EXPECT_EQ(marked.InjuryTypeId(), 0);
    EXPECT_EQ(last.WeeksOut(), 0);
    EXPECT_EQ(last.InjuryTypeId(), 0);
    for (int week = 0; week < 20; ++week) course.HealInjuries();
    EXPECT_EQ(stuck.WeeksOut(), 5);
    EXPECT_EQ(stuck.InjuryTypeId(), ordinary);
}

}  // namespace
