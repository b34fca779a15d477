#pragma once
// The files of one saved game in the universe folder, found and named by the save key (the
// 8-digit base name every file of the save shares): K.qga the game, K.qrc the record book,
// K.qlo and K.qbo the game-log and box-score indexes, K.<year> one archive per finished season.
// The per-game text files (<number>.qlg, <number>.qbx) belong to no key; the indexes name them.
//
// A name built from data (a save key, a game number) is used only when it is exactly 8 decimal
// digits; anything else is never opened, copied or deleted.
#include <string>
#include <utility>
#include <vector>

constexpr int kSaveKeyLength = 8;
constexpr int kMaxSaveCounter = 10000000;  // Save As starts again at 1 beyond it

constexpr const char* kGameFileExt = ".qga";
constexpr const char* kRecordBookExt = ".qrc";
constexpr const char* kGameLogIndexExt = ".qlo";
constexpr const char* kBoxScoreIndexExt = ".qbo";
constexpr const char* kGameLogExt = ".qlg";
constexpr const char* kBoxScoreExt = ".qbx";
constexpr const char* kJournalExt = ".qjn";
constexpr const char* kChecksumExt = ".qck";  // storage/SaveChecksums
constexpr const char* kDeleteMarkExt = ".qdl";  // storage/SaveDelete

constexpr const char* kGameLogIndexSignature = "GLogMaDataFile04";
constexpr const char* kBoxScoreIndexSignature = "GBoxMaDataFile04";
constexpr const char* kSeasonArchiveSignature = "PSeasoDataFile04";

// Exactly 8 characters, each a decimal digit.
bool IsSaveKey(const std::string& text);
// The counter as 8 digits with leading zeros; "" outside 0..99,999,999.
std::string FormatSaveKey(int number);
// The key of a save path (its last 8 characters), "" when they are not a key.
std::string SaveKeyOfPath(const std::string& savePath);
// The universe folder joined with the key (no extension); "" when the key is not a key.
std::string SavePathOf(const std::string& universe, const std::string& key);
// The folder of a path ("." when it has none) and its last part.
std::string SaveFolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);
// The text file of game number `number` (8 digits) with ext (".qlg" or ".qbx"); "" when bad.
std::string GameTextPath(const std::string& universe, const std::string& number, const char* ext);

// Season archives of the key, found by listing the folder: file names K.<digits>, sorted.
std::vector<std::string> ListSeasonArchives(const std::string& universe, const std::string& key);
// Every name the folder holds, "." and ".." included (none when it cannot be read).
std::vector<std::string> FolderNames(const std::string& folder);
// Every base name in the folder that is a key and has at least one file K.<something>.
std::vector<std::string> KeysWithFiles(const std::string& universe);

// One entry of a game-log or box-score index: 52 bytes from offset 20 + 52 k.
constexpr int kGameTextIndexHeaderSize = 20;  // the signature and the count
constexpr int kGameTextIndexEntrySize = 52;
struct GameTextIndexEntry {
    std::string number;  // the 8 characters as stored (checked by the user)
    std::string title;  // up to 36 characters
    int stage = 0, year = 0, homeTeam = 0, visitingTeam = 0;
};

enum class GameTextIndexResult {
    kOk,
    kMissing,
    kBadSignature,
    kDamaged,  // a negative count
    kShort,  // the count runs past the file's end: count and entries are the whole entries held
};

// Reads an index: the count (a wide value at offset 16) and, when entries is given, the
// entries. An index that claims more entries than it holds (a write cut short) still gives the
// whole entries it holds (kShort), with what it claimed in `claimed`; one whose count is damaged
// (kDamaged) gives every whole entry behind its header, count 0.
GameTextIndexResult ReadGameTextIndex(const std::string& path, const char* signature, int* count,
                                      std::vector<GameTextIndexEntry>* entries, int* claimed = nullptr);
// An index from its bytes: the count it claims and every whole entry the bytes hold behind the
// 20-byte header, which may be more or fewer than claimed. kOk, kBadSignature, or kDamaged (no
// count, or a negative one); the entries are given whatever the header holds, `claimed` only
// with kOk (else 0).
GameTextIndexResult ParseGameTextIndex(const unsigned char* data, size_t size, const char* signature, int& claimed,
                                       std::vector<GameTextIndexEntry>& held);

struct DeleteReport {
    int filesDeleted = 0;
    int skippedNames = 0;  // index entries whose number is not 8 digits: nothing deleted
    std::vector<std::string> failures;  // "<file name>: <the system's reason>", one a file that stayed
};

// Deletes the files of K: with deleteLogs first every game text file that K.qlo and K.qbo name
// and no other save's index names, then both indexes; then the archives of K, any temporary
// file or backup left of its files, its journal, K.qrc, K.qga and K.qck. A file that does not
// exist is skipped; one that stays is reported and the rest are still tried. Once every one
// went, K leaves the record of checksums and its delete mark (storage/SaveDelete) goes. A key
// that is not 8 digits deletes nothing.
DeleteReport DeleteSaveFiles(const std::string& universe, const std::string& key, bool deleteLogs);

// At start-up: finishes every delete that was stopped (storage/SaveDelete), settles every save
// of the folder found with a journal or backups (storage/SaveJournal), puts in place a season
// archive whose rename never ran after its save's checksums took it, removes every temporary
// file left by a write or a copy that never ended (of saves and of the universe files) except
// those an unsettled save still needs, and enters every save that has a checksum file in the
// checksum record (storage/ChecksumRecord). Returns the number of temporary files removed; the
// files a delete could not remove go to `failures`, when given.
int TidyUniverseFolder(const std::string& universe, std::vector<std::string>* failures = nullptr);

// The files a Save As from `fromKey` to `toKey` copies, each as (source, target): the indexes
// and season archives of fromKey that exist. None when the keys are the same (a new game saved
// under its own key) or either is not a key.
std::vector<std::pair<std::string, std::string>> SaveAsCopies(const std::string& universe, const std::string& fromKey,
                                                              const std::string& toKey);
