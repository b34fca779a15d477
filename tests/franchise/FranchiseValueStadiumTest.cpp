// The stadium rating inside the season's franchise values: an approved renovation widens the
// league's market range by 6 and lifts its own team by 9; a plan only submitted counts for
// nothing.
#include <gtest/gtest.h>

#include "league/FranchiseValues.h"
#include "season/SeasonFixture.h"

namespace {

TEST(FranchiseValueStadium, AnApprovedRenovationsTwoBonuses) {
    SeasonFixture f;  // every city alike: economy 50
    for (int t = 0; t < 32; ++t) {
        f.teams[t].SetMarketFactor(50 + t);
        f.teams[t].SetFanLoyalty(65);  // support 49
    }
    f.state->SetSalaryCap(711);
    for (int t : {10, 31}) {
        f.teams[t].SetStadiumPlan(1);
        f.teams[t].SetPlanKind(1);
    }
    f.teams[25].SetStadiumPlan(2);  // submitted only
    f.teams[25].SetPlanKind(2);
    ComputeFranchiseValues(f.logic);
    auto value = [&](int t, int stadium) {
        return ScaledFranchiseBlend(f.logic.m_nRosterStrength[t] + 49 + 50 + 2 * stadium) * 711 / 10;
    };
    // The range runs from 50 to 81 + 6 = 87: 37.
    const struct {
        int team, stadium;
        const char* worked;
    } cases[] = {
        {20, 54, "20 x 100 / 37"},
        {10, 51, "(10 + 9) x 100 / 37"},
        {31, 99, "(31 + 9) x 100 / 37 = 108, held at 99"},
        {25, 67, "25 x 100 / 37: a submitted plan adds nothing"},
        {0, 0, "the bottom of the range"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.histories[0].FranchiseValue(c.team), value(c.team, c.stadium))
            << "team " << c.team << ": " << c.worked;
}

}  // namespace
