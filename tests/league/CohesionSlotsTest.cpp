// Which depth-chart slots feed which unit's cohesion, with their offsets and weights, the year
// that counts as unknown, and the camp factor between its clamps. Team 0 is the reference with a
// sum of exactly 100 in every unit, so a team whose sum stays below it rates its own sum.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kYear = 2004;

struct CohesionLeague : RulesFixture {
    CohesionLeague() : RulesFixture(5) {
        // Reference players of team 0, one a unit: slot 0 (offset 7, x4) joined 1986:
        // 25 x 4; slot 15 (7, x5) joined 1991: 20 x 5; slot 35 (5, x4) joined 1984: 25 x 4;
        // slot 57 (5, x1) joined 1909: 100 x 1.
        const int ref[4][2] = {{0, 1986}, {15, 1991}, {35, 1984}, {57, 1909}};
        for (int u = 0; u < 4; ++u) {
            P(u).SetId(100 + u);
            P(u).SetYearJoined(ref[u][1]);
            teams[0].SetDepthSlot(ref[u][0], 100 + u);
        }
        P(4).SetId(200);  // the player under test, of team 1
        P(4).SetYearJoined(kYear);
        for (int t = 0; t < 32; ++t) teams[t].SetCampMinutes(6, 160);  // factor 100
        state->SetYear(kYear);
    }
};

}  // namespace

TEST(CohesionSlots, EachSlotsUnitOffsetAndWeight) {
    // (slot, unit, offset, multiplier) as the depth chart's cohesion table lists them; unit -1
    // for slots that count for nothing. A player who joined this year adds offset x multiplier.
    struct Slot {
        int slot, unit, offset, multiplier;
    };
    const Slot slots[] = {
        {0, 0, 7, 4},  {11, 0, 7, 2}, {12, 0, 7, 1}, {13, 0, 7, 2}, {14, 0, 7, 1},  {1, 0, 5, 1},  {3, 0, 5, 2},
        {4, 0, 5, 1},  {15, 1, 7, 5}, {17, 1, 7, 5}, {19, 1, 7, 7}, {21, 1, 7, 5},  {23, 1, 7, 5}, {6, 1, 5, 2},
        {7, 1, 5, 1},  {8, 1, 5, 2},  {9, 1, 5, 1},  {16, 1, 5, 1}, {18, 1, 5, 1},  {20, 1, 5, 1}, {49, 2, 7, 8},
        {35, 2, 5, 4}, {36, 2, 5, 1}, {37, 2, 5, 4}, {38, 2, 5, 2}, {39, 2, 5, 4},  {41, 2, 5, 4}, {43, 2, 5, 2},
        {44, 2, 5, 2}, {45, 2, 5, 2}, {46, 2, 5, 2}, {47, 2, 5, 4}, {48, 2, 5, 1},  {50, 2, 5, 1}, {51, 2, 5, 2},
        {53, 2, 5, 4}, {59, 3, 7, 6}, {55, 3, 5, 3}, {56, 3, 5, 3}, {57, 3, 5, 1},  {58, 3, 5, 1}, {60, 3, 5, 1},
        {61, 3, 5, 3}, {2, -1, 0, 0}, {5, -1, 0, 0}, {10, -1, 0, 0}, {22, -1, 0, 0}, {24, -1, 0, 0},
        {28, -1, 0, 0}, {29, -1, 0, 0}, {34, -1, 0, 0}, {40, -1, 0, 0}, {42, -1, 0, 0}, {52, -1, 0, 0},
        {54, -1, 0, 0}, {62, -1, 0, 0},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE("slot " + std::to_string(s.slot));
        CohesionLeague f;
        f.teams[1].SetDepthSlot(s.slot, 200);
        f.logic.UpdateTeamCohesion();
        for (int u = 0; u < 4; ++u) {
            EXPECT_EQ(100, f.teams[0].Cohesion(u)) << "the reference team, unit " << u;
            EXPECT_EQ(u == s.unit ? s.offset * s.multiplier : 0, f.teams[1].Cohesion(u)) << "unit " << u;
        }
    }
}

TEST(CohesionSlots, UnknownJoinedYearAndTheCampFactor) {
    struct Case {
        const char* name;
        int joined, minutes;  // of team 1's quarterback in slot 0
        int team0, team1;  // passing cohesion
    } cases[] = {
        {"joined 1799 is unknown", 1799, 160, 100, 0},
        // 1800 counts: (2004 + 7 - 1800) x 4 = 844 is the best; team 0 rates 100 x 100 / 844.
        {"joined 1800 counts", 1800, 160, 11, 100},
        // The reference's own years, 100, scaled by the camp factor f of c = trunc(minutes / 1.6):
        {"100 minutes: c 62, f = 100 - 38/6 = 94", 1986, 100, 100, 94},
        {"129 minutes: c 80, f = 100 - 20/6 = 97", 1986, 129, 100, 97},
        {"16 minutes: c 10, f 85 clamped to 86", 1986, 16, 100, 86},
        // c 150: f 108 beats the reference; team 0 rates 100 x 100 / 108.
        {"240 minutes: c 150, f = 100 + 50/6 = 108", 1986, 240, 92, 100},
        {"300 minutes: c 187, f = 100 + 87/6 = 114", 1986, 300, 87, 100},  // 10000 / 114
        // Joined 1989: 22 x 4 = 88, x 115 / 100 = 101; team 0 rates 10000 / 101.
        {"320 minutes: c 200, f 116 clamped to 115", 1989, 320, 99, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CohesionLeague f;
        f.P(4).SetYearJoined(c.joined);
        f.teams[1].SetDepthSlot(0, 200);
        f.teams[1].SetCampMinutes(6, c.minutes);
        f.logic.UpdateTeamCohesion();
        EXPECT_EQ(c.team0, f.teams[0].Cohesion(0));
        EXPECT_EQ(c.team1, f.teams[1].Cohesion(0));
    }
}
