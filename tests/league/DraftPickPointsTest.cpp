// The points of one draft pick by round and pick number, each band at both of its ends: the
// pick is added to a team that owns none, so the points are the pick's own.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PickLeague : RulesFixture {
    explicit PickLeague(int teamCount = 32) {
        state->SetTeamCount(teamCount);
        for (int s = 0; s < 32; ++s) (*state)[440 + s] = s;
        for (int r = 0; r < 7; ++r)
            for (int t = 0; t < 32; ++t) (*state)[216 + 32 * r + t] = 89;  // owned by nobody
    }
};

}  // namespace

TEST(DraftPickPoints, ByRoundAndPickNumber) {
    const struct {
        int round, pick, points;
    } cases[] = {
        {1, 1, 14},  {1, 3, 14},  {1, 4, 10},  {1, 5, 10}, {1, 6, 8}, {1, 9, 8}, {1, 10, 7}, {1, 14, 7},
        {1, 15, 6},  {1, 19, 6},  {1, 20, 5},  {1, 32, 5}, {2, 1, 4}, {2, 15, 4}, {2, 16, 3}, {2, 32, 3},
        {3, 1, 2},   {3, 32, 2},  {4, 1, 1},   {5, 16, 1}, {6, 32, 1}, {7, 1, 1},  {7, 32, 1},
    };
    PickLeague f;
    for (const auto& c : cases) {
        const int code = (c.round - 1) * 100 + c.pick - 1;
        SCOPED_TRACE("round " + std::to_string(c.round) + ", pick " + std::to_string(c.pick));
        EXPECT_EQ(c.points, f.logic.DraftPickPoints(3, -1, code));
        EXPECT_EQ(0, f.logic.DraftPickPoints(3, code, code)) << "a pick left out is not counted even when added";
    }
}

TEST(DraftPickPoints, OnlyPlacesOfTheLeaguesTeams) {
    PickLeague f(28);
    EXPECT_EQ(5, f.logic.DraftPickPoints(3, -1, 27)) << "the 28th pick exists";
    EXPECT_EQ(0, f.logic.DraftPickPoints(3, -1, 28)) << "no 29th pick in a league of 28";
}
