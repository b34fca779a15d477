// The Almanac's records, honours and league reports: each entry builds its screen with the
// window's league, colours, team names and cities and the player report's opener, runs it
// and reads nothing back.
#include "app/AlmanacDlg.h"
#include "history/AllLeagueAwardsDlg.h"
#include "history/AttendanceReportDlg.h"
#include "history/AwardBannerDlg.h"
#include "history/BalanceSheetDlg.h"
#include "history/GMPerformanceDlg.h"
#include "history/HallOfFameDlg.h"
#include "history/PlayersOfWeekDlg.h"
#include "history/RecordBookScreens.h"
#include "history/TeamVictoriesDlg.h"
#include "history/TeamVsTeamDlg.h"

// One opener serves many rows, and the entry number picks the screen: kBowlWinners, entry 4, runs
// CBowlWinnerDlg. The league check comes first because FillScreenInputs dereferences m_pBlocks.
void CAlmanacDlg::OpenHistoryScreen(int entry) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    // Taking the screen by reference keeps its derived type, where a copy into the base would cut
    // it down. The temporary made in each case lives until the call returns, so it lasts through
    // DoModal.
    auto run = [this](CHistoryScreenDlg&& screen) {
        FillScreenInputs(screen);
        screen.DoModal();
    };
    // Each table row that names OpenHistoryScreen needs a case here; without one its click would
    // silently do nothing.
    switch (entry) {
    case kTeamVersusTeam: run(CTeamVsTeamDlg()); break;
    case kTeamPerformances: run(CTeamVictoriesDlg()); break;
    case kBowlWinners: run(CBowlWinnerDlg()); break;
    case kCareerRecords: run(CCareerRecordsDlg()); break;
    case kSingleSeasonRecords: run(CSingleSeasonRecordsDlg()); break;
    case kSingleGameRecords: run(CSingleGameRecordsDlg()); break;
    case kPlayoffGameRecords: run(CPlayoffGameRecordsDlg()); break;
    case kTeamSeasonRecords: run(CTeamSeasonRecordsDlg()); break;
    case kTeamGameRecords: run(CTeamGameRecordsDlg()); break;
    case kTeamPlayoffGameRecords: run(CTeamPlayoffGameRecordsDlg()); break;
    case kPlayersOfWeek: run(CPlayersOfWeekDlg()); break;
    case kSeasonAwards: run(CAllLeagueAwardsDlg()); break;
    case kPlayerOfYear: run(CPlayerOfYearDlg()); break;
    case kCoachOfYear: run(CCoachOfYearDlg()); break;
    case kLegendOfGame: run(CLegendOfGameDlg()); break;
    case kHallOfFame: run(CHallOfFameDlg()); break;
    case kBalanceSheet: run(CBalanceSheetDlg()); break;
    case kAttendanceReport: run(CAttendanceReportDlg()); break;
    case kGMPerformances: run(CGMPerformanceDlg()); break;
    // Entries with openers of their own, such as kFranchiseValue, have no case and open nothing if
    // they are passed in.
    default: break;
    }
}
