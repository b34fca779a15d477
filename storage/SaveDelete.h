#pragma once
// Deleting a saved game as one transaction. A delete first writes its mark K.qdl (sealed, it
// names the key and whether the game texts go too), then takes the save's entry out of the
// save index, then removes the files (DeleteSaveFiles), the mark last. Stopped or failing at any
// point, the next start (TidyUniverseFolder) looks at the mark: a key the index still lists was
// never deleted and keeps its save whole (only the mark goes); a key it no longer lists loses
// the rest of its files. A mark whose seal does not hold still tells a delete: its game texts
// stay. While the index cannot be read, the mark waits.
#include <string>
#include <vector>

#include "storage/SavedGameFiles.h"

class CLeagueLogic;

struct DeleteOutcome {
    enum Status {
        kDeleted,  // the entry went; report.failures lists the files that stayed
        kNotStarted,  // the mark could not be written: nothing changed (failure names it)
        kIndexFailed,  // the index could not be changed: the save is whole
        kNoFiles,  // the entry went, but its key is not a save key: no file was touched
    };
    Status status = kNotStarted;
    std::string key;
    bool lastEntry = false;  // the index lists no save now
    std::string failure;  // kNotStarted: "<file name>: <the system's reason>"
    DeleteReport report;
};

// Deletes the save of index entry `row` (0-based) with its files, and with deleteLogs the game
// texts that its indexes name and no other save's index does.
DeleteOutcome DeleteSavedGame(CLeagueLogic& logic, const std::string& universe, const std::string& indexPath, int row,
                              bool deleteLogs);

// The mark's text and back (Parse is false unless the seal holds and the key is the mark's).
std::string FormatDeleteMark(const std::string& key, bool deleteLogs);
bool ParseDeleteMark(const std::string& text, const std::string& key, bool& deleteLogs);

// At start-up: every delete the folder holds a mark of goes on or is dropped, as above. The
// files that stay are added to `failures`, when given.
void FinishStoppedDeletes(const std::string& universe, std::vector<std::string>* failures);
