// The edges of one unit over another: the talent edge of the two lineups, the coverage edge of a
// kicking unit over the return unit, and the special-teams edge from each team's practice time.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

// Side 0 has the ball; its entries 0-10 are lineup row 0, side 1's entries 46-56 row 1. Every
// player of row 0 has `word` at `row0`, of row 1 at `row1`. The fixture's players are at full
// condition and have experience 80 at their position.
void Lineups(GameFixture& f, int word, int row0, int row1) {
    CGameWindowDlg& g = f.g();
    f.Situation(0, 50, 1, 10);
    for (int s = 0; s < 11; ++s) {
        g.m_offenseLineup[s] = s;
        g.m_defenseLineup[s] = 46 + s;
        f.players[g.m_roster[s][kPlayer]].w[word] = row0;
        f.players[g.m_roster[46 + s][kPlayer]].w[word] = row1;
    }
}

}  // namespace

// t = overall - 375 a player, kept within 0..250; e = 15 x (S0 - S1) / 100 within -200..200;
// e / 6 inside -60..60, beyond it (e -+ 60) / 9 +- 10.
TEST(UnitEdges, TalentEdge) {
    struct Case {
        const char* name;
        int row0, row1, edge;
    };
    const Case cases[] = {
        {"equal rows", 500, 500, 0},
        {"11 x 25 better: e = 41, 41 / 6", 500, 475, 6},
        {"11 x 36 better: e = 59, 59 / 6", 480, 444, 9},
        {"11 x 37 better: e = 61, 1 / 9 + 10", 481, 444, 10},
        {"11 x 55 better: e = 90, 30 / 9 + 10", 500, 445, 13},
        {"11 x 80 worse: e = -132, -72 / 9 - 10", 420, 500, -18},
        {"e = 371 kept at 200: 140 / 9 + 10", 600, 375, 25},
        {"below 375 counts as 375", 300, 375, 0},
        {"above 625 counts as 625", 700, 625, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        Lineups(f, 38, c.row0, c.row1);
        EntryFacts* rated[11];
        const int offence = f.g().RateLineup(0, rated), defence = f.g().RateLineup(1, rated);
        EXPECT_EQ(CGameWindowDlg::TalentEdge(offence, defence), c.edge);
    }
}

// st = (special teams - 375) x (100 - (100 - 80) / 3) / 100 = (value - 375) x 94 / 100 a player,
// the kicker left out of row 0; edge = (25 x C - 22.73 x R) / 100 within -200..200.
TEST(UnitEdges, CoverageEdge) {
    struct Case {
        const char* name;
        int row0, row1, kicker, edge;
    };
    const Case cases[] = {
        {"no special teams on either side", 375, 375, 375, 0},
        {"row 0 at 420: C = 10 x 42, (25 x 420) / 100", 420, 375, 375, 105},
        {"the kicker does not count", 420, 375, 900, 105},
        {"row 1 at 420: R = 11 x 42, -22.73 x 462 / 100 = -105.0", 375, 420, 375, -105},
        {"both at 500: C = 1170, R = 1287: -0.03", 500, 500, 500, 0},
        {"row 0 at 500 alone: 292 kept at 200", 500, 375, 375, 200},
        {"row 1 at 600 alone: R = 11 x 211, -527 kept at -200", 375, 600, 375, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        Lineups(f, 131, c.row0, c.row1);
        f.players[f.g().m_roster[0][kPlayer]].w[131] = c.kicker;
        EXPECT_EQ(f.g().ComputeCoverageEdge(), c.edge);
        EXPECT_GE(f.g().m_likelyTackler, 0);
        EXPECT_LE(f.g().m_likelyTackler, 10);
    }
}

// x = practice minutes / 0.6; e = 100 -+ |100 - x| / 6 within 85..115; the row's side gets
// 100 + its e - the other side's e.
TEST(UnitEdges, SpecialTeamsEdge) {
    struct Case {
        const char* name;
        int minutes0, minutes1, row0;
    };
    const Case cases[] = {
        {"both 60 minutes", 60, 60, 100},   {"none: x 0, 100 - 16 = 84, kept at 85", 0, 60, 85},
        {"30: x 50, 100 - 8", 30, 60, 92},  {"59: x 98, 100 - 0", 59, 60, 100},
        {"66: x 110, 100 + 1", 66, 60, 101}, {"90: x 150, 100 + 8", 90, 60, 108},
        {"120: x 200, 116 kept at 115", 120, 60, 115}, {"both 90", 90, 90, 100},
        {"90 against 30", 90, 30, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.teams[0].w[1290] = c.minutes0;
        f.teams[1].w[1290] = c.minutes1;
        f.Situation(0, 50, 1, 10);
        EXPECT_EQ(g.ComputeSpecialTeamsEdge(0), c.row0);
        EXPECT_EQ(g.ComputeSpecialTeamsEdge(1), 200 - c.row0);
        g.m_possession = 1;  // row 0 is now side 1's
        EXPECT_EQ(g.ComputeSpecialTeamsEdge(0), 200 - c.row0);
    }
}
