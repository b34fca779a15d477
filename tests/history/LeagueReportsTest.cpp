// The league reports over a small league: attendance and balance sheets of finished seasons,
// average ages and cohesion, every team's history and head-to-head records, and the week's
// standout players.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/AttendanceReportDlg.h"
#include "history/BalanceSheetDlg.h"
#include "history/PlayersOfWeekDlg.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamUnitsReportDlg.h"
#include "history/TeamVictoriesDlg.h"
#include "history/TeamVsTeamDlg.h"
#include "season/FranchiseBusiness.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps just the cell texts, so that a whole table can be compared in one expectation while icons
// are checked separately.
Rows CellsOf(const std::vector<ReportRow>& rows) {
    Rows cells;
    for (const ReportRow& r : rows) cells.push_back(r.cells);
    return cells;
}

// The item data of a screen's list in row order, read while it runs.
std::vector<int> Order(CMarrList& list) {
    // Item data identifies what a row stands for whatever its place on the screen, so the result
    // shows how the list is sorted.
    std::vector<int> order;
    for (int i = 0; i < list.GetItemCount(); ++i) order.push_back(static_cast<int>(list.GetItemData(i)));
    return order;
}

// Each test gets a fixture, and so a league, of its own; nothing set in one test reaches the next.
// Seasons are counted backwards: with 2004 under way, Season(1) is 2003 and Season(2) is 2002.
// Finish has to come before anything is written to those two, since it puts them in place.
class Seasons : public ::testing::Test {
protected:
    // `finished` seasons behind the one under way (2004).
    void Finish(int finished) {
        for (int k = 0; k < finished; ++k) L.blocks.InsertNewSeasonHistory();
    }
    SeasonHistoryRecord& Season(int r) { return L.blocks.histories[static_cast<size_t>(r)]; }
    HistoryLeague L{6};
};

// ---- attendance and balance sheets --------------------------------------------------------------

TEST_F(Seasons, AttendanceWithItsShareOfSeatsAndItsTrend) {
    Finish(2);
    // Attendance is stored in hundreds: 654 prints as 65,400. The share of seats is 654 / 686 =
    // 95.3%, and the trend against the 600 of the year before is 654 / 600, or +9%. Team 2 gets
    // the same two figures the other way round: 600 / 654 is a fall of 8%.
    Season(1).SetAttendance(1, 654), Season(1).SetStadiumSeats(1, 686), Season(2).SetAttendance(1, 600);
    Season(1).SetAttendance(2, 600), Season(2).SetAttendance(2, 654);
    Season(1).SetStadiumSeats(2, 0);  // no seats recorded
    CAttendanceReportDlg report;
    L.Fill(report);
    EXPECT_EQ(report.Years(), (std::vector<int>{2003, 2002}));
    Rows rows = CellsOf(report.BuildRows(1));
    // A team with no attendance in either year gets +0% as long as an earlier season exists; the
    // dashes further down are for a season with none before it. The asterisks mark the user's
    // team.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"**City0 Team0", "0", "0.0", "+0%"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"City1 Team1", "65,400", "95.3", "+9%"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"City2 Team2", "60,000", "0.0", "-8%"}));
    // The sort key is the signed whole percentage, not the printed text, so falls and rises
    // compare as numbers.
    EXPECT_EQ(report.RowOf(2).keys[CAttendanceReportDlg::kColTrend], -8);
    // The oldest season has none before it: its trends sort last.
    rows = CellsOf(report.BuildRows(2));
    EXPECT_EQ(rows[1][3], "---");
    EXPECT_EQ(report.RowOf(1).keys[CAttendanceReportDlg::kColTrend], CAttendanceReportDlg::kNoTrend);
    report.SetSortColumn(CAttendanceReportDlg::kColTrend);
    // The rows of 2002 were built last and have no trends, so 2003 is built again before
    // comparing. A negative result puts the first team ahead: +9 goes before -8.
    report.BuildRows(1);
    EXPECT_LT(report.CompareRows(1, 2), 0);
    report.SetSortColumn(CAttendanceReportDlg::kColTeam);
    EXPECT_LT(report.CompareRows(0, 1), 0) << "the user's marked team first";
}

