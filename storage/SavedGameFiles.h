#pragma once
// The files of one saved game in the universe folder, found and named by the save key (the
// 8-digit base name every file of the save shares): K.qga the game, K.qrc the record book,
// K.qlo and K.qbo the game-log and box-score indexes, K.<year> one archive per finished season.
// The per-game text files (<number>.qlg, <number>.qbx) belong to no key; the indexes name them.
//
// A name built from data (a save key, a game number) is used only when it is exactly 8 decimal
// digits; anything else is never opened, copied or deleted.
#include <string>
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
// The text file of game number `number` (8 digits) with ext (".qlg" or ".qbx"); "" when bad.
std::string GameTextPath(const std::string& universe, const std::string& number, const char* ext);

// Season archives of the key, found by listing the folder: file names K.<digits>, sorted.
std::vector<std::string> ListSeasonArchives(const std::string& universe, const std::string& key);
// Every base name in the folder that is a key and has at least one file K.<something>.
std::vector<std::string> KeysWithFiles(const std::string& universe);

// One entry of a game-log or box-score index: 52 bytes from offset 20 + 52 k.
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
// whole entries it holds (kShort), with what it claimed in `claimed`.
GameTextIndexResult ReadGameTextIndex(const std::string& path, const char* signature, int* count,
                                      std::vector<GameTextIndexEntry>* entries, int* claimed = nullptr);

struct DeleteReport {
    int filesDeleted = 0;
    int skippedNames = 0;  // index entries whose number is not 8 digits: nothing deleted
};

// Deletes K.qga, K.qrc, the archives of K, its checksums, its journal and any temporary file left of them; with
// deleteLogs also every game text file that K.qlo and K.qbo name (when their signatures are
// right) and then both indexes. A file that does not exist is skipped. A key that is not 8
// digits deletes nothing.
DeleteReport DeleteSaveFiles(const std::string& universe, const std::string& key, bool deleteLogs);

// The game file and the record book of a save change together, and a save that failed is
// never put in place later. Both files are written under temporary names first and their
// digests taken; the files they replace get a second name (a hard link, "<file>.tmpbackup");
// the journal K.qjn names all four and the two digests. Then the temporary files are renamed
// over K.qga and K.qrc, and the checksum file K.qck takes the new digests: that rename is the
// moment the save is made. The backups and the journal go after it.
//
// A journal found later is settled by the checksum file: when it holds the journal's digests
// the save was made and only its leftovers are removed; otherwise the save is rolled back (the
// backups renamed over the files, a file that had no predecessor removed when it is the new
// one), so the previous save stays in force. A journal of the older form (two temporary file
// names, written before saves had checksums) is finished forward, as it always was.
//
// Journal lines: game temporary, record-book temporary, game backup, record-book backup ("-"
// where the save had no such file before), game digest, record-book digest.
struct SaveJournal {
    std::string gameTemp, bookTemp;  // file names in the save's folder
    std::string gameBackup, bookBackup;  // "" when there was no file to keep
    std::string gameDigest, bookDigest;
};
constexpr const char* kBackupSuffix = "backup";  // the six characters after ".tmp"

// Gives the save's present game file and record book their backup names (unless the save has
// none yet) and records them in `journal`. False when that failed; nothing is left then.
bool BackUpSaveFiles(const std::string& savePath, SaveJournal& journal);
bool WriteSaveJournal(const std::string& savePath, const SaveJournal& journal);
// Puts the previous save back from the journal's backups and removes the rest of the failed
// save and the journal. False when a rename or removal failed: the journal then stays.
bool RollBackSave(const std::string& savePath, const SaveJournal& journal);
// A save that was made: removes the backups, any temporary file and the journal.
void CloseSaveJournal(const std::string& savePath, const SaveJournal& journal);
// Settles the journal of the save, if it has one, as above. True when there was none or it was
// settled; false when it could not be (the journal stays, and the pair must not be read). A
// journal that names anything but temporary files of its own save's two files is removed
// unused.
bool FinishSaveJournal(const std::string& savePath);
// At start-up: finishes every interrupted save of the folder, then removes every temporary
// file left by a write or a copy that never ended (of saves and of the universe files), except
// those a journal still needs. Returns the number of files removed.
int TidyUniverseFolder(const std::string& universe);

// Copies the indexes and season archives of `fromKey` to `toKey` (replacing files of those
// names); a source that does not exist is skipped. False when an existing file could not be
// copied; `created` receives every target written, so a failed save can remove them again.
bool CopySaveFiles(const std::string& universe, const std::string& fromKey, const std::string& toKey,
                   std::vector<std::string>* created);
