// The statistics pages: number formats, the passer rating and the rates of each page, worked by
// hand, and the default page of each position group.
#include <gtest/gtest.h>

#include "roster/StatisticsPages.h"

namespace {

// Statistics that are not named stay at 0, so a case lists just the figures its rate reads.
StatisticsRow RowOf(std::initializer_list<std::pair<int, int>> stats) {
    StatisticsRow row;
    row.year = "2006";
    row.team = "C3";
    for (const auto& [stat, value] : stats) row.values.SetStat(stat, value);
    return row;
}

// The cell under a heading (the first one of that name).
std::string Cell(int category, const StatisticsRow& row, const std::string& heading, int occurrence = 0) {
    // Columns and cells come from two separate functions and are matched by index alone, so both
    // must keep the same order for each category.
    const std::vector<StatColumn> columns = StatisticsColumns(category);
    const std::vector<std::string> cells = StatisticsCells(category, row);
    // The count goes down just when the heading matches, because of the order of the two
    // conditions: occurrence 1 skips the first column of that name and takes the second. A missing
    // cell makes at() throw instead of reading past the end.
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].heading == heading && occurrence-- == 0) return cells.at(c);
    // The ASSERT macros cannot be used in a function that returns a value, so the failure is
    // recorded and an empty text returned.
    ADD_FAILURE() << "no column " << heading;
    return "";
}

// The value is a count of tenths or hundredths. Integer division turns -4 / 10 into 0 and would
// lose the sign, and 5 hundredths need the padding zero to read 0.05.
TEST(StatisticsFormats, DecimalsKeepTheSignAndTheirDigits) {
    const struct {
        int value;
        const char* one;
        const char* two;
    } cases[] = {
        {0, "0.0", "0.00"},    {5, "0.5", "0.05"},     {123, "12.3", "1.23"},    {725, "72.5", "7.25"},
        {-4, "-0.4", "-0.04"}, {-12, "-1.2", "-0.12"}, {-123, "-12.3", "-1.23"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OneDecimal(c.value), c.one) << c.value;
        EXPECT_EQ(TwoDecimals(c.value), c.two) << c.value;
    }
}

// The arguments are attempts, completions, yards, touchdowns and interceptions. Four terms in
// thousandths, each held between 0 and 2375, are added and divided by 6, which gives tenths: 5700
// / 6 = 950, shown as 95.0. In the second case 2250 + 3 x 2375 = 9375, and 1562.5 is cut to 1562.
TEST(StatisticsFormats, PasserRatingTermsAreClampedThousandths) {
    // 30 of 50 for 375 yards, 3 touchdowns, 1 interception: 1500 + 1125 + 1875 + 1200.
    EXPECT_EQ(PasserRating(50, 30, 375, 3, 1), 950);
    // 15 of 20 for 300 yards, 5 touchdowns: the yards and touchdown terms are held to 2375.
    EXPECT_EQ(PasserRating(20, 15, 300, 5, 0), 1562);
    // Every term at its top.
    EXPECT_EQ(PasserRating(10, 10, 200, 3, 0), 1583);
    // Every term at its bottom: nothing completed, five intercepted.
    EXPECT_EQ(PasserRating(10, 0, 0, 0, 5), 0);

    const StatisticsRow passer = RowOf({{kStatPassAttempts, 50},
                                        {kStatPassCompletions, 30},
                                        {kStatPassYards, 375},
                                        {kStatPassTouchdowns, 3},
                                        {kStatPassInterceptions, 1}});
    // The percentage has one decimal and the average two: 30 x 1000 / 50 = 600 reads 60.0, and 375
    // x 100 / 50 = 750 reads 7.50.
    EXPECT_EQ(Cell(kCategoryPassing, passer, "Pct"), "60.0");
    EXPECT_EQ(Cell(kCategoryPassing, passer, "Avg"), "7.50");
    EXPECT_EQ(Cell(kCategoryPassing, passer, "Rate"), "95.0");
    // Without an attempt every rate of the page reads 0.
    const StatisticsRow none = RowOf({{kStatGamesPlayed, 4}});
    // The divisor is 0 here, so each of these rates must be caught before dividing.
    EXPECT_EQ(Cell(kCategoryPassing, none, "Pct"), "0.0");
    EXPECT_EQ(Cell(kCategoryPassing, none, "Avg"), "0.00");
    EXPECT_EQ(Cell(kCategoryPassing, none, "Rate"), "0.0");
}