TEST_F(Seasons, TheAttendanceScreenSortsAndOpensTheTeamsSchedule) {
    Finish(1);
    // Attendance rises with the team number, so team 31 with 531 must lead a list sorted from the
    // best down. A list left in team order would start with 0.
    for (int t = 0; t < 32; ++t) Season(1).SetAttendance(t, 500 + t);
    CAttendanceReportDlg report;
    L.Fill(report);
    std::vector<int> opening;
    headless::Driver drive;
    drive.Do([&](CWnd&) { opening = Order(report.m_list); }).ClickRow(CAttendanceReportDlg::IDC_TEAMS, 0).End(IDOK);
    // The click on row 0 opens a second modal screen inside the first, and this driver runs it. It
    // has to be set up before DoModal, which returns only when both are closed. The cast relies on
    // that second screen being the schedule.
    headless::Driver schedule;
    schedule.Do([](CWnd& w) { EXPECT_EQ(static_cast<CTeamScheduleDlg&>(w).m_nTeam, 31); }).End(IDOK);
    report.DoModal();
    ASSERT_EQ(opening.size(), 32u);
    EXPECT_EQ(opening.front(), 31) << "the best attendance first";
    EXPECT_EQ(headless::ModalRuns().size(), 2u);
}

TEST_F(Seasons, BalanceSheetAgainstTheSeasonBefore) {
    Finish(2);
    // Amounts are stored in units of 10,000 dollars: 3000 prints as $30,000,000. Revenues come to
    // 3000 + 1000 = 4000 against 2500 the year before, hence +60%. The result is 4000 - 4500 =
    // -500 against 2500 - 5000 = -2500, and losses print in parentheses.
    Season(1).SetTeamTable(kLineTelevision, 0, 3000);
    Season(1).SetTeamTable(kLineTickets, 0, 1000);
    Season(1).SetTeamTable(kLineSalaries, 0, 4500);
    Season(2).SetTeamTable(kLineTelevision, 0, 2500);
    Season(2).SetTeamTable(kLineSalaries, 0, 5000);
    CBalanceSheetDlg sheet;
    L.Fill(sheet);
    sheet.Show(0, 1);
    const std::vector<ReportRow> rows = sheet.BuildRows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"Television Contract", "$30,000,000", "$25,000,000", "+20%"}));
    // Tickets brought in nothing in 2002, so there is no percentage to work out and the cell falls
    // back to +0%. This differs from the dashes of a season that has no predecessor at all.
    EXPECT_EQ(rows[1].cells[3], "+0%") << "no base the year before";
    EXPECT_EQ(rows[6].cells, (std::vector<std::string>{"**Total Revenues", "$40,000,000", "$25,000,000", "+60%"}));
    // Salaries are the one expense set, so this row comes to 4500 units.
    EXPECT_EQ(rows[14].cells[1], "$45,000,000");
    // A loss in both years, smaller this year: "+" over a base not above 0.
    EXPECT_EQ(rows[15].cells, (std::vector<std::string>{"$$Profit", "($5,000,000)", "($25,000,000)", "+0%"}));
    EXPECT_EQ((std::vector<int>{rows[0].icon, rows[7].icon, rows[15].icon}), (std::vector<int>{110, 109, 116}));
    // The oldest season has nothing to compare with.
    sheet.Show(0, 2);
    EXPECT_EQ(sheet.BuildRows()[0].cells,
              (std::vector<std::string>{"Television Contract", "$25,000,000", "---", "---"}));
}

