/*
 * Rates each team's units against the best team's sum, built from the years since its depth-chart
 * players joined and from camp minutes. Slots name players by id, and 160 minutes make the camp
 * factor 100.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(Cohesion, CreditByYearsTogetherAndCamp) {
    RulesFixture f(2);
    f.P(0).SetId(10);
    f.P(0).SetYearJoined(2004);  // joined this year
    f.P(1).SetId(11);
    f.P(1).SetYearJoined(0);  // unknown
    for (int t = 0; t < 3; ++t) f.teams[t].SetCampMinutes(6, 160);
    f.teams[0].SetDepthSlot(0, 10);  // passing, offset 7 x 4 = 28
    f.teams[1].SetDepthSlot(1, 10);  // passing, offset 5 x 1 = 5
    f.teams[2].SetDepthSlot(0, 11);  // nothing
    f.teams[1].SetDepthSlot(59, 10);  // secondary, 7 x 6
    f.logic.UpdateTeamCohesion();
    EXPECT_EQ(100, f.teams[0].Cohesion(0));
    EXPECT_EQ(5 * 100 / 28, f.teams[1].Cohesion(0));
    EXPECT_EQ(0, f.teams[2].Cohesion(0));
    EXPECT_EQ(100, f.teams[1].Cohesion(3));
    EXPECT_EQ(0, f.teams[0].Cohesion(1)) << "nobody has a line: every rating 0";

    // Camp factor: 0 minutes gives 84, clamped to 86; 400 gives 125, clamped to 115.
    f.teams[1].SetDepthSlot(0, 10);
    // Emptied so that team 1's passing sum is slot 0 alone, 28 before the camp factor.
    f.teams[1].SetDepthSlot(1, 0);
    f.teams[0].SetCampMinutes(6, 0);
    f.teams[1].SetCampMinutes(6, 400);
    f.logic.UpdateTeamCohesion();
    EXPECT_EQ(100, f.teams[1].Cohesion(0));
    // 28 x 86 / 100 = 24 against team 1's 32, now the best: 75.
    EXPECT_EQ(28 * 86 / 100 * 100 / (28 * 115 / 100), f.teams[0].Cohesion(0));
}
