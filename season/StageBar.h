#pragma once
// The league's place in its year as the status bar shows it, and the captions of the three
// stage buttons (an empty caption: the button is hidden). The view's status handler shows
// them; the buttons' actions run the in-season steps here and the off-season steps of the
// other subsystems as they land.
#include <string>

#include "league/LeagueState.h"

struct StageBarText {
    std::string status;
    std::string button[3];
};

StageBarText StageBar(const LeagueState* state, bool leagueLoaded, bool savedGamesExist);

// The in-season phase that follows a stage (the Simulation window sets it after a run of the
// week scoreboard that moved the stage).
int PhaseForStage(int stage, bool seasonComplete);
