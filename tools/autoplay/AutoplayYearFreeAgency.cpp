// Free agency as a user who leaves it to the computer: Begin Free Agency confirmed, then one
// visit of the offers screen that skips the remaining weeks. Afterwards every club must be
// within the cap and the off-season roster limit.
#include "tools/autoplay/AutoplayYear.h"

#include "personnel/FreeAgencyWeek.h"
#include "personnel/FreeAgentOffersDlg.h"
#include "platform/Headless.h"

namespace {

constexpr int kMessageYes = 1036;  // the message dialog's Yes
constexpr int kOffSeasonRoster = 60;

// Clubs over the cap or carrying more players under contract than the off-season allows.
std::string ClubFaults(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    CLeagueLogic& logic = league.logic;
    logic.Attach(b);
    std::string faults;
    const int teams = b.state->TeamCount();
    for (int t = 0; t < teams && t < 32; ++t) {
        int underContract = 0;
        for (const PlayerRecord& p : b.players) underContract += p.Team() == t && p.ContractYears() > 0;
        const int room = logic.CapRoom(t);
        if (room < 0) faults += "team " + std::to_string(t) + " is over the cap by " + std::to_string(-room) + "; ";
        if (underContract > kOffSeasonRoster)
            faults += "team " + std::to_string(t) + " has " + std::to_string(underContract) + " under contract; ";
    }
    return faults;
}

}  // namespace

AutoplayStepResult AutoplayBeforeFreeAgency(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    headless::Driver confirm;
    confirm.End(kMessageYes);
    year.Press(3);
    if (league.blocks.state->Phase() != kPhaseFreeAgency) {
        error = "Begin Free Agency did not begin it";
        return AutoplayStepResult::Failed;
    }
    return AutoplayStepResult::Moved;
}

AutoplayStepResult AutoplayFreeAgency(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    headless::Driver offers;
    offers.Click(CFreeAgentOffersDlg::IDC_SKIP_REMAINING).End(IDOK);
    headless::Driver confirm;
    confirm.End(kMessageYes);
    year.Press(2);
    if (league.blocks.state->Phase() != kPhaseBeforeAmateurDraft) {
        error = "free agency did not end";
        return AutoplayStepResult::Failed;
    }
    error = ClubFaults(league);
    return error.empty() ? AutoplayStepResult::Moved : AutoplayStepResult::Failed;
}
