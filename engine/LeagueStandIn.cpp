// Temporary rules-object stand-in (see LeagueStandIn.h).
#include "engine/LeagueStandIn.h"

#include <cmath>

namespace {
// One state serves all CLeagueLogic objects, so each draw anywhere moves the sequence on for the
// others.
std::uint32_t g_state = 1;
int NextDraw() {
    // This is the recurrence of the Microsoft C library's rand. The unsigned product wraps on
    // purpose, and the result lies between 0 and 32767. From state 1 the first draw is 2745024 >>
    // 16 = 41.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 32767u);
}
}  // namespace

// The same seed repeats the same numbers only if the callers also draw in the same order.
void SeedRandomGenerator(std::uint32_t seed) { g_state = seed; }

int CLeagueLogic::RandomRange(int lo, int hi) {
    int r = NextDraw();
    // Dividing by 32767 lets the largest draw reach hi + 1, so the upper clamp is needed: for 0 to
    // 99 a draw of 16384 gives 50, and 32767 gives 100, cut to 99. When hi is below lo, the two
    // clamps together return lo.
    long long v = lo + static_cast<long long>(r) * (static_cast<long long>(hi) + 1 - lo) / 32767;
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}

int CLeagueLogic::PowerDraw(int lo, int hi, int s, int k) {
    long long N = static_cast<long long>(hi) - lo + 1;
    long long n = N * k;
    // Taking a uniform draw up to n^(s/10) and then the inverse power favours large values, more
    // strongly as s grows above 10.
    double P = std::trunc(std::pow(static_cast<double>(n), s / 10.0));
    long long y = 0;
    for (int guard = 0; guard < 1000; ++guard) {
        long long x = static_cast<long long>(NextDraw() * P / 32767.0);
        y = static_cast<long long>(std::pow(static_cast<double>(x), 10.0 / s));
        // Only the top N of the n values are kept, which flattens the curve as k grows. For N = 10
        // and k = 2, results below 10 are drawn again and 10 is subtracted from the rest. After
        // 1000 misses the answer is 0.
        if (y >= n - N) break;
        y = n - N;
    }
    return static_cast<int>(y - (n - N));
}

int CLeagueLogic::RandomPowerRising(int lo, int hi, int s, int k) {
    // Adding the draw to lo crowds results towards hi; RandomPowerFalling subtracts it from hi and
    // crowds them towards lo.
    int v = lo + PowerDraw(lo, hi, s, k);
    return v < lo ? lo : v;
}

int CLeagueLogic::RandomPowerFalling(int lo, int hi, int s, int k) {
    int v = hi - PowerDraw(lo, hi, s, k);
    return v > hi ? hi : v;
}

int CLeagueLogic::RandomLongUpperTail(int m, int w) {
    // One draw picks a band of width w, and the bands on both sides lean towards m. With m = 21
    // and w = 6 nothing falls much below 9, while a 999 reaches about 69 to 75.
    int r = RandomRange(0, 999);
    if (r <= 90) return RandomPowerRising(m - 2 * w, m - w, 18, 2);
    if (r <= 617) return RandomPowerRising(m - w, m, 16, 2);
    if (r <= 872) return RandomPowerFalling(m, m + w, 16, 2);
    if (r <= 981) return RandomPowerFalling(m + w, m + 2 * w, 15, 2);
    if (r <= 987) return RandomPowerFalling(m + 2 * w, m + 3 * w, 14, 2);
    if (r <= 991) return RandomPowerFalling(m + 3 * w, m + 4 * w, 13, 2);
    if (r <= 994) return RandomPowerFalling(m + 4 * w, m + 5 * w, 13, 2);
    if (r <= 996) return RandomPowerFalling(m + 5 * w, m + 6 * w, 12, 2);
    if (r == 997) return RandomPowerFalling(m + 6 * w, m + 7 * w, 12, 2);
    if (r == 998) return RandomPowerFalling(m + 7 * w, m + 8 * w, 12, 2);
    return RandomPowerFalling(m + 8 * w, m + 9 * w, 12, 2);
}

// The same draws as the league's rules object.
int CLeagueLogic::RandomTriangular(int lo, int hi) {
    const long long half = (static_cast<long long>(hi) + 1 - lo) / 2 + 1;
    const long long r1 = NextDraw();
    const long long r2 = NextDraw();
    // The square root makes larger offsets likelier, so results gather in the middle. For 0 to 9
    // half is 6, and r2 = 16384 gives an offset of 4: 3 in the lower half or 6 in the upper. An
    // offset of 0 would fall just outside and is clamped.
    const long long off = static_cast<long long>(std::sqrt(static_cast<double>(r2 * half * half / 32767)));
    long long v = (2 * r1) / 32767 == 1 ? hi - (off - 1) : lo + off - 1;
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}

int CLeagueLogic::RandomBell(int mean, int w, int lowCap, int highCap) {
    const int a = RandomRange(0, 999);
    // This second draw is always made but matters only when the first is 998 or 999, where it
    // picks one of the outermost bands.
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
    // A capped side takes its outermost allowed band instead of anything further out.
    if (lowCap >= 1 && lowCap <= 3 && j < -lowCap) j = -lowCap;
    // Band 0 is already the first one above the mean, hence the minus 1. A cap outside 1 to 3 sets
    // no limit.
    if (highCap >= 1 && highCap <= 3 && j > highCap - 1) j = highCap - 1;
    // Bands equally far from the mean get the same shape: -1 and 0 both use 18, -3 and 2 both use
    // 16.
    const int shape = j < 0 ? 19 + j : 18 - j;
    const int lo = mean + j * w, hi = mean + (j + 1) * w;
    return j < 0 ? RandomPowerRising(lo, hi, shape, 2) : RandomPowerFalling(lo, hi, shape, 2);
}

