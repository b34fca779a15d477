// A second game started on a universe another game holds says so, in a window, and opens
// nothing of it: no tidy-up, no adoption, no file read or written there.
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "ShellFixture.h"
#include "platform/UniverseLock.h"

namespace {

TEST_F(ShellTest, ASecondGameOnTheSameSavesSaysSoAndOpensNothing) {
    Register();
    ASSERT_TRUE(Paths::EnsureFolder(universe));
    // What a start would act on: a leftover of an unfinished write, and an old folder to adopt.
    std::ofstream(UniverseFile("quorv.qgr.tmpAAAAAA"), std::ios::binary) << "a write never finished";
    std::filesystem::create_directories(PathJoin(install, "universe"));
    std::ofstream(PathJoin(install, "universe/quorv.qzz"), std::ios::binary) << "an old universe's file";

    int held[2], done[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(done), 0);
    std::fflush(nullptr);
    const pid_t first = fork();
    if (first == 0) {
        char c = 0;
        const bool ok = UniverseLock::HoldForProgram(universe) == UniverseLock::Hold::kHeld &&
            write(held[1], "x", 1) == 1 && read(done[0], &c, 1) == 1;
        _exit(ok ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(read(held[0], &c, 1), 1);

    EXPECT_EQ(Start(), 1);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].text, UniverseLock::RunningText(universe));
    EXPECT_TRUE(Paths::FileExists(UniverseFile("quorv.qgr.tmpAAAAAA"))) << "not tidied";
    EXPECT_FALSE(Paths::FileExists(UniverseFile("quorv.qzz"))) << "not adopted";

    EXPECT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {held[0], held[1], done[0], done[1]}) close(fd);

    // Once the first has ended, the game starts on the same saves.
    app.reset();
    headless::Reset();
    EXPECT_EQ(Start(), -1);
    EXPECT_FALSE(Paths::FileExists(UniverseFile("quorv.qgr.tmpAAAAAA")));
}

}  // namespace
