#pragma once
// The rows every statistics page of the player report shows: one per archived season in which
// the player played, this season's once he has played in it, and "Career" when there is more
// than one row; a season spent with two or more teams is followed by one "  >>>" row per team,
// in the order the teams first appear in his game lines. Past seasons are read from the season
// archives of the save; a missing or damaged archive is reported and its season left out.
#include <functional>
#include <string>
#include <vector>

#include "league/LeagueLogic.h"
#include "roster/StatisticsPages.h"

// A team's abbreviation as the rows show it ("---" for no team of the league).
using TeamAbbrevFn = std::function<std::string(int team)>;

// The rows in list order for the player, through the rules object's blocks and save path.
std::vector<StatisticsRow> BuildSeasonRows(CLeagueLogic& logic, int player, const TeamAbbrevFn& teamAbbrev);

enum class ArchiveRead { kOk, kMissing, kCorrupted };
// The 16 game lines from line `firstLine` of the archive of `year` beside the save at
// `savePath`. A file that is not there, or a save path that does not end in a save key, is
// missing; a wrong signature, a length that does not match its count or a block outside it is
// corrupted (never read in part).
ArchiveRead ReadArchivedSeason(const std::string& savePath, int year, int firstLine,
                               PlayerSeasonLine (&lines)[PlayerSeasonLine::kLinesPerPlayer]);
