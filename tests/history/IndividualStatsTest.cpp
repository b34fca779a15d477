// The individual statistics: the pages' formulas and qualifiers worked by hand, the display
// names, and the screen's filters, sort, player rows and print run headless.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/IndividualStatsDlg.h"

namespace {

using namespace IndividualStats;

// Builds a cleared record holding only the listed season totals. The cases below lean on that: a
// total left out counts as zero, which is how they reach the rows with no catches or no passing
// plays.
PlayerRecord With(std::initializer_list<std::pair<int, int>> totals) {
    PlayerRecord p;
    p.Clear();
    for (const auto& [stat, value] : totals) p.SetSeasonTotal(stat, value);
    return p;
}

// PasserRating takes attempts, completions, yards, touchdowns and interceptions in that order and
// returns the rating in tenths. Its steps work on whole numbers and drop fractions as they go, so
// these cases pin the truncation as well as the formula: the first sum is 6039, and 6039 / 6 =
// 1006.5 becomes 1006.
TEST(IndividualStatFormulas, PasserRatingWorkedByHand) {
    // 20 of 30 for 250 yards, 2 touchdowns, 1 interception: P 6666, A 833, I 333, T 666;
    // a 1833, b 1332, c 1542, d 1332; (a + b + c + d) / 6 = 1006.
    EXPECT_EQ(PasserRating(30, 20, 250, 2, 1), 1006);
    // The cap is 2375 a term, and 4 x 2375 / 6 = 1583. Ten completions in ten attempts would give
    // 3500 for the first term without it.
    EXPECT_EQ(PasserRating(10, 10, 300, 5, 0), 1583) << "every term at its cap";
    // Here the interception term would be 2375 - 12500 and the completion term -1500. Both stop at
    // 0 and so cannot pull the sum below zero.
    EXPECT_EQ(PasserRating(10, 0, 0, 0, 5), 0) << "every term at its floor";
    // Zero attempts must not divide by zero. The shares count as 0, the completion and yardage
    // terms fall to their floor, and 2375 / 6 = 395 is left.
    EXPECT_EQ(PasserRating(0, 0, 0, 0, 0), 395) << "no attempts: only the interception term stands";
    // 12 of 22 for 132 yards, a touchdown, 2 interceptions: a 1227, b 750, d 908, and with
    // I = 909 the term c = trunc(2375 - 2272.5) = 102 (not 2375 - 2272 = 103): 2987 / 6 = 497.
    EXPECT_EQ(PasserRating(22, 12, 132, 1, 2), 497);

    const PlayerRecord p = With({{kStatPassAttempts, 30},
                                 {kStatPassCompletions, 20},
                                 {kStatPassYards, 250},
                                 {kStatPassTouchdowns, 2},
                                 {kStatPassInterceptions, 1}});
    IndividualStatRow row;
    row.Clear();
    // The percentage, average and rating columns are not season totals. ComputeRow has to fill
    // them into the row before CellText or SortValue reads them.
    ComputeRow(kCategoryPassing, p, row);
    const auto& columns = PageOf(kCategoryPassing).columns;
    EXPECT_EQ(CellText(columns[6], p, row), "66.6");
    EXPECT_EQ(CellText(columns[8], p, row), "8.33");
    EXPECT_EQ(CellText(columns[14], p, row), "100.6");
    // Sorting uses the stored whole number, not the text: 1006 is shown as 100.6.
    EXPECT_EQ(SortValue(columns[14], p, row), 1006);
}

TEST(IndividualStatFormulas, AveragesAndPercentagesOfTheOtherPages) {
    // The expected texts are cut, not rounded: 171 yards on 4 punts is 42.75 and shows 42.7.
    // Negative figures are cut toward zero, so -4 yards on 3 rushes shows -1.3. A zero divisor
    // gives 0.0, as for the receiver with 4 targets and no catch. Sacks are held in tenths, which
    // is why the pressure figure multiplies them by 100 but hurries and blocked kicks by 1000. The
    // coverage figure has no floor at zero: (0 - 30 x 3) x 100 / 10 + 200 = -700, shown as -70.0.
    const struct {
        int category;
        PlayerRecord p;
        int column;
        const char* text;
    } cases[] = {
        {kCategoryRushing, With({{kStatRushAttempts, 3}, {kStatRushYards, -4}}), 6, "-1.3"},
        {kCategoryReceiving, With({{kStatTargets, 4}, {kStatPassPlays, 30}}), 7, "0.0"},
        {kCategoryReceiving, With({{kStatTargets, 4}, {kStatPassPlays, 30}}), 13, "13.3"},
        {kCategoryReturns, With({{kStatKickReturns, 3}, {kStatKickReturnYards, 70}}), 10, "23.3"},
        {kCategoryKicking, With({{kStatPunts, 4}, {kStatPuntYards, 171}}), 11, "42.7"},
        // (25 x 100 + (10 + 2) x 1000) / 400 = 36; (50 + 20) x 1000 / (400 + 600) = 70.
        {kCategoryDefense, With({{kStatSacks, 25}, {kStatHurries, 10}, {kStatBlockedKicks, 2}, {kStatPassPlays, 400}}),
         11, "3.6"},
        {kCategoryDefense, With({{kStatTackles, 50}, {kStatAssists, 20}, {kStatPassPlays, 400}, {kStatRunPlays, 600}}),
         12, "7.0"},
        {kCategoryDefense, With({{kStatSacks, 15}}), 6, "1.5"},
        // (2 x 6 + 1 x 11 - 10 x 3) x 100 / 200 + 200 = 197; without passing plays 0.
        {kCategoryPassCover,
         With({{kStatPassesDefended, 2}, {kStatInterceptions, 1}, {kStatCatchesAllowed, 10}, {kStatPassPlays, 200}}),
         10, "19.7"},
        {kCategoryPassCover,
         With({{kStatPassesDefended, 0}, {kStatInterceptions, 0}, {kStatCatchesAllowed, 30}, {kStatPassPlays, 10}}), 10,
         "-70.0"},
        {kCategoryPassCover, With({{kStatInterceptions, 1}}), 10, "0.0"},
        {kCategoryBlocking, With({{kStatKeyRunBlocks, 7}, {kStatKeyRunBlocksOther, 20}}), 6, "35.0"},
        {kCategoryBlocking, With({{kStatSacksAllowed, 30}, {kStatPassPlays, 400}}), 9, "7.5"},
        {kCategoryBlocking, With({{kStatKeyRunBlocksOther, 20}, {kStatRunPlays, 300}}), 11, "6.6"},
    };
    for (const auto& c : cases) {
        // A fresh row for each case keeps figures computed for one page from showing up under
        // another.
        IndividualStatRow row;
        row.Clear();
        ComputeRow(c.category, c.p, row);
        const Column& column = PageOf(c.category).columns[static_cast<size_t>(c.column)];
        EXPECT_EQ(CellText(column, c.p, row), c.text) << PageOf(c.category).title << " column " << column.heading;
    }
}

// Most cases sit at or just under a minimum, so a changed factor or a changed rounding shows.
// Passing asks for 14 attempts a game: 14 x 16 = 224 passes and 223 fails. Where a page counts two
// totals, either one alone must reach the minimum: 5 punt returns and 5 kick returns after 5 games
// fail against 6, because they are not added together.
TEST(IndividualStatFormulas, QualifiersPerTeamGameAndForPlayersWithoutATeam) {
    // Passed in place of a game count, -1 selects a fixed minimum for players without a team. It
    // differs from 0, a team that has not played yet, where a single pass attempt is enough. The
    // fixed minimums tested here match a 16-game season, such as 224 attempts or 6.25 x 16 = 100
    // rushes.
    constexpr int kNoTeam = -1;
    const struct {
        int category;
        PlayerRecord p;
        int games;
        bool qualifies;
    } cases[] = {
        {kCategoryPassing, With({{kStatPassAttempts, 1}}), 0, true},
        {kCategoryPassing, With({{kStatPassAttempts, 223}}), 16, false},
        {kCategoryPassing, With({{kStatPassAttempts, 224}}), 16, true},
        {kCategoryPassing, With({{kStatPassAttempts, 223}}), kNoTeam, false},
        {kCategoryPassing, With({{kStatPassAttempts, 224}}), kNoTeam, true},
        {kCategoryRushing, With({{kStatRushAttempts, 18}}), 3, true},  // trunc(6.25 x 3) = 18
        {kCategoryRushing, With({{kStatRushAttempts, 17}}), 3, false},
        {kCategoryRushing, With({{kStatRushAttempts, 100}}), kNoTeam, true},
        {kCategoryReceiving, With({{kStatTargets, 9}}), 1, false},  // catches count, not targets
        {kCategoryReceiving, With({{kStatCatches, 31}}), kNoTeam, false},
        {kCategoryReturns, With({{kStatKickReturns, 6}}), 5, true},  // trunc(1.25 x 5) = 6
        {kCategoryReturns, With({{kStatPuntReturns, 5}, {kStatKickReturns, 5}}), 5, false},
        {kCategoryReturns, With({{kStatPuntReturns, 20}}), kNoTeam, true},
        {kCategoryKicking, With({{kStatPunts, 10}}), 4, true},  // a punter without kicks
        {kCategoryKicking, With({{kStatFieldGoalsAttempted, 3}}), 4, false},
        {kCategoryKicking, With({{kStatFieldGoalsAttempted, 16}}), kNoTeam, true},
        {kCategoryKicking, With({{kStatPunts, 39}}), kNoTeam, false},
        {kCategoryDefense, With({{kStatTackles, 1}, {kStatSacks, 10}}), 4, true},  // trunc(2.5 x 4) tenths
        {kCategoryDefense, With({{kStatTackles, 7}, {kStatSacks, 9}}), 4, false},
        {kCategoryDefense, With({{kStatTackles, 1}, {kStatSacks, 40}}), kNoTeam, true},
        {kCategoryPassCover, With({{kStatInterceptions, 1}}), 1, true},  // at least one of either
        {kCategoryPassCover, With({{kStatPassesDefended, 1}}), 0, true},
        {kCategoryPassCover, With({{kStatInterceptions, 2}}), 15, false},  // trunc(0.2 x 15) = 3
        {kCategoryPassCover, With({{kStatInterceptions, 2}, {kStatPassesDefended, 5}}), kNoTeam, false},
        {kCategoryPassCover, With({{kStatPassesDefended, 6}}), kNoTeam, true},
        {kCategoryBlocking, With({{kStatKeyRunBlocksOther, 32}}), kNoTeam, true},
        {kCategoryBlocking, With({{kStatKeyRunBlocksOther, 7}}), 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qualifies(c.category, c.p, c.games), c.qualifies)
            << PageOf(c.category).title << " after " << c.games << " games";
    // Without a rule of its own the page lists the same players under both filters, which the
    // screen test further down confirms.
    EXPECT_FALSE(HasQualifierRule(kCategoryMisc));
    // Being listed and qualifying are separate questions: one target lists a receiver, while his
    // qualifier counts catches.
    EXPECT_TRUE(IsActive(kCategoryReceiving, With({{kStatTargets, 1}})));
    EXPECT_TRUE(IsActive(kCategoryMisc, With({{kStatPoints, 6}})));
    EXPECT_FALSE(IsActive(kCategoryDefense, With({{kStatSacks, 10}}))) << "a defender is listed by his tackles";
}

// When a cut is due, the last name keeps what the first name leaves of 20 characters, but at least
// 10. The suffix counts as part of the last name and can be lost with the cut.
TEST(IndividualStatFormulas, LongNamesAreCutToFit) {
    EXPECT_EQ(DisplayName("Christopherson", true, "Maximilian"), "Christophe, Maximilian");
    // Alexander takes 9 of the 20 characters, so 11 remain for the last name.
    EXPECT_EQ(DisplayName("Montgomerywood", false, "Alexander"), "Montgomeryw, Alexander");
    EXPECT_EQ(DisplayName("Smith", false, "Christopher"), "Smith, Christopher");
    EXPECT_EQ(DisplayName("Lee", true, "Bartholomew-Alexander"), "Lee Jr., Bartholomew-Alexander")
        << "a short last name keeps the first name whole";
}

// The screen over a few passers: 0 and 1 of the user's team 0, 2 of team 1, 3 a free agent,
// 4 of team 1 with too few attempts, 5 a kicker of team 0.
class IndividualStatsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const int teams[] = {0, 0, 1, kTeamFreeAgent, 1, 0};
        const int attempts[] = {300, 250, 280, 230, 10, 0};
        // Half the passes completed at about 7 yards each gives players 0 to 3 the same rating:
        // (1000 + 1000 + 2375 + 0) / 6 = 729. Player 3's extra yards make one term 1002, which the
        // division drops again. Changing these numbers changes which player stands in the first
        // row, and the tests read that row.
        for (int i = 0; i < 6; ++i) {
            L.P(i).SetTeam(teams[i]);
            L.P(i).SetSeasonTotal(kStatPassAttempts, attempts[i]);
            L.P(i).SetSeasonTotal(kStatPassCompletions, attempts[i] / 2);
            L.P(i).SetSeasonTotal(kStatPassYards, attempts[i] * 7 + i);
        }
        // With no pass attempts the kicker stays off the passing page, while his points put him on
        // the miscellaneous one.
        L.P(5).SetPositionGroup(kGroupK);
        L.P(5).SetSeasonTotal(kStatFieldGoalsAttempted, 20);
        L.P(5).SetSeasonTotal(kStatPoints, 70);
        L.P(2).SetSeasonTotal(kStatPoints, 6);
        L.blocks.cityAbbrevs[1].Set("AAA");  // team 1 sorts first among the teams
        // Teams 0 and 1 have played 16 games.
        for (int w = 5; w < 21; ++w) L.Result(w, 0, 1, 20, 10);
        L.Fill(dlg);
        // Stands in for the player report: it records the list and the position handed over, so no
        // second screen has to run.
        dlg.m_openPlayerReport = [this](const std::vector<int>& players, int position) {
            reportPlayers = players;
            reportPosition = position;
        };
    }
    // Returns the player indices in the order of the rows on display. The cast holds because the
    // driver hands its steps the statistics dialog itself.
    std::vector<int> Shown(CWnd& wnd) {
        auto& d = static_cast<CIndividualStatsDlg&>(wnd);
        return CHistoryScreenDlg::ItemOrder(d.m_list);
    }

