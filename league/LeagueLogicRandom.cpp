// Uniform, triangular, power-band and bell-like draws over the one generator. Products that
// can pass 32 bits are computed in 64.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "league/BandRoot.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

namespace {
int Clamp(int64_t v, int lo, int hi) {
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}

// x to the power e, truncated toward zero to a whole number.
int64_t PowTrunc(double x, double e) { return TruncToInt64(std::pow(x, e)); }

// The whole square root of v (the largest s with s x s <= v), exact over the 64-bit range.
uint64_t WholeSqrt(uint64_t v) {
    uint64_t s = static_cast<uint64_t>(std::sqrt(static_cast<double>(v)));
    while (s > 0 && (s > UINT32_MAX || s * s > v)) --s;
    while (s < UINT32_MAX && (s + 1) * (s + 1) <= v) ++s;
    return s;
}

// The largest top a 15-bit draw can multiply in 64 bits.
constexpr double kLargestIntegerTop = static_cast<double>(INT64_MAX / 32768);

// The root a power band takes of one draw (0-32767): draw x top / 32767, top being m to the
// power shape / 10, taken to the power 10 / shape. A steep shape over a wide band has a top
// beyond 64 bits; it is then drawn in floating point, which gives the same value wherever the
// whole-number path could have been taken.
int64_t RootOfDraw(int draw, double topReal, int shape) {
    const bool wide = !(topReal < kLargestIntegerTop);
    const int64_t top = wide ? 0 : static_cast<int64_t>(topReal);
    const double x = wide ? std::floor(draw * topReal / 32767.0) : static_cast<double>(draw * top / 32767);
    // Shape 20 takes a square root. For a whole x below 2^48 the square root (correctly
    // rounded) and the power 0.5 (within a ULP of the truth) truncate alike: a perfect
    // square's root is exact in both, and any other root lies further from a whole number
    // than either can err.
    return shape == 20 && !wide ? static_cast<int64_t>(std::sqrt(x)) : BandRoot(x, shape);
}

// What a power band's draws need beyond the generator: its top and the first draw it keeps.
struct BandDraws {
    double top = 0;
    int firstKept = -1;  // -1: not worked out yet
};

// A draw is kept when its root is at least m - n. Over the bell-like shapes (11-20, a power of
// a half or more) the root never falls as the draw grows: x never falls, and the powers of two
// whole numbers below 2^48 differ by eight units in the last place or more, so the power
// function (within one) keeps their order; in the wide form x grows by a factor of at least
// 1 + 1/32767 a draw. A band's draws from the first kept one on are therefore all kept, and the
// draw loop decides by the draw alone, without waiting for its root. Other shapes take 0 and
// test each root as drawn.
BandDraws WorkOutBand(int64_t n, int spread, int shape) {
    const int64_t m = n * spread;
    BandDraws band;
    band.top = std::pow(static_cast<double>(m), shape / 10.0);
    int first = 0;
    if (shape >= 11 && shape <= 20) {
        int past = 32768;  // the first kept draw lies in [first, past]; past means none
        // It lies near the first draw whose x reaches (m - n)^(shape / 10), rounded up: a root
        // on either side of that draw mostly leaves two or three draws to search, not 32768.
        // A band is worked out on first use, some hundreds of them in a program's first games.
        const double wholeX = std::ceil(std::pow(static_cast<double>(m - n), shape / 10.0));
        const double near = std::ceil(wholeX * 32767 / std::floor(band.top));
        if (near >= 2 && near <= 32766) {
            const int guess = static_cast<int>(near);
            if (RootOfDraw(guess - 2, band.top, shape) < m - n) first = guess - 1;
            if (RootOfDraw(guess + 1, band.top, shape) >= m - n) past = guess + 1;
        }
        while (first < past) {
            const int mid = (first + past) / 2;
            if (RootOfDraw(mid, band.top, shape) >= m - n) past = mid;
            else first = mid + 1;
        }
    }
    band.firstKept = first;
    return band;
}

// A band is the same numbers every time. The bell-like draws take a few hundred bands in all
// (spread 2, shapes 11-20, rarely above 100 values wide): each is worked out once, on first
// use, and kept by shape and width. Any other band keeps the last ones worked out, by width,
// spread and shape.
const BandDraws& DrawsOfBand(int64_t n, int spread, int shape) {
    constexpr int kFirstBellShape = 11, kBellShapes = 10, kBellWidths = 128;
    if (spread == 2 && shape >= kFirstBellShape && shape < kFirstBellShape + kBellShapes && n >= 1 &&
        n <= kBellWidths) {
        static BandDraws bell[kBellShapes][kBellWidths];
        BandDraws& band = bell[shape - kFirstBellShape][n - 1];
        if (band.firstKept < 0) band = WorkOutBand(n, spread, shape);
        return band;
    }
    struct Kept {
        int64_t n = -1;
        int spread = 0, shape = 0;
        BandDraws draws;
    };
    static Kept kept[256];
    const uint64_t key =
        (static_cast<uint64_t>(n) * 31u + static_cast<uint64_t>(shape)) * 7u + static_cast<uint64_t>(spread);
    Kept& k = kept[key % 256];
    if (k.n != n || k.spread != spread || k.shape != shape) k = {n, spread, shape, WorkOutBand(n, spread, shape)};
    return k.draws;
}

// The value drawn by both power bands: v in 0..m with m = n x k, at least m - n. The callers
// never pass a reversed band (hi below lo); a shape or spread below 1 is taken as 1.
int64_t PowerBandValue(int lo, int hi, int shape, int spread) {
    if (shape < 1) shape = 1;
    if (spread < 1) spread = 1;
    const int64_t n = static_cast<int64_t>(hi) - lo + 1;
    const int64_t m = n * spread;
    const BandDraws& band = DrawsOfBand(n, spread, shape);
    // Each draw is kept with probability at least one half; the bound only guards the loop.
    for (int tries = 0; tries < 10000; ++tries) {
        const int draw = RandomDraw();
        if (draw < band.firstKept) continue;
        const int64_t v = RootOfDraw(draw, band.top, shape);
        if (v >= m - n) return m - std::min(v, m);
    }
    return n;
}

// A band j of the bell-like draws: [mean + j x w, mean + (j + 1) x w]; bands below the mean
// rise toward it, bands above fall away from it.
int DrawBand(int mean, int w, int j, int shape) {
    const int lo = mean + j * w;
    const int hi = mean + (j + 1) * w;
    return j < 0 ? CLeagueLogic::RandomPowerRising(lo, hi, shape, 2)
                 : CLeagueLogic::RandomPowerFalling(lo, hi, shape, 2);
}

// A band with its own lower and upper widths (the heavy tail draws use H below the mean and W
// above it).
int DrawBandWidths(int mean, int below, int above, int j, int shape) {
    const int width = j < 0 ? below : above;
    return DrawBand(mean, width, j, shape);
}

int FloorDiv10(int v) { return v >= 0 ? v / 10 : -((-v + 9) / 10); }
}  // namespace

