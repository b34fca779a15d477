#include "league/BandRoot.h"

#include <gtest/gtest.h>

#include <cmath>

// The power bands' root must be the power function's, draw for draw: a single differing draw
// would change a seeded game. Every draw the quick path can take is compared.
TEST(BandRoot, EveryCheckedDrawIsThePowerFunctions) {
    using namespace band_root;
    for (int shape = kFirstCheckedShape; shape <= kLastCheckedShape; ++shape) {
        int differing = 0;
        for (double x = 0; x <= kCheckedLimit; ++x) {
            if (BandRoot(x, shape) != BandRootByPower(x, shape) && ++differing <= 5)
                ADD_FAILURE() << "shape " << shape << " draw " << x;
        }
        EXPECT_EQ(differing, 0) << "shape " << shape;
    }
}

// Worked values. A perfect power takes the power function's side, not the true root's: with
// 10 / 15 rounded below two thirds, 8 gives 3.9999999999999996 and so 3, where 4096 at shape 12
// comes out just above 1024. Draws outside the checked ones take the power function as it is.
TEST(BandRoot, WorkedRoots) {
    const struct {
        double x;
        int shape;
        long long root;
    } kCases[] = {
        {0, 15, 0},   {1, 12, 1},         {7, 15, 3},          {8, 15, 3},     {9, 15, 4},
        {64, 15, 15}, {4096, 12, 1024},   {1e6, 15, 9999},     {3e5, 15, 4481}, {255, 16, 31},
        {256, 16, 32}, {99, 20, 9},       {1e10, 10, 10000000000LL}, {NAN, 15, 0}, {1e30, 5, INT64_MAX},
    };
    for (const auto& c : kCases) EXPECT_EQ(BandRoot(c.x, c.shape), c.root) << c.x << " at shape " << c.shape;
}
