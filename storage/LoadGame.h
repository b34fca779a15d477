#pragma once
// Loading a saved game.
//
//   LoadSavedGame(blocks, logic, key)        reads the save aside and, when all of it is sound,
//                                            puts it in place of the league in `blocks`
//   LoadGameCommand(blocks, logic, flags)    File Load: index check, Load screen, confirmation
//
// Nothing of the league in play changes unless the whole save was read and checked: the game
// file, the record-book file and the game-log and box-score indexes. On success the current
// save path names the loaded save, the career id is the key's number, the save counter has
// moved on by one (the next save path is its key) and the general-manager records file has
// been rewritten with it.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "storage/SavedGameFile.h"
#include "storage/SavedGameFlags.h"

SaveFailure LoadSavedGame(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& key);

enum class LoadCommandResult {
    kUnchanged,  // no index, declined, cancelled, or the index could not be read
    kLoaded,  // the view rebuilds its background and refreshes the command windows
    kFailed,  // the "Game Load Error" was shown; the league in play is as it was
};

LoadCommandResult LoadGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags);
