// City distances and how strongly a free agent favours teams near home.
#include "league/LeagueLogic.h"

#include <cmath>
#include <cstdlib>

int CLeagueLogic::CityDistance(int city, int a, int b) const {
    const CityRecord& c = m_pCities[city];
    const int y = static_cast<int>(std::abs(a - c.Latitude()) * 0.71);
    const int middle = (a + c.Latitude()) / 2;
    // East-west miles shrink toward the pole.
    const int k = static_cast<int>((9000 - middle) * 0.038) + 76;
    // With a middle latitude of 4100, k is 186 + 76 = 262, so a longitude gap of 1000 counts as
    // 524 miles.
    const long long x = static_cast<long long>(std::abs(b - c.Longitude())) * k / 500;
    return static_cast<int>(std::sqrt(static_cast<double>(x * x + static_cast<long long>(y) * y)));
}

int CLeagueLogic::DistancePreference(int team, int a, int b) const {
    const int teams = std::min(m_pLeagueState->TeamCount(), 32);
    int d[32] = {};
    long long sum = 0;
    for (int t = 0; t < teams; ++t) {
        d[t] = CityDistance(m_pTeams[t].City(), a, b);
        sum += d[t];
    }
    const long long m = sum / 55;
    long long totalA = 0;
    long long mine = 0;
    for (int i = 0; i < teams; ++i) {
        int count = 0;
        for (int j = 0; j < teams; ++j) {
            // Up to three points against each team: for being nearer, for being nearer by more
            // than m, and for being less than m farther away.
            count += d[i] < d[j];
            count += d[i] < d[j] - m;
            count += d[i] < d[j] + m;
        }
        totalA += count;
        if (i == team) mine = count;
    }
    long long avg = totalA / 32;
    // Keeps the division below from dividing by zero when no team scores, as when all distances
    // are 0.
    if (avg < 1) avg = 1;
    const long long r = mine * 100 / avg;
    long long f = r <= 100 ? 100 - (100 - r) / 8 : 100 + (r - 100) / 8;
    // The result jumps from 112 to 120: r = 203 gives 112 and stays, r = 204 gives 113 and becomes
    // 120.
    if (f > 112) f = 120;
    if (f < 90) f = 90;
    return static_cast<int>(f);
}
