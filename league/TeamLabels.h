#pragma once
// How every screen names a team in a label: its home city's name, and when another team of the
// league has a home city of the same name, a blank and the first letter of the team's own
// nickname, so that two clubs of one city read "Bexley G" and "Bexley J". Only the league's
// teams (below the team count) have labels; a slot above it, or outside 0-31, is "".
#include <string>

#include "league/LeagueBlocks.h"

// `cities` holds each team's home-city index, `nicknames` each team's nickname (30-character
// slots), as the screens keep them.
std::string TeamLabel(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team);
