// Save Game, Save Game As, Delete Game and Load Game as the view runs them, with their screens
// driven headless.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <cstring>

#include "controls/MessageDlg.h"
#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "storage/DeleteSavedGamesDlg.h"
#include "storage/LoadGame.h"
#include "storage/LoadSavedGameDlg.h"
#include "storage/SaveGame.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndex.h"
#include "storage/SaveIndexList.h"
#include "storage/SavedGameFiles.h"
#include "SavedGameFixture.h"

namespace {

using fixture::FolderNames;
using fixture::ReadBytes;
using fixture::WriteBytes;
using Names = std::vector<std::string>;

constexpr int kYes = 1036;

using fixture::GameTextIndexBytes;

bool Shown(const std::string& title, const std::string& text) {
    for (const auto& m : headless::Messages())
        if (m.title == title && m.text == text) return true;
    return false;
}

class SaveCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        fixture::SetUpUniverse(b, dir.path, sizes.cities);  // a new game: key 00000001, counter 2
        fixture::FillLeague(b, 3, sizes);
        logic.Attach(b);
        flags.gameLoaded = true;
    }

    // Runs Save As with the description typed (or cancelled when empty).
    bool SaveAs(const std::string& description, bool viaSave = false) {
        headless::Driver d;
        if (description.empty()) d.End(IDCANCEL);
        else d.Type(CSaveGameAsDlg::kDescriptionId, description).End(IDOK);
        return viaSave ? SaveGameCommand(b, logic, flags) : SaveGameAsCommand(b, logic, flags);
    }

    std::vector<SavedGameIndexEntry> Index() {
        std::vector<SavedGameIndexEntry> e;
        ReadSaveIndex(dir.File("quorv.qff"), &e);
        return e;
    }

    std::string Setting(UniverseSettings::PathSlot slot) { return b.settings->Path(slot); }

    fixture::Scratch dir;
    fixture::Sizes sizes;
    LeagueBlocks b;
    CLeagueLogic logic;
    SavedGameFlags flags;
};

TEST_F(SaveCommandsTest, FirstSaveOfANewGameAsksForADescriptionAndTakesTheGamesKey) {
    fixture::WriteBytes(dir.File("00000001.qlo"), GameTextIndexBytes("GLogMaDataFile04", {"00000101"}));
    ASSERT_TRUE(SaveAs("My league", /*viaSave=*/true));
    ASSERT_EQ(Index().size(), 1u);
    EXPECT_EQ(Index()[0].key, "00000001");
    EXPECT_EQ(Index()[0].description, "My league");
    EXPECT_EQ(FolderNames(dir.path),
              (Names{"00000001.qck", "00000001.qga", "00000001.qlo", "00000001.qrc", "quorv.qdc", "quorv.qdg",
                     "quorv.qff", "quorv.qgr"}));
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("00000001"));
    EXPECT_EQ(Setting(UniverseSettings::kNextSavePath), dir.File("00000002"));
    EXPECT_EQ(b.settings->SaveCounter(), 2);
    EXPECT_TRUE(flags.hasSave && flags.savesExist);

    // Save now writes back to the same key, touching nothing else.
    const auto index = ReadBytes(dir.File("quorv.qff"));
    b.state->SetYear(2010);
    ASSERT_TRUE(SaveGameCommand(b, logic, flags));
    EXPECT_EQ(ReadBytes(dir.File("quorv.qff")), index);
    EXPECT_EQ(b.settings->SaveCounter(), 2);
    LeagueBlocks other;
    fixture::SetUpUniverse(other, dir.path, sizes.cities);
    CLeagueLogic otherLogic;
    ASSERT_EQ(LoadSavedGame(other, otherLogic, "00000001"), SaveFailure::kNone);
    EXPECT_EQ(other.state->Year(), 2010);
}

TEST_F(SaveCommandsTest, CancelledOrWithoutALeagueNothingChanges) {
    const uint64_t before = fixture::Fingerprint(b);
    EXPECT_FALSE(SaveAs(""));
    flags.gameLoaded = false;
    EXPECT_FALSE(SaveGameCommand(b, logic, flags));
    EXPECT_FALSE(SaveGameAsCommand(b, logic, flags));
    EXPECT_EQ(headless::ModalRuns().size(), 1u) << "only the cancelled Save As screen ran";
    EXPECT_EQ(fixture::Fingerprint(b), before);
    EXPECT_TRUE(FolderNames(dir.path).empty());
    EXPECT_FALSE(flags.hasSave || flags.savesExist);
}

