// The expansion step of a league begun with the expansion draft: the user's protection list
// (second button) and the expansion draft itself (first button), after which the league goes on
// to free agency, the amateur draft and training camp before its first season.
#include "app/LeagueYear.h"

#include <algorithm>
#include <cstring>

#include "ai/ComputerManager.h"
#include "app/PlayerReportScreens.h"
#include "app/ScreenTeams.h"
#include "app/RosterScreens.h"
#include "personnel/ExpansionDraftDlg.h"
#include "personnel/ProtectionListDlg.h"

namespace {

constexpr const char* kExposeFirst =
    "You need to expose five players to the expansion draft before the team can begin drafting. Please use the "
    "Set Protection List option to prepare that list.";

int ExposedPlayers(const LeagueBlocks& blocks, int team) {
    int n = 0;
    for (const PlayerRecord& p : blocks.players) n += p.Team() == team && p.IsExposed();
    return n;
}

}  // namespace

void CLeagueYear::BeginExpansionDraft() {
    LeagueState& state = *m_blocks.state;
    const int user = state.UserTeam();
    if (user < CExpansionDraft::kFirstExpansionTeam &&
        ExposedPlayers(m_blocks, user) < CComputerManager::kExposedPerTeam) {
        m_logic.ShowMessage(kExposeFirst, "Expansion Draft", 0);
        return;
    }
    CComputerManager manager(m_logic);
    const int teams = std::min(state.TeamCount(), 32);
    for (int t = 0; t < teams; ++t)
        if (t != CExpansionDraft::kFirstExpansionTeam && t != user) manager.ChooseExpansionExposure(t);

    CExpansionDraftDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    GiveTeams(m_blocks, dlg);
    dlg.m_nRosterView = m_host.rosterView;
    dlg.m_nRosterSortColumn = m_host.rosterSortColumn;
    dlg.m_openPlayerReport = [this](const std::vector<int>& players, int position) {
        return OpenPlayerReport(m_blocks, players, position).rosterChanged;
    };
    dlg.m_openTeamRoster = [this](int& view, int& sortColumn) {
        return OpenRoster(m_blocks, view, sortColumn).rosterChanged;
    };
    dlg.DoModal();
    m_host.rosterView = dlg.m_nRosterView;
    m_host.rosterSortColumn = dlg.m_nRosterSortColumn;

    if (dlg.m_nDraftState == 2) {
        m_logic.ClearMail();
        state.SetDraftClassImported(0);
        state.SetPhase(kPhaseBeforeFreeAgency);
        // Whoever was exposed and not taken stays with his team.
        for (PlayerRecord& p : m_blocks.players)
            if (p.IsExposed()) p.SetDesignation(kDesignationNone);
    }
    Refresh();
}

void CLeagueYear::SetProtectionList() {
    // The expansion team itself protects nobody (its button is hidden).
    if (m_blocks.state->UserTeam() >= CExpansionDraft::kFirstExpansionTeam) return;
    CProtectionListDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    GiveTeams(m_blocks, dlg);
    dlg.m_openPlayerReport = [this](const std::vector<int>& players, int position) {
        return OpenPlayerReport(m_blocks, players, position).rosterChanged;
    };
    dlg.DoModal();
}
