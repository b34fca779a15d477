// The autoplay harness: its command line, and the seeded seasons whose results must not change
// when the code is made faster (the digests were recorded before the speed work).
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/LeagueYear.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "season/season/SeasonLeague.h"
#include "tools/autoplay/Autoplay.h"
#include "tools/autoplay/AutoplayYear.h"
#include "tools/autoplay/LeagueDigest.h"

TEST(AutoplayArguments, ReadsEveryOptionAndRefusesBadOnes) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        unsigned seed, seasons;
        int draft, team;
        bool files;
    };
    const Case cases[] = {
        {{}, true, 1, 1, 3, 0, false},
        {{"--seed", "77", "--seasons", "3"}, true, 77, 3, 3, 0, false},
        {{"--draft", "complete", "--files", "--team", "31"}, true, 1, 1, 1, 31, true},
        {{"--draft", "expansion"}, true, 1, 1, 0, 0, false},
        {{"--draft", "preference"}, true, 1, 1, 2, 0, false},
        {{"--draft", "Complete"}, false, 0, 0, 0, 0, false},
        {{"--seasons", "0"}, false, 0, 0, 0, 0, false},
        {{"--seed", "-1"}, false, 0, 0, 0, 0, false},
        {{"--seed", "12x"}, false, 0, 0, 0, 0, false},
        {{"--team", "32"}, false, 0, 0, 0, 0, false},
        {{"--seed"}, false, 0, 0, 0, 0, false},
        {{"--turbo", "1"}, false, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        AutoplayOptions o;
        std::string error;
        const bool ok = ParseAutoplayArguments(static_cast<int>(c.args.size()), c.args.data(), o, error);
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        ASSERT_EQ(ok, c.ok) << error;
        if (!ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(o.league.seed, c.seed);
        EXPECT_EQ(o.seasons, c.seasons);
        EXPECT_EQ(o.league.draftMode, c.draft);
        EXPECT_EQ(o.league.userTeam, c.team);
        EXPECT_EQ(o.league.gameFiles, c.files);
    }
}

namespace {

template <class League>
void PlayWholeSeason(League& league) {
    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();
    for (int guard = 0; guard < 30 && league.blocks.state->Stage() < kStageSeasonComplete; ++guard)
        ASSERT_TRUE(driver.PlayStage());
    ASSERT_EQ(league.blocks.state->Stage(), kStageSeasonComplete);
}

}  // namespace

// The digests follow the league's rules, the engine and (for the new league) the shipped data:
// a deliberate change of results there is recorded anew; a speed change never moves them.

// The fixture league of the season benchmark, seed 1 without game files.
TEST(AutoplayDigest, FixtureSeasonGivesItsRecordedResults) {
    SeasonLeague league(1, false);
    PlayWholeSeason(league);
    EXPECT_EQ(LeagueDigestParts(league.blocks),
              "state=445db2c014f91113 schedule=228405bd19524428 teams=c8557a31a0d0d9db players=07cc618e448b8e54 "
              "lines=0d3387c689783983 qbs=4809b5a8215585d2 staff=35b29ae7d1a07156 history=c9069dd2f6283d6d "
              "week=cea1fedcd4fbc4bd records=757560791a39232b")
        << std::hex << LeagueDigest(league.blocks);
}

// A new league from the shipped pool without a draft, seed 2024, with game files.
TEST(AutoplayDigest, NewLeagueSeasonGivesItsRecordedResults) {
    AutoplayLeague league;
    AutoplayLeagueChoices choices;
    choices.seed = 2024;
    choices.gameFiles = true;
    std::string error;
    if (!league.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    PlayWholeSeason(league);
    EXPECT_EQ(LeagueDigestParts(league.blocks),
              "state=8ff0318fa5be32ca schedule=cfa72245ad603c69 teams=41eb6f91ed63e6b4 players=19ceb93e2d3464e6 "
              "lines=4f21a0a0a8f9ac09 qbs=27f1a571da20635d staff=02e183161dd7ccda history=1c40a5a1ae9a6113 "
              "week=ca73570b0053d3f4 records=55238c7fc122abf3")
        << std::hex << LeagueDigest(league.blocks);
}

// The initial drafts pick by the teams' scouted ratings: the leagues they build, seed 2024.
TEST(AutoplayDigest, DraftedLeaguesGiveTheirRecordedResults) {
    const char* const recorded[2] = {
        "state=82062dbe056e586a schedule=423960613df99a4c teams=3d97425eb702cc56 players=c9b7af206e8e9b7a "
        "lines=99d0735a1e5ab4cd qbs=894cfffbd901fc49 staff=a7ff5f54b865318e history=d9be2f77b6e4e1e1 "
        "week=e237a0c13cf06993 records=67d2af0a9aee0843",
        "state=61176629141b3992 schedule=423960613df99a4c teams=a1a645e002e6b287 players=2330c13b4598ffef "
        "lines=99d0735a1e5ab4cd qbs=894cfffbd901fc49 staff=a7ff5f54b865318e history=8518ca868ab5224d "
        "week=e237a0c13cf06993 records=67d2af0a9aee0843",
    };
    for (int mode = 1; mode <= 2; ++mode) {
        AutoplayLeague league;
        AutoplayLeagueChoices choices;
        choices.seed = 2024;
        choices.draftMode = mode;
        std::string error;
        if (!league.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
        ASSERT_EQ(error, "");
        EXPECT_EQ(LeagueDigestParts(league.blocks), recorded[mode - 1]) << "draft mode " << mode;
    }
}

// A whole league year, seed 2024 without a draft: the season, then the off-season step by step
// (rollover, staff, free agency, the draft, camp, trades) to the next preseason.
TEST(AutoplayDigest, LeagueYearGivesItsRecordedResults) {
    AutoplayLeague league;
    AutoplayLeagueChoices choices;
    choices.seed = 2024;
    std::string error;
    if (!league.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    {
        CWeekDriver driver(league.logic);
        driver.PrepareIfNeeded();
        LeagueState& state = *league.blocks.state;
        for (int guard = 0; guard < 30 && state.Stage() < kStageSeasonComplete; ++guard) {
            ASSERT_TRUE(driver.PlayStage());
            state.SetPhase(PhaseForStage(state.Stage(), state.Stage() == kStageSeasonComplete));
        }
        ASSERT_EQ(state.Stage(), kStageSeasonComplete);
    }
    LeagueYearHost host;
    CLeagueYear year(league.blocks, league.logic, host);
    int presses = 0;
    while (league.blocks.state->Phase() > kPhaseAfterDeadline && presses++ < 200)
        ASSERT_EQ(AutoplayOffseasonStep(league, year, error), AutoplayStepResult::Moved) << error;
    ASSERT_LE(league.blocks.state->Phase(), kPhaseAfterDeadline);
    EXPECT_EQ(LeagueDigestParts(league.blocks),
              "state=b5d9ecae6d375a41 schedule=4d3057785bc61cea teams=e05639548d9b8f22 players=2800936c8d3718b8 "
              "lines=135db2bd57a29ea2 qbs=8f5917b0daf5b520 staff=67b719232302aa7e history=06c22e2003611db0 "
              "week=e237a0c13cf06993 records=55238c7fc122abf3")
        << std::hex << LeagueDigest(league.blocks);
}
