// The helpers a play leans on without branching: the first running total above a draw, and
// the clearing of a result block.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/GameState.h"
#include "engine/PassMatchup.h"
#include "engine/RunningTotals.h"

namespace {

// The first running total above r as the draws were found before: walking the totals and
// stopping at the first past the draw.
int FirstAboveByWalking(const int* weights, int n, int r, int fallback) {
    int run = 0;
    for (int k = 0; k < n; ++k) {
        run += weights[k];
        if (run > r) return k;
    }
    return fallback;
}

// Weights of any sign (a team's odds are read as stored), so totals that fall as well as rise;
// every draw from below the lowest total to past the highest.
TEST(RunningTotals, FirstAboveMatchesAWalkOverTheTotals) {
    const int cases[][8] = {{0, 0, 0, 0, 0, 0, 0, 0},
                            {125, 125, 125, 125, 125, 125, 125, 125},
                            {1000, 0, 0, 0, 0, 0, 0, 0},
                            {0, 0, 0, 0, 0, 0, 0, 999},
                            {300, -200, 500, 0, -400, 700, 50, 50},
                            {-5, -5, 20, -30, 40, 0, -10, 10},
                            {0, 400, 0, 300, 0, 200, 0, 100},
                            {7, 0, 0, 3, 0, 0, 0, 0}};
    for (const auto& weights : cases) {
        for (int r = -60; r <= 1100; ++r) {
            EXPECT_EQ(FirstTotalAbove<8>(weights, r, 8), FirstAboveByWalking(weights, 8, r, 8)) << "r " << r;
            EXPECT_EQ(FirstTotalAbove<4>(weights, r, -1), FirstAboveByWalking(weights, 4, r, -1)) << "r " << r;
        }
    }
}

template <typename T>
bool AllZero(const T& block) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&block);
    for (std::size_t i = 0; i < sizeof block; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// Blocks whose size is no multiple of sixteen bytes are cleared to their last byte, and the
// pass's matchup starts at zero but for its beaten protector.
TEST(ResultBlocks, ClearedToTheLastByte) {
    PendingPenalty penalty;
    PassResult pass;
    RunResult run;
    std::memset(&penalty, 0xff, sizeof penalty);
    std::memset(&pass, 0xff, sizeof pass);
    std::memset(&run, 0xff, sizeof run);
    ClearBlock(penalty);
    ClearBlock(pass);
    ClearBlock(run);
    EXPECT_TRUE(AllZero(penalty));
    EXPECT_TRUE(AllZero(pass));
    EXPECT_TRUE(AllZero(run));

    PassMatchup m;
    EXPECT_EQ(m.beatenProtector, 4);
    m.beatenProtector = 0;
    EXPECT_TRUE(AllZero(m));
}

}  // namespace
