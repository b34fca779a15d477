#include "tools/autoplay/AutoplayYear.h"

#include "platform/Headless.h"

namespace {
constexpr int kYesButton = 1036;  // the message dialog's Yes
}

// End Season: the user confirms; the evaluation screen is closed as it opens.
AutoplayStepResult AutoplayEndSeason(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    const int messages = static_cast<int>(headless::Messages().size());
    headless::Driver confirm;
    confirm.End(kYesButton);
    year.Press(1);
    const int phase = league.blocks.state->Phase();
    if (phase == kPhaseStaffHiring || phase == kPhaseCareerOver) return AutoplayStepResult::Moved;
    error = "the season did not roll over";
    const auto& shown = headless::Messages();
    for (int i = messages; i < static_cast<int>(shown.size()); ++i)
        if (shown[i].title != "Confirm End of Season") error += ": " + shown[i].title + ": " + shown[i].text;
    return AutoplayStepResult::Failed;
}
