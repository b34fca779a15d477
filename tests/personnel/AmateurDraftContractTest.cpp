// Rookie contracts: contracts worked by hand from the draws the rule makes, the incentive bands,
// and what a signing writes.
#include <gtest/gtest.h>

#include "league/LeagueBlocks.h"
#include "league/Random.h"
#include "personnel/AmateurDraftContract.h"

namespace {
int RR(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

void ExpectRaises(const RookieContract& c, int table, const char* what) {
    for (int j = 1; j < c.years; ++j)
        EXPECT_EQ(c.salary[j], c.salary[0] * kRookieRaiseTable[table][j] / 100) << what << " year " << j + 1;
    for (int j = c.years; j < PlayerRecord::kContractYearCount; ++j) EXPECT_EQ(c.salary[j], 0) << what;
}
}  // namespace

TEST(RookieContracts, MinimumSalaryIsAThirtiethOfTheCap) {
    EXPECT_EQ(RookieMinimumSalary(711), 23);  // $71.1 million: 7110 / 300
    EXPECT_EQ(RookieMinimumSalary(750), 25);
    EXPECT_EQ(RookieIncentiveCode(1, 3), 3);
    EXPECT_EQ(RookieIncentiveCode(9, 3), 13);
    EXPECT_EQ(RookieIncentiveCode(10, 2), 14);
    EXPECT_EQ(RookieIncentiveCode(10, 3), 15);
    EXPECT_EQ(RookieIncentiveCode(16, 1), 22);
    EXPECT_EQ(RookieIncentiveCode(5, 0), 0);
}

// Each case takes the rule's draws in its order from a fixed seed and works the contract out by
// the table, then asks the rule for the same pick from the same seed.
TEST(RookieContracts, ContractsWorkedByHandFromTheDraws) {
    const int m = 23;
    for (uint32_t seed : {1u, 2u, 3u, 77u, 1234u}) {
        SCOPED_TRACE(seed);
        {  // Round 1, slot 5: years by y - 50, bonus 6M..8M a year, salary about 2.6M.
            SeedRandom(seed);
            const int y = RR(0, 99) - 50;
            const int years = y < 30 ? 6 : y < 65 ? 5 : y < 87 ? 4 : 3;
            const int bonus = RR(6 * m, 8 * m) * years;
            const int salary = RR(m * 26 / 10 - 1, m * 26 / 10 + 11);
            int level = RR(0, 2) == 1 ? 1 : 0;
            if (RR(0, 9) < 4) level = 2;
            if (RR(0, 9) < 4) level = 3;
            const int table = level ? RR(0, 3) : RR(0, 1);
            SeedRandom(seed);
            const RookieContract c = DrawRookieContract(1, 5, 1, m);
            EXPECT_EQ(c.years, years);
            EXPECT_EQ(c.bonus, bonus);
            EXPECT_EQ(c.salary[0], salary);
            EXPECT_EQ(c.incentive, level);  // a quarterback's codes are the levels
            EXPECT_EQ(c.raiseTable, table);
            ExpectRaises(c, table, "round 1");
        }
        {  // Round 2, slot 20: the later half of the round.
            SeedRandom(seed);
            const int x = RR(0, 9);
            const int years = x < 2 ? 5 : x < 8 ? 4 : 3;
            const int bonus = RR(m * 13 / 10, m * 17 / 10) * years;
            const int salary = RR(m * 12 / 10, m * 16 / 10);
            int level = RR(0, 4) == 1 ? 1 : 0;
            if (RR(0, 9) < 3) level = 2;
            const int table = level ? RR(0, 3) : RR(0, 1);
            SeedRandom(seed);
            const RookieContract c = DrawRookieContract(2, 20, 11, m);
            EXPECT_EQ(c.years, years);
            EXPECT_EQ(c.bonus, bonus);
            EXPECT_EQ(c.salary[0], salary);
            EXPECT_EQ(c.incentive, level ? 15 + level : 0);  // defensive end: 16, 17
            ExpectRaises(c, table, "round 2");
        }
        {  // Round 4: bonus M/3..M/2 a year, the minimum salary, no incentive.
            SeedRandom(seed);
            const int x = RR(0, 9);
            const int years = x < 1 ? 4 : x < 8 ? 3 : 2;
            const int bonus = RR(m / 3, m / 2) * years;
            const int table = RR(0, 1);
            SeedRandom(seed);
            const RookieContract c = DrawRookieContract(4, 30, 2, m);
            EXPECT_EQ(c.years, years);
            EXPECT_EQ(c.bonus, bonus);
            EXPECT_EQ(c.salary[0], m);
            EXPECT_EQ(c.incentive, 0);
            ExpectRaises(c, table, "round 4");
        }
    }
}

TEST(RookieContracts, BandsOverManyPicks) {
    const int m = 23;
    SeedRandom(99);
    bool sawLevelThree = false;
    for (int k = 0; k < 3000; ++k) {
        const RookieContract top = DrawRookieContract(1, 1, 1, m);
        EXPECT_GE(top.years, 3);
        EXPECT_GE(top.bonus, 10 * m * top.years);
        EXPECT_LE(top.bonus, 12 * m * top.years);
        EXPECT_GE(top.salary[0], 3 * m - 1);
        EXPECT_LE(top.salary[0], 3 * m + 11);
        sawLevelThree |= top.incentive == 3;
        EXPECT_LT(DrawRookieContract(1, 10, 1, m).incentive, 3) << "level 3 only at slots 1-9";
        EXPECT_LT(DrawRookieContract(2, 1, 1, m).incentive, 3);
        for (int round = 3; round <= 7; ++round) {
            const RookieContract c = DrawRookieContract(round, 1, 1, m);
            EXPECT_EQ(c.incentive, 0) << "round " << round;
            EXPECT_LE(c.raiseTable, 1) << "round " << round;
            EXPECT_EQ(c.salary[0], m) << "round " << round;
        }
        const RookieContract sixth = DrawRookieContract(6, 1, 1, m);
        EXPECT_EQ(sixth.bonus, m / 9 * sixth.years);
        const RookieContract seventh = DrawRookieContract(7, 1, 1, m);
        EXPECT_EQ(seventh.bonus, 1);
        EXPECT_TRUE(seventh.years == 2 || seventh.years == 3);
    }
    EXPECT_TRUE(sawLevelThree);
}

TEST(RookieContracts, SigningWritesOnlyTheContractYears) {
    LeagueBlocks b;
    b.NewGame();
    b.state->SetSalaryCap(711);
    PlayerRecord p{};
    p.Clear();
    p.SetPositionGroup(kGroupG);
    p.SetQuarterbackIndex(-1);
    b.AppendPlayers({p}, {}, {}, {});
    CLeagueLogic logic;
    logic.Attach(b);
    // A seventh-round pick: a bonus of 1 that is all charged at signing, shares of 0.
    uint32_t seed = 1;
    for (;; ++seed) {
        SeedRandom(seed);
        if (DrawRookieContract(7, 4, 7, 23).years == 2) break;
    }
    for (int k = 0; k < 7; ++k) b.players[0].SetSalary(k, 999);
    SeedRandom(seed);
    SignRookieContract(logic, 7, 4, 0, 12);
    const PlayerRecord& signed7 = b.players[0];
    EXPECT_EQ(signed7.ContractYears(), 2);
    EXPECT_EQ(signed7.Salary(0), 23);
    EXPECT_GT(signed7.Salary(1), 23);
    for (int k = 2; k < 7; ++k) EXPECT_EQ(signed7.Salary(k), 0) << "salary year " << k + 1;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(signed7.Bonus(k), 0) << "bonus year " << k + 1;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(signed7.Clause(k), 0) << "incentive year " << k + 1;
    EXPECT_EQ(b.histories[0].SigningBonuses(12), 1);

    // A first-round pick's bonus is spread evenly and added whole to the team's bonuses.
    SeedRandom(5);
    const RookieContract c = DrawRookieContract(1, 2, 7, 23);
    SeedRandom(5);
    SignRookieContract(logic, 1, 2, 0, 12);
    const PlayerRecord& signed1 = b.players[0];
    for (int k = 0; k < 7; ++k) EXPECT_EQ(signed1.Bonus(k), k < c.years ? c.bonus / c.years : 0) << k;
    EXPECT_EQ(signed1.Clause(c.years - 1), c.incentive);
    EXPECT_EQ(b.histories[0].SigningBonuses(12), 1 + c.bonus);
}
