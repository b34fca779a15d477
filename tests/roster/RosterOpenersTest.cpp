// The screens as the command windows open them: View Rosters hands the view and the sort
// column back to the Roster Commands window, View Roster Strengths opens its table, the
// Simulation window's Scouting Report opens on the coming opponent and View Power Ratings on
// the conferences (a team's row opening its schedule), and the week scoreboard's Preview column
// opens the preview of its game.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "app/RosterCommandsDlg.h"
#include "app/SimulationDlg.h"
#include "history/TeamScheduleDlg.h"
#include "roster/GamePreviewDlg.h"
#include "roster/PowerRatingsDlg.h"
#include "roster/RosterDlg.h"
#include "roster/RosterStrengthDlg.h"
#include "roster/ScoutingReportDlg.h"
#include "season/WeekScoreboardDlg.h"

namespace {

template <class Window>
void GiveLeague(Window& window, ReportLeague& L) {
    window.m_pBlocks = &L.blocks;
    window.m_pColors = L.blocks.colours.get();
}

TEST(RosterOpeners, TheRosterCommands) {
    ReportLeague L;
    CRosterCommandsDlg window;
    GiveLeague(window, L);
    window.m_nRosterView = kViewStandard;
    window.m_nRosterSortColumn = 1;
    std::string title;
    int strengthRows = 0;
    headless::Driver roster, strength;
    roster.Click(CRosterDlg::IDC_CONTRACT_VIEW).ColumnClick(CRosterDlg::IDC_PLAYERS, 6).Do([&](CWnd& w) {
        title = w.GetWindowText();
    });
    roster.End(IDOK);
    strength.Do([&](CWnd& w) { strengthRows = static_cast<CRosterStrengthDlg&>(w).m_list.GetItemCount(); }).End(IDOK);
    window.RunCommand(CRosterCommandsDlg::kRosters);
    window.RunCommand(CRosterCommandsDlg::kRosterStrengths);
    EXPECT_EQ(title, "City0 Team0 Contract Overview");
    EXPECT_EQ(window.m_nRosterView, kViewContract);
    EXPECT_EQ(window.m_nRosterSortColumn, 6);
    EXPECT_EQ(strengthRows, 32);
}

TEST(RosterOpeners, TheSimulationWindowAndTheScoreboardsPreview) {
    ReportLeague L;
    const int stage = kStageFirstRegular;
    const int opponent = L.Week(ReportLeague::kUser, stage - 1).Opponent();
    for (int t = 0; t < 32; ++t) L.blocks.settings->SetConference(t, 1 + t / 16);
    // The scoreboard prepares the stage's weather from the home cities' climate.
    L.blocks.cities.assign(32, CityRecord{});
    for (CityRecord& c : L.blocks.cities) c.Clear();
    L.blocks.settings->SetCityCount(32);
    CSimulationDlg window;
    GiveLeague(window, L);
    int shown = -1, americanRows = 0, clicked = -1, scheduled = -1;
    headless::Driver report, ratings, schedule;
    report.Do([&](CWnd& w) { shown = static_cast<CScoutingReportDlg&>(w).ShownTeam(); }).End(IDOK);
    ratings
        .Do([&](CWnd& w) {
            auto& list = static_cast<CPowerRatingsDlg&>(w).m_lstAmerican;
            americanRows = list.GetItemCount();
            clicked = static_cast<int>(list.GetItemData(1));
        })
        .ClickRow(CPowerRatingsDlg::IDC_AMERICAN, 1)
        .End(IDOK);
    schedule.Do([&](CWnd& w) { scheduled = static_cast<CTeamScheduleDlg&>(w).m_nTeam; }).End(IDOK);
    window.RunCommand(CSimulationDlg::kScoutingReport);
    window.RunCommand(CSimulationDlg::kPowerRatings);
    EXPECT_EQ(shown, opponent);
    EXPECT_GT(americanRows, 0);
    EXPECT_EQ(scheduled, clicked) << "a click on a team opens its schedule";

    CWeekScoreboardDlg::GameRow game;
    std::string title, spreadRow;
    headless::Driver board, preview;
    board.Do([&](CWnd& w) {
        auto& dlg = static_cast<CWeekScoreboardDlg&>(w);
        game = dlg.Rows()[static_cast<size_t>(dlg.m_list.GetItemData(0))];
        headless::ClickRow(dlg, CWeekScoreboardDlg::IDC_GAMES, 0, CWeekScoreboardDlg::kColPreview);
    });
    board.End(IDOK);
    preview.Do([&](CWnd& w) {
        title = w.GetWindowText();
        spreadRow = static_cast<CGamePreviewDlg&>(w).m_list.GetItemText(GamePreview::kSpreadRow, 0);
    });
    preview.End(IDOK);
    window.RunCommand(CRosterCommandsDlg::kRosters);
    ASSERT_EQ(game.preview, 2);
    const std::string first = "City" + std::to_string(game.first), second = "City" + std::to_string(game.second);
    EXPECT_EQ(title, "Preview: " + first + (game.site < 2 ? " at " : " vs ") + second);
    EXPECT_EQ(spreadRow, GamePreview::RowText(GamePreview::kSpreadRow, first, second, game.spread));
}

}  // namespace
