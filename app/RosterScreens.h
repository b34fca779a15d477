#pragma once
// The roster, scouting and preview screens as the command windows, the league-year steps and
// the week scoreboard open them: over the league, with the player report's screens of the
// later folders (MakePlayerReportScreens), always on the user's team.
#include "league/LeagueBlocks.h"
#include "roster/PlayerReportDlg.h"
#include "roster/RosterDlg.h"

// The roster of the user's team in the view and sort column given, both handed back.
RosterOutcome OpenRoster(LeagueBlocks& blocks, int& view, int& sortColumn);
// The scouts' recommendations, "Select from" preset to free agents (0) or current rosters (1);
// what the reports opened from them changed.
PlayerReportOutcome OpenScoutingRecommendations(LeagueBlocks& blocks, int source);
void OpenRosterStrength(LeagueBlocks& blocks);
void OpenPowerRatings(LeagueBlocks& blocks);
// On the user's opponent of the current stage, or his own team.
void OpenScoutingReport(LeagueBlocks& blocks);
// The preview of a game: the team it is listed under first, that team's site word and the
// point spread (below 0 the first team favoured).
void OpenGamePreview(LeagueBlocks& blocks, int firstTeam, int secondTeam, int firstSite, int spread);
