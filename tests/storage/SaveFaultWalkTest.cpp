// Every file operation of a save, one at a time, made to fail (an I/O error, a full disk) or made
// the last thing the program does (the process ends there). After each: the save's verdict is
// true to what is on the disk, the save loads as the league the verdict says (the previous one,
// or the new one where the save was reported made), and once the start-up tidying has run the
// folder holds exactly the previous save's files or the new one's, nothing else. The same holds
// when the journal the step left is damaged, cut short or gone before the start. Saves made in
// the season, in a free agency week and in the middle of the draft, and a Save As, which must
// leave its complete new save with its index entry or none of its files. And Delete: each of its
// file operations failing once or for good, or ending the program; every file it could not
// remove is told, and after the next start the save is listed and whole or none of its files is
// left, its sibling's game texts with it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "storage/LeagueValidity.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SeasonArchiveFile.h"
#include "storage/SaveDelete.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFiles.h"
#include "SavedGameFixture.h"
#include "ScratchDir.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;

// A folder in memory where there is one: the walk syncs thousands of times. Elsewhere the
// suite's own scratch folder, where TMPDIR says.
class WalkFolder {
public:
    WalkFolder() {
        char shm[] = "/dev/shm/qrv_walk_XXXXXX";
        if (const char* made = mkdtemp(shm)) {
            path = made;
            m_inMemory = true;
        } else {
            m_fallback = std::make_unique<ScratchDir>();
            path = m_fallback->path;
        }
    }
    ~WalkFolder() {
        std::error_code ec;
        if (m_inMemory) std::filesystem::remove_all(path, ec);
    }
    std::string path;

private:
    bool m_inMemory = false;
    std::unique_ptr<ScratchDir> m_fallback;
};

// Everything the folder holds, by name, but the general-manager records that every load and
// Save As rewrites.
using Folder = std::map<std::string, Bytes>;

// What is done to the journal a step left, before the next start.
struct JournalDamage {
    const char* name;
    std::function<bool(std::string& text)> apply;  // false: the journal goes
};

std::vector<std::string> JournalLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

const JournalDamage kJournalDamages[] = {
    {"a byte of its first line changed", [](std::string& t) { return t[3] ^= 0x20, true; }},
    {"a byte of its middle changed", [](std::string& t) { return t[t.size() / 2] ^= 0x01, true; }},
    {"a byte of its seal changed", [](std::string& t) { return t[t.size() - 5] ^= 0x04, true; }},
    {"cut to its first two lines",
     [](std::string& t) {
         const auto lines = JournalLines(t);
         t = Joined({lines[0], lines[1]});
         return true;
     }},
    {"its record-book line dropped",
     [](std::string& t) {
         auto lines = JournalLines(t);
         lines.erase(lines.begin() + 2);
         t = Joined(lines);
         return true;
     }},
    {"the line before its seal dropped",
     [](std::string& t) {
         auto lines = JournalLines(t);
         lines.erase(lines.end() - 2);
         t = Joined(lines);
         return true;
     }},
    {"cut inside a line", [](std::string& t) { return t.resize(t.size() / 2 + 3), true; }},
    {"emptied", [](std::string& t) { return t.clear(), true; }},
    {"removed", [](std::string&) { return false; }},
};
constexpr int kJournalDamageCount = sizeof kJournalDamages / sizeof kJournalDamages[0];