TEST_F(Seasons, TheBalanceSheetKeepsOneChoiceWhenTheOtherChanges) {
    Finish(2);
    // The amount exists for team 5 in 2002 alone. If picking the team put the year back to the
    // newest, or picking the year had been lost, the cell would not read $7,000,000.
    Season(2).SetTeamTable(kLineTelevision, 5, 700);
    CBalanceSheetDlg sheet;
    L.Fill(sheet);
    std::vector<std::string> seen;
    headless::Driver drive;
    // The years are listed newest first, so entry 1 is 2002. The year is chosen before the team so
    // that the second choice has something to preserve.
    drive.SelectCombo(CBalanceSheetDlg::IDC_YEAR, 1)
        .SelectComboText(CBalanceSheetDlg::IDC_TEAM, "City5 Team5")
        .Do([&](CWnd&) {
            seen.push_back(sheet.m_list.GetItemText(0, 1));
            // The year in view is the heading of column 1. GetColumn copies a heading only when
            // the mask asks for text and a buffer with its size is supplied.
            LVCOLUMN column{};
            char heading[16] = {};
            column.mask = LVCF_TEXT;
            column.pszText = heading;
            column.cchTextMax = sizeof heading;
            sheet.m_list.GetColumn(1, &column);
            seen.push_back(heading);
        })
        .End(IDOK);
    sheet.DoModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"$7,000,000", "2002"}));
}

// ---- ages and cohesion -------------------------------------------------------------------------

TEST_F(Seasons, AverageAgesCountActivePlayersByUnit) {
    // Ages follow from the birth year and the season under way, 2004: born in 1980 gives 24. A
    // roster status of 0 is an active player.
    auto place = [&](int i, int team, int group, int born, int status) {
        L.P(i).SetTeam(team), L.P(i).SetPositionGroup(group), L.P(i).SetBirthYear(born);
        L.P(i).SetRosterStatus(status);
    };
    place(0, 1, 1, 1980, 0);  // a quarterback of 24
    place(1, 1, 16, 1977, 0);  // a safety of 27
    place(2, 1, 10, 1964, 0);  // a kicker of 40: all players only
    // Born in 1950, he would be 54 and easy to notice: counted in, he would lift the average of
    // all players from 28.0 to 33.2.
    place(3, 1, 2, 1950, 1);  // on injured reserve: not counted
    place(4, kTeamFreeAgent, 1, 1950, 0);
    place(5, 1, 5, 1983, 0);  // a receiver of 21
    CAverageAgeDlg ages;
    L.Fill(ages);
    // The dialog is not run here, so the averages are computed by hand before the rows are built
    // from them.
    ages.ComputeValues();
    const std::vector<ReportRow> rows = ages.BuildRows();
    // The quarterback and the receiver share a unit: (24 + 21) / 2 = 22.5. The safety stands alone
    // with 27.0. All four active players, kicker included, give (24 + 27 + 40 + 21) / 4 = 28.0.
    // Units without players show 0.0 instead of dividing by zero.
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"", "22.5", "0.0", "0.0", "27.0", "28.0"}));
    // Keys hold tenths of a year, so 28.0 is 280.
    EXPECT_EQ(ages.Key(1, 4), 280);
    EXPECT_EQ(ages.Key(2, 4), 0) << "a team without players";
    EXPECT_EQ(CAverageAgeDlg::UnitOfGroup(9), 0);
    EXPECT_EQ(CAverageAgeDlg::UnitOfGroup(14), CAverageAgeDlg::kColDefensiveFront);
    ages.SetSortColumn(CAverageAgeDlg::kColAllPlayers);
    EXPECT_LT(ages.CompareRows(1, 2), 0) << "oldest first";
}

TEST_F(Seasons, CohesionShowsEachRatingAsAGrade) {
    // Rating k of a team appears in column k + 1, after the name: rating 3 of 19 is expected in
    // the last column.
    L.Team(3).SetCohesion(0, 80), L.Team(3).SetCohesion(3, 19);
    L.Team(4).SetCohesion(0, 100);
    CTeamCohesionDlg cohesion;
    L.Fill(cohesion);
    // Written after Fill, so that this is the name the screen starts with.
    std::snprintf(cohesion.m_szDisplayNames[3], 64, "Bexley G");
    std::vector<std::string> row;
    std::vector<int> kinds, order;
    headless::Driver drive;
    drive
        .Do([&](CWnd&) {
            // The list is sorted by rating, so team 3 is found by its item data and not by its row
            // number.
            for (int i = 0; i < cohesion.m_list.GetItemCount(); ++i)
                if (cohesion.m_list.GetItemData(i) == 3)
                    for (int c = 0; c < 5; ++c) row.push_back(cohesion.m_list.GetItemText(i, c));
            // The cell text stays the plain number; the cell kind is what makes the list draw a
            // word for it. The name column keeps kind 0.
            for (int c = 0; c < 5; ++c) kinds.push_back(cohesion.m_list.CellKind(c));
            order = Order(cohesion.m_list);
        })
        .End(IDOK);
    cohesion.DoModal();
    EXPECT_EQ(row, (std::vector<std::string>{"Bexley G", "80", "0", "0", "19"}));
    EXPECT_EQ(kinds, (std::vector<int>{0, 2, 2, 2, 2})) << "the rating grade draws the word";
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ((std::vector<int>{order[0], order[1]}), (std::vector<int>{4, 3})) << "the best passing team first";
}

