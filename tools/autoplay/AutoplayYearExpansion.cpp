// The expansion step of a league begun with the expansion draft, pressed as a user who leaves
// his team to the computer: his protection list is the computer manager's recommendation, and
// the draft runs on the clock at full speed (by his scout when he manages the expansion team).
// Checked while the finished draft is still on the screen: the expansion team took its 20,
// each an exposed player, at most two from any team; and once the league has moved on: no
// exposure mark is left, and when it reached the preseason the expansion team is within the
// roster limits and the cap.
#include "tools/autoplay/AutoplayYear.h"

#include <vector>

#include "personnel/ExpansionDraftDlg.h"
#include "personnel/ProtectionListDlg.h"
#include "platform/Headless.h"

namespace {

constexpr int kExpansionTeam = CExpansionDraft::kFirstExpansionTeam;
// Enough clock for the whole draft at full speed: one tick at the starting interval, then a
// pick every 10 ms.
constexpr DWORD kDraftClock = 60'000;
constexpr int kPreseasonRosterLimit = 60;
constexpr int kActivePlayers = 46;

struct Before {
    int team;
    bool exposed;
};

std::string DraftFaults(const LeagueBlocks& b, const std::vector<Before>& before) {
    std::string faults;
    int taken = 0, fromTeam[32] = {};
    for (size_t i = 0; i < before.size(); ++i) {
        if (b.players[i].Team() != kExpansionTeam || before[i].team == kExpansionTeam) continue;
        ++taken;
        if (before[i].team >= 0 && before[i].team < 32) ++fromTeam[before[i].team];
        if (!before[i].exposed) faults += "player " + std::to_string(i) + " was taken without being exposed; ";
    }
    if (taken != CExpansionDraft::kRounds) faults += "the expansion team took " + std::to_string(taken) + " players; ";
    for (int t = 0; t < 32; ++t)
        if (fromTeam[t] > CExpansionDraft::kMaxTakenPerTeam)
            faults += std::to_string(fromTeam[t]) + " players were taken from team " + std::to_string(t) + "; ";
    return faults;
}

std::string MovedOnFaults(AutoplayLeague& league) {
    const LeagueBlocks& b = league.blocks;
    std::string faults;
    int exposed = 0;
    for (const PlayerRecord& p : b.players) exposed += p.IsExposed();
    if (exposed > 0) faults += std::to_string(exposed) + " players are still exposed; ";
    if (b.state->Phase() != kPhasePreseason) return faults;
    int onRoster = 0, active = 0;
    for (const PlayerRecord& p : b.players) {
        if (p.Team() != kExpansionTeam || p.RosterStatus() == kRosterInjuredReserve ||
            p.RosterStatus() == kRosterSuspended)
            continue;
        ++onRoster;
        active += p.RosterStatus() == kRosterActive;
    }
    if (onRoster > kPreseasonRosterLimit) faults += "the expansion team carries " + std::to_string(onRoster) + "; ";
    if (active != kActivePlayers) faults += "the expansion team has " + std::to_string(active) + " active; ";
    const int room = league.logic.CapRoom(kExpansionTeam);
    if (room < 0) faults += "the expansion team is over the cap by " + std::to_string(-room) + "; ";
    return faults;
}

}  // namespace

AutoplayStepResult AutoplayExpansionDraft(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    LeagueBlocks& b = league.blocks;
    const int user = b.state->UserTeam();
    std::vector<Before> before;
    std::string draftFaults;
    try {
        if (user < kExpansionTeam) {
            headless::Driver protection;
            protection.Click(CProtectionListDlg::IDC_RECOMMEND).End(IDOK);
            year.Press(2);
        }
        for (const PlayerRecord& p : b.players) before.push_back({p.Team(), p.IsExposed()});
        headless::Driver draft;
        draft.Slide(CExpansionDraftDlg::IDC_SPEED, 10);
        // The exposures of the computer teams are made when the draft begins: read them then.
        draft.Do([&](CWnd&) {
            for (size_t i = 0; i < before.size(); ++i) before[i].exposed = b.players[i].IsExposed();
        });
        draft.Click(user == kExpansionTeam ? CExpansionDraftDlg::IDC_SCOUT_FINISH : CExpansionDraftDlg::IDC_BEGIN);
        draft.Advance(kDraftClock);
        draft.Do([&](CWnd&) { draftFaults = DraftFaults(b, before); }, "check the draft");
        draft.End(IDOK);
        year.Press(1);
        if (!draft.Taken() || draft.StepsRun() != draft.StepCount()) {
            error = "the expansion draft screen did not run its steps";
            return AutoplayStepResult::Failed;
        }
    } catch (const headless::DriverError& e) {
        error = std::string("the expansion draft: ") + e.what();
        return AutoplayStepResult::Failed;
    }
    if (b.state->Phase() == kPhaseBeforeExpansionDraft) {
        error = "the expansion draft did not complete";
        return AutoplayStepResult::Failed;
    }
    error = draftFaults + MovedOnFaults(league);
    return error.empty() ? AutoplayStepResult::Moved : AutoplayStepResult::Failed;
}
