// The team statistics: the figures worked by hand, the totals row kept last under every sort
// of every page, the page buttons, the row clicks and the print.
#include <gtest/gtest.h>

#include <algorithm>

#include "HistoryFixture.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamStatsDlg.h"

namespace {

using namespace TeamStats;

// Team t's season words: two teams with figures, the others played nothing.
void SetSeason(TeamRecord& team, int games, int rushes, int rushYards, int attempts, int completions, int passYards) {
    // Writes the games and words 0 to 4 only. Words 5 and up, the opponents' totals, the points
    // and the red zone counts keep what the team already held, so a test sets or clears those
    // itself.
    team.SetGamesPlayed(games);
    team.SetSeasonTotal(0, rushes);
    team.SetSeasonTotal(1, rushYards);
    team.SetSeasonTotal(2, attempts);
    team.SetSeasonTotal(3, completions);
    team.SetSeasonTotal(4, passYards);
}

TEST(TeamStatFigures, WorkedByHandWithTheTotalsRow) {
    std::vector<TeamRecord> teams(32);
    for (TeamRecord& t : teams) t.Clear();
    SetSeason(teams[0], 16, 450, 1913, 500, 300, 3500);
    teams[0].SetSeasonTotal(5, 9);  // fumbles lost
    teams[0].SetSeasonTotal(6, 12);  // interceptions thrown
    teams[0].SetOpponentTotal(5, 11);
    teams[0].SetOpponentTotal(6, 13);
    teams[0].SetSeasonTotal(7, 80);  // third downs: 80 of 200
    teams[0].SetSeasonTotal(8, 200);
    teams[0].SetRedZoneVisits(50);
    teams[0].SetRedZoneTouchdowns(30);
    teams[0].SetRedZoneFieldGoals(15);
    teams[0].SetPoints(400);
    SetSeason(teams[1], 16, 350, 1200, 560, 350, 3000);
    teams[1].SetSeasonTotal(7, 100);
    teams[1].SetSeasonTotal(8, 100);
    Table table;
    BuildTable(teams, 32, table);
    const Row& a = table.rows[0];
    EXPECT_EQ(a[kRushYardsPerGame], 1195);  // 1913 x 10 / 16
    EXPECT_EQ(a[kRushYardsPerCarry], 42);  // 19130 / 450
    // Rates are whole thousandths, 300 x 1000 / 500 = 600, while averages are whole tenths.
    EXPECT_EQ(a[kCompletionRate], 600);
    // 35000 / 300 is 116.67: the fraction is dropped, not rounded, so a change to rounding would
    // fail here and on the two rushing figures above.
    EXPECT_EQ(a[kYardsPerCompletion], 116);
    EXPECT_EQ(a[kYardsPerAttempt], 70);
    EXPECT_EQ(a[kPointsPerGame], 250);
    // Turnovers add both words, 9 + 12 lost and 11 + 13 recovered, and the margin is recovered
    // less lost, 24 - 21.
    EXPECT_EQ(a[kTurnovers], 21);
    EXPECT_EQ(a[kTurnoversRecovered], 24);
    EXPECT_EQ(a[kTurnoverMargin], 3);
    EXPECT_EQ(a[kThirdDownRate], 400);
    EXPECT_EQ(a[kRedZonePoints], 51);  // (30 x 70 + 15 x 30) / 50
    EXPECT_EQ(table.rows[2][kRedZonePoints], 0) << "no visits: 0";
    // A perfect 100 of 100 is the top of the scale, and the one rate here whose text needs a digit
    // before the point.
    EXPECT_EQ(table.rows[1][kThirdDownRate], 1000);

    // The totals: sums of the words, their ratios from the sums, every value offset.
    const Row& totals = table.rows[kTotalsRow];
    EXPECT_EQ(totals[kGames] - kTotalsOffset, 32) << "team games";
    // The yards are 1913 + 1200 = 3113, taken in tenths before the division, which gives 972.
    EXPECT_EQ(totals[kRushYardsPerGame] - kTotalsOffset, 31130 / 32);
    EXPECT_EQ(totals[kTurnoverMargin] - kTotalsOffset, 3);
    // Averaging the two teams' own rates, 400 and 1000, would give 700 instead, so this tells a
    // ratio of sums from a mean of ratios.
    EXPECT_EQ(totals[kThirdDownRate] - kTotalsOffset, 600);  // 180 of 300
    const Page& rushing = PageOf(1);
    // The last argument tells CellText whether the value comes from the totals row and so carries
    // the offset, which must come off before the text is made. Passing the wrong flag would print
    // a figure shifted by the offset.
    EXPECT_EQ(CellText(rushing.columns[3], a[kRushYardsPerGame], false), "119.5");
    EXPECT_EQ(CellText(PageOf(3).columns[8], totals[kTurnoverMargin], true), "+3");
    EXPECT_EQ(CellText(PageOf(4).columns[2], table.rows[1][kThirdDownRate], false), "1.000");
    EXPECT_EQ(CellText(PageOf(4).columns[2], totals[kThirdDownRate], true), ".600");
}

// With every word at zero each ratio has a zero divisor, and all of them must still come out as 0.
TEST(TeamStatFigures, AFreshSeasonShowsZeros) {
    std::vector<TeamRecord> teams(32);
    for (TeamRecord& t : teams) t.Clear();
    Table table;
    BuildTable(teams, 32, table);
    for (int p = 1; p <= kPages; ++p)
        for (const Column& c : PageOf(p).columns) {
            // The three accepted texts are the zero of a whole number, of a figure in tenths and
            // of a rate in thousandths. A zero margin must show no plus sign.
            const std::string shown = CellText(c, table.rows[kTotalsRow][c.value], true);
            EXPECT_TRUE(shown == "0" || shown == "0.0" || shown == ".000") << PageOf(p).title << " " << c.heading;
        }
}

class TeamStatsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Varied figures, some teams far above the others, margins below zero.
        for (int t = 0; t < 32; ++t) {
            TeamRecord& team = L.Team(t);
            SetSeason(team, 16, 300 + 7 * t, 1000 + 97 * t, 400 + 11 * t, 250 + 3 * t, 3000 + 41 * t);
            // Starts at word 5 because SetSeason has just written words 0 to 4.
            for (int k = 5; k < 13; ++k) team.SetSeasonTotal(k, (t * 13 + k * 7) % 40);
            // The wrap at 500 leaves team 28 with 1 + 6 turnovers recovered against 39 + 6 lost, a
            // margin of -38.
            for (int k = 0; k < 13; ++k) team.SetOpponentTotal(k, (t * 17 + k * 5) % 500);
            // Must follow the loop above, which gives this word a value too.
            team.SetOpponentTotal(8, 0);  // opponents' third downs never tried: rates of 0
            // Every fifth team from team 0 has no visits and no touchdowns, so red zone figures
            // with a zero divisor are sorted among ordinary ones.
            team.SetRedZoneVisits(t % 5 ? 40 + t : 0);
            team.SetRedZoneTouchdowns(t % 5 ? 20 : 0);
        }
        // The dialog is filled last, once the league holds all its figures.
        L.Fill(dlg);
    }
    // Declared before the dialog, so it is destroyed after it.
    HistoryLeague L;
    CTeamStatsDlg dlg;
};

