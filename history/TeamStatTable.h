#pragma once
// The team statistics of the current regular season, every team side by side with a league
// totals row, in seven pages: rushing offense, rushing defense, scoring and turnovers, third
// downs and penalties, the red zone, passing offense and passing defense. The figures are the
// season words of the team records (kept after every regular-season game and cleared by the
// rollover) and the ratios worked out from them; the totals row sums the words over the teams
// (its games are team games) and works its ratios out from the sums.
//
// The totals row carries kTotalsOffset on every value so that it sorts last in every column:
// numbers sort larger first while both are below kTotalsLimit and smaller first otherwise.
#include <array>
#include <string>
#include <vector>

#include "league/TeamRecord.h"

namespace TeamStats {

// The values of a row: the team record's words first, then the figures worked out from them.
enum Value {
    kGames,
    kRushes,
    kRushYards,
    kPassAttempts,
    kCompletions,
    kPassYards,
    kFumblesLost,
    kInterceptionsThrown,
    kThirdDownConversions,
    kThirdDownAttempts,
    kPoints,
    kPenalties,
    kPenaltyYards,
    kRushesAllowed,
    kRushYardsAllowed,
    kPassAttemptsAllowed,
    kCompletionsAllowed,
    kPassYardsAllowed,
    kOpponentFumblesLost,
    kInterceptionsMade,
    kOpponentThirdDownConversions,
    kOpponentThirdDownAttempts,
    kPointsAllowed,
    kRedZoneVisits,
    kRedZoneTouchdowns,
    kRedZoneFieldGoals,
    kTimesSacked,
    kOpponentRedZoneVisits,
    kOpponentRedZoneTouchdowns,
    kOpponentRedZoneFieldGoals,
    kSacksMade,
    kSackYardsLost,
    kSackYardsGained,
    kRecordWords,  // the values above come from the team record
    kRushYardsPerGame = kRecordWords,  // tenths
    kRushYardsPerCarry,  // tenths
    kRushYardsAllowedPerGame,  // tenths
    kRushYardsAllowedPerCarry,  // tenths
    kCompletionRate,  // thousandths
    kYardsPerCompletion,  // tenths
    kYardsPerAttempt,  // tenths
    kPassYardsPerGame,  // tenths
    kCompletionRateAllowed,  // thousandths
    kYardsPerCompletionAllowed,  // tenths
    kYardsPerAttemptAllowed,  // tenths
    kPassYardsAllowedPerGame,  // tenths
    kPointsPerGame,  // tenths
    kPointsAllowedPerGame,  // tenths
    kTurnovers,
    kTurnoversRecovered,
    kTurnoverMargin,
    kThirdDownRate,  // thousandths
    kOpponentThirdDownRate,  // thousandths
    kRedZonePoints,  // tenths a visit: a touchdown counts 7, a field goal 3
    kOpponentRedZonePoints,  // tenths a visit
    kValues,
};
using Row = std::array<int, kValues>;

constexpr int kMaxTeams = 32;
constexpr int kTotalsRow = 32;
constexpr int kTotalsOffset = 1000000;
constexpr int kTotalsLimit = 990000;

// The rows of the teams 0 to teamCount - 1 and the totals row (kTotalsRow, offset added).
struct Table {
    Row rows[kMaxTeams + 1] = {};
};
void BuildTable(const std::vector<TeamRecord>& teams, int teamCount, Table& table);
// Works the derived figures of a row out from its words.
void Derive(Row& row);

enum class Format { Count, Tenths, Rate, Margin };

struct Column {
    const char* heading;
    int share;
    int denominator;
    Value value;
    Format format;
    int printWidth;  // characters
};

struct Page {
    const char* title;  // printed
    int defaultSort;
    std::vector<Column> columns;  // the list's columns 1 and on
    const char* printHeading;  // after the 24-character team heading
    std::vector<const char*> legend;
};

constexpr int kPages = 7;
// Pages 1-7: rushing offense, rushing defense, scoring and turnovers, third downs and
// penalties, red zone, passing offense, passing defense.
const Page& PageOf(int page);

// A cell's text; a totals value loses its offset first.
std::string CellText(const Column& column, int value, bool totals);
// The order of two values of a numeric column: below 0 puts a first.
int CompareValues(int a, int b);

}  // namespace TeamStats
