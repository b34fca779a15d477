#pragma once
// The transaction of a save, Save and Save As alike: a save's game file, record book and
// checksum file change together, and a save that failed is never put in place later.
//
// The save writes both files under temporary names and takes their digests; the save's present
// game file, record book and checksum file get second names (hard links, "<file>.tmpbackup"),
// and one it does not find an empty mark ("<file>.tmpabsent"); the journal K.qjn names what the
// save does. Then the temporary files are renamed over K.qga and K.qrc, and the checksum file
// K.qck takes the new digests: that rename is the moment a save is made. A Save As also copies
// the indexes and season archives of the save it came from to its new key under the same
// journal, and is made only once the save index lists the key. The backups and the journal go
// after that.
//
// A save found with its journal or its backups is settled by what the folder proves. When
// K.qck holds the digests of K.qga and K.qrc as they are on the disk (and a Save As is listed),
// the save in place is whole: only the backups, marks and leftovers go. Otherwise every backup
// is put back over its file, every marked file is removed and so is what the failed save made,
// so the previous save stays in force. The journal is followed only when its seal verifies: a
// journal damaged, cut short or missing still leaves the previous save or the proven new one, for the backups alone say what
// to put back; a journal that names a backup that is not there, while its file is the new one,
// leaves the save unsettled (it is never read). A backup is removed only once the save in place
// is proven or the backup is back in place. A journal of the older form (exactly two temporary
// file names, written before saves had checksums) is finished forward, as it always was, when
// nothing says the save had checksums (no backup, no checksum file, not in the record).
//
// Journal lines ("\r\n" at the ends), then the seal line (SaveChecksums::Sealed):
//   save journal 3
//   game <temporary file> <digest>
//   book <temporary file> <digest>
//   backups <game backup> <record-book backup> <checksum backup>    "-" where there was no file
//   copy <file>      one a file a Save As copies to its key (K.qlo, K.qbo, K.<year>)
//   listed           a Save As: made only once the save index lists the key
#include <string>
#include <vector>

struct SaveJournal {
    std::string gameTemp, bookTemp;  // file names in the save's folder
    std::string gameDigest, bookDigest;  // of the temporary files
    // Which of the game file, the record book and the checksum file the save kept a backup of.
    bool gameBackup = false, bookBackup = false, sumsBackup = false;
    std::vector<std::string> copies;  // file names of the save's key a Save As makes
    bool listed = false;
};
// The six characters after ".tmp" of a backup ("<file>.tmpbackup", a second name of the file)
// and of the mark a save leaves for a file it did not find ("<file>.tmpabsent", empty).
constexpr const char* kBackupSuffix = "backup";
constexpr const char* kAbsentSuffix = "absent";

// The text of the journal of the save `key` (8 digits) and back. Parse is false unless the seal
// verifies and every line names only files of the key's own kinds.
std::string FormatSaveJournal(const std::string& key, const SaveJournal& journal);
bool ParseSaveJournal(const std::string& text, const std::string& key, SaveJournal& journal);

// Gives the save's present game file, record book and checksum file their backup names, or a
// mark where there is none, and records which had backups in `journal`. False when that
// failed; no backup or mark is left then.
bool BackUpSaveFiles(const std::string& savePath, SaveJournal& journal);
bool WriteSaveJournal(const std::string& savePath, const SaveJournal& journal);
// Puts the previous save back from the backups, removes what the failed save made and then the
// journal. False when a rename or removal failed: the journal then stays.
bool RollBackSave(const std::string& savePath, const SaveJournal& journal);
// A save that was made: removes the backups, the temporary files and the journal.
void CloseSaveJournal(const std::string& savePath, const SaveJournal& journal);

// Settles the save, when it has a journal or backups, as above. True when there was nothing to
// settle or it was settled; false when it could not be (the journal and backups stay, and the
// pair must not be read). At start-up, when no game is in play, a key that the save index (read
// whole) does not list holds no save: what an unfinished save left of it goes, every file of the
// key (a Save As that never ended). During play a damaged journal of such a key costs only its
// pair and checksums, for the game in play keeps its game logs under its own key.
bool FinishSaveJournal(const std::string& savePath, bool atStartUp = false);