// ---- team histories ------------------------------------------------------------------------------

TEST_F(Seasons, TeamVictoriesOverAllSeasons) {
    TeamRecord& a = L.Team(1);
    // The two teams are chosen to rank differently: team 1 has more wins but 10 of 30 is .333,
    // while team 2 with fewer wins has 9 of 10, or .900. Sorting by record and by percentage must
    // therefore give opposite orders.
    a.SetRegularSeasonWins(10), a.SetRegularSeasonLosses(20), a.SetRegularSeasonTies(0);
    a.SetPlayoffAppearances(2), a.SetPlayoffWins(0), a.SetPlayoffLosses(2), a.SetChampionshipGames(0);
    TeamRecord& b = L.Team(2);
    b.SetRegularSeasonWins(9), b.SetRegularSeasonLosses(1), b.SetRegularSeasonTies(0);
    b.SetPlayoffWins(3), b.SetPlayoffLosses(1), b.SetChampionshipGames(1), b.SetChampionships(1);
    // A tie counts as half a win: two ties are 1 out of 2, or .500. A team without games shows
    // .000.
    L.Team(3).SetRegularSeasonTies(2);
    CTeamVictoriesDlg victories;
    L.Fill(victories);
    const std::vector<ReportRow> rows = victories.BuildRows();
    EXPECT_EQ(rows[0].cells,
              (std::vector<std::string>{"**City0 Team0", "0-0-0", ".000", "0", "0-0", ".000", "0", "0"}));
    EXPECT_EQ(rows[1].cells,
              (std::vector<std::string>{"City1 Team1", "10-20-0", ".333", "2", "0-2", ".000", "0", "0"}));
    EXPECT_EQ(rows[2].cells, (std::vector<std::string>{"City2 Team2", "9-1-0", ".900", "0", "3-1", ".750", "1", "1"}));
    EXPECT_EQ(rows[3].cells[2], ".500") << "only ties";
    victories.SetSortColumn(CTeamVictoriesDlg::kColSeason);
    EXPECT_LT(victories.CompareRows(1, 2), 0) << "wins alone: 10 above 9";
    victories.SetSortColumn(CTeamVictoriesDlg::kColSeasonPct);
    EXPECT_LT(victories.CompareRows(2, 1), 0);
    victories.SetSortColumn(CTeamVictoriesDlg::kColTeam);
    // Team 5 now carries the marker. An asterisk sorts before a letter, so if the marker were
    // compared, City5 would come ahead of City1.
    L.State().SetUserTeam(5);
    EXPECT_GT(victories.CompareRows(5, 1), 0) << "the user's marker takes no part";
    // The argument lists the teams to print. Three lines come before the first of them, and the
    // padding and line ending belong to the expected text.
    const std::vector<std::string> lines = victories.PrintLines({2});
    EXPECT_EQ(lines[3], "City2 Team2       9-1-0       .900   0       3-1         .750   1      1      \r\n");
}

