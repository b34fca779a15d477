// The week scoreboard: captions, favourites and spreads, the sort rule, and the simulate
// commands run headless over a whole league.
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "season/SeasonLeague.h"
#include "season/WeekScoreboardDlg.h"

namespace {

using Row = CWeekScoreboardDlg::GameRow;

// The table pins both ends of each run of entries: 0 to 4 are exhibition weeks numbered entry + 1,
// 5 to 21 are regular weeks numbered entry - 4, and 22 to 25 are the named playoff rounds. A shift
// by one in either formula breaks a boundary row.
TEST(WeekScoreboardRules, CaptionsAndSpreads) {
    const struct {
        int entry;
        const char* caption;
    } captions[] = {
        {0, "2004 Season, Exhibition Week 1"},
        {4, "2004 Season, Exhibition Week 5"},
        {5, "2004 Season, Week 1"},
        {21, "2004 Season, Week 17"},
        {22, "2004 Season, Wild Card Round"},
        {23, "2004 Season, Conference Semifinal Round"},
        {24, "2004 Season, Conference Final Round"},
        {25, "2004 Season, Quorvane Championship"},
    };
    for (const auto& c : captions) EXPECT_EQ(CWeekScoreboardDlg::Caption(2004, c.entry), c.caption) << c.entry;
    // The spread of a favourite by its edge: floor(edge / 4.8) + 1.
    const int spreads[][2] = {{1, 1}, {4, 1}, {5, 2}, {6, 2}, {9, 2}, {10, 3}, {48, 11}};
    // The pairs sit on both sides of each step: 4 / 4.8 is below 1 and gives 1, 5 / 4.8 is just
    // above it and gives 2, 9 still gives 2 and 10 gives 3. The edge 48 is an exact multiple, 10 +
    // 1 = 11.
    for (const auto& s : spreads) EXPECT_EQ(CWeekScoreboardDlg::SpreadFor(s[0]), s[1]) << s[0];
}

TEST(WeekScoreboardRules, SortOrders) {
    Row a, b;
    a.sortText = "abcton";
    b.sortText = "Bexley";
    a.weather = 1070, b.weather = 2040;
    a.box = 0, b.box = 3;
    a.site = 2, b.site = 1;
    // A plain byte comparison would put the capital B before the small a and turn this sign round.
    EXPECT_LT(CWeekScoreboardDlg::CompareRows(a, b, CWeekScoreboardDlg::kColGame), 0) << "case is ignored";
    EXPECT_GT(CWeekScoreboardDlg::CompareRows(a, b, CWeekScoreboardDlg::kColWeather), 0) << "weather descending";
    EXPECT_GT(CWeekScoreboardDlg::CompareRows(a, b, CWeekScoreboardDlg::kColBox), 0) << "links descending";
    EXPECT_GT(CWeekScoreboardDlg::CompareRows(a, b, CWeekScoreboardDlg::kColSim), 0)
        << "the Sim column orders by site: neutral sites last";
    // A row compared with itself must give 0, or a sort using this rule would have no consistent
    // order.
    EXPECT_EQ(CWeekScoreboardDlg::CompareRows(a, a, CWeekScoreboardDlg::kColLog), 0);
}

class WeekScoreboardTest : public ::testing::Test {
protected:
    // The dialog's own copies of nicknames and cities and its pointers into the league are filled
    // before it binds the league and builds the display names.
    void SetUp() override {
        headless::Reset();
        for (int t = 0; t < 32; ++t) {
            std::snprintf(board.m_szNicknames[t], 30, "%s", L.blocks.settings->Nickname(t));
            board.m_nTeamCities[t] = L.blocks.teams[static_cast<size_t>(t)].City();
        }
        board.m_pBlocks = &L.blocks;
        board.m_pColors = L.blocks.colours.get();
        board.BindLeague();
        board.BuildDisplayNames();
    }
    // The reference goes into the live schedule the board reads. A game has two cells, one for
    // each team, so a test that changes a game has to write both.
    ScheduleEntry& Cell(int t, int w) { return L.blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, w))]; }
    void Power(int t, int p) { L.blocks.teams[static_cast<size_t>(t)].SetPowerRating(p); }
    // The listed row of team t in entry 0.
    const Row& RowOf(int t) {
        // Rebuilding here makes changes to power, site or score show up. The returned reference
        // points into the board's rows, so use it before the next rebuild.
        board.BuildRows(0);
        for (const Row& r : board.Rows())
            if (r.first == t) return r;
        ADD_FAILURE() << "team " << t << " is not listed";
        return board.Rows().front();
    }

    // Declared before the board, so it is destroyed after it: the board keeps pointers into these
    // blocks.
    SeasonLeague L{3};
    CWeekScoreboardDlg board;
};

