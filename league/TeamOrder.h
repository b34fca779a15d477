#pragma once
// Steps that give every team a turn do so in an order drawn at random, so no team always
// chooses first: a team is drawn until one without a turn comes up.
#include "league/LeagueLogic.h"

template <class Fn>
void ForEachTeamInRandomOrder(Fn visit) {
    bool done[32] = {};
    for (int turn = 0; turn < 32; ++turn) {
        int team;
        do {
            team = CLeagueLogic::RandomRange(0, 31);
        } while (done[team]);
        done[team] = true;
        visit(team);
    }
}
