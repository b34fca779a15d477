#include "storage/SaveGame.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "league/AtomicFile.h"
#include "platform/Loop.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/ChecksumRecord.h"
#include "storage/DeleteSavedGamesDlg.h"
#include "storage/RecordBookFile.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveJournal.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFile.h"
#include "storage/SavedGameFiles.h"

namespace {
bool SaveFailed(CLeagueLogic& logic) {
    logic.ShowMessage(kSaveFailedText, kSaveFailedTitle, 0);
    return false;
}

// Career entries of the general-manager records follow the career to its new save number, so
// that one career keeps one id across Save As and Load (a load takes the id from the key).
void MoveCareerId(UniverseSettings& s, int newId) {
    const int oldId = s.CareerId();
    if (oldId != newId)
        for (int i = UniverseSettings::kGMRecords / 2; i < UniverseSettings::kGMRecords; ++i)
            if (s.GMSaveNumber(i) == oldId) s.SetGMSaveNumber(i, newId);
    s.SetCareerId(newId);
}

// The digests of the save's season archives. An archive the checksums of `from` (the save
// itself, or the one a Save As copied it from) list keeps the digest they list: a save never
// vouches anew for an archive that was damaged since. One they do not list (a save from before
// its archives had checksums) gets the digest of the file as it is.
bool ArchiveChecksums(const std::string& savePath, const std::string& from, SaveChecksums::Sums& sums) {
    const std::string folder = SaveFolderOf(savePath);
    SaveChecksums::Sums held;
    if (from.empty() || SaveChecksums::Read(from, held) != SaveChecksums::ReadResult::kOk) held = SaveChecksums::Sums();
    for (const std::string& name : ListSeasonArchives(folder, SaveKeyOfPath(savePath))) {
        const int year = std::atoi(name.c_str() + kSaveKeyLength + 1);
        const auto listed = held.archives.find(year);
        std::string digest;
        if (listed != held.archives.end()) digest = listed->second;
        else if (!SaveChecksums::OfFile(PathJoin(folder, name), digest)) return false;
        sums.archives[year] = digest;
    }
    return true;
}

int NextCounter(int counter) { return counter >= kMaxSaveCounter ? 1 : counter + 1; }

// What Save As adds to the transaction of a save: the files it copies from the save it came
// from, and its entry in the save index, the step that makes the save.
struct SaveAsStep {
    std::string fromKey;  // "" for a game that has no save of its own
    std::string indexPath;
    std::string description;
};

enum class SaveResult { kMade, kFailed, kNotListed };

// The whole transaction of a save (storage/SaveJournal); shows nothing.
SaveResult WriteSave(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& savePath, const SaveAsStep* saveAs) {
    const UniverseGuard guard(SaveFolderOf(savePath));
    if (!guard) return SaveResult::kFailed;
    CWaitCursor wait;
    const UniverseSettings& s = *blocks.settings;
    const std::string key = SaveKeyOfPath(savePath), folder = SaveFolderOf(savePath);
    if (key.empty() || !SavedGameFile::BlocksConsistent(blocks, s.CityCount())) return SaveResult::kFailed;
    // A save of this key cut off before it was made is settled first: its pair is the last
    // good save until this one is complete.
    if (!FinishSaveJournal(savePath)) return SaveResult::kFailed;
    const std::vector<std::pair<std::string, std::string>> copies =
        saveAs ? SaveAsCopies(folder, saveAs->fromKey, key) : std::vector<std::pair<std::string, std::string>>();
    // A copy never replaces a file it did not make: a failed Save As removes its copies again.
    for (const auto& c : copies)
        if (Paths::FileExists(c.second)) return SaveResult::kFailed;

    CAtomicFile game, book;
    FILE* gameFp = game.Open(savePath + kGameFileExt);
    if (!gameFp) return SaveResult::kFailed;
    SavedGameFile::Write(logic, blocks, s, gameFp);
    if (!game.Prepare()) return SaveResult::kFailed;
    FILE* bookFp = book.Open(savePath + kRecordBookExt);
    if (!bookFp) return SaveResult::kFailed;
    RecordBookFile::Write(logic, *blocks.recordBook, bookFp);
    if (!book.Prepare()) return SaveResult::kFailed;

    // The digests are taken from the files as the disk gives them back.
    SaveJournal journal;
    journal.gameTemp = FileNameOf(game.TemporaryPath());
    journal.bookTemp = FileNameOf(book.TemporaryPath());
    if (!SaveChecksums::OfFile(game.TemporaryPath(), journal.gameDigest) ||
        !SaveChecksums::OfFile(book.TemporaryPath(), journal.bookDigest))
        return SaveResult::kFailed;
    for (const auto& c : copies) journal.copies.push_back(FileNameOf(c.second));
    journal.listed = saveAs != nullptr;
    if (!BackUpSaveFiles(savePath, journal)) return SaveResult::kFailed;
    if (!WriteSaveJournal(savePath, journal)) {
        CloseSaveJournal(savePath, journal);
        return SaveResult::kFailed;
    }
    // From here the journal owns the temporary files: whatever stops the save, the previous
    // one can be put back from it. When even the way back is refused, the journal stays and
    // the next start takes it.
    auto fail = [&](SaveResult result) {
        game.Release();
        book.Release();
        RollBackSave(savePath, journal);
        return result;
    };
    for (const auto& c : copies)
        if (!CopyFileA(c.first.c_str(), c.second.c_str(), TRUE)) return fail(SaveResult::kFailed);
    SaveChecksums::Sums sums;
    sums.game = journal.gameDigest;
    sums.book = journal.bookDigest;
    const std::string from = !saveAs ? savePath : SavePathOf(folder, saveAs->fromKey);
    if (!ArchiveChecksums(savePath, from, sums)) return fail(SaveResult::kFailed);
    if (!game.Publish() || !book.Publish() || !SaveChecksums::Write(savePath, sums)) return fail(SaveResult::kFailed);
    if (saveAs && AppendSaveIndexEntry(logic, saveAs->indexPath, key, saveAs->description) != SaveIndexResult::kOk)
        return fail(SaveResult::kNotListed);
    CloseSaveJournal(savePath, journal);
    // The record follows once the save is made; a start enters it too if this fails.
    ChecksumRecord::Enter(folder, {key});
    return SaveResult::kMade;
}
}  // namespace