    // The league is declared before the dialog, so it is built first and destroyed last. Its six
    // players are the ones SetUp places.
    HistoryLeague L{6};
    CIndividualStatsDlg dlg;
    std::vector<int> reportPlayers;
    int reportPosition = -1;
};

// The steps are only queued here and run inside DoModal. What they see is therefore copied into
// locals and checked after the screen has closed.
TEST_F(IndividualStatsScreen, FiltersMarksAndTeamColumn) {
    using D = CIndividualStatsDlg;
    std::vector<int> qualifiers, all, oneTeam, byTeam;
    std::string userCell, agentTeam, oneTeamCell;
    bool comboOff = false, comboOn = false;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            qualifiers = Shown(w);
            userCell = dlg.m_list.GetItemText(0, 0);
            comboOff = !w.GetDlgItem(D::IDC_TEAM)->IsWindowEnabled();
        })
        .Click(D::IDC_VIEW_ALL_PLAYERS)
        .Do([&](CWnd& w) {
            all = Shown(w);
            // Player 3 is searched for by item data because his row number depends on the current
            // sort.
            for (int i = 0; i < dlg.m_list.GetItemCount(); ++i)
                if (dlg.m_list.GetItemData(i) == 3) agentTeam = dlg.m_list.GetItemText(i, 1);
        })
        .ColumnClick(D::IDC_STATS, 1)
        .Do([&](CWnd& w) { byTeam = Shown(w); })
        .Click(D::IDC_VIEW_ONE_TEAM)
        .Do([&](CWnd& w) {
            oneTeam = Shown(w);
            oneTeamCell = dlg.m_list.GetItemText(0, 0);
            comboOn = w.GetDlgItem(D::IDC_TEAM)->IsWindowEnabled();
        })
        .End(IDOK);
    dlg.DoModal();
    // Passing, qualifiers, sorted by rating: 224 attempts for 16 games or without a team.
    EXPECT_EQ(qualifiers.size(), 4u);
    EXPECT_TRUE(comboOff) << "all teams: the team box is off";
    EXPECT_EQ(userCell.substr(0, 2), "**") << "the user's players are marked in all-teams mode";
    EXPECT_EQ(all.size(), 5u) << "every passer, the kicker without attempts left out";
    EXPECT_EQ(agentTeam, "---");
    // Calling front on an empty vector is undefined, so the test stops here if the list came back
    // empty.
    ASSERT_FALSE(byTeam.empty());
    EXPECT_EQ(byTeam.front(), 3) << "a player without a team sorts first by team";
    EXPECT_EQ(dlg.SortColumn(), 1) << "a filter change keeps a sort chosen by clicking";
    EXPECT_TRUE(comboOn);
    ASSERT_EQ(oneTeam.size(), 2u) << "the user's team's passers with the filter on all players";
    EXPECT_NE(oneTeamCell.substr(0, 2), "**") << "one-team mode marks no row";
}

