#pragma once
// The figures of one team's season summary: its leaders in passing, rushing, receiving and
// defence with a team-total row under each, its schedule with results (the playoff rounds
// marked), its record and winning percentage, and its rank among the league's teams in eleven
// offensive and ten defensive categories.
//
// Leaders: among the team's players (at most 100, in player order) summed over their season
// lines played for the team, repeatedly the one with the greatest key above the list's
// threshold (the lower player index on equal keys): two attempts a team game for passers and
// runners, one target for receivers and one tackle for defenders. A team that has not played
// counts as having played one game. The team totals add every line played for the team, also
// of players who have left it since.
//
// Ranks: 1 plus the number of teams with a better value; " (T)" when another team has the same
// value. Ratios are compared as shown, truncated.
#include <string>
#include <vector>

#include "history/HistoryScreen.h"

namespace TeamSummary {

// One row of a list: its icon, its item data and its cells.
struct ListRow {
    int icon = 0;
    int data = 0;  // a leader row's player (-1 the team total); a schedule row's opponent
    std::vector<std::string> cells;
};

struct Figures {
    std::vector<ListRow> passing, rushing, receiving, defense, schedule, ranks;
    int wins = 0, losses = 0, ties = 0;
    int teamGames = 1;  // the regular-season games the thresholds count, at least 1
};

// Icons of the icon strip.
constexpr int kIconPassing = 109, kIconRushing = 110, kIconReceiving = 111, kIconDefense = 112;
constexpr int kIconUnplayed = 116, kIconWin = 110, kIconTie = 112, kIconLoss = 109;
constexpr int kIconFact = 116, kIconHeading = 121, kIconRank = 115;
constexpr int kTeamTotalData = -1;
constexpr int kMaxPlayerRows = 100;
// Rows of the rank list.
constexpr int kRankRows = 26, kRowRecord = 1, kRowWinningPct = 2, kRowOffenseHeading = 3, kRowOpponentsHeading = 15;

// Works out every list of team `team` from the league and the screen's team names.
Figures Compute(const HistoryScreenInputs& league, int team);

// The printed summary: the title, the record, the ranks, the schedule and the leaders.
std::vector<std::string> PrintLines(const Figures& figures, int year, const std::string& teamLabel);

}  // namespace TeamSummary
