#pragma once
// The saved-game index "quorv.qff" of the universe folder: every saved game with the
// description the user gave it.
//
//   0        16 bytes  "SaveGmDataFile04"
//   16       2 bytes   entry count n (signed 16-bit, low byte first)
//   18+56i   8 bytes   entry i: save key, no terminator
//   26+56i   48 bytes  entry i: description, zero-padded (48 characters: no terminator)
//
// Entries keep the order they were appended in. The file never shrinks: a deletion closes the
// gap and zeroes the slot behind the last entry, and readers take exactly n entries. Every
// change writes the whole file beside the old one and renames it over it, so a failure leaves
// the old index as it was.
#include <string>
#include <vector>

class CLeagueLogic;
struct UniverseSettings;

constexpr const char* kSaveIndexSignature = "SaveGmDataFile04";
constexpr const char* kSaveIndexFileName = "quorv.qff";
constexpr int kSaveDescriptionLength = 48;
constexpr int kSaveIndexEntrySize = 56;
constexpr int kSaveIndexMaxEntries = 32767;

struct SavedGameIndexEntry {
    std::string key;  // the 8 characters as stored
    std::string description;  // at most 48 characters
};

enum class SaveIndexResult {
    kOk,
    kMissing,  // the file does not open
    kBadSignature,
    kDamaged,  // negative count, or shorter than its count
    kFull,  // 32,767 entries: no room for another
    kWriteFailed,
};

std::string SaveIndexPath(const UniverseSettings& settings);

// Reads the whole index; entries may be null to check the file only.
SaveIndexResult ReadSaveIndex(const std::string& path, std::vector<SavedGameIndexEntry>* entries);
// Whether one of the entries names the key.
bool IndexLists(const std::vector<SavedGameIndexEntry>& entries, const std::string& key);
// Appends an entry (the description cut to 48 characters); a missing index is created.
SaveIndexResult AppendSaveIndexEntry(CLeagueLogic& logic, const std::string& path, const std::string& key,
                                     const std::string& description);
// Removes entry `row` (0-based): the later entries move up, the freed slot is zeroed.
SaveIndexResult RemoveSaveIndexEntry(CLeagueLogic& logic, const std::string& path, int row);

// The first key from `counter` on (wrapping above 10,000,000 to 1) that neither the index
// lists nor any file of the universe folder carries; `ownKey` (the game's own key while it has
// no index entry) counts as free. Returns the counter of that key.
int FirstFreeSaveCounter(const std::string& universe, const std::vector<SavedGameIndexEntry>& index, int counter,
                         const std::string& ownKey);
