// The adoption of an old universe folder, with each of its file operations failing in turn, or
// ending the program right there: after the next start every old save is listed here once (or,
// after a failure, not yet), and the folder holds no file that no listed save accounts for.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "storage/AdoptionJournal.h"
#include "storage/SaveIndex.h"
#include "storage/SaveIndexAdopt.h"
#include "storage/SavedGameFiles.h"
#include "league/UniverseFiles.h"
#include "SavedGameFixture.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// An old folder with three saves and a folder in use that holds a copy of the third already:
//   old 1: game, book, checksums, an archive and a game-log index naming texts 101 and 102;
//   old 2: game and book, its index naming text 101 too (a Save As of 1 played on);
//   old 3: the same bytes as the save "Mine" here under key 1.
// Their files are small: the adoption copies bytes and reads only the indexes.
struct Folders {
    ~Folders() { FileOps::SetSyncsMade(true); }

    fixture::Scratch old, now;
    LeagueBlocks blocks;
    CLeagueLogic logic;

    Folders() {
        headless::Reset();
        // Processes end here, never the machine: what was written is there without a sync.
        FileOps::SetSyncsMade(false);
        const auto log = [](std::initializer_list<std::string> n) {
            return fixture::GameTextIndexBytes("GLogMaDataFile04", n);
        };
        WriteBytes(old.File("00000101.qlg"), Text("log 101"));
        WriteBytes(old.File("00000102.qlg"), Text("log 102"));
        for (int k = 1; k <= 3; ++k) {
            const std::string key = FormatSaveKey(k);
            WriteBytes(old.File(key + ".qga"), Text("game " + std::to_string(k)));
            WriteBytes(old.File(key + ".qrc"), Text("book " + std::to_string(k)));
            EXPECT_EQ(AppendSaveIndexEntry(logic, old.File("quorv.qff"), key, "Old " + std::to_string(k)),
                      SaveIndexResult::kOk);
        }
        WriteBytes(old.File("00000001.qck"), Text("sums"));
        WriteBytes(old.File("00000001.2003"), Text("season"));
        WriteBytes(old.File("00000001.qlo"), log({"00000101", "00000102"}));
        WriteBytes(old.File("00000002.qlo"), log({"00000101"}));
        WriteBytes(old.File("quorv.qgr"), Text("not read: the folder in use has its own"));
        WriteBytes(old.File("notes.txt"), Text("the user's own file"));

        fixture::SetUpUniverse(blocks, now.path, 60, 2);
        logic.m_pSettings = blocks.settings.get();
        EXPECT_TRUE(logic.WriteGmRecordsFile());
        WriteBytes(now.File("00000001.qga"), Text("game 3"));
        WriteBytes(now.File("00000001.qrc"), Text("book 3"));
        EXPECT_EQ(AppendSaveIndexEntry(logic, now.File("quorv.qff"), "00000001", "Mine"), SaveIndexResult::kOk);
    }

    // What the game's start does with the folders, in its order.
    AdoptionResult Start() {
        LeagueBlocks b;
        fixture::SetUpUniverse(b, now.path, 60, 1);
        CLeagueLogic l;
        l.m_pSettings = b.settings.get();
        const bool adopt = !UniverseFolderAdopted(now.path, old.path);
        const bool copied = adopt && CopyUniverseFilesLeftBehind(old.path, now.path);
        TidyUniverseFolder(now.path);
        ReadGmRecordsFile(now.File("quorv.qgr"), *b.settings);
        SettleAdoption(l, *b.settings);
        AdoptionResult r;
        if (!adopt) return r;
        r = AdoptSavedGames(l, *b.settings, old.path);
        if (r.adopted > 0) TidyUniverseFolder(now.path);
        if (copied && r.failed == 0) NoteUniverseFolderAdopted(now.path, old.path);
        return r;
    }

    std::vector<SavedGameIndexEntry> Index() {
        std::vector<SavedGameIndexEntry> e;
        EXPECT_EQ(ReadSaveIndex(now.File("quorv.qff"), &e), SaveIndexResult::kOk);
        return e;
    }

