#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include "league/LeagueLogic.h"
#include "league/Random.h"

namespace {
// Sets the generator so that its next draw is `draw` (the multiplier is odd, so the step can be
// inverted modulo 2^32).
void NextDrawIs(int draw) {
    uint32_t inv = 214013u;
    for (int i = 0; i < 5; ++i) inv *= 2u - 214013u * inv;  // Newton: inverse modulo 2^32
    const uint32_t target = static_cast<uint32_t>(draw) << 16;
    SeedRandom((target - 2531011u) * inv);
}
}  // namespace

TEST(RandomTest, GeneratorSequenceForAFixedSeed) {
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected) EXPECT_EQ(RandomDraw(), e);
    NextDrawIs(32767);
    EXPECT_EQ(RandomDraw(), 32767);
}

TEST(RandomTest, ConstructingARulesObjectDoesNotReseed) {
    SeedRandom(1);
    RandomDraw();
    CLeagueLogic a;
    CLeagueLogic b;
    EXPECT_EQ(RandomDraw(), 18467);
}

TEST(RandomTest, RangeWorkedValuesAndEdges) {
    SeedRandom(1);
    const int dice[] = {1, 4, 2, 5, 4};  // from the draws 41, 18467, 6334, 26500, 19169
    for (int d : dice) EXPECT_EQ(CLeagueLogic::RandomRange(1, 6), d);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CLeagueLogic::RandomRange(5, 5), 5);
    NextDrawIs(32767);
    EXPECT_EQ(CLeagueLogic::RandomRange(0, 99), 99);  // 100 before the clamp
    NextDrawIs(32767);
    EXPECT_EQ(CLeagueLogic::RandomRange(0, 2000000000), 2000000000);  // no 32-bit overflow
    NextDrawIs(16384);
    EXPECT_EQ(CLeagueLogic::RandomRange(-1000000000, 1000000000), 30519);
    NextDrawIs(0);
    EXPECT_EQ(CLeagueLogic::RandomRange(-16, 16), -16);
}

TEST(RandomTest, TriangularStaysInRangeAndPeaksInTheMiddle) {
    SeedRandom(7);
    int counts[11] = {};
    for (int i = 0; i < 20000; ++i) {
        const int v = CLeagueLogic::RandomTriangular(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 10);
        ++counts[v];
    }
    // The two sides meet next to the middle (the exact middle of an even width is rare).
    EXPECT_GT(counts[4], 2 * counts[0]);
    EXPECT_GT(counts[6], 2 * counts[10]);
    // The widest ranges square a half-width of 2^30 and more: worked by hand from the draws
    // 41 (the low side) and 18467, n = 1,000,000,001, u = 18467 n^2 / 32767 =
    // 563,585,315,620,410,779, whose whole square root is 750,723,195; the value is 0 + that - 1.
    SeedRandom(1);
    EXPECT_EQ(CLeagueLogic::RandomTriangular(0, 2000000000), 750723194);
    NextDrawIs(32767);
    const int top = CLeagueLogic::RandomTriangular(0, 2000000000);
    EXPECT_TRUE(top >= 0 && top <= 2000000000);
    // Either side of the half-width 2^24, where the product leaves 64 bits for 128, from the same
    // draws 41 and 18467: n = 2^24 - 1 gives u = 18467 n^2 / 32767 = 158,635,144,360,667 and the
    // root 12,595,044; n = 2^24 gives 158,635,163,271,452 and 12,595,045.
    SeedRandom(1);
    EXPECT_EQ(CLeagueLogic::RandomTriangular(0, 33554427), 12595043);
    SeedRandom(1);
    EXPECT_EQ(CLeagueLogic::RandomTriangular(0, 33554429), 12595044);
}

TEST(RandomTest, PowerBandsLeanTheirWay) {
    SeedRandom(3);
    long rising = 0, falling = 0;
    for (int i = 0; i < 5000; ++i) {
        const int r = CLeagueLogic::RandomPowerRising(0, 100, 18, 2);
        const int f = CLeagueLogic::RandomPowerFalling(0, 100, 18, 2);
        ASSERT_TRUE(r >= 0 && r <= 100 && f >= 0 && f <= 100);
        rising += r;
        falling += f;
    }
    EXPECT_GT(rising / 5000, 52);
    EXPECT_LT(falling / 5000, 48);
    // A steep shape over a wide band needs a power far beyond 64 bits: the draw stays in range.
    for (int i = 0; i < 200; ++i) {
        const int r = CLeagueLogic::RandomPowerRising(0, 30000, 90, 2);
        ASSERT_TRUE(r >= 0 && r <= 30000) << r;
    }
}

