#pragma once
// What the roster screen shows and prints besides its rows: the cap summary of the shown team
// (players under contract and active, the cap, the room, the most a new player may cost, the
// money lost to old contracts this year and next, and next year's committed cap), and the
// printed roster.
#include <string>
#include <vector>

#include "league/LeagueLogic.h"
#include "roster/RosterTable.h"

// The summary's texts, as its eight read-only fields show them; for the free agents only the
// cap has one.
struct RosterCapSummary {
    std::string underContract, active;
    std::string salaryCap, room, maxForNewPlayer, lostThisYear, lostNextYear, usedNextYear;
};

namespace RosterSummary {

// Whether the money for the year's draft picks is held back from a new player's maximum: from
// staff hiring until the amateur draft is done, and before the expansion draft.
bool HoldsRookieReserve(int phase);
// The summary of the listed rows (each counted once) for team t, or the free agents.
RosterCapSummary Summarize(CLeagueLogic& logic, const std::vector<RosterRow>& rows, int shownTeam);

// The printed roster: the title, the heading of the view, one line per row in the order
// given (row indexes), the legend and, for a team, the summary.
std::vector<std::string> PrintLines(const std::vector<RosterRow>& rows, const std::vector<int>& order, int view,
                                    const std::string& teamName, bool freeAgents, bool chemistry,
                                    const RosterCapSummary& summary);

}  // namespace RosterSummary