    // Every old save listed once, whole; nothing here that no listed save accounts for.
    void ExpectEachSaveOnceAndNothingElse(const std::string& when) {
        SCOPED_TRACE(when);
        std::set<std::string> listed, texts;
        for (int k = 1; k <= 3; ++k) {
            int found = 0;
            for (const SavedGameIndexEntry& e : Index())
                if (ReadBytes(now.File(e.key + ".qga")) == Text("game " + std::to_string(k))) {
                    ++found;
                    EXPECT_EQ(ReadBytes(now.File(e.key + ".qrc")), Text("book " + std::to_string(k))) << e.key;
                }
            EXPECT_EQ(found, 1) << "old save " << k;
        }
        for (const SavedGameIndexEntry& e : Index()) {
            EXPECT_TRUE(listed.insert(e.key).second) << e.key << " listed twice";
            std::vector<GameTextIndexEntry> entries;
            ReadGameTextIndex(now.File(e.key + ".qlo"), "GLogMaDataFile04", nullptr, &entries);
            for (const GameTextIndexEntry& t : entries) {
                texts.insert(t.number + ".qlg");
                EXPECT_TRUE(Paths::FileExists(now.File(t.number + ".qlg"))) << t.number << " of " << e.key;
            }
        }
        for (const std::string& name : fixture::FolderNames(now.path)) {
            const bool keyed = name.size() > 9 && IsSaveKey(name.substr(0, 8)) && name[8] == '.';
            if (keyed)
                EXPECT_TRUE(listed.count(name.substr(0, 8)) || texts.count(name)) << name << " is listed by no save";
            else
                EXPECT_TRUE(name == "quorv.qff" || name == "quorv.qgr" || name == "quorv.qad" || name == "quorv.qdg" ||
                            name == "quorv.qdc" || name == "notes.txt")
                    << name;
        }
        EXPECT_FALSE(Paths::FileExists(PathJoin(now.path, AdoptionJournal::kStagingFolder)));
    }
};

// The number of file operations a whole adoption makes.
long OperationsOfAnAdoption() {
    Folders f;
    FileOps::Fault count;
    count.at = 0;
    FileOps::SetFault(count);
    f.Start();
    const long n = FileOps::Counted();
    FileOps::ClearFault();
    return n;
}

TEST(AdoptFaultWalk, WithoutAFaultEachSaveComesOnceAndTheCopyHereIsNotCopiedAgain) {
    Folders f;
    const AdoptionResult r = f.Start();
    EXPECT_EQ(r.adopted, 2);
    EXPECT_EQ(r.alreadyHere, 1);
    EXPECT_EQ(r.failed, 0);
    f.ExpectEachSaveOnceAndNothingElse("first start");
    EXPECT_TRUE(UniverseFolderAdopted(f.now.path, f.old.path));
    EXPECT_EQ(f.Start().adopted, 0);
    f.ExpectEachSaveOnceAndNothingElse("second start");
}

TEST(AdoptFaultWalk, EndedAtAnyOperationTheNextStartAdoptsEachSaveOnce) {
    const long operations = OperationsOfAnAdoption();
    ASSERT_GT(operations, 20);
    for (long at = 1; at <= operations; ++at) {
        Folders f;
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileOps::Fault kill;
            kill.at = at;
            kill.exitProcess = true;
            FileOps::SetFault(kill);
            f.Start();
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 86) << "operation " << at << " was not reached";
        f.Start();
        f.ExpectEachSaveOnceAndNothingElse("ended at operation " + std::to_string(at));
    }
}

TEST(AdoptFaultWalk, FailingAtAnyOperationNothingIsListedTwiceAndTheNextStartCompletes) {
    const long operations = OperationsOfAnAdoption();
    for (long at = 1; at <= operations; ++at) {
        Folders f;
        FileOps::Fault fail;
        fail.at = at;
        FileOps::SetFault(fail);
        const AdoptionResult first = f.Start();
        FileOps::ClearFault();
        if (first.failed > 0) {
            EXPECT_FALSE(first.failure.empty()) << "operation " << at;
        }
        f.Start();
        f.ExpectEachSaveOnceAndNothingElse("failed at operation " + std::to_string(at));
    }
}

// The message names what failed and why, rather than always asking for room on the disk.
TEST(AdoptFaultWalk, TheMessageNamesTheFailure) {
    struct Case {
        int error;
        bool blockStaging;  // a file where the staging folder is made
        const char* words;
    } cases[] = {
        {ENOSPC, false, "No space left on device"},
        {EIO, false, "Input/output error"},
        {0, true, "could not make the folder"},
    };
    for (const Case& c : cases) {
        Folders f;
        if (c.blockStaging) WriteBytes(PathJoin(f.now.path, AdoptionJournal::kStagingFolder), Text("in the way"));
        FileOps::Fault fail;
        fail.at = 1;
        fail.kinds = FileOps::kWrite;
        fail.sticky = true;
        fail.error = c.error;
        if (c.error) FileOps::SetFault(fail);
        LeagueBlocks b;
        fixture::SetUpUniverse(b, f.now.path, 60, 2);
        CLeagueLogic l;
        l.m_pSettings = b.settings.get();
        const AdoptionResult r = AdoptSavedGames(l, *b.settings, f.old.path);
        FileOps::ClearFault();
        EXPECT_EQ(r.adopted, 0) << c.words;
        EXPECT_EQ(r.failed, 2) << c.words;
        const std::string text = r.Text(f.old.path, f.now.path);
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
        EXPECT_EQ(text.find("make room"), std::string::npos) << text;
        EXPECT_EQ(f.Index().size(), 1u);
    }
}

}  // namespace
