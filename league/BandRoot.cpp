// The power bands draw some hundreds of roots a game, and the power function is the dearest
// part of a draw. A table-led logarithm and exponential give the same whole part for nearly
// every draw in a short chain of arithmetic (the draw loop and what the play makes of its value
// wait on it); the power function is still asked wherever they might not.
//
// Why it stays exact: the logarithm and exponential put the root within about 1e-10 (relative)
// of the true power, and the power function is within a unit in the last place of it, so a root
// further than 1e-9 from every whole number truncates as the power function's does. Nearer ones
// (the perfect powers among them, where the two may fall on different sides) go to the power
// function. The rule is not left to that argument alone: BandRootTest compares it with the
// power function for every whole draw up to kCheckedLimit at every checked shape, which are
// the only draws it takes.
#include "league/BandRoot.h"

#include <cmath>
#include <cstring>

std::int64_t TruncToInt64(double x) {
    if (!(x == x)) return 0;
    if (x >= 9.2e18) return INT64_MAX;
    if (x <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(x);
}

namespace {

constexpr double kLn2 = 0.69314718055994531;
constexpr double kLog2OfE = 1.4426950408889634;

// The logarithm splits the mantissa by its leading 7 bits into pieces, each with the reciprocal
// of its middle and that middle's log2; the exponential splits its argument into 64ths, each
// with its power of two. Both are worked out once, to a double's precision.
constexpr int kLogBits = 7, kLogPieces = 1 << kLogBits, kExpSteps = 64;
struct RootTables {
    double reciprocal[kLogPieces], log2OfMiddle[kLogPieces];
    double step[kExpSteps];  // 2 to the power j / 64
    RootTables() {
        for (int i = 0; i < kLogPieces; ++i) {
            reciprocal[i] = 1 / (1 + (i + 0.5) / kLogPieces);
            log2OfMiddle[i] = static_cast<double>(-std::log2(static_cast<long double>(reciprocal[i])));
        }
        for (int j = 0; j < kExpSteps; ++j)
            step[j] = static_cast<double>(std::exp2(static_cast<long double>(j) / kExpSteps));
    }
};
const RootTables kTables;

// log2 x for x at least 1, within about 1e-10: the exponent, the log2 of the mantissa's piece,
// and the rest r = mantissa / middle - 1 (|r| below 1/256) by three terms of the series of
// log2(1 + r), evaluated as two independent halves so the chain stays short.
double Log2(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int exponent = static_cast<int>(bits >> 52) - 1023;
    const int piece = static_cast<int>(bits >> (52 - kLogBits)) & (kLogPieces - 1);
    bits = (bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull;
    double f;
    std::memcpy(&f, &bits, sizeof f);
    const double r = f * kTables.reciprocal[piece] - 1, r2 = r * r;
    constexpr double c1 = kLog2OfE, c2 = -kLog2OfE / 2, c3 = kLog2OfE / 3;
    return (exponent + kTables.log2OfMiddle[piece]) + (r * c1 + r2 * (c2 + r * c3));
}

// 2 to the power y for y in 0-62, within about 1e-10: the nearest 64th k / 64, whose power is
// 2^(k / 64 whole) times a table step, and the rest (at most 1/128) by three terms of the
// exponential series, again in two halves.
double Exp2(double y) {
    constexpr double kShifter = 6755399441055744.0;  // 1.5 x 2^52: adding it rounds to a whole number
    const double shifted = y * kExpSteps + kShifter;
    std::uint64_t k;
    std::memcpy(&k, &shifted, sizeof k);
    const double r = y * kExpSteps - (shifted - kShifter);
    constexpr double z = kLn2 / kExpSteps, c1 = z, c2 = z * z / 2, c3 = z * z * z / 6;
    const double rest = (1 + r * c1) + (r * r) * (c2 + r * c3);
    std::uint64_t bits;
    std::memcpy(&bits, &kTables.step[k % kExpSteps], sizeof bits);
    bits += (k / kExpSteps % 1024) << 52;
    double scale;
    std::memcpy(&scale, &bits, sizeof scale);
    return rest * scale;
}

// 10 / shape for the checked shapes, by shape.
constexpr double kPower[band_root::kLastCheckedShape + 1] = {0,        10 / 1.0,  10 / 2.0,  10 / 3.0,  10 / 4.0,
                                                             10 / 5.0, 10 / 6.0,  10 / 7.0,  10 / 8.0,  10 / 9.0,
                                                             1,        10 / 11.0, 10 / 12.0, 10 / 13.0, 10 / 14.0,
                                                             10 / 15.0, 10 / 16.0, 10 / 17.0, 10 / 18.0, 10 / 19.0};
}  // namespace

std::int64_t BandRootByPower(double x, int shape) { return TruncToInt64(std::pow(x, 10.0 / shape)); }

std::int64_t BandRoot(double x, int shape) {
    using namespace band_root;
    if (x >= 2 && x <= kCheckedLimit && shape >= kFirstCheckedShape && shape <= kLastCheckedShape) {
        const double root = Exp2(Log2(x) * kPower[shape]);
        const double whole = static_cast<double>(static_cast<std::int64_t>(root));
        const double margin = root * 1e-9;
        if (root - whole > margin && whole + 1 - root > margin) return static_cast<std::int64_t>(whole);
    }
    return BandRootByPower(x, shape);
}
