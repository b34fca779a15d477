// What a roster lacks: the trade need, the needs table scaled against the league, the
// free-agency needs and the value of players coming and going.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

namespace {

// Team t without a quarterback under contract.
void DropQuarterbacks(AiLeague& L, int t) {
    for (int p : L.OnTeam(t, 1)) L.P(p).SetTeam(kTeamFreeAgent);
}

TEST(TeamNeeds, TradeNeedIsAQuarterbackFirstAndNeverAKicker) {
    AiLeague L;
    CComputerManager manager(L.logic);
    for (int t = 0; t < 32; ++t) {
        const int need = manager.TeamTradeNeed(t);
        EXPECT_TRUE(need >= 1 && need <= 16 && need != 9 && need != 10) << "team " << t << ": " << need;
    }
    DropQuarterbacks(L, 4);
    EXPECT_EQ(manager.TeamTradeNeed(4), 1);
}

TEST(TeamNeeds, ScaledAgainstTheLeagueWithTheAdjustments) {
    AiLeague L;
    TeamNeedsTable needs;
    CComputerManager(L.logic).ComputeTeamNeeds(needs);
    // Each unit spans 0-100 for starters and 30-130 for reserves before the adjustments:
    // fullbacks, tight ends and centres +20, reserve quarterbacks +15, inside linebackers -10
    // and -5.
    const struct {
        int unit, starterLow, reserveLow;
    } units[] = {{0, 0, 45}, {1, 0, 30}, {2, 20, 50}, {3, 20, 50}, {5, 20, 50}, {10, -10, 25}, {13, 0, 30}};
    for (const auto& u : units) {
        int lo[2] = {1000, 1000}, hi[2] = {-1000, -1000};
        for (int t = 0; t < 32; ++t)
            for (int side = 0; side < 2; ++side) {
                const int v = needs.score[t][u.unit + side * TeamNeedsTable::kUnits];
                lo[side] = std::min(lo[side], v);
                hi[side] = std::max(hi[side], v);
            }
        EXPECT_EQ(lo[0], u.starterLow) << "unit " << u.unit;
        EXPECT_EQ(hi[0], u.starterLow + 100) << "unit " << u.unit;
        EXPECT_EQ(lo[1], u.reserveLow) << "unit " << u.unit;
        EXPECT_EQ(hi[1], u.reserveLow + 100) << "unit " << u.unit;
    }
    EXPECT_EQ(TeamNeedsTable::GroupOfUnit(8), 11) << "punters and kickers have no unit";
}

TEST(TeamNeeds, FreeAgencyNeedsOfOneStarterGroups) {
    AiLeague L;
    const int t = 6;
    // A third quarterback, better than the first two, comes after them in player order: the
    // starting place is the better of the first two who qualify.
    const std::vector<int> qbs = L.OnTeam(t, 1);
    ASSERT_GE(qbs.size(), 3u);
    FreeAgencyNeeds needs;
    CComputerManager manager(L.logic);
    auto rating = [&](int p) { return L.logic.ScoutedRating(t, p); };
    // Pay the first two like starters so both qualify whatever their rating above 19.
    for (int k = 0; k < 2; ++k) L.P(qbs[static_cast<size_t>(k)]).SetSalary(0, 12 * 25);
    manager.ComputeFreeAgencyNeeds(needs);
    const int expected = std::max(rating(qbs[0]), rating(qbs[1]));
    if (rating(qbs[0]) > 19 && rating(qbs[1]) > 19) {
        EXPECT_EQ(needs.starter[t][1], expected);
    }
    EXPECT_EQ(needs.reserve[t][10], needs.starter[t][10]) << "a kicker's reserve need is his starter's";
    // A veteran waiting on a new contract does not count.
    for (int p : qbs) L.P(p).SetDesignation(1);
    manager.ComputeFreeAgencyNeeds(needs);
    EXPECT_EQ(needs.starter[t][1], 0);
}

TEST(TeamNeeds, ValueOfAnArrivingQuarterback) {
    AiLeague L;
    const int t = 4;
    DropQuarterbacks(L, t);
    const int q = L.OnTeam(kTeamFreeAgent, 1).front();
    const int r = L.logic.ScoutedRating(t, q);
    CComputerManager manager(L.logic);
    // The empty starting place counted 200 x 12; he brings trunc(2.4 r) + 200 to it, the two
    // reserve places stay empty.
    EXPECT_EQ(manager.PlayerValueToTeam(t, q), static_cast<int>(2.4 * r) * 12);
    const int both[5] = {q, 9999, 9999, 9999, 9999};
    EXPECT_EQ(manager.PlayerValueToTeam(t, both, both), static_cast<int>(2.4 * r) * 12)
        << "named both arriving and leaving, he counts after";
    const int none[5] = {9999, -1, 9999, 9999, 9999};
    EXPECT_EQ(manager.PlayerValueToTeam(t, none, none), 0);
}

}  // namespace
