#pragma once
// The strength of every team at one position group as the user's scouts see its players: its
// starters' summed ratings and its other active players' average, each column then rescaled
// over the league so that the strongest team reads 100 and the weakest 0.
#include "league/LeagueLogic.h"

struct GroupStrengths {
    static constexpr int kGroups = 16;
    int teams = 0;  // the league's teams, at most 32
    int starters[32] = {};
    int reserves[32] = {};
};

// The name of group 1-16 in the screen's group list ("" outside), and how many of its players
// start.
const char* StrengthGroupName(int group);
int StartersOfGroup(int group);

// The totals before rescaling. Only the active roster counts; the starters are the group's
// best players with a rating above 0 (the earlier player on equal ratings), the reserves'
// value is the whole-number average of everyone else, ratings of 0 included.
GroupStrengths RawGroupStrengths(const CLeagueLogic& logic, int group);
// One column over `count` teams: (value - lowest) x 100 / (highest - lowest). A column with no
// value above 0 stays as it is; one whose teams are all equal reads 100 for every team.
void RescaleStrengths(int* values, int count);
// Both columns, rescaled.
GroupStrengths RelativeGroupStrengths(const CLeagueLogic& logic, int group);