TEST_F(SaveCommandsTest, SaveAsCopiesTheIndexesAndEveryArchiveOfTheSave) {
    ASSERT_TRUE(SaveAs("First"));
    for (const char* name : {"00000001.qlo", "00000001.qbo", "00000001.2000", "00000001.2001", "00000001.1999"})
        WriteBytes(dir.File(name), std::vector<unsigned char>(std::strlen(name), 7));
    WriteBytes(dir.File("00000012.2001"), {1});  // another save's archive
    ASSERT_TRUE(SaveAs("Second"));
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("00000002"));
    for (const char* ext : {".qlo", ".qbo", ".2000", ".2001", ".1999"})
        EXPECT_EQ(ReadBytes(dir.File(std::string("00000002") + ext)),
                  ReadBytes(dir.File(std::string("00000001") + ext)))
            << ext;
    EXPECT_EQ(ReadBytes(dir.File("00000002.qga")), ReadBytes(dir.File("00000001.qga")));
    EXPECT_EQ(ListSeasonArchives(dir.path, "00000002"), (Names{"00000002.1999", "00000002.2000", "00000002.2001"}));
    EXPECT_EQ(Index().size(), 2u);
}

TEST_F(SaveCommandsTest, SaveAsNeverTakesAKeyInUseAndWrapsTheCounter) {
    ASSERT_TRUE(SaveAs("First"));  // key 1
    WriteBytes(dir.File("00000002.qbo"), {1});  // left by some other game
    ASSERT_TRUE(AppendSaveIndexEntry(logic, dir.File("quorv.qff"), "00000003", "listed") == SaveIndexResult::kOk);
    ASSERT_TRUE(SaveAs("Second"));
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("00000004"));
    EXPECT_EQ(b.settings->SaveCounter(), 5);

    b.settings->SetSaveCounter(10000000);
    b.settings->SetPath(UniverseSettings::kNextSavePath, dir.File("10000000"));
    ASSERT_TRUE(SaveAs("Third"));
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("10000000"));
    EXPECT_EQ(b.settings->SaveCounter(), 1);
    EXPECT_EQ(Setting(UniverseSettings::kNextSavePath), dir.File("00000001"));
    EXPECT_EQ(b.settings->CareerId(), 10000000);
}

TEST_F(SaveCommandsTest, FailedSaveAsLeavesNoEntryNoFilesAndNoNewKey) {
    ASSERT_TRUE(SaveAs("First"));
    const auto names = FolderNames(dir.path);
    const auto index = ReadBytes(dir.File("quorv.qff"));
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 2000000;  // the game file fits, the record book does not
    setrlimit(RLIMIT_FSIZE, &small);
    flags.hasSave = false;
    const bool saved = SaveAs("Second");
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved);
    EXPECT_EQ(FolderNames(dir.path), names);
    EXPECT_EQ(ReadBytes(dir.File("quorv.qff")), index);
    EXPECT_EQ(b.settings->SaveCounter(), 2);
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("00000001"));
    EXPECT_FALSE(flags.hasSave);
}

// The index entry is the last step of a Save As: when it cannot be written, every file the
// Save As made goes, its checksums and the copies of the indexes and archives included.
TEST_F(SaveCommandsTest, SaveAsWhoseIndexEntryFailsLeavesNoneOfItsFiles) {
    ASSERT_TRUE(SaveAs("First"));
    for (const char* name : {"00000001.qlo", "00000001.2001"}) WriteBytes(dir.File(name), {1, 2, 3});
    const auto names = FolderNames(dir.path);
    const auto index = ReadBytes(dir.File("quorv.qff"));
    // The renames of the Save As: two copies, the journal, the game file, the record book,
    // the checksums, then the index.
    FileOps::Fault fault;
    fault.kinds = FileOps::kRename;
    fault.at = 7;
    FileOps::SetFault(fault);
    const bool saved = SaveAs("Second");
    FileOps::ClearFault();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Shown("Save Game Error", "Unable to create game file"));
    EXPECT_EQ(FolderNames(dir.path), names);
    EXPECT_EQ(ReadBytes(dir.File("quorv.qff")), index);
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("00000001"));
}

