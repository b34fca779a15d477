// The computer clubs' move plans and the options of a new stadium's plan: a move worked by
// hand with its cost, contribution and chance of approval, the odds of asking at all by the
// stadium's age, no move in the year a club asks for a stadium, the turf and parking-lot
// renewals drawn by their condition, and the public support a plan needs.
#include <gtest/gtest.h>

#include <algorithm>

#include "StadiumFixture.h"
#include "franchise/StadiumPlans.h"

namespace {

int Rr(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

// Club 1 may move, its stadium plan already under way (so the first pass leaves it alone).
void MayMove(StadiumLeague& L, int t, int age) {
    L.Age(t, age);
    L.Team(t).SetMayMove(1);
    L.Team(t).SetStadiumPlan(kPlanApproved);
}

// Over twenty seeds whose first draw makes club 1 ask, the move's draws replayed in the order
// of the rule.
TEST(StadiumMovePlans, AMoveWorkedByHand) {
    StadiumLeague L;
    L.b.cities[35].SetWantsFranchise(90);  // the only city that wants a team
    for (uint32_t s = 1, moves = 0; moves < 20; ++s) {
        const uint32_t seed = s * 2654435761u;
        SeedRandom(seed);
        if (Rr(0, 92) != 2) continue;  // a = 100 - 60 = 40: a move when RR(0, 92) = 2
        ++moves;
        MayMove(L, 1, 60);
        L.Team(1).SetMoveState(kPlanNone);
        SeedRandom(seed);
        PlanComputerStadiums(L.logic);

        SeedRandom(seed);
        Rr(0, 92);
        const int type = Rr(0, 3), seats = Rr(500, 800), boxes = Rr(80, 190), club = Rr(80, 220);
        const bool builder = Rr(0, 4) < 2;
        Rr(0, 0);  // the destination among one candidate
        const int moveBase[4] = {1800, 1650, 1750, 2050};
        const int units = seats + club + 3 * boxes + moveBase[type] + 250;
        const int millions = units * 50 * (builder ? 11 : 6) / 14 / 100;
        const int percent = Rr(0, 40);
        const int contribution = percent * millions / 10;
        const int x = (millions - contribution / 10) / 50;
        const int penalty = x > 20 ? x + 10 : x >= 11 ? x + 5 : x;
        const int chance = (2 * percent + 3 * 90) / 5 - penalty;
        const int approval = std::clamp(Rr(chance - 5, chance + 5), 0, 65);

        SCOPED_TRACE("seed " + std::to_string(seed));
        const TeamRecord& t = L.Team(1);
        ASSERT_EQ(t.MoveState(), kPlanSubmitted);
        EXPECT_EQ(t.MoveCity(), 35);
        EXPECT_EQ(t.MoveYear(), StadiumLeague::kYear + 5);
        EXPECT_EQ((std::vector<int>{t.MoveStadium(0), t.MoveStadium(1), t.MoveStadium(2), t.MoveStadium(3)}),
                  (std::vector<int>{seats, boxes, club, type}));
        EXPECT_EQ(t.MoveStadium(4), contribution);
        EXPECT_EQ(t.HighQualityBuilder(), builder ? 1 : 0);
        EXPECT_EQ(t.MoveChance(), approval) << "(2 x " << percent << " + 3 x 90) / 5 - " << penalty;
    }
}

TEST(StadiumMovePlans, TheOddsOfAskingFollowTheStadiumsAge) {
    const struct {
        int age, hi;  // a move when RR(0, hi) = 2, hi = max(100 - age, 10) + 52
    } cases[] = {{25, 127}, {60, 92}, {89, 63}, {90, 62}, {95, 62}};
    for (const auto& c : cases) {
        StadiumLeague L;
        MayMove(L, 1, c.age);
        L.b.cities[35].SetWantsFranchise(90);
        StadiumLeague::SeedForDraw(0, c.hi, 2);
        PlanComputerStadiums(L.logic);
        EXPECT_EQ(L.Team(1).MoveState(), kPlanSubmitted) << "age " << c.age;
    }
    // The oldest stadiums: a = 10 at 90 years and beyond, so a move when RR(0, 62) = 2.
    StadiumLeague old;
    old.b.cities[35].SetWantsFranchise(90);
    for (uint32_t s = 1; s <= 600; ++s) {
        const uint32_t seed = s * 2654435761u;
        SeedRandom(seed);
        const bool asks = Rr(0, 62) == 2;
        MayMove(old, 1, 95);
        old.Team(1).SetMoveState(kPlanNone);
        SeedRandom(seed);
        PlanComputerStadiums(old.logic);
        EXPECT_EQ(old.Team(1).MoveState(), asks ? kPlanSubmitted : kPlanNone) << "seed " << seed;
    }
    StadiumLeague L;
    MayMove(L, 1, 24);  // too young to move
    L.b.cities[35].SetWantsFranchise(90);
    StadiumLeague::SeedForDraw(0, 128, 2);
    PlanComputerStadiums(L.logic);
    EXPECT_EQ(L.Team(1).MoveState(), kPlanNone);
}

TEST(StadiumMovePlans, NoMoveInTheYearAClubAsksForAStadium) {
    StadiumLeague L;
    L.b.cities[35].SetWantsFranchise(90);
    int moves = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        for (int t = 1; t < 32; ++t) {
            L.Age(t, 60);
            L.Team(t).SetMayMove(1);
            L.Team(t).SetStadiumPlan(t % 2 ? kPlanApproved : kPlanNone);
            L.Team(t).SetMoveState(kPlanNone);
        }
        SeedRandom(seed * 2654435761u);
        PlanComputerStadiums(L.logic);
        for (int t = 1; t < 32; ++t) {
            if (L.Team(t).MoveState() != kPlanSubmitted) continue;
            ++moves;
            EXPECT_NE(L.Team(t).StadiumPlan(), kPlanSubmitted) << "club " << t << ", seed " << seed;
        }
    }
    EXPECT_GT(moves, 0) << "the clubs with plans under way do ask";
}

// A new stadium's plan renews the turf and the parking lot with odds out of 10 by their
// condition: 10, 9, 5 and 2 for conditions 0 to 3, never at 4 or 5.
TEST(StadiumMovePlans, RenewalsOfANewStadiumByCondition) {
    const int odds[6] = {10, 9, 5, 2, 0, 0};
    StadiumLeague L;
    L.Age(1, 20);
    uint32_t s = 0;  // every pair of conditions draws from seeds of its own
    for (int turf = 0; turf <= 5; ++turf) {
        for (int parking = 0; parking <= 5; ++parking) {
            // Three plans for each pair of conditions.
            for (int plans = 0; plans < 3;) {
                ++s;
                L.Team(1).SetStadiumPlan(kPlanNone);
                L.Team(1).SetMayMove(0);
                L.Team(1).SetTurfCondition(turf);
                L.Team(1).SetParkingCondition(parking);
                const uint32_t seed = s * 2654435761u;
                SeedRandom(seed);
                if (Rr(0, 99) >= 18) continue;  // no new stadium this time
                ++plans;
                SeedRandom(seed);
                PlanComputerStadiums(L.logic);

                SeedRandom(seed);
                for (int k = 0; k < 6; ++k) Rr(0, 1);  // the roll, type, seats, boxes, club seats, builder
                const int renewTurf = turf < 4 ? (Rr(0, 9) < odds[turf] ? 1 : 0) : 0;
                const int renewParking = parking < 4 ? (Rr(0, 9) < odds[parking] ? 1 : 0) : 0;
                SCOPED_TRACE("turf " + std::to_string(turf) + ", parking " + std::to_string(parking));
                ASSERT_EQ(L.Team(1).PlanKind(), kPlanNewStadium);
                EXPECT_EQ(L.Team(1).RenovateTurf(), renewTurf);
                EXPECT_EQ(L.Team(1).RenovateParking(), renewParking);
            }
        }
    }
}

TEST(StadiumMovePlans, ASupportOf10IsEnoughToHaveAChance) {
    StadiumLeague L;
    L.OldStadiumsWithSupport(10);
    SeedRandom(77);
    PlanComputerStadiums(L.logic);
    int chances = 0;
    for (int t = 1; t < 32; ++t) chances += L.Team(t).StadiumPlan() == kPlanSubmitted && L.Team(t).ProposalChance() > 0;
    EXPECT_GT(chances, 0);
}

}  // namespace
