#pragma once
// The trade screen as the shell opens it: from the Roster Commands window and the amateur draft
// with nothing in the trade, and from a computer manager's trade-offer mail filled with his
// offer. The screen reaches the player report and the scouts' recommendations through the shell.
#include "controls/ColorScheme.h"
#include "league/LeagueBlocks.h"

struct TradeScreenOpening {
    int opponent = -1;  // the team shown first; -1: the first team that is not the user's
    bool incomingOffer = false;
    // Each side's items: a player index, or the player count plus a pick code; -1 empty.
    int userItems[5] = {-1, -1, -1, -1, -1};
    int opponentItems[5] = {-1, -1, -1, -1, -1};
};

struct TradeScreenOutcome {
    bool offerAnswered = false;
    bool tradeMade = false;
};

TradeScreenOutcome OpenTradeScreen(LeagueBlocks& blocks, ColorScheme* colors, const TradeScreenOpening& opening);
