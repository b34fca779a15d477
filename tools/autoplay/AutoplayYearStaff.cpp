#include "tools/autoplay/AutoplayYear.h"

#include <memory>
#include <vector>

#include "personnel/StaffHiringPeriod.h"
#include "personnel/StaffOffersDlg.h"
#include "platform/Headless.h"

// The staff hiring period as a user who leaves his hiring to the computer: each press of the
// stage button opens the offers screen and ends one week. Before the last week ends he lets the
// computer hire the head coach and the lead scout his team lacks; the period's end closes the
// screen and the league moves on. Every team must then have both under contract.
namespace {
constexpr int kMessageYes = 1036;  // the message dialog's Yes button
}  // namespace

AutoplayStepResult AutoplayStaffHiring(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    LeagueState& state = *league.blocks.state;
    const int phase = state.Phase(), subStage = state.SubStage();
    CStaffHiringPeriod period(league.logic);
    league.logic.Attach(league.blocks);

    headless::Driver screen;
    screen.Click(CStaffOffersDlg::IDC_END_STAGE).End(IDOK);
    std::vector<std::unique_ptr<headless::Driver>> answers;
    if (subStage == CStaffHiringPeriod::kLastWeek) {
        const int user = state.UserTeam();
        for (StaffKind kind : {StaffKind::kCoach, StaffKind::kScout}) {
            if (period.HasStaff(kind, user)) continue;
            answers.push_back(std::make_unique<headless::Driver>());
            answers.back()->End(kMessageYes);
        }
    }
    year.Press(1);
    if (headless::PendingDrivers() != 0) {
        error = "the staff offers screen did not ask what was expected";
        headless::Reset();
        return AutoplayStepResult::Failed;
    }
    if (state.Phase() == phase && state.SubStage() == subStage) {
        error = "the week did not end";
        return AutoplayStepResult::Failed;
    }
    if (state.Phase() == phase) return AutoplayStepResult::Moved;
    league.logic.Attach(league.blocks);
    for (int t = 0; t < state.TeamCount(); ++t) {
        if (!period.HasStaff(StaffKind::kCoach, t)) error += " team " + std::to_string(t) + " has no head coach;";
        if (!period.HasStaff(StaffKind::kScout, t)) error += " team " + std::to_string(t) + " has no lead scout;";
    }
    if (!error.empty()) {
        error = "after the staff hiring period" + error;
        return AutoplayStepResult::Failed;
    }
    return AutoplayStepResult::Moved;
}
