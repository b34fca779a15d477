#pragma once
// The root a power band takes of its draw: x to the power 10 / shape, truncated toward zero
// to a whole number, exactly as truncating std::pow(x, 10.0 / shape) gives it.
#include <cstdint>

namespace band_root {
// The largest draw worked out without the power function (see BandRoot.cpp). A band whose
// values times its spread come to about 700 or fewer draws below it at every checked shape.
constexpr double kCheckedLimit = 262144;
// The shapes worked out without it: those of the plays' bell-like draws but the square root.
constexpr int kFirstCheckedShape = 11, kLastCheckedShape = 19;
}  // namespace band_root

// A floating value truncated toward zero to a whole number, defined for every input: NaN
// gives 0 and values beyond the 64-bit range give its ends.
std::int64_t TruncToInt64(double x);

// x: a whole number at least 0 (NaN gives 0, values beyond 64 bits the ends of that range).
std::int64_t BandRoot(double x, int shape);
// The same by the power function alone, as a reference for the above.
std::int64_t BandRootByPower(double x, int shape);
