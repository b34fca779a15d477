// Saves of a universe folder that can no longer be written are taken over into the folder in
// use: listed, loadable, with their game texts, never twice, and never over a save or a text
// of the folder in use.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "league/UniverseFiles.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndex.h"
#include "storage/ChecksumRecord.h"
#include "storage/SaveIndexAdopt.h"
#include "storage/SavedGameFiles.h"
#include "SavedGameFixture.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Names = std::vector<std::string>;

// A game-log index naming the given game numbers.
Bytes LogIndex(const Names& numbers) { return fixture::GameTextIndexBytes("GLogMaDataFile04", numbers); }

Names IndexedNumbers(const std::string& index) {
    std::vector<GameTextIndexEntry> entries;
    ReadGameTextIndex(index, "GLogMaDataFile04", nullptr, &entries);
    Names numbers;
    for (const auto& e : entries) numbers.push_back(e.number);
    return numbers;
}

class SaveAdoptionTest : public ::testing::Test {
protected:
    // The old folder: saves 1 ("First") and 2 ("Second", a Save As of 1 sharing its texts),
    // made there while it could be written, with an archive and two game logs.
    void SetUp() override {
        headless::Reset();
        fixture::SetUpUniverse(b, old.path, sizes.cities);
        fixture::FillLeague(b, 6, sizes);
        logic.Attach(b);
        flags.gameLoaded = true;
        WriteBytes(old.File("00000101.qlg"), {'a'});
        WriteBytes(old.File("00000102.qlg"), {'b'});
        WriteBytes(old.File("00000001.qlo"), LogIndex({"00000101", "00000102"}));
        WriteBytes(old.File("00000001.2003"), {'y'});
        ASSERT_TRUE(SaveAs("First"));  // key 1
        ASSERT_TRUE(SaveAs("Second"));  // key 2, copies of 1's index and archive
        b.settings->SetNextGameLog(103);
        logic.WriteGmRecordsFile();
    }

    bool SaveAs(const std::string& description) {
        headless::Driver d;
        d.Type(CSaveGameAsDlg::kDescriptionId, description).End(IDOK);
        return SaveGameAsCommand(b, logic, flags);
    }

    // The settings start-up makes for the new folder: its own records file, or the old one's.
    void StartIn(const std::string& folder) {
        fixture::SetUpUniverse(here, folder, sizes.cities);
        CopyUniverseFilesLeftBehind(old.path, folder);
        here.settings->SetPath(UniverseSettings::kGMRecordsPath, PathJoin(folder, "quorv.qgr"));
        ASSERT_NE(ReadGmRecordsFile(PathJoin(folder, "quorv.qgr"), *here.settings), UniverseFileResult::kDamaged);
        hereLogic.Attach(here);
    }

    // A league of the folder in use, saved there under key 1 as "Mine".
    void SaveMine() {
        fixture::SetUpUniverse(mine, now.path, sizes.cities);
        fixture::FillLeague(mine, 7, sizes);
        mineLogic.Attach(mine);
        ASSERT_TRUE(WriteSavedGame(mine, mineLogic, now.File("00000001")));
        ASSERT_EQ(AppendSaveIndexEntry(mineLogic, now.File("quorv.qff"), "00000001", "Mine"), SaveIndexResult::kOk);
    }

    std::vector<SavedGameIndexEntry> Index(const std::string& folder) {
        std::vector<SavedGameIndexEntry> e;
        ReadSaveIndex(PathJoin(folder, "quorv.qff"), &e);
        return e;
    }

    fixture::Scratch old, now;
    fixture::Sizes sizes;
    LeagueBlocks b, here, mine;
    CLeagueLogic logic, hereLogic, mineLogic;
    SavedGameFlags flags;
};

