#pragma once
// The player report's Scouting Report and Honors lists. The scouting report rates the
// attributes of the player's position group as the user's own scouts see them, the current
// value and the potential together as a rating bar; the honors are every award and All-League
// selection he has won, newest season first.
#include <string>
#include <vector>

#include "league/LeagueLogic.h"

struct ScoutingRow {
    std::string label;
    std::string value;  // the rating-bar value: (potential - current) x 100000 + current
    int icon = 0;
};

// The rows of the player's group as `viewingTeam`'s scouts rate him.
std::vector<ScoutingRow> BuildScoutingRows(const CLeagueLogic& logic, int viewingTeam, int player);

struct HonorRow {
    int year = 0;
    std::string honor;
};

constexpr int kHonorIcon = 103;
constexpr int kHonorSlots = 54;

// "Marrowick League MVP", ..., "All-League 2nd Team Safety" for award slot 0-53.
std::string HonorText(int slot);
// Every season history from the current one back, each season's slots in order.
std::vector<HonorRow> BuildHonorRows(const CLeagueLogic& logic, int player);
