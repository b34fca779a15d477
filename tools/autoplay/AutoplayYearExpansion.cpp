#include "tools/autoplay/AutoplayYear.h"

// Not carried out yet.
AutoplayStepResult AutoplayExpansionDraft(AutoplayLeague&, CLeagueYear&, std::string&) {
    return AutoplayStepResult::NotBuilt;
}
