// A save proves its own files: bytes changed on the disk after a save are refused, however well
// they read; a save the folder would not let finish is never put in place later; a save made
// before saves had checksums still loads, and one made with them never loads without them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <set>

#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "storage/ChecksumRecord.h"
#include "storage/LoadGame.h"
#include "storage/SaveChecksums.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFiles.h"
#include "storage/SeasonArchiveFile.h"
#include "SavedLeagueTest.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Names = std::vector<std::string>;

class SaveIntegrityTest : public fixture::SavedLeagueTest {
protected:
    void SetUp() override {
        SavedLeagueTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* ext : {kGameFileExt, kRecordBookExt, kChecksumExt}) saved.push_back(ReadBytes(base + ext));
        savedLeague = LeagueOf(a);
    }

    // The league alone (not the universe settings a load moves on).
    static uint64_t LeagueOf(LeagueBlocks& l) {
        const UniverseSettings settings = *l.settings;
        *l.settings = UniverseSettings();
        const uint64_t h = fixture::Fingerprint(l);
        *l.settings = settings;
        return h;
    }

    // The files of the folder but the general-manager records that every load rewrites and the
    // checksum record with its copy.
    Names SaveFiles() const {
        Names names = fixture::FolderNames(dir.path);
        for (const char* universeFile : {"quorv.qgr", "quorv.qdg", "quorv.qdc"})
            names.erase(std::remove(names.begin(), names.end(), universeFile), names.end());
        return names;
    }

    bool FilesAsSaved() const {
        return ReadBytes(base + kGameFileExt) == saved[0] && ReadBytes(base + kRecordBookExt) == saved[1] &&
            ReadBytes(base + kChecksumExt) == saved[2];
    }

    std::vector<Bytes> saved;
    uint64_t savedLeague = 0;
};

bool SaysCorrupted(SaveFailure f) { return std::strstr(SaveFailureText(f), "Saved game is corrupted") != nullptr; }

// One to four bytes changed anywhere in either file, most of them to values every reader takes
// (a rating, a name letter, a record-book cell): each such save is refused, and the league in
// play stays.
TEST_F(SaveIntegrityTest, BytesChangedInsideTheirRangesAreRefused) {
    fixture::Rng rng(7);
    int refused = 0;
    const int kRuns = 200;
    const uint64_t inPlay = fixture::Fingerprint(b);
    for (int run = 0; run < kRuns; ++run) {
        const bool inBook = run % 2 == 1;
        Bytes file = saved[inBook ? 1 : 0];
        const int changes = rng.Range(1, 4);
        for (int k = 0; k < changes; ++k) {
            const size_t at = static_cast<size_t>(rng.Next()) % file.size();
            file[at] = static_cast<unsigned char>(file[at] ^ rng.Range(1, 255));
        }
        WriteBytes(base + (inBook ? kRecordBookExt : kGameFileExt), file);
        // A refused load leaves every block of the league in play where it was.
        const PlayerRecord* players = b.players.data();
        const SaveFailure f = LoadSavedGame(b, logicB, "00000001");
        EXPECT_EQ(b.players.data(), players) << "run " << run;
        EXPECT_TRUE(SaysCorrupted(f)) << "run " << run << ": " << SaveFailureText(f);
        EXPECT_EQ(f, inBook ? SaveFailure::kRecordBook : SaveFailure::kGameState) << "run " << run;
        refused += f != SaveFailure::kNone;
        WriteBytes(base + (inBook ? kRecordBookExt : kGameFileExt), saved[inBook ? 1 : 0]);
    }
    EXPECT_EQ(refused, kRuns);
    EXPECT_EQ(fixture::Fingerprint(b), inPlay);
    std::printf("[ damaged saves ] %d of %d refused\n", refused, kRuns);

    // Values a league could well hold: the year one later, a record-book cell one higher.
    Bytes game = saved[0], book = saved[1];
    ++game[16];
    WriteBytes(base + kGameFileExt, game);
    EXPECT_EQ(LoadIntoB(), SaveFailure::kGameState) << "the year moved on";
    WriteBytes(base + kGameFileExt, saved[0]);
    ++book[16];
    WriteBytes(base + kRecordBookExt, book);
    EXPECT_EQ(LoadIntoB(), SaveFailure::kRecordBook) << "a record one higher";
    WriteBytes(base + kRecordBookExt, saved[1]);
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(LeagueOf(b), savedLeague);
}