TEST_F(WeekScoreboardTest, FavouritesSpreadsAndResults) {
    L.State().SetUserTeam(0);
    board.BuildRows(0);
    ASSERT_EQ(board.Rows().size(), 16u) << "each game once, from the visitor's side";
    // A copy, because every later RowOf call rebuilds the rows this one came from.
    const Row first = board.Rows().front();
    const int A = first.first, B = first.second;
    ASSERT_EQ(Cell(A, 0).Site(), 1);
    const std::string a = board.DisplayName(A), b = board.DisplayName(B);

    struct Case {
        int powerA, powerB;
        std::string tail;  // what follows " at "
        int spread;
    };
    // The home team B gets 6 on top of its power. The spread is positive when B is the favourite,
    // negative when the visitor A is, and 0 when even: 50 + 6 against 50 leaves an edge of 6, so
    // 2.
    const Case cases[] = {
        {50, 50, "#" + b + "% (0-0) (-2)", 2},  // the home edge of 6 makes the home team favourite
        {56, 50, b + " (0-0) (E)", 0},  // exactly the home edge: even
        {60, 50, b + " (0-0)", -2},  // the visitor by 4: floor(5 / 4.8) + 1
        {50, 48, "#" + b + "% (0-0) (-1)", 1},  // the home team by 4: floor(4 / 4.8) + 1
    };
    for (const Case& c : cases) {
        Power(A, c.powerA);
        Power(B, c.powerB);
        const Row& r = RowOf(A);
        const size_t at = r.text.find(" at ");
        // Stops the test when the separator is missing; npos + 4 would wrap round to 3 and compare
        // an unrelated piece of the text.
        ASSERT_NE(at, std::string::npos) << r.text;
        EXPECT_EQ(r.text.substr(at + 4), c.tail) << c.powerA << "/" << c.powerB;
        EXPECT_EQ(r.spread, c.spread);
        EXPECT_EQ(r.preview, 2);
        // State 0 is a game that can be selected but is not, 1 a selected one, 2 one that cannot
        // be selected.
        EXPECT_EQ(r.state, 0);
        // Searching backwards from position 0 is a starts-with test: the stars lead the row
        // exactly when the user's team 0 is in the game.
        EXPECT_EQ(r.text.rfind("**", 0) == 0, A == 0 || B == 0);
    }
    // B still has 48 from the last case, so the visitor leads by 60 - 48 - 6 = 6, inside the band
    // from 5 to 9 that gives a spread of 2.
    Power(A, 60);
    EXPECT_NE(RowOf(A).text.find("#" + a + "% (0-0) (-2) at "), std::string::npos) << RowOf(A).text;

    // At a neutral site the lower-numbered team is listed and the edge is 1.
    const int lo = std::min(A, B), hi = std::max(A, B);
    Cell(A, 0).SetSite(5);
    Cell(B, 0).SetSite(5);
    // Equal power leaves the neutral-site edge of 1 alone to decide: floor(1 / 4.8) + 1 = 1, in
    // favour of the higher-numbered team.
    Power(A, 50);
    Power(B, 50);
    const Row& n = RowOf(lo);
    EXPECT_EQ(n.second, hi);
    EXPECT_NE(n.text.find(" vs #" + board.DisplayName(hi) + "% (0-0) (-1)"), std::string::npos) << n.text;

    // A played game: the winner marked, both scores, not selectable, the won/lost icon.
    Cell(A, 0).SetSite(1);
    Cell(B, 0).SetSite(0);
    // The two cells mirror each other, 10-24 for A and 24-10 for B.
    Cell(A, 0).SetPointsFor(10), Cell(A, 0).SetPointsAgainst(24), Cell(A, 0).SetGrade(120);
    Cell(B, 0).SetPointsFor(24), Cell(B, 0).SetPointsAgainst(10), Cell(B, 0).SetGrade(180);
    const Row& p = RowOf(A);
    // Starting at the name skips whatever marks precede it.
    EXPECT_EQ(p.text.substr(p.text.find(a)), a + " (0-0) 10 at $" + b + "% (0-0) 24");
    EXPECT_EQ(p.state, 2);
    EXPECT_EQ(p.icon, CWeekScoreboardDlg::kIconLost);
    EXPECT_EQ(p.preview, 3);
    // Another stage's games are never selectable.
    board.BuildRows(1);
    // Entry 1 belongs to stage 2, while the league is still at stage 1.
    for (const Row& r : board.Rows()) EXPECT_EQ(r.state, 2);
}

// Item of the list showing table row `row`.
int ItemOf(CWeekScoreboardDlg& dlg, int row) {
    // The list's order can differ from that of Rows(), so the row index is looked up in the item
    // data; -1 means that the row is not shown.
    for (int i = 0; i < dlg.m_list.GetItemCount(); ++i)
        if (static_cast<int>(dlg.m_list.GetItemData(i)) == row) return i;
    return -1;
}

