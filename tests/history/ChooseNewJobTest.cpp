// Choosing a new job: the handicap of a young league, each team's answer worked by hand from
// the margin and its digit, the rows and their order, the confirmation, and the stage button
// that opens the screen only in the first week of staff hiring of a league that lets general
// managers move.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "app/LeagueYear.h"
#include "history/ChooseNewJobDlg.h"

namespace {

constexpr int kYes = 1036, kNo = 1037;  // the message dialog's buttons

TEST(ChooseNewJob, TheHandicapFallsOverTwentySeasons) {
    EXPECT_EQ(CChooseNewJobDlg::Handicap(0), 60);
    EXPECT_EQ(CChooseNewJobDlg::Handicap(1), 57) << "the season after the league's first";
    EXPECT_EQ(CChooseNewJobDlg::Handicap(19), 3);
    EXPECT_EQ(CChooseNewJobDlg::Handicap(20), 0);
    EXPECT_EQ(CChooseNewJobDlg::Handicap(35), 0);
}

TEST(ChooseNewJob, ATeamAnswersByItsMarginAndItsDigit) {
    // The user's prestige 100 and the handicap 57 of the season after the first: the margin
    // is 43 less the team's prestige; the digit (wins x losses + playoff appearances) mod 10.
    const struct {
        int team, wins, losses, playoffs;
        bool amenable;
        const char* why;
    } cases[] = {
        {43, 0, 0, 0, false, "margin 0: never, whatever the digit"},
        {60, 0, 0, 0, false, "a margin below 0"},
        {42, 3, 4, 0, true, "margin 1, digit 2"},
        {42, 1, 3, 0, false, "margin 1, digit 3"},
        {24, 10, 7, 2, true, "margin 19, digit 2"},
        {23, 5, 11, 0, true, "margin 20, digit 5"},
        {23, 2, 3, 0, false, "margin 20, digit 6"},
        {4, 2, 9, 8, false, "margin 39, digit 6"},
        {4, 1, 5, 0, true, "margin 39, digit 5"},
        {3, 2, 4, 0, true, "margin 40, digit 8"},
        {3, 7, 7, 0, false, "margin 40, digit 9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            CChooseNewJobDlg::Answer(100, 57, c.team, c.wins, c.losses, c.playoffs) == CChooseNewJobDlg::kAmenable,
            c.amenable)
            << c.why;
    // Twenty seasons on, the same teams need no more than their digit and a margin.
    EXPECT_EQ(CChooseNewJobDlg::Answer(50, 0, 49, 3, 4, 0), CChooseNewJobDlg::kAmenable);
}

class NewJobScreen : public ::testing::Test {
protected:
    void SetUp() override {
        L.State().SetYear(2004);
        L.State().SetUserTeam(0);
        for (int t = 0; t < 32; ++t) screen.m_anPrestige[t] = 90;
        screen.m_anPrestige[0] = 100;
        screen.m_anPrestige[1] = 0;  // margin 43: digit below 9
        screen.m_anPrestige[2] = 20;  // margin 23: digit below 6
        screen.m_nFirstSeason = 2003;
        L.Team(1).SetRegularSeasonWins(9);
        L.Team(1).SetRegularSeasonLosses(7);
        L.Team(1).SetRegularSeasonTies(1);  // digit 3
        L.Team(1).SetChampionships(2);
        L.Team(2).SetRegularSeasonWins(8);
        L.Team(2).SetRegularSeasonLosses(2);  // digit 6: no
        L.Team(3).SetRegularSeasonWins(12);
        L.Team(3).SetRegularSeasonLosses(30);
        L.Fill(screen);
        for (int t = 0; t < 32; ++t) std::snprintf(screen.m_szDisplayNames[t], 30, "%sCity%d", t == 0 ? "**" : "", t);
    }
    HistoryLeague L;
    CChooseNewJobDlg screen;
};

TEST_F(NewJobScreen, RowsShowTheRecordAndTheAnswerAmenableTeamsFirst) {
    screen.ComputeAnswers();
    EXPECT_EQ(screen.AnswerOf(0), CChooseNewJobDlg::kOwnTeam);
    EXPECT_EQ(screen.AnswerOf(1), CChooseNewJobDlg::kAmenable);
    EXPECT_EQ(screen.AnswerOf(2), CChooseNewJobDlg::kNotAmenable);
    const std::vector<ReportRow> rows = screen.BuildRows();
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"**City0", "0-0", "0", "---"}));
    EXPECT_EQ(rows[0].icon, CChooseNewJobDlg::kFirstStateIcon + CChooseNewJobDlg::kOwnTeam);
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"City1", "9-7-1", "2", "Yes"}));
    EXPECT_EQ(rows[1].icon, CChooseNewJobDlg::kFirstStateIcon + CChooseNewJobDlg::kAmenable);
    EXPECT_EQ(rows[2].cells, (std::vector<std::string>{"City2", "8-2", "0", "No"}));
    EXPECT_EQ(rows[2].icon, CChooseNewJobDlg::kFirstStateIcon + CChooseNewJobDlg::kNotAmenable);
    // Amenable first, the user's own team last; by record, wins alone count.
    screen.SetSortColumn(CChooseNewJobDlg::kColAmenable);
    EXPECT_LT(screen.CompareRows(1, 2), 0);
    EXPECT_LT(screen.CompareRows(2, 0), 0);
    screen.SetSortColumn(CChooseNewJobDlg::kColRecord);
    EXPECT_LT(screen.CompareRows(3, 1), 0) << "12-30 above 9-7-1";
    screen.SetSortColumn(CChooseNewJobDlg::kColTeam);
    EXPECT_LT(screen.CompareRows(0, 1), 0) << "the user's marker takes part";
}