class SaveFaultWalk : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        base = folder.path + "/00000001";
        fixture::Sizes small;
        small.players = 120;
        small.scouts = 12;
        small.coaches = 12;
        small.histories = 1;
        sizes = small;
    }
    void TearDown() override { FileOps::ClearFault(); }

    // A league at the given point of its year, drawn from `seed`, that a load takes.
    void MakeLeague(LeagueBlocks& l, uint32_t seed, int phase, int stage) {
        fixture::SetUpUniverse(l, folder.path, sizes.cities);
        fixture::FillLeague(l, seed, sizes);
        l.state->SetPhase(phase);
        l.state->SetStage(stage);
        if (phase == kPhaseAmateurDraft)  // the first round made
            for (int k = 0; k < 32; ++k) l.state->SetPickOwner(0, 0, k, LeagueState::kPickUsed);
    }
    // The same league a week on: one more player id, a changed rating and record.
    void MakeNextWeek(LeagueBlocks& l, uint32_t seed, int phase, int stage) {
        MakeLeague(l, seed, phase, stage);
        l.state->SetHighestPlayerId(l.state->HighestPlayerId() + 1);
        l.players[3][100] ^= 1;
        l.recordBook->Cell(1, 32, 0, 0, 0) ^= 1;
    }

    Folder Files() const {
        Folder f;
        for (const std::string& name : fixture::FolderNames(folder.path))
            if (name != "quorv.qgr") f[name] = ReadBytes(folder.path + "/" + name);
        return f;
    }
    void Restore(const Folder& f) {
        for (const std::string& name : fixture::FolderNames(folder.path))
            if (name != "quorv.qgr") std::remove((folder.path + "/" + name).c_str());
        for (const auto& file : f) WriteBytes(folder.path + "/" + file.first, file.second);
    }
    // The league a load of the save puts in play (the universe settings left out); 0 when refused.
    uint64_t LoadedLeague(const std::string& key) {
        LeagueBlocks into;
        fixture::SetUpUniverse(into, folder.path, sizes.cities);
        CLeagueLogic logic;
        logic.Attach(into);
        if (LoadSavedGame(into, logic, key) != SaveFailure::kNone) return 0;
        return LeagueDigest(into);
    }

    // A digest of the league blocks a load brings (fast enough to take after every step).
    static uint64_t LeagueDigest(const LeagueBlocks& l) {
        uint64_t h = 0;
        auto add = [&h](const void* data, size_t size) {
            h = h * 1099511628211ull ^
                std::hash<std::string_view>()(std::string_view(static_cast<const char*>(data), size));
        };
        auto vec = [&add](const auto& v) { add(v.data(), v.size() * sizeof(v[0])); };
        add(l.state->w, sizeof l.state->w);
        vec(l.players);
        vec(l.lastNames);
        vec(l.firstNames);
        vec(l.seasonLines);
        vec(l.histories);
        vec(l.offers);
        vec(l.scouts);
        vec(l.coaches);
        vec(l.teams);
        vec(l.schedule);
        vec(l.cities);
        for (const auto& plane : l.recordBook->plane) vec(plane);
        return h;
    }

    WalkFolder folder;
    fixture::Sizes sizes;
    std::string base;
};

// One walk: the folder before the save, the save as a call (true when reported made), the key
// it writes and the leagues a load of that key gives before and after.
struct Walk {
    const char* name;
    Folder before, after;
    std::string key;
    uint64_t oldLeague = 0, newLeague = 0;  // 0: the key holds no save before
    std::function<bool()> save;
};

struct WalkResult {
    long operations = 0;
    int made = 0, failed = 0, ended = 0, damaged = 0;
};

std::string Differences(const Folder& a, const Folder& b) {
    std::string d;
    for (const auto& f : a)
        if (!b.count(f.first)) d += " +" + f.first;
        else if (b.at(f.first) != f.second) d += " ~" + f.first;
    for (const auto& f : b)
        if (!a.count(f.first)) d += " -" + f.first;
    return d;
}

class SaveFaultWalkRun : public SaveFaultWalk {
protected:
    // The folder after a step, then after the next start: exactly the save before or after.
    void ExpectOneWholeSave(const Walk& w, const std::string& what, bool made, bool either) {
        TidyUniverseFolder(folder.path);
        const Folder now = Files();
        if (either) {
            ASSERT_TRUE(now == w.before || now == w.after)
                << what << Differences(now, w.before) << " / after:" << Differences(now, w.after);
        } else {
            ASSERT_TRUE(now == (made ? w.after : w.before)) << what << (made ? ": made" : ": failed");
        }
    }

