// Free agency: Begin Free Agency closes the window for franchise designations and ticket prices,
// lets the computer clubs settle their contracts and builds the offer sheets; Continue Free
// Agency opens the offers screen, and once the twentieth week is played it releases the sheets
// and moves the league on to the amateur draft.
#include "app/LeagueYear.h"

#include <cstring>

#include "ai/ComputerManager.h"
#include "ai/ComputerTrades.h"
#include "app/PlayerReportScreens.h"
#include "app/ScreenTeams.h"
#include "app/RosterScreens.h"
#include "franchise/StadiumPlans.h"
#include "personnel/DraftClass.h"
#include "personnel/FreeAgencyWeek.h"
#include "personnel/FreeAgentOffersDlg.h"

void CLeagueYear::BeginFreeAgency() {
    if (m_logic.ShowMessage("Once the free agency period has begun, you will no longer be able to make franchise "
                            "player designations or set ticket prices for the upcoming season. Do you wish to "
                            "continue?",
                            "Continue into Free Agency", 1) != 1)
        return;
    LeagueState& state = *m_blocks.state;
    m_logic.ClearMail();
    Wait(true);
    // The coming draft class, unless one was imported (or this is the league's first season).
    CDraftClass draftClass(m_blocks, m_logic);
    if (draftClass.Due()) draftClass.Create();
    m_logic.RestructureComputerContracts();
    state.SetPhase(kPhaseFreeAgency);
    state.SetSubStage(1);
    CComputerManager manager(m_logic);
    manager.AiReleaseBeforeFreeAgency();
    const int players = m_blocks.counts->Players();
    for (int p = 0; p < players; ++p) {
        PlayerRecord& player = m_blocks.players[static_cast<size_t>(p)];
        player.SetOverall(m_logic.OverallRating(p, 0));
        player.SetFutureOverall(m_logic.OverallRating(p, 1));
        player.SetHidden(2, m_logic.ExperienceScaledValue(p));
    }
    CComputerTrades(m_logic).RunTradeRounds(5, 5);
    PlanComputerStadiums(m_logic);
    manager.AiFranchiseDesignations();
    BuildOfferSheets(m_blocks);
    Wait(false);
    Refresh();
}

void CLeagueYear::ContinueFreeAgency() {
    LeagueState& state = *m_blocks.state;
    const int week = state.SubStage();
    CFreeAgentOffersDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    GiveTeams(m_blocks, dlg);
    dlg.m_nRosterView = m_host.rosterView;
    dlg.m_nRosterSort = m_host.rosterSortColumn;
    // A released player joins the free agents, so a changed roster refills the list too.
    dlg.m_openPlayerReport = [this](const std::vector<int>& players, int position) {
        const PlayerReportOutcome outcome = OpenPlayerReport(m_blocks, players, position);
        return outcome.freeAgencyOffer || outcome.rosterChanged;
    };
    dlg.m_openRosters = [this](int& view, int& sort) {
        const RosterOutcome outcome = OpenRoster(m_blocks, view, sort);
        return outcome.freeAgencyOffer || outcome.rosterChanged;
    };
    dlg.m_openRecommendations = [this] {
        const PlayerReportOutcome outcome = OpenScoutingRecommendations(m_blocks, 0);
        return outcome.freeAgencyOffer || outcome.rosterChanged;
    };
    dlg.DoModal();
    m_host.rosterView = dlg.m_nRosterView;
    m_host.rosterSortColumn = dlg.m_nRosterSort;
    m_logic.Attach(m_blocks);
    if (state.SubStage() != week) m_logic.ClearMail();
    if (state.SubStage() >= CFreeAgencyWeek::kOver) {
        ReleaseOfferSheets(m_blocks);
        state.SetPhase(kPhaseBeforeAmateurDraft);
        CComputerManager(m_logic).ForfeitPicksOverCap();
        Refresh();
    }
}