// Rates are whole tenths, cut and not rounded: 171 x 10 / 4 = 427.5 gives 42.7, and 2 x 1000 / 300
// = 6.67 gives 0.6. Sacks are stored in tenths, so 75 reads 7.5, and the defense formulas scale
// them by 100 where whole counts are scaled by 1000.
TEST(StatisticsFormats, RatesOfEveryPage) {
    const struct {
        int category;
        // The coverage rate starts from a base of 200 tenths. With 50 pass plays and nothing else
        // it reads 20.0; 50 catches allowed take off 50 x 3 x 100 / 50 = 300, leaving -10.0.
        // Without pass plays the base is not added either, and the rate reads 0.0.
        std::initializer_list<std::pair<int, int>> stats;
        const char* heading;
        const char* text;
    } cases[] = {
        {kCategoryRushing, {{kStatRushAttempts, 5}, {kStatRushYards, -7}}, "Avg", "-1.4"},
        {kCategoryRushing, {{kStatRushAttempts, 5}, {kStatRushYards, -2}}, "Avg", "-0.4"},
        {kCategoryReceiving, {{kStatTargets, 9}, {kStatPassPlays, 40}}, "TPct", "22.5"},
        {kCategoryReturns, {{kStatKickReturns, 3}, {kStatKickReturnYards, 70}}, "Avg", "0.0"},  // the punt returns' Avg
        {kCategoryKicking, {{kStatPunts, 4}, {kStatPuntYards, 171}}, "Avg", "42.7"},
        {kCategoryDefense, {{kStatSacks, 75}}, "Sack", "7.5"},
        // (75 x 100 + (2 + 1) x 1000) / 60 and (75 x 100 + (3 + 20) x 1000) / (60 + 40).
        {kCategoryDefense,
         {{kStatSacks, 75},
          {kStatHurries, 2},
          {kStatBlockedKicks, 1},
          {kStatTackles, 20},
          {kStatAssists, 3},
          {kStatPassPlays, 60},
          {kStatRunPlays, 40}},
         "PRPct",
         "17.5"},
        {kCategoryDefense,
         {{kStatSacks, 75}, {kStatTackles, 20}, {kStatAssists, 3}, {kStatPassPlays, 60}, {kStatRunPlays, 40}},
         "TkPct",
         "30.5"},
        {kCategoryPassCover, {}, "PDPct", "0.0"},
        {kCategoryPassCover, {{kStatPassPlays, 50}}, "PDPct", "20.0"},
        {kCategoryPassCover, {{kStatPassPlays, 50}, {kStatCatchesAllowed, 50}}, "PDPct", "-10.0"},
        {kCategoryPassCover,
         {{kStatPassPlays, 40}, {kStatPassesDefended, 3}, {kStatInterceptions, 1}, {kStatCatchesAllowed, 4}},
         "PDPct",
         "24.2"},  // (3 x 6 + 1 x 11 - 4 x 3) x 100 / 40 + 200
        {kCategoryBlocking, {{kStatKeyRunBlocks, 3}, {kStatKeyRunBlocksOther, 8}}, "BPct", "37.5"},
        {kCategoryBlocking, {{kStatSacksAllowed, 2}, {kStatPassPlays, 300}}, "SPct", "0.6"},
        {kCategoryMisc, {{kStatPoints, 96}}, "Points", "96"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cell(c.category, RowOf(c.stats), c.heading), c.text) << c.category << " " << c.heading;
    const StatisticsRow returns = RowOf({{kStatKickReturns, 3}, {kStatKickReturnYards, 70}});
    // The returns page has two columns headed Avg. The kick returns' one is the second: 70 x 10 /
    // 3 = 233, shown as 23.3.
    EXPECT_EQ(Cell(kCategoryReturns, returns, "Avg", 1), "23.3");
}

TEST(StatisticsFormats, EveryPageWritesOneCellPerColumn) {
    // Categories count from 1, so the entry at index 0 is a filler. The others are full column
    // counts, with the year and team columns included.
    const size_t widest[kCategories + 1] = {0, 15, 9, 14, 12, 14, 13, 11, 12, 9};
    for (int category = 1; category <= kCategories; ++category) {
        const std::vector<StatColumn> columns = StatisticsColumns(category);
        EXPECT_EQ(columns.size(), widest[category]) << category;
        EXPECT_LE(columns.size(), static_cast<size_t>(kMostStatColumns));
        const std::vector<std::string> cells = StatisticsCells(category, RowOf({{kStatGamesPlayed, 3}}));
        // The sizes must agree before the first three cells are read, and a mismatch would also
        // put texts under the wrong headings.
        ASSERT_EQ(cells.size(), columns.size()) << category;
        EXPECT_EQ(cells[0], "2006");
        EXPECT_EQ(cells[1], "C3");
        EXPECT_EQ(cells[2], "3") << "GP";
    }
    // A category on either side of the valid range gives an empty result, not an error.
    EXPECT_TRUE(StatisticsColumns(0).empty());
    EXPECT_TRUE(StatisticsCells(10, RowOf({})).empty());
}

TEST(StatisticsFormats, DefaultPageFollowsThePositionGroup) {
    // Groups count from 1 as well, so the loop skips the first entry, and each index is the
    // group's own number.
    const int pages[17] = {1,
                           kCategoryPassing,
                           kCategoryRushing,
                           kCategoryRushing,
                           kCategoryReceiving,
                           kCategoryReceiving,
                           kCategoryBlocking,
                           kCategoryBlocking,
                           kCategoryBlocking,
                           kCategoryKicking,
                           kCategoryKicking,
                           kCategoryDefense,
                           kCategoryDefense,
                           kCategoryDefense,
                           kCategoryDefense,
                           kCategoryPassCover,
                           kCategoryPassCover};
    for (int g = 1; g <= 16; ++g) EXPECT_EQ(DefaultStatCategory(g), pages[g]) << "group " << g;
}

}  // namespace
