#pragma once
// The game preview's comparisons: each team's starters valued by the average opinion of every
// team's scouts and by their playing condition, compared unit by unit (and coaching, and the
// receivers and blockers of one side against the backs and front seven of the other), each
// comparison marking which side has the edge or that they are even within its margin.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

namespace GamePreview {

constexpr int kComparisons = 14;
constexpr int kSpreadRow = 13;
enum Mark { kBehind = 0, kEdge = 1, kEven = 2 };

// What the comparisons read of a team: its 63 slot values, its front and its coaching.
struct PreviewTeam {
    int slot[63] = {};
    int fourThreeFront = 1;  // 0 the 3-4
    int coaching = 0;  // the coach's five ratings summed; 0 without a coach
};

// A player's rating as all 32 teams' scouts see him on average, scaled by his playing condition.
int LeagueWideValue(const CLeagueLogic& logic, int player);
// The team's slot values (a slot naming nobody of the team is 0), front and coaching.
PreviewTeam PreviewTeamOf(const CLeagueLogic& logic, const LeagueBlocks& blocks, int team);

// The measure of comparison row 0-12 for a team; rows 9-12 differ for the first and the
// second team (receivers against cornerbacks, blockers against the front seven).
int Measure(int row, const PreviewTeam& team, bool first);
int Margin(int row);
// The first team's mark from the difference of the measures, and the second's from it.
int MarkOf(int difference, int margin);
int OtherMark(int mark);
// The marks of all fourteen rows, the point spread's last: [row][0] the first team's.
void CompareTeams(const PreviewTeam& first, const PreviewTeam& second, int spread, int marks[kComparisons][2]);

// The text of a row, with the two teams' city names; the spread's row names the favourite.
std::string RowText(int row, const std::string& firstCity, const std::string& secondCity, int spread);
// "Preview: A at B", or " vs " at a neutral site (the first team's site word 2 or more).
std::string PreviewTitle(const std::string& firstCity, const std::string& secondCity, int firstSite);

}  // namespace GamePreview
