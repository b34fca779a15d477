// Every file operation of a save, one at a time, made to fail (an I/O error, a full disk) or made
// the last thing the program does (the process ends there). After each: the save's verdict is
// true to what is on the disk, the save loads as the league the verdict says (the previous one,
// or the new one where the save was reported made), and once the start-up tidying has run the
// folder holds the save's three files and nothing else. Saves made in the season, in a free
// agency week and in the middle of the draft.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string_view>

#include "platform/FileOps.h"
#include "platform/Headless.h"
#include "storage/LeagueValidity.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFiles.h"
#include "SavedGameFixture.h"

namespace {

using fixture::ReadBytes;
using fixture::WriteBytes;
using Bytes = std::vector<unsigned char>;
using Names = std::vector<std::string>;

const char* const kSaveExts[] = {".qck", ".qga", ".qrc"};  // in the order the folder lists them

// A folder in memory where there is one: the walk syncs thousands of times.
class WalkFolder {
public:
    WalkFolder() {
        char shm[] = "/dev/shm/qrv_walk_XXXXXX";
        char tmp[] = "/tmp/qrv_walk_XXXXXX";
        const char* made = mkdtemp(shm);
        path = made ? made : mkdtemp(tmp);
    }
    ~WalkFolder() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string path;
};

struct SaveFiles {
    std::vector<Bytes> bytes;  // by kSaveExts
    bool operator==(const SaveFiles& o) const { return bytes == o.bytes; }
};

class SaveFaultWalk : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        base = folder.path + "/00000001";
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

    SaveFiles Files() const {
        SaveFiles f;
        for (const char* ext : kSaveExts) f.bytes.push_back(ReadBytes(base + ext));
        return f;
    }
    void Restore(const SaveFiles& f) {
        for (const std::string& name : fixture::FolderNames(folder.path)) std::remove((folder.path + "/" + name).c_str());
        for (size_t k = 0; k < f.bytes.size(); ++k) WriteBytes(base + kSaveExts[k], f.bytes[k]);
    }
    // The league a load of the save puts in play (the universe settings left out).
    uint64_t LoadedLeague() {
        LeagueBlocks into;
        fixture::SetUpUniverse(into, folder.path, sizes.cities);
        CLeagueLogic logic;
        logic.Attach(into);
        if (LoadSavedGame(into, logic, "00000001") != SaveFailure::kNone) return 0;
        return LeagueDigest(into);
    }

    // A digest of the league blocks a load brings (fast enough to take after every step).
    static uint64_t LeagueDigest(const LeagueBlocks& l) {
        uint64_t h = 0;
        auto add = [&h](const void* data, size_t size) {
            h = h * 1099511628211ull ^ std::hash<std::string_view>()(std::string_view(static_cast<const char*>(data), size));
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

struct WalkResult {
    long operations = 0;
    int made = 0, failed = 0, ended = 0;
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

class SaveFaultWalkAt : public SaveFaultWalk, public ::testing::WithParamInterface<WalkStage> {};

TEST_P(SaveFaultWalkAt, EveryFileOperationOfASaveFailingOrEndingTheProgram) {
    fixture::Sizes small;
    small.players = 120;
    small.scouts = 12;
    small.coaches = 12;
    small.histories = 1;
    sizes = small;
    const auto start = std::chrono::steady_clock::now();
    {
        const WalkStage& st = GetParam();
        SCOPED_TRACE(st.name);
        LeagueBlocks previous, next;
        MakeLeague(previous, 11, st.phase, st.stage);
        MakeLeague(next, 11, st.phase, st.stage);
        next.state->SetHighestPlayerId(next.state->HighestPlayerId() + 1);  // a week on
        next.players[3][100] ^= 1;
        next.recordBook->Cell(1, 32, 0, 0, 0) ^= 1;
        ASSERT_TRUE(LeagueValidity::Check(previous).empty());
        ASSERT_TRUE(LeagueValidity::Check(next).empty());

        CLeagueLogic logic;
        logic.Attach(next);
        ASSERT_TRUE(WriteSavedGame(next, logic, base));
        const SaveFiles newFiles = Files();
        const uint64_t newLeague = LoadedLeague();
        logic.Attach(previous);
        Restore({});
        ASSERT_TRUE(WriteSavedGame(previous, logic, base));
        const SaveFiles oldFiles = Files();
        const uint64_t oldLeague = LoadedLeague();
        ASSERT_NE(newLeague, 0u);
        ASSERT_NE(oldLeague, 0u);
        ASSERT_NE(newLeague, oldLeague);

        // The operations of one whole save.
        Restore(oldFiles);
        FileOps::Fault counting;
        FileOps::SetFault(counting);
        logic.Attach(next);
        ASSERT_TRUE(WriteSavedGame(next, logic, base));
        const long operations = FileOps::Counted();
        FileOps::ClearFault();
        ASSERT_GT(operations, 20);

        SaveFiles onDisk = newFiles;  // what the folder holds, once tidied
        WalkResult result;
        result.operations = operations;
        for (long n = 1; n <= operations; ++n) {
            for (bool end : {false, true}) {
                const std::string what = (end ? "ended at operation " : "failed at operation ") + std::to_string(n);
                if (!(onDisk == oldFiles)) Restore(oldFiles);
                FileOps::Fault fault;
                fault.at = n;
                fault.error = n % 2 ? EIO : ENOSPC;
                fault.exitProcess = end;
                bool made = false;
                if (end) {
                    const pid_t child = fork();
                    ASSERT_GE(child, 0);
                    if (child == 0) {
                        FileOps::SetFault(fault);
                        CLeagueLogic childLogic;
                        childLogic.Attach(next);
                        _exit(WriteSavedGame(next, childLogic, base) ? 0 : 1);
                    }
                    int status = 0;
                    waitpid(child, &status, 0);
                    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == fault.exitCode) << what;
                    ++result.ended;
                } else {
                    headless::Reset();
                    FileOps::SetFault(fault);
                    CLeagueLogic faultLogic;
                    faultLogic.Attach(next);
                    made = WriteSavedGame(next, faultLogic, base);
                    FileOps::ClearFault();
                    ++(made ? result.made : result.failed);
                    // In the same session, before any tidying: the save as its verdict says.
                    ASSERT_EQ(LoadedLeague(), made ? newLeague : oldLeague) << what << (made ? ": made" : ": failed");
                }
                TidyUniverseFolder(folder.path);
                Names names = fixture::FolderNames(folder.path);
                names.erase(std::remove(names.begin(), names.end(), "quorv.qgr"), names.end());
                ASSERT_EQ(names, (Names{"00000001.qck", "00000001.qga", "00000001.qrc"})) << what;
                const SaveFiles now = Files();
                onDisk = now;
                if (end) {
                    // The next start: one whole save, the old or the new, that loads as its league.
                    ASSERT_TRUE(now == oldFiles || now == newFiles) << what;
                    ASSERT_EQ(LoadedLeague(), now == newFiles ? newLeague : oldLeague) << what;
                } else {
                    ASSERT_TRUE(now == (made ? newFiles : oldFiles)) << what << (made ? ": made" : ": failed");
                }
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ walk ] %s: %ld operations, each failing (%d saves reported made, %d failed) and each ending "
                    "the program (%d): %.1f s\n",
                    st.name, result.operations, result.made, result.failed, result.ended, seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, SaveFaultWalkAt, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<WalkStage>& info) { return std::string(info.param.name); });

}  // namespace