TEST_F(NewJobScreen, AcceptJobFollowsTheRowAndAsksFirst) {
    std::vector<bool> enabled;
    auto look = [&](CWnd& w) { enabled.push_back(w.GetDlgItem(CChooseNewJobDlg::IDC_ACCEPT_JOB)->IsWindowEnabled()); };
    auto rowOf = [&](int team) {
        for (int i = 0; i < screen.m_list.GetItemCount(); ++i)
            if (static_cast<int>(screen.m_list.GetItemData(i)) == team) return i;
        return -1;
    };
    int firstRow = -1;
    headless::Driver drive;
    drive.Do(look)
        .Do([&](CWnd&) { firstRow = static_cast<int>(screen.m_list.GetItemData(0)); })
        .Do([&](CWnd& w) { headless::ClickRow(w, CChooseNewJobDlg::IDC_TEAMS, rowOf(2)); })
        .Do(look)
        .Do([&](CWnd& w) { headless::ClickRow(w, CChooseNewJobDlg::IDC_TEAMS, rowOf(1)); })
        .Do(look)
        .Click(CChooseNewJobDlg::IDC_ACCEPT_JOB)  // answered No
        .Do([&](CWnd&) { enabled.push_back(L.State().UserTeam() == 0); })
        .Click(CChooseNewJobDlg::IDC_ACCEPT_JOB);  // answered Yes: the screen closes
    headless::Driver no;
    no.End(kNo);
    headless::Driver yes;
    yes.End(kYes);
    screen.DoModal();
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true}));
    ASSERT_EQ(headless::Messages().size(), 2u);
    EXPECT_EQ(headless::Messages()[0].title, "Confirm Team Change");
    EXPECT_EQ(headless::Messages()[0].text, "Are you sure you want to change teams? This choice can not be reversed.");
    EXPECT_EQ(L.State().UserTeam(), 1);
    EXPECT_EQ(L.State().Year(), 2004) << "nothing else changes";
    EXPECT_EQ(firstRow, 1) << "the screen opened with the amenable team first";
}

TEST(ChooseNewTeamButton, OnlyInTheFirstWeekOfStaffHiringWhereManagersMayMove) {
    HistoryLeague L;
    LeagueState& state = L.State();
    state.SetPhase(kPhaseStaffHiring);
    state.SetSubStage(1);
    L.blocks.settings->SetManagerMovement(1);
    EXPECT_TRUE(CLeagueYear::Available(L.blocks, 3));
    state.SetSubStage(2);
    EXPECT_FALSE(CLeagueYear::Available(L.blocks, 3));
    state.SetSubStage(1);
    L.blocks.settings->SetManagerMovement(0);
    EXPECT_FALSE(CLeagueYear::Available(L.blocks, 3)) << "a league that keeps its managers";
    // Pressed all the same, the button opens nothing.
    CLeagueLogic logic;
    logic.Attach(L.blocks);
    LeagueYearHost host;
    CLeagueYear(L.blocks, logic, host).Press(3);
    EXPECT_TRUE(headless::ModalRuns().empty());
}

}  // namespace
