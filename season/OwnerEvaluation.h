#pragma once
// The owner's evaluation: at every season's end each owner grades his general manager, the
// user and the computer general managers alike, with four part scores out of 100 and a
// weighted year-end score of 5 to 100:
//   Team Performance  the final place (the champion 100, the runner-up 95, the best of the rest
//                     90, the last 0)
//   Franchise Value   the franchise's value against the league (lowest 0, average 50, best 100)
//   Profit/Loss       the season's profit on the same scale (the top is never below a profit
//                     of 0)
//   Roster Strength   the roster's strength 0-100 against the league
// The owner's grace allowance raises the two money scores of every team alike. The scores go
// into the finished season's history record; the user sees his on the year-end evaluation
// screen.
#include "league/LeagueLogic.h"
#include "season/Standings.h"

// The final standing rank of the champion and of the runner-up, as the rollover marks them.
constexpr int kChampionRank = 41;
constexpr int kRunnerUpRank = 40;

struct GeneralManagerScores {
    int franchiseValue = 0;
    int profitLoss = 0;
    int rosterStrength = 0;
    int teamPerformance = 0;
    int yearEnd = 0;
};

// Team Performance by the final rank (kChampionRank, kRunnerUpRank or 1 .. teams).
int TeamPerformanceScore(int rank, int teams);
// The position of values[t] on the league's scale of `teams` values: lowest 0, average 50,
// highest 100, linear between; the top of the scale is never below 0.
int LeagueScaleScore(const int* values, int teams, int t);
// The market handicap 0-100: a weak city economy and, in the league's early seasons, weak fans
// and market raise it; each difficulty level above the lowest adds 25.
int MarketHandicapScore(const CLeagueLogic& logic, int team);
// A money score raised by the grace g: s + g x (100 - s) / 100 (no upper limit).
int GraceRaised(int score, int grace);
// (3 TP + 5 FV + 4 PL + RS) / 13, held within 5..100.
int YearEndScore(const GeneralManagerScores& s);

// Grades every team from the standings (with the finalists' ranks marked), the franchise values
// and the profits of the newest history record, and writes the scores into it. Refreshes the
// rules object's roster strengths.
void EvaluateGeneralManagers(CLeagueLogic& logic, const CStandings& standings);
// The scores of team t as the newest history record holds them.
GeneralManagerScores StoredScores(const SeasonHistoryRecord& season, int team);
