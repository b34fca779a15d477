// What a player asks for, worked by hand to the unit: the role he prices himself at, his value
// within the band of his position, the length, the salary part against the bonus part, the
// market of the phase, the difficulty for the user's own players, and the first year's cap cost
// with the bonus spread over the contract.
#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {

// Cap 750: C = 7500, unit U = MinSalary(0) = 25; MinSalary(1) 25, (4) 48, (5..7) 56.
struct DemandCase {
    const char* name;
    int pos, group, exp, overall, hidden1, hidden2;
    int starts, popularity, round, yearsLeft, phase, subStage, userTeam, difficulty;
    int bonus;
    std::vector<int> salaries;
    int capCost;
    int index = 0;  // his place in the player block, which sets where in his range he falls
};

}  // namespace

TEST(ContractDemandWorked, ByRoleValueLengthAndMarket) {
    const DemandCase cases[] = {
        // Star QB, P = 554 (no noise), no rivals: x = 32, f = (32-28)*9+64 = 100, T = High 307.
        // Years: lo 6+31+5 = 42 (popular) -> 4. Ds = 307*(79-12+0)/100 = 205, bonus part 102.
        // Bonus (102/10)*25*4*100/102 = 980; salary 205*raise*25/1000 then *100/102.
        {"star quarterback under contract", 1, 1, 6, 550, 0, 0, 16, 80, 0, 1, kPhaseBeforeFreeAgency, 0, 0, 1,
         980, {501, 627, 783, 939}, 980 / 4 + 501},
        // The same out of contract in the first free-agency week: market 119.
        // Bonus 1000*119/102 = 1166; 512*119/102 = 597, 640 -> 746, 799 -> 932, 958 -> 1117.
        {"star in the first free-agency week", 1, 1, 6, 550, 0, 0, 16, 80, 0, 0, kPhaseFreeAgency, 0, 0, 1,
         1166, {597, 746, 932, 1117}, 1166 / 4 + 597},
        // Week 14 of free agency: market 99. 1000*99/102 = 970; 512*99/102 = 496, 640 -> 621,
        // 799 -> 775, 958 -> 929.
        {"star late in free agency", 1, 1, 6, 550, 0, 0, 16, 80, 0, 0, kPhaseFreeAgency, 14, 0, 1,
         970, {496, 621, 775, 929}, 970 / 4 + 496},
        // In the season, out of contract, before the first regular stage: market 93 and one year
        // for a free agent... here he is on a team, so 4 years: 1000*93/102 = 911; 512 -> 466.
        {"star in the preseason", 1, 1, 6, 550, 0, 0, 16, 80, 0, 0, kPhasePreseason, 0, 0, 1,
         911, {466, 583, 728, 873}, 911 / 4 + 466},
        // Before training camp out of contract: market 96. 1000*96/102 = 941; 512 -> 481.
        {"star before training camp", 1, 1, 6, 550, 0, 0, 16, 80, 0, 0, kPhaseBeforeTrainingCamp, 0, 0, 1,
         941, {481, 602, 752, 901}, 941 / 4 + 481},
        // The user's own star at the easiest level: bonus part 102 -> 91, Ds 205 -> 184.
        // Bonus 9*25*4*100/102 = 882; 184*raise*25/1000: 460, 575, 717, 860 -> *100/102.
        {"the user's star at the easiest level", 1, 1, 6, 550, 0, 0, 16, 80, 0, 1, kPhaseBeforeFreeAgency, 0, 3, 0,
         882, {450, 563, 702, 843}, 882 / 4 + 450},
        // ... and at the hardest: bonus part 132 (132.6), Ds 266 (266.5).
        // Bonus 13*25*4*100/102 = 1274; 266*raise*25/1000: 665, 831, 1037, 1243 -> *100/102.
        {"the user's star at the hardest level", 1, 1, 6, 550, 0, 0, 16, 80, 0, 1, kPhaseBeforeFreeAgency, 0, 3, 2,
         1274, {651, 814, 1016, 1218}, 1274 / 4 + 651},
        // The same star at block index 26: years 42 + 25*26/80 = 50 -> 5; Ds = 307*(67+2)/100 = 211,
        // bonus part 96 -> 9. Bonus 9*25*5*100/102 = 1102; 211*raise*25/1000: 527, 659, 822, 986, 1160.
        {"star later in the block", 1, 1, 6, 550, 0, 0, 16, 80, 0, 1, kPhaseBeforeFreeAgency, 0, 0, 1,
         1102, {516, 646, 805, 966, 1137}, 1102 / 5 + 516, 26},
        // Starting WR, P = 526+4+5 = 535 (n = 44: odd mod 43, +44 mod 13). B = 475, f = 60*100/120 = 50.
        // Band mid 84, high 134, low 21; unpopular: 79, 125, 20. T = 79 + 46*50/100 = 102.
        // Years lo 2+16 = 18 -> 1, at least 2 with a year left. Ds = 102*71/100 = 72, bonus part 30.
        // Bonus 3*25*2*100/102 = 147; 72*100*25/1000 = 180 -> 176; 225 -> 220.
        {"starter rated well above his position's base", 5, 5, 4, 526, 4, 11, 5, 50, 0, 1, kPhaseBeforeFreeAgency, 0,
         0, 1, 147, {176, 220}, 147 / 2 + 176},
        // Starting WR, P = 481+4+5 = 490 (n = 44: odd mod 43, +44 mod 13). B = 475, f = 15*100/120 = 12.
        // Band mid 84, high 134, low 21; unpopular: 79, 125, 20. T = 79 + 46*12/100 = 84.
        // Years lo 2+16 = 18 -> 1, at least 2 with a year left. Ds = 84*71/100 = 59, bonus part 25.
        // Bonus 2*25*2*100/102 = 98; 59*100*25/1000 = 147 -> 144; 184 -> 180.
        {"starter rated above his position's base", 5, 5, 4, 481, 4, 11, 5, 50, 0, 1, kPhaseBeforeFreeAgency, 0, 0, 1,
         98, {144, 180}, 98 / 2 + 144},
        // A starting WR of experience 2 at block index 3, P = 469 (n = 0), B - P = 6: f = 6,
        // T = 79 - 59*6/100 = 76. Ds = 76*(79-4+3)/100 = 59, bonus part 17 -> 1: 1*25*2*100/102 = 49.
        // 59*100*25/1000 = 147 -> 144; 184 -> 180.
        {"starter rated below his position's base", 5, 5, 2, 465, 0, 0, 5, 50, 0, 1, kPhaseBeforeFreeAgency, 0, 0, 1,
         49, {144, 180}, 49 / 2 + 144, 3},
        // First-round rookie, P = 480: k = 100*10/18 = 55, T = 68 + 55*22/100 = 80; years 43/10 = 4;
        // Ds 23, bonus part 57. Bonus 5*25*4*100/102 = 490; 23*raise*25/1000: 57, 71, 89, 107.
        {"first-round rookie", 2, 2, 1, 476, 0, 0, 0, 50, 1, 0, kPhaseBeforeFreeAgency, 0, 0, 1,
         490, {55, 69, 87, 104}, 490 / 4 + 55},
        // P = 505: k = 125*10/18 = 69, T = 68 + 69*22/100 = 83, bonus part 60 -> 6: 600*100/102 = 588.
        {"first-round rookie rated higher", 2, 2, 1, 501, 0, 0, 0, 50, 1, 0, kPhaseBeforeFreeAgency, 0, 0, 1,
         588, {55, 69, 87, 104}, 588 / 4 + 55},
        // Backup RB of experience 2 (one start), P = 455 below B = 465: f = 10. Band Low 22,
        // min(35, 66), 10; unpopular 20, 32, 9. T = 20 - 11*10/100 = 19; Ds = 19*75/100 = 14, bonus
        // part 5 -> 0. 14*100*25/1000 = 35 -> 34; 43 -> 42 (minimums 32 and 40).
        {"backup", 2, 2, 2, 451, 0, 0, 1, 50, 0, 1, kPhaseBeforeFreeAgency, 0, 0, 1, 0, {34, 42}, 34},
        // A TE with ten starts prices himself as a star, but at P = 450 below R = 462 as a starter:
        // band 36, 57, 18; unpopular 34, 53, 17; B - P = 32: T = 34 - 17*32/100 = 29.
        // Ds = 29*71/100 = 20, bonus part 9 -> 0. 20*100*25/1000 = 50 -> 49; 62 -> 60.
        {"star rated below his position's base", 4, 4, 4, 446, 0, 0, 10, 50, 0, 1, kPhaseBeforeFreeAgency, 0, 0, 1, 0,
         {49, 60}, 49},
    };
    for (const DemandCase& c : cases) {
        SCOPED_TRACE(c.name);
        RulesFixture f(c.index + 1);
        PlayerRecord& p = f.P(c.index);
        p.SetPosition(c.pos);
        p.SetPositionGroup(c.group);
        p.SetExperience(c.exp);
        p.SetOverall(c.overall);
        p.SetHidden(1, c.hidden1);
        p.SetHidden(2, c.hidden2);
        p.SetTeam(3);
        p.SetBirthYear(f.state->Year() - 25);
        p.SetGamesStartedLastSeason(c.starts);
        p.SetGamesPlayedLastSeason(c.starts);
        p.SetPopularity(c.popularity);
        p.SetDraftRound(c.round);
        p.SetContractYears(c.yearsLeft);
        f.state->SetPhase(c.phase);
        f.state->SetSubStage(c.subStage);
        f.state->SetUserTeam(c.userTeam);
        f.state->SetDifficulty(c.difficulty);
        f.logic.ComputeContractDemand(c.index);
        const CLeagueLogic& L = f.logic;
        EXPECT_EQ(c.bonus, L.DemandBonus);
        ASSERT_EQ(static_cast<int>(c.salaries.size()), L.DemandYears());
        for (size_t y = 0; y < c.salaries.size(); ++y) EXPECT_EQ(c.salaries[y], L.DemandSalary[y]) << "year " << y + 1;
        EXPECT_EQ(c.bonus + c.salaries[0], L.DemandFirstYearCost);
        EXPECT_EQ(c.capCost, L.DemandFirstYearCapCost) << "bonus spread over the years, plus the first salary";
    }
}