// Three saves; the second, with its game logs and box scores, is deleted: the texts that no
// other save names go.
TEST_F(SaveCommandsTest, DeleteRemovesExactlyTheFilesOfItsSave) {
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveAs("Save " + std::to_string(i + 1)));  // keys 1, 2, 3
    for (const char* name :
         {"00000002.2004", "00000002.2005", "00000001.2004", "00000003.2004", "00000101.qlg", "00000102.qlg",
          "00000103.qlg", "00000201.qbx", "12AB5678.qlg", "00000002.notes", "000000021.2004",
          // what a save and a Save As cut off leave behind: temporary files and a journal
          "00000002.qga.tmpAb12Cd", "00000002.qrc.tmp000000", "00000002.qjn", "00000002.qlo.copy4242",
          "00000003.qga.tmpXy98Zz"})
        WriteBytes(dir.File(name), {1});
    WriteBytes(dir.File("00000002.qlo"), GameTextIndexBytes("GLogMaDataFile04", {"00000101", "12AB5678", "00000102"}));
    WriteBytes(dir.File("00000002.qbo"), GameTextIndexBytes("GBoxMaDataFile04", {"00000201"}));
    // Save 3 names text 102 too (a Save As copies the indexes, not the texts): it stays.
    WriteBytes(dir.File("00000003.qlo"), GameTextIndexBytes("GLogMaDataFile04", {"00000103", "00000102"}));
    Names before = FolderNames(dir.path);

    headless::Driver d;
    d.SelectRow(SaveIndexList::kListId, 1).Click(CDeleteSavedGamesDlg::kDeleteLogsId).Click(IDOK).End(IDCANCEL);
    headless::Driver confirm;
    confirm.End(kYes);
    DeleteGameCommand(b, logic, flags);

    Names expected;
    for (const std::string& n : before)
        if (n.rfind("00000002.", 0) != 0 && n != "00000101.qlg" && n != "00000201.qbx") expected.push_back(n);
    expected.push_back("00000002.notes");  // named after the key, but no file of a save
    std::sort(expected.begin(), expected.end());
    Names after = FolderNames(dir.path);
    EXPECT_EQ(after, expected);
    ASSERT_EQ(Index().size(), 2u);
    EXPECT_EQ(Index()[0].key, "00000001");
    EXPECT_EQ(Index()[1].key, "00000003");
    EXPECT_TRUE(
        Shown("Delete Game Error",
              "Some box score or game log entries of this saved game were damaged. Their files were not deleted."));
    EXPECT_TRUE(flags.hasSave) << "the game in play is save 3";
    EXPECT_TRUE(flags.savesExist);
}

TEST_F(SaveCommandsTest, DeletingTheGamesOwnSaveClearsItsFlagAndItsLogCounts) {
    ASSERT_TRUE(SaveAs("Only"));
    WriteBytes(dir.File("00000001.qlo"), GameTextIndexBytes("GLogMaDataFile04", {"00000101"}));
    WriteBytes(dir.File("00000101.qlg"), {1});
    b.counts->SetGameLogEntries(1);
    b.counts->SetBoxScoreEntries(4);

    // Without the check box the logs and their index stay.
    headless::Driver d;
    d.SelectRow(SaveIndexList::kListId, 0).Click(IDOK).End(IDCANCEL);
    headless::Driver confirm;
    confirm.End(kYes);
    DeleteGameCommand(b, logic, flags);
    EXPECT_EQ(FolderNames(dir.path),
              (Names{"00000001.qlo", "00000101.qlg", "quorv.qdc", "quorv.qdg", "quorv.qff", "quorv.qgr"}));
    EXPECT_FALSE(flags.hasSave);
    EXPECT_FALSE(flags.savesExist);
    EXPECT_TRUE(flags.gameLoaded) << "the league in memory stays";
    EXPECT_EQ(b.counts->GameLogEntries(), 1);
    EXPECT_EQ(b.counts->BoxScoreEntries(), 0) << "its index is gone";
    EXPECT_EQ(ReadBytes(dir.File("quorv.qff")).size(), 74u);
}

