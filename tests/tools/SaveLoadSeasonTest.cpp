// Leagues the game builds and plays pass the load's validity check: a new league of every
// draft mode, and a season played stage by stage, saved and loaded back unchanged on the way.
#include <gtest/gtest.h>

#include <string>

#include "season/WeekDriver.h"
#include "storage/LeagueValidity.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFiles.h"
#include "tools/autoplay/AutoplayLeague.h"
#include "tools/autoplay/LeagueDigest.h"

namespace {

std::string Faults(const LeagueBlocks& b) {
    std::string text;
    for (const LeagueValidity::Fault& f : LeagueValidity::Check(b)) text += f.what + "\n";
    return text;
}

// Saves the league under its own key and loads it back in its place: the league must come
// back exactly as it was.
void SaveAndLoad(AutoplayLeague& league, const std::string& when) {
    // The league's copies of the global options are not saved: a load takes those in force.
    for (int k = 0; k < 6; ++k) league.blocks.state->SetGlobalOption(k, league.blocks.settings->Option(k));
    const std::string before = LeagueDigestParts(league.blocks);
    const std::string path = league.blocks.settings->Path(UniverseSettings::kCurrentSavePath);
    ASSERT_TRUE(WriteSavedGame(league.blocks, league.logic, path)) << when;
    ASSERT_EQ(LoadSavedGame(league.blocks, league.logic, SaveKeyOfPath(path)), SaveFailure::kNone) << when;
    EXPECT_EQ(LeagueDigestParts(league.blocks), before) << when;
}

class SaveLoadSeason : public ::testing::TestWithParam<int> {};

TEST_P(SaveLoadSeason, EveryStageIsSoundAndLoadsBackAsSaved) {
    AutoplayLeague league;
    AutoplayLeagueChoices choices;
    choices.seed = 31;
    choices.draftMode = GetParam();
    choices.userTeam = 17;
    choices.gameFiles = true;
    std::string error;
    if (!league.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
    ASSERT_EQ(error, "");
    ASSERT_EQ(Faults(league.blocks), "") << "new league";
    SaveAndLoad(league, "new league");
    // An expansion league waits for its expansion draft before its first season.
    if (league.blocks.state->Phase() == kPhaseBeforeExpansionDraft) return;

    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();
    for (int guard = 0; guard < 30 && league.blocks.state->Stage() < kStageSeasonComplete; ++guard) {
        ASSERT_TRUE(driver.PlayStage());
        const int stage = league.blocks.state->Stage();
        ASSERT_EQ(Faults(league.blocks), "") << "stage " << stage;
        if (stage == kStageFirstRegular + 3 || stage == kStageWildCard + 1 || stage == kStageSeasonComplete) {
            SaveAndLoad(league, "stage " + std::to_string(stage));
            // The load rebuilt every block: the driver's games are bound to the new ones.
        }
    }
    EXPECT_EQ(league.blocks.state->Stage(), kStageSeasonComplete);
}

std::string ModeName(const ::testing::TestParamInfo<int>& info) {
    static const char* const kNames[] = {"Expansion", "Complete", "Preference", "None"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(DraftModes, SaveLoadSeason, ::testing::Values(0, 1, 2, 3), ModeName);

}  // namespace
