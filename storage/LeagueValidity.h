#pragma once
// The values a league in play must hold for the rules to work on it: the league-state words
// that select something (phase, stage, user team, team count, mail slot, pick owners), the
// teams' cities and depth charts, the schedule, the players' teams, positions, injuries,
// contracts and agents, and the staff's teams. A league built by New Game passes it; a loaded
// save must pass it too, or it is refused as damaged before it replaces the league in play.
//
// The checks are of ranges and cross-references only: a value a rule can index with, loop on
// or compare against must lie where the rules expect it. They never judge play (a weak roster,
// an odd contract) and never change anything.
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"
#include "storage/SavedGameFile.h"

namespace LeagueValidity {

// The team code the season's end gives a player who retires (one elected to the hall of fame
// gets kTeamHallOfFame); no other code of 100 or more is ever written.
constexpr int kTeamRetired = 299;

struct Fault {
    SaveFailure part;  // the load message it is reported under
    std::string what;  // for the developer: the record, the word and its value
};

// Every fault of the league in `b` (counts, install tables and universe settings included);
// empty when the league is sound. `limit` caps the list (a badly damaged save has thousands).
std::vector<Fault> Check(const LeagueBlocks& b, size_t limit = 20);

}  // namespace LeagueValidity
