#pragma once
// Best-available staff hiring: one team takes the best head coach (or lead scout) it can get,
// the unemployed one with the highest rating sum, or a better one employed by a less prestigious
// team who is won over by chance. A new league staffs every team with these, the teams taking
// their turns in random order with every prestige 0, so that only unemployed staff move.
#include "league/LeagueLogic.h"

// Team prestige of the 32 teams, as the rules object keeps it for the hiring decisions.
struct TeamPrestige {
    int value[32] = {};
};

// Gives the team the chosen coach (team word, 1-5 contract years, hired-this-period flag), or
// changes nothing when no coach qualifies. Works on the coach block the logic points to.
void HireBestCoach(CLeagueLogic& logic, const TeamPrestige& prestige, int team);
// The same over the scouts.
void HireBestScout(CLeagueLogic& logic, const TeamPrestige& prestige, int team);

// A new league's hiring: 32 coach turns in random order, then 32 scout turns in a fresh random
// order, every prestige 0.
void HireNewLeagueStaff(CLeagueLogic& logic);
