#pragma once
// The saved game's indexes of game logs (".qlo", "GLogMaDataFile04") and box scores (".qbo",
// "GBoxMaDataFile04"): a signature, the entry count in two 16-bit parts, then one 52-byte entry
// per game: the text file's eight-digit number, the title, stage, year, home and visitor.
//
// An entry is written at the place its number gives (20 + 52 x (count - 1)), never simply at
// the file's end, so an index stays right when an older save is loaded over a longer file.
// The saved game's side reads and checks them (ReadGameTextIndex, storage/GameTextIndexCheck,
// which also holds the entry's encoding); the season writes them.
#include <string>

#include "storage/GameTextIndexCheck.h"
#include "storage/SavedGameFiles.h"

class CLeagueLogic;

namespace GameTextIndex {

constexpr const char* kLogSignature = "GLogMaDataFile04";
constexpr const char* kBoxSignature = "GBoxMaDataFile04";
constexpr int kHeaderSize = kGameTextIndexHeaderSize;
constexpr int kEntrySize = kGameTextIndexEntrySize;

// Writes entry number `count` (1-based), and only once it is whole the count; a count of 1
// starts a new file. False when the file could not be created or opened, holds fewer than
// count - 1 entries, or any write failed: the count on the disk then still names only whole
// entries, and the caller does not count this one.
bool Write(CLeagueLogic& logic, const std::string& path, const char* signature, int count,
           const GameTextIndexEntry& entry);

}  // namespace GameTextIndex
