/*
 * Turns the season words of the team records into a table of figures and describes the seven pages
 * that show them. BuildTable copies each team's words into a row, sums them into the totals row
 * and has Derive work out the ratios of both. A Page names the Value behind each of its columns,
 * so a caller takes the page from PageOf, reads the number out of the row and makes text of it
 * with CellText. The totals carry an offset that BuildTable adds last, CellText takes off and
 * CompareValues relies on.
 */
#include "history/TeamStatTable.h"

#include "history/StatText.h"

namespace TeamStats {

namespace {

// The team-record word of each value before kRecordWords.
constexpr int kWordOf[kRecordWords] = {
    TeamRecord::kGamesPlayed,
    TeamRecord::kSeasonTotal + 0,  // rushes
    TeamRecord::kSeasonTotal + 1,  // rushing yards
    TeamRecord::kSeasonTotal + 2,  // passes attempted
    TeamRecord::kSeasonTotal + 3,  // completions
    TeamRecord::kSeasonTotal + 4,  // passing yards
    TeamRecord::kSeasonTotal + 5,  // fumbles lost
    TeamRecord::kSeasonTotal + 6,  // interceptions thrown
    TeamRecord::kSeasonTotal + 7,  // third-down conversions
    TeamRecord::kSeasonTotal + 8,  // third-down attempts
    TeamRecord::kPoints,
    TeamRecord::kSeasonTotal + 11,  // penalties
    TeamRecord::kSeasonTotal + 12,  // penalty yards
    TeamRecord::kOpponentTotal + 0,
    TeamRecord::kOpponentTotal + 1,
    TeamRecord::kOpponentTotal + 2,
    TeamRecord::kOpponentTotal + 3,
    TeamRecord::kOpponentTotal + 4,
    TeamRecord::kOpponentTotal + 5,
    TeamRecord::kOpponentTotal + 6,
    TeamRecord::kOpponentTotal + 7,
    TeamRecord::kOpponentTotal + 8,
    TeamRecord::kPointsAllowed,
    TeamRecord::kRedZoneVisits,
    TeamRecord::kRedZoneTouchdowns,
    TeamRecord::kRedZoneFieldGoals,
    TeamRecord::kTimesSacked,
    TeamRecord::kOpponentRedZoneVisits,
    TeamRecord::kOpponentRedZoneTouchdowns,
    TeamRecord::kOpponentRedZoneFieldGoals,
    TeamRecord::kSacksMade,
    TeamRecord::kSackYardsLost,
    TeamRecord::kOpponentSackYardsLost,
};
// Season total 9 has no place in the table above, and total 10 is reached as kPoints, whose
// position this check pins down. The table goes by position: entry v names the word for Value v.
// An entry too few would still compile and leave a 0 at the end, so a new word needs the same
// place in both lists.
static_assert(TeamRecord::kPoints == TeamRecord::kSeasonTotal + 10, "points among the season totals");

using F = Format;

// Offense and defense share one layout; only the values behind the columns and the legend differ.
Page RushingPage(const char* title, bool defense) {
    const Value rushes = defense ? kRushesAllowed : kRushes, yards = defense ? kRushYardsAllowed : kRushYards;
    const Value perGame = defense ? kRushYardsAllowedPerGame : kRushYardsPerGame;
    const Value perCarry = defense ? kRushYardsAllowedPerCarry : kRushYardsPerCarry;
    // The default sort counts the team name as column 0, so 4 means YPG here. The print widths
    // have to agree with the spacing of the print heading: 4 for GP puts Rush at character 4, and
    // 6 for each column after it puts Yards at 10, YPG at 16 and Avg at 22.
    Page page{title,
              4,
              {{"GP", 50, 400, kGames, F::Count, 4},
               {"Rush", 50, 400, rushes, F::Count, 6},
               {"Yards", 50, 400, yards, F::Count, 6},
               {"YPG", 50, 400, perGame, F::Tenths, 6},
               {"Avg", 50, 400, perCarry, F::Tenths, 6}},
              "GP  Rush  Yards YPG   Avg\r\n",
              {}};
    if (defense)
        page.legend = {"GP - Games Played, Rush - Rushing Attempts Allowed, Yards - Rushing Yards\r\n",
                       "Allowed, YPG - Rushing Yards per Game, Avg - Rushing Yards per Carry.\r\n"};
    else
        page.legend = {"GP - Games Played, Rush - Rushing Attempts, Yards - Rushing Yards,\r\n",
                       "YPG - Rushing Yards per Game, Avg - Rushing Yards per Carry.\r\n"};
    return page;
}

Page PassingPage(const char* title, bool defense) {
    // Takes the offensive value first and its defensive counterpart second; swapping a pair would
    // show the wrong side's figure under an unchanged heading.
    auto pick = [defense](Value offense, Value allowed) { return defense ? allowed : offense; };
    // The ten shares add up to 416, which with the 130 of the dialog's team column makes the
    // denominator 546. Widening one column means taking the same amount from another. Default sort
    // 8 is YPG.
    Page page{title,
              8,
              {{"GP", 30, 546, kGames, F::Count, 4},
               {"Att", 36, 546, pick(kPassAttempts, kPassAttemptsAllowed), F::Count, 6},
               {"Comp", 36, 546, pick(kCompletions, kCompletionsAllowed), F::Count, 6},
               {"Pct", 47, 546, pick(kCompletionRate, kCompletionRateAllowed), F::Rate, 6},
               {"Yards", 42, 546, pick(kPassYards, kPassYardsAllowed), F::Count, 6},
               {"Yd/Cm", 48, 546, pick(kYardsPerCompletion, kYardsPerCompletionAllowed), F::Tenths, 6},
               {"Yd/A", 48, 546, pick(kYardsPerAttempt, kYardsPerAttemptAllowed), F::Tenths, 6},
               {"YPG", 48, 546, pick(kPassYardsPerGame, kPassYardsAllowedPerGame), F::Tenths, 6},
               {"Sckd", 39, 546, pick(kTimesSacked, kSacksMade), F::Count, 5},
               {"Yards", 42, 546, pick(kSackYardsLost, kSackYardsGained), F::Count, 6}},
              "GP  Att   Cmp   Pct   Yards Yd/Cm Yd/A  YPG   Sckd Yards\r\n",
              {}};
    // The headings are the same on both pages, so the legend alone tells that Sckd means sacks
    // suffered on offense and sacks made on defense. It also tells the two Yards columns apart.
    if (defense)
        page.legend = {"GP - Games Played, Att - Passes Attempted by Opponents, Comp - Completions,\r\n",
                       "Pct - Completion Percentage, Yards - Passing Yards Allowed, Yd/Cm - Yards\r\n",
                       "per Completion, Yd/A - Yards per Attempt, YPG - Passing Yards Allowed\r\n",
                       "per Game, Sckd - Sacks, Yards - Sack Yards.\r\n"};
    else
        page.legend = {"GP - Games Played, Att - Passes Attempted, Comp - Completions,\r\n",
                       "Pct - Completion Percentage, Yards - Passing Yards, Yd/Cm - Yards per\r\n",
                       "Completion, Yd/A - Yards per Attempt, YPG - Passing Yards per Game,\r\n",
                       "Sckd - Sacks Allowed, Yards - Sack Yards Lost.\r\n"};
    return page;
}

// The order is the page numbering: entry 0 is page 1, and the dialog's button ids follow the same
// sequence, so a page moved here must move there too. The pages hold vectors and are built during
// static initialization, which is why static initializers in other source files must not call
// PageOf.
const Page kPageTable[kPages] = {
    RushingPage("Team Statistics - Rushing Offense", false),
    RushingPage("Team Statistics - Rushing Defense", true),
    {"Team Statistics - Scoring/Turnovers",
     9,
     {{"Pts", 43, 546, kPointsPerGame, F::Tenths, 6},
      {"Opp", 43, 546, kPointsAllowedPerGame, F::Tenths, 6},
      {"Fumb", 62, 546, kFumblesLost, F::Count, 5},
      {"Int", 36, 546, kInterceptionsThrown, F::Count, 5},
      {"TO", 36, 546, kTurnovers, F::Count, 5},
      {"OppFumb", 62, 546, kOpponentFumblesLost, F::Count, 8},
      {"Int", 36, 546, kInterceptionsMade, F::Count, 5},
      {"TO", 36, 546, kTurnoversRecovered, F::Count, 5},
      {"Margin", 62, 546, kTurnoverMargin, F::Margin, 8}},
     "Pts   Opp   Fumb Int  TO   OppFumb Int  TO   Margin\r\n",
     {"Pts - Points Scored per Game, Opp - Points Allowed per Game, Fumb - Fumbles\r\n",
      "Lost, Int - Interceptions Lost, TO - Turnovers, OppFumb - Fumbles Lost by\r\n",
      "Opponents, Int - Interceptions, TO - Turnovers Recovered,\r\n", "Margin - Turnover Margin.\r\n"}},
    {"Team Statistics - Third Downs/Penalties",
     3,
     {{"3rd", 36, 528, kThirdDownConversions, F::Count, 6},
      {"Att", 36, 528, kThirdDownAttempts, F::Count, 6},
      {"Pct", 42, 528, kThirdDownRate, F::Rate, 6},
      {"Opp3rd", 72, 528, kOpponentThirdDownConversions, F::Count, 8},
      {"Att", 36, 528, kOpponentThirdDownAttempts, F::Count, 6},
      {"Pct", 42, 528, kOpponentThirdDownRate, F::Rate, 6},
      {"Penalty", 72, 528, kPenalties, F::Count, 8},
      {"Yards", 42, 528, kPenaltyYards, F::Count, 6}},
     "3rd   Att   Pct   Opp3rd  Att   Pct   Penalty Yards\r\n",
     {"3rd - Third Down Conversions, Att - Conversion Attempts, Pct - 3rd Down\r\n",
      "Conversion Percentage, Opp3rd - Opponents' Third Down Conversions,\r\n",
      "Att - Opponents' Conversion Attempts, Pct - Opponents' 3rd Down Conversion\r\n",
      "Percentage, Penalty - Penalties, Yards - Penalty Yards.\r\n"}},
    {"Team Statistics - Red Zone",
     4,
     {{"RZone", 48, 522, kRedZoneVisits, F::Count, 6},
      {"TD", 36, 522, kRedZoneTouchdowns, F::Count, 6},
      {"FG", 36, 522, kRedZoneFieldGoals, F::Count, 6},
      {"Pt/Visit", 54, 522, kRedZonePoints, F::Tenths, 9},
      {"OppRZn", 72, 522, kOpponentRedZoneVisits, F::Count, 8},
      {"TD", 36, 522, kOpponentRedZoneTouchdowns, F::Count, 6},
      {"FG", 36, 522, kOpponentRedZoneFieldGoals, F::Count, 6},
      {"Pt/Visit", 54, 522, kOpponentRedZonePoints, F::Tenths, 9}},
     "RZone TD    FG    Pt/Visit OppRZn  TD    FG    Pt/Visit\r\n",
     {"Rzone - Number of Times in the Red Zone (inside the opponents' 20-yard line),\r\n",
      "TD - Touchdowns, FG - Field Goals, Pt/Visit - Points per Red Zone Visit,\r\n",
      "OppRZn - Numbers of Times Opponents have been in Your Red Zone,\r\n",
      "TD - Touchdowns Allowed, FG - Field Goals Allowed, Pt/Visit - Points per\r\n",
      "Opponents' Red Zone Visit.\r\n"}},
    PassingPage("Team Statistics - Passing Offense", false),
    PassingPage("Team Statistics - Passing Defense", true),
};

// The numerator is 64 bits wide so that callers can scale a count by 10 or 1000 before dividing
// without overflowing an int. Divisors are passed on unchecked, including the 0 of a team that has
// not played.
int Per(int64_t numerator, int divisor) { return StatText::Ratio(numerator, divisor); }

}  // namespace

// Pages count from 1, so page 3 is entry 2. A number outside 1 to kPages gives the first page
// instead of reading past the table.
const Page& PageOf(int page) { return kPageTable[page >= 1 && page <= kPages ? page - 1 : 0]; }

// Reads the record words and overwrites the figures behind them, so it can run again on the same
// row. The words must be complete and free of the totals offset. Scaling by 10 before the division
// keeps one decimal in an int: 1840 yards in 16 games give 18400 / 16 = 1150, which stands for
// 115.0.
void Derive(Row& r) {
    const int g = r[kGames];
    r[kRushYardsPerGame] = Per(int64_t{r[kRushYards]} * 10, g);
    r[kRushYardsPerCarry] = Per(int64_t{r[kRushYards]} * 10, r[kRushes]);
    r[kRushYardsAllowedPerGame] = Per(int64_t{r[kRushYardsAllowed]} * 10, g);
    r[kRushYardsAllowedPerCarry] = Per(int64_t{r[kRushYardsAllowed]} * 10, r[kRushesAllowed]);
    // Rates are scaled by 1000 to keep a tenth of a percent: 300 completions in 500 attempts give
    // 300000 / 500 = 600, or 60.0 percent.
    r[kCompletionRate] = Per(int64_t{r[kCompletions]} * 1000, r[kPassAttempts]);
    r[kYardsPerCompletion] = Per(int64_t{r[kPassYards]} * 10, r[kCompletions]);
    r[kYardsPerAttempt] = Per(int64_t{r[kPassYards]} * 10, r[kPassAttempts]);
    r[kPassYardsPerGame] = Per(int64_t{r[kPassYards]} * 10, g);
    r[kCompletionRateAllowed] = Per(int64_t{r[kCompletionsAllowed]} * 1000, r[kPassAttemptsAllowed]);
    r[kYardsPerCompletionAllowed] = Per(int64_t{r[kPassYardsAllowed]} * 10, r[kCompletionsAllowed]);
    r[kYardsPerAttemptAllowed] = Per(int64_t{r[kPassYardsAllowed]} * 10, r[kPassAttemptsAllowed]);
    r[kPassYardsAllowedPerGame] = Per(int64_t{r[kPassYardsAllowed]} * 10, g);
    r[kPointsPerGame] = Per(int64_t{r[kPoints]} * 10, g);
    r[kPointsAllowedPerGame] = Per(int64_t{r[kPointsAllowed]} * 10, g);
    r[kTurnovers] = r[kFumblesLost] + r[kInterceptionsThrown];
    r[kTurnoversRecovered] = r[kOpponentFumblesLost] + r[kInterceptionsMade];
    // Needs the two sums above to be set already. It is negative for a team that loses the ball
    // more often than it wins it: 20 recovered against 25 lost gives -5.
    r[kTurnoverMargin] = r[kTurnoversRecovered] - r[kTurnovers];
    r[kThirdDownRate] = Per(int64_t{r[kThirdDownConversions]} * 1000, r[kThirdDownAttempts]);
    r[kOpponentThirdDownRate] = Per(int64_t{r[kOpponentThirdDownConversions]} * 1000, r[kOpponentThirdDownAttempts]);
    // The weights are 7 and 3 points times ten, so the result is in tenths. With 20 touchdowns and
    // 10 field goals in 50 visits, (1400 + 300) / 50 = 34, or 3.4 points a visit. Extra points
    // actually made play no part.
    r[kRedZonePoints] =
        Per(int64_t{r[kRedZoneTouchdowns]} * 70 + int64_t{r[kRedZoneFieldGoals]} * 30, r[kRedZoneVisits]);
    r[kOpponentRedZonePoints] =
        Per(int64_t{r[kOpponentRedZoneTouchdowns]} * 70 + int64_t{r[kOpponentRedZoneFieldGoals]} * 30,
            r[kOpponentRedZoneVisits]);
}

// Rebuilds the whole table, so one Table can be filled again and again. The totals gather plain
// words during the loop and get their ratios and offset only after the last team.
void BuildTable(const std::vector<TeamRecord>& teams, int teamCount, Table& table) {
    Row& totals = table.rows[kTotalsRow];
    totals.fill(0);
    // The smallest of the three limits wins and a negative count becomes 0: a teamCount of 40 with
    // 30 records reads 30 teams.
    const int n = std::min(std::max(teamCount, 0), std::min(kMaxTeams, static_cast<int>(teams.size())));
    for (int t = 0; t < kMaxTeams; ++t) {
        Row& row = table.rows[t];
        // Cleared before the check on n, so that rows without a team hold zeros and not the
        // figures of an earlier call.
        row.fill(0);
        if (t >= n) continue;
        for (int v = 0; v < kRecordWords; ++v) {
            row[v] = teams[static_cast<size_t>(t)][kWordOf[v]];
            totals[v] += row[v];
        }
        Derive(row);
    }
    // Works from the sums, since adding or averaging the teams' ratios would give small and large
    // samples the same weight. As the summed games are team games, 32 teams with 16 games each
    // give 512, and the per-game figures come out as the average of one team.
    Derive(totals);
    // Has to follow Derive, which would otherwise divide numbers inflated by the offset. Derived
    // figures get it too, because each column is sorted by the same rule.
    for (int& v : totals) v += kTotalsOffset;
}

// Expects totals to be true for exactly the values taken from the totals row; otherwise the offset
// stays in the text or is taken from a number that never had it. Count has no case of its own and
// uses the default.
std::string CellText(const Column& column, int value, bool totals) {
    if (totals) value -= kTotalsOffset;
    switch (column.format) {
    case F::Tenths: return StatText::Tenths(value);
    case F::Rate: return StatText::Rate(value);
    case F::Margin: return StatText::Margin(value);
    default: return std::to_string(value);
    }
}

// Gives the sign a sort expects, with 0 for equal values. The direction is fixed, so numbers sort
// from large to small.
int CompareValues(int a, int b) {
    // Holds for two teams as long as their values stay below kTotalsLimit.
    if (a < kTotalsLimit && b < kTotalsLimit) return a > b ? -1 : a < b ? 1 : 0;
    // Reached when at least one value is a totals value, and the smaller then goes first. A team's
    // 1150 against a total of 1001130 gives -1, so the team stays above. The 10000 between limit
    // and offset leaves room for negative totals: a margin of -3 is stored as 999997 and still
    // counts as a total.
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace TeamStats
