#pragma once
// The attributes that tell what a player of a position group is worth, in the order the depth
// charts, the scouting reports and the player report list them: a label, where the value lives and the icon of the
// row. A source of 95 or more is a player word; below 95 it is a word of the player's
// quarterback record. Icons are cells of the 12 x 12 icon strip: 1 passing, 2 running,
// 4 receiving, 6 blocking, 9 kicking and returns, 11 run defence, pass rush and hitting,
// 13 endurance and special teams, 14 coverage and interceptions.
struct ScoutingAttribute {
    const char* label;
    int source;
    int icon;
};

struct ScoutingAttributeRows {
    const ScoutingAttribute* rows = nullptr;
    int count = 0;
    const ScoutingAttribute* begin() const { return rows; }
    const ScoutingAttribute* end() const { return rows + count; }
};

// The rows of position group 1-16; none for any other group.
ScoutingAttributeRows ScoutingAttributesOf(int group);

// A rating-bar cell's value: the current rating with its growth to the future rating above it
// (future - current) x 100000 + current; a future at or below the current one shows no growth.
int RatingBarValue(int current, int future);
