#include "storage/LoadGame.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "league/AtomicFile.h"
#include "league/ByteReader.h"
#include "league/UniverseFiles.h"
#include "platform/FileOps.h"
#include "platform/Loop.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"
#include "storage/ChecksumRecord.h"
#include "storage/GameTextIndexCheck.h"
#include "storage/LeagueValidity.h"
#include "storage/LoadSavedGameDlg.h"
#include "storage/RecordBookFile.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveIndex.h"
#include "storage/SaveJournal.h"
#include "storage/SavedGameFiles.h"

namespace {

// A save read aside: the blocks it brings and what it sets beside them.
struct LoadedSave {
    LeagueBlocks blocks;
    SavedGameFile::Extras extras;
};

// A whole file of the save, read once into memory with its digest taken on the way when the
// save recorded one. False when it cannot be opened or read.
bool ReadWhole(const std::string& path, const std::string& recorded, SaveChecksums::FileBytes& bytes,
               std::string& digest) {
    return SaveChecksums::ReadFile(path, bytes, recorded.empty() ? nullptr : &digest);
}

// A recorded digest that the file does not match.
bool Damaged(const std::string& recorded, const std::string& digest) { return !recorded.empty() && digest != recorded; }

// Whether a file can be made in the folder: false when the system refuses it as read-only or
// not permitted (the probe is a temporary name the start-up would remove if it stayed).
bool FolderWritable(const std::string& folder) {
    std::string probe = PathJoin(folder, std::string(kSaveIndexFileName) + CAtomicFile::kTemporaryMark + "XXXXXX");
    const int fd = FileOps::MakeTemporary(&probe[0]);
    if (fd < 0) return errno != EROFS && errno != EACCES && errno != EPERM;
    FileOps::Close(fd);
    FileOps::Unlink(probe.c_str());
    return true;
}

// Whether the checksums list every season archive the folder holds of the key. A file without
// its seal that misses one is a sealed file cut between its lines, not one from before the seal.
bool ListsEveryArchive(const std::string& universe, const std::string& key, const SaveChecksums::Sums& sums) {
    for (const std::string& name : ListSeasonArchives(universe, key))
        if (!sums.archives.count(std::atoi(name.c_str() + kSaveKeyLength + 1))) return false;
    return true;
}

// The bytes read are the bytes checked: the reader works on the copy in memory.
SaveFailure ReadGameFile(const std::string& base, int cityCount, const SaveChecksums::Sums& sums, LoadedSave& save) {
    SaveChecksums::FileBytes bytes;
    std::string digest;
    if (!ReadWhole(base + kGameFileExt, sums.game, bytes, digest)) return SaveFailure::kGameFileMissing;
    if (Damaged(sums.game, digest)) return SaveFailure::kGameState;
    // An empty file has no section at all.
    if (bytes.size == 0) return SaveFailure::kGameState;
    CByteReader in(bytes.data.get(), bytes.size);
    return SavedGameFile::Read(in, cityCount, save.blocks, save.extras);
}

SaveFailure ReadRecordBook(const std::string& base, const SaveChecksums::Sums& sums, LoadedSave& save) {
    save.blocks.recordBook = std::make_unique<RecordBook>();
    SaveChecksums::FileBytes bytes;
    std::string digest;
    if (!ReadWhole(base + kRecordBookExt, sums.book, bytes, digest) || Damaged(sums.book, digest) || bytes.size == 0)
        return SaveFailure::kRecordBook;
    CByteReader in(bytes.data.get(), bytes.size);
    return RecordBookFile::Read(in, *save.blocks.recordBook) ? SaveFailure::kNone : SaveFailure::kRecordBook;
}

// The game-log and box-score indexes of a save, checked (storage/GameTextIndexCheck).
struct IndexCheck {
    const char* ext;
    const char* signature;
    const char* textExt;
    SaveFailure refused;  // a foreign or unreadable index refuses the save, as it always did
};
constexpr IndexCheck kIndexes[2] = {
    {kGameLogIndexExt, kGameLogIndexSignature, kGameLogExt, SaveFailure::kGameLogIndex},
    {kBoxScoreIndexExt, kBoxScoreIndexSignature, kBoxScoreExt, SaveFailure::kBoxScoreIndex},
};

// The league the save holds, checked as a new league would be; the first fault's part names
// the message.
SaveFailure CheckLeague(LoadedSave& save, const LeagueBlocks& into) {
    // The league will play under the install tables and universe in play.
    LeagueBlocks& league = save.blocks;
    league.counts->SetInjuryTypes(into.counts->InjuryTypes());
    league.settings->SetCityCount(into.settings->CityCount());
    for (int k = 0; k < SavedGameFile::kNewGameOptions; ++k)
        if (!UniverseOptionInRange(SavedGameFile::kFirstNewGameOption + k, save.extras.newGameOptions[k]))
            return SaveFailure::kGameState;
    const std::vector<LeagueValidity::Fault> faults = LeagueValidity::Check(league, 1);
    return faults.empty() ? SaveFailure::kNone : faults.front().part;
}

// Puts the save in place of the league in play.
void Install(LoadedSave& save, LeagueBlocks& b) {
    LeagueBlocks& from = save.blocks;
    b.FreeGame();
    b.state = std::move(from.state);
    b.managerName = std::move(from.managerName);
    b.players = std::move(from.players);
    b.lastNames = std::move(from.lastNames);
    b.firstNames = std::move(from.firstNames);
    b.quarterbacks = std::move(from.quarterbacks);
    b.seasonLines = std::move(from.seasonLines);
    b.histories = std::move(from.histories);
    b.offers = std::move(from.offers);
    b.scouts = std::move(from.scouts);
    b.coaches = std::move(from.coaches);
    b.agents = std::move(from.agents);
    b.teams = std::move(from.teams);
    b.schedule = std::move(from.schedule);
    b.hallOfFame = std::move(from.hallOfFame);
    b.weekPerformances = std::move(from.weekPerformances);
    b.recordBook = std::move(from.recordBook);
    // The city market values move during play: the save's records replace the install ones.
    if (b.cities.size() < from.cities.size()) b.cities.resize(from.cities.size());
    std::copy(from.cities.begin(), from.cities.end(), b.cities.begin());
    for (int word : {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 13}) (*b.counts)[word] = (*from.counts)[word];

    UniverseSettings& s = *b.settings;
    for (int k = 0; k < SavedGameFile::kNewGameOptions; ++k)
        s[SavedGameFile::kFirstNewGameOption + k] = save.extras.newGameOptions[k];
    // The league follows the global options in force now, not those it was saved under.
    for (int k = 0; k < 6; ++k) b.state->SetGlobalOption(k, s.Option(k));
}

}  // namespace

