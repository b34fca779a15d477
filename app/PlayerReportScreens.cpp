/*
 * Connects the player report to the screens that can be opened from it. Each opener fills a dialog
 * from the report's league blocks, colours and current player and runs it to its end.
 * MakePlayerReportScreens gathers the openers into one set, and OpenPlayerReport passes such a set
 * along with the player list. The openers read through the report's pointers, so its league blocks
 * must be set before any of them runs.
 */
#include "app/PlayerReportScreens.h"

#include <cstring>

#include "franchise/FranchiseSalaryLevelsDlg.h"
#include "franchise/HomeTownDlg.h"
#include "history/SeasonStatsDlg.h"
#include "personnel/ContractDlg.h"
#include "teamplan/KnownFormationsDlg.h"

namespace {

// Tells the report whether a contract was concluded. Whether the user may negotiate is the
// report's decision and is just passed on.
bool OpenContract(CPlayerReportDlg& report, bool mayNegotiate) {
    CContractDlg dlg;
    dlg.m_pBlocks = report.m_pBlocks;
    dlg.m_pColors = report.m_pColors;
    for (int t = 0; t < 32; ++t) dlg.m_anTeamCity[t] = report.m_nTeamCities[t];
    const PlayerRecord& p = report.m_pBlocks->players[static_cast<size_t>(report.Player())];
    // The name, two spaces and the position's abbreviation.
    const std::string title = report.PlayerName() + "  " + CLeagueLogic::PositionAbbrev(p.Position());
    CopyToSlot(dlg.m_szPlayerTitle, sizeof dlg.m_szPlayerTitle, title.c_str());
    dlg.m_nPlayer = report.Player();
    dlg.m_bMayNegotiate = mayNegotiate;
    dlg.DoModal();
    return dlg.m_bContractDone;
}

// The formations a quarterback knows, under his name.
void OpenKnownFormations(CPlayerReportDlg& report, const int (&known)[18]) {
    CKnownFormationsDlg dlg;
    dlg.m_pColors = report.m_pColors;
    // A longer name is cut: of 80 characters the first 79 remain.
    dlg.m_strPlayerName = report.PlayerName().substr(0, 79);
    for (int f = 0; f < 18; ++f) dlg.m_nKnown[f] = known[f];
    dlg.DoModal();
}

// The player's games of one season in the category the report shows.
void OpenSeasonStatistics(CPlayerReportDlg& report, int year) {
    CSeasonStatsDlg games;
    games.FillInputs(*report.m_pBlocks, report.m_pColors, report.m_szNicknames, report.m_nTeamCities);
    games.m_strPlayerName = report.PlayerName();
    games.m_nCategory = report.Category();
    games.m_nYear = year;
    games.m_nPlayer = report.Player();
    games.DoModal();
}

// The player's home town on his state's map.
void OpenHomeTown(CPlayerReportDlg& report) {
    CHomeTownDlg town;
    town.m_pBlocks = report.m_pBlocks;
    town.m_pColors = report.m_pColors;
    // The sizes are those of the destination, so the report's arrays must have the same layout and
    // be at least as large.
    std::memcpy(town.m_anTeamCity, report.m_nTeamCities, sizeof town.m_anTeamCity);
    std::memcpy(town.m_szNicknames, report.m_szNicknames, sizeof town.m_szNicknames);
    town.m_nMode = CHomeTownDlg::kPlayerTown;
    town.m_nIndex = report.Player();
    // Called once the cities and nicknames have been copied in.
    town.BuildTeamLabels();
    town.DoModal();
}

// Takes no player from the report, just its league and colours.
void OpenFranchiseSalaries(CPlayerReportDlg& report) {
    CFranchiseSalaryLevelsDlg levels;
    levels.m_pBlocks = report.m_pBlocks;
    levels.m_pColors = report.m_pColors;
    levels.DoModal();
}

}  // namespace

// The functions are assigned directly, so their parameters and results must fit what the report
// expects of each member.
PlayerReportScreens MakePlayerReportScreens() {
    PlayerReportScreens screens;
    screens.contract = OpenContract;
    screens.seasonStatistics = OpenSeasonStatistics;
    screens.homeTown = OpenHomeTown;
    screens.franchiseSalaries = OpenFranchiseSalaries;
    screens.knownFormations = OpenKnownFormations;
    return screens;
}

// The outcome goes back to the opener, which can read from it whether a roster changed or a
// free-agency offer was made.
PlayerReportOutcome OpenPlayerReport(LeagueBlocks& blocks, const std::vector<int>& players, int position) {
    return RunPlayerReport(blocks, players, position, MakePlayerReportScreens());
}
