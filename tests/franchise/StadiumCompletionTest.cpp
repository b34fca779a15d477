// Stadiums and renovations finished at the new year: the new capacity, type and conditions,
// the fans' lift, and the public support the work uses up (17 for a renovation that keeps the
// seats, 10 for a high-quality builder, 6 for new turf, 4 for a new parking lot; a new
// stadium or a renovation that adds nothing of these uses all of it), and the user's mail.
#include <gtest/gtest.h>

#include <string>

#include "league/Random.h"
#include "season/FranchiseBusiness.h"
#include "season/SeasonFixture.h"

namespace {

// Serves both as the league's year and as the default due year in Plan, so a plan is due unless a
// test passes another year.
constexpr int kYear = 2006;

// Both ends are inclusive, and a value only has to lie within them; no test here requires an end
// to be reached.
struct Range {
    int lo, hi;
};

// Before: 600 hundred seats, 100 boxes, loyalty 50, support 60, stadium condition 2, turf and
// parking lot 1; the plan brings type 3, 120 boxes and 30 hundred club seats.
void Plan(TeamRecord& team, int kind, int seats, bool builder, bool turf, bool parking, int year = kYear,
          int state = 1) {
    team.SetSeats(600);
    team.SetLuxuryBoxes(100);
    team.SetFanLoyalty(50);
    team.SetPublicSupport(60);
    team.SetStadiumCondition(2);
    team.SetTurfCondition(1);
    team.SetParkingCondition(1);
    // Differs from kYear, so a new stadium's changed opening year can be told from a renovation's
    // kept one.
    team.SetStadiumOpened(1970);
    // State 1 is an approved plan, 2 one only submitted.
    team.SetStadiumPlan(state);
    team.SetPlannedStadiumYear(year);
    team.SetPlanKind(kind);
    // Index 0 holds the seats in hundreds, 1 the boxes, 2 the club seats and 3 the stadium type.
    // Index 4 is given a nonzero value so that its clearing shows afterwards.
    team.SetPlannedStadium(0, seats);
    team.SetPlannedStadium(1, 120);
    team.SetPlannedStadium(2, 30);
    team.SetPlannedStadium(3, 3);
    team.SetPlannedStadium(4, 250);
    team.SetHighQualityBuilder(builder);
    team.SetRenovateTurf(turf);
    team.SetRenovateParking(parking);
}

TEST(StadiumCompletion, CapacityConditionsFansAndTheSupportUsedUp) {
    const struct {
        const char* name;
        int kind, seats;
        bool builder, turf, parking;
        // The support left, not the amount used, and exact because no draw enters it. Costs add
        // up: with everything ordered on unchanged seats, 17 + 10 + 6 + 4 = 37 leaves 60 - 37 =
        // 23.
        int support;
        // Loyalty starts at 50, so a renovation's 51 to 57 is a rise of 1 to 7, and a new
        // stadium's 55 to 62 is RR(5, 12).
        Range stadium, turfCondition, parkingCondition, loyalty;
    } cases[] = {
        // Stadium condition: 2, or 1 after a year's wear, then the rise (at most 5); an untouched
        // turf or lot keeps 1, or 0 after wear.
        {"renovation keeping the seats", 1, 600, false, false, false, 60 - 17, {2, 5}, {0, 1}, {0, 1}, {51, 57}},
        {"the same with a high-quality builder", 1, 600, true, false, false, 60 - 27, {4, 5}, {0, 1}, {0, 1}, {51, 57}},
        {"more seats and new turf", 1, 640, false, true, false, 60 - 6, {2, 5}, {4, 4}, {0, 1}, {51, 57}},
        {"more seats, a new lot, a high-quality builder",
         1,
         640,
         true,
         false,
         true,
         60 - 14,
         {4, 5},
         {0, 1},
         {5, 5},
         {51, 57}},
        {"everything", 1, 600, true, true, true, 60 - 37, {4, 5}, {5, 5}, {5, 5}, {51, 57}},
        {"more seats and nothing else", 1, 640, false, false, false, 0, {2, 5}, {0, 1}, {0, 1}, {51, 57}},
        {"a new stadium", 2, 600, false, false, false, 0, {3, 4}, {4, 4}, {4, 4}, {55, 62}},
        {"a new stadium by a high-quality builder", 2, 700, true, true, true, 0, {4, 5}, {5, 5}, {5, 5}, {55, 62}},
    };
    // The conditions and loyalty depend on draws, so the whole table is run again under each of 20
    // spread-out seeds.
    for (int seed = 1; seed <= 20; ++seed) {
        SeedRandom(static_cast<uint32_t>(seed) * 2654435761u);
        SeasonFixture f;
        f.state->SetYear(kYear);
        // The cases take the teams from 0 up, so the user's team stays outside them as long as the
        // table has fewer than 32 rows.
        f.state->SetUserTeam(31);
        constexpr int kCases = sizeof cases / sizeof cases[0];
        for (int i = 0; i < kCases; ++i)
            Plan(f.teams[i], cases[i].kind, cases[i].seats, cases[i].builder, cases[i].turf, cases[i].parking);
        // One call handles every case's team, so the cases share a league and a run of draws.
        KeepUpStadiums(f.logic);
        for (int i = 0; i < kCases; ++i) {
            const auto& c = cases[i];
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const TeamRecord& team = f.teams[i];
            EXPECT_EQ(team.PublicSupport(), c.support);
            EXPECT_EQ(team.Seats(), c.seats);
            EXPECT_EQ(team.LuxuryBoxes(), 120);
            EXPECT_EQ(team.ClubSeats(), 30);
            EXPECT_EQ(team.StadiumType(), 3);
            // Kind 2 is a new stadium and opens this year; kind 1, a renovation, keeps the old
            // opening year.
            EXPECT_EQ(team.StadiumOpened(), c.kind == 2 ? kYear : 1970);
            auto in = [](int v, Range r, const char* what) {
                EXPECT_GE(v, r.lo) << what;
                EXPECT_LE(v, r.hi) << what;
            };
            in(team.StadiumCondition(), c.stadium, "stadium condition");
            in(team.TurfCondition(), c.turfCondition, "turf condition");
            in(team.ParkingCondition(), c.parkingCondition, "parking condition");
            in(team.FanLoyalty(), c.loyalty, "fan loyalty");
            EXPECT_EQ((std::vector<int>{team.StadiumPlan(), team.PlannedStadiumYear(), team.PlanKind(),
                                        team.PlannedStadium(0), team.PlannedStadium(4)}),
                      (std::vector<int>{0, 0, 0, 0, 0}))
                << "the plan is cleared";
        }
    }
}

// Teams 0 and 1 each miss one condition, the year or the approval, while team 2 meets both and
// shows that the same call does finish a due plan.
TEST(StadiumCompletion, OnlyAnApprovedPlanOfThisYearIsFinished) {
    SeedRandom(3);
    SeasonFixture f;
    f.state->SetYear(kYear);
    f.state->SetUserTeam(31);
    Plan(f.teams[0], 1, 640, false, false, false, kYear + 1);
    Plan(f.teams[1], 1, 640, false, false, false, kYear, 2);  // only submitted
    Plan(f.teams[2], 2, 640, false, false, false, kYear);
    // Must follow Plan, which sets loyalty to 50. From 95 even the smallest rise, 5, reaches 100,
    // so the result is certain whatever the seed.
    f.teams[2].SetFanLoyalty(95);
    KeepUpStadiums(f.logic);
    // Had these plans been finished, the seats would be 640 and the support 0, as for more seats
    // and nothing else.
    for (int t : {0, 1}) {
        EXPECT_EQ(f.teams[t].Seats(), 600) << t;
        EXPECT_EQ(f.teams[t].PublicSupport(), 60) << t;
        EXPECT_NE(f.teams[t].PlanKind(), 0) << t;
    }
    EXPECT_EQ(f.teams[2].FanLoyalty(), 100) << "95 + RR(5, 12), at most 100";
    EXPECT_EQ(f.state->MailCount(), 0) << "no mail for the computer's teams";
}

TEST(StadiumCompletion, TheUserHearsOfHisRenovation) {
    SeedRandom(3);
    SeasonFixture f;
    f.state->SetYear(kYear);
    // The team with the due plan is now the user's own, which is what brings the mail.
    f.state->SetUserTeam(4);
    Plan(f.teams[4], 1, 652, false, false, false);
    KeepUpStadiums(f.logic);
    // Stops the test here if the count is wrong, before mail 0 is read.
    ASSERT_EQ(f.state->MailCount(), 1);
    EXPECT_STREQ(f.state->MailSender(0), "Quorvane Football");
    EXPECT_STREQ(f.state->MailSubject(0), "Stadium Renovation");
    // The carriage returns and line breaks are part of the compared text. 652 hundred seats must
    // read as 65,200.
    EXPECT_STREQ(f.state->MailBody(0),
                 "Renovations on your team's stadium have just been\r\ncompleted. The capacity of the stadium is now "
                 "65,200\r\nand it has 120 luxury boxes.\r\n");
    // The argument is in hundreds: 1005 x 100 = 100,500 checks the comma with six digits and a
    // nonzero last group.
    EXPECT_EQ(SeatsText(600), "60,000");
    EXPECT_EQ(SeatsText(1005), "100,500");
}

}  // namespace