bool WriteSavedGame(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& savePath) {
    return WriteSave(blocks, logic, savePath, nullptr) == SaveResult::kMade || SaveFailed(logic);
}

bool SaveGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags) {
    if (!flags.gameLoaded || !blocks.LeagueLoaded()) return false;
    if (!flags.hasSave) return SaveGameAsCommand(blocks, logic, flags);
    return WriteSavedGame(blocks, logic, blocks.settings->Path(UniverseSettings::kCurrentSavePath));
}

bool SaveGameAsCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags) {
    const UniverseGuard guard(blocks.settings->Path(UniverseSettings::kUniverseFolder));
    if (!guard) return false;
    if (!flags.gameLoaded || !blocks.LeagueLoaded()) return false;
    UniverseSettings& s = *blocks.settings;
    const std::string universe = s.Path(UniverseSettings::kUniverseFolder);
    const std::string indexPath = SaveIndexPath(s);

    CSaveGameAsDlg dlg;
    dlg.m_pColors = blocks.colours.get();
    const int team = blocks.state->UserTeam();
    dlg.m_strNickname = team >= 0 && team < UniverseSettings::kTeams ? s.Nickname(team) : "";
    dlg.m_strNextSavePath = s.Path(UniverseSettings::kNextSavePath);
    dlg.m_strIndexPath = indexPath;
    dlg.DoModal();
    if (dlg.m_nOK != 1) return false;

    CWaitCursor wait;
    std::vector<SavedGameIndexEntry> index;
    const SaveIndexResult read = ReadSaveIndex(indexPath, &index);
    if (read != SaveIndexResult::kOk && read != SaveIndexResult::kMissing) {
        logic.ShowMessage("The Saved Game database has been corrupted", "Please Reinstall Game", 0);
        return false;
    }
    if (read == SaveIndexResult::kOk && index.size() >= static_cast<size_t>(kSaveIndexMaxEntries)) {
        logic.ShowMessage("The saved game list is full. Please delete a saved game before saving a new one.",
                          "Save Game Error", 0);
        return false;
    }

    // The new save takes the next key that no save and no file of the universe uses; the
    // game's own key while it has no index entry (a new game) counts as free.
    const std::string currentKey = SaveKeyOfPath(s.Path(UniverseSettings::kCurrentSavePath));
    const std::string nextKey = SaveKeyOfPath(s.Path(UniverseSettings::kNextSavePath));
    const int start = nextKey.empty() ? s.SaveCounter() : std::atoi(nextKey.c_str());
    const int counter = FirstFreeSaveCounter(universe, index, start, currentKey);
    const std::string newKey = FormatSaveKey(counter);
    const std::string newPath = SavePathOf(universe, newKey);
    if (newPath.empty() || newPath.size() >= static_cast<size_t>(UniverseSettings::kPathSize)) {
        logic.ShowMessage("Unable to create game file", "Save Game Error", 0);
        return false;
    }

    const SaveAsStep step{currentKey, indexPath, dlg.m_strDescription};
    const SaveResult result = WriteSave(blocks, logic, newPath, &step);
    if (result == SaveResult::kNotListed) {
        logic.ShowMessage("Unable to create game file", "Save Game Error", 0);
        return false;
    }
    if (result != SaveResult::kMade) return SaveFailed(logic);

    // The save is complete and listed: now the paths, the counter and the flags.
    s.SetPath(UniverseSettings::kCurrentSavePath, newPath);
    MoveCareerId(s, counter);
    const int next = NextCounter(counter);
    s.SetSaveCounter(next);
    s.SetPath(UniverseSettings::kNextSavePath, PathJoin(universe, FormatSaveKey(next)));
    flags.hasSave = true;
    flags.savesExist = true;
    logic.Attach(blocks);
    logic.WriteGmRecordsFile();
    return true;
}

void DeleteGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags) {
    const UniverseGuard guard(blocks.settings->Path(UniverseSettings::kUniverseFolder));
    if (!guard) return;
    (void)logic;
    UniverseSettings& s = *blocks.settings;
    CDeleteSavedGamesDlg dlg;
    dlg.m_strUniverseFolder = s.Path(UniverseSettings::kUniverseFolder);
    dlg.m_strIndexPath = SaveIndexPath(s);
    dlg.m_nHasSave = flags.hasSave ? 1 : 0;
    if (flags.hasSave) dlg.m_strCurrentSavePath = s.Path(UniverseSettings::kCurrentSavePath);
    dlg.m_pColors = blocks.colours.get();
    dlg.DoModal();

    if (dlg.m_nNoSavesLeft) flags.savesExist = false;
    if (dlg.m_nCurrentSaveDeleted) {
        flags.hasSave = false;
        const std::string base = s.Path(UniverseSettings::kCurrentSavePath);
        if (!Paths::FileExists(base + kGameLogIndexExt)) blocks.counts->SetGameLogEntries(0);
        if (!Paths::FileExists(base + kBoxScoreIndexExt)) blocks.counts->SetBoxScoreEntries(0);
    }
}