TEST_F(Seasons, HeadToHeadRecordsWithTheAllTeamsRowLast) {
    TeamRecord& user = L.Team(0);
    // Ties are half wins here too. Against team 2, one win and one tie give 1.5 / 2 = .750. The
    // totals are 4-3-1, and 4.5 / 8 = .5625 rounds to .563.
    user.SetHeadToHeadWins(1, 2), user.SetHeadToHeadLosses(1, 1);
    user.SetHeadToHeadWins(2, 1), user.SetHeadToHeadTies(2, 1);
    user.SetHeadToHeadWins(3, 1), user.SetHeadToHeadLosses(3, 2);
    // Set for team 5 alone and used after the switch below; it must not show while team 0 is the
    // one in view.
    L.Team(5).SetHeadToHeadWins(1, 7);
    CTeamVsTeamDlg vs;
    L.Fill(vs);
    // The dialog is not run, so the labels that TeamOfLabel looks up later are built by hand.
    vs.BuildLabels();
    EXPECT_EQ(vs.Team(), 0);
    const std::vector<ReportRow> rows = vs.BuildRows();
    ASSERT_EQ(rows.size(), 32u) << "31 opponents and all teams";
    // A team is not listed against itself, so for team 0 the first row is team 1.
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"City1 Team1", "2", "1", "0", ".667"}));
    EXPECT_EQ(rows[1].cells[4], ".750");
    EXPECT_EQ(rows[2].cells[4], ".333");
    EXPECT_EQ(rows[3].cells[4], ".000");
    EXPECT_EQ(rows.back().cells, (std::vector<std::string>{"$$All Teams", "4", "3", "1", ".563"}));
    // The totals have more wins than any single opponent and would lead an ordinary sort by wins.
    // They stay last for each column, whichever side of the comparison they are on.
    for (int column = 0; column < CTeamVsTeamDlg::kColumns; ++column) {
        vs.SetSortColumn(column);
        EXPECT_LT(vs.CompareRows(1, CTeamVsTeamDlg::kAllTeamsRow), 0) << column;
        EXPECT_GT(vs.CompareRows(CTeamVsTeamDlg::kAllTeamsRow, 7), 0) << column;
    }
    EXPECT_FALSE(vs.ShowTeam(0)) << "the team shown already";
    EXPECT_TRUE(vs.ShowTeam(vs.TeamOfLabel("City5 Team5")));
    EXPECT_EQ(vs.BuildRows()[1].cells, (std::vector<std::string>{"City1 Team1", "7", "0", "0", "1.000"}));
    EXPECT_EQ(vs.PrintLines({1})[0], "Team vs Team Records - City5 Team5");
}

TEST_F(Seasons, TheHeadToHeadScreenOpensAnOpponentsScheduleAndNotTheTotals) {
    CTeamVsTeamDlg vs;
    L.Fill(vs);
    int shown = -1;
    headless::Driver drive;
    // After the click on the team heading, row 0 is City1. The totals row is clicked first and
    // must open nothing. Its number is known only once the list is filled, which is why that click
    // sits inside a step of its own.
    drive.Do([&](CWnd&) { shown = vs.Team(); })
        .ColumnClick(CTeamVsTeamDlg::IDC_RECORDS, 0)
        .Do([&](CWnd& w) { headless::ClickRow(w, CTeamVsTeamDlg::IDC_RECORDS, vs.m_list.GetItemCount() - 1); })
        .ClickRow(CTeamVsTeamDlg::IDC_RECORDS, 0)
        .End(IDOK);
    headless::Driver schedule;
    schedule.Do([](CWnd& w) { EXPECT_EQ(static_cast<CTeamScheduleDlg&>(w).m_nTeam, 1); }).End(IDOK);
    vs.DoModal();
    EXPECT_EQ(shown, 0) << "the user's team";
    EXPECT_EQ(headless::ModalRuns().size(), 2u) << "the all-teams row opened nothing";
}

// ---- players of the week ------------------------------------------------------------------------