// Pressing the button of the page already shown leaves the clicked sort alone, while moving to
// another page replaces it with that page's default column.
TEST_F(IndividualStatsScreen, PagesKeepOrTakeTheirSortAndMiscHasNoQualifiers) {
    using D = CIndividualStatsDlg;
    std::vector<int> miscQualifiers, miscAll, afterSameButton;
    int sortAfterClick = -1;
    headless::Driver drive;
    drive.ColumnClick(D::IDC_STATS, 4)
        .Click(D::IDC_PASSING)
        .Do([&](CWnd&) { sortAfterClick = dlg.SortColumn(); })
        .Click(D::IDC_MISC)
        .Do([&](CWnd& w) { miscQualifiers = Shown(w); })
        .Click(D::IDC_VIEW_ALL_PLAYERS)
        .Do([&](CWnd& w) { miscAll = Shown(w); })
        .End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(sortAfterClick, 4) << "the page shown keeps its list and its order";
    EXPECT_EQ(dlg.Category(), kCategoryMisc);
    EXPECT_EQ(dlg.SortColumn(), 8) << "a new page sorts by its points";
    EXPECT_EQ(miscQualifiers, miscAll);
    // Points sort from the highest down, 70 before 6. The other four players have none of the
    // totals this page lists by.
    EXPECT_EQ(miscAll, (std::vector<int>{5, 2}));
}