// A delete whose removals fail tells each file that stayed; the save is no longer listed and the
// next start removes the rest. A delete that cannot note itself first changes nothing and says so.
TEST_F(SaveCommandsTest, ADeleteThatFailsSaysSo) {
    ASSERT_TRUE(SaveAs("First"));
    ASSERT_TRUE(SaveAs("Second"));
    const Names before = FolderNames(dir.path);
    auto deleteRow = [&](int row, unsigned kinds) {
        headless::Driver d;
        d.SelectRow(SaveIndexList::kListId, row).Click(IDOK).End(IDCANCEL);
        headless::Driver confirm;
        confirm.End(kYes);
        FileOps::Fault fault;
        fault.at = 1;
        fault.kinds = kinds;
        fault.sticky = true;
        FileOps::SetFault(fault);
        DeleteGameCommand(b, logic, flags);
        FileOps::ClearFault();
    };

    deleteRow(1, FileOps::kOpen);
    EXPECT_TRUE(Shown("Delete Game Error",
                      "The saved game was not deleted: its delete could not be noted in the file 00000002.qdl: "
                      "Input/output error. Nothing was changed."));
    TidyUniverseFolder(dir.path);
    EXPECT_EQ(FolderNames(dir.path), before);
    EXPECT_EQ(Index().size(), 2u);

    headless::Reset();
    deleteRow(0, FileOps::kUnlink);
    EXPECT_TRUE(Shown("Delete Game Error",
                      "The saved game was removed from the list, but these of its files could not be deleted:\n"
                      "00000001.qrc: Input/output error\n00000001.qga: Input/output error\n"
                      "00000001.qck: Input/output error\nThey will be deleted when the game is started again."));
    ASSERT_EQ(Index().size(), 1u);
    EXPECT_EQ(Index()[0].key, "00000002");
    TidyUniverseFolder(dir.path);
    for (const std::string& name : FolderNames(dir.path)) EXPECT_NE(name.rfind("00000001.", 0), 0u) << name;
    EXPECT_EQ(LoadSavedGame(b, logic, "00000002"), SaveFailure::kNone);
}

TEST_F(SaveCommandsTest, DeclinedDeleteChangesNothing) {
    ASSERT_TRUE(SaveAs("Only"));
    const Names before = FolderNames(dir.path);
    headless::Driver d;
    d.SelectRow(SaveIndexList::kListId, 0).Click(IDOK).End(IDCANCEL);
    headless::Driver confirm;
    confirm.End(CMessageDlg::kNoId);
    DeleteGameCommand(b, logic, flags);
    EXPECT_EQ(FolderNames(dir.path), before);
    EXPECT_TRUE(flags.hasSave && flags.savesExist);
}

// One career keeps one id: the career record follows Save As to the new key, and a load of
// that save takes its id from the key.
TEST_F(SaveCommandsTest, CareerRecordFollowsSaveAsToTheNewKey) {
    ASSERT_TRUE(SaveAs("First"));  // key 1: the career id stays 1
    b.settings->SetGMSaveNumber(12, 1);
    b.settings->SetGMSaveNumber(13, 7);
    b.settings->SetGMSaveNumber(2, 1);  // a single-season entry keeps its number
    ASSERT_TRUE(SaveAs("Second"));  // key 2
    EXPECT_EQ(b.settings->CareerId(), 2);
    EXPECT_EQ(b.settings->GMSaveNumber(12), 2);
    EXPECT_EQ(b.settings->GMSaveNumber(13), 7);
    EXPECT_EQ(b.settings->GMSaveNumber(2), 1);
}

TEST(LoadSavedGameDlgTest, DoubleClickChoosesThatRowsKey) {
    headless::Reset();
    fixture::Scratch dir;
    CLeagueLogic logic;
    AppendSaveIndexEntry(logic, dir.File("quorv.qff"), "00000004", "Wolves 2004");
    AppendSaveIndexEntry(logic, dir.File("quorv.qff"), "00000009", "Bears 2009");
    CLoadSavedGameDlg dlg;
    dlg.m_strIndexPath = dir.File("quorv.qff");
    std::vector<std::string> shown;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         auto* list = static_cast<CListCtrl*>(w.GetDlgItem(SaveIndexList::kListId));
         for (int r = 0; r < list->GetItemCount(); ++r) shown.push_back(list->GetItemText(r, 0));
     }).DoubleClickRow(SaveIndexList::kListId, 1);
    dlg.DoModal();
    EXPECT_EQ(shown, (Names{"Wolves 2004", "Bears 2009"}));
    EXPECT_EQ(dlg.m_nChosen, 1);
    EXPECT_STREQ(dlg.m_szKey, "00000009");
}

