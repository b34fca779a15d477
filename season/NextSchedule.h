#pragma once
// The next season's schedule: built at every season's end from one of the twelve yearly
// templates of the install folder, chosen by the new year in a 24-season cycle. A template
// names some games by team and others by a place in last season's division standings, so that
// the division winners meet each other; in even years home and away are swapped.
#include <string>

#include "season/Standings.h"
#include "storage/ScheduleTemplate.h"

// The template of a year, 1-12: 2003 and every twelfth year from it take 1, 2002 takes 12.
int ScheduleTemplateNumber(int year);
// True when the year plays its template with home and away swapped.
bool SwapsHomeAndAway(int year);
// A team's code in last season's standings: (division + 1) x 10 + place.
int StandingsCode(const StandingsRecord& line);

// Reads and checks the template of the year from the install folder.
TemplateFileResult LoadYearlyTemplate(const std::string& installFolder, int year, ScheduleTemplate& out);
// Clears the schedule block (32 teams x 26 weeks) and lays the template into it for the year,
// placeholders by the standings of the finished season; a placeholder that no team holds
// drops its game.
void LayYearlySchedule(const ScheduleTemplate& t, const CStandings& standings, int teams, int year,
                       ScheduleEntry* schedule);
