#pragma once
// Checks of a league's season that the autoplay harness and the tests run after every stage:
// schedule symmetry and game counts, standings consistent with the results, the playoff seeds,
// one champion, and the saved game's index files against the counts; and, for each game as it
// ends, who kicked and punted.
#include <string>
#include <vector>

#include "league/LeagueLogic.h"

class CGameWindowDlg;

namespace SeasonInvariants {

// Every fault found, one line each; empty when the league is sound.
std::vector<std::string> Check(CLeagueLogic& logic);

// One finished game: no player who is neither a kicker nor a punter tried a field goal or an
// extra point or punted while his side dressed an able kicker or punter. The kicking units take
// the depth chart's punter, place kicker or kickoff kicker, else a fresh punter or kicker, and
// fall back on anybody else only when those are gone.
std::vector<std::string> CheckGameKickers(const CGameWindowDlg& game);

}  // namespace SeasonInvariants