// A save from before checksums (no K.qck, and not in the universe's checksum record) loads as
// it always did and gets its checksums at its next save. A save made with checksums never
// loads without them: its checksum file deleted, emptied, cut short or not one at all, it is
// refused, whatever its game file and record book hold.
TEST_F(SaveIntegrityTest, ASaveLoadsUncheckedOnlyWhenItWasMadeBeforeChecksums) {
    const std::string qga = "qga " + SaveChecksums::Of(saved[0].data(), saved[0].size()) + "\r\n";
    const std::string qrc = "qrc " + SaveChecksums::Of(saved[1].data(), saved[1].size()) + "\r\n";
    const std::string none = "(none)";
    const struct {
        const char* what;
        std::string text;  // the checksum file
        bool recorded;  // the universe's record lists the save
        SaveFailure expected;
    } cases[] = {
        {"saved before checksums", none, false, SaveFailure::kNone},
        {"its checksum file deleted", none, true, SaveFailure::kChecksumsMissing},
        {"its checksum file emptied", "", true, SaveFailure::kGameState},
        {"only the game file's line", qga, true, SaveFailure::kGameState},
        {"only the record book's line", qrc, true, SaveFailure::kGameState},
        {"emptied, and not in the record", "", false, SaveFailure::kGameState},
        {"a line cut short", "qga 0123\r\n", true, SaveFailure::kGameState},
        {"no line end", qga + qrc.substr(0, qrc.size() - 2), true, SaveFailure::kGameState},
        {"an unknown kind", "xyz " + std::string(64, '0') + "\r\n" + qga + qrc, true, SaveFailure::kGameState},
    };
    for (const auto& c : cases) {
        fixture::AsSavedBeforeChecksums(base);
        if (c.recorded) {
            ASSERT_TRUE(ChecksumRecord::Enter(dir.path, {"00000001"}));
        }
        if (c.text != none) WriteBytes(base + kChecksumExt, Bytes(c.text.begin(), c.text.end()));
        EXPECT_EQ(LoadIntoB(), c.expected) << c.what;
        if (c.expected == SaveFailure::kNone) {
            EXPECT_EQ(LeagueOf(b), savedLeague) << c.what;
        }
    }
    EXPECT_STREQ(SaveFailureText(SaveFailure::kChecksumsMissing),
                 "Unable to load saved game check file. Saved game check file is missing.");
}

// The record of checked saves is kept twice. Whichever one file of the two is damaged, a checked
// save whose checksum file has gone stays refused, before and after a start, and the start makes
// the damaged file again from the other. With both damaged every save without checksums is
// refused, and no start makes the record again from the checksum files alone.
TEST_F(SaveIntegrityTest, ADamagedRecordNeverForgetsACheckedSave) {
    const Bytes garbage = {'0', '0', '\r', '\n'};
    const std::string record = ChecksumRecord::PathOf(dir.path), copy = ChecksumRecord::CopyPathOf(dir.path);
    std::remove((base + kChecksumExt).c_str());
    ASSERT_EQ(LoadIntoB(), SaveFailure::kChecksumsMissing);
    std::set<std::string> keys;
    for (const std::string& damaged : {record, copy}) {
        const Bytes sound = ReadBytes(damaged);
        WriteBytes(damaged, garbage);
        EXPECT_EQ(LoadIntoB(), SaveFailure::kChecksumsMissing) << damaged;
        TidyUniverseFolder(dir.path);
        EXPECT_EQ(ReadBytes(damaged), sound) << damaged << " made again";
        EXPECT_EQ(LoadIntoB(), SaveFailure::kChecksumsMissing) << damaged;
        std::remove(damaged.c_str());
        EXPECT_EQ(LoadIntoB(), SaveFailure::kChecksumsMissing) << damaged << " removed";
        TidyUniverseFolder(dir.path);
        EXPECT_EQ(ReadBytes(damaged), sound) << damaged << " made again";
    }
    WriteBytes(record, garbage);
    WriteBytes(copy, garbage);
    EXPECT_EQ(ChecksumRecord::Read(dir.path, keys), ChecksumRecord::ReadResult::kDamaged);
    TidyUniverseFolder(dir.path);
    EXPECT_EQ(ChecksumRecord::Read(dir.path, keys), ChecksumRecord::ReadResult::kDamaged);
    EXPECT_EQ(LoadIntoB(), SaveFailure::kChecksumsMissing);
    // Saved again, the save has its checksums and loads; the record stays as it is.
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    EXPECT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(ReadBytes(record), garbage);
    // Neither file there is no record: a universe from before it, made from the checksum files.
    std::remove(record.c_str());
    std::remove(copy.c_str());
    EXPECT_EQ(ChecksumRecord::Read(dir.path, keys), ChecksumRecord::ReadResult::kMissing);
    TidyUniverseFolder(dir.path);
    EXPECT_EQ(ChecksumRecord::Read(dir.path, keys), ChecksumRecord::ReadResult::kOk);
    EXPECT_EQ(keys, (std::set<std::string>{"00000001"}));
    EXPECT_EQ(ReadBytes(copy), ReadBytes(record));
}

