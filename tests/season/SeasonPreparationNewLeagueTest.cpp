// The game-day preparation over a league built by the New Game command from the shipped
// player pool, in each draft mode, through a whole season played by the week driver: before
// every game both sides must be ready for the engine.
#include "ai/AiInvariants.h"
#include "season/GameDayRoster.h"
#include "season/WeekDriver.h"
#include "tools/autoplay/AutoplayLeague.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

// The coaching fixture's helpers and checks over a new league: the built league's blocks take
// the fixture's place.
struct NewLeagueAi : AiLeague {
    AutoplayLeague built;
    std::string error;
    bool ok = false;

    NewLeagueAi(int draftMode, unsigned seed) : AiLeague(seed, 0) {
        AutoplayLeagueChoices choices;
        choices.seed = seed;
        choices.draftMode = draftMode;
        choices.userTeam = 5;
        ok = built.Build(choices, error);
        if (ok) {
            std::swap(blocks, built.blocks);
            logic.Attach(blocks);
        }
    }
};

// Prepares both sides of team A's game as the week driver does before it, then checks them.
void PrepareAndCheck(NewLeagueAi& L, int A, int week) {
    const int B = L.Week(A, week).Opponent();
    const int user = L.State().UserTeam();
    L.logic.UpdateTeamCohesion();
    CGameDayRoster roster(L.logic);
    for (int t : {B, A}) {
        if (t == user) roster.PrepareUserSide(t);
        else roster.PrepareComputerSide(t);
    }
    for (int t : {B, A}) {
        SCOPED_TRACE("stage " + std::to_string(week + 1) + ", team " + std::to_string(t));
        EXPECT_EQ(AiInvariants::DepthChartFaults(L, t), "");
        EXPECT_EQ(AiInvariants::GamePlanFaults(L, t), "");
        EXPECT_EQ(AiInvariants::RosterFaults(L, t, week < 5), "");
    }
}

}  // namespace

class SeasonPreparationNewLeague : public ::testing::TestWithParam<int> {};

TEST_P(SeasonPreparationNewLeague, EveryTeamIsReadyBeforeEveryGame) {
    NewLeagueAi L(GetParam(), 31);
    if (!L.ok && L.error.rfind("no install folder", 0) == 0) GTEST_SKIP() << L.error;
    ASSERT_TRUE(L.ok) << L.error;
    // The league as built: every team's rosters and plans before any preparation.
    for (int t = 0; t < 32; ++t) {
        SCOPED_TRACE("as built, team " + std::to_string(t));
        EXPECT_EQ(AiInvariants::GamePlanFaults(L, t), "");
        if (GetParam() != 0) {
            EXPECT_EQ(AiInvariants::RosterFaults(L, t, true), "");
        }
    }
    // The expansion draft and the roster work behind it are still to come in that mode.
    if (GetParam() == 0) return;

    CWeekDriver driver(L.logic);
    driver.PrepareIfNeeded();
    for (int guard = 0; guard < 30 && L.State().Stage() < kStageSeasonComplete; ++guard) {
        const int stage = L.State().Stage(), week = stage - 1;
        for (int t = 0; t < 32; ++t) {
            if (!driver.ListedSide(t, week) || L.Week(t, week).Played()) continue;
            PrepareAndCheck(L, t, week);
            ASSERT_TRUE(driver.PlayGame(t)) << "stage " << stage << ", team " << t;
        }
        ASSERT_TRUE(driver.StageFinished()) << "stage " << stage;
        driver.FinishStage();
        if (HasFailure()) break;  // one stage's faults are enough to read
    }
    EXPECT_EQ(L.State().Stage(), kStageSeasonComplete);
}

namespace {
std::string DraftModeName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[] = {"Expansion", "Complete", "Preference", "None"};
    return names[info.param];
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(DraftModes, SeasonPreparationNewLeague, ::testing::Values(0, 1, 2, 3), DraftModeName);
