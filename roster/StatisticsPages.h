#pragma once
// The nine statistics pages of the player report: for each category its columns (heading,
// width as a share of the list) and how each column of a row is written from the row's values.
// Every page begins with "Year", "Team", "GP" and "GS". Rates are whole numbers of tenths or
// hundredths shown with one or two decimals; a rate whose divisor is 0 shows 0.
#include <string>
#include <vector>

#include "league/PlayerRecord.h"

enum StatCategory {
    kCategoryPassing = 1,
    kCategoryRushing,
    kCategoryReceiving,
    kCategoryReturns,
    kCategoryKicking,
    kCategoryDefense,
    kCategoryPassCover,
    kCategoryBlocking,
    kCategoryMisc,
};
constexpr int kCategories = 9;
// The most columns a page has (the passing page's).
constexpr int kMostStatColumns = 15;

// One row of a page: the year and team texts, the list item's data (the season's year, 0 on
// the career row), whether it is the last row of the sequence or a team row after it, and the
// statistic values numbered like the season-line words (2-58).
struct StatisticsRow {
    std::string year;
    std::string team;
    int itemData = 0;
    bool lastRow = false;
    PlayerSeasonLine values{};
};

struct StatColumn {
    const char* heading;
    int width;  // out of the page's total
};

// The columns of a category 1-9 (none outside), and the total their widths share.
std::vector<StatColumn> StatisticsColumns(int category);
int StatisticsWidthTotal(int category);
// The texts of a row's columns on the page of the category, from "Year" on.
std::vector<std::string> StatisticsCells(int category, const StatisticsRow& row);

// The page a player's report opens on, by his position group (Returns and Misc. never).
int DefaultStatCategory(int group);

// Tenths and hundredths as text: -4 reads "-0.4", 725 hundredths "7.25".
std::string OneDecimal(int tenths);
std::string TwoDecimals(int hundredths);
// The passer rating in tenths (158.3 at best), from attempts, completions, yards, touchdowns
// and interceptions; each of its four terms kept in thousandths and held to 0-2375.
int PasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions);