TEST_F(Seasons, PlayersOfTheWeekMarkTheBestOfEachSide) {
    // What a statistic means depends on the position group. A quarterback has attempts before
    // completions, so 30, 20 prints as 20-for-30; a receiver has targets last, though they print
    // second; a defender has sacks in tenths, so 15 prints as 1.5.
    auto entry = [&](int slot, int player, int score, int group, int team, std::vector<int> stats) {
        WeekPerformanceEntry& e = L.blocks.weekPerformances[static_cast<size_t>(slot)];
        e.SetPlayer(player), e.SetScore(score), e.SetGroup(group), e.SetTeam(team);
        for (size_t k = 0; k < stats.size(); ++k) e.SetStat(static_cast<int>(k), stats[k]);
    };
    // Cleared slots are left out of the list, so the gaps between the slots filled below leave no
    // blank rows.
    for (WeekPerformanceEntry& e : L.blocks.weekPerformances) e.Clear();
    L.P(2).SetJunior(1);
    entry(0, 0, 90, 1, 0, {30, 20, 250, 2, 1});
    entry(3, 1, 95, 10, 1, {3, 4, 47, 2, 2});  // the best offensive score: a kicker
    entry(4, 2, 95, 4, 2, {6, 110, 1, 9});  // the same score later in the table
    entry(7, 3, 60, 16, 3, {5, 2, 15, 1, 3});
    entry(8, 4, 70, 11, 3, {4, 1, 20, 0, 0});
    entry(9, 5, 70, 13, 4, {7, 3, 0, 1, 1});  // ties the best defensive score, later
    CPlayersOfWeekDlg week;
    L.Fill(week);
    const std::vector<ReportRow> rows = week.BuildRows();
    EXPECT_EQ(CellsOf(rows),
              (Rows{
                  {"First0 Last0", "QB", "City0", "20-for-30, 250 yds, 2 TD, 1 Int"},
                  {"**First1 Last1", "K", "City1", "3-4 FG, 47 Lg, 2-2 PAT"},
                  {"First2 Last2 Jr.", "TE", "City2", "6 receptions (9 targets), 110 yds, 1 TD"},
                  {"First3 Last3", "S", "City3", "5 Tck, 2 Ast, 1.5 Sck, 1 Int, 3 Defn"},
                  {"$$First4 Last4", "DE", "City3", "4 Tck, 1 Ast, 2.0 Sck, 0 Int, 0 Defn"},
                  {"First5 Last5", "ILB", "City4", "7 Tck, 3 Ast, 0.0 Sck, 1 Int, 1 Defn"},
              }));
    // The best of each side has an icon of its own, and the others share one. On equal scores the
    // earlier slot wins: player 1 over 2, and player 4 over 5.
    EXPECT_EQ((std::vector<int>{rows[1].icon, rows[4].icon, rows[0].icon}), (std::vector<int>{109, 113, 116}));
    // By statistics: the groups in order, the best first within one.
    week.SetSortColumn(CPlayersOfWeekDlg::kColStatistics);
    EXPECT_LT(week.CompareRows(0, 2), 0) << "QB before TE";
    EXPECT_LT(week.CompareRows(5, 3), 0) << "ILB before S";
    // Tackles 5, sacks in tenths 15 and one interception, plus 10000, make 10021. The two assists
    // and the three under Defn add nothing.
    EXPECT_EQ(week.Slots()[3].statsKey, 5 + 15 + 1 + 10000);
    week.SetSortColumn(CPlayersOfWeekDlg::kColName);
    // Row 1 carries a marker that would sort ahead of a letter; the names are compared without it.
    EXPECT_LT(week.CompareRows(0, 1), 0);
}

TEST_F(Seasons, APlayerOfTheWeekOpensHisReportAmongTheListed) {
    for (WeekPerformanceEntry& e : L.blocks.weekPerformances) e.Clear();
    // The slots hold players 4, 3 and 2 with 50, 60 and 70 yards on equal scores, so the order on
    // screen is the reverse of the table's.
    for (int k = 0; k < 3; ++k) {
        WeekPerformanceEntry& e = L.blocks.weekPerformances[static_cast<size_t>(k)];
        e.SetPlayer(4 - k), e.SetScore(10), e.SetGroup(2), e.SetTeam(0), e.SetStat(1, 50 + 10 * k);
    }
    CPlayersOfWeekDlg week;
    L.Fill(week);
    std::vector<int> opened;
    // Stands in for opening the report. The clicked position is added after the players, so one
    // comparison covers both: row 1 is player 3 in the list 2, 3, 4.
    week.m_openPlayerReport = [&](const std::vector<int>& players, int position) {
        opened = players;
        opened.push_back(position);
    };
    headless::Driver drive;
    drive.ClickRow(CPlayersOfWeekDlg::IDC_PLAYERS, 1).End(IDOK);
    week.DoModal();
    EXPECT_EQ(opened, (std::vector<int>{2, 3, 4, 1})) << "most yards first: players 2, 3, 4";
}

}  // namespace
