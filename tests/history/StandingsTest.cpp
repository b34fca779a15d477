// The standings screen: the current season worked out from the schedule, a past season from
// the history (percentages truncated there, rounded now), team labels, record texts, the
// exhibition table, the schedule a row opens and the print.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/StandingsDlg.h"
#include "history/TeamScheduleDlg.h"

namespace {

// Gives team 0 four regular-season games and one exhibition game, stores a finished season behind
// them, and checks the standings worked out from each. A test first changes the league or the
// screen's settings, then calls BindStandings() or opens the screen, and only then reads the rows.
// ShowSeason() switches between the current season (0) and the stored one (1) on the same screen.
class StandingsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Team 0 (AC North): beats 1 and 2, loses to 3, ties 4 (all in its conference).
        L.Result(5, 0, 1, 20, 10);
        // The visitor and its score come first, so team 2 lost 3-17 at team 0. Over the four games
        // team 0 scores 20 + 17 + 7 + 10 = 54 and allows 37.
        L.Result(6, 2, 0, 3, 17);
        L.Result(7, 0, 3, 7, 14);
        L.Result(8, 4, 0, 10, 10);
        L.Result(0, 0, 20, 35, 0);  // an exhibition game
        // Four weeks are complete at this stage. The markers depend on it: at the first regular
        // stage no team gets one, even with these results in the schedule.
        L.State().SetStage(kStageFirstRegular + 4);
        // The season before: slot k held team k; team 0 went 2-1 (.666 truncated).
        L.blocks.InsertNewSeasonHistory();
        L.blocks.histories[0].Clear();
        SeasonHistoryRecord& past = L.blocks.histories[1];
        past.Clear();
        for (int k = 0; k < 32; ++k) {
            // The fields run: team, wins, losses, ties, marker, points for and against, then wins,
            // losses and ties in the conference and in the division.
            const int row[13] = {k, 8, 8, 0, k % 4 == 0 ? 2 : 13, 300, 310, 6, 6, 0, 3, 3, 0};
            for (int f = 0; f < 13; ++f) past.SetStandings(k, f, row[f]);
        }
        const int zero[13] = {0, 2, 1, 0, 2, 50, 40, 1, 1, 1, 1, 0, 0};
        // Replaces what the loop stored for slot 0, so it has to come after it.
        for (int f = 0; f < 13; ++f) past.SetStandings(0, f, zero[f]);
        L.Fill(dlg);
    }
    HistoryLeague L;
    CStandingsDlg dlg;
};

TEST_F(StandingsScreen, CurrentSeasonRoundsAndPastSeasonsTruncate) {
    dlg.BindStandings();
    // 2 wins, 1 loss, 1 tie: (2000 + 500 + 2) / 4 rounded = 625.
    std::vector<std::string> cells = dlg.RowCells(0);
    EXPECT_EQ(cells, (std::vector<std::string>{"City0", "2", "1", "1", ".625", "54", "37", "2-1-1", "2-1"}));
    EXPECT_EQ(dlg.RowCells(31)[4], ".000") << "a team without a game";
    EXPECT_EQ(dlg.RowCells(31)[7], "0-0");
    EXPECT_EQ(dlg.Shown(0).Status(), kStatusWildCard);

    // 2 wins in 3 games are 666.7 thousandths, shown as .666 here; the current season's rounding
    // would give .667.
    dlg.ShowSeason(1);
    cells = dlg.RowCells(0);
    EXPECT_EQ(cells, (std::vector<std::string>{"City0", "2", "1", "0", ".666", "50", "40", "1-1-1", "1-0"}));
    EXPECT_EQ(dlg.Shown(0).Status(), 2) << "the marker as stored at the season's end";
    EXPECT_EQ(dlg.DivisionTeams(0), (std::vector<int>{0, 1, 2, 3}));
    dlg.ShowSeason(0);
    EXPECT_EQ(dlg.RowCells(0)[4], ".625") << "the current season comes back as worked out at opening";
}

