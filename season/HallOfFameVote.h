#pragma once
// The Hall of Fame: retirees elected at a season's end (their hall-of-fame points above their
// group's threshold) join it as entries, in player-table order, to be inducted in the fifth
// season after (the new season's year + 4), for the team they played the most games for. A
// member stays in the player table for good (team word 999). The class whose year has come is
// welcomed by mail when the new season opens.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

// The team a player played the most career games for (the lowest on a tie; 0 without games).
int MostGamesTeam(CLeagueLogic& logic, int player);
// Appends an entry for every player elected in this rollover and makes him a member; returns
// how many were elected.
int ElectHallOfFame(LeagueBlocks& blocks, CLeagueLogic& logic);
// The welcome of the entries inducted in `year`, "" when there are none.
std::string HallOfFameMailBody(const CLeagueLogic& logic, const HallOfFameEntry* entries, int count, int year);
void SendHallOfFameMail(CLeagueLogic& logic, const HallOfFameEntry* entries, int count);
