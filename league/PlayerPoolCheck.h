#pragma once
// Checks that a player file makes a whole league in every draft mode of a new game, with no
// players made up by the game: the minimum count of non-pool players of every position, 32
// rosters of 53 in the usual shape with unique numbers, contracts at or above the minimum salary,
// every team under the cap, and ages, experience, draft and signing years that agree with the
// start year. The pool generator runs it on what it wrote; the tests run it on the shipped pool.
#include <string>
#include <vector>

#include "league/PlayerFile.h"
#include "league/InstallRecords.h"

namespace PlayerPoolCheck {
// The least number of players outside the draft pool a new league holds at each position
// 1-27 (index 0 unused): 2,206 in all.
extern const int kLeagueMinimum[28];
// Players of each group 1-16 on a roster of 53 (index 0 unused).
extern const int kRosterShape[17];
// The editor's "normal" average tier of each group 1-16 and (index 0) of all players.
extern const double kNormalTier[17];

// Minimum salary ($10,000) for the game's experience e (the file's experience + 1) under the
// file's cap (units of $100,000).
int MinSalary(int salaryCap, int experience);

struct Summary {
    int players = 0;
    int prospects = 0;  // team before the draft 49
    int rostered = 0;
    int freeAgents = 0;
    int highestTeamCap = 0;  // the largest top-53 first-year total, $10,000
    double averageTier[17] = {};
};

// The first season of club `team` (file team 1-32) in a pool whose league begins in startYear:
// its first season in the team data (firstSeasons[team - 1]), but the expansion club (32), which
// a new league adds with its expansion draft, begins with the league. No player was drafted or
// signed by a club before its first season.
int ClubFirstSeason(const int firstSeasons[32], int startYear, int team);

// Every player drafted or signed by a club before the club's first season, one line each.
std::vector<std::string> CheckClubYears(const CPlayerFile& pool, const int firstSeasons[32]);

// Every fault found, one line each (empty when the pool is sound). With states (51 records)
// every home town must lie in its state's ranges; with collegeCount, colleges must be 1..count.
std::vector<std::string> Check(const CPlayerFile& pool, const StateRecord* states = nullptr, int collegeCount = 0,
                               Summary* summary = nullptr);
}  // namespace PlayerPoolCheck