// A band given upside down (hi below lo) and shapes or spreads below 1 have a defined result:
// the reversed band gives lo, as a uniform draw does.
TEST(RandomTest, PowerBandsAreDefinedForEveryInput) {
    SeedRandom(2);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(CLeagueLogic::RandomPowerRising(30, 25, 19, 2), 30);
        EXPECT_EQ(CLeagueLogic::RandomPowerFalling(30, 25, 17, 2), 30);
        const int flat = CLeagueLogic::RandomPowerRising(0, 10, 0, 0);
        EXPECT_TRUE(flat >= 0 && flat <= 10);
    }
}

TEST(RandomTest, BellLimitsAndZeroSpread) {
    SeedRandom(11);
    for (int i = 0; i < 3000; ++i) ASSERT_EQ(CLeagueLogic::RandomBell(40, 0, 0, 0), 40);
    bool beyondOneBelow = false, beyondTwoAbove = false;
    for (int i = 0; i < 20000; ++i) {
        const int low1 = CLeagueLogic::RandomBell(100, 10, 1, 0);
        ASSERT_GE(low1, 90);
        const int high2 = CLeagueLogic::RandomBell(100, 10, 0, 2);
        ASSERT_LE(high2, 120);
        const int free = CLeagueLogic::RandomBell(100, 10, 0, 0);
        ASSERT_TRUE(free >= 50 && free <= 150);
        beyondOneBelow |= free < 90;
        beyondTwoAbove |= free > 120;
    }
    EXPECT_TRUE(beyondOneBelow && beyondTwoAbove) << "free sides do reach the outer bands";
}

TEST(RandomTest, LongUpperTailAndPeakedBounds) {
    SeedRandom(5);
    int above = 0;
    for (int i = 0; i < 20000; ++i) {
        const int v = CLeagueLogic::RandomLongUpperTail(100, 10);
        ASSERT_TRUE(v >= 80 && v <= 190);
        above += v > 100;
        const int p = CLeagueLogic::RandomPeaked(0, 99, 50, 50, 13, 13);
        ASSERT_TRUE(p >= 0 && p <= 99);
    }
    EXPECT_GT(above, 4000);
    // Lower side: at most mid - 1; upper side: at least mid.
    std::set<int> lowerSide, upperSide;
    for (int i = 0; i < 20000; ++i) {
        NextDrawIs(0);  // the lower side
        lowerSide.insert(CLeagueLogic::RandomPeaked(0, 99, 50, 50, 13, 13));
        NextDrawIs(32767);  // the upper side
        upperSide.insert(CLeagueLogic::RandomPeaked(0, 99, 50, 50, 13, 13));
        RandomDraw();
    }
    EXPECT_LE(*lowerSide.rbegin(), 49);
    EXPECT_GE(*upperSide.begin(), 50);
}

TEST(RandomTest, HeavyTailCapsItsSpreadAndRoundsDown) {
    SeedRandom(9);
    // With w = 250 the spread is capped at W = 100, H = 50: values stay in m - 8H .. m + 16W.
    for (int i = 0; i < 20000; ++i) {
        const int v = CLeagueLogic::RandomHeavyTail(0, 250, 50, 50);
        ASSERT_GE(v, -40);
        ASSERT_LE(v, 160);
    }
    // w = 0: every band is the mean itself, so the result is the mean / 10 rounded down.
    EXPECT_EQ(CLeagueLogic::RandomHeavyTail(-1, 0, 50, 50), -1);
    EXPECT_EQ(CLeagueLogic::RandomHeavyTail(-11, 0, 50, 50), -2);
    EXPECT_EQ(CLeagueLogic::RandomHeavyTail(19, 0, 50, 50), 1);
    // A spread pushed below 0 (a stuffed run's adjustments, a poor scrambler's) draws as 0, never
    // from reversed bands.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(CLeagueLogic::RandomHeavyTail(30, -5, 50, 50), 3);
}

// Shape 20 draws through a square root: worked from the band (0-99, spread 2: m = 200, top =
// 200^2 = 40000), a draw d gives x = d x 40000 / 32767 and the value 200 - trunc(sqrt(x)), one
// less as a falling band's offset from lo. 18432 lands on the perfect square 22500.
TEST(RandomTest, SquareRootBandWorkedValues) {
    const struct { int draw, falling; } cases[] = {{18432, 49}, {16384, 58}, {32767, 0}};
    for (const auto& c : cases) {
        NextDrawIs(c.draw);
        EXPECT_EQ(CLeagueLogic::RandomPowerFalling(0, 99, 20, 2), c.falling) << c.draw;
    }
    // The square root truncates as the power 0.5 does for every whole number a band can draw.
    for (double x = 0; x < 4200000; ++x)
        ASSERT_EQ(static_cast<int64_t>(std::sqrt(x)), static_cast<int64_t>(std::pow(x, 0.5))) << x;
    for (double k = 1 << 20; k < (1 << 20) + 2000; ++k)
        for (double x : {k * k - 1, k * k, k * k + 1})
            ASSERT_EQ(static_cast<int64_t>(std::sqrt(x)), static_cast<int64_t>(std::pow(x, 0.5))) << x;
}

