// The franchise values screen's stadium rating: the condition factor of every stadium
// condition, and an approved renovation's bonuses, 9 to the league's extremes and 7 to the
// team's own rating.
#include <gtest/gtest.h>

#include "FranchiseFixture.h"
#include "franchise/FranchiseValuesDlg.h"

namespace {

using Values = CFranchiseValuesDlg;

TEST(FranchiseStadiumRating, TheConditionFactorOfEveryCondition) {
    const int factors[][2] = {{0, 50}, {1, 70}, {2, 90}, {3, 110}, {4, 130}, {5, 160}, {-1, 160}, {6, 160}};
    for (const auto& f : factors) EXPECT_EQ(Values::ConditionFactor(f[0]), f[1]) << "condition " << f[0];
}

TEST(FranchiseStadiumRating, AnApprovedRenovation) {
    FranchiseLeague L(6, 4);
    for (int t = 0; t < 4; ++t) L.Team(t).SetStadiumCondition(3);  // f = 110
    L.Team(1).SetMarketFactor(40);
    L.Team(2).SetMarketFactor(38);
    L.Team(2).SetStadiumPlan(1);
    L.Team(2).SetPlanKind(1);
    L.Team(3).SetStadiumCondition(5);  // f = 160
    int ratings[32] = {};
    Values::StadiumRatings(L.b, 4, ratings);
    // y = f x (market + 9 for the renovation) / 100: 22, 44, 110 x 47 / 100 = 51, 160 x 20 / 100 = 32;
    // lo 22, hi 51 (the renovation's), a range of 29.
    EXPECT_EQ(ratings[0], 0) << "110 x ((20 - 22) x 100 / 29) / 100 = -6, held at 0";
    EXPECT_EQ(ratings[1], 68) << "110 x (18 x 100 / 29) / 100 = 110 x 62 / 100";
    EXPECT_EQ(ratings[2], 86) << "110 x ((38 - 22 + 7) x 100 / 29) / 100 = 110 x 79 / 100";
    EXPECT_EQ(ratings[3], 0) << "160 x (-6) / 100";
    // A renovation only submitted carries no bonus: y 41, so hi is 44 and the range 22.
    L.Team(2).SetStadiumPlan(2);
    Values::StadiumRatings(L.b, 4, ratings);
    EXPECT_EQ(ratings[2], 79) << "110 x (16 x 100 / 22) / 100 = 110 x 72 / 100";
    EXPECT_EQ(ratings[1], 89) << "110 x (18 x 100 / 22) / 100 = 110 x 81 / 100";
}

}  // namespace
