#pragma once
// The season's archive and the new season's statistics lines. At a season's end every line of
// the finished season is written to the season's archive beside the saved game; each player
// who played gets a link to his block of lines in it (at most 20 seasons are linked); the
// retired players leave the player table (members of the Hall of Fame stay) and every
// remaining player starts the new season with 16 empty lines. A player's index changes, his id
// does not; only quarterbacks keep a quarterback record.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

// The archive of the finished year beside the current save; "" when the save has no key.
std::string FinishedSeasonArchivePath(const LeagueBlocks& blocks, int finishedYear);
// Writes every line of the season table; false when the file could not be written whole.
bool ArchiveSeasonLines(const LeagueBlocks& blocks, const std::string& path, CLeagueLogic& writer);
// Links the finished year's block of every player who played and has not retired.
void LinkArchivedSeason(LeagueBlocks& blocks, int finishedYear);
// Removes the retired players (team word 299), moves this season's games played and started
// to last season's words, clears the season totals and gives every player 16 fresh lines of
// the league's year.
void RemoveRetiredPlayers(LeagueBlocks& blocks);
