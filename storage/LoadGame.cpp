#include "storage/LoadGame.h"

#include <cstdio>
#include <cstdlib>

#include "league/ByteReader.h"
#include "platform/Loop.h"
#include "platform/Paths.h"
#include "storage/LoadSavedGameDlg.h"
#include "storage/RecordBookFile.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFiles.h"

namespace {

// A save read aside: the blocks it brings and what it sets beside them.
struct LoadedSave {
    LeagueBlocks blocks;
    SavedGameFile::Extras extras;
};

SaveFailure ReadGameFile(const std::string& base, int cityCount, LoadedSave& save) {
    FILE* fp = std::fopen((base + kGameFileExt).c_str(), "rb");
    if (!fp) return SaveFailure::kGameFileMissing;
    CByteReader in(fp);
    const SaveFailure f = SavedGameFile::Read(in, cityCount, save.blocks, save.extras);
    std::fclose(fp);
    return f;
}

SaveFailure ReadRecordBook(const std::string& base, LoadedSave& save) {
    save.blocks.recordBook = std::make_unique<RecordBook>();
    FILE* fp = std::fopen((base + kRecordBookExt).c_str(), "rb");
    if (!fp) return SaveFailure::kRecordBook;
    CByteReader in(fp);
    const bool ok = RecordBookFile::Read(in, *save.blocks.recordBook);
    std::fclose(fp);
    return ok ? SaveFailure::kNone : SaveFailure::kRecordBook;
}

// A missing index is no error: the save has no logged games yet.
bool ReadIndexCount(const std::string& path, const char* signature, int& count) {
    const GameTextIndexResult r = ReadGameTextIndex(path, signature, &count, nullptr);
    if (r == GameTextIndexResult::kMissing) count = 0;
    return r == GameTextIndexResult::kOk || r == GameTextIndexResult::kMissing;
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

SaveFailure LoadSavedGame(LeagueBlocks& blocks, CLeagueLogic& logic, const std::string& key) {
    UniverseSettings& s = *blocks.settings;
    const std::string universe = s.Path(UniverseSettings::kUniverseFolder);
    const std::string base = SavePathOf(universe, key);
    if (base.empty() || base.size() >= static_cast<size_t>(UniverseSettings::kPathSize))
        return SaveFailure::kGameFileMissing;

    CWaitCursor wait;
    LoadedSave save;
    SaveFailure f = ReadGameFile(base, s.CityCount(), save);
    if (f == SaveFailure::kNone) f = ReadRecordBook(base, save);
    int logs = 0, boxes = 0;
    if (f == SaveFailure::kNone && !ReadIndexCount(base + kGameLogIndexExt, kGameLogIndexSignature, logs))
        f = SaveFailure::kGameLogIndex;
    if (f == SaveFailure::kNone && !ReadIndexCount(base + kBoxScoreIndexExt, kBoxScoreIndexSignature, boxes))
        f = SaveFailure::kBoxScoreIndex;
    if (f != SaveFailure::kNone) return f;
    save.blocks.counts->SetGameLogEntries(logs);
    save.blocks.counts->SetBoxScoreEntries(boxes);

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

    const SaveFailure f = LoadSavedGame(blocks, logic, dlg.m_szKey);
    if (f != SaveFailure::kNone) {
        logic.ShowMessage(SaveFailureText(f), "Game Load Error", 0);
        return LoadCommandResult::kFailed;
    }
    flags.gameLoaded = true;
    flags.hasSave = true;
    return LoadCommandResult::kLoaded;
}
