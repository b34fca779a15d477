#pragma once
// A digest of a league's results: the league state, the schedule (every score), the team
// records (standings), the players with their season lines and quarterback records
// (statistics, injuries, ratings), the staff, the season history, the week performances and
// the record book. Two runs of the same seeded season must give the same digest; the speed
// work is checked against it.
#include <cstdint>
#include <string>

#include "league/LeagueBlocks.h"

uint64_t LeagueDigest(const LeagueBlocks& blocks);

// The digests of each part, "part=hex" separated by spaces, to tell which part differs.
std::string LeagueDigestParts(const LeagueBlocks& blocks);