class LoadCommandTest : public SaveCommandsTest {
protected:
    void SetUp() override {
        SaveCommandsTest::SetUp();
        ASSERT_TRUE(SaveAs("Saved"));  // key 1, counter 2
        fixture::FillLeague(b, 4, sizes);
        logic.Attach(b);
    }
    LoadCommandResult Load(bool answerYes) {
        headless::Driver d;
        d.DoubleClickRow(SaveIndexList::kListId, 0);
        headless::Driver confirm;
        confirm.End(answerYes ? kYes : 1037);
        return LoadGameCommand(b, logic, flags);
    }
};

TEST_F(LoadCommandTest, LoadReplacesTheLeagueAndMovesTheCounter) {
    b.settings->SetCareerId(77);
    ASSERT_EQ(Load(true), LoadCommandResult::kLoaded);
    LeagueBlocks original;
    fixture::SetUpUniverse(original, dir.path, sizes.cities);
    fixture::FillLeague(original, 3, sizes);
    EXPECT_EQ(0,
              std::memcmp(b.players.data(), original.players.data(), original.players.size() * sizeof(PlayerRecord)));
    EXPECT_EQ(Setting(UniverseSettings::kCurrentSavePath), dir.File("00000001"));
    EXPECT_EQ(b.settings->SaveCounter(), 3);
    EXPECT_EQ(Setting(UniverseSettings::kNextSavePath), dir.File("00000003"));
    EXPECT_EQ(b.settings->CareerId(), 1);
    EXPECT_TRUE(flags.hasSave && flags.gameLoaded);
    EXPECT_EQ(logic.m_pPlayers, b.players.data()) << "the rules object follows the new blocks";
}

TEST_F(LoadCommandTest, DeclinedFailedOrBadIndexLeavesTheLeagueInPlay) {
    const uint64_t before = fixture::Fingerprint(b);
    EXPECT_EQ(Load(false), LoadCommandResult::kUnchanged);
    EXPECT_EQ(fixture::Fingerprint(b), before);

    std::remove(dir.File("00000001.qrc").c_str());
    EXPECT_EQ(Load(true), LoadCommandResult::kFailed);
    EXPECT_TRUE(Shown("Game Load Error", "Unable to load record book file. Saved game is corrupted."));
    EXPECT_EQ(fixture::Fingerprint(b), before);
    EXPECT_TRUE(flags.gameLoaded);

    auto index = ReadBytes(dir.File("quorv.qff"));
    index[0] = 'X';
    WriteBytes(dir.File("quorv.qff"), index);
    EXPECT_EQ(LoadGameCommand(b, logic, flags), LoadCommandResult::kUnchanged);
    EXPECT_TRUE(Shown("Please Reinstall Game", "The Saved Game database has been corrupted"));
    EXPECT_EQ(fixture::Fingerprint(b), before);

    std::remove(dir.File("quorv.qff").c_str());
    EXPECT_EQ(LoadGameCommand(b, logic, flags), LoadCommandResult::kUnchanged);
    EXPECT_TRUE(Shown("Please Begin a New Game", "There are no saved games files available"));
}

TEST(SaveGameAsDlgTest, DefaultDescriptionIsNicknameAndDate) {
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(CSaveGameAsDlg::DefaultDescription("Wolves", 1046563200), "Wolves on Sun Mar  2, 2003");
    EXPECT_EQ(CSaveGameAsDlg::DefaultDescription("Wolves", 1071360000), "Wolves on Sun Dec 14, 2003");
}

TEST(SaveGameAsDlgTest, SaveGameIsEnabledOnlyWithADescription) {
    headless::Reset();
    CSaveGameAsDlg dlg;
    dlg.m_strNickname = "Wolves";
    bool enabledEmpty = true;
    headless::Driver d;
    d.Type(CSaveGameAsDlg::kDescriptionId, "").Do([&](CWnd& w) {
        enabledEmpty = w.GetDlgItem(IDOK)->IsWindowEnabled();
    });
    d.Type(CSaveGameAsDlg::kDescriptionId, std::string(60, 'd')).End(IDOK);
    dlg.DoModal();
    EXPECT_FALSE(enabledEmpty);
    EXPECT_EQ(dlg.m_nOK, 1);
    EXPECT_EQ(dlg.m_strDescription, std::string(48, 'd'));
}

}  // namespace