int CLeagueLogic::RandomHeavyTail(int m, int w, int a, int b) {
    int W = w > 100 ? 100 : w;
    int H = W / 2;
    int p = RandomRange(0, 999);
    int q = RandomRange(0, 99);
    // At 50, a and b change nothing. With a = 30, a fifth of the low draws move up to the band
    // next to m; with a = 70, a fifth of those from 212 to 421 move down one band. Below, b does
    // the same for the upper tail.
    if (p < 212 && q < 50 - a) p = 212;
    else if (p >= 212 && p < 422 && q < a - 50) p = 211;
    if (p > 900 && q < 50 - b) p = 900;
    else if (p >= 803 && p < 901 && q < b - 50) p = RandomRange(901, 999);
    int v;
    auto rise = [&](int lo, int hi, int s) { return RandomPowerRising(lo, hi, s, 2); };
    auto fall = [&](int lo, int hi, int s) { return RandomPowerFalling(lo, hi, s, 2); };
    if (p <= 3) v = rise(m - 4 * H, m - 3 * H, 14);
    else if (p <= 30) v = rise(m - 3 * H, m - 2 * H, 16);
    else if (p <= 211) v = rise(m - 2 * H, m - H, 18);
    else if (p <= 588) v = rise(m - H, m, 12);
    else if (p <= 900) v = fall(m, m + W, 20);
    else if (p <= 965) v = fall(m + W, m + 2 * W, 19);
    else if (p <= 984) v = fall(m + 2 * W, m + 3 * W, 18);
    else if (p <= 990) v = fall(m + 3 * W, m + 4 * W, 18);
    else if (p <= 993) v = fall(m + 4 * W, m + 5 * W, 17);
    else if (p <= 995) v = fall(m + 5 * W, m + 6 * W, 17);
    else if (p == 996) v = fall(m + 6 * W, m + 7 * W, 16);
    else if (p == 997) v = fall(m + 7 * W, m + 8 * W, 16);
    else {
        // The last two values of p need another draw to spread them over the extreme bands, ten in
        // a hundred on the low side and the rest on the high side.
        int q2 = RandomRange(0, 99);
        if (q2 < 7) v = rise(m - 5 * H, m - 4 * H, 12);
        else if (q2 == 7) v = rise(m - 6 * H, m - 5 * H, 12);
        else if (q2 == 8) v = rise(m - 7 * H, m - 6 * H, 12);
        else if (q2 == 9) v = rise(m - 8 * H, m - 7 * H, 12);
        else if (q2 <= 31) v = fall(m + 8 * W, m + 9 * W, 15);
        else if (q2 <= 47) v = fall(m + 9 * W, m + 10 * W, 15);
        else if (q2 <= 59) v = fall(m + 10 * W, m + 11 * W, 14);
        else if (q2 <= 67) v = fall(m + 11 * W, m + 12 * W, 14);
        else if (q2 <= 75) v = fall(m + 12 * W, m + 13 * W, 13);
        else if (q2 <= 83) v = fall(m + 13 * W, m + 14 * W, 13);
        else if (q2 <= 91) v = fall(m + 14 * W, m + 15 * W, 12);
        else v = fall(m + 15 * W, m + 16 * W, 12);
    }
    // The bands are in tenths. Rounding down keeps negative results consistent: -15 becomes -2,
    // where integer division would give -1.
    return static_cast<int>(std::floor(v / 10.0));
}

int CLeagueLogic::PlayingCondition(int player) const {
    if (!m_pPlayers || player < 0) return 100;
    const PlayerRecord& p = m_pPlayers[player];
    int type = p.w[16];
    int weeks = p.w[19];
    if (weeks >= 1000) weeks -= 1000;
    // Without a usable injury record the player counts as fully fit. Types are numbered from 1, so
    // 0 must be turned away before the table is indexed with type - 1.
    if (type <= 0 || weeks <= 0 || !m_pInjuryTypes || !m_pLeagueCounts) return 100;
    if (type > m_pLeagueCounts->w[11]) return 100;
    const InjuryType& t = m_pInjuryTypes[type - 1];
    int impact = t.w[5] >= 100 ? 100 : t.w[5];
    if (weeks == 666) impact = 0;
    int cond = 100 - impact;
    // At or below the injury's own threshold the player cannot play at all: an impact of 30 leaves
    // 70, which becomes 0 if w[6] is 75 but stays 70 if it is 60.
    return cond <= t.w[6] ? 0 : cond;
}

void CLeagueLogic::PutString(const char* text, std::FILE* file) {
    if (!file || !text) return;
    // The flag is only ever set here, so one failed write stays on record through later successful
    // ones.
    if (std::fputs(text, file) < 0) m_diskFull = true;
}

void CLeagueLogic::FlushFile(std::FILE* file) {
    // Buffered text may fail only when it is flushed, so the result is checked here as well as in
    // PutString.
    if (file && std::fflush(file) != 0) m_diskFull = true;
}
