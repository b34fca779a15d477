#pragma once
// The attributes a scouting report shows for a player of each position group, in order, each
// with its label, its source and the icon of its row in the list-icon strip. A source of 95 or
// more is a player word; below 95 a word of the player's quarterback record.
#include <vector>

struct ScoutingAttribute {
    const char* label;
    int source;
    int icon;
};

// The rows of position group 1-16; none for any other group.
const std::vector<ScoutingAttribute>& ScoutingAttributes(int group);

// A rating-bar cell's value: the current rating with its growth to the future rating above it
// (future - current) x 100000 + current; a future at or below the current one shows no growth.
int RatingBarValue(int current, int future);