// The report receives the whole list as displayed plus a zero-based position in it, not just the
// clicked player.
TEST_F(IndividualStatsScreen, APlayerRowOpensTheReportOnTheListInItsOrder) {
    std::vector<int> order;
    headless::Driver drive;
    drive.ClickRow(CIndividualStatsDlg::IDC_STATS, 2).Do([&](CWnd& w) { order = Shown(w); }).End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(reportPlayers, order);
    EXPECT_EQ(reportPosition, 2);
}

TEST_F(IndividualStatsScreen, PrintsBothTablesAndTheLegend) {
    L.Fill(dlg);
    // No dialog runs in this test, so Prepare does the setting up before the list and the print
    // lines are asked for.
    dlg.Prepare();
    const std::vector<int> listed = dlg.ListedPlayers();
    const std::vector<std::string> lines = dlg.PrintLines(listed);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Passing Statistics");
    // The two leading blanks of the heading leave room for the marker of the user's players, which
    // keeps marked and unmarked rows aligned.
    EXPECT_EQ(lines[2], "  Player              Pos Team  GP GS Att  Cmp  Pct   Yards Avg   Lg  TD   Int\r\n");
    // Player 0: 300 attempts, 150 completions, 2100 yards: 50.0 per cent, 7.00 a pass.
    EXPECT_EQ(lines[3], "**Last0, First0       QB  C0    0  0  300  150  50.0  2100  7.00  0   0    0    \r\n");
    // The passing columns are printed as two tables. The second heading is searched for because
    // its place depends on how many players were listed.
    const auto second =
        std::find(lines.begin(), lines.end(), std::string("  Player              Pos Team  Sck  Yards Rating\r\n"));
    ASSERT_NE(second, lines.end());
    EXPECT_EQ(lines.back(), "Sck - Times Sacked, Yards - Sack Yards Lost, Rate - Quarterback Rating.\r\n");
}

}  // namespace
