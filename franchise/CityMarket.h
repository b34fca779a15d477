#pragma once
// City market scores: how much every city without a team wants one (city word 20), and each
// team's market factor (team word 1246) and default ticket prices from its home city's
// economy, its fans and its stadium. Run once when a new league is built and at every season
// rollover; it shows nothing and posts no mail.
#include "league/LeagueLogic.h"

// The economic percentiles of every city: income (richest 100), poverty (lowest rate highest)
// and entertainment competition (least competition highest), from ranks over all cities,
// ties to the lowest city index. Shared with the season-ticket sale.
struct CityPercentiles {
    int income[UniverseSettings::kMaxCities] = {};
    int poverty[UniverseSettings::kMaxCities] = {};
    int competition[UniverseSettings::kMaxCities] = {};
};
void ComputeCityPercentiles(const CityRecord* cities, int count, CityPercentiles& out);

// Rates every city and sets every team's market factor and prices; with keepUserPrices non-zero
// the user's team keeps its six price words. Reads the settings, league state, team and city
// blocks the logic points to.
void UpdateCityMarkets(CLeagueLogic& logic, int keepUserPrices);
