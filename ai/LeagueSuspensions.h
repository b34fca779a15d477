#pragma once
// League suspensions: once a year, right after the amateur draft, the league office suspends
// players of the clubs for the coming season. A player's risk grows with his personality and
// attitude and falls with his intelligence; each player on a club is suspended with a chance
// of risk in 3,201. Every suspension is mailed to the user, his own players' or not, and
// logged; the season rollover lifts it.
#include <string>

#include "league/LeagueLogic.h"

// (personality + 100 - intelligence + 20 x attitude) / 85 for a player on a club, else 0.
int SuspensionRisk(const CLeagueLogic& logic, int player);
// The reason of the mail, from the draws of the reason (0-5) and, for 5, the second draw
// (0-50).
const char* SuspensionReason(int kind, int detail);
// The mail's body for the player and reason.
std::string SuspensionMailBody(const CLeagueLogic& logic, int player, const char* reason);
void LeagueSuspensions(CLeagueLogic& logic);
