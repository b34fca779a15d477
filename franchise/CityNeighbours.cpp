// The teams around a city.
#include "franchise/CityNeighbours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The root is cut to whole miles. With no other team found, the starting 999999999 gives 31622, so
// callers can tell that case by closestCity being -1.
int CityNeighbours::ClosestMiles() const { return static_cast<int>(std::sqrt(static_cast<double>(closestSquared))); }

CityNeighbours FindCityNeighbours(const CityRecord* cities, int cityCount, const int teamCities[32], int teams,
                                  int city) {
    CityNeighbours n;
    if (city < 0 || city >= cityCount) return n;
    const int count = std::clamp(teams, 0, 32);
    for (int t = 0; t < count; ++t)
        if (teamCities[t] == city) n.homeTeam = t;
    const CityRecord& here = cities[city];
    for (int t = 0; t < count; ++t) {
        const int home = teamCities[t];
        // A team whose home lies outside the table is skipped too, which keeps the lookups below
        // in bounds.
        if (home == city || home < 0 || home >= cityCount) continue;
        // Each leg is cut to whole miles before it is squared: a latitude difference of 10 is 7.1
        // and counts as 7.
        const int a = static_cast<int>(std::abs(cities[home].Latitude() - here.Latitude()) * 0.71);
        const int b = static_cast<int>(std::abs(cities[home].Longitude() - here.Longitude()) * 0.59);
        const long long d = 1LL * a * a + 1LL * b * b;
        if (d < n.closestSquared) {
            n.closestSquared = d;
            n.closestCity = home;
        }
        for (int band = 0; band < CityNeighbours::kBands; ++band) {
            const long long miles = CityNeighbours::kBandMiles[band];
            // Exactly 50 miles (2500 squared) misses the first band.
            n.within[band] += d < miles * miles;
        }
    }
    return n;
}
