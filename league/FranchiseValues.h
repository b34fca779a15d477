#pragma once
// Franchise values: once a season, at its end, every franchise gets a money value from four
// ratings of 0-100, each measured against the rest of the league: its stadium (the market
// factor, with a bonus for an approved stadium plan), its roster strength, its fans' support
// and its city's economy. The blend is scaled by the salary cap, so that values grow with the
// league's money; the owner's evaluation grades the general managers on them.
#include "league/LeagueLogic.h"

// The city's economy 0-100 against every city: population, growth and income count for it,
// poverty and entertainment competition (averaged) against it. A word that every city shares
// rates 50.
int CityEconomyRating(const CLeagueLogic& logic, int city);
// The fans' support 0-99 from the fan loyalty: nothing at 30 or less.
int FanSupportRating(int fanLoyalty);
// The blend B (0-497) of the four ratings scaled to F (250-994): B + 250 below 250, else 2 B.
int ScaledFranchiseBlend(int blend);

// Refreshes the rules object's roster strengths and writes every team's value, in $10,000, into
// the newest season history record.
void ComputeFranchiseValues(CLeagueLogic& logic);
