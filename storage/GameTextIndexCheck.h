#pragma once
// The check a load gives the game-log and box-score indexes of a save (K.qlo and K.qbo, layout
// in season/GameTextIndex.h), and the repair of a damaged one. The league does not depend on
// them, so damage costs the entries it touched, never the save: an entry is sound when its
// number is 8 digits and names a text file of its kind that is there, its title is 1 to 36
// characters of printable text, its stage is a stage of a season and its two teams are two
// teams of the league. The count must be the entries the file holds, or one fewer (an entry
// written whose count could not follow); a count below that is itself damage, and every whole
// entry the file holds is then looked at, as they are when the 20-byte header is damaged (its
// signature or count changed, a negative count, the file cut inside it). An index with anything
// left out is written again with its sound entries alone, in their order, so that later games
// append after them.
//
// The screens that show the entries take only sound ones (IsSoundGameTextEntry): garbage is
// never shown as a title or opened as a game.
#include <string>
#include <vector>

#include "storage/SavedGameFiles.h"

// The entry's own fields are sound (the text file is not looked for).
bool IsSoundGameTextEntry(const GameTextIndexEntry& entry);

// The bytes of an entry and of a count (two 16-bit parts, remainder and quotient by 32768).
void EncodeGameTextIndexEntry(const GameTextIndexEntry& entry, unsigned char out[kGameTextIndexEntrySize]);
void EncodeGameTextIndexCount(int count, unsigned char out[4]);

struct GameTextIndexCheck {
    // kMissing (no index, or one that cannot be read: no logged games), else kOk.
    GameTextIndexResult status = GameTextIndexResult::kMissing;
    bool headerDamaged = false;  // made again from the entries behind the header
    std::vector<GameTextIndexEntry> kept;  // the sound entries, in the file's order
    int cutShort = 0;  // entries the count claims beyond the whole ones the file holds
    int dropped = 0;  // entries left out as damaged
    bool recounted = false;  // the count was damaged: the entries held were taken instead
    // The count the game appends after: kept.size() once the index is written again, else the
    // entries the file's count takes in (the screens pass over the damaged ones).
    int count = 0;
    bool NeedsRewrite() const { return cutShort > 0 || dropped > 0 || recounted; }
    // Whether the user is told that entries were left out.
    bool LostAny() const { return dropped > 0 || headerDamaged; }
};

// Reads and checks the index at path; text files are looked for in `universe` with textExt
// (".qlg" or ".qbx").
GameTextIndexCheck CheckGameTextIndex(const std::string& universe, const std::string& path, const char* signature,
                                      const char* textExt);
// Writes the index anew with exactly the entries (beside the old file, then renamed over it).
bool WriteGameTextIndex(const std::string& path, const char* signature, const std::vector<GameTextIndexEntry>& entries);
