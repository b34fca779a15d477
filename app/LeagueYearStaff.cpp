#include "app/LeagueYear.h"

#include <algorithm>

#include "ai/ComputerManager.h"

#include "personnel/StaffHiringPeriod.h"
#include "personnel/StaffOffersDlg.h"

// Begin or Continue Staff Hiring: the staff offers screen, opened afresh for each visit; once
// the period is over the league moves on to the step before free agency.
void CLeagueYear::StaffHiring() {
    LeagueState& state = *m_blocks.state;
    m_logic.ClearMail();
    CStaffOffersDlg dlg;
    dlg.FillInputs(m_blocks, m_logic.m_pColors);
    const int user = std::clamp(state.UserTeam(), 0, 31);
    dlg.m_nFranchiseSeasonsToCome = std::max(0, 10 - (state.Year() - m_blocks.settings->FirstSeason(user)));
    dlg.DoModal();
    if (state.SubStage() >= CStaffHiringPeriod::kEnded) {
        state.SetDraftClassImported(0);
        state.SetSubStage(1);
        state.SetPhase(kPhaseBeforeFreeAgency);
        CComputerManager(m_logic).ForfeitPicksOverCap();
    }
    Refresh();
}