    WalkResult Run(const Walk& w) {
        WalkResult result;
        Restore(w.before);
        FileOps::Fault counting;
        FileOps::SetFault(counting);
        EXPECT_TRUE(w.save()) << w.name;
        result.operations = FileOps::Counted();
        FileOps::ClearFault();
        EXPECT_GT(result.operations, 20) << w.name;
        EXPECT_TRUE(Files() == w.after) << w.name << ": the save as the walk knows it";
        for (long n = 1; n <= result.operations; ++n) {
            for (bool end : {false, true}) {
                const std::string what = std::string(w.name) +
                    (end ? ": ended at operation " : ": failed at operation ") + std::to_string(n);
                Restore(w.before);
                FileOps::Fault fault;
                fault.at = n;
                fault.error = n % 2 ? EIO : ENOSPC;
                fault.exitProcess = end;
                bool made = false;
                if (end) {
                    const pid_t child = fork();
                    EXPECT_GE(child, 0);
                    if (child == 0) {
                        FileOps::SetFault(fault);
                        _exit(w.save() ? 0 : 1);
                    }
                    int status = 0;
                    waitpid(child, &status, 0);
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == fault.exitCode) << what;
                    ++result.ended;
                } else {
                    headless::Reset();
                    FileOps::SetFault(fault);
                    made = w.save();
                    FileOps::ClearFault();
                    ++(made ? result.made : result.failed);
                    // In the same session, before any tidying: the save as its verdict says.
                    EXPECT_EQ(LoadedLeague(w.key), made ? w.newLeague : w.oldLeague) << what;
                }
                const Folder left = Files();
                ExpectOneWholeSave(w, what, made, end);
                if (HasFailure()) return result;
                if (end) {
                    const uint64_t loaded = LoadedLeague(w.key);
                    EXPECT_EQ(loaded, Files() == w.after ? w.newLeague : w.oldLeague) << what;
                }
                // The journal the step left, damaged before the start: still one whole save.
                const auto journal = left.find(w.key + kJournalExt);
                if (journal == left.end()) continue;
                for (const JournalDamage& damage : kJournalDamages) {
                    Folder damaged = left;
                    std::string text(journal->second.begin(), journal->second.end());
                    if (damage.apply(text)) damaged[journal->first] = Bytes(text.begin(), text.end());
                    else damaged.erase(journal->first);
                    Restore(damaged);
                    ExpectOneWholeSave(w, what + ", its journal " + damage.name, made, end);
                    if (HasFailure()) return result;
                    ++result.damaged;
                }
            }
        }
        return result;
    }

    void Report(const Walk& w, const WalkResult& r, std::chrono::steady_clock::time_point start) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf(
            "[ walk ] %s: %ld operations, each failing (%d saves reported made, %d failed) and each ending "
            "the program (%d); %d journals left damaged %d ways (%d starts): %.1f s\n",
            w.name, r.operations, r.made, r.failed, r.ended, r.damaged / kJournalDamageCount, kJournalDamageCount,
            r.damaged, seconds);
    }
};

// A point of the league year a save is made at.
struct WalkStage {
    const char* name;
    int phase, stage;
};
const WalkStage kStages[] = {
    {"InTheSeason", kPhaseRegularSeason, kStageFirstRegular + 3},
    {"FreeAgencyWeek", kPhaseFreeAgency, kStageSeasonComplete},
    {"MidDraft", kPhaseAmateurDraft, kStageSeasonComplete},
};

void PrintTo(const WalkStage& stage, std::ostream* os) { *os << stage.name; }

class SaveFaultWalkAt : public SaveFaultWalkRun, public ::testing::WithParamInterface<WalkStage> {};

// Save: the game's own save, listed, written again a week on.
TEST_P(SaveFaultWalkAt, EveryFileOperationOfASaveFailingOrEndingTheProgram) {
    const auto start = std::chrono::steady_clock::now();
    const WalkStage& st = GetParam();
    LeagueBlocks previous, next;
    MakeLeague(previous, 11, st.phase, st.stage);
    MakeNextWeek(next, 11, st.phase, st.stage);
    ASSERT_TRUE(LeagueValidity::Check(previous).empty());
    ASSERT_TRUE(LeagueValidity::Check(next).empty());

    CLeagueLogic logic;
    logic.Attach(next);
    Walk w;
    w.name = st.name;
    w.key = "00000001";
    ASSERT_TRUE(WriteSavedGame(next, logic, base));
    ASSERT_EQ(AppendSaveIndexEntry(logic, folder.path + "/quorv.qff", w.key, "Mine"), SaveIndexResult::kOk);
    w.after = Files();
    w.newLeague = LoadedLeague(w.key);
    logic.Attach(previous);
    ASSERT_TRUE(WriteSavedGame(previous, logic, base));
    w.before = Files();
    w.oldLeague = LoadedLeague(w.key);
    ASSERT_NE(w.newLeague, 0u);
    ASSERT_NE(w.oldLeague, 0u);
    ASSERT_NE(w.newLeague, w.oldLeague);
    w.save = [&] {
        CLeagueLogic saving;
        saving.Attach(next);
        return WriteSavedGame(next, saving, base);
    };
    const WalkResult r = Run(w);
    Report(w, r, start);
}

