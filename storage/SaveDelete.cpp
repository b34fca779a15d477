/*
 * Carries a delete through three steps, mark, index entry, files, so that a stop between them can
 * be told apart later. DeleteSavedGame runs the steps in that order, and FinishStoppedDeletes
 * takes up any mark found in the universe folder. The index decides what a mark means: a listed
 * key keeps its files, an unlisted one loses them. Both functions rely on the same mark name and
 * text.
 */
#include "storage/SaveDelete.h"

#include <cerrno>
#include <cstring>

#include "league/AtomicFile.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveIndex.h"

namespace {
constexpr size_t kMaxMarkBytes = 256;

std::string MarkPath(const std::string& universe, const std::string& key) {
    return PathJoin(universe, key + kDeleteMarkExt);
}

// Removes the mark of a delete that never took the entry out; false when it stays.
bool DropMark(const std::string& universe, const std::string& key) {
    const std::string mark = MarkPath(universe, key);
    // A mark that is already gone counts as dropped. On failure errno still holds the reason,
    // which FinishStoppedDeletes puts in its report.
    return FileOps::Unlink(mark.c_str()) == 0 || errno == ENOENT;
}
}  // namespace

std::string FormatDeleteMark(const std::string& key, bool deleteLogs) {
    return SaveChecksums::Sealed("delete " + key + "\r\n" + (deleteLogs ? "logs\r\n" : ""));
}

bool ParseDeleteMark(const std::string& text, const std::string& key, bool& deleteLogs) {
    deleteLogs = false;
    std::string lines;
    if (!SaveChecksums::Unseal(text, lines)) return false;
    const std::string head = "delete " + key + "\r\n";
    // The match is exact: the head alone means the game texts stay, the head plus the logs line
    // means they go, and any other sealed text is refused with deleteLogs false.
    if (lines == head) return true;
    deleteLogs = lines == head + "logs\r\n";
    return deleteLogs;
}

DeleteOutcome DeleteSavedGame(CLeagueLogic& logic, const std::string& universe, const std::string& indexPath, int row,
                              bool deleteLogs) {
    DeleteOutcome out;
    std::vector<SavedGameIndexEntry> entries;
    if (ReadSaveIndex(indexPath, &entries) != SaveIndexResult::kOk || row < 0 ||
        row >= static_cast<int>(entries.size())) {
        out.status = DeleteOutcome::kIndexFailed;
        return out;
    }
    out.key = entries[row].key;
    const bool isKey = IsSaveKey(out.key);
    // Only a real save key gets a mark, because the scan at start-up recognises no other names.
    if (isKey) {
        const std::string text = FormatDeleteMark(out.key, deleteLogs);
        if (!CAtomicFile::WriteWhole(MarkPath(universe, out.key), text.data(), text.size())) {
            out.failure = FileNameOf(MarkPath(universe, out.key)) + ": " + std::strerror(errno ? errno : EIO);
            return out;
        }
    }
    if (RemoveSaveIndexEntry(logic, indexPath, row) != SaveIndexResult::kOk) {
        // The index in place is the one before: the save is whole; a mark that stays goes at the
        // next start, which finds the key listed.
        if (isKey) DropMark(universe, out.key);
        out.status = DeleteOutcome::kIndexFailed;
        return out;
    }
    // The list read above still holds the removed entry, so a size of 1 means none is left.
    out.lastEntry = entries.size() == 1;
    if (!isKey) {
        out.status = DeleteOutcome::kNoFiles;
        return out;
    }
    out.status = DeleteOutcome::kDeleted;
    // A key the index lists twice still names a save: its files stay.
    entries.erase(entries.begin() + row);
    if (IndexLists(entries, out.key)) {
        DropMark(universe, out.key);
        return out;
    }
    out.report = DeleteSaveFiles(universe, out.key, deleteLogs);
    return out;
}

void FinishStoppedDeletes(const std::string& universe, std::vector<std::string>* failures) {
    std::vector<std::string> keys;
    for (const std::string& name : FolderNames(universe)) {
        // The whole name must be the key plus the extension, so a longer name that merely begins
        // with a key is passed over.
        const std::string key = name.substr(0, kSaveKeyLength);
        if (IsSaveKey(key) && name == key + kDeleteMarkExt) keys.push_back(key);
    }
    if (keys.empty()) return;
    std::vector<SavedGameIndexEntry> entries;
    // Without a readable index no key can be shown to be unlisted, so nothing is removed and the
    // marks stay.
    if (ReadSaveIndex(PathJoin(universe, kSaveIndexFileName), &entries) != SaveIndexResult::kOk) return;
    for (const std::string& key : keys) {
        if (IndexLists(entries, key)) {
            if (!DropMark(universe, key) && failures)
                failures->push_back(key + kDeleteMarkExt + ": " + std::strerror(errno));
            continue;
        }
        std::string text;
        bool deleteLogs = false;
        // The mark's text settles only the fate of the game texts. When it cannot be read or
        // parsed, deleteLogs stays false and the save's files still go.
        if (SaveChecksums::ReadSmallFile(MarkPath(universe, key), kMaxMarkBytes, text) ==
            SaveChecksums::ReadResult::kOk)
            ParseDeleteMark(text, key, deleteLogs);
        const DeleteReport report = DeleteSaveFiles(universe, key, deleteLogs);
        if (failures) failures->insert(failures->end(), report.failures.begin(), report.failures.end());
    }
}