std::string LoadLosses::Text() const {
    if (!Any()) return "";
    if (damaged > 0) return "Some box scores or game logs of this save could not be read and were left out.";
    auto part = [](int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); };
    std::string lost;
    if (gameLogs > 0) lost = part(gameLogs, "game log");
    if (boxScores > 0) lost += (lost.empty() ? "" : " and ") + part(boxScores, "box score");
    return "The list of game logs and box scores of this saved game was cut short: " + lost +
        " of its last games can no longer be shown. Everything else was loaded.";
}

SaveFailure LoadSavedGame(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& key, LoadLosses* losses) {
    const UniverseGuard guard(blocks.settings->Path(UniverseSettings::kUniverseFolder));
    if (!guard) return SaveFailure::kUniverseBusy;
    UniverseSettings& s = *blocks.settings;
    const std::string universe = s.Path(UniverseSettings::kUniverseFolder);
    const std::string base = SavePathOf(universe, key);
    if (base.empty() || base.size() >= static_cast<size_t>(UniverseSettings::kPathSize))
        return SaveFailure::kGameFileMissing;

    CWaitCursor wait;
    // A save of this key cut off before its renames is finished before it is read; one that
    // cannot be finished would pair files of two saves.
    if (!FinishSaveJournal(base))
        return FolderWritable(universe) ? SaveFailure::kGameState : SaveFailure::kFolderNotWritable;
    // A save made with checksums is read only when its files are the ones it recorded; one
    // made before has none and is read as it is, unless the universe knows it had them.
    SaveChecksums::Sums sums;
    const SaveChecksums::ReadResult sumsRead = SaveChecksums::Read(base, sums);
    if (sumsRead == SaveChecksums::ReadResult::kDamaged ||
        (sumsRead == SaveChecksums::ReadResult::kOk && !sums.sealed && !ListsEveryArchive(universe, key, sums)))
        return SaveFailure::kGameState;
    if (sumsRead == SaveChecksums::ReadResult::kMissing && ChecksumRecord::NeedsChecksums(universe, key))
        return SaveFailure::kChecksumsMissing;
    LoadedSave save;
    SaveFailure f = ReadGameFile(base, s.CityCount(), sums, save);
    if (f == SaveFailure::kNone) f = ReadRecordBook(base, sums, save);
    GameTextIndexCheck indexes[2];
    for (int k = 0; k < 2 && f == SaveFailure::kNone; ++k) {
        indexes[k] = CheckGameTextIndex(universe, base + kIndexes[k].ext, kIndexes[k].signature, kIndexes[k].textExt);
        const GameTextIndexResult r = indexes[k].status;
        if (r != GameTextIndexResult::kOk && r != GameTextIndexResult::kMissing) f = kIndexes[k].refused;
    }
    if (f == SaveFailure::kNone) f = CheckLeague(save, blocks);
    if (f != SaveFailure::kNone) return f;

    // Only now that the save is taken: a damaged index keeps its sound entries alone.
    LoadLosses lost;
    int counts[2];
    for (int k = 0; k < 2; ++k) {
        const GameTextIndexCheck& ix = indexes[k];
        counts[k] = ix.count;
        if (ix.NeedsRewrite() && WriteGameTextIndex(base + kIndexes[k].ext, kIndexes[k].signature, ix.kept))
            counts[k] = static_cast<int>(ix.kept.size());
        lost.damaged += ix.LostAny() ? std::max(ix.dropped, 1) : 0;
    }
    lost.gameLogs = indexes[0].cutShort;
    lost.boxScores = indexes[1].cutShort;
    if (losses) *losses = lost;
    save.blocks.counts->SetGameLogEntries(counts[0]);
    save.blocks.counts->SetBoxScoreEntries(counts[1]);

    Install(save, blocks);
    s.SetPath(UniverseSettings::kCurrentSavePath, base);
    s.SetCareerId(std::atoi(key.c_str()));
    const int counter = s.SaveCounter() >= kMaxSaveCounter ? 1 : s.SaveCounter() + 1;
    s.SetSaveCounter(counter);
    s.SetPath(UniverseSettings::kNextSavePath, PathJoin(universe, FormatSaveKey(counter)));
    logic.Attach(blocks);
    logic.WriteGmRecordsFile();
    return SaveFailure::kNone;
}

