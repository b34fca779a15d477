#pragma once
// Rookie contracts of the amateur draft: every drafted player is signed at once, without
// negotiation, to a contract whose length, signing bonus, first-year salary, yearly raises and
// incentive are drawn within bands set by the round and the slot he was taken in. The bands
// scale with the league's minimum first-year salary M, a thirtieth of the salary cap.
#include "league/LeagueLogic.h"

// A rookie contract before it is written: money in $10,000.
struct RookieContract {
    int years = 0;  // 2-6
    int bonus = 0;  // the whole signing bonus, spread evenly over the years
    int salary[PlayerRecord::kContractYearCount] = {};  // by contract year; 0 beyond the last
    int incentive = 0;  // the incentive code of the last year, 0 none
    int raiseTable = 0;  // 0-3
};

// Percent of the first-year salary paid in contract years 1-7, by raise table 0-3.
extern const int kRookieRaiseTable[4][PlayerRecord::kContractYearCount];

// The league's minimum first-year salary ($10,000) for a salary cap in $100,000.
int RookieMinimumSalary(int salaryCap);
// The incentive code of a position group 1-16 at incentive level 1-3 (0 for level 0).
int RookieIncentiveCode(int group, int level);
// Draws the contract of a pick (round 1-7, slot 1-32) of a player of the group, in the order the
// rule draws: years, bonus, salary, incentive level, raise table.
RookieContract DrawRookieContract(int round, int slot, int group, int minimumSalary);
// Draws and writes the player's contract; the whole bonus counts among his team's signing
// bonuses of the season.
void SignRookieContract(CLeagueLogic& logic, int round, int slot, int player, int team);
