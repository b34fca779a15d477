#include "app/LeagueYear.h"

#include <cstring>

#include "ai/ComputerManager.h"
#include "history/ChooseNewJobDlg.h"
#include "league/TextSlot.h"

// Choose New Team, in the first week of staff hiring while the league lets general managers
// move: every team's prestige, worked out just now, and the new-job screen, which moves the
// user himself when he accepts a job.
bool CLeagueYear::MayChooseNewTeam(const LeagueBlocks& blocks) {
    return blocks.LeagueLoaded() && blocks.state->Phase() == kPhaseStaffHiring && blocks.state->SubStage() == 1 &&
        blocks.settings->ManagerMovement() == 1;
}

void CLeagueYear::ChooseNewTeam() {
    if (!MayChooseNewTeam(m_blocks)) return;
    const TeamPrestige prestige = CComputerManager(m_logic).ComputeTeamPrestige();
    CChooseNewJobDlg dlg;
    dlg.FillInputs(m_blocks, m_logic.m_pColors);
    const int user = m_blocks.state->UserTeam();
    for (int t = 0; t < CChooseNewJobDlg::kTeams; ++t) {
        // The user's own team is marked to be drawn red.
        const std::string name = (t == user ? "**" : "") + dlg.TeamLabel(t);
        CopyToSlot(dlg.m_szDisplayNames[t], CChooseNewJobDlg::kDisplayNameSlot, name.c_str());
        dlg.m_anPrestige[t] = prestige.value[t];
    }
    dlg.m_nFirstSeason = m_blocks.settings->FirstSeason(0);
    dlg.DoModal();
    Refresh();
}