// The folder stops taking renames part-way through a save: at the game file, at the record
// book or at the checksum file. The save is reported as failed, the league in memory plays on,
// no load ever reads a half-replaced pair, and once renames work again the next start leaves the
// previous save in force with nothing of the failed one left.
TEST_F(SaveIntegrityTest, ASaveWhoseRenamesKeepFailingIsNeverPutInPlace) {
    // The renames of a save: the journal's, then the game file, the record book, the checksums.
    const struct {
        const char* what;
        long firstFailing;
        bool loadsMeanwhile;  // nothing was replaced: the previous save is whole at once
    } cases[] = {
        {"from the game file on", 2, true},
        {"from the record book on", 3, false},
        {"from the checksum file on", 4, false},
    };
    LeagueBlocks& next = a;
    next.state->SetYear(2003);
    next.recordBook->Cell(0, 0, 0, 0, 0) = 2003;
    const uint64_t inMemory = fixture::Fingerprint(next);
    for (const auto& c : cases) {
        headless::Reset();
        FileOps::Fault fault;
        fault.at = c.firstFailing;
        fault.kinds = FileOps::kRename;
        fault.sticky = true;
        FileOps::SetFault(fault);
        CLeagueLogic logic;
        logic.Attach(next);
        EXPECT_FALSE(WriteSavedGame(next, logic, base)) << c.what;
        ASSERT_FALSE(headless::Messages().empty()) << c.what;
        EXPECT_EQ(headless::Messages().back().text, kSaveFailedText) << c.what;
        EXPECT_EQ(fixture::Fingerprint(next), inMemory) << c.what;

        const SaveFailure meanwhile = LoadIntoB();
        if (c.loadsMeanwhile) {
            EXPECT_EQ(meanwhile, SaveFailure::kNone) << c.what;
            EXPECT_EQ(LeagueOf(b), savedLeague) << c.what;
        } else {
            EXPECT_TRUE(SaysCorrupted(meanwhile)) << c.what << ": " << SaveFailureText(meanwhile);
        }
        FileOps::ClearFault();

        TidyUniverseFolder(dir.path);
        EXPECT_TRUE(FilesAsSaved()) << c.what;
        EXPECT_EQ(SaveFiles(), (Names{"00000001.qck", "00000001.qga", "00000001.qrc"})) << c.what;
        ASSERT_EQ(LoadIntoB(), SaveFailure::kNone) << c.what;
        EXPECT_EQ(LeagueOf(b), savedLeague) << c.what;
    }
    // Renames work again: the save is made and reported so.
    ASSERT_TRUE(WriteSavedGame(next, logicA, base));
    ASSERT_EQ(LoadIntoB(), SaveFailure::kNone);
    EXPECT_EQ(b.state->Year(), 2003);
}

// The first save of a key that fails leaves no file of that key once the folder is tidied.
TEST_F(SaveIntegrityTest, AFailedFirstSaveOfAKeyLeavesNothing) {
    const std::string other = dir.File("00000002");
    FileOps::Fault fault;
    fault.at = 3;  // the record book's rename
    fault.kinds = FileOps::kRename;
    fault.sticky = true;
    FileOps::SetFault(fault);
    EXPECT_FALSE(WriteSavedGame(a, logicA, other));
    FileOps::ClearFault();
    TidyUniverseFolder(dir.path);
    EXPECT_EQ(SaveFiles(), (Names{"00000001.qck", "00000001.qga", "00000001.qrc"}));
}

// A season archive the checksums list is read only as it was written; the archive writer keeps
// the save's entry for its year in step.
TEST_F(SaveIntegrityTest, SeasonArchivesListedInTheChecksumsAreChecked) {
    std::vector<PlayerSeasonLine> lines(40);
    fixture::Rng rng(3);
    for (auto& line : lines) fixture::FillWords(line, rng);
    const std::string archive = SeasonArchivePath(base, 2002);
    ASSERT_TRUE(WriteSeasonArchive(archive, lines, logicA));
    SaveChecksums::Sums sums;
    ASSERT_EQ(SaveChecksums::Read(base, sums), SaveChecksums::ReadResult::kOk);
    ASSERT_EQ(sums.archives.count(2002), 1u);
    EXPECT_EQ(sums.game, SaveChecksums::Of(saved[0].data(), saved[0].size())) << "the save's own entries stay";
    CSeasonArchiveReader reader;
    EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kOk);

    Bytes bytes = ReadBytes(archive);
    bytes[30] ^= 1;  // one value of one line
    WriteBytes(archive, bytes);
    EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kDamaged);
    // A save keeps the digest its checksums list: the damaged archive stays refused.
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kDamaged);
    // An archive of a checked save that its checksums do not list is not known to be the save's.
    sums.archives.clear();
    ASSERT_TRUE(SaveChecksums::Write(base, sums));
    EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kDamaged);
    // Without a checksum file at all (a save from before them) it is read as it is, and the next
    // save lists it as it finds it.
    std::remove(SaveChecksums::PathOf(base).c_str());
    EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kOk);
    fixture::AsSavedBeforeChecksums(base);
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    ASSERT_EQ(SaveChecksums::Read(base, sums), SaveChecksums::ReadResult::kOk);
    EXPECT_EQ(sums.archives.at(2002), SaveChecksums::Of(bytes.data(), bytes.size()));
    EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kOk);
}

