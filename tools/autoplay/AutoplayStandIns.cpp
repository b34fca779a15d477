/*
 * Carries the league through off-season phases by changing its records directly, without pressing
 * a stage button. PassOverUnbuiltStep attaches the logic and chooses by phase, and each handled
 * phase ends by setting a later one, so repeated calls lead from staff hiring to the preseason.
 * What a helper does before that depends on its order, since later steps work on the players,
 * picks and depth charts that earlier ones leave.
 */
#include "tools/autoplay/AutoplayStandIns.h"

#include "ai/ComputerCoach.h"
#include "ai/ComputerManager.h"
#include "ai/LeagueSuspensions.h"
#include "ai/StaffHiring.h"
#include "ai/YearlyPlayerChanges.h"
#include "franchise/SeasonTickets.h"
#include "league/TeamOrder.h"

namespace {

template <class Staff>
bool HasStaff(const std::vector<Staff>& staff, int team) {
    for (const Staff& s : staff)
        if (s.Team() == team) return true;
    return false;
}

// Each team is checked on its own turn, so one that already has a coach or scout keeps him and
// hires nobody. The random order keeps low team numbers from always choosing first.
void StaffEveryTeam(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    const TeamPrestige unknown;  // every prestige 0: only unemployed staff are hired
    ForEachTeamInRandomOrder([&](int t) {
        if (!HasStaff(b.coaches, t)) HireBestCoach(league.logic, unknown, t);
    });
    ForEachTeamInRandomOrder([&](int t) {
        if (!HasStaff(b.scouts, t)) HireBestScout(league.logic, unknown, t);
    });
    b.state->SetDraftClassImported(0);
    b.state->SetSubStage(1);
    b.state->SetPhase(kPhaseBeforeFreeAgency);
}

void SkipDraft(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    LeagueState& state = *b.state;
    league.logic.ClearMail();
    for (PlayerRecord& p : b.players)
        if (p.InDraftPool()) p.SetTeam(kTeamFreeAgent);
    if (b.counts->SeasonHistories() > 1) ApplyYearlyPlayerChanges(league.logic);
    for (int r = 0; r < LeagueState::kRounds; ++r)
        for (int t = 0; t < 32; ++t) {
            // Nearest year first, because each line reads the entry that the next one overwrites.
            // For team 5's pick, owners 5, 9, 12 become 9, 12, 5: the new farthest year starts
            // with the team itself.
            state.SetPickOwner(0, r, t, state.PickOwner(1, r, t));
            state.SetPickOwner(1, r, t, state.PickOwner(2, r, t));
            state.SetPickOwner(2, r, t, t);
        }
    LeagueSuspensions(league.logic);
    state.SetPhase(kPhaseBeforeTrainingCamp);
}

void CampWithoutCamp(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    CLeagueLogic& logic = league.logic;
    const UniverseSettings& options = *b.settings;
    const int user = b.state->UserTeam();
    logic.ClearMail();
    for (PlayerRecord& p : b.players) {
        if (p.Designation() == 1) p.SetDesignation(0);
        // Expired contracts end before the managers run, so they work with the freed players and
        // the emptied places. Team values from kTeamHallOfFame up are left alone, though their
        // contract years may be 0 as well.
        if (p.ContractYears() == 0 && p.Team() < kTeamHallOfFame) {
            p.SetTeam(kTeamFreeAgent);
            p.SetUniformNumber(0);
            p.SetYearJoined(0);
            p.SetAttitude(0);
        }
    }
    ForEachTeamInRandomOrder([&](int t) {
        // The user's team is managed only if its setting is 1, which AutoplayLeague::Build sees
        // to.
        if (t != user || options.ScoutsFillRoster() == 1) CComputerManager(logic).AiManageRoster(t, 2);
    });
    SellSeasonTickets(logic);
    CComputerCoach coach(logic);
    for (int t = 0; t < 32; ++t) {
        // The depth chart and game plan settings count separately: a user's team with 0 and 1 gets
        // a game plan but keeps its front, positions and depth chart.
        const bool depth = t != user || options.CoachResetsDepthChart() == 1;
        if (depth) {
            coach.ChooseDefensiveFront(t);
            coach.AdaptPositionsToScheme(t);
            coach.AutoDepthChart(t);
        }
        if (t != user || options.CoachResetsGamePlan() == 1) coach.AutoGamePlan(t, 1);
        if (depth) {
            // Sides and starters' positions are adjusted last, since they work on the depth chart
            // made above.
            coach.AlignDepthChartSides(t);
            coach.MatchStarterPositions(t);
        }
    }
    b.state->SetPhase(kPhasePreseason);
}

}  // namespace

AutoplayStepResult PassOverUnbuiltStep(AutoplayLeague& league, std::string&) {
    league.logic.Attach(league.blocks);
    switch (league.blocks.state->Phase()) {
    case kPhaseStaffHiring: StaffEveryTeam(league); return AutoplayStepResult::Moved;
    case kPhaseBeforeFreeAgency:
        league.blocks.state->SetPhase(kPhaseBeforeAmateurDraft);
        return AutoplayStepResult::Moved;
    case kPhaseBeforeAmateurDraft:
    case kPhaseAmateurDraft: SkipDraft(league); return AutoplayStepResult::Moved;
    case kPhaseBeforeTrainingCamp: CampWithoutCamp(league); return AutoplayStepResult::Moved;
    default: return AutoplayStepResult::NotBuilt;
    }
}
