#pragma once
// The owner's patience with the user. Every season the owner of the user's team keeps a
// threshold, the year-end score below which he is unhappy: the difficulty's base (25, 37 or
// 50) in the league's first season and after five seasons in a row with one team, else last
// season's, and after a move one that follows the new team's prestige. From the eighth season
// on, three or more seasons in a row below the threshold with the same team make him warn the
// user (levels 1-3, naming his main concern) and six fire him (level 4), which ends the
// career. Nothing is sent, and nobody is fired, unless general managers can be hired and fired.
#include <string>

#include "ai/StaffHiring.h"
#include "league/LeagueLogic.h"

enum OwnerConcern { kConcernFranchiseValue = 1, kConcernProfit = 2, kConcernPerformance = 3 };
constexpr int kFiredLevel = 4;

struct OwnerWarning {
    int level = 0;  // 0 content, 1-3 warnings, 4 fired
    int concern = kConcernPerformance;
};

// The base threshold of a difficulty (0 easy, 1 normal, 2 hard).
int BaseOwnerThreshold(int difficulty);
// The threshold after a move to a team of that prestige (0-100).
int MovedOwnerThreshold(int prestige, int difficulty);
// Works out the finished season's threshold (the newest history record, before the history
// grows) and stores it there; computes the teams' prestige when the user has moved.
void SetOwnerThreshold(CLeagueLogic& logic, const TeamPrestige& prestige);
// The warning level and the concern from the newest `count` history records.
OwnerWarning OwnerWarningLevel(const SeasonHistoryRecord* histories, int count, int userTeam);
// The owner's mail for a level 1-3, or the dismissal.
std::string OwnerMailSubject(int level);
std::string OwnerMailBody(const OwnerWarning& warning);
// Sends the owner's mail when the option allows it and the level calls for one; returns true
// when the user is fired (the phase is then the end of his career).
bool SendOwnerMail(CLeagueLogic& logic, const OwnerWarning& warning);
