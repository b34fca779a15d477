// The coaches' game plan.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

using namespace DepthWord;

namespace {

void ClearChart(TeamRecord& team) {
    for (int w = kFirst; w <= kLast; ++w) team[w] = 0;
}

// The goal-line package of situation 2 follows the opponent's first running back.
int GoalLinePackage(const TeamRecord& team) { return team.DefensivePlan(2, DefensePlanField::kGoalLine); }

}  // namespace

// An empty depth chart rates every player 0: the whole plan follows from the base tables.
TEST(AutoGamePlan, EmptyChartGivesTheBaseTablesExactly) {
    AiLeague L(4);
    TeamRecord& team = L.Team(0);
    ClearChart(team);
    for (int w = 0; w < 26; ++w) L.Week(0, w).SetGrade(1);  // nothing left to play: plans against itself
    CComputerCoach(L.logic).AutoGamePlan(0, 0);

    // Five linemen with the same blocking are all in the bottom band.
    const int directions[8] = {50, 100, 110, 240, 240, 110, 100, 50};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(team.OffensivePlan(9, 16 + k), directions[k]) << k;
    // No quarterback: the short-pass set; the long distances that went negative move to screens.
    const int passes[8] = {174, 408, 456, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(team.OffensivePlan(8, 24 + k), passes[k]) << k;
    // Coverages of situation 8 cascade their negatives forward.
    const int coverage[5] = {35, 55, 18, 0, 0};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(team.DefensivePlan(8, 19 + k), coverage[k]) << k;
    EXPECT_EQ(team.DefensivePlan(8, DefensePlanField::kGoalLine), 100);
    EXPECT_EQ(team.DefensivePlan(2, DefensePlanField::kGoalLine), 50);
    EXPECT_EQ(team.DefensivePlan(0, DefensePlanField::kGoalLine), 0);
    const int blitz[10] = {1, 0, 0, 0, 0, 0, 170, 170, 425, 234};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(team.BlitzShare(k), blitz[k]) << k;
    EXPECT_EQ(team.InjuredPlayerUse(), 80);
    EXPECT_EQ(team.FakeKicks(), 20);
    EXPECT_EQ(team.DefensivePlan(0, DefensePlanField::kCornerbackOrientation), 0);
    // Lead bounds go to both plans.
    EXPECT_EQ(team.OffensivePlan(4, OffensePlanField::kLeadFrom), -27);
    EXPECT_EQ(team.DefensivePlan(6, DefensePlanField::kMinutes), 5);
}

TEST(AutoGamePlan, ModeOneKeepsTheTeamsOwnRunPercentages) {
    AiLeague L(4);
    TeamRecord& team = L.Team(0);
    CComputerCoach coach(L.logic);
    coach.AutoDepthChart(0);
    const int offence[3] = {0, 38, 152}, defence[3] = {524, 558, 660};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 16; ++j) {
            team[offence[k] + j] = 77;
            team[defence[k] + j] = 66;
        }
    coach.AutoGamePlan(0, 1);
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 16; ++j) {
            EXPECT_EQ(team[offence[k] + j], 77);
            EXPECT_EQ(team[defence[k] + j], 66);
        }
    EXPECT_EQ(team.OffensivePlan(2, 0), 100);  // other situations are rewritten
    coach.AutoGamePlan(0, 0);
    EXPECT_EQ(team[0], 61);
    EXPECT_NE(team[524], 66);
}

// The opponent is read from the opponent word of all 26 weeks: the last regular-season weeks and
// the playoffs plan against the real opponent, never against the team itself.
TEST(AutoGamePlan, PlansAgainstTheNextRealOpponent) {
    AiLeague L(4);
    CComputerCoach coach(L.logic);
    for (int t = 0; t < 32; ++t) coach.AutoDepthChart(t);
    const int rbRating[3] = {
        L.logic.ScoutedRating(0, L.PlayerById(L.Team(0)[kRB1])),
        L.logic.ScoutedRating(0, L.PlayerById(L.Team(7)[kRB1])),
        L.logic.ScoutedRating(0, L.PlayerById(L.Team(9)[kRB1])),
    };
    ASSERT_NE(rbRating[0] / 2, rbRating[1] / 2);
    ASSERT_NE(rbRating[1] / 2, rbRating[2] / 2);

    for (int w = 0; w < 21; ++w) L.Week(0, w).SetGrade(1);
    L.Week(0, 21).SetOpponent(7);
    EXPECT_EQ(coach.NextOpponent(0), 7);
    coach.AutoGamePlan(0, 1);
    EXPECT_EQ(GoalLinePackage(L.Team(0)), rbRating[1] / 2 + 50);

    // A playoff game, with a cell naming the team itself before it.
    L.Week(0, 21).SetGrade(1);
    L.Week(0, 22).SetOpponent(0);
    L.Week(0, 23).SetOpponent(9);
    EXPECT_EQ(coach.NextOpponent(0), 9);
    coach.AutoGamePlan(0, 1);
    EXPECT_EQ(GoalLinePackage(L.Team(0)), rbRating[2] / 2 + 50);

    // Nothing left to play: the team plans against its own starters.
    L.Week(0, 23).SetGrade(1);
    EXPECT_EQ(coach.NextOpponent(0), -1);
    coach.AutoGamePlan(0, 1);
    EXPECT_EQ(GoalLinePackage(L.Team(0)), rbRating[0] / 2 + 50);
}

TEST(AutoGamePlan, LongPassingQuarterbackGetsTheLongSet) {
    AiLeague L(4);
    TeamRecord& team = L.Team(0);
    ClearChart(team);
    const int qb = L.OnTeam(0, 1)[0];
    team[kQB1] = L.P(qb).Id();
    CComputerCoach coach(L.logic);
    L.blocks.quarterbacks[L.P(qb).QuarterbackIndex()].SetStyle(3);
    coach.AutoGamePlan(0, 0);
    const int longScreen = team.OffensivePlan(8, 24);
    L.blocks.quarterbacks[L.P(qb).QuarterbackIndex()].SetStyle(1);
    coach.AutoGamePlan(0, 0);
    // Situation 8 keeps its base rows: the two sets differ by their screen base, 120 and 180.
    EXPECT_EQ(team.OffensivePlan(8, 24) - longScreen, 60);
}
