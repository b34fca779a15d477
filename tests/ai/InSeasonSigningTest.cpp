// Replacing a player by a better free agent paid his demand, and the quarterback search.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Makes a player worthless to every scout: all his ratings at the bottom of the scale.
void Bottom(AiLeague& L, int i) {
    for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) L.P(i)[w] = 375;
    const int q = L.P(i).QuarterbackIndex();
    if (q >= 0)
        for (int w = 0; w <= 12; ++w) L.blocks.quarterbacks[q][w] = 375;
}

void CheapRoster(AiLeague& L, int t) {
    for (int i : L.OnTeam(t)) {
        L.P(i).SetContractYears(1);
        L.P(i).SetSalary(0, 25);
        L.P(i).SetBonus(0, 0);
    }
}

}  // namespace

TEST(InSeasonSigning, TheWeakestGroupsWeakestPlayerMakesWayForAClearlyBetterFreeAgent) {
    AiLeague L(12);
    CheapRoster(L, 0);
    const std::vector<int> safeties = L.OnTeam(0, 16);
    for (int i : safeties) Bottom(L, i);
    CComputerManager(L.logic).AiInSeasonSigning(0);
    EXPECT_EQ(L.OnTeam(0, 16).size(), safeties.size());
    int released = 0;
    for (int i : safeties) released += L.P(i).IsFreeAgent();
    EXPECT_EQ(released, 1);
    for (int i : L.OnTeam(0, 16)) {
        if (std::find(safeties.begin(), safeties.end(), i) != safeties.end()) continue;
        EXPECT_GT(L.logic.ScoutedRating(0, i), 20);
        EXPECT_GT(L.P(i).ContractYears(), 0);
        EXPECT_EQ(L.P(i).YearLastContract(), L.State().Year());
    }
}

TEST(InSeasonSigning, NoMoveWithoutCapRoom) {
    AiLeague L(12);
    CheapRoster(L, 0);
    L.P(L.OnTeam(0)[0]).SetSalary(0, 7400);
    const std::vector<int> safeties = L.OnTeam(0, 16);
    for (int i : safeties) Bottom(L, i);
    CComputerManager(L.logic).AiInSeasonSigning(0);
    EXPECT_EQ(L.OnTeam(0, 16), safeties);
}

TEST(QuarterbackSearch, OnlyClubsWithoutARatedStarterSign) {
    AiLeague L(12);
    L.State().SetUserTeam(31);
    const std::vector<int> qbs = L.OnTeam(0, 1);
    for (int i : qbs) Bottom(L, i);
    const std::vector<int> others = L.OnTeam(1, 1);
    CComputerManager(L.logic).AiFindStartingQuarterback();
    // Team 0 signs one and, holding three others, releases its weakest as an unrestricted
    // free agent.
    EXPECT_EQ(L.OnTeam(0, 1).size(), qbs.size());
    int released = -1;
    for (int i : qbs)
        if (L.P(i).IsFreeAgent()) released = i;
    ASSERT_GE(released, 0);
    EXPECT_EQ(L.P(released).Designation(), 1);
    // Team 1 has a starter and signs nobody.
    EXPECT_EQ(L.OnTeam(1, 1), others);
}
