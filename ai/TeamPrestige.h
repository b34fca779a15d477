#pragma once
// Team prestige: every franchise rated from its all-time results (regular-season and playoff
// wins against losses, playoff and championship-game appearances, titles), 0-100 against the
// most prestigious franchise, which always has 100. When no franchise has any standing yet,
// all have 50. Worked out whenever it is needed and never saved.
#include "ai/StaffHiring.h"
#include "league/LeagueLogic.h"

// A franchise's standing before it is scaled: its win share (0-100) plus its bonuses.
int RawTeamPrestige(const TeamRecord& team);
// Fills entries 0 to team count - 1 from the team block the rules object points at.
void ComputeTeamPrestige(const CLeagueLogic& logic, TeamPrestige& out);
