// The roster-commands window's limits: in which phases of the league year each command can be
// run, and the least number of active players of each position group that the depth charts
// need, with either defensive front.
#include <gtest/gtest.h>

#include "app/RosterCommandsDlg.h"
#include "league/LeagueState.h"

namespace {

using D = CRosterCommandsDlg;

TEST(RosterCommandLimits, EachCommandRunsInItsPhases) {
    // Phases 0-11 left to right: 1 where the command runs, 0 where it is marked and refused.
    // Trades: preseason, season before the deadline, free agency, before training camp.
    // Depth charts, personnel and game plans: preseason to the last regular-season week.
    const struct {
        int command;
        const char* phases;
    } cases[] = {
        {D::kRosters, "111111111111"},        {D::kStaff, "111111111111"},
        {D::kAverageAge, "111111111111"},     {D::kTrades, "110001010000"},
        {D::kTransactionLog, "111111111111"}, {D::kDraftOrder, "111111111111"},
        {D::kFirstDepthChart, "111000000000"}, {D::kLastDepthChart, "111000000000"},
        {D::kFirstPersonnel, "111000000000"}, {D::kLastPersonnel, "111000000000"},
        {D::kFirstOffensivePlan, "111000000000"}, {D::kLastFormationUse, "111000000000"},
        {D::kMiscellaneousPlan, "111000000000"}, {D::kLastDefensivePlan, "111000000000"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (int phase = kPhasePreseason; phase <= kPhaseCareerOver; ++phase)
            shown += D::IsAvailable(c.command, phase) ? '1' : '0';
        EXPECT_EQ(shown, c.phases) << "command " << c.command;
    }
}

TEST(RosterCommandLimits, EachGroupAtItsMinimumPassesAndOneLessIsNamed) {
    const struct {
        int group;
        const char* name;
        int fourThree, threeFour;
    } groups[] = {
        {1, "quarterbacks", 3, 3},       {2, "running backs", 3, 3},     {3, "fullbacks", 2, 2},
        {4, "tight ends", 2, 2},         {5, "wide receivers", 4, 4},    {6, "centers", 2, 2},
        {7, "offensive guards", 3, 3},   {8, "offensive tackles", 3, 3}, {9, "punters", 1, 1},
        {10, "kickers", 1, 1},           {11, "defensive ends", 3, 3},   {12, "defensive tackles", 3, 2},
        {13, "inside linebackers", 2, 3}, {14, "outside linebackers", 3, 3}, {15, "cornerbacks", 4, 4},
        {16, "safeties", 3, 3},
    };
    for (const bool threeFour : {false, true}) {
        int atMinimum[17] = {};
        for (const auto& g : groups) atMinimum[g.group] = threeFour ? g.threeFour : g.fourThree;
        EXPECT_EQ(D::DepthChartShortage(atMinimum, threeFour), "") << (threeFour ? "3-4" : "4-3");
        for (const auto& g : groups) {
            const int minimum = threeFour ? g.threeFour : g.fourThree;
            int counts[17];
            std::copy(atMinimum, atMinimum + 17, counts);
            counts[g.group] = minimum - 1;
            EXPECT_EQ(D::DepthChartShortage(counts, threeFour),
                      "You need at least " + std::to_string(minimum) + " " + g.name +
                          " on your roster. Please add or activate players before adjusting your depth chart.")
                << (threeFour ? "3-4, " : "4-3, ") << g.name;
        }
    }
}

}  // namespace
