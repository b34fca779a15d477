/*
 * Fills the table of callbacks through which the new-league steps reach the coaches, managers,
 * markets and screens. Functions whose signatures already fit are assigned directly, the others
 * are wrapped in lambdas.
 */
#include "app/LeagueServices.h"

#include "ai/ComputerCoach.h"
#include "ai/ComputerManager.h"
#include "ai/StaffHiring.h"
#include "app/PlayerReportScreens.h"
#include "app/RosterScreens.h"
#include "franchise/CityMarket.h"
#include "franchise/SeasonTickets.h"

NewLeagueServices MakeNewLeagueServices() {
    NewLeagueServices s;
    s.hireStaff = HireNewLeagueStaff;
    // The coach is built afresh for each call on the logic passed in, so the callback captures
    // nothing and keeps no state between calls.
    s.autoDepthChart = [](CLeagueLogic& logic, int team) { CComputerCoach(logic).AutoDepthChart(team); };
    s.autoGamePlan = [](CLeagueLogic& logic, int team, int mode) { CComputerCoach(logic).AutoGamePlan(team, mode); };
    s.manageRoster = [](CLeagueLogic& logic, int team, int mode) {
        CComputerManager(logic).AiManageRoster(team, mode);
    };
    s.alignDepthChartSides = [](CLeagueLogic& logic, int team) { CComputerCoach(logic).AlignDepthChartSides(team); };
    s.updateCityMarkets = UpdateCityMarkets;
    s.sellSeasonTickets = SellSeasonTickets;
    s.playerReport = [](LeagueBlocks& blocks, const std::vector<int>& players, int row) {
        OpenPlayerReport(blocks, players, row);
    };
    // View and sort column go through by reference, so the roster screen can hand back the user's
    // changes.
    s.viewRosters = [](LeagueBlocks& blocks, int& view, int& sortColumn) { OpenRoster(blocks, view, sortColumn); };
    return s;
}