// The archive writer stopped at the checksum file's rename or at its own: after the next start
// the archive is the one the checksums list, old or new, and reads.
TEST_F(SaveIntegrityTest, AnArchiveWriteStoppedOnTheWayLeavesTheListedArchive) {
    const std::string archive = SeasonArchivePath(base, 2002);
    std::vector<PlayerSeasonLine> oldLines(6), newLines(9);
    ASSERT_TRUE(WriteSeasonArchive(archive, oldLines, logicA));
    const Bytes old = ReadBytes(archive);
    for (long stop : {1, 2}) {  // the renames of the checksum file and of the archive
        WriteBytes(archive, old);
        ASSERT_TRUE(WriteSeasonArchive(archive, oldLines, logicA));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileOps::Fault fault;
            fault.at = stop;
            fault.kinds = FileOps::kRename;
            fault.exitProcess = true;
            FileOps::SetFault(fault);
            WriteSeasonArchive(archive, newLines, logicA);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == FileOps::Fault().exitCode) << stop;
        TidyUniverseFolder(dir.path);
        CSeasonArchiveReader reader;
        EXPECT_EQ(reader.Open(archive), SeasonArchiveStatus::kOk) << stop;
        EXPECT_EQ(reader.LineCount(), stop == 1 ? 6 : 9) << stop;
        EXPECT_EQ(SaveFiles().size(), 4u) << stop << ": the save's three files and its archive, nothing else";
    }
}

// The checksum file is sealed: cut short anywhere, or with a line changed, it is damaged and the
// save refused. A file of the form before the seal loads as it always did, unless an archive of
// the save is missing from it (a sealed file cut between its lines), and is sealed at the next
// save.
TEST_F(SaveIntegrityTest, ASealedChecksumFileCutOrChangedIsRefused) {
    std::vector<PlayerSeasonLine> lines(8);
    ASSERT_TRUE(WriteSeasonArchive(SeasonArchivePath(base, 2002), lines, logicA));
    ASSERT_TRUE(WriteSeasonArchive(SeasonArchivePath(base, 2003), lines, logicA));
    const Bytes sealed = ReadBytes(SaveChecksums::PathOf(base));
    const std::string text(sealed.begin(), sealed.end());
    // qga, qrc, 2002, 2003, then the seal.
    std::vector<size_t> ends;
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) ends.push_back(at + 1);
    ASSERT_EQ(ends.size(), 5u);
    ASSERT_EQ(text.compare(ends[3], 4, "sum "), 0);
    const std::string unsealed = text.substr(0, ends[3]);
    std::string changed = text;
    changed[ends[0] + 10] ^= 1;  // a digit of the record book's digest
    const struct {
        const char* what;
        std::string text;
        SaveFailure expected;
    } cases[] = {
        {"whole", text, SaveFailure::kNone},
        {"cut to its first two lines", text.substr(0, ends[1]), SaveFailure::kGameState},
        {"its last archive's line and seal cut", text.substr(0, ends[2]), SaveFailure::kGameState},
        {"cut inside its seal", text.substr(0, text.size() - 10), SaveFailure::kGameState},
        {"a digit changed", changed, SaveFailure::kGameState},
        {"emptied", "", SaveFailure::kGameState},
        {"of the form before the seal", unsealed, SaveFailure::kNone},
    };
    for (const auto& c : cases) {
        WriteBytes(SaveChecksums::PathOf(base), Bytes(c.text.begin(), c.text.end()));
        EXPECT_EQ(LoadIntoB(), c.expected) << c.what;
    }
    ASSERT_TRUE(WriteSavedGame(a, logicA, base));
    EXPECT_EQ(ReadBytes(SaveChecksums::PathOf(base)), sealed) << "sealed again";
}

}  // namespace
