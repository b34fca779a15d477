// Two programs on one universe. Each runs in a process of its own; the first holds the
// universe's lock while the second starts its Save As, so the two overlap every time: the second
// waits and saves after the first (both saves listed, under two keys, each loading its own
// league), or, when it may not wait that long, is refused with its message and writes nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "platform/Headless.h"
#include "platform/UniverseLock.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndex.h"
#include "SavedGameFixture.h"

namespace {

// One byte through a pipe: the processes' only way to order their steps.
struct Signal {
    int fds[2] = {-1, -1};
    Signal() { EXPECT_EQ(pipe(fds), 0); }
    ~Signal() {
        close(fds[0]);
        close(fds[1]);
    }
    void Send() { EXPECT_EQ(write(fds[1], "x", 1), 1); }
    bool Wait() {
        char c;
        return read(fds[0], &c, 1) == 1;
    }
};

class TwoProgramsTest : public ::testing::Test {
protected:
    // A game of league `seed` saved as `description`; the process's exit code: 0 saved, 1 not.
    int SaveAs(uint32_t seed, const std::string& description) {
        headless::Reset();
        LeagueBlocks b;
        CLeagueLogic logic;
        SavedGameFlags flags;
        fixture::SetUpUniverse(b, dir.path, sizes.cities);
        fixture::FillLeague(b, seed, sizes);
        logic.Attach(b);
        flags.gameLoaded = true;
        headless::Driver d;
        d.Type(CSaveGameAsDlg::kDescriptionId, description).End(IDOK);
        return SaveGameAsCommand(b, logic, flags) ? 0 : 1;
    }

    // The league, but for what a save and a load change: the settings and the game-text counts.
    static uint64_t League(LeagueBlocks& b) {
        *b.settings = UniverseSettings();
        b.counts->SetGameLogEntries(0);
        b.counts->SetBoxScoreEntries(0);
        return fixture::Fingerprint(b);
    }

    uint64_t LeagueOf(uint32_t seed) {
        LeagueBlocks b;
        fixture::SetUpUniverse(b, dir.path, sizes.cities);
        fixture::FillLeague(b, seed, sizes);
        return League(b);
    }

    // Forks a process that runs `body` and ends with its result.
    template <class Body>
    pid_t Run(Body body) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) _exit(body());
        EXPECT_GT(pid, 0);
        return pid;
    }

    static int ExitCode(pid_t pid) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    std::map<std::string, std::string> KeysByDescription() {
        std::vector<SavedGameIndexEntry> index;
        EXPECT_EQ(ReadSaveIndex(dir.File("quorv.qff"), &index), SaveIndexResult::kOk);
        std::map<std::string, std::string> keys;
        for (const SavedGameIndexEntry& e : index)
            EXPECT_TRUE(keys.emplace(e.description, e.key).second) << e.description;
        return keys;
    }

    // The first program: holds the lock from its start, saves when told, and ends.
    pid_t First(Signal& holding, Signal& go) {
        return Run([&] {
            const UniverseGuard guard(dir.path);
            if (!guard) return 2;
            holding.Send();
            if (!go.Wait()) return 3;
            return SaveAs(11, "First");
        });
    }

    fixture::Scratch dir;
    fixture::Sizes sizes;
};

TEST_F(TwoProgramsTest, TheSecondSaveAsWaitsForTheFirstAndNeitherIsLost) {
    Signal holding, go, started;
    const pid_t first = First(holding, go);
    ASSERT_TRUE(holding.Wait());
    const pid_t second = Run([&] {
        started.Send();
        return SaveAs(22, "Second");
    });
    ASSERT_TRUE(started.Wait());
    go.Send();
    EXPECT_EQ(ExitCode(first), 0);
    EXPECT_EQ(ExitCode(second), 0);

    const auto keys = KeysByDescription();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_NE(keys.at("First"), keys.at("Second"));
    for (const auto& [description, seed] : std::map<std::string, uint32_t>{{"First", 11}, {"Second", 22}}) {
        LeagueBlocks b;
        CLeagueLogic logic;
        fixture::SetUpUniverse(b, dir.path, sizes.cities);
        ASSERT_EQ(LoadSavedGame(b, logic, keys.at(description)), SaveFailure::kNone) << description;
        EXPECT_EQ(League(b), LeagueOf(seed)) << description;
    }
    EXPECT_FALSE(Paths::FileExists(dir.File(UniverseLock::kFileName))) << "the last one removes it";
}

TEST_F(TwoProgramsTest, ASecondThatMayNotWaitIsRefusedWithItsMessageAndWritesNothing) {
    Signal holding, go;
    const pid_t first = First(holding, go);
    ASSERT_TRUE(holding.Wait());
    const pid_t second = Run([&] {
        UniverseLock::SetWait(50);
        const int saved = SaveAs(22, "Second");
        const auto& shown = headless::Messages();
        const bool told = std::any_of(shown.begin(), shown.end(), [&](const headless::ShownMessage& m) {
            return m.text == UniverseLock::BusyText(dir.path);
        });
        return saved == 1 && told ? 0 : 1;
    });
    EXPECT_EQ(ExitCode(second), 0) << "refused, and told why";
    const std::vector<std::string> before = fixture::FolderNames(dir.path);
    go.Send();
    EXPECT_EQ(ExitCode(first), 0);

    const auto keys = KeysByDescription();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.count("First"), 1u);
    EXPECT_EQ(before, std::vector<std::string>{UniverseLock::kFileName}) << "the refused one wrote nothing";
}

}  // namespace
