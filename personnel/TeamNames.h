#pragma once
// How the personnel screens name teams and compare texts.
#include <string>

#include "league/LeagueBlocks.h"

// A team's place name: its city name, with a blank and the first letter of its own nickname
// when another of the league's teams has the same city name. `cities` holds each team's city
// index, `nicknames` each team's nickname (30-character slots).
std::string TeamPlaceName(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team);
// The city abbreviation of a team (5-character slots), "" when its city has none.
std::string TeamCityAbbrev(const LeagueBlocks& blocks, const int cities[32], int team);
// Compares texts with ASCII letters folded: below 0, 0 or above 0.
int CompareTextNoCase(const std::string& a, const std::string& b);
