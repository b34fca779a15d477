// The tables of a season's end that a player's career runs by: the expected career and the
// Hall of Fame threshold of each position group, the vote of an elected retiree, and the
// voidable-year targets of a contract, each reached only when the season's total is above it.
#include <gtest/gtest.h>

#include "season/Retirements.h"

namespace {

// The rows are indexed by position group number, which starts at 1, so entry 0 is an empty filler
// and the order of the rows must follow the group numbers.
TEST(RetirementTables, ExpectedCareerAndHallOfFameThresholdByGroup) {
    struct Row {
        const char* group;
        int career, threshold;
    } constexpr rows[17] = {
        {},           {"QB", 13, 5599}, {"RB", 8, 3999},   {"FB", 9, 3399},   {"TE", 10, 3099}, {"WR", 10, 4199},
        {"C", 12, 4199}, {"G", 12, 3899},  {"T", 12, 3799},   {"P", 14, 3999},   {"K", 16, 4499},  {"DE", 10, 2999},
        {"DT", 10, 2999}, {"ILB", 10, 4399}, {"OLB", 10, 4399}, {"CB", 11, 3499}, {"S", 11, 5399},
    };
    for (int g = 1; g <= 16; ++g) {
        EXPECT_EQ(ExpectedCareerLength(g), rows[g].career) << rows[g].group;
        EXPECT_EQ(HallOfFameThreshold(g), rows[g].threshold) << rows[g].group;
    }
}

// Every division cuts its fraction, so the vote rises in steps: a further point needs another full
// five per cent of half the threshold. The pair 1,399 and 1,400 points over stands on either side
// of such a step.
TEST(RetirementTables, VoteIsEightyAndAPointForEveryTenthOfHalfTheThreshold) {
    // vote = ((points - threshold) x 100 / (threshold / 2)) / 5 + 80, at most 100.
    struct Case {
        int points, threshold, vote;
        const char* why;
    } cases[] = {
        {5600, 5599, 80, "one point over"},
        {5599 + 1399, 5599, 89, "139900 / 2799 = 49, 49 / 5 = 9"},
        {5599 + 1400, 5599, 90, "140000 / 2799 = 50, 50 / 5 = 10"},
        {5599 + 2799, 5599, 100, "half the threshold over: 100 / 5 = 20"},
        {5599 * 3, 5599, 100, "held at 100"},
        {2999 + 600, 2999, 88, "60000 / 1499 = 40, 40 / 5 = 8"},
    };
    // The case of three times the threshold shows the cap at work: 11,198 points over gives
    // 1119800 / 2799 = 400, 400 / 5 = 80, and 80 + 80 = 160 is held at 100.
    for (const Case& c : cases) EXPECT_EQ(HallOfFameVote(c.points, c.threshold), c.vote) << c.why;
}

// Each mark is one below the round number in the target's name, because the total must be above
// it: 1,999 passing yards miss the target and 2,000 reach it. Sacks are kept in tenths, so 5 sacks
// is a total of 50 and a mark of 49.
TEST(RetirementTables, VoidableYearTargetsAreReachedAboveTheirMark) {
    struct Target {
        int kind, stat, above;
        const char* name;
    } constexpr targets[] = {
        {1, kStatPassYards, 1999, "2,000 Passing Yards"},
        {2, kStatPassYards, 2999, "3,000 Passing Yards"},
        {3, kStatPassYards, 3999, "4,000 Passing Yards"},
        {4, kStatRushYards, 599, "600 Rushing Yards"},
        {5, kStatRushYards, 999, "1,000 Rushing Yards"},
        {6, kStatRushYards, 1399, "1,400 Rushing Yards"},
        {7, kStatReceivingYards, 499, "500 Receiving Yards"},
        {8, kStatReceivingYards, 899, "900 Receiving Yards"},
        {9, kStatReceivingYards, 1299, "1,300 Receiving Yards"},
        {10, kStatKeyRunBlocks, 9, "10 Key Run Blocks"},
        {11, kStatKeyRunBlocks, 19, "20 Key Run Blocks"},
        {12, kStatKeyRunBlocks, 29, "30 Key Run Blocks"},
        {13, kStatPunts, 79, "80 Punts"},
        {14, kStatFieldGoalsMade, 9, "10 Field Goals"},
        {15, kStatFieldGoalsMade, 24, "25 Field Goals"},
        {16, kStatSacks, 49, "5 Sacks (tenths)"},
        {17, kStatSacks, 99, "10 Sacks (tenths)"},
        {18, kStatSacks, 149, "15 Sacks (tenths)"},
        {19, kStatTackles, 29, "30 Tackles"},
        {20, kStatTackles, 64, "65 Tackles"},
        {21, kStatTackles, 99, "100 Tackles"},
        {22, kStatInterceptions, 1, "2 Interceptions"},
        {23, kStatInterceptions, 4, "5 Interceptions"},
        {24, kStatInterceptions, 7, "8 Interceptions"},
    };
    for (const Target& t : targets) {
        SCOPED_TRACE(t.name);
        // A fresh record for each target keeps the totals of the one before from leaking in.
        PlayerRecord p{};
        p.Clear();
        // Every other total far beyond any mark: only the target's own total counts.
        for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) p.SetSeasonTotal(s, 99999);
        // This has to follow the loop, which would otherwise overwrite the target's own total with
        // 99999 and make the check at the mark fail.
        p.SetSeasonTotal(t.stat, t.above);
        EXPECT_FALSE(TargetReached(p, t.kind)) << "at the mark";
        p.SetSeasonTotal(t.stat, t.above + 1);
        EXPECT_TRUE(TargetReached(p, t.kind)) << "one above it";
    }
    PlayerRecord p{};
    p.Clear();
    for (int s = kStatGamesPlayed; s <= kStatPoints; ++s) p.SetSeasonTotal(s, 99999);
    // Kinds run from 1 to 24; these lie outside them. With every total at 99999, a kind wrongly
    // matched to some statistic would show up as reached.
    for (int kind : {0, 25, -1}) EXPECT_FALSE(TargetReached(p, kind)) << "no target of kind " << kind;
}

}  // namespace
