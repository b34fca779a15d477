// The team summary: leaders by the team's games, the team totals, the schedule with its
// playoff rows, the record, the ranks with their ties, the print, and the screen's clicks.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamSummaryDlg.h"

namespace {

using namespace TeamSummary;

std::vector<int> Players(const std::vector<ListRow>& rows) {
    std::vector<int> players;
    for (const ListRow& r : rows) players.push_back(r.data);
    return players;
}

// The cells of a row of the rank list; none, and a failure, when the list is not whole.
std::vector<std::string> RankCells(const Figures& f, int row) {
    if (f.ranks.size() != static_cast<size_t>(kRankRows)) {
        ADD_FAILURE() << "the rank list has " << f.ranks.size() << " rows";
        return {};
    }
    return f.ranks[static_cast<size_t>(row)].cells;
}

class TeamSummaryFigures : public ::testing::Test {
protected:
    // Player i's game line k, played for `team`.
    PlayerSeasonLine& Game(int player, int k, int team) {
        PlayerSeasonLine& line = L.Line(player, k);
        line.SetTeam(team);
        line.SetStat(kStatGamesPlayed, 1);
        return line;
    }
    Figures Compute(int team) {
        HistoryScreenInputs in;
        L.Fill(in);
        return TeamSummary::Compute(in, team);
    }
    HistoryLeague L{8};
};

TEST_F(TeamSummaryFigures, LeadersNeedTwoAttemptsOrOneTargetOrTackleATeamGame) {
    for (int i = 0; i < 6; ++i) L.P(i).SetTeam(0);
    L.P(6).SetTeam(1);  // left team 0 after a game
    for (int w = 5; w < 9; ++w) L.Result(w, 0, 8 + w, 21, 14);  // four games: g = 4
    Game(0, 0, 0).SetStat(kStatPassAttempts, 8);  // listed: more than 7
    Game(1, 0, 0).SetStat(kStatPassAttempts, 7);  // not listed
    Game(2, 0, 0).SetStat(kStatPassAttempts, 8);  // ties player 0: after him
    Game(3, 0, 5).SetStat(kStatPassAttempts, 30);  // for another team before a trade
    Game(3, 1, 0).SetStat(kStatPassAttempts, 9);
    Game(6, 0, 0).SetStat(kStatPassAttempts, 20);  // his old team's totals only
    Game(4, 0, 0).SetStat(kStatTargets, 4);
    Game(5, 0, 0).SetStat(kStatTargets, 3);
    Game(0, 1, 0).SetStat(kStatPassYards, 90);
    const Figures f = Compute(0);
    EXPECT_EQ(f.teamGames, 4);
    // The rows' cells are read below.
    ASSERT_EQ(Players(f.passing), (std::vector<int>{3, 0, 2, kTeamTotalData}));
    EXPECT_EQ(f.passing[0].cells[2], "9") << "only his games for the team";
    const ListRow& total = f.passing.back();
    EXPECT_EQ(total.cells[0], "**Team");
    EXPECT_EQ(total.cells[1], "---");
    EXPECT_EQ(total.cells[2], "52") << "8 + 7 + 8 + 9 + 20, the departed player's included";
    EXPECT_EQ(total.cells[5], "1.73") << "90 yards in 52 attempts";
    EXPECT_EQ(Players(f.receiving), (std::vector<int>{4, kTeamTotalData}));
    EXPECT_EQ(Players(f.defense), (std::vector<int>{kTeamTotalData})) << "no tackles: the team row alone";
    EXPECT_EQ(f.defense[0].cells[4], "0.0");
    EXPECT_EQ(f.passing[1].cells[0], "0 Last0");
    EXPECT_EQ(f.passing[1].cells[1], "QB");
}

TEST_F(TeamSummaryFigures, BeforeTheFirstGameATeamCountsOneGame) {
    for (int i = 0; i < 4; ++i) L.P(i).SetTeam(0);
    Game(0, 0, 0).SetStat(kStatRushAttempts, 2);
    Game(1, 0, 0).SetStat(kStatRushAttempts, 1);
    Game(2, 0, 0).SetStat(kStatTackles, 1);
    Game(3, 0, 0).SetStat(kStatRushYards, -3);
    L.Line(3, 0).SetStat(kStatRushAttempts, 2);
    const Figures f = Compute(0);
    EXPECT_EQ(f.teamGames, 1);
    ASSERT_EQ(Players(f.rushing), (std::vector<int>{0, 3, kTeamTotalData}));
    EXPECT_EQ(f.rushing[1].cells[4], "-1.50");
    EXPECT_EQ(Players(f.defense), (std::vector<int>{2, kTeamTotalData}));
}

TEST_F(TeamSummaryFigures, ScheduleRecordAndPlayoffRows) {
    L.Result(5, 0, 1, 24, 17);  // week 1 at team 1: a win
    L.Result(6, 2, 0, 10, 10);  // week 2 at home: a tie
    L.Result(8, 0, 3, 3, 6, true);  // week 4 at a neutral site: a loss (week 3 a bye)
    L.Schedule(9, 4, 0);  // week 5 to come
    L.Result(22, 5, 0, 7, 28);  // wild card
    L.Result(25, 0, 6, 31, 30, true);  // the championship
    const Figures f = Compute(0);
    std::vector<std::vector<std::string>> cells;
    std::vector<int> icons, opponents;
    for (const ListRow& r : f.schedule) cells.push_back(r.cells), icons.push_back(r.icon), opponents.push_back(r.data);
    const std::vector<std::vector<std::string>> expected = {{"1", "24", "at C1", "17"}, {"2", "10", "C2", "10"},
                                                            {"4", "3", "vs C3", "6"},   {"5", "", "C4", ""},
                                                            {"$$WC", "28", "C5", "7"},  {"**QC", "31", "vs C6", "30"}};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(icons, (std::vector<int>{kIconWin, kIconTie, kIconLoss, kIconUnplayed, kIconWin, kIconWin}));
    EXPECT_EQ(opponents, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(f.ranks.size(), static_cast<size_t>(kRankRows));
    EXPECT_EQ(f.ranks[kRowRecord].cells[1], "3-1-1") << "the playoff games count";
    EXPECT_EQ(f.ranks[kRowWinningPct].cells[1], ".700");
    EXPECT_EQ(f.ranks[kRowOffenseHeading].cells[0], "**City0");

    const Figures none = Compute(7);
    EXPECT_TRUE(none.schedule.empty());
    ASSERT_EQ(none.ranks.size(), static_cast<size_t>(kRankRows));
    EXPECT_EQ(none.ranks[kRowRecord].cells[1], "0-0");
    EXPECT_EQ(none.ranks[kRowWinningPct].cells[1], ".000");
}

TEST_F(TeamSummaryFigures, RanksShareTheirPlaceWithATie) {
    for (int t = 0; t < 32; ++t) {
        TeamRecord& team = L.Team(t);
        team.SetGamesPlayed(4);
        team.SetSeasonTotal(0, 100 + t);  // rushes: team 31 the most
        team.SetSeasonTotal(5, 3);  // fumbles lost
        team.SetSeasonTotal(6, t == 9 ? 0 : 2);  // interceptions thrown
        team.SetOpponentTotal(5, 5);
        team.SetOpponentTotal(6, 5);
    }
    L.Team(30).SetSeasonTotal(0, 131);  // ties team 31 for the most rushes
    const auto rank = [](const Figures& f, int row) { return RankCells(f, row); };
    EXPECT_EQ(rank(Compute(31), 4), (std::vector<std::string>{"Rushes", "131", "1 (T)"}));
    EXPECT_EQ(rank(Compute(30), 4), (std::vector<std::string>{"Rushes", "131", "1 (T)"}));
    EXPECT_EQ(rank(Compute(29), 4), (std::vector<std::string>{"Rushes", "129", "3"}));
    // Turnovers: fewer is better; team 9 lost 3, the others 5 each.
    EXPECT_EQ(rank(Compute(9), 13), (std::vector<std::string>{"Turnovers", "3", "1"}));
    EXPECT_EQ(rank(Compute(8), 13), (std::vector<std::string>{"Turnovers", "5", "2 (T)"}));
    EXPECT_EQ(rank(Compute(9), 14), (std::vector<std::string>{"Turnover Margin", "+7", "1"}));
    EXPECT_EQ(rank(Compute(8), 14)[1], "+5");
    EXPECT_EQ(rank(Compute(8), 6), (std::vector<std::string>{"Yards Per Carry", "0.00", "1 (T)"}));
    EXPECT_EQ(rank(Compute(8), 25), (std::vector<std::string>{"Turnovers", "10", "1 (T)"}));
}

// Every rank category in its direction. Every team has played 10 games with the totals below;
// in the category's word team 0 has the low value, team 1 the high one and the other 30 teams
// the middle one. On a row where higher is better team 1 ranks first, the thirty share second
// place and team 0 is 32nd; on a row where lower is better the other way round.
TEST_F(TeamSummaryFigures, EachCategoryRanksInItsDirection) {
    constexpr int kLow = 0, kHigh = 1, kMiddle = 2;
    // Each ratio's divisor differs from the others', so that a ratio over another word shows.
    constexpr int kOwn[kTotalPenaltyYards + 1] = {100, 100, 200, 100, 100, 100, 100, 40, 80, 10, 200, 5, 40};
    constexpr int kOpponents[kTotalPenaltyYards + 1] = {120, 100, 160, 100, 100, 100, 100, 40, 50, 10, 200, 5, 40};
    const struct {
        int row;
        const char* category;
        bool opponents;  // the word is among the opponents' totals
        TeamTotal word;
        int low, middle, high;  // the word's values
        const char *lowText, *middleText, *highText;
        bool higherIsBetter;
    } cases[] = {
        {4, "Rushes", false, kTotalRushes, 50, 100, 150, "50", "100", "150", true},
        {5, "Rushing Yards", false, kTotalRushingYards, 50, 100, 150, "50", "100", "150", true},
        // Over 100 rushes.
        {6, "Yards Per Carry", false, kTotalRushingYards, 350, 420, 475, "3.50", "4.20", "4.75", true},
        {7, "Pass Attempts", false, kTotalPasses, 50, 100, 150, "50", "100", "150", true},
        {8, "Completions", false, kTotalCompletions, 50, 100, 150, "50", "100", "150", true},
        {9, "Passing Yards", false, kTotalPassingYards, 50, 100, 150, "50", "100", "150", true},
        // Over 200 passes.
        {10, "Yards Per Attempt", false, kTotalPassingYards, 1210, 1400, 2020, "6.05", "7.00", "10.10", true},
        // Of 80 third downs.
        {11, "3rd Down Conversions", false, kTotalThirdDownConversions, 24, 32, 44, "30.0", "40.0", "55.0", true},
        // In 10 games.
        {12, "Points Per Game", false, kTotalPoints, 155, 200, 312, "15.5", "20.0", "31.2", true},
        // Beside 100 interceptions thrown.
        {13, "Turnovers", false, kTotalFumblesLost, 50, 100, 150, "150", "200", "250", false},
        // The opponents' fumbles lost and 100 interceptions, less 200 turnovers.
        {14, "Turnover Margin", true, kTotalFumblesLost, 50, 100, 150, "-50", "0", "+50", true},
        {16, "Rushes", true, kTotalRushes, 50, 100, 150, "50", "100", "150", false},
        {17, "Rushing Yards", true, kTotalRushingYards, 50, 100, 150, "50", "100", "150", false},
        // Over 120 rushes.
        {18, "Yards Per Carry", true, kTotalRushingYards, 420, 504, 570, "3.50", "4.20", "4.75", false},
        {19, "Pass Attempts", true, kTotalPasses, 50, 100, 150, "50", "100", "150", false},
        {20, "Completions", true, kTotalCompletions, 50, 100, 150, "50", "100", "150", false},
        {21, "Passing Yards", true, kTotalPassingYards, 50, 100, 150, "50", "100", "150", false},
        // Over 160 passes.
        {22, "Yards Per Attempt", true, kTotalPassingYards, 968, 1120, 1616, "6.05", "7.00", "10.10", false},
        // Of 50 third downs.
        {23, "3rd Down Conversions", true, kTotalThirdDownConversions, 15, 20, 28, "30.0", "40.0", "56.0", false},
        {24, "Points Per Game", true, kTotalPoints, 155, 200, 312, "15.5", "20.0", "31.2", false},
        // The interceptions made beside 100 fumbles recovered.
        {25, "Turnovers", true, kTotalInterceptionsThrown, 50, 100, 150, "150", "200", "250", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row > kRowOpponentsHeading ? "Opponents' " : "") + c.category + ", row " +
                     std::to_string(c.row) + (c.higherIsBetter ? ", higher is better" : ", lower is better"));
        for (int t = 0; t < 32; ++t) {
            TeamRecord& team = L.Team(t);
            team.SetGamesPlayed(10);
            for (int w = kTotalRushes; w <= kTotalPenaltyYards; ++w) {
                team.SetSeasonTotal(w, kOwn[w]);
                team.SetOpponentTotal(w, kOpponents[w]);
            }
            const int value = t == kLow ? c.low : t == kHigh ? c.high : c.middle;
            if (c.opponents) team.SetOpponentTotal(c.word, value);
            else team.SetSeasonTotal(c.word, value);
        }
        const char* best = "1";
        const char* worst = "32";
        EXPECT_EQ(RankCells(Compute(kHigh), c.row),
                  (std::vector<std::string>{c.category, c.highText, c.higherIsBetter ? best : worst}));
        EXPECT_EQ(RankCells(Compute(kMiddle), c.row), (std::vector<std::string>{c.category, c.middleText, "2 (T)"}));
        EXPECT_EQ(RankCells(Compute(kLow), c.row),
                  (std::vector<std::string>{c.category, c.lowText, c.higherIsBetter ? worst : best}));
    }
}

TEST_F(TeamSummaryFigures, ThePrintMarksUnplayedGamesAndCutsTheLongLabel) {
    L.P(0).SetTeam(0);
    Game(0, 0, 0).SetStat(kStatPassAttempts, 5);
    L.Result(5, 0, 1, 24, 17);
    L.Schedule(6, 2, 0);
    const std::vector<std::string> lines = PrintLines(Compute(0), 2004, "Springfield-Shelbyville Mariners");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "2004 Summary for Springfield-Shelbyville Mariners");
    EXPECT_EQ(lines[2], "Record: 1-0");
    EXPECT_EQ(lines[3], "Winning Pct.: 1.000");
    EXPECT_EQ(lines[5], "Springfield-Shelbyville Team      Rank");
    const auto week = std::find(lines.begin(), lines.end(), std::string("Week  Team  Versus        Oppnt"));
    ASSERT_GE(lines.end() - week, 3);
    EXPECT_EQ(week[1], "1     24    at C1         17    ");
    EXPECT_EQ(week[2], "2     ---   C2            ---   ");
    const auto passing = std::find(lines.begin(), lines.end(),
                                   std::string("Passing             Pos   Att   Comp  Yards Y/Att TD    Int"));
    ASSERT_GE(lines.end() - passing, 3);
    EXPECT_EQ(passing[1], "0 Last0             QB    5     0     0     0.00  0     0     ");
    EXPECT_EQ(passing[2].substr(0, 26), "**Team              ---   ");
}

