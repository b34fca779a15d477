#include "app/PlayerReportScreens.h"

#include "personnel/ContractDlg.h"

namespace {

bool OpenContract(CPlayerReportDlg& report, bool mayNegotiate) {
    CContractDlg dlg;
    dlg.m_pBlocks = report.m_pBlocks;
    dlg.m_pColors = report.m_pColors;
    for (int t = 0; t < 32; ++t) dlg.m_anTeamCity[t] = report.m_nTeamCities[t];
    const PlayerRecord& p = report.m_pBlocks->players[static_cast<size_t>(report.Player())];
    const std::string title = report.PlayerName() + "  " + CLeagueLogic::PositionAbbrev(p.Position());
    CopyToSlot(dlg.m_szPlayerTitle, sizeof dlg.m_szPlayerTitle, title.c_str());
    dlg.m_nPlayer = report.Player();
    dlg.m_bMayNegotiate = mayNegotiate;
    dlg.DoModal();
    return dlg.m_bContractDone;
}

}  // namespace

PlayerReportScreens MakePlayerReportScreens() {
    PlayerReportScreens screens;
    screens.contract = OpenContract;
    return screens;
}

PlayerReportOutcome OpenPlayerReport(LeagueBlocks& blocks, const std::vector<int>& players, int position) {
    return RunPlayerReport(blocks, players, position, MakePlayerReportScreens());
}
