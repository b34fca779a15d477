#pragma once
// Loading a saved game.
//
//   LoadSavedGame(blocks, logic, key)        reads the save aside and, when all of it is sound,
//                                            puts it in place of the league in `blocks`
//   LoadGameCommand(blocks, logic, flags)    File Load: index check, Load screen, confirmation
//
// Nothing of the league in play changes unless the whole save was read and checked: the game
// file, the record-book file, the game-log and box-score indexes, and the league's values. On success the current
// save path names the loaded save, the career id is the key's number, the save counter has
// moved on by one (the next save path is its key) and the general-manager records file has
// been rewritten with it.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "storage/SavedGameFile.h"
#include "storage/SavedGameFlags.h"

// What a load that succeeded could not bring back: entries that a game-log or box-score index
// claimed but no longer held whole (a write cut short), and entries left out as damaged
// (storage/GameTextIndexCheck). The rest of the save is in play.
struct LoadLosses {
    int gameLogs = 0;
    int boxScores = 0;
    int damaged = 0;
    bool Any() const { return gameLogs > 0 || boxScores > 0 || damaged > 0; }
    // The message that tells the user, "" when nothing was lost.
    std::string Text() const;
};

// A save is refused as damaged, with its part's message, when a file fails to read, does not
// match its checksums, or the league it holds fails the league validity check (LeagueValidity);
// a save written with checksums whose checksum file has gone is refused as such. A game-log or
// box-score index with damaged entries loses them (the index is written again without them);
// the league loads as saved.
SaveFailure LoadSavedGame(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& key,
                          LoadLosses* losses = nullptr);

enum class LoadCommandResult {
    kUnchanged,  // no index, declined, cancelled, or the index could not be read
    kLoaded,  // the view rebuilds its background and refreshes the command windows
    kFailed,  // the "Game Load Error" was shown; the league in play is as it was
};

LoadCommandResult LoadGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags);