int CLeagueLogic::RandomTriangular(int lo, int hi) {
    const int64_t half = (static_cast<int64_t>(hi) + 1 - lo) / 2 + 1;
    const int64_t r1 = RandomDraw();
    const int64_t r2 = RandomDraw();
    // r2 x half x half passes 64 bits for the widest ranges (half up to 2^31): 128 bits. The
    // plays' ranges are narrow, and below 2^24 the product fits in 64 bits, the same quotient
    // without the 128-bit division.
    const uint64_t h = static_cast<uint64_t>(half < 0 ? -half : half);
    uint64_t u;
    if (h < (1u << 24)) {
        u = h * h * static_cast<uint64_t>(r2) / 32767u;
    } else {
        const unsigned __int128 square = static_cast<unsigned __int128>(h) * h;
        u = static_cast<uint64_t>(square * static_cast<uint64_t>(r2) / 32767u);
    }
    const int64_t off = static_cast<int64_t>(WholeSqrt(u));
    const int64_t v = (2 * r1) / 32767 == 1 ? hi - (off - 1) : lo + off - 1;
    return Clamp(v, lo, hi);
}

// A reversed band (hi below lo) gives lo, as a uniform draw does.
int CLeagueLogic::RandomPowerRising(int lo, int hi, int shape, int spread) {
    if (hi < lo) return lo;
    return Clamp(static_cast<int64_t>(hi) + 1 - PowerBandValue(lo, hi, shape, spread), lo, hi);
}

int CLeagueLogic::RandomPowerFalling(int lo, int hi, int shape, int spread) {
    if (hi < lo) return lo;
    return Clamp(static_cast<int64_t>(lo) + PowerBandValue(lo, hi, shape, spread) - 1, lo, hi);
}

