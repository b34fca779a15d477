#include "tools/autoplay/AutoplayYear.h"

// Not carried out yet.
AutoplayStepResult AutoplayAmateurDraft(AutoplayLeague&, CLeagueYear&, std::string&) {
    return AutoplayStepResult::NotBuilt;
}
