#pragma once
// The nine pages of the Individual Statistics screen: Passing, Rushing, Receiving, Returns,
// Kicking, Defense, Pass Cover, Blocking and Misc. Each page fixes its columns (heading, width
// share, the figure shown and its format, what the column sorts by, its printed width and
// table), which players it lists (an activity test) and which of them qualify (a number per
// team game played, or the numbers of a 16-game season for a player without a team), the
// figures worked out for the page (percentages, averages, the passer rating), its default sort
// column and its printed title, headings and legend.
//
// Every figure comes from the player's season totals (player word 132 + statistic). Ratios
// divide whole numbers, truncate toward zero and give 0 when the divisor is not above 0.
#include <string>
#include <vector>

#include "league/PlayerRecord.h"
#include "league/WordRecord.h"
#include "roster/StatisticsPages.h"  // the categories 1-9, as the player report numbers them

// The figures of a player's row that are not plain season totals (each page writes its own).
struct IndividualStatRow : WordRecord<15> {
    QRV_WORD(CompletionPct, 0)  // tenths of a percent
    QRV_WORD(YardsPerAttempt, 1)  // hundredths
    QRV_WORD(PasserRating, 2)  // tenths
    QRV_WORD(YardsPerCarry, 3)  // tenths
    QRV_WORD(YardsPerCatch, 4)  // tenths
    QRV_WORD(TargetedPct, 5)  // tenths of a percent of passing plays
    QRV_WORD(PuntReturnAverage, 6)  // tenths
    QRV_WORD(KickReturnAverage, 7)  // tenths
    QRV_WORD(PuntAverage, 8)  // tenths
    QRV_WORD(PassRushPct, 9)  // tenths
    QRV_WORD(TacklePct, 10)  // tenths
    QRV_WORD(PassDefensePct, 11)  // tenths
    QRV_WORD(KeyRunBlockPct, 12)  // tenths
    QRV_WORD(SackAllowedPct, 13)  // tenths
    QRV_WORD(BlockOpportunityPct, 14)  // tenths
};

namespace IndividualStats {

enum class Format { Whole, Tenths, Hundredths };

// One column of a page. Columns 0 and 1 (player and team) are text; every other column shows a
// season total (stat, a PlayerStat) or a computed figure (row, a word of IndividualStatRow).
struct Column {
    const char* heading;
    int share;  // of the page's denominator
    int stat;  // -1 when the column shows a computed figure
    int row;  // -1 when the column shows a season total
    Format format;
    int printWidth;  // characters
    int printTable;  // 1 or 2
};

struct Page {
    const char* title;
    int denominator;
    int defaultSort;
    std::vector<Column> columns;
    const char* firstHeading;  // after "  Player              Pos Team  GP GS "
    const char* secondHeading;  // after "  Player              Pos Team  "; "" none
    std::vector<const char*> legend;
};

constexpr int kPlayerColumn = 0, kTeamColumn = 1;
constexpr int kFixedSeasonGames = 16;  // a player without a team qualifies as over a full season

// The page of a category 1-9 (the Passing page outside the range).
const Page& PageOf(int category);

// The page's computed figures of a player.
void ComputeRow(int category, const PlayerRecord& p, IndividualStatRow& row);
// Whether the player has done anything the page counts.
bool IsActive(int category, const PlayerRecord& p);
// Whether he reaches the page's thresholds: for teamGames games of his team, or, without a
// team (teamGames < 0), the thresholds of a 16-game season. The Misc page has none.
bool Qualifies(int category, const PlayerRecord& p, int teamGames);
bool HasQualifierRule(int category);

// The value a column sorts by, and the text it shows (columns 2 and on).
int SortValue(const Column& column, const PlayerRecord& p, const IndividualStatRow& row);
std::string CellText(const Column& column, const PlayerRecord& p, const IndividualStatRow& row);

// The display name: "Last[ Jr.], First", a long pair cut so that it fits 20 characters.
std::string DisplayName(const std::string& last, bool junior, const std::string& first);

}  // namespace IndividualStats
