// Free agency as a user who leaves it to the computer: Begin Free Agency confirmed, then one
// visit of the offers screen that skips the remaining weeks. Afterwards every club must be
// within the cap and the off-season roster limit; one that began the period beyond either
// (a new expansion team carries its whole draft until training camp) must not have gone further.
#include "tools/autoplay/AutoplayYear.h"

#include <algorithm>
#include <vector>

#include "personnel/FreeAgencyWeek.h"
#include "personnel/FreeAgentOffersDlg.h"
#include "platform/Headless.h"

namespace {

constexpr int kMessageYes = 1036;  // the message dialog's Yes
constexpr int kOffSeasonRoster = 60;

struct ClubState {
    int room = 0;
    int underContract = 0;
};

std::vector<ClubState> Clubs(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    league.logic.Attach(b);
    std::vector<ClubState> clubs(static_cast<size_t>(std::clamp(static_cast<int>(b.state->TeamCount()), 0, 32)));
    for (size_t t = 0; t < clubs.size(); ++t) {
        clubs[t].room = league.logic.CapRoom(static_cast<int>(t));
        for (const PlayerRecord& p : b.players)
            clubs[t].underContract += p.Team() == static_cast<int>(t) && p.ContractYears() > 0;
    }
    return clubs;
}

std::string ClubFaults(const std::vector<ClubState>& before, const std::vector<ClubState>& after) {
    std::string faults;
    for (size_t t = 0; t < after.size() && t < before.size(); ++t) {
        const std::string team = "team " + std::to_string(t);
        if (after[t].room < std::min(0, before[t].room))
            faults += team + " is over the cap by " + std::to_string(-after[t].room) + "; ";
        if (after[t].underContract > std::max(kOffSeasonRoster, before[t].underContract))
            faults += team + " has " + std::to_string(after[t].underContract) + " under contract; ";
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
    const std::vector<ClubState> before = Clubs(league);
    headless::Driver offers;
    offers.Click(CFreeAgentOffersDlg::IDC_SKIP_REMAINING).End(IDOK);
    headless::Driver confirm;
    confirm.End(kMessageYes);
    year.Press(2);
    if (league.blocks.state->Phase() != kPhaseBeforeAmateurDraft) {
        error = "free agency did not end";
        return AutoplayStepResult::Failed;
    }
    error = ClubFaults(before, Clubs(league));
    return error.empty() ? AutoplayStepResult::Moved : AutoplayStepResult::Failed;
}
