// The individual statistics pages' columns and listings: every column's heading, width share
// and the player word it shows and sorts by, each page's denominator and default sort column,
// and which season totals put a player on a page.
#include <gtest/gtest.h>

#include <string>

#include "history/IndividualStatCategories.h"

namespace {

using namespace IndividualStats;

struct ColumnCase {
    int col;
    const char* heading;
    int share;
    int word;  // the player word shown and sorted by; -1 a name, a team or a computed figure
};

struct PageCase {
    int category, denominator, defaultSort;
    std::vector<ColumnCase> columns;
};

const PageCase kPages[] = {
    {kCategoryPassing,
     655,
     14,
     {{0, "Player", 144, -1},
      {1, "Team", 55, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "Att", 36, 136},
      {5, "Cmp", 38, 137},
      {6, "Pct", 39, -1},
      {7, "Yards", 42, 138},
      {8, "Avg", 42, -1},
      {9, "Lg", 25, 139},
      {10, "TD", 28, 140},
      {11, "Int", 30, 141},
      {12, "Sck", 32, 142},
      {13, "Yards", 42, 143},
      {14, "Rate", 42, -1}}},
    {kCategoryRushing,
     493,
     5,
     {{0, "Player", 155, -1},
      {1, "Team", 50, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "Att", 38, 144},
      {5, "Yards", 45, 145},
      {6, "Avg", 42, -1},
      {7, "Lg", 30, 146},
      {8, "TD", 35, 147}}},
    {kCategoryReceiving,
     655,
     5,
     {{0, "Player", 155, -1},
      {1, "Team", 48, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "Targ", 41, 152},
      {5, "Ctch", 41, 148},
      {6, "Yards", 45, 149},
      {7, "Avg", 42, -1},
      {8, "YAC", 40, 153},
      {9, "Lg", 30, 150},
      {10, "TD", 31, 151},
      {11, "Drp", 35, 154},
      {12, "PPly", 45, 178},
      {13, "TPct", 42, -1}}},
    {kCategoryReturns,
     559,
     5,
     {{0, "Player", 155, -1},
      {1, "Team", 50, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "PR", 36, 155},
      {5, "Yards", 42, 156},
      {6, "Avg", 39, -1},
      {7, "TD", 30, 157},
      {8, "KR", 36, 158},
      {9, "Yards", 42, 159},
      {10, "Avg", 39, -1},
      {11, "TD", 30, 160}}},
    {kCategoryKicking,
     612,
     4,
     {{0, "Player", 155, -1},
      {1, "Team", 50, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "FG", 36, 180},
      {5, "FGA", 36, 181},
      {6, "Lg", 25, 182},
      {7, "PAT", 36, 183},
      {8, "Att", 36, 184},
      {9, "Punt", 36, 185},
      {10, "Yards", 42, 186},
      {11, "Avg", 39, -1},
      {12, "Lg", 25, 187},
      {13, "In20", 36, 188}}},
    {kCategoryDefense,
     637,
     4,
     {{0, "Player", 152, -1},
      {1, "Team", 58, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "Tckl", 36, 168},
      {5, "Asst", 38, 169},
      {6, "Sack", 42, 170},
      {7, "Blkd", 38, 175},
      {8, "Hurr", 36, 176},
      {9, "RPly", 42, 179},
      {10, "PPly", 42, 178},
      {11, "PRPct", 48, -1},
      {12, "TkPct", 45, -1}}},
    {kCategoryPassCover,
     529,
     4,
     {{0, "Player", 165, -1},
      {1, "Team", 40, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "Ints", 36, 171},
      {5, "IRYd", 36, 172},
      {6, "TD", 30, 173},
      {7, "Defn", 36, 174},
      {8, "Cght", 36, 177},
      {9, "PPly", 42, 178},
      {10, "PDPct", 48, -1}}},
    {kCategoryBlocking,
     611,
     4,
     {{0, "Player", 155, -1},
      {1, "Team", 50, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "KRB", 42, 165},
      {5, "KRO", 42, 166},
      {6, "BPct", 42, -1},
      {7, "SkA", 42, 167},
      {8, "PPly", 43, 178},
      {9, "SPct", 46, -1},
      {10, "RPly", 43, 179},
      {11, "OPct", 46, -1}}},
    {kCategoryMisc,
     445,
     8,
     {{0, "Player", 155, -1},
      {1, "Team", 50, -1},
      {2, "GP", 30, 134},
      {3, "GS", 30, 135},
      {4, "Fum", 36, 161},
      {5, "Rec", 36, 162},
      {6, "FReTD", 36, 164},
      {7, "FF", 36, 163},
      {8, "Pts", 36, 189}}},
};

constexpr int kSeasonTotals = 132;  // a season total's player word is 132 + the statistic

TEST(IndividualStatColumns, EveryColumnShowsAndSortsByItsOwnWord) {
    // Each season total worth 1000 + its player word, so that a column reading another word shows.
    PlayerRecord p;
    p.Clear();
    for (int stat = kStatGamesPlayed; stat <= kStatPoints; ++stat) p.SetSeasonTotal(stat, 1000 + kSeasonTotals + stat);
    IndividualStatRow row;
    row.Clear();
    for (const PageCase& page : kPages) {
        const Page& shown = PageOf(page.category);
        SCOPED_TRACE(shown.title);
        EXPECT_EQ(shown.denominator, page.denominator);
        EXPECT_EQ(shown.defaultSort, page.defaultSort);
        ASSERT_EQ(shown.columns.size(), page.columns.size());
        for (const ColumnCase& c : page.columns) {
            const Column& column = shown.columns[static_cast<size_t>(c.col)];
            EXPECT_STREQ(column.heading, c.heading) << "column " << c.col;
            EXPECT_EQ(column.share, c.share) << c.heading;
            if (c.word < 0) {
                EXPECT_LT(column.stat, 0) << c.heading << " is no season total";
                continue;
            }
            EXPECT_EQ(SortValue(column, p, row), 1000 + c.word) << c.heading;
            // Sacks are kept in tenths; every other total is a whole number.
            const std::string text = c.word == 170 ? "117.0" : std::to_string(1000 + c.word);
            EXPECT_EQ(CellText(column, p, row), text) << c.heading;
        }
    }
}

// Which season totals put a player on each page: one total alone, set to 1.
TEST(IndividualStatColumns, APlayerIsListedByThePagesOwnTotals) {
    const struct {
        int category;
        std::vector<int> listing;  // each of these alone lists him
        std::vector<int> notListing;  // none of these alone does
    } cases[] = {
        {kCategoryPassing, {kStatPassAttempts}, {kStatPassCompletions, kStatTimesSacked}},
        {kCategoryRushing, {kStatRushAttempts}, {kStatRushYards}},
        {kCategoryReceiving, {kStatTargets}, {kStatCatches, kStatReceivingYards}},
        {kCategoryReturns, {kStatPuntReturns, kStatKickReturns}, {kStatPuntReturnYards, kStatKickReturnYards}},
        {kCategoryKicking, {kStatPunts, kStatFieldGoalsAttempted}, {kStatFieldGoalsMade, kStatExtraPointsAttempted}},
        {kCategoryDefense, {kStatTackles}, {kStatSacks, kStatAssists}},
        {kCategoryPassCover, {kStatInterceptions, kStatPassesDefended}, {kStatCatchesAllowed, kStatPassPlays}},
        {kCategoryBlocking, {kStatKeyRunBlocksOther}, {kStatKeyRunBlocks, kStatSacksAllowed}},
        {kCategoryMisc,
         {kStatFumbles, kStatFumbleRecoveries, kStatForcedFumbles, kStatFumbleReturnTouchdowns, kStatPoints},
         {kStatTackles, kStatGamesPlayed}},
    };
    for (const auto& c : cases) {
        for (const bool listed : {true, false}) {
            for (int stat : listed ? c.listing : c.notListing) {
                PlayerRecord p;
                p.Clear();
                p.SetSeasonTotal(stat, 1);
                EXPECT_EQ(IsActive(c.category, p), listed)
                    << PageOf(c.category).title << ", player word " << kSeasonTotals + stat << " alone";
            }
        }
    }
}

// The display name is cut only when both names together pass 20 characters and the last name
// (with its suffix) passes 10.
TEST(IndividualStatColumns, DisplayNamesAtTheEdgesOfTheCut) {
    const struct {
        const char* last;
        bool junior;
        const char *first, *shown;
    } cases[] = {
        {"Abcdefghijk", false, "Abcdefghi", "Abcdefghijk, Abcdefghi"},  // 11 + 9 = 20: whole
        {"Abcdefghijk", false, "Abcdefghij", "Abcdefghij, Abcdefghij"},  // 11 + 10 = 21: last to 10
        {"Abcdefghij", false, "Abcdefghijkl", "Abcdefghij, Abcdefghijkl"},  // a last name of 10: whole
        {"Abcdefg", true, "Abcdefghijkl", "Abcdefg Jr, Abcdefghij"},  // "Abcdefg Jr." is 11: to 10
    };
    for (const auto& c : cases) EXPECT_EQ(DisplayName(c.last, c.junior, c.first), c.shown) << c.last << ", " << c.first;
}

}  // namespace