TEST_F(TeamStatsScreen, TheTotalsRowStaysLastUnderEverySortOfEveryPage) {
    dlg.BuildTable();
    for (int page = 1; page <= kPages; ++page) {
        dlg.ShowPage(page);
        // Column 0 is the team name and the page's own columns follow from 1, hence the <= here
        // and the column - 1 below.
        for (size_t column = 0; column <= PageOf(page).columns.size(); ++column) {
            dlg.SetSortColumn(static_cast<int>(column));
            std::vector<int> rows = dlg.ListRows();
            std::reverse(rows.begin(), rows.end());  // the totals row first before sorting
            // A stable sort leaves equal rows as they were, so after the reversal the totals row
            // can reach the end only if CompareRows puts it after every team.
            std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return dlg.CompareRows(a, b) < 0; });
            EXPECT_EQ(rows.back(), kTotalsRow) << PageOf(page).title << ", column " << column;
            if (column == 0) continue;
            const Value v = PageOf(page).columns[column - 1].value;
            // Stops one short of the end: the last row is the totals, whose offset values do not
            // compare with a team's.
            for (size_t i = 1; i + 1 < rows.size(); ++i)
                EXPECT_GE(dlg.Table().rows[rows[i - 1]][v], dlg.Table().rows[rows[i]][v])
                    << PageOf(page).title << ", column " << column << ": the teams larger first";
        }
    }
}

