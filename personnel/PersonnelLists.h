#pragma once
// What the free-agency screens' lists share: how they name teams, the sort order of number
// columns, and the row icons.
#include <string>

#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "platform/ImageList.h"

// A team's place name: the league's team label (league/TeamLabels.h).
std::string TeamPlaceName(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team);
// The city abbreviation of a team (5-character slots), "" when its city has none.
std::string TeamCityAbbrev(const LeagueBlocks& blocks, const int cities[32], int team);
// Number columns: below 0 when a sorts first.
inline int SortDescending(int a, int b) { return a == b ? 0 : a > b ? -1 : 1; }
inline int SortAscending(int a, int b) { return a == b ? 0 : a < b ? -1 : 1; }
// Gives the list the shared strip of 12 x 12 row icons (made on first use).
void UseIconStrip(CMarrList& list, CImageList& images);
