// The power bands draw some hundreds of roots a game, and the power function is the dearest
// part of a draw. A short logarithm and exponential (series good to about 1e-11) give the same
// whole part for nearly every draw at half the cost; the power function is still asked
// wherever they might not.
//
// Why it stays exact: the series put the root within about 1e-11 (relative) of the true power,
// and the power function is within a unit in the last place of it, so a root further than
// 1e-9 from every whole number truncates as the power function's does. Nearer ones (the
// perfect powers among them, where the two may fall on different sides) go to the power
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
constexpr double kSqrt2 = 1.4142135623730951;

// log2 x for x at least 1, within about 1e-12: the exponent, and the mantissa (brought within
// a factor of sqrt 2 of 1) by the series of its atanh form.
double Log2(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int exponent = static_cast<int>(bits >> 52) - 1023;
    bits = (bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull;
    double f;
    std::memcpy(&f, &bits, sizeof f);
    if (f > kSqrt2) {
        f *= 0.5;
        ++exponent;
    }
    const double t = (f - 1) / (f + 1), t2 = t * t;
    const double series =
        1 + t2 * (1.0 / 3 + t2 * (1.0 / 5 + t2 * (1.0 / 7 + t2 * (1.0 / 9 + t2 * (1.0 / 11 + t2 * (1.0 / 13))))));
    return exponent + 2 * t * series * kLog2OfE;
}

// 2 to the power y for y in 0-62, within about 1e-11: the nearest whole power, and the rest
// (at most a half) by the exponential series.
double Exp2(double y) {
    const int whole = static_cast<int>(y + 0.5);
    const double z = (y - whole) * kLn2;
    const double rest =
        1 + z * (1 + z * (1.0 / 2 + z * (1.0 / 6 + z * (1.0 / 24 + z * (1.0 / 120 + z * (1.0 / 720 +
            z * (1.0 / 5040 + z * (1.0 / 40320 + z * (1.0 / 362880)))))))));
    const std::uint64_t bits = static_cast<std::uint64_t>(whole + 1023) << 52;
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