INSTANTIATE_TEST_SUITE_P(Stages, SaveFaultWalkAt, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<WalkStage>& info) { return std::string(info.param.name); });

// Save As of a listed save with its indexes, game texts and an archive: the new key's save is
// complete and listed, or nothing of it is there.
TEST_F(SaveFaultWalkRun, EveryFileOperationOfASaveAsFailingOrEndingTheProgram) {
    const auto start = std::chrono::steady_clock::now();
    LeagueBlocks previous, next;
    MakeLeague(previous, 11, kPhaseRegularSeason, kStageFirstRegular + 3);
    MakeNextWeek(next, 11, kPhaseRegularSeason, kStageFirstRegular + 3);
    CLeagueLogic logic;
    logic.Attach(previous);
    ASSERT_TRUE(WriteSavedGame(previous, logic, base));
    ASSERT_EQ(AppendSaveIndexEntry(logic, folder.path + "/quorv.qff", "00000001", "First"), SaveIndexResult::kOk);
    for (const char* name : {"00000101.qlg", "00000101.qbx"}) WriteBytes(folder.path + "/" + name, {1, 2, 3});
    WriteBytes(base + kGameLogIndexExt, fixture::GameTextIndexBytes(kGameLogIndexSignature, {"00000101"}));
    WriteBytes(base + kBoxScoreIndexExt, fixture::GameTextIndexBytes(kBoxScoreIndexSignature, {"00000101"}));
    WriteBytes(base + ".2001", Bytes(3000, 7));

    // The game in play is save 1 a week on; Save As gives it key 2.
    next.settings->SetPath(UniverseSettings::kCurrentSavePath, base);
    const UniverseSettings settings = *next.settings;
    auto saveAs = [&] {
        *next.settings = settings;
        CLeagueLogic saving;
        saving.Attach(next);
        SavedGameFlags flags;
        flags.gameLoaded = flags.hasSave = true;
        headless::Driver d;
        d.Type(CSaveGameAsDlg::kDescriptionId, "Second").End(IDOK);
        return SaveGameAsCommand(next, saving, flags);
    };
    Walk w;
    w.name = "SaveAs";
    w.key = "00000002";
    w.before = Files();
    ASSERT_TRUE(saveAs());
    w.after = Files();
    w.newLeague = LoadedLeague(w.key);
    ASSERT_NE(w.newLeague, 0u);
    for (const char* ext : {".qga", ".qrc", ".qck", ".qlo", ".qbo", ".2001"})
        ASSERT_EQ(w.after.count("00000002" + std::string(ext)), 1u) << ext;
    w.save = saveAs;
    const WalkResult r = Run(w);
    Report(w, r, start);
    *next.settings = settings;
}

// Delete of save 1 of two, with and without its game texts. Save 2 is its Save As sibling: its
// indexes name text 101 too, which stays; text 102 is save 1's own.
class DeleteFaultWalk : public SaveFaultWalk, public ::testing::WithParamInterface<bool> {
protected:
    void Prepare() {
        LeagueBlocks league;
        MakeLeague(league, 11, kPhaseRegularSeason, kStageFirstRegular + 3);
        CLeagueLogic logic;
        logic.Attach(league);
        const std::string index = folder.path + "/quorv.qff";
        for (const char* key : {"00000001", "00000002"}) {
            ASSERT_TRUE(WriteSavedGame(league, logic, folder.path + "/" + key));
            ASSERT_EQ(AppendSaveIndexEntry(logic, index, key, key), SaveIndexResult::kOk);
        }
        for (const char* name : {"00000101.qlg", "00000102.qlg", "00000101.qbx"})
            WriteBytes(folder.path + "/" + name, {1, 2, 3});
        WriteBytes(base + kGameLogIndexExt,
                   fixture::GameTextIndexBytes(kGameLogIndexSignature, {"00000101", "00000102"}));
        WriteBytes(base + kBoxScoreIndexExt, fixture::GameTextIndexBytes(kBoxScoreIndexSignature, {"00000101"}));
        const std::string sibling = folder.path + "/00000002";
        WriteBytes(sibling + kGameLogIndexExt, fixture::GameTextIndexBytes(kGameLogIndexSignature, {"00000101"}));
        WriteBytes(sibling + kBoxScoreIndexExt, fixture::GameTextIndexBytes(kBoxScoreIndexSignature, {"00000101"}));
        std::vector<PlayerSeasonLine> lines(4);
        ASSERT_TRUE(WriteSeasonArchive(SeasonArchivePath(base, 2001), lines, logic));
        before = Files();
    }
    DeleteOutcome Delete() {
        CLeagueLogic logic;
        return DeleteSavedGame(logic, folder.path, folder.path + "/quorv.qff", 0, GetParam());
    }
    Folder before;
};

