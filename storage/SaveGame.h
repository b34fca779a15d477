#pragma once
// Saving: Save Game, Save Game As and Delete Game, as the view's commands run them.
//
//   WriteSavedGame(blocks, logic, path)       the game file and the record-book file of a save
//   SaveGameCommand(blocks, logic, flags)     File Save: back to the game's own save, or Save As
//   SaveGameAsCommand(blocks, logic, flags)   asks for a description, writes a new save
//   DeleteGameCommand(blocks, logic, flags)   the Delete Saved Games screen
//
// A save never destroys the last good one: both files are written beside the old ones, checked
// and synced, and only then renamed over them, the pair as one; the save is made when its
// checksum file takes the new files' digests (storage/SaveJournal: the backups and the journal
// beside them put the previous save back when a save stops or fails before that, now or at the
// next start, so a save reported as failed is never put in place later). Save As runs in the
// same transaction: it copies the indexes and archives of the save it came from, writes the new
// save and adds its index entry last, and only then advances the save counter and sets the
// has-save flag; a failure, or a stop at any point, leaves none of its files. Every failure is
// shown and returned.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "storage/SavedGameFlags.h"

// The failure message of a save that could not be written.
constexpr const char* kSaveFailedText = "Unable to save game data file. Please restart system.";
constexpr const char* kSaveFailedTitle = "Data File Creation Error";

// Writes savePath + ".qga", savePath + ".qrc" and their checksums (savePath ends in an 8-digit
// key). Shows the failure message and returns false when the save could not be made; the
// previous files of the save then stay as they were (when the folder refuses even to put them
// back, they are put back at the next start, and no load reads the pair meanwhile).
bool WriteSavedGame(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& savePath);

// File Save. Without a league nothing happens (false); without a save of its own the game runs
// Save Game As. True when the save was written.
bool SaveGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags);

// File Save As. True when the new save was written and listed; false when cancelled or failed.
bool SaveGameAsCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags);

// Delete Game: runs the Delete screen, then clears saves-exist when no save is left and, when
// the game's own save went, clears has-save and zeroes the log and box-score entry counts
// whose index files are gone.
void DeleteGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags);
