#pragma once
// A weighted draw's slot among running totals, found with no branch on the draw.

// The index of the first running total of the N weights from `weights` that is above r, or the
// fallback when none is. Every total is compared and the first found from the bits: a branch on a
// fresh draw would be mispredicted at random. The weights may have any sign (a team's odds are
// read as stored); the totals are summed in 64 bits, so no sum of ints overflows.
template <int N, typename Weight>
int FirstTotalAbove(const Weight* weights, int r, int fallback) {
    static_assert(N > 0 && N <= 32, "one bit per total");
    long long run = 0;
    unsigned above = 0;
    for (int k = 0; k < N; ++k) {
        run += weights[k];
        above |= static_cast<unsigned>(run > r) << k;
    }
    return above != 0 ? __builtin_ctz(above) : fallback;
}
