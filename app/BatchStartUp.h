#pragma once
// What start-up reads before a new game, for programs that build a league without the
// view (autoplay, the benchmarks, the screen pictures, tests): paths, nicknames, city names
// and records, the other install tables and the name libraries' entry counts.
#include <string>

#include "league/LeagueBlocks.h"
#include "storage/NewLeague.h"

// False with a line saying what could not be read.
bool LoadInstallForNewLeague(LeagueBlocks& blocks, NewLeagueRequest& request, const std::string& install,
                             const std::string& universe, std::string* error = nullptr);
