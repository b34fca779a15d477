#pragma once
// The player report as every opener reaches it: the shell hands the report the screens of the
// later folders it opens (the contract screen and the season statistics today; the home town, the
// franchise salary levels and the known formations as they land), and each list that lists
// players is handed OpenPlayerReport.
#include <vector>

#include "league/LeagueBlocks.h"
#include "roster/PlayerReportDlg.h"

PlayerReportScreens MakePlayerReportScreens();
// The report over the players of a list, opened at `position`.
PlayerReportOutcome OpenPlayerReport(LeagueBlocks& blocks, const std::vector<int>& players, int position);
