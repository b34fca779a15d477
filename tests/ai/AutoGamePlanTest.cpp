// The coaches' game plan.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

using namespace DepthWord;

namespace {

void ClearChart(TeamRecord& team) {
    for (int w = kFirst; w <= kLast; ++w) team[w] = 0;
}

namespace O = OffensePlanField;
namespace D = DefensePlanField;

// The goal-line package of a late lead follows the opponent's first running back.
int GoalLinePackage(const TeamRecord& team) { return team.DefensivePlan(kSituationFourthQuarterLead, D::kGoalLine); }

}  // namespace

// An empty depth chart rates every player 0: the whole plan follows from the base tables.
TEST(AutoGamePlan, EmptyChartGivesTheBaseTablesExactly) {
    AiLeague L(4);
    TeamRecord& team = L.Team(0);
    ClearChart(team);
    for (int w = 0; w < 26; ++w) L.Week(0, w).SetGrade(1);  // nothing left to play: plans against itself
    CComputerCoach(L.logic).AutoGamePlan(0, kPlanEverything);

    // Five linemen with the same blocking are all in the bottom band.
    const int directions[8] = {50, 100, 110, 240, 240, 110, 100, 50};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(team.OffensivePlan(kSituationOwnSix, O::kRunDirection + k), directions[k]) << k;
    // No quarterback: the short-pass set; the long distances that went negative move to screens.
    const int passes[8] = {174, 408, 456, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(team.OffensivePlan(kSituationInsideThree, O::kPassDistance + k), passes[k]) << k;
    // Coverages inside the three cascade their negatives forward.
    const int coverage[5] = {35, 55, 18, 0, 0};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(team.DefensivePlan(kSituationInsideThree, D::kCoverage + k), coverage[k]) << k;
    EXPECT_EQ(team.DefensivePlan(kSituationInsideThree, D::kGoalLine), 100);
    EXPECT_EQ(team.DefensivePlan(kSituationFourthQuarterLead, D::kGoalLine), 50);
    EXPECT_EQ(team.DefensivePlan(kSituationNormal, D::kGoalLine), 0);
    const int blitz[10] = {1, 0, 0, 0, 0, 0, 170, 170, 425, 234};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(team.BlitzShare(k), blitz[k]) << k;
    EXPECT_EQ(team.InjuredPlayerUse(), 80);
    EXPECT_EQ(team.FakeKicks(), 20);
    EXPECT_EQ(team.DefensivePlan(kSituationNormal, D::kCornerbackOrientation), 0);
    // Lead bounds go to both plans.
    EXPECT_EQ(team.OffensivePlan(kSituationDeficit, O::kLeadFrom), -27);
    EXPECT_EQ(team.DefensivePlan(kSituationFourthQuarterDeficit, D::kMinutes), 5);
}

TEST(AutoGamePlan, KeepingRunPercentsKeepsTheTeamsOwnInTheirSituations) {
    AiLeague L(4);
    TeamRecord& team = L.Team(0);
    CComputerCoach coach(L.logic);
    coach.AutoDepthChart(0);
    const int kept[3] = {kSituationNormal, kSituationLead, kSituationDeficit};
    for (int s : kept)
        for (int j = 0; j < 16; ++j) {
            team.SetOffensivePlan(s, O::kRunPercent + j, 77);
            team.SetDefensivePlan(s, D::kRunPercent + j, 66);
        }
    coach.AutoGamePlan(0, kPlanKeepRunPercents);
    for (int s : kept)
        for (int j = 0; j < 16; ++j) {
            EXPECT_EQ(team.OffensivePlan(s, O::kRunPercent + j), 77) << s << " " << j;
            EXPECT_EQ(team.DefensivePlan(s, D::kRunPercent + j), 66) << s << " " << j;
        }
    EXPECT_EQ(team.OffensivePlan(kSituationFourthQuarterLead, O::kRunPercent), 100);  // other situations are rewritten
    coach.AutoGamePlan(0, kPlanEverything);
    EXPECT_EQ(team.OffensivePlan(kSituationNormal, O::kRunPercent), 61);
    EXPECT_NE(team.DefensivePlan(kSituationNormal, D::kRunPercent), 66);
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
    coach.AutoGamePlan(0, kPlanKeepRunPercents);
    EXPECT_EQ(GoalLinePackage(L.Team(0)), rbRating[1] / 2 + 50);

    // A playoff game, with a cell naming the team itself before it.
    L.Week(0, 21).SetGrade(1);
    L.Week(0, 22).SetOpponent(0);
    L.Week(0, 23).SetOpponent(9);
    EXPECT_EQ(coach.NextOpponent(0), 9);
    coach.AutoGamePlan(0, kPlanKeepRunPercents);
    EXPECT_EQ(GoalLinePackage(L.Team(0)), rbRating[2] / 2 + 50);

    // Nothing left to play: the team plans against its own starters.
    L.Week(0, 23).SetGrade(1);
    EXPECT_EQ(coach.NextOpponent(0), -1);
    coach.AutoGamePlan(0, kPlanKeepRunPercents);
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
    coach.AutoGamePlan(0, kPlanEverything);
    const int longScreen = team.OffensivePlan(kSituationInsideThree, O::kPassDistance);
    L.blocks.quarterbacks[L.P(qb).QuarterbackIndex()].SetStyle(1);
    coach.AutoGamePlan(0, kPlanEverything);
    // Inside the three the base rows stay: the two sets differ by their screen base, 120 and 180.
    EXPECT_EQ(team.OffensivePlan(kSituationInsideThree, O::kPassDistance) - longScreen, 60);
}
