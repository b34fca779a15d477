// The universe's lock: re-entrant within one program, exclusive between programs, never left
// held by a program that ended, and its file gone once nobody holds it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "../ScratchDir.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "platform/UniverseLock.h"

namespace {

class UniverseLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        UniverseLock::SetWait(50);
        ASSERT_EQ(pipe(held), 0);
        ASSERT_EQ(pipe(done), 0);
    }
    void TearDown() override {
        UniverseLock::ReleaseProgram();
        UniverseLock::SetWait(UniverseLock::kDefaultWaitMs);
        for (int fd : {held[0], held[1], done[0], done[1]}) close(fd);
    }

    // Another program that holds the lock (as a game for its run, or one guard) until told to
    // end; `crash` ends it without letting go.
    pid_t Holder(bool program, bool crash = false) {
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            char c = 0;
            if (program) {
                if (UniverseLock::HoldForProgram(dir.path) != UniverseLock::Hold::kHeld) _exit(2);
                if (write(held[1], "x", 1) != 1 || read(done[0], &c, 1) != 1) _exit(3);
                if (!crash) UniverseLock::ReleaseProgram();
                _exit(0);
            }
            int code = 0;
            {
                const UniverseGuard guard(dir.path);
                if (!guard) _exit(2);
                if (write(held[1], "x", 1) != 1 || read(done[0], &c, 1) != 1) code = 3;
            }
            _exit(code);
        }
        char c = 0;
        EXPECT_EQ(read(held[0], &c, 1), 1);
        return pid;
    }
    int End(pid_t pid) {
        EXPECT_EQ(write(done[1], "x", 1), 1);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string LockFile() const { return PathJoin(dir.path, UniverseLock::kFileName); }

    ScratchDir dir;
    int held[2] = {-1, -1}, done[2] = {-1, -1};
};

TEST_F(UniverseLockTest, WithinOneProgramGuardsNestAndTheFileGoesWithTheLast) {
    {
        const UniverseGuard outer(dir.path);
        ASSERT_TRUE(outer.Held());
        {
            // Another spelling of the same folder is the same lock.
            const UniverseGuard inner(dir.path + "/.");
            EXPECT_TRUE(inner.Held());
        }
        EXPECT_TRUE(Paths::FileExists(LockFile())) << "the outer guard still holds it";
    }
    EXPECT_FALSE(Paths::FileExists(LockFile()));

    // The game's hold outlives its guards.
    ASSERT_EQ(UniverseLock::HoldForProgram(dir.path), UniverseLock::Hold::kHeld);
    { EXPECT_TRUE(UniverseGuard(dir.path).Held()); }
    EXPECT_TRUE(Paths::FileExists(LockFile()));
    UniverseLock::ReleaseProgram();
    EXPECT_FALSE(Paths::FileExists(LockFile()));
    EXPECT_TRUE(headless::Messages().empty());
}

// Whether the other program holds the universe for its run or for one operation, a second
// game is told at once and an operation is refused with its message; once the other has ended,
// even without letting go, the lock is free.
TEST_F(UniverseLockTest, AnotherProgramsLockRefusesUntilItEnds) {
    for (const bool program : {true, false}) {
        SCOPED_TRACE(program ? "held for the program's run" : "held for one operation");
        headless::Reset();
        const pid_t other = Holder(program, /*crash=*/program);
        EXPECT_EQ(UniverseLock::HoldForProgram(dir.path), UniverseLock::Hold::kBusy);
        {
            const UniverseGuard guard(dir.path);
            EXPECT_FALSE(guard.Held());
        }
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].text, UniverseLock::BusyText(dir.path));
        EXPECT_EQ(End(other), 0);
        EXPECT_EQ(Paths::FileExists(LockFile()), program) << "a program that crashed leaves the file, not the lock";
        {
            const UniverseGuard guard(dir.path);
            EXPECT_TRUE(guard.Held());
        }
        EXPECT_FALSE(Paths::FileExists(LockFile()));
    }
}

TEST_F(UniverseLockTest, AGuardWaitsForAnOperationThatEndsMeanwhile) {
    UniverseLock::SetWait(30000);
    const pid_t other = Holder(false);
    // The other one ends while this guard waits for it.
    std::fflush(nullptr);
    const pid_t ender = fork();
    if (ender == 0) {
        usleep(100 * 1000);
        _exit(write(done[1], "x", 1) == 1 ? 0 : 1);
    }
    {
        const UniverseGuard guard(dir.path);
        EXPECT_TRUE(guard.Held());
    }
    int status = 0;
    EXPECT_EQ(waitpid(other, &status, 0), other);
    EXPECT_EQ(waitpid(ender, &status, 0), ender);
    EXPECT_TRUE(headless::Messages().empty());
}

// A folder that is not there has nothing to lock; a forked child does not inherit the right to
// its parent's lock.
TEST_F(UniverseLockTest, NoFolderNeedsNoLockAndAChildDoesNotShareItsParents) {
    EXPECT_TRUE(UniverseGuard(dir.File("not-there")).Held());
    EXPECT_FALSE(Paths::FileExists(dir.File("not-there")));

    ASSERT_EQ(UniverseLock::HoldForProgram(dir.path), UniverseLock::Hold::kHeld);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        headless::Reset();
        const bool held = UniverseGuard(dir.path).Held();
        _exit(!held && headless::Messages().size() == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Paths::FileExists(LockFile())) << "the child's refusal leaves the parent's lock";
}

}  // namespace
