/*
 * Looks up the league's phase and passes the call to that phase's step, whose result and error
 * come back unchanged. One call runs one step, so the caller calls again for the next phase.
 */
#include "tools/autoplay/AutoplayYear.h"

AutoplayStepResult AutoplayOffseasonStep(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    switch (league.blocks.state->Phase()) {
    case kPhaseEndSeason: return AutoplayEndSeason(league, year, error);
    case kPhaseStaffHiring: return AutoplayStaffHiring(league, year, error);
    case kPhaseBeforeFreeAgency: return AutoplayBeforeFreeAgency(league, year, error);
    case kPhaseFreeAgency: return AutoplayFreeAgency(league, year, error);
    case kPhaseBeforeAmateurDraft:
    case kPhaseAmateurDraft: return AutoplayAmateurDraft(league, year, error);
    case kPhaseBeforeTrainingCamp: return AutoplayTrainingCamp(league, year, error);
    case kPhaseBeforeExpansionDraft: return AutoplayExpansionDraft(league, year, error);
    // kPhaseCareerOver, which AutoplayEndSeason accepts as moved on, ends up here if the caller
    // asks for another step.
    default: error = "no off-season step in this phase"; return AutoplayStepResult::Failed;
    }
}
