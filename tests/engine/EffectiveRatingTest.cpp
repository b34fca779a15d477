#include <gtest/gtest.h>

#include "GameFixture.h"

TEST(EffectiveRatings, SideTermsFitAndComeback) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10, 4, 5, 0);
    g.m_offenseLineup[0] = f.EntryAt(0, 1);  // quarterback
    g.m_offenseLineup[1] = f.EntryAt(0, 2);  // running back
    g.m_offenseLineup[2] = -1;  // empty
    g.m_defenseLineup[0] = f.EntryAt(1, 14);
    // Rating 500: base 125, full fit 80 -> 100, plus the home edge 7.
    EXPECT_EQ(g.GetEffectiveRating(0, 1, 111), 107);
    EXPECT_EQ(g.GetEffectiveRating(0, 2, 111), 0);
    // A running back asked for a passing attribute is rated from nothing: only the side terms.
    EXPECT_EQ(g.GetEffectiveRating(0, 1, 8), 7);
    // The visitor's defender loses the home edge; a no-fit attribute keeps the whole base.
    EXPECT_EQ(g.GetEffectiveRating(1, 0, 128), 125 - 7);
    // A trailing quarterback in the fourth quarter gets twice his comebacks.
    g.m_score[1] = 3;
    EXPECT_EQ(g.GetEffectiveRating(0, 0, 8), 107 + 4);
    g.m_score[0] = 10;
    EXPECT_EQ(g.GetEffectiveRating(0, 0, 8), 107);
    g.m_neutralSite = 1;
    g.ResetGameState();
    f.Situation(0, 50, 1, 10);
    EXPECT_EQ(g.GetEffectiveRating(0, 1, 111), 100);
    g.ComputeUnitChemistry();
    for (auto& side : g.m_unitChemistry)
        for (int u : side) EXPECT_EQ(u, 0);  // chemistry option off
}