namespace {

// An index whose count runs past its end (a write cut short before appends were made safe)
// costs the entries it lost, not the save: the save loads with the whole entries it holds, and
// the user is told what was lost.
TEST_F(LoadCommandTest, AnIndexCutShortLoadsWithTheEntriesItHolds) {
    for (const char* name : {"00000101.qlg", "00000102.qlg", "00000101.qbx"}) WriteBytes(dir.File(name), {1});
    auto log = GameTextIndexBytes("GLogMaDataFile04", {"00000101", "00000102"});
    log[16] = 4;
    WriteBytes(dir.File("00000001.qlo"), log);
    auto box = GameTextIndexBytes("GBoxMaDataFile04", {"00000101"});
    box.resize(box.size() - 1);
    WriteBytes(dir.File("00000001.qbo"), box);

    ASSERT_EQ(Load(true), LoadCommandResult::kLoaded);
    EXPECT_EQ(b.counts->GameLogEntries(), 2);
    EXPECT_EQ(b.counts->BoxScoreEntries(), 0);
    EXPECT_TRUE(Shown("Load Game",
                      "The list of game logs and box scores of this saved game was cut short: 2 game logs and 1 box "
                      "score of its last games can no longer be shown. Everything else was loaded."));
}

// A damaged index header (a count whose sign flipped, a file cut inside its header) costs the
// index's damaged entries, never the league: the sound entries behind the header are kept.
TEST_F(LoadCommandTest, ADamagedIndexHeaderLoadsWithTheEntriesBehindIt) {
    for (const char* name : {"00000101.qlg", "00000102.qlg", "00000101.qbx"}) WriteBytes(dir.File(name), {1});
    auto log = GameTextIndexBytes("GLogMaDataFile04", {"00000101", "00000102"});
    log[17] ^= 0x80;  // the count's sign bit
    WriteBytes(dir.File("00000001.qlo"), log);
    auto box = GameTextIndexBytes("GBoxMaDataFile04", {"00000101"});
    box.resize(10);
    WriteBytes(dir.File("00000001.qbo"), box);

    ASSERT_EQ(Load(true), LoadCommandResult::kLoaded);
    EXPECT_EQ(b.counts->GameLogEntries(), 2);
    EXPECT_EQ(b.counts->BoxScoreEntries(), 0);
    EXPECT_TRUE(Shown("Load Game", "Some box scores or game logs of this save could not be read and were left out."));
    EXPECT_EQ(ReadBytes(dir.File("00000001.qlo")), GameTextIndexBytes("GLogMaDataFile04", {"00000101", "00000102"}));
    EXPECT_EQ(ReadBytes(dir.File("00000001.qbo")), GameTextIndexBytes("GBoxMaDataFile04", {}));
}

// A save stopped part-way leaves its journal; when the folder can no longer be written, the load
// cannot settle it and says that the folder cannot be written, naming it, not that the save is
// corrupted. Writable again, the previous save loads.
TEST_F(LoadCommandTest, AStoppedSaveInAFolderThatCannotBeWrittenIsToldAsSuch) {
    FileOps::Fault renames;
    renames.at = 3;  // the journal and the game file are renamed, the record book and all later ones fail
    renames.kinds = FileOps::kRename;
    renames.sticky = true;
    FileOps::SetFault(renames);
    EXPECT_FALSE(SaveGameCommand(b, logic, flags));
    FileOps::ClearFault();
    ASSERT_TRUE(Paths::FileExists(dir.File("00000001.qjn")));

    FileOps::Fault readOnly;
    readOnly.at = 1;
    readOnly.sticky = true;
    readOnly.error = EROFS;
    FileOps::SetFault(readOnly);
    const LoadCommandResult r = Load(true);
    FileOps::ClearFault();
    EXPECT_EQ(r, LoadCommandResult::kFailed);
    EXPECT_TRUE(Shown("Game Load Error",
                      "Unable to load saved game. The last save of this game was stopped, and it cannot be finished "
                      "because this folder cannot be written: " +
                          dir.path));
    ASSERT_EQ(Load(true), LoadCommandResult::kLoaded);
    LeagueBlocks saved;
    fixture::SetUpUniverse(saved, dir.path, sizes.cities);
    fixture::FillLeague(saved, 3, sizes);
    EXPECT_EQ(0, std::memcmp(b.players.data(), saved.players.data(), saved.players.size() * sizeof(PlayerRecord)))
        << "the previous save";
}

}  // namespace
