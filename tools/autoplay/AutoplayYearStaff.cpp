#include "tools/autoplay/AutoplayYear.h"

// Not carried out yet.
AutoplayStepResult AutoplayStaffHiring(AutoplayLeague&, CLeagueYear&, std::string&) {
    return AutoplayStepResult::NotBuilt;
}
