// The disk fills up during a run of games: every game's files fail, and the user sees one
// "Disk Full" box for the run, not one for every game window.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include "platform/Headless.h"
#include "season/WeekDriver.h"
#include "season/season/SeasonLeague.h"

namespace {

TEST(DiskFullRun, OneBoxForAWholeStageOfGames) {
    headless::Reset();
    SeasonLeague league(5, true);
    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();

    // No file may grow beyond a few hundred bytes: each game's log and box score fails early.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit capped = old;
    capped.rlim_cur = 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &capped), 0);
    const bool played = driver.PlayStage();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(played);

    int boxes = 0;
    for (const auto& m : headless::Messages()) boxes += m.title == "Disk Full";
    EXPECT_EQ(boxes, 1);
    // A new run warns again.
    CLeagueLogic next;
    next.ReportWriteFailure();
    boxes = 0;
    for (const auto& m : headless::Messages()) boxes += m.title == "Disk Full";
    EXPECT_EQ(boxes, 2);
}

}  // namespace