TEST_F(SaveAdoptionTest, IntoAnEmptyFolderEverySaveComesOverAsItWas) {
    StartIn(now.path);
    const AdoptionResult r = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(r.adopted, 2);
    EXPECT_EQ(r.failed, 0);
    const auto index = Index(now.path);
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].key, "00000001");
    EXPECT_EQ(index[0].description, "First");
    EXPECT_EQ(index[1].key, "00000002");
    for (const char* name : {"00000001.qga", "00000001.qrc", "00000001.qlo", "00000001.2003", "00000002.qga",
                             "00000002.qlo", "00000002.2003", "00000101.qlg", "00000102.qlg"})
        EXPECT_EQ(ReadBytes(now.File(name)), ReadBytes(old.File(name))) << name;
    EXPECT_EQ(here.settings->SaveCounter(), 3);
    EXPECT_NE(r.Text(old.path, now.path).find(now.path + ", where they are kept and where new games are saved"),
              std::string::npos);

    // The save loads from here, with its game logs.
    ASSERT_EQ(LoadSavedGame(here, hereLogic, "00000001"), SaveFailure::kNone);
    EXPECT_EQ(here.counts->GameLogEntries(), 2);

    // Taken over once: a copy the user deleted here does not come back.
    ASSERT_EQ(RemoveSaveIndexEntry(hereLogic, PathJoin(now.path, "quorv.qff"), 1), SaveIndexResult::kOk);
    DeleteSaveFiles(now.path, "00000002", false);
    const AdoptionResult again = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(again.adopted + again.failed, 0);
    EXPECT_EQ(again.Text(old.path, now.path), "");
    EXPECT_EQ(Index(now.path).size(), 1u);
}

// The folder in use has saves and texts of its own under the same numbers: the old saves come
// over under free keys, a text that differs under a new number that their indexes now name.
TEST_F(SaveAdoptionTest, BesideSavesOfItsOwnNothingIsOverwritten) {
    ASSERT_NO_FATAL_FAILURE(SaveMine());
    WriteBytes(now.File("00000101.qlg"), {'m'});
    WriteBytes(now.File("00000001.qlo"), LogIndex({"00000101"}));
    mine.settings->SetNextGameLog(7);
    mineLogic.WriteGmRecordsFile();
    const Bytes myGame = ReadBytes(now.File("00000001.qga"));

    StartIn(now.path);
    ASSERT_EQ(here.settings->NextGameLog(), 7);
    const AdoptionResult r = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(r.adopted, 2);
    const auto index = Index(now.path);
    ASSERT_EQ(index.size(), 3u);
    EXPECT_EQ(index[0].description, "Mine");
    EXPECT_EQ(index[1].key, "00000002");  // the old 1: its key is taken here
    EXPECT_EQ(index[1].description, "First");
    EXPECT_EQ(index[2].key, "00000003");  // the old 2: its key went to the old 1
    EXPECT_EQ(index[2].description, "Second");

    EXPECT_EQ(ReadBytes(now.File("00000001.qga")), myGame);
    EXPECT_EQ(ReadBytes(now.File("00000101.qlg")), Bytes{'m'});
    EXPECT_EQ(IndexedNumbers(now.File("00000001.qlo")), (Names{"00000101"}));
    // The old text 101 is now 7; 102 keeps its number; both old saves name the same copies.
    EXPECT_EQ(ReadBytes(now.File("00000007.qlg")), Bytes{'a'});
    EXPECT_EQ(ReadBytes(now.File("00000102.qlg")), Bytes{'b'});
    EXPECT_EQ(IndexedNumbers(now.File("00000002.qlo")), (Names{"00000007", "00000102"}));
    EXPECT_EQ(IndexedNumbers(now.File("00000003.qlo")), (Names{"00000007", "00000102"}));
    EXPECT_EQ(ReadBytes(now.File("00000003.2003")), Bytes{'y'});
    // The game's own next texts and saves never land on those taken over.
    EXPECT_EQ(here.settings->NextGameLog(), 103);
    EXPECT_EQ(here.settings->SaveCounter(), 4);
    ASSERT_EQ(LoadSavedGame(here, hereLogic, "00000003"), SaveFailure::kNone);
}

// The saves the old folder knew to be made with checksums are known here under the keys they
// take, and no other: a save of this folder from before checksums, under a key the old record
// names, still loads, and an old save that lost its checksum file is refused under its new key.
TEST_F(SaveAdoptionTest, SavesMadeWithChecksumsAreKnownUnderTheirNewKeys) {
    ASSERT_NO_FATAL_FAILURE(SaveMine());
    fixture::AsSavedBeforeChecksums(now.File("00000001"));
    ASSERT_FALSE(Paths::FileExists(now.File(ChecksumRecord::kFileName)));
    std::remove(old.File("00000002.qck").c_str());  // the old record still names it

    StartIn(now.path);
    EXPECT_FALSE(Paths::FileExists(now.File(ChecksumRecord::kFileName)))
        << "the old keys' record is not copied as it is";
    const AdoptionResult r = AdoptSavedGames(hereLogic, *here.settings, old.path);
    ASSERT_EQ(r.adopted, 2);
    std::map<std::string, std::string> keyOf;
    for (const SavedGameIndexEntry& e : Index(now.path)) keyOf[e.description] = e.key;
    ASSERT_EQ(keyOf.size(), 3u);
    EXPECT_EQ(keyOf["Mine"], "00000001");
    EXPECT_NE(keyOf["First"], keyOf["Second"]);
    std::set<std::string> keys;
    ASSERT_EQ(ChecksumRecord::Read(now.path, keys), ChecksumRecord::ReadResult::kOk);
    EXPECT_EQ(keys, (std::set<std::string>{keyOf["First"], keyOf["Second"]}));
    EXPECT_EQ(LoadSavedGame(here, hereLogic, "00000001"), SaveFailure::kNone) << "mine, from before checksums";
    EXPECT_EQ(LoadSavedGame(here, hereLogic, keyOf["First"]), SaveFailure::kNone);
    EXPECT_EQ(LoadSavedGame(here, hereLogic, keyOf["Second"]), SaveFailure::kChecksumsMissing);
}

