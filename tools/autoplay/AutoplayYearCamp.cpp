#include "tools/autoplay/AutoplayYear.h"

// Not carried out yet.
AutoplayStepResult AutoplayTrainingCamp(AutoplayLeague&, CLeagueYear&, std::string&) {
    return AutoplayStepResult::NotBuilt;
}