TEST_F(WeekScoreboardTest, SelectedGamesThenTheWeekThenTheExhibitionSeason) {
    int played = -1;
    bool weekMovedOn = false;
    std::string caption;
    int refreshes = 0;
    board.m_refreshSimulation = [&] { ++refreshes; };
    // The steps are queued here and run inside DoModal, so the locals they capture by reference
    // must live until it returns.
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWeekScoreboardDlg&>(w);
            EXPECT_FALSE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_PREVIOUS_WEEK)->IsWindowEnabled());
            EXPECT_TRUE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SELECT_ALL)->IsWindowEnabled());
            EXPECT_FALSE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SIM_SELECTED)->IsWindowEnabled());
            // The prepared stage has its weather.
            EXPECT_GT(dlg.Rows().front().weather, 0);
            // Select one game in its Sim cell, then play the selection.
            headless::ClickRow(dlg, CWeekScoreboardDlg::IDC_GAMES, ItemOf(dlg, 3), CWeekScoreboardDlg::kColSim);
            EXPECT_EQ(dlg.Rows()[3].state, 1);
            EXPECT_TRUE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SIM_SELECTED)->IsWindowEnabled());
        })
        .Click(CWeekScoreboardDlg::IDC_SIM_SELECTED)
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWeekScoreboardDlg&>(w);
            // The count starts from -1 outside, so a step that never ran cannot pass for one with
            // no game played.
            played = 0;
            for (const Row& r : dlg.Rows()) played += r.state == 2;
            EXPECT_EQ(L.State().Stage(), 1) << "the rest of the stage is still to play";
            EXPECT_EQ(dlg.m_list.GetItemText(ItemOf(dlg, 3), CWeekScoreboardDlg::kColSim), "2");
            EXPECT_EQ(dlg.m_list.GetItemText(ItemOf(dlg, 3), CWeekScoreboardDlg::kColPreview), "3");
        })
        .Click(CWeekScoreboardDlg::IDC_SIM_WEEK)
        .Do([&](CWnd& w) {
            auto& dlg = static_cast<CWeekScoreboardDlg&>(w);
            // The stage has moved to 2, but the dialog still shows the week just played, so its
            // simulate and select buttons are off until the next week is shown.
            weekMovedOn = L.State().Stage() == 2;
            EXPECT_FALSE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SIM_WEEK)->IsWindowEnabled());
            EXPECT_FALSE(dlg.GetDlgItem(CWeekScoreboardDlg::IDC_SELECT_ALL)->IsWindowEnabled());
        })
        .Click(CWeekScoreboardDlg::IDC_NEXT_WEEK)
        .Click(CWeekScoreboardDlg::IDC_SIM_EXHIBITION)
        .Do([&](CWnd& w) { caption = w.GetWindowText(); })
        // Shown from the next game on (the shown games' windows have tests of their own).
        .Click(CWeekScoreboardDlg::IDC_SHOW_ALWAYS)
        .End(IDOK);
    board.DoModal();
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(weekMovedOn);
    // Exhibition entries 0 to 4 are stages 1 to 5, so finishing them leaves stage 6, which is
    // entry 5.
    EXPECT_EQ(L.State().Stage(), 6);
    EXPECT_EQ(caption, CWeekScoreboardDlg::Caption(L.State().Year(), 5)) << "the first regular-season week shows";
    EXPECT_EQ(board.m_nWatch, 2);
    EXPECT_FALSE(board.m_bSeasonComplete);
    // At least one refresh for each of the three simulate commands clicked.
    EXPECT_GE(refreshes, 3);
}

TEST_F(WeekScoreboardTest, AStageWithNothingLeftToPlayMovesOn) {
    // Every game of the stage already has its result, but the stage did not move.
    for (int t = 0; t < 32; ++t) {
        // Going through all 32 teams writes both cells of each game. The grade marks the game as
        // played although no points are set.
        Cell(t, 0).SetGrade(150);
        Cell(t, 0).SetWeather(ScheduleEntry::WeatherCode(60, 0));
    }
    headless::Driver drive;
    drive.Click(CWeekScoreboardDlg::IDC_SIM_WEEK).End(IDOK);
    board.DoModal();
    EXPECT_EQ(L.State().Stage(), 2);
}

TEST_F(WeekScoreboardTest, OffSeasonOpensWithEverySimulateCommandDisabled) {
    // Set before the dialog opens, because the step checks the buttons as they stand on opening.
    L.State().SetPhase(kPhaseBeforeFreeAgency);
    headless::Driver drive;
    drive.Do([](CWnd& w) {
        for (int id : {CWeekScoreboardDlg::IDC_SIM_WEEK, CWeekScoreboardDlg::IDC_SIM_SEASON,
                       CWeekScoreboardDlg::IDC_SIM_EXHIBITION, CWeekScoreboardDlg::IDC_SIM_UNTIL_PLAYOFFS,
                       CWeekScoreboardDlg::IDC_SIM_SELECTED, CWeekScoreboardDlg::IDC_SELECT_ALL,
                       CWeekScoreboardDlg::IDC_REMOVE_SELECTIONS})
            EXPECT_FALSE(w.GetDlgItem(id)->IsWindowEnabled()) << id;
    });
    board.DoModal();
    // Nothing was prepared or played.
    for (int t = 0; t < 32; ++t) EXPECT_EQ(Cell(t, 0).Weather(), 0);
}

}  // namespace