// The old folder's record damaged in both its copies may have named either save: each comes
// over as made with checksums, so the one whose checksum file has gone stays refused here too.
TEST_F(SaveAdoptionTest, AnOldRecordDamagedBeyondItsCopyMarksEverySaveChecked) {
    std::remove(old.File("00000002.qck").c_str());
    for (const char* name : {ChecksumRecord::kFileName, ChecksumRecord::kCopyFileName}) {
        Bytes bytes = ReadBytes(old.File(name));
        ASSERT_FALSE(bytes.empty()) << name;
        bytes[0] ^= 0x20;
        WriteBytes(old.File(name), bytes);
    }
    std::set<std::string> keys;
    ASSERT_EQ(ChecksumRecord::Read(old.path, keys), ChecksumRecord::ReadResult::kDamaged);

    StartIn(now.path);
    ASSERT_EQ(AdoptSavedGames(hereLogic, *here.settings, old.path).adopted, 2);
    std::map<std::string, std::string> keyOf;
    for (const SavedGameIndexEntry& e : Index(now.path)) keyOf[e.description] = e.key;
    ASSERT_EQ(ChecksumRecord::Read(now.path, keys), ChecksumRecord::ReadResult::kOk);
    EXPECT_EQ(keys, (std::set<std::string>{keyOf["First"], keyOf["Second"]}));
    EXPECT_EQ(LoadSavedGame(here, hereLogic, keyOf["First"]), SaveFailure::kNone);
    EXPECT_EQ(LoadSavedGame(here, hereLogic, keyOf["Second"]), SaveFailure::kChecksumsMissing);
}

// A save that cannot be copied whole is not listed, leaves nothing behind, and is tried again
// at the next start.
TEST_F(SaveAdoptionTest, ASaveThatCannotBeCopiedIsTriedAgain) {
    StartIn(now.path);
    const Bytes book = ReadBytes(old.File("00000002.qrc"));
    std::remove(old.File("00000002.qrc").c_str());
    AdoptionResult r = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(r.adopted, 1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_NE(r.Text(old.path, now.path).find("1 saved game in " + old.path + " could not be copied"),
              std::string::npos);
    ASSERT_EQ(Index(now.path).size(), 1u);
    for (const std::string& name : fixture::FolderNames(now.path))
        EXPECT_NE(name.rfind("00000002.", 0), 0u) << name << " of the save that failed";

    WriteBytes(old.File("00000002.qrc"), book);
    r = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(r.adopted, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(Index(now.path).size(), 2u);
}

// A save here with the same game file and record book as an old one is that save: it is not
// copied again, so the Load list shows it once. It stands for one old save only: the old
// folder's two saves alike (2 is a Save As of 1) still come to two.
TEST_F(SaveAdoptionTest, ASaveAlreadyHereIsNotCopiedAgain) {
    StartIn(now.path);
    for (const char* ext : {".qga", ".qrc"})
        WriteBytes(now.File(std::string("00000005") + ext), ReadBytes(old.File(std::string("00000001") + ext)));
    ASSERT_EQ(AppendSaveIndexEntry(hereLogic, now.File("quorv.qff"), "00000005", "First, copied by hand"),
              SaveIndexResult::kOk);
    const AdoptionResult r = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(r.alreadyHere, 1);
    EXPECT_EQ(r.adopted, 1);
    EXPECT_EQ(Index(now.path).size(), 2u);
    const AdoptionResult again = AdoptSavedGames(hereLogic, *here.settings, old.path);
    EXPECT_EQ(again.adopted + again.alreadyHere + again.failed, 0);
    EXPECT_EQ(Index(now.path).size(), 2u);
}

}  // namespace
