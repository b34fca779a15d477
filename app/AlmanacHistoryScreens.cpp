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

namespace {

// The entries these screens answer, by their row in the Almanac's list.
enum Entry {
    kTeamVersusTeam = 2,
    kTeamPerformances = 3,
    kBowlWinners = 4,
    kCareerRecords = 5,
    kSingleSeasonRecords = 6,
    kSingleGameRecords = 7,
    kPlayoffGameRecords = 8,
    kTeamSeasonRecords = 9,
    kTeamGameRecords = 10,
    kTeamPlayoffGameRecords = 11,
    kPlayersOfWeek = 12,
    kSeasonAwards = 13,
    kPlayerOfYear = 14,
    kCoachOfYear = 15,
    kLegendOfGame = 16,
    kHallOfFame = 18,
    kBalanceSheet = 19,
    kAttendanceReport = 21,
    kGMPerformances = 24,
};

}  // namespace

void CAlmanacDlg::OpenHistoryScreen(int entry) {
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) return;
    auto run = [this](CHistoryScreenDlg&& screen) {
        FillScreenInputs(screen);
        screen.DoModal();
    };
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
    default: break;
    }
}
