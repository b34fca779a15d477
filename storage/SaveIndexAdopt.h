#pragma once
// Saves never vanish. The universe folder is the user's data folder; earlier builds kept it in
// the install folder. Such an old folder is taken over into the one in use at start-up, so that
// its saves are still listed, loaded, saved and deleted as before; nothing is deleted or changed
// in the old folder.
//
// First its files that belong to no save (general-manager records, city and team names, the
// change log, whatever else is there) are copied where the folder in use has no file of that
// name (CopyUniverseFilesLeftBehind), so that the records, counters and options follow the saves.
// Then its saves (AdoptSavedGames), each in a transaction of its own (storage/AdoptionJournal):
//
//   - a save whose game file and record book are the same bytes as those of a save listed here
//     (and not taken over from another save of that folder) is here already: it is only noted;
//   - each other save of the old index that was not taken over before gets its files copied
//     (every file named after its key: game file, record book, checksums, game-log and
//     box-score indexes, season archives, and any other) under its own key when that key is
//     free here, else under the next free key;
//   - the game texts its indexes name are copied too, each under its own number when that is
//     free here (or already holds the same text), else under a new number from the universe's
//     counters, the copied index naming the new number;
//   - a save made with checksums (the old folder's record names it, or its checksum file came
//     over) is entered in this folder's record (storage/ChecksumRecord) under the key it took;
//     the old record itself is never copied, as its keys may name other saves here;
//   - its entry is appended to this folder's index with its description, and it is noted in
//     the adoption list "quorv.qad" (one "<old folder><TAB><key><TAB><key here>" line each), so
//     that it is never taken over twice, even after the user deleted the copy.
//
// A save whose files cannot all be copied leaves nothing here and is tried at the next start;
// one cut off by the end of the program is settled at the next start (SettleAdoption). When
// everything was copied, the old folder is noted in the list on a line of its own
// (NoteUniverseFolderAdopted), and it is left alone from then on.
//
// Every step holds the universe's lock (platform/UniverseLock): an adoption that cannot take
// it does nothing.
#include <string>

class CLeagueLogic;
struct UniverseSettings;

constexpr const char* kAdoptionListFileName = "quorv.qad";

struct AdoptionResult {
    int adopted = 0;  // saves taken over now
    int alreadyHere = 0;  // saves found here with the same files: noted, not copied
    int failed = 0;  // saves that could not be copied (tried again at the next start)
    std::string failure;  // what the first failure met: what could not be made or written, and why
    // The start-up message: where the saves went and where new ones go; "" when nothing
    // happened.
    std::string Text(const std::string& from, const std::string& to) const;
};

// Whether the folder `from` was taken over whole into `to` before.
bool UniverseFolderAdopted(const std::string& to, const std::string& from);
// Copies every file of `from` that `to` lacks, but for the saves' files and game texts (names
// that begin with 8 digits and a dot: AdoptSavedGames copies those the index reaches), the
// saved-game index, the adoption list and the lock file. False when a copy failed.
bool CopyUniverseFilesLeftBehind(const std::string& from, const std::string& to);
// Notes in the adoption list of `to` that `from` was taken over whole.
bool NoteUniverseFolderAdopted(const std::string& to, const std::string& from);

// Carries an adoption the program was stopped in to its end, or removes what it staged (see
// storage/AdoptionJournal); the general-manager records file is rewritten when the counters
// moved. False when a journal is still to be carried out (the next start tries again).
bool SettleAdoption(CLeagueLogic& logic, UniverseSettings& settings);

// Takes the saves of `from` over into the settings' universe folder. The settings' save and
// text counters move past every key and number taken; the general-manager records file is
// rewritten when they moved.
AdoptionResult AdoptSavedGames(CLeagueLogic& logic, UniverseSettings& settings, const std::string& from);

// An old universe folder of another user is never taken over: the message that says where it
// is, the first time only (the adoption list of `to` notes it); "" after that, or when `others`
// is "".
std::string OthersUniverseFolderText(const std::string& to, const std::string& others);