TEST_F(StandingsScreen, BeforeTheFirstWeekIsCompleteEveryBallIsGrey) {
    L.State().SetStage(kStageFirstRegular);
    dlg.BindStandings();
    for (int t = 0; t < 32; ++t) EXPECT_EQ(dlg.Shown(t).Status(), kStatusNone) << t;
}

TEST_F(StandingsScreen, TeamsOfOneCityAreToldApart) {
    L.Team(5).SetCity(0);
    L.blocks.settings->SetNickname(5, "Gulls");
    // SetUp filled the screen before the city and nickname changed, so it is filled again. Teams
    // that share a city get their nickname's initial: T for Team0, G for Gulls.
    L.Fill(dlg);
    dlg.BindStandings();
    EXPECT_EQ(dlg.RowCells(0)[0], "City0 T");
    EXPECT_EQ(dlg.RowCells(5)[0], "City0 G");
    EXPECT_EQ(dlg.RowCells(6)[0], "City6");
}

TEST_F(StandingsScreen, ThePastSeasonShowsAndPrintsAndARowOpensTheCurrentSchedule) {
    std::string caption, pastCaption;
    int scheduleTeam = -1, schedulePart = -1;
    headless::Driver drive;
    drive.Do([&](CWnd& w) { caption = w.GetWindowText(); })
        .SelectCombo(CStandingsDlg::IDC_SEASON, 1)
        .Do([&](CWnd& w) { pastCaption = w.GetWindowText(); })
        .ClickRow(CStandingsDlg::IDC_AC_NORTH, 2)
        .End(IDOK);
    // Drivers serve dialogs in the order they are made: the first runs the standings, this one the
    // schedule opened by the row click.
    headless::Driver schedule;
    schedule
        .Do([&](CWnd& w) {
            auto& s = static_cast<CTeamScheduleDlg&>(w);
            scheduleTeam = s.m_nTeam;
            schedulePart = s.m_nSeasonPart;
        })
        .End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(caption, "2004 Regular Season Standings");
    EXPECT_EQ(pastCaption, "2003 Regular Season Standings");
    EXPECT_EQ(scheduleTeam, 2);
    EXPECT_EQ(schedulePart, kScheduleRegularSeason);
    const std::vector<std::string> lines = dlg.PrintLines();
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "2003 Regular Season Standings");
    EXPECT_EQ(lines[2], "  AC North              W   L   T   Pct   PF    PA    Conf    Div\r\n");
    EXPECT_EQ(lines[3], "City0                   2   1   0   .666  50    40    1-1-1   1-0     \r\n");
    // One title line, then for each of 8 divisions two lines ahead of its 4 teams: 49 in all.
    EXPECT_EQ(lines.size(), 1u + 8 * (2 + 4));
}

TEST_F(StandingsScreen, ExhibitionStandingsCountTheExhibitionGamesOnly) {
    dlg.m_nRegularSeason = 0;
    // Starts as true, so the false expected below can only come from the opened screen.
    bool seasonChoice = true;
    int schedulePart = -1;
    headless::Driver drive;
    drive.Do([&](CWnd& w) { seasonChoice = w.GetDlgItem(CStandingsDlg::IDC_SEASON)->IsWindowEnabled(); })
        .ClickRow(CStandingsDlg::IDC_AC_NORTH, 0)
        .End(IDOK);
    headless::Driver schedule;
    schedule.Do([&](CWnd& w) { schedulePart = static_cast<CTeamScheduleDlg&>(w).m_nSeasonPart; }).End(IDOK);
    dlg.DoModal();
    EXPECT_FALSE(seasonChoice);
    EXPECT_EQ(dlg.RowCells(0)[1], "1");
    EXPECT_EQ(dlg.RowCells(0)[5], "35");
    EXPECT_EQ(dlg.Shown(0).Status(), kStatusNone);
    EXPECT_EQ(schedulePart, kScheduleExhibition);
}

}  // namespace
