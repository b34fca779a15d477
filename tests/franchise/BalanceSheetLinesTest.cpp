// The balance sheet written at a season's end: the gate, parking and concessions by the
// conditions of the lot and the stadium, advertising and upkeep by the stadium's age, the
// television money, stadium payments, the staff lines, and the profit over every line with
// the signing bonuses among the costs.
#include <gtest/gtest.h>

#include "season/FranchiseBusiness.h"
#include "season/SeasonFixture.h"

namespace {

constexpr int kTeam = 3;

// Team 3 in 2004: market 100, a stadium of 1984 (20 years old), fan loyalty 60, two played
// home games of 600 hundred (S = 1200), a played away game and an unplayed home game that
// do not count, 500 x 60 / 100 = 300 season tickets; the season's gate 5000, suites 700,
// salaries 7000 and signing bonuses 400 already booked; a coach paid 50 with ratings 1-9 in
// words 4-12 (45) and a scout paid 20.
struct Books : SeasonFixture {
    Books() {
        state->SetSalaryCap(750);  // television 3000
        TeamRecord& team = teams[kTeam];
        team.SetMarketFactor(100);
        team.SetFanLoyalty(60);
        team.SetStadiumOpened(1984);
        team.SetSeats(650);
        for (int w : {2, 4}) Home(w, 600);
        Schedule(6, kTeam, 7);  // kTeam away
        Cell(kTeam, 6).SetGrade(150);
        Cell(kTeam, 6).SetAttendance(900);
        Schedule(8, kTeam, 9, 1);
        Cell(kTeam, 8).SetSite(0);
        Cell(kTeam, 8).SetAttendance(900);  // not played yet
        Cell(kTeam, 0).SetTicketDemand(500);
        Cell(kTeam, 1).SetTicketDemand(60);
        SeasonHistoryRecord& h = histories[0];
        h.SetTeamTable(kLineTickets, kTeam, 5000);
        h.SetTeamTable(kLineSuites, kTeam, 700);
        h.SetTeamTable(kLineSalaries, kTeam, 7000);
        h.SetTeamTable(kLineBonuses, kTeam, 400);

        coaches.assign(3, CoachRecord{});
        for (auto& c : coaches) c.SetTeam(kNoTeam);
        coaches[0].SetTeam(kTeam);  // an earlier coach of the team: the last one counts
        coaches[0].SetSalary(999);
        coaches[0].SetRating(0, 99);
        coaches[2].SetTeam(kTeam);
        coaches[2].SetSalary(50);
        for (int k = 0; k < 9; ++k) coaches[2].SetRating(k, k + 1);
        coaches[2].SetMotivation(99);  // beyond the training ratings
        Resize(0, 2);
        scouts[1].SetTeam(kTeam);
        scouts[1].SetSalary(20);
        scouts[0].SetTeam(kTeam + 1);
        scouts[0].SetSalary(500);
    }
    void Home(int week, int attendance) {
        Schedule(week, kTeam, week + 10, 1);
        Cell(kTeam, week).SetSite(0);
        Cell(kTeam, week).SetGrade(150);
        Cell(kTeam, week).SetAttendance(attendance);
    }
    int Line(BalanceSheetLine k) const { return histories[0].TeamTable(k, kTeam); }
};

TEST(BalanceSheetLines, AttendanceSeasonTicketsAndTheSeasonEndWords) {
    Books f;
    f.state->SetTeamCount(30);
    WriteBalanceSheets(f.logic);
    const SeasonHistoryRecord& h = f.histories[0];
    EXPECT_EQ(h.Attendance(kTeam), 600) << "1200 over the two played home games";
    EXPECT_EQ(f.teams[kTeam].LastSeasonAttendance(), 600);
    EXPECT_EQ(h.StadiumSeats(kTeam), 650);
    EXPECT_EQ(f.teams[kTeam].SeasonTicketsSold(), 300) << "500 x 60 / 100";
    EXPECT_EQ(h.SeasonTicketsSold(kTeam), 300);
    EXPECT_EQ(h.SeasonEndMarketFactor(kTeam), 100);
    EXPECT_EQ(h.SeasonStartSeats(kTeam), 650);
    EXPECT_EQ(h.Attendance(5), 0) << "a team without a home game";
    EXPECT_EQ(h.Attendance(30), -1) << "beyond the league's teams";
    EXPECT_EQ(h.Attendance(31), -1);
}

// Parking, concessions and maintenance by the lot's and the stadium's condition (both k),
// and the profit they leave: 3000 + 5000 + 700 + 3600 - 7000 - 400 - 225 - 350 - 900 = 3425
// before them.
TEST(BalanceSheetLines, ConditionsPriceParkingConcessionsAndUpkeep) {
    const struct {
        int condition, parking, concessions, maintenance, profit;
        const char* worked;
    } cases[] = {
        {0, 53, 56, 1860, 1674, "1200x100x40/90000; 224x25/100; 12000x(175/3+66)/800"},
        {1, 100, 123, 1710, 1938, "x75; 224x55/100; 12000x(145/3+66)/800"},
        {2, 120, 190, 1560, 2175, "x90; 224x85/100; 12000x(115/3+66)/800"},
        {3, 146, 257, 1410, 2418, "x110; 224x115/100; 12000x(85/3+66)/800"},
        {4, 166, 336, 1230, 2697, "x125; 224x150/100; 12000x(50/3+66)/800"},
        {5, 213, 448, 990, 3096, "x160; 224x200/100; 12000x66/800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("condition ") + std::to_string(c.condition) + ": " + c.worked);
        Books f;
        f.teams[kTeam].SetParkingCondition(c.condition);
        f.teams[kTeam].SetStadiumCondition(c.condition);
        WriteBalanceSheets(f.logic);
        EXPECT_EQ(f.Line(kLineParking), c.parking);
        EXPECT_EQ(f.Line(kLineConcessions), c.concessions) << "1200 x (300/50 + 50) x 100 / 30000 = 224";
        EXPECT_EQ(f.Line(kLineMaintenance), c.maintenance);
        EXPECT_EQ(f.Line(kLineAdvertising), 3600) << "(200 - 20) x 100 x 60 / 300";
        EXPECT_EQ(f.Line(kLineTelevision), 3000);
        EXPECT_EQ(f.Line(kLineTraining), 225) << "45 x 100 / 20, the last coach of the team";
        EXPECT_EQ(f.Line(kLineCoaching), 350);
        EXPECT_EQ(f.Line(kLineScouting), 900);
        EXPECT_EQ(f.Line(kLineStadiumPayments), 0);
        EXPECT_EQ(f.histories[0].Profit(kTeam), c.profit);
    }
}

// Stadium payments while an approved plan is under way, off the profit of condition 3 (2418).
TEST(BalanceSheetLines, StadiumPaymentsOfAnApprovedPlan) {
    const struct {
        int plan, kind, share, payment;
    } cases[] = {
        {1, 1, 100, 333},  // renovation: share x 3.33
        {1, 1, 7, 23},  // 23.31, cut
        {1, 2, 100, 200},  // new stadium: share x 2
        {2, 1, 100, 0},  // only submitted
        {0, 2, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("plan " + std::to_string(c.plan) + " kind " + std::to_string(c.kind) + " share " +
                     std::to_string(c.share));
        Books f;
        TeamRecord& team = f.teams[kTeam];
        team.SetParkingCondition(3);
        team.SetStadiumCondition(3);
        team.SetStadiumPlan(c.plan);
        team.SetPlanKind(c.kind);
        team.SetPlannedStadium(4, c.share);
        WriteBalanceSheets(f.logic);
        EXPECT_EQ(f.Line(kLineStadiumPayments), c.payment);
        EXPECT_EQ(f.histories[0].Profit(kTeam), 2418 - c.payment);
    }
}

TEST(BalanceSheetLines, ATeamWithoutStaffKeepsItsStaffLines) {
    Books f;
    f.coaches[2].SetTeam(kNoTeam);
    f.coaches[0].SetTeam(kNoTeam);
    f.scouts[1].SetTeam(kNoTeam);
    f.teams[kTeam].SetParkingCondition(3);
    f.teams[kTeam].SetStadiumCondition(3);
    f.histories[0].SetTeamTable(kLineTraining, kTeam, 11);
    f.histories[0].SetTeamTable(kLineCoaching, kTeam, 22);
    f.histories[0].SetTeamTable(kLineScouting, kTeam, 33);
    WriteBalanceSheets(f.logic);
    EXPECT_EQ(f.Line(kLineTraining), 11);
    EXPECT_EQ(f.Line(kLineCoaching), 22);
    EXPECT_EQ(f.Line(kLineScouting), 33);
    EXPECT_EQ(f.histories[0].Profit(kTeam), 2418 + 225 + 350 + 900 - 11 - 22 - 33);
}

}  // namespace
