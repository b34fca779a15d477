// The expansion step of a league begun with the expansion draft: the user's protection list
// (second button) and the expansion draft itself (first button), after which the league goes on
// to the off-season before its first season.
#include "app/LeagueYear.h"

#include <algorithm>
#include <cstring>

#include "ai/ComputerCoach.h"
#include "ai/ComputerManager.h"
#include "app/PlayerReportScreens.h"
#include "app/RosterScreens.h"
#include "franchise/SeasonTickets.h"
#include "league/TeamOrder.h"
#include "personnel/ExpansionDraftDlg.h"
#include "personnel/ProtectionListDlg.h"

namespace {

// Interim, until the off-season steps from ticket prices to training camp are in the program:
// a completed expansion draft leaves the league before free agency, and some step on the way to
// the preseason would leave it stuck. While one of them is not built, the league goes on to the
// preseason as a new league begun without the expansion draft starts it (see
// PlayOnWhileOffseasonUnbuilt).
// Set false, or delete it with that function, once the off-season is played through.
constexpr bool kPlayOnWhileOffseasonUnbuilt = true;

constexpr const char* kExposeFirst =
    "You need to expose five players to the expansion draft before the team can begin drafting. Please use the "
    "Set Protection List option to prepare that list.";

int ExposedPlayers(const LeagueBlocks& blocks, int team) {
    int n = 0;
    for (const PlayerRecord& p : blocks.players) n += p.Team() == team && p.IsExposed();
    return n;
}

template <class Screen>
void GiveTeams(const LeagueBlocks& blocks, Screen& dlg) {
    for (int t = 0; t < 32; ++t) {
        std::strncpy(dlg.m_szTeamName[t], blocks.settings->Nickname(t), sizeof dlg.m_szTeamName[t] - 1);
        dlg.m_anTeamCity[t] =
            t < static_cast<int>(blocks.teams.size()) ? blocks.teams[static_cast<size_t>(t)].City() : 0;
    }
}

// The preseason set-up that free agency, the amateur draft and training camp would otherwise
// lead to: the draft class and the players without a contract become free agents, the computer
// managers fill and trim every roster (the user's when his scouts may sign players), tickets
// are sold, and the coaches set depth charts and game plans as their options allow.
void PlayOnWhileOffseasonUnbuilt(LeagueBlocks& blocks, CLeagueLogic& logic) {
    LeagueState& state = *blocks.state;
    const UniverseSettings& settings = *blocks.settings;
    for (PlayerRecord& p : blocks.players) {
        if (p.InDraftPool()) p.SetTeam(kTeamFreeAgent);
        if (p.Designation() == kDesignationExpired) p.SetDesignation(kDesignationNone);
        if (p.ContractYears() == 0 && p.Team() < kTeamHallOfFame && !p.IsFreeAgent()) {
            p.SetTeam(kTeamFreeAgent);
            p.SetUniformNumber(0);
            p.SetYearJoined(0);
            p.SetAttitude(0);
        }
    }
    const int user = state.UserTeam();
    CComputerManager manager(logic);
    ForEachTeamInRandomOrder([&](int team) {
        if (team == user && settings.ScoutsFillRoster() != 1) return;
        manager.AiManageRoster(team, CComputerManager::kModePreseason);
    });
    SellSeasonTickets(logic);
    CComputerCoach coach(logic);
    const int teams = std::min(state.TeamCount(), 32);
    for (int t = 0; t < teams; ++t) {
        const bool computer = t != user;
        if (computer || settings.CoachResetsDepthChart() == 1) {
            coach.ChooseDefensiveFront(t);
            coach.AdaptPositionsToScheme(t);
            coach.AutoDepthChart(t);
        }
        if (computer || settings.CoachResetsGamePlan() == 1) coach.AutoGamePlan(t, 1);
        if (computer || settings.CoachResetsDepthChart() == 1) {
            coach.AlignDepthChartSides(t);
            coach.MatchStarterPositions(t);
        }
    }
    state.SetPhase(kPhasePreseason);
}

// The steps that take the league from before free agency to the preseason.
bool OffseasonBuilt() {
    return CLeagueYear::Built(kPhaseBeforeFreeAgency, 3) && CLeagueYear::Built(kPhaseFreeAgency, 2) &&
        CLeagueYear::Built(kPhaseBeforeAmateurDraft, 1) && CLeagueYear::Built(kPhaseAmateurDraft, 1) &&
        CLeagueYear::Built(kPhaseBeforeTrainingCamp, 1);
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
        if (kPlayOnWhileOffseasonUnbuilt && !OffseasonBuilt()) {
            Wait(true);
            PlayOnWhileOffseasonUnbuilt(m_blocks, m_logic);
            Wait(false);
        }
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