class TeamSummaryScreen : public TeamSummaryFigures {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            L.P(i).SetTeam(0);
            Game(i, 0, 0).SetStat(kStatPassAttempts, 10 - i);
        }
        L.Result(22, 0, 7, 20, 10);  // a playoff game with team 7
        L.Fill(dlg);
        dlg.m_openPlayerReport = [this](const std::vector<int>& players, int position) {
            report = players;
            position_ = position;
        };
    }
    CTeamSummaryDlg dlg;
    std::vector<int> report;
    int position_ = -1;
};

TEST_F(TeamSummaryScreen, APlayerOpensTheReportAndAGameTheOpponentsSchedule) {
    int scheduleTeam = -1, schedulePart = -1;
    headless::Driver drive;
    drive
        .ClickRow(CTeamSummaryDlg::IDC_PASSING, 3)  // the team row: nothing opens
        .Do([&](CWnd&) { EXPECT_EQ(position_, -1); })
        .ClickRow(CTeamSummaryDlg::IDC_PASSING, 1)
        .ClickRow(CTeamSummaryDlg::IDC_SCHEDULE, 0)
        .End(IDOK);
    headless::Driver schedule;
    schedule
        .Do([&](CWnd& w) {
            scheduleTeam = static_cast<CTeamScheduleDlg&>(w).m_nTeam;
            schedulePart = static_cast<CTeamScheduleDlg&>(w).m_nSeasonPart;
        })
        .End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(report, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(position_, 1);
    EXPECT_EQ(scheduleTeam, 7);
    EXPECT_EQ(schedulePart, kScheduleRegularSeason) << "a playoff game opens the regular season";
}

TEST_F(TeamSummaryScreen, OpensOnTheUsersTeamAndSwitchesByName) {
    L.State().SetUserTeam(3);
    L.Fill(dlg);
    dlg.m_nSelectedTeam = 9;
    std::string first, after;
    headless::Driver drive;
    drive.Do([&](CWnd&) { first = dlg.m_lstRanks.GetItemText(3, 0); })
        .SelectComboText(CTeamSummaryDlg::IDC_TEAM, "City12 Team12")
        .Do([&](CWnd&) { after = dlg.m_lstRanks.GetItemText(3, 0); })
        .End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(first, "**City3");
    EXPECT_EQ(after, "**City12");
}

}  // namespace
