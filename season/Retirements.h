#pragma once
// Every player's off-season at a season's end: injuries heal or leave lasting damage; players
// decide whether to retire, by position, age, career length, role and contract; every contract
// moves on a year (salaries raised to the new minimums, a year voided when the player reached
// its target); the retirees become candidates for the Legend of the Game and for the Hall of
// Fame. A retiring player's team word is his former one + 300 until the second pass makes it
// 299 (retired); the table is compacted later, when the season is archived.
#include "league/LeagueLogic.h"

constexpr int kRetiringFrom = 300;  // + the team word while retiring in this rollover
constexpr int kRetired = 299;
constexpr int kFirstRetirementCode = kRetiringFrom, kLastRetirementCode = 998;

// Seasons of an expected career and hall-of-fame points needed, by position group 1-16.
int ExpectedCareerLength(int group);
int HallOfFameThreshold(int group);
// The vote 80-100 of a retiree whose points exceed his group's threshold.
int HallOfFameVote(int points, int threshold);
// Whether this season's totals reach a voidable-year target (kinds 1-24; others never).
bool TargetReached(const PlayerRecord& player, int kind);
// The Legend of the Game's score of a retiree: career starts + 10 x (10000 - year he joined).
long long LegendScore(const PlayerRecord& player);

// The off-season's healing of one player (weeks out, and lasting damage to his attributes).
void HealOverOffseason(CLeagueLogic& logic, int player);
// Whether the player retires this season (the rules in order; the healing is among them).
bool DecidesToRetire(CLeagueLogic& logic, int player);
// Runs the decisions for every player but the members of the Hall of Fame.
void DecideRetirements(CLeagueLogic& logic);
// Moves a contract on a year: the coming year is tested against its target, the years move up
// with salaries raised to the minimums of `minimum` (by experience 0-24), and a reached target
// voids the new year (its bonus share becomes the team's dead money). A contract with fewer
// than 2 years ends.
void MoveContractYear(CLeagueLogic& logic, int player, const int* minimum);
// The second pass over the players: retirees (legend candidates, log entries, dead money,
// hall-of-fame points, words cleared), contracts and status. Returns the Legend of the Game,
// or -1 when nobody retired from a team or the draft pool.
int SettleRetireesAndContracts(CLeagueLogic& logic);
// Writes the Legend of the Game into a history record; all zeros without one.
void RecordLegend(const CLeagueLogic& logic, int legend, SeasonHistoryRecord& season);
