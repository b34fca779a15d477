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
              "state=3e83e1530c637217 schedule=19c30492f7257905 teams=f8c56220a39dc101 players=192dfcb709c79eb6 "
              "lines=b850322809260b61 qbs=117019b32c232f87 staff=ee7727d50639471e history=944e2b01bcd6919f "
              "week=e7774244f9240d21 records=09f42d53e20acc8e")
        << std::hex << LeagueDigest(league.blocks);
}

// The initial drafts pick by the teams' scouted ratings: the leagues they build, seed 2024.
TEST(AutoplayDigest, DraftedLeaguesGiveTheirRecordedResults) {
    const char* const recorded[2] = {
        "state=f1206da3276b80aa schedule=423960613df99a4c teams=3d97425eb702cc56 players=9fef50ddde9342ba "
        "lines=99d0735a1e5ab4cd qbs=894cfffbd901fc49 staff=a7ff5f54b865318e history=d9be2f77b6e4e1e1 "
        "week=e237a0c13cf06993 records=67d2af0a9aee0843",
        "state=d43ef06ac54e04b2 schedule=423960613df99a4c teams=a1a645e002e6b287 players=4e83e3cedebe84a7 "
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
              "state=3422957f23abb86c schedule=f04311a0a2569fcd teams=44c2e540fcf1ab1e players=92586005ac08054e "
              "lines=43dae2b2c1fddb22 qbs=418528a3c4947459 staff=7c3c1a223f0d36e4 history=9b86bc1bac30f018 "
              "week=e237a0c13cf06993 records=09f42d53e20acc8e")
        << std::hex << LeagueDigest(league.blocks);
}
