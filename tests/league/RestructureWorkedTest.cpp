// A computer club's restructured contract worked to the unit: the first year at the league
// minimum, the salary above it turned into a bonus with 60 per cent more for each added year, the
// later years raised by one step, and the rule that the bonus per year must stay below 65 per
// cent of the salary given up and add two years or more.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A star quarterback of team 1 (the user has team 0) in the first free-agency week, paid 600 this
// season. His demand: 4 years, salaries 501, 627, 783, 939 (popular star, no rivals, market 100
// while he is under contract).
struct RestructureLeague : RulesFixture {
    // At block index 26 his demand is 5 years: 516, 646, 805, 966, 1137.
    explicit RestructureLeague(int yearsLeft, int index = 0) : RulesFixture(index + 1), at(index) {
        histories.assign(1, SeasonHistoryRecord{});
        histories[0].Clear();
        quarterbacks.assign(1, QuarterbackRecord{});
        quarterbacks[0].Clear();
        quarterbacks[0].SetStyle(2);
        for (int w = 0; w <= 12; ++w) quarterbacks[0][w] = 610;
        Bind();
        state->SetUserTeam(0);
        state->SetPhase(kPhaseFreeAgency);
        PlayerRecord& p = P(at);
        p.SetTeam(1);
        p.SetPosition(1);
        p.SetPositionGroup(kGroupQB);
        p.SetQuarterbackIndex(0);
        p.SetExperience(6);
        p.SetCurrentPositionExperience(100);
        p.SetHidden(2, 100);
        p.SetBirthYear(state->Year() - 25);
        p.SetOverall(550);
        p.SetGamesStartedLastSeason(16);
        p.SetGamesPlayedLastSeason(16);
        p.SetPopularity(80);
        p.SetContractYears(yearsLeft);
        for (int y = 0; y < yearsLeft; ++y) p.SetSalary(y, 600);
        for (int w = 95; w <= 131; ++w) p[w] = 610;
        Name(at, "Sam", "Passer");
    }
    int at;
};

}  // namespace

TEST(RestructureWorked, ContractOfAClubsStar) {
    RestructureLeague f(2);
    f.P(0).SetBonus(0, 20);  // a share of an earlier bonus stays
    f.logic.RestructureComputerContracts();
    // Minimum for 6 years 7500 / 132 = 56; excess 600 - 56 = 544; 2 added years:
    // bonus 544 + trunc(2 x 544 x 0.6) = 1196, 299 a year (below trunc(544 x 0.65) = 353).
    // Step (501 - 56) / 3 = 148 on each later year.
    const PlayerRecord& p = f.P(0);
    ASSERT_EQ(4, p.ContractYears());
    const int salaries[7] = {56, 627 + 148, 783 + 148, 939 + 148, 0, 0, 0};
    for (int y = 0; y < 7; ++y) EXPECT_EQ(salaries[y], p.Salary(y)) << "year " << y + 1;
    for (int y = 0; y < 4; ++y) EXPECT_EQ(y == 0 ? 319 : 299, p.Bonus(y)) << "year " << y + 1;
    EXPECT_EQ(0, p.Bonus(4));
    EXPECT_EQ(1196, f.histories[0][845 + 1]);
    const TransactionEntry& t = f.state->Transaction(0);
    EXPECT_EQ(kTxnRenegotiated, t.Kind());
    EXPECT_EQ(4, t.Years());
    EXPECT_EQ(1196 + 56 + 775 + 931 + 1087, t.Salary());
}

TEST(RestructureWorked, LeftAloneWhenItGainsTooLittle) {
    // Three years left: the 4-year demand adds one year only.
    RestructureLeague three(3);
    three.logic.RestructureComputerContracts();
    EXPECT_EQ(600, three.P(0).Salary(0)) << "one added year";
    // One year left: 3 added years, bonus 544 + trunc(3 x 544 x 0.6) = 1523, 380 a year, not below 353.
    RestructureLeague one(1);
    one.logic.RestructureComputerContracts();
    EXPECT_EQ(600, one.P(0).Salary(0)) << "the bonus per year too high";
    EXPECT_EQ(1, one.P(0).ContractYears());
    // A 5-year demand with one year left: bonus 544 + trunc(4 x 544 x 0.6) = 1849, 369 a year, not
    // below 353.
    RestructureLeague five(1, 26);
    five.logic.RestructureComputerContracts();
    EXPECT_EQ(1, five.P(26).ContractYears()) << "369 a year against 353";
    // Out 9 weeks he is restructured; out 10 he is not.
    for (int weeks : {9, 10}) {
        RestructureLeague f(2);
        f.P(0).SetWeeksOut(weeks);
        f.logic.RestructureComputerContracts();
        EXPECT_EQ(weeks < 10 ? 4 : 2, f.P(0).ContractYears()) << weeks << " weeks out";
    }
    // Paid just the minimum plus four units (56 + 100): left alone; one more and he is looked at.
    for (int salary : {156, 157}) {
        RestructureLeague f(2);
        f.P(0).SetSalary(0, salary);
        f.logic.RestructureComputerContracts();
        EXPECT_EQ(salary == 156 ? 2 : 4, f.P(0).ContractYears()) << "salary " << salary;
    }
}
