#pragma once
// Checks of a league's season that the autoplay harness and the tests run after every stage:
// schedule symmetry and game counts, standings consistent with the results, the playoff seeds,
// one champion, and the saved game's index files against the counts.
#include <string>
#include <vector>

#include "league/LeagueLogic.h"

namespace SeasonInvariants {

// Every fault found, one line each; empty when the league is sound.
std::vector<std::string> Check(CLeagueLogic& logic);

}  // namespace SeasonInvariants
