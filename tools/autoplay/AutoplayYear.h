#pragma once
// The off-season of the league year pressed through the stage buttons (CLeagueYear), headless:
// each step installs drivers that answer the screens its button opens as a user who leaves
// his team to the computer would, presses the button and says whether the league moved on.
// Each step lives in a file of its own (AutoplayYear<Step>.cpp).
#include <string>

#include "app/LeagueYear.h"
#include "tools/autoplay/AutoplayLeague.h"

enum class AutoplayStepResult {
    Moved,  // the phase or sub-stage moved on
    NotBuilt,  // this program does not carry out the phase's step yet
    Failed,  // the step ran and the league did not move on (the reason in `error`)
};

// The step for the league's phase (any phase after the championship and before the next
// preseason, and the expansion draft of a new league).
AutoplayStepResult AutoplayOffseasonStep(AutoplayLeague& league, CLeagueYear& year, std::string& error);

// The steps, by phase.
AutoplayStepResult AutoplayEndSeason(AutoplayLeague& league, CLeagueYear& year, std::string& error);
AutoplayStepResult AutoplayStaffHiring(AutoplayLeague& league, CLeagueYear& year, std::string& error);
AutoplayStepResult AutoplayBeforeFreeAgency(AutoplayLeague& league, CLeagueYear& year, std::string& error);
AutoplayStepResult AutoplayFreeAgency(AutoplayLeague& league, CLeagueYear& year, std::string& error);
AutoplayStepResult AutoplayAmateurDraft(AutoplayLeague& league, CLeagueYear& year, std::string& error);
AutoplayStepResult AutoplayTrainingCamp(AutoplayLeague& league, CLeagueYear& year, std::string& error);
AutoplayStepResult AutoplayExpansionDraft(AutoplayLeague& league, CLeagueYear& year, std::string& error);