TEST_F(TeamStatsScreen, PageButtonsSortsAndRowClicks) {
    L.blocks.cityNames[5].Set("zzzz");  // a team name that sorts after the totals row's own
    using D = CTeamStatsDlg;
    std::vector<int> byName, samePage;
    int sortAfterSameButton = -1, sortAfterOtherPage = -1;
    std::string userCell, totalsCell, totalsMargin;
    headless::Driver drive;
    // These steps are queued and run inside DoModal below, so what they see is kept in the locals
    // above and checked after the dialog closes.
    drive.ColumnClick(D::IDC_STATS, 0)
        .Do([&](CWnd&) {
            byName = CHistoryScreenDlg::ItemOrder(dlg.m_list);
            // Rows are found by their item data, because the sort has moved them from their
            // original positions.
            for (int i = 0; i < dlg.m_list.GetItemCount(); ++i) {
                if (dlg.m_list.GetItemData(i) == 0) userCell = dlg.m_list.GetItemText(i, 0);
                if (dlg.m_list.GetItemData(i) == kTotalsRow) totalsCell = dlg.m_list.GetItemText(i, 0);
            }
        })
        .Click(D::IDC_RUSHING_OFFENSE)
        .Do([&](CWnd&) { sortAfterSameButton = dlg.SortColumn(); })
        .Click(D::IDC_SCORING_TURNOVERS)
        .Do([&](CWnd&) {
            sortAfterOtherPage = dlg.SortColumn();
            const int last = dlg.m_list.GetItemCount() - 1;
            // List column 9 is the page's columns[8], the turnover margin, since the name takes
            // column 0.
            totalsMargin = dlg.m_list.GetItemText(last, 9);
        })
        .ClickRow(D::IDC_STATS, 32)  // the totals row: nothing opens
        .ClickRow(D::IDC_STATS, 0)
        .End(IDOK);
    // A second script, for the schedule dialog that the team row opens while the first is still
    // running. It has to exist before DoModal starts.
    headless::Driver schedule;
    schedule.End(IDOK);
    dlg.DoModal();
    ASSERT_EQ(byName.size(), 33u);
    EXPECT_EQ(byName.back(), kTotalsRow);
    EXPECT_EQ(byName[byName.size() - 2], 5) << "zzzz sorts last of the teams, before the totals";
    EXPECT_EQ(byName.front(), 0) << "City0 first, ignoring case";
    EXPECT_EQ(userCell, "**City0 Team0");
    EXPECT_EQ(totalsCell, "$$League Totals");
    EXPECT_EQ(sortAfterSameButton, 0) << "the page shown keeps the user's sort";
    EXPECT_EQ(sortAfterOtherPage, 9) << "another page takes its default sort";
    int margin = 0;
    for (int t = 0; t < 32; ++t) margin += dlg.Table().rows[t][kTurnoverMargin];
    // The teams' margins must add up to the totals cell, shown with its offset removed. A minus
    // sign comes from the number itself, but a plus has to be added.
    EXPECT_EQ(totalsMargin, (margin > 0 ? "+" : "") + std::to_string(margin));
    int schedules = 0;
    // Counts the dialogs run under a schedule title; had the totals row opened one as well, there
    // would be 2.
    for (const auto& run : headless::ModalRuns()) schedules += run.what.find("Team Schedule") != std::string::npos;
    EXPECT_EQ(schedules, 1) << "only the team row opens a schedule";
}

TEST_F(TeamStatsScreen, PrintsThePageInTheListOrderWithItsLegend) {
    dlg.BuildTable();
    // The rows print in the order given, with no window needed. Team 3's averages drop their
    // fractions: 12910 / 16 = 806 prints as 80.6, and 12910 / 321 = 40 as 4.0.
    const std::vector<std::string> lines = dlg.PrintLines({3, kTotalsRow});
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Team Statistics - Rushing Offense");
    EXPECT_EQ(lines[2], "  Team                  GP  Rush  Yards YPG   Avg\r\n");
    // Team 3: 321 rushes for 1291 yards in 16 games.
    EXPECT_EQ(lines[3], "City3 Team3             16  321   1291  80.6  4.0   \r\n");
    // The name column is 24 characters wide, and only that part of the totals line is compared.
    EXPECT_EQ(lines[4].substr(0, 24), "$$League Totals         ");
    EXPECT_EQ(lines[7], "YPG - Rushing Yards per Game, Avg - Rushing Yards per Carry.\r\n");
}

}  // namespace
