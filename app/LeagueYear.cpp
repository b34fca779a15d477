/*
 * Maps the league's phase and a stage button to a member function of CLeagueYear through one
 * table. Available and Press both look up the same row, so a button's enabled state and its action
 * come from one place. The host's callbacks are reached through small wrappers that skip the ones
 * left empty.
 */
#include "app/LeagueYear.h"

namespace {

using Action = void (CLeagueYear::*)();

// One row per button that has an action in a phase; `built` is false until the step's screens
// and rules are in the program, and the button stays disabled until then.
struct StageAction {
    int phase;
    int button;
    Action run;
    bool built;
};
// At most one row per phase and button, since Find returns the first match and a second row would
// never be reached. One action may serve several phases: AmateurDraftStage appears in four rows.
const StageAction kActions[] = {
    {kPhasePreseason, 1, &CLeagueYear::OpenSimulation, true},
    {kPhaseRegularSeason, 1, &CLeagueYear::OpenSimulation, true},
    {kPhaseAfterDeadline, 1, &CLeagueYear::OpenSimulation, true},
    {kPhaseEndSeason, 1, &CLeagueYear::EndSeason, true},
    {kPhaseBeforeFreeAgency, 1, &CLeagueYear::SetTicketPrices, true},
    {kPhaseBeforeFreeAgency, 2, &CLeagueYear::ImportDraft, true},
    {kPhaseBeforeFreeAgency, 3, &CLeagueYear::BeginFreeAgency, true},
    {kPhaseFreeAgency, 1, &CLeagueYear::AmateurDraftStage, true},
    {kPhaseFreeAgency, 2, &CLeagueYear::ContinueFreeAgency, true},
    {kPhaseAmateurDraft, 1, &CLeagueYear::AmateurDraftStage, true},
    {kPhaseBeforeTrainingCamp, 1, &CLeagueYear::BeginTrainingCamp, true},
    {kPhaseBeforeExpansionDraft, 1, &CLeagueYear::BeginExpansionDraft, true},
    {kPhaseBeforeExpansionDraft, 2, &CLeagueYear::SetProtectionList, true},
    {kPhaseBeforeAmateurDraft, 1, &CLeagueYear::AmateurDraftStage, true},
    {kPhaseStaffHiring, 1, &CLeagueYear::StaffHiring, true},
    {kPhaseStaffHiring, 2, &CLeagueYear::MakeStadiumProposal, true},
    {kPhaseStaffHiring, 3, &CLeagueYear::ChooseNewTeam, true},
};

const StageAction* Find(int phase, int button) {
    for (const StageAction& a : kActions)
        if (a.phase == phase && a.button == button) return &a;
    return nullptr;
}

// With no league loaded the answer is null before the state is touched.
const StageAction* Find(const LeagueBlocks& blocks, int button) {
    return blocks.LeagueLoaded() ? Find(blocks.state->Phase(), button) : nullptr;
}

}  // namespace

CLeagueYear::CLeagueYear(LeagueBlocks& blocks, CLeagueLogic& logic, LeagueYearHost& host)
    : m_blocks(blocks), m_logic(logic), m_host(host) {}

// Choose New Team needs more than its row: the league must also allow it at this moment. The
// member pointer is compared, so the test follows the action if its row moves to another button.
bool CLeagueYear::Available(const LeagueBlocks& blocks, int button) {
    const StageAction* a = Find(blocks, button);
    if (a != nullptr && a->run == &CLeagueYear::ChooseNewTeam && !MayChooseNewTeam(blocks)) return false;
    return a != nullptr && a->built;
}

void CLeagueYear::Press(int button) {
    const StageAction* a = Find(m_blocks, button);
    if (a == nullptr || !a->built) return;
    m_logic.Attach(m_blocks);
    (this->*(a->run))();
}

void CLeagueYear::OpenSimulation() {
    if (m_host.openSimulation) m_host.openSimulation();
}

void CLeagueYear::Refresh() {
    if (m_host.refreshCommandWindows) m_host.refreshCommandWindows();
}

// Actions call this in pairs, true then false, so a return added between the two would leave the
// wait cursor on.
void CLeagueYear::Wait(bool on) {
    if (m_host.waitCursor) m_host.waitCursor(on);
}