// A power band decides by the draw alone whether to keep it, from the first draw it keeps on.
// That must keep exactly the draws whose root reaches the band and give the same values and the
// same number of draws as drawing and testing each root: checked for every first draw, over the
// bell-like shapes, a square-root band, a band wider than 64 bits and a spread of one.
TEST(RandomTest, PowerBandsKeepExactlyTheDrawsWhoseRootReachesTheBand) {
    const struct {
        int lo, hi, shape, spread;
    } kBands[] = {{0, 9, 11, 2},   {-5, 40, 12, 2},   {10, 70, 14, 2},      {0, 150, 16, 2},
                  {3, 3, 17, 2},   {0, 250, 18, 2},   {0, 99, 19, 2},       {0, 99, 20, 2},
                  {0, 500, 13, 2}, {0, 30000, 20, 2}, {0, 20000000, 20, 2}, {0, 30, 15, 1}};
    for (const auto& b : kBands) {
        const int64_t n = static_cast<int64_t>(b.hi) - b.lo + 1, m = n * b.spread;
        const double top = std::pow(static_cast<double>(m), b.shape / 10.0);
        const bool wide = !(top < static_cast<double>(INT64_MAX / 32768));
        int differing = 0;
        for (int first = 0; first <= 32767; ++first) {
            // The reference: draw, take the root by the power function, keep it once it reaches m - n.
            NextDrawIs(first);
            int64_t value = n;
            for (int tries = 0; tries < 10000; ++tries) {
                const int64_t draw = RandomDraw();
                const double x = wide ? std::floor(draw * top / 32767.0)
                                      : static_cast<double>(draw * static_cast<int64_t>(top) / 32767);
                const int64_t v = static_cast<int64_t>(std::pow(x, 10.0 / b.shape));
                if (v >= m - n) {
                    value = m - std::min(v, m);
                    break;
                }
            }
            const uint32_t stateAfter = RandomState();
            NextDrawIs(first);
            const int falling = CLeagueLogic::RandomPowerFalling(b.lo, b.hi, b.shape, b.spread);
            const int64_t expected = std::clamp<int64_t>(b.lo + value - 1, b.lo, b.hi);
            if ((falling != expected || RandomState() != stateAfter) && ++differing <= 3)
                ADD_FAILURE() << "band " << b.lo << ".." << b.hi << " shape " << b.shape << " first draw " << first
                              << ": " << falling << " against " << expected;
        }
        EXPECT_EQ(differing, 0) << "band " << b.lo << ".." << b.hi << " shape " << b.shape;
    }
}

// A bell-like band finds its first kept draw once, searching out from a guess near it. For
// every width and shape the bell-like draws use, the draw where the root (by the power
// function) first reaches the band must be kept at once with its value, and the draw before
// it passed over.
TEST(RandomTest, EveryBellBandKeepsFromTheFirstDrawWhoseRootReachesIt) {
    for (int shape = 11; shape <= 20; ++shape) {
        for (int64_t n = 1; n <= 128; ++n) {
            const int64_t m = 2 * n;
            const int64_t top = static_cast<int64_t>(std::pow(static_cast<double>(m), shape / 10.0));
            const auto root = [&](int64_t draw) {
                return static_cast<int64_t>(std::pow(static_cast<double>(draw * top / 32767), 10.0 / shape));
            };
            int64_t first = 0, past = 32767;  // the top draw's root is m or just below, in the band
            while (first < past) {
                const int64_t mid = (first + past) / 2;
                if (root(mid) >= m - n) past = mid;
                else first = mid + 1;
            }
            const int hi = static_cast<int>(n) - 1;
            NextDrawIs(static_cast<int>(first));
            RandomDraw();
            const uint32_t afterOneDraw = RandomState();
            NextDrawIs(static_cast<int>(first));
            EXPECT_EQ(CLeagueLogic::RandomPowerFalling(0, hi, shape, 2),
                      std::clamp<int64_t>(m - std::min(root(first), m) - 1, 0, hi))
                << "width " << n << " shape " << shape;
            EXPECT_EQ(RandomState(), afterOneDraw) << "width " << n << " shape " << shape << " first " << first;
            if (first == 0) continue;
            NextDrawIs(static_cast<int>(first - 1));
            RandomDraw();
            const uint32_t afterTheDrawBefore = RandomState();
            NextDrawIs(static_cast<int>(first - 1));
            CLeagueLogic::RandomPowerFalling(0, hi, shape, 2);
            EXPECT_NE(RandomState(), afterTheDrawBefore) << "width " << n << " shape " << shape << " first " << first;
        }
    }
}