LoadCommandResult LoadGameCommand(LeagueBlocks& blocks, CLeagueLogic& logic, SavedGameFlags& flags) {
    const std::string indexPath = SaveIndexPath(*blocks.settings);
    const SaveIndexResult r = ReadSaveIndex(indexPath, nullptr);
    if (r == SaveIndexResult::kMissing) {
        logic.ShowMessage("There are no saved games files available", "Please Begin a New Game", 0);
        return LoadCommandResult::kUnchanged;
    }
    if (r != SaveIndexResult::kOk) {
        // A damaged index is reported; the game goes on.
        logic.ShowMessage("The Saved Game database has been corrupted", "Please Reinstall Game", 0);
        return LoadCommandResult::kUnchanged;
    }

    CLoadSavedGameDlg dlg;
    dlg.m_strIndexPath = indexPath;
    dlg.m_pColors = blocks.colours.get();
    dlg.DoModal();
    if (dlg.m_nChosen != 1) return LoadCommandResult::kUnchanged;

    if (flags.gameLoaded &&
        logic.ShowMessage("Loading a game will end your current game. Are you sure you want to load this game?",
                          "Load Game", 1) != 1)
        return LoadCommandResult::kUnchanged;

    LoadLosses losses;
    const SaveFailure f = LoadSavedGame(blocks, logic, dlg.m_szKey, &losses);
    // A folder another program holds was told of by the lock; the league in play stays.
    if (f == SaveFailure::kUniverseBusy) return LoadCommandResult::kFailed;
    if (f != SaveFailure::kNone) {
        std::string text = SaveFailureText(f);
        if (f == SaveFailure::kFolderNotWritable)
            text += std::string(" ") + blocks.settings->Path(UniverseSettings::kUniverseFolder);
        logic.ShowMessage(text.c_str(), "Game Load Error", 0);
        return LoadCommandResult::kFailed;
    }
    flags.gameLoaded = true;
    flags.hasSave = true;
    if (losses.Any()) logic.ShowMessage(losses.Text().c_str(), "Load Game", 0);
    return LoadCommandResult::kLoaded;
}
