#pragma once
// The post-game fixture with what a watched game and its play-calling screens read besides: a
// colour scheme, a small play book for every formation, and the user's team as one of the sides
// (or neither).
#include <vector>

#include "PostGameFixture.h"
#include "controls/ColorScheme.h"

struct WatchFixture : PostGameFixture {
    // userTeam 0 (the home side), 1 (the visitors) or any other team (nobody's plays called).
    explicit WatchFixture(unsigned seed = 7, int userTeam = 20);

    ColorScheme colors;
    std::vector<PlayCall> playBook;

    // The fixture's play book: three runs to each side and four passes of every formation.
    static std::vector<PlayCall> MakePlayBook();
    // A run of the formation key (formation, + 18 with the strength right) and a pass.
    static PlayCall Run(int key, int hole, int carrier, int finesse = 0, int shotgun = 0);
    static PlayCall Pass(int formation, int type, int receiver, int route, int secondType = 0, int second = 0,
                         int secondRoute = 0, int shotgun = 0);
};
