#pragma once
// The league's staff and agents at a season's end. The Coach of the Year is the head coach of
// the team with the best year-end score and team performance; every coach and scout ages a
// year and his abilities move with his age; old ones without a job or a contract retire; two to
// four new coaches and scouts enter the pool; those without a contract ask for a new salary
// from their abilities and the new salary cap; old agents are replaced and their clients get
// new agents; and each team's four discipline words follow its head coach.
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/NameLibrary.h"

// The team whose coach is Coach of the Year: the best year-end score + 1.5 x team performance
// of the newest history record, the lower team on a tie.
int CoachOfYearTeam(const CLeagueLogic& logic);
// Records the Coach of the Year in the newest history record: the team, and the names of its
// head coach (the last in table order) from the name libraries; the names stay empty when the
// team has no head coach.
void RecordCoachOfYear(CLeagueLogic& logic, HMODULE firstNames, HMODULE lastNames);

// The salary a coach or scout without a contract asks for, from his abilities and the cap
// ($100,000); a draw.
int CoachAskingSalary(const CoachRecord& coach, int cap);
int ScoutAskingSalary(const ScoutRecord& scout, int cap);

// The year of the coaches, of the scouts (both tables grow) and of the agents. The agents'
// client counts are left to the rollover, which takes them once the retired players are gone.
void AgeCoaches(LeagueBlocks& blocks, CLeagueLogic& logic);
void AgeScouts(LeagueBlocks& blocks, CLeagueLogic& logic);
void ReplaceOldAgents(CLeagueLogic& logic);
// Each of a team's four discipline words moves toward its head coach's discipline.
void FollowCoachDiscipline(CLeagueLogic& logic);
