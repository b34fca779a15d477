#pragma once
// What the scouting report shows of a team: its 22 starters with a scout's rating and each
// one's biggest strength in words, its rushing by direction and passing by range (its own and
// what it allows), and its injured players. The ratings are the shown team's own scouts'.
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

namespace ScoutingReport {

constexpr int kStarters = 22;
constexpr int kOffensiveStarters = 11;

// One starter of the report: the depth-chart slot (0-62) and the position code the row shows.
struct StarterSlot {
    int slot;
    int position;
};
// The offense, then the defense of the front given (TeamRecord::FourThreeFront: 0 the 3-4).
const StarterSlot* StarterSlots(int fourThreeFront);

// The player of team `team` whose id the team's depth-chart slot holds; -1 when the slot is
// empty or names nobody on the team.
int PlayerInSlot(const LeagueBlocks& blocks, int team, int slot);

// The grade of a strength value 0-100 with its trailing blank ("Excellent " above 84, ...,
// "Fair " from 20); "" at 19 or below.
const char* StrengthGrade(int value);
// The name of a scanned attribute ("" for another number).
const char* StrengthName(int attribute);
// The attributes scanned for a position group, in order, and their count.
int StrengthAttributes(int group, const int** attributes);
// The player's best scanned attribute as the viewing team's scouts see it (the first scanned
// wins a tie), as grade and name; "" when there is none above 19.
std::string BiggestStrength(const CLeagueLogic& logic, int viewingTeam, int player);

// Numbers with two and one decimal places from hundredths and tenths ("4.05", "-1.50",
// "62.5"); a negative value shows its minus sign before the magnitude.
std::string Hundredths(int value);
std::string Tenths(int value);

// A row of the rushing and passing tables: the label (the total row carries the blue marker)
// and the figures, completions only for passing.
struct GainRow {
    std::string label;
    int attempts = 0;
    int completions = 0;
    int yards = 0;
};
// Total, left, middle, right; `against` the opponents' running against the team.
std::vector<GainRow> RushingRows(const TeamRecord& team, bool against);
// Total, short, medium, long.
std::vector<GainRow> PassingRows(const TeamRecord& team, bool against);
// Yards per attempt in hundredths and completions per attempt in tenths of a per cent; 0
// without attempts.
int AverageHundredths(int yards, int attempts);
int PercentTenths(int completions, int attempts);

// The team the report opens on: the user's opponent in the current stage, or the user's team
// when it has no game then (or the season is over).
int FirstShownTeam(const LeagueBlocks& blocks);

// "Probable", "Questionable", "Doubtful", "Out" for injury status 1-4; "" otherwise.
const char* GameStatusText(int status);

}  // namespace ScoutingReport
