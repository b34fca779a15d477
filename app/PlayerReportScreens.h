#pragma once
// The player report as every opener reaches it: the shell hands the report the screens of the
// later folders it opens (the contract screen, the season statistics and a quarterback's known
// formations today; the home town and the franchise salary levels as they land), and each list
// that lists players is handed OpenPlayerReport.
#include <vector>

#include "league/LeagueBlocks.h"
#include "roster/PlayerReportDlg.h"

PlayerReportScreens MakePlayerReportScreens();
// The report over the players of a list, opened at `position`.
PlayerReportOutcome OpenPlayerReport(LeagueBlocks& blocks, const std::vector<int>& players, int position);
