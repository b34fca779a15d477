#pragma once
// The season rollover, the End Season step of the league year: in one pass it closes the
// finished season (final standings, draft order, franchise values, balance sheets, the owner's
// evaluation of every general manager and the general-manager records) and opens the next
// (year, television contract and salary cap, fans, cities and stadiums, staff, the schedule,
// retirements, contracts, the Hall of Fame, the season's archive and fresh statistics lines),
// tells the user by mail and leaves the league in staff hiring, or retired when the owner
// fires the user.
//
// The new season is built aside, on a copy of the league, and replaces the view's league only
// when every step succeeded: a missing name library or schedule template, or an archive that
// cannot be written, shows its message and leaves the league as it was before End Season.
// Only then are the general-manager records written.
#include <functional>
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

// What the rollover needs of libraries built after it and of its host; empty ones are skipped.
struct SeasonRolloverServices {
    std::function<void(CLeagueLogic&, int keepUserPrices)> updateCityMarkets;
    std::function<void(bool)> waitCursor;
    // The date text of the general-manager records; empty: today's.
    std::function<std::string()> today;
};

struct SeasonRolloverOutcome {
    bool rolledOver = false;  // the view holds the new season
    bool fired = false;  // ... and the owner fired the user (phase: retired)
    bool saveWanted = false;  // the autosave option asks for File Save now
    std::string failureTitle, failureText;  // shown when it did not roll over
};

// "$71,100,000" for 7110 ($10,000 units); "$50,000" for 5, "$0" for 0.
std::string SeasonMoneyText(int amount);
// The New Season mail's body.
std::string NewSeasonMailBody(int year, bool newContract, int contractYears, int capRise, int cap, int minimumRise,
                              int minimum);
// The salary cap and television contract of the new year (words 4, 5, 116 and 117 of the league
// state); returns true when a new contract was signed.
bool RenewTelevisionContract(LeagueState& state);
// The draft order of the coming draft from the final ranks (the champion's and runner-up's
// marked), worst first, in every round.
void SetDraftOrder(LeagueState& state, const int* ranks, int teams);

// Rolls the view's league into the next season. `viewLogic` gives the name-library counts.
// Preconditions: a league in the End Season phase whose champion is recorded.
SeasonRolloverOutcome RollOverSeason(LeagueBlocks& view, const CLeagueLogic& viewLogic,
                                     const SeasonRolloverServices& services);
