// Franchise values (the four ratings, the value and its text, sorting, the printed lines, the
// row click) and the franchise player salary levels.
#include <gtest/gtest.h>

#include "FranchiseFixture.h"
#include "app/AlmanacDlg.h"
#include "franchise/FranchiseSalaryLevelsDlg.h"
#include "franchise/FranchiseValuesDlg.h"

namespace {
using Values = CFranchiseValuesDlg;
}

// Two paths are tested. When the league's extremes are equal there is no range to divide by, so
// the market part is taken as 50. Otherwise a team's rating is its distance from the lowest y, as
// a percentage of the range, times the condition factor, and held between 0 and 99.
TEST(FranchiseValueRules, StadiumRatings) {
    FranchiseLeague L(6, 4);
    int ratings[32] = {};
    // One market factor, plan and condition for all: every rating is f x 50 / 100.
    for (int condition : {0, 5}) {
        for (int t = 0; t < 4; ++t) L.Team(t).SetStadiumCondition(condition);
        Values::StadiumRatings(L.b, 4, ratings);
        // Condition 0 has the factor 50, so 50 x 50 / 100 = 25; condition 5 has 160, so 160 x 50 /
        // 100 = 80.
        for (int t = 0; t < 4; ++t) EXPECT_EQ(ratings[t], condition == 0 ? 25 : 80) << condition;
    }
    // Condition Good (f = 110): extremes of f x (market + range bonus) / 100 over the league.
    for (int t = 0; t < 4; ++t) L.Team(t).SetStadiumCondition(3);
    L.Team(1).SetMarketFactor(40);
    L.Team(2).SetStadiumPlan(1);
    L.Team(2).SetPlanKind(2);
    Values::StadiumRatings(L.b, 4, ratings);
    // y: 22, 44, 110 x 36 / 100 = 39, 22; lo 22, hi 44.
    EXPECT_EQ(ratings[0], std::clamp(110 * ((20 - 22) * 100 / 22) / 100, 0, 99));
    // 18 x 100 / 22 = 81, then 110 x 81 / 100 = 89. Each division drops its fraction, so the order
    // of the steps matters.
    EXPECT_EQ(ratings[1], std::clamp(110 * ((40 - 22) * 100 / 22) / 100, 0, 99));
    // An approved plan of kind 2 counts twice with different sizes: 16 in the league's extremes,
    // 15 in the team's own rating. Here 13 x 100 / 22 = 59 and 110 x 59 / 100 = 64.
    EXPECT_EQ(ratings[2], 110 * ((20 - 22 + 15) * 100 / 22) / 100);  // the own bonus of 15
    // Only the league's teams enter the extremes.
    L.Team(3).SetMarketFactor(500);
    int three[32] = {};
    Values::StadiumRatings(L.b, 3, three);
    EXPECT_EQ(three[1], ratings[1]);
}

// The stadium rating counts twice in the sum: 2 x 25 + 50 + 100 + 100 = 300. The blend is
// multiplied by the salary cap and divided by 10, so a cap of 10 shows the blend itself. ValueText
// takes units of $10,000, so 5 is $50,000.
TEST(FranchiseValueRules, ValuesAndTheirText) {
    EXPECT_EQ(Values::ConditionFactor(2), 90);
    EXPECT_EQ(Values::ConditionFactor(7), 160);
    // v = 249 -> w 499; v = 250 -> 500; v = 300 -> 600; at a cap of 711, w 500 is 35,550.
    EXPECT_EQ(Values::FranchiseValue(0, 49, 100, 100, 10), 499);
    EXPECT_EQ(Values::FranchiseValue(0, 50, 100, 100, 10), 500);
    EXPECT_EQ(Values::FranchiseValue(25, 50, 100, 100, 10), 600);
    EXPECT_EQ(Values::FranchiseValue(0, 50, 100, 100, 711), 35550);
    const struct {
        int units;
        const char* text;
    } texts[] = {{31995, "$319,950,000"}, {100500, "$1,005,000,000"}, {5, "$50,000"},     {0, "$0"},
                 {35550, "$355,500,000"}, {100005, "$1,000,050,000"}, {105, "$1,050,000"}};
    for (const auto& t : texts) EXPECT_EQ(Values::ValueText(t.units), t.text) << t.units;
}