TEST_P(DeleteFaultWalk, EveryFileOperationOfADeleteFailingOrEndingTheProgram) {
    const auto start = std::chrono::steady_clock::now();
    const bool withTexts = GetParam();
    ASSERT_NO_FATAL_FAILURE(Prepare());
    ASSERT_NE(LoadedLeague("00000001"), 0u);
    FileOps::Fault counting;
    FileOps::SetFault(counting);
    const DeleteOutcome whole = Delete();
    const long operations = FileOps::Counted();
    FileOps::ClearFault();
    ASSERT_EQ(whole.status, DeleteOutcome::kDeleted);
    ASSERT_TRUE(whole.report.failures.empty());
    const Folder after = Files();
    for (const auto& f : before) {
        const bool ownFile = f.first.rfind("00000001.", 0) == 0;
        const bool ownText = withTexts && f.first == "00000102.qlg";
        const bool index = f.first == "00000001.qlo" || f.first == "00000001.qbo";
        EXPECT_EQ(after.count(f.first) == 0, (ownFile && (withTexts || !index)) || ownText) << f.first;
    }
    EXPECT_EQ(LoadedLeague("00000001"), 0u);
    ASSERT_NE(LoadedLeague("00000002"), 0u);
    ASSERT_GT(operations, 8);

    int runs = 0, reported = 0;
    for (long n = 1; n <= operations; ++n) {
        for (int mode = 0; mode < 3; ++mode) {  // failing once, failing for good, ending the program
            const std::string what = std::string(withTexts ? "with texts, " : "") +
                (mode == 0       ? "failing once at operation "
                     : mode == 1 ? "failing for good from operation "
                                 : "ended at operation ") +
                std::to_string(n);
            Restore(before);
            bool refused = false;  // reported as not done: the save must stay whole
            FileOps::Fault fault;
            fault.at = n;
            fault.error = n % 2 ? EIO : ENOSPC;
            fault.sticky = mode == 1;
            fault.exitProcess = mode == 2;
            if (fault.exitProcess) {
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    FileOps::SetFault(fault);
                    Delete();
                    _exit(0);
                }
                int status = 0;
                waitpid(child, &status, 0);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == fault.exitCode) << what;
            } else {
                headless::Reset();
                FileOps::SetFault(fault);
                const DeleteOutcome out = Delete();
                FileOps::ClearFault();
                // Every file the delete meant to remove and left is told by name.
                const Folder left = Files();
                for (const auto& f : before) {
                    if (after.count(f.first) || !left.count(f.first)) continue;
                    bool told = false;
                    for (const std::string& failure : out.report.failures)
                        told = told || failure.rfind(f.first + ": ", 0) == 0;
                    EXPECT_TRUE(told || out.status != DeleteOutcome::kDeleted) << what << ": " << f.first << " untold";
                }
                refused = out.status != DeleteOutcome::kDeleted;
                reported += out.report.failures.empty() ? 0 : 1;
                if (out.status == DeleteOutcome::kNotStarted) {
                    EXPECT_FALSE(out.failure.empty()) << what;
                }
            }
            TidyUniverseFolder(folder.path);
            const Folder now = Files();
            ASSERT_TRUE(now == before || (now == after && !refused))
                << what << Differences(now, before) << " / after:" << Differences(now, after);
            ++runs;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ walk ] Delete%s: %ld operations, %d runs (%d with files told as left): %.1f s\n",
                withTexts ? " with texts" : "", operations, runs, reported, seconds);
}

INSTANTIATE_TEST_SUITE_P(Texts, DeleteFaultWalk, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "WithTexts" : "SaveOnly");
});

}  // namespace
