// How much of an attribute the fit at his position lets a player use: fully fitted attributes
// take the fit as their share, partly fitted ones 100 - (100 - fit) / 3, the rest all of it. The
// fixture's players rate 500 everywhere (125 above 375) with a fit of 80; the home side's
// quarterback and running back also get the home edge of 7: 100 + 7, 117 + 7 or 125 + 7.
#include <gtest/gtest.h>

#include "GameFixture.h"

TEST(FitModes, EachAttributesShare) {
    const int full[] = {0, 1, 2, 3, 4, 7, 8, 11, 12, 101, 103, 107, 110, 111, 112, 116, 119, 121, 122, 123, 124, 127};
    const int partial[] = {5, 9, 97, 98, 99, 102, 104, 106, 108, 109, 114, 115, 117, 118, 120, 125, 129, 130, 131};
    const int none[] = {6, 10, 95, 96, 100, 105, 113, 126, 128};
    GameFixture f;
    CGameWindowDlg& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.m_offenseLineup[0] = f.EntryAt(0, 1);  // the quarterback: his record's words 0-12
    g.m_offenseLineup[1] = f.EntryAt(0, 2);  // a running back: player words 95-131
    auto rated = [&](int attribute) { return g.GetEffectiveRating(0, attribute < 95 ? 0 : 1, attribute); };
    for (int a : full) EXPECT_EQ(rated(a), 107) << "attribute " << a << ": full fit";
    for (int a : partial) EXPECT_EQ(rated(a), 124) << "attribute " << a << ": partial fit, 125 x 94 / 100";
    for (int a : none) EXPECT_EQ(rated(a), 132) << "attribute " << a << ": no fit";
}
