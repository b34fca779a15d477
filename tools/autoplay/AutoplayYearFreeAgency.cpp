#include "tools/autoplay/AutoplayYear.h"

// Not carried out yet.
AutoplayStepResult AutoplayBeforeFreeAgency(AutoplayLeague&, CLeagueYear&, std::string&) {
    return AutoplayStepResult::NotBuilt;
}

// Not carried out yet.
AutoplayStepResult AutoplayFreeAgency(AutoplayLeague&, CLeagueYear&, std::string&) {
    return AutoplayStepResult::NotBuilt;
}
