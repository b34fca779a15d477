// The camp's part in unit chemistry: a team whose players neither click nor clash (personality
// strength 0 makes every compatibility 0) has a base of 0 in every unit, which only a poor camp
// moves: x = team-function minutes / 1.6, e = 100 - (100 - x) / 6, and e of 93-96 costs 3, 88-92
// costs 5, 81-87 costs 7; a good camp never adds to a base of 0.
#include <gtest/gtest.h>

#include "GameFixture.h"

TEST(CampChemistry, OnlyAPoorCampMovesAZeroBase) {
    struct Case {
        int minutes, chemistry;
    };
    const Case cases[] = {
        {160, 0},  // x 100, e 100
        {400, 0},  // x 250, e 125: +5, not added to 0
        {124, 0},  // x 77, e 97
        {123, -3},  // x 76, e 96
        {85, -3},   // x 53, e 93
        {84, -5},   // x 52, e 92
        {37, -5},   // x 23, e 88
        {36, -7},   // x 22, e 87
        {0, -7},    // x 0, e 84
    };
    for (const Case& c : cases) {
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.state->w[44] = 1;  // chemistry on
        f.teams[0].w[1292] = c.minutes;
        f.teams[1].w[1292] = 160;
        g.ComputeUnitChemistry();
        for (int u = 0; u < 6; ++u) {
            EXPECT_EQ(g.m_unitChemistry[0][u], c.chemistry) << c.minutes << " minutes, unit " << u;
            EXPECT_EQ(g.m_unitChemistry[1][u], 0) << "unit " << u;
        }
    }
}