// The driver's steps are queued first and run inside DoModal, so the lambdas fill the local
// vectors while the window is open and the checks on them follow after it closes. The league is
// built before the driver because its constructor resets the headless state.
TEST(FranchiseValuesScreen, RowsSortingPrintingAndTheScheduleOfARow) {
    FranchiseLeague L(6, 4);
    L.Team(2).SetFanLoyalty(100);
    L.Team(3).SetFanLoyalty(30);
    std::vector<std::string> byValue, byTeam, lines;
    int opened = -1;
    headless::Driver drive;
    auto firstColumn = [](CWnd& w) {
        auto* list = static_cast<CListCtrl*>(w.GetDlgItem(Values::IDC_TEAMS));
        std::vector<std::string> texts;
        for (int r = 0; r < list->GetItemCount(); ++r) texts.push_back(list->GetItemText(r, 0));
        return texts;
    };
    drive.Do([&](CWnd& w) { byValue = firstColumn(w); })
        .ColumnClick(Values::IDC_TEAMS, Values::kColTeam)
        .Do([&](CWnd& w) {
            byTeam = firstColumn(w);
            lines = static_cast<Values&>(w).PrintLines();
        })
        .ColumnClick(Values::IDC_TEAMS, Values::kColValue)
        .ColumnClick(Values::IDC_TEAMS, Values::kColValue)
        .Do([&](CWnd& w) { EXPECT_EQ(firstColumn(w), byValue); }, "the value column again: largest first")
        .ClickRow(Values::IDC_TEAMS, 0)
        .End(IDOK);
    Values dlg;
    L.Give(dlg);
    // The hook stands in for the schedule window and records which team the row click asked for.
    dlg.m_openTeamSchedule = [&opened](int team) { opened = team; };
    dlg.DoModal();
    // The most loyal fans make the most valuable franchise; the user's row is marked.
    EXPECT_EQ(byValue.front(), "City2");
    EXPECT_EQ(byValue.back(), "City3");
    EXPECT_EQ(byTeam, (std::vector<std::string>{"**City0", "City1", "City2", "City3"}));
    ASSERT_EQ(lines.size(), 5u);
    // The columns are 24 characters for the team, four of 8 for the ratings and 20 for the value.
    EXPECT_EQ(lines[0], "Team                    Stadium Roster  Support Economy Franchise Value");
    EXPECT_EQ(lines[1].substr(0, 24), "**City0                 ");
    EXPECT_EQ(lines[1].size(), 24u + 4 * 8 + 20);
    // The click was on row 0, but team 2 stands there after the sort. The row must be turned back
    // into its team; passing the row number would give 0.
    EXPECT_EQ(opened, 2);
    // Support ratings: loyalty 100 gives 99, 30 gives 0.
    std::vector<Values::Row> rows = dlg.BuildRows();
    EXPECT_EQ(rows[2].support, 99);
    EXPECT_EQ(rows[3].support, 0);
    EXPECT_EQ(rows[2].value, Values::FranchiseValue(rows[2].stadium, rows[2].roster, 99, rows[2].economy, 755));
}

// Each entry opens a modal window, so a driver that closes it is queued before the command runs.
// The recorded runs are in opening order, which ties the three titles to entries 20, 22 and 23.
TEST(FranchiseValuesScreen, TheAlmanacOpensTheFranchiseScreens) {
    FranchiseLeague L;
    CAlmanacDlg almanac;
    almanac.m_pBlocks = &L.b;
    almanac.m_pColors = L.b.colours.get();
    for (int entry : {20, 22, 23}) {
        EXPECT_TRUE(CAlmanacDlg::IsBuilt(entry)) << entry;
        headless::Driver close;
        close.End(IDOK);
        almanac.RunCommand(entry);
    }
    ASSERT_EQ(headless::ModalRuns().size(), 3u);
    EXPECT_NE(headless::ModalRuns()[0].what.find("Franchise Values"), std::string::npos);
    EXPECT_NE(headless::ModalRuns()[1].what.find("Ticket Prices and Stadium Information"), std::string::npos);
    EXPECT_NE(headless::ModalRuns()[2].what.find("City Rankings"), std::string::npos);
}

// The averages divide by the number of salaries found, up to 5 or 20, and skip those that are not
// positive. In group 1 the zero is left out of both the sum and the divisor: 1300 / 3 = 433, where
// dividing by 4 would give 325.
TEST(FranchiseSalaryLevels, TopSalariesAndAverages) {
    std::vector<PlayerRecord> players(8);
    const struct {
        int group, salary, team;
    } set[] = {{1, 300, 3}, {1, 500, 99}, {1, 500, 49}, {1, 0, 1}, {2, 100, 0}, {2, 50, 2}, {2, 30, 1}, {5, -5, 1}};
    for (size_t i = 0; i < players.size(); ++i) {
        players[i].Clear();
        players[i].SetPositionGroup(set[i].group);
        players[i].SetSalary(0, set[i].salary);
        players[i].SetTeam(set[i].team);
    }
    const int n = static_cast<int>(players.size());
    // Every team, free agents and prospects included; equal top salaries both count.
    const CFranchiseSalaryLevelsDlg::Level qb = CFranchiseSalaryLevelsDlg::LevelOf(players.data(), n, 1);
    EXPECT_EQ(qb.top, 500);
    EXPECT_EQ(qb.top5, (500 + 500 + 300) / 3);
    EXPECT_EQ(qb.top20, qb.top5);
    const CFranchiseSalaryLevelsDlg::Level rb = CFranchiseSalaryLevelsDlg::LevelOf(players.data(), n, 2);
    EXPECT_EQ(rb.top5, (100 + 50 + 30) / 3);
    const CFranchiseSalaryLevelsDlg::Level none = CFranchiseSalaryLevelsDlg::LevelOf(players.data(), n, 5);
    // Group 5 holds nothing but a salary of -5, so no salary counts, and the level must be 0
    // without dividing by zero.
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.top5, 0);

    FranchiseLeague L;
    L.b.players = players;
    // The player count is stored apart from the vector, so it has to be set to match.
    L.b.counts->SetPlayers(n);
    std::vector<std::string> rows;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto* list = static_cast<CListCtrl*>(w.GetDlgItem(CFranchiseSalaryLevelsDlg::IDC_LEVELS));
            for (int r = 0; r < list->GetItemCount(); ++r)
                rows.push_back(list->GetItemText(r, 0) + " " + list->GetItemText(r, 1) + " " + list->GetItemText(r, 2));
        })
        .End(IDOK);
    CFranchiseSalaryLevelsDlg dlg;
    L.Give(dlg);
    dlg.DoModal();
    ASSERT_EQ(rows.size(), 16u);
    // Salaries are in units of $10,000: 500 is $5,000,000, and the average of 433 is $4,330,000.
    EXPECT_EQ(rows[0], "Quarterback $5,000,000 $4,330,000");
    EXPECT_EQ(rows[4], "Wide Receiver $0 $0");
    EXPECT_EQ(rows[15], "Safety $0 $0");
}
