// The computer clubs' stadium plans: who may plan, what a plan costs, its chance of approval,
// and moves to the cities that want a team.
#include <gtest/gtest.h>

#include <algorithm>

#include "StadiumFixture.h"
#include "franchise/StadiumPlans.h"

namespace {
int Rr(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }
}  // namespace

TEST(StadiumCost, UnitsCostAndPenalty) {
    // Units: what is added, the base only when something is, then the surcharges.
    EXPECT_EQ(StadiumCostRule::CostUnits(0, 0, 0, StadiumCostRule::kRenovationBase, 0), 0);
    EXPECT_EQ(StadiumCostRule::CostUnits(100, 0, 50, StadiumCostRule::kRenovationBase, 0), 100 + 150 + 450);
    EXPECT_EQ(StadiumCostRule::CostUnits(600, 100, 120, StadiumCostRule::NewStadiumBase(3), 270),
              600 + 100 + 360 + 1300 + 270);
    EXPECT_EQ(StadiumCostRule::MoveBase(0), 1800);
    EXPECT_EQ(StadiumCostRule::MoveBase(1), 1650);
    EXPECT_EQ(StadiumCostRule::MoveBase(2), 1750);
    EXPECT_EQ(StadiumCostRule::MoveBase(3), 2050);
    // Cost in $10,000: units x market factor x 6 (11 with the high-quality builder) / 14.
    EXPECT_EQ(StadiumCostRule::Cost(1000, 50, false), 21428);
    EXPECT_EQ(StadiumCostRule::Cost(1000, 50, true), 39285);
    struct Case {
        int millions, market, penalty;
    } cases[] = {
        {500, 50, 10},  // x 10
        {550, 50, 16},  // x 11: + 5
        {1000, 50, 25},  // x 20
        {1050, 50, 31},  // x 21: + 10
        {800, 0, 0},  // no market factor: no division
        {800, -3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StadiumCostRule::Penalty(c.millions, c.market), c.penalty) << c.millions << " / " << c.market;
}

TEST(StadiumPlans, TheRollAndTheStadiumsAgeDecideThePlan) {
    // The first draw is the club's roll: below the new-stadium threshold it builds, above the
    // renovation threshold it renovates; both thresholds rise for a stadium over 40.
    struct Case {
        int age, roll, kind;  // kind 0: no plan
    } cases[] = {
        {14, 5, 0},  // still under its lease: no roll at all
        {15, 5, kPlanNewStadium},
        {15, 17, kPlanNewStadium},
        {15, 18, 0},
        {15, 25, 0},
        {15, 26, kPlanRenovation},
        {40, 29, kPlanRenovation},
        {41, 29, kPlanNewStadium},
        {41, 35, 0},
        {41, 36, kPlanRenovation},
    };
    for (const Case& c : cases) {
        StadiumLeague L;
        L.Age(1, c.age);
        StadiumLeague::SeedForDraw(0, 99, c.roll);
        PlanComputerStadiums(L.logic);
        const TeamRecord& team = L.Team(1);
        SCOPED_TRACE("age " + std::to_string(c.age) + ", roll " + std::to_string(c.roll));
        EXPECT_EQ(team.StadiumPlan(), c.kind ? kPlanSubmitted : kPlanNone);
        EXPECT_EQ(team.PlanKind(), c.kind);
        EXPECT_EQ(team.MayMove(), c.kind ? 1 : 0);
        for (int t = 2; t < 32; ++t) EXPECT_EQ(L.Team(t).StadiumPlan(), kPlanNone) << t;
    }
}

TEST(StadiumPlans, TheUserAndClubsWithPlansUnderWayAreLeftAlone) {
    StadiumLeague L;
    for (int t = 0; t < 32; ++t) L.Age(t, 50);
    L.Team(1).SetStadiumPlan(kPlanApproved);
    L.Team(2).SetMoveState(kPlanApproved);
    L.Team(3).SetMoveState(kPlanSubmitted);
    SeedRandom(4);
    PlanComputerStadiums(L.logic);
    EXPECT_EQ(L.Team(0).StadiumPlan(), kPlanNone);
    EXPECT_EQ(L.Team(1).StadiumPlan(), kPlanApproved);
    EXPECT_EQ(L.Team(1).PlanKind(), 0);
    EXPECT_EQ(L.Team(2).StadiumPlan(), kPlanNone);
    EXPECT_EQ(L.Team(3).StadiumPlan(), kPlanNone);
    int planned = 0;
    for (int t = 4; t < 32; ++t) planned += L.Team(t).StadiumPlan() == kPlanSubmitted;
    EXPECT_GT(planned, 10);  // 65% of old stadiums ask each year
}

TEST(StadiumPlans, ANewStadiumWorkedByHand) {
    StadiumLeague L;
    L.Age(1, 20);
    StadiumLeague::SeedForDraw(0, 99, 5);
    const uint32_t seed = RandomState();
    PlanComputerStadiums(L.logic);

    // The same draws in the order of the rule.
    SeedRandom(seed);
    Rr(0, 99);
    const int type = Rr(0, 3), seats = Rr(500, 800), boxes = Rr(80, 190), club = Rr(80, 220);
    const bool builder = Rr(0, 4) < 2;
    const int turf = Rr(0, 9) < 2 ? 1 : 0;  // turf in condition 3; the parking lot (5) is fine
    const int base[4] = {1050, 900, 1000, 1300};
    const int units = seats + club + 3 * boxes + base[type] + 120 * turf;
    const int millions = units * 50 * (builder ? 11 : 6) / 14 / 100;
    const int percent = Rr(0, 40);
    const int contribution = percent * millions / 10;
    const int x = (millions - contribution / 10) / 50;
    const int penalty = x > 20 ? x + 10 : x >= 11 ? x + 5 : x;
    const int chance = percent * 2 / 3 + 2 * (60 / 10) + 40 / 2 - penalty;
    const int approval = chance > 99 ? 90 : std::clamp(Rr(chance - 10, chance + 10), 0, 90);

    const TeamRecord& t = L.Team(1);
    EXPECT_EQ(t.StadiumPlan(), kPlanSubmitted);
    EXPECT_EQ(t.PlanKind(), kPlanNewStadium);
    EXPECT_EQ(t.PlannedStadiumYear(), StadiumLeague::kYear + 5);
    EXPECT_EQ(t.PlannedStadium(0), seats);
    EXPECT_EQ(t.PlannedStadium(1), boxes);
    EXPECT_EQ(t.PlannedStadium(2), club);
    EXPECT_EQ(t.PlannedStadium(3), type);
    EXPECT_EQ(t.PlannedStadium(4), contribution);
    EXPECT_EQ(t.HighQualityBuilder(), builder ? 1 : 0);
    EXPECT_EQ(t.RenovateTurf(), turf);
    EXPECT_EQ(t.RenovateParking(), 0);
    EXPECT_EQ(t.ProposalChance(), approval);
    EXPECT_EQ(t.MayMove(), 1);
}

TEST(StadiumPlans, ARenovationThatAddsNothingCostsNothing) {
    StadiumLeague L;
    L.Age(1, 20);
    L.Team(1).SetSeats(800);
    L.Team(1).SetLuxuryBoxes(399);
    StadiumLeague::SeedForDraw(0, 99, 60);
    const uint32_t seed = RandomState();
    PlanComputerStadiums(L.logic);

    SeedRandom(seed);
    Rr(0, 99);
    Rr(399, 399);  // the boxes, already at the most
    const bool builder = Rr(0, 6) < 2;
    // No cost, so no contribution is drawn: the chance is loyalty and support, + 5 for a renovation.
    const int approval = std::clamp(Rr(37 - 10, 37 + 10), 0, 90);
    const TeamRecord& t = L.Team(1);
    EXPECT_EQ(t.PlanKind(), kPlanRenovation);
    EXPECT_EQ(t.PlannedStadiumYear(), StadiumLeague::kYear + 3);
    EXPECT_EQ(t.PlannedStadium(0), 800);
    EXPECT_EQ(t.PlannedStadium(1), 399);
    EXPECT_EQ(t.PlannedStadium(2), 90);
    EXPECT_EQ(t.PlannedStadium(3), 1);
    EXPECT_EQ(t.PlannedStadium(4), 0);
    EXPECT_EQ(t.HighQualityBuilder(), builder ? 1 : 0);
    EXPECT_EQ(t.ProposalChance(), approval);
}

TEST(StadiumPlans, WithoutPublicSupportNoPlanCanPass) {
    StadiumLeague L;
    L.OldStadiumsWithSupport(9);
    SeedRandom(77);
    PlanComputerStadiums(L.logic);
    int planned = 0;
    for (int t = 1; t < 32; ++t) {
        if (L.Team(t).StadiumPlan() != kPlanSubmitted) continue;
        ++planned;
        EXPECT_EQ(L.Team(t).ProposalChance(), 0) << t;
    }
    EXPECT_GT(planned, 0);
}

TEST(StadiumPlans, MovesGoOnlyToCitiesThatWantATeam) {
    // Club 1 asked for its stadium before (it may move) and has it under way; a draw of 2 out of
    // 0..(100 - age) + 52 makes it plan a move.
    auto league = [](StadiumLeague& L) {
        L.Age(1, 60);
        L.Team(1).SetMayMove(1);
        L.Team(1).SetStadiumPlan(kPlanApproved);
    };
    {
        StadiumLeague L;
        league(L);
        L.b.cities[33].SetWantsFranchise(80);
        L.b.cities[34].SetWantsFranchise(80);
        L.b.cities[36].SetWantsFranchise(10);
        StadiumLeague::SeedForDraw(0, 92, 2);
        PlanComputerStadiums(L.logic);
        const TeamRecord& t = L.Team(1);
        ASSERT_EQ(t.MoveState(), kPlanSubmitted);
        // Three cities want a team: the destination is one of them, never a city that wants none.
        EXPECT_TRUE(t.MoveCity() == 33 || t.MoveCity() == 34 || t.MoveCity() == 36) << t.MoveCity();
        EXPECT_EQ(t.MoveYear(), StadiumLeague::kYear + 5);
        EXPECT_GE(t.MoveStadium(0), 500);
        EXPECT_LE(t.MoveStadium(0), 800);
        EXPECT_EQ(t.RenovateTurf(), 1);
        EXPECT_EQ(t.RenovateParking(), 1);
        EXPECT_GE(t.MoveChance(), 0);
        EXPECT_LE(t.MoveChance(), 65);
    }
    {
        StadiumLeague L;  // no city wants a team: nowhere to go
        league(L);
        StadiumLeague::SeedForDraw(0, 92, 2);
        PlanComputerStadiums(L.logic);
        EXPECT_EQ(L.Team(1).MoveState(), kPlanNone);
        EXPECT_EQ(L.Team(1).MoveCity(), 0);
    }
    {
        StadiumLeague L;  // a club that never asked for a stadium cannot move
        league(L);
        L.Team(1).SetMayMove(0);
        L.b.cities[33].SetWantsFranchise(80);
        StadiumLeague::SeedForDraw(0, 92, 2);
        PlanComputerStadiums(L.logic);
        EXPECT_EQ(L.Team(1).MoveState(), kPlanNone);
    }
}

TEST(StadiumPlans, TheTenCitiesThatWantATeamMostAreTheCandidates) {
    // Twelve cities want a team; the two that want it least are never chosen, over many years.
    StadiumLeague L;
    L.b.cities.resize(52);
    L.b.cityNames.resize(52);
    L.b.settings->SetCityCount(52);
    L.logic.Attach(L.b);
    for (int c = 40; c < 52; ++c) L.b.cities[c].SetWantsFranchise(c < 42 ? 5 : 50 + c);
    bool chosen[12] = {};
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        for (int t = 1; t < 32; ++t) {
            L.Age(t, 60);
            L.Team(t).SetMayMove(1);
            L.Team(t).SetStadiumPlan(kPlanApproved);
            L.Team(t).SetMoveState(kPlanNone);
        }
        SeedRandom(seed);
        PlanComputerStadiums(L.logic);
        for (int t = 1; t < 32; ++t)
            if (L.Team(t).MoveState() == kPlanSubmitted) {
                ASSERT_GE(L.Team(t).MoveCity(), 42);
                chosen[L.Team(t).MoveCity() - 40] = true;
            }
    }
    for (int c = 2; c < 12; ++c) EXPECT_TRUE(chosen[c]) << 40 + c;
}
