#pragma once
// Whole games between fixture teams, stepped play by play the way the window's timer steps a
// watched game, with the game's invariants checked after every play and at the end.
#include <string>

#include "GameFixture.h"

struct WholeGameReport {
    std::string failure;  // empty when every invariant held
    int plays = 0;
    int score[2] = {};
    int untimedDowns = 0;
};

// Varies the fixture with the seed (ratings, weather, two-point play mix) so that many games
// reach many paths; the game's own random generator is seeded with the same number.
void VaryFixture(GameFixture& f, unsigned seed);

// The checks of a finished game (the period counter at the last period played): score against
// period points, drive counts, time of possession against the game time (the seconds its
// periods ran), team totals against the players' lines and, with the box-score text, the
// scoring lines against the score. Empty when all hold.
std::string CheckFinishedGame(const CGameWindowDlg& g, int gameTime, const std::string* boxText);

// Plays one game to its end and checks it. With boxScore the box-score lines are kept in
// memory and their points are checked against the score.
WholeGameReport PlayCheckedGame(GameFixture& f, bool boxScore);
