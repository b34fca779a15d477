#pragma once
// Draft-day pick trades: a computer team on the clock may, instead of drafting, trade its pick
// to another computer team for a veteran that the pick is worth more than, that it wants more
// than the prospect it would take, and that both teams can afford while keeping room for their
// own rookies. The veteran moves with his contract; his old team is charged his bonus shares
// as dead money. The user's team never takes part.
#include "league/LeagueLogic.h"

// The worth of the pick at (round 1-7, slot 1-32) in the units of the players' trade values.
int DraftSlotValue(int round, int slot);

// Trades the pick at (round, slot), on the clock for team `team` that would draft `prospect`,
// to a drawn partner for a veteran. Returns the partner, or -1 when no trade is made (nothing
// changes then).
int TradePickForVeteran(CLeagueLogic& logic, int round, int slot, int team, int prospect);
