// Begin Training Camp: the user sets his camp day on the training camp screen; once he runs the
// camp, the contracts that ran out end, the computer managers set their rosters, the season
// tickets are sold, the coaches set their depth charts and game plans, and the league enters the
// new preseason, where the camp works on every club and the computer managers trade.
#include "app/LeagueYear.h"

#include <algorithm>

#include "ai/ComputerCoach.h"
#include "ai/ComputerManager.h"
#include "ai/ComputerTrades.h"
#include "franchise/SeasonTickets.h"
#include "league/TeamOrder.h"
#include "personnel/TrainingCampDlg.h"

namespace {

constexpr int kTradeRounds = 5;
constexpr int kOffersToUser = 5;

// A contract run out and not renewed ends as camp opens: the player leaves his club. A retired
// player stays retired.
void EndExpiredContracts(LeagueBlocks& blocks) {
    for (PlayerRecord& p : blocks.players) {
        if (p.Designation() == kDesignationExpired) p.SetDesignation(kDesignationNone);
        if (p.ContractYears() != 0 || p.IsRetired()) continue;
        p.SetTeam(kTeamFreeAgent);
        p.SetUniformNumber(0);
        p.SetYearJoined(0);
        p.SetAttitude(0);
    }
}

// The depth chart and game plan of every computer club, and of the user's as far as his options
// hand them to his coaches.
void SetDepthChartsAndGamePlans(LeagueBlocks& blocks, CLeagueLogic& logic) {
    const UniverseSettings& settings = *blocks.settings;
    const int user = blocks.state->UserTeam();
    const int teams = std::clamp(blocks.state->TeamCount(), 0, TeamRecord::kTeams);
    CComputerCoach coach(logic);
    for (int t = 0; t < teams; ++t) {
        const bool depthChart = t != user || settings.CoachResetsDepthChart() == 1;
        const bool gamePlan = t != user || settings.CoachResetsGamePlan() == 1;
        if (depthChart) {
            coach.ChooseDefensiveFront(t);
            coach.AdaptPositionsToScheme(t);
            coach.AutoDepthChart(t);
        }
        if (gamePlan) coach.AutoGamePlan(t, kPlanKeepRunPercents);
        if (depthChart) {
            coach.AlignDepthChartSides(t);
            coach.MatchStarterPositions(t);
        }
    }
}

}  // namespace

void CLeagueYear::BeginTrainingCamp() {
    CTrainingCampDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_blocks.colours.get();
    dlg.DoModal();
    if (dlg.m_bCampRun != 1) return;

    LeagueState& state = *m_blocks.state;
    Wait(true);
    m_logic.Attach(m_blocks);
    m_logic.ClearMail();
    EndExpiredContracts(m_blocks);

    const int user = state.UserTeam();
    CComputerManager manager(m_logic);
    ForEachTeamInRandomOrder([&](int team) {
        if (team == user && m_blocks.settings->ScoutsFillRoster() != 1) return;
        manager.AiManageRoster(team, CComputerManager::kModePreseason);
    });
    SellSeasonTickets(m_logic);
    SetDepthChartsAndGamePlans(m_blocks, m_logic);

    state.SetPhase(kPhasePreseason);
    CComputerCoach(m_logic).RunTrainingCamp();
    CComputerTrades trades(m_logic);
    trades.RunTradeRounds(kTradeRounds, kOffersToUser);
    manager.ForfeitPicksOverCap();
    Wait(false);
    Refresh();
}
