// The simulation window's stage rules: the label of each stage's games, the phase a scoreboard
// visit leaves the league in, and the commands that close once the season is over.
#include <gtest/gtest.h>

#include "app/SimulationDlg.h"
#include "league/LeagueState.h"
#include "season/StageBar.h"

namespace {

using D = CSimulationDlg;

TEST(SimulationStageRules, EachStageIsLabelledByItsWeekOrRound) {
    const struct {
        int stage;
        const char* label;
    } cases[] = {
        {1, "Exhibition Week 1"},  {5, "Exhibition Week 5"},  // the last exhibition week
        {6, "Week 1"},             {7, "Week 2"},
        {22, "Week 17"},           {23, "Wild Card Round"},
        {24, "Conference Semifinals"}, {25, "Conference Finals"},
        {26, "Quorvane Bowl"},
    };
    for (const auto& c : cases) EXPECT_EQ(D::StageLabel(c.stage), c.label) << "stage " << c.stage;
}

TEST(SimulationStageRules, TheStageReachedSetsThePhase) {
    // Before week 1 the preseason, weeks 1-5 before the trading deadline, then after it; the
    // end of the season once the championship has been wrapped up.
    const struct {
        int stage;
        bool complete;
        int phase;
    } cases[] = {
        {1, false, kPhasePreseason},        {5, false, kPhasePreseason},
        {6, false, kPhaseRegularSeason},    {10, false, kPhaseRegularSeason},
        {11, false, kPhaseAfterDeadline},   {22, false, kPhaseAfterDeadline},
        {26, false, kPhaseAfterDeadline},   {27, false, kPhaseAfterDeadline},
        {27, true, kPhaseEndSeason},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhaseForStage(c.stage, c.complete), c.phase) << "stage " << c.stage << (c.complete ? ", complete" : "");
}

TEST(SimulationStageRules, SeasonScreensCloseFromThePhaseAfterTheSeason) {
    const char* const open[D::kCommands] = {"Simulate Games",       "View Team Summary", "View Scouting Report",
                                            "View Full Standings",  "View Exhibition Standings",
                                            "View Schedules",       "View Power Ratings"};
    for (int phase = kPhasePreseason; phase <= kPhaseCareerOver; ++phase)
        for (int c = 0; c < D::kCommands; ++c) {
            const bool closes = phase > kPhaseEndSeason && (c == D::kScoutingReport || c == D::kPowerRatings);
            EXPECT_EQ(D::CommandText(c, phase), std::string(closes ? "##" : "") + open[c])
                << "command " << c << ", phase " << phase;
        }
}

}  // namespace