int CLeagueLogic::RandomBell(int mean, int w, int lowMode, int highMode) {
    const int a = RandomRange(0, 999);
    const int b = RandomRange(0, 99);
    int j;
    if (a <= 21) j = -3;
    else if (a <= 156) j = -2;
    else if (a <= 498) j = -1;
    else if (a <= 840) j = 0;
    else if (a <= 975) j = 1;
    else if (a <= 997) j = 2;
    else if (b <= 3) j = -5;
    else if (b <= 49) j = -4;
    else if (b <= 96) j = 3;
    else j = 4;
    // A confined side takes its outermost allowed band instead of anything further out.
    if (lowMode >= 1 && lowMode <= 3 && j < -lowMode) j = -lowMode;
    if (highMode >= 1 && highMode <= 3 && j > highMode - 1) j = highMode - 1;
    // Shapes fall off symmetrically from 18 next to the mean to 14 in the outermost bands.
    const int shape = j < 0 ? 19 + j : 18 - j;
    return DrawBand(mean, w, j, shape);
}

int CLeagueLogic::RandomLongUpperTail(int mean, int w) {
    static const struct {
        int upTo, j, shape;
    } kBands[] = {{90, -2, 18}, {617, -1, 16}, {872, 0, 16}, {981, 1, 15}, {987, 2, 14}, {991, 3, 13},
                  {994, 4, 13}, {996, 5, 12},  {997, 6, 12}, {998, 7, 12}, {999, 8, 12}};
    const int a = RandomRange(0, 999);
    for (const auto& band : kBands)
        if (a <= band.upTo) return DrawBand(mean, w, band.j, band.shape);
    return mean;
}

int CLeagueLogic::RandomHeavyTail(int mean, int w, int lowAdjust, int highAdjust) {
    int a = RandomRange(0, 999);
    const int b = RandomRange(0, 99);
    // The spread is held to 0..100 tenths: a play whose adjustments took it below 0 draws with
    // no spread rather than from reversed bands.
    const int W = std::clamp(w, 0, 100);
    const int H = W / 2;
    if (a < 212 && b < 50 - lowAdjust) a = 212;
    if (a >= 212 && a < 422 && b < lowAdjust - 50) a = 211;
    if (a > 900 && b < 50 - highAdjust) a = 900;
    if (a >= 803 && a < 901 && b < highAdjust - 50) a = RandomRange(901, 999);

    static const struct {
        int upTo, j, shape;
    } kBands[] = {{3, -4, 14},  {30, -3, 16}, {211, -2, 18}, {588, -1, 12}, {900, 0, 20}, {965, 1, 19},
                  {984, 2, 18}, {990, 3, 18}, {993, 4, 17},  {995, 5, 17},  {996, 6, 16}, {997, 7, 16}};
    static const struct {
        int upTo, j, shape;
    } kTails[] = {{6, -5, 12},  {7, -6, 12},  {8, -7, 12},  {9, -8, 12},  {31, 8, 15},  {47, 9, 15},
                  {59, 10, 14}, {67, 11, 14}, {75, 12, 13}, {83, 13, 13}, {91, 14, 12}, {99, 15, 12}};
    int v = mean;
    if (a <= 997) {
        for (const auto& band : kBands)
            if (a <= band.upTo) {
                v = DrawBandWidths(mean, H, W, band.j, band.shape);
                break;
            }
    } else {
        const int c = RandomRange(0, 99);
        for (const auto& band : kTails)
            if (c <= band.upTo) {
                v = DrawBandWidths(mean, H, W, band.j, band.shape);
                break;
            }
    }
    return FloorDiv10(v);
}

int CLeagueLogic::RandomPeaked(int lo, int hi, int mid, int percentBelow, int shapeBelow, int shapeAbove) {
    const int64_t r = RandomDraw();
    if (r * 100 / 32767 < percentBelow) {
        const int64_t top = PowTrunc(static_cast<double>(mid - lo), shapeBelow / 10.0);
        const int64_t v = PowTrunc(static_cast<double>(RandomDraw() * top / 32767), 10.0 / shapeBelow);
        const int64_t result = lo + v;
        return static_cast<int>(result > mid - 1 ? mid - 1 : result);
    }
    const int64_t top = PowTrunc(static_cast<double>(static_cast<int64_t>(hi) + 1 - mid), shapeAbove / 10.0);
    const int64_t v = PowTrunc(static_cast<double>(RandomDraw() * top / 32767), 10.0 / shapeAbove);
    const int64_t result = hi - v;
    return static_cast<int>(result < mid ? mid : result);
}
