#pragma once
// A city among the league's teams: the team that calls it home (the last such team), or else
// the closest team's city and its distance, and how many teams lie within 50, 100, 250 and 500
// miles by a flat measure (0.71 miles a hundredth of latitude, 0.59 of longitude). Teams at home
// in the city itself are not counted.
#include "league/InstallRecords.h"

struct CityNeighbours {
    static constexpr int kBands = 4;
    static constexpr int kBandMiles[kBands] = {50, 100, 250, 500};
    int homeTeam = -1;  // the last team at home here, -1 for none
    int closestCity = -1;  // the home city of the closest other team (the lowest index on a tie)
    long long closestSquared = 999999999;  // its squared distance in miles
    int within[kBands] = {};  // teams within each band (a team counts in every band it is in)

    int ClosestMiles() const;
};

// teamCities: each team's home city; cities: the city table of `cityCount` records.
CityNeighbours FindCityNeighbours(const CityRecord* cities, int cityCount, const int teamCities[32], int teams,
                                  int city);
