// The record-book screens over a small league: empty books, the ranks of a category, full-length
// names, a team's own book, the present names of moved teams, the team planes' "allowed"
// categories and their empty lists; and the screen driven through its two combos.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/RecordBookScreens.h"

namespace {

// Plane p (1-7) of the fixture's book.
int32_t& Cell(HistoryLeague& L, int plane, int scope, int category, int row, int rank) {
    return L.blocks.recordBook->Cell(plane - 1, scope, category, row, rank);
}

// A player's record on an individual plane: the name one character a row, the value and the
// rows after it.
void PlayerRecord(HistoryLeague& L, int plane, int scope, int category, int rank, const std::string& first,
                  const std::string& last, int value, std::vector<int> after) {
    for (size_t k = 0; k < last.size(); ++k) Cell(L, plane, scope, category, static_cast<int>(k), rank) = last[k];
    for (size_t k = 0; k < first.size(); ++k)
        Cell(L, plane, scope, category, 19 + static_cast<int>(k), rank) = first[k];
    Cell(L, plane, scope, category, 35, rank) = value;
    for (size_t k = 0; k < after.size(); ++k)
        Cell(L, plane, scope, category, 36 + static_cast<int>(k), rank) = after[k];
}

template <class Screen>
std::vector<std::vector<std::string>> Cells(HistoryLeague& L, int scope, int choice) {
    Screen screen;
    L.Fill(screen);
    screen.SetScope(scope);
    screen.SetCategoryChoice(choice);
    std::vector<std::vector<std::string>> cells;
    for (const ReportRow& r : screen.BuildRows()) cells.push_back(r.cells);
    return cells;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(RecordBooks, AnEmptyBookShowsNoQualifiers) {
    HistoryLeague L;
    const Rows career = Cells<CCareerRecordsDlg>(L, 32, 0);
    ASSERT_EQ(career.size(), 17u);
    EXPECT_EQ(career[0], (std::vector<std::string>{"Games Started", "No Qualifiers", "0", "---"}));
    EXPECT_EQ(career[12], (std::vector<std::string>{"Sacks", "No Qualifiers", "0.0", "---"}));
    const Rows game = Cells<CSingleGameRecordsDlg>(L, 32, 0);
    EXPECT_EQ(game[0], (std::vector<std::string>{"Pass Attempts", "No Qualifiers", "0", "---", "---", "---"}));
    const Rows season = Cells<CSingleSeasonRecordsDlg>(L, 32, 0);
    ASSERT_EQ(season.size(), 18u);
    EXPECT_EQ(season[0], (std::vector<std::string>{"Quarterback Rating", "No Qualifiers", "0.0", "---", "---"}));
    EXPECT_EQ(season[1][2], "0");
    const Rows team = Cells<CTeamGameRecordsDlg>(L, 32, 0);
    ASSERT_EQ(team.size(), 10u);
    EXPECT_EQ(team[1], (std::vector<std::string>{"Points Allowed", "No Qualifiers", "---", "---", "---"}));
    EXPECT_EQ(Cells<CTeamSeasonRecordsDlg>(L, 32, 0)[0].size(), 4u);
    // One category: a player's book keeps its empty first rank, a team's book lists nothing.
    EXPECT_EQ(Cells<CPlayoffGameRecordsDlg>(L, 32, 6),
              (Rows{{"Rushing Yards", "No Qualifiers", "0", "---", "---", "---"}}));
    EXPECT_TRUE(Cells<CTeamPlayoffGameRecordsDlg>(L, 32, 1).empty());
}

TEST(RecordBooks, ACategoryListsItsRanksAndNamesTeamsByTheirPresentCity) {
    HistoryLeague L;
    // Three regular-season single-game rushing records in the league's book.
    PlayerRecord(L, 3, 32, 5, 0, "Maximilianusjohn", "Featherstonehaughes", 1005, {2003, 4, 9});
    PlayerRecord(L, 3, 32, 5, 1, "Al", "Bo", 1000, {2002, 1, 2});
    PlayerRecord(L, 3, 32, 5, 2, "Cy", "Du", 999, {2001, 3, 0});
    L.Team(4).SetCity(37);  // team 4 has moved since
    const Rows rows = Cells<CSingleGameRecordsDlg>(L, 32, 6);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{"Rushing Yards", "Maximilianusjohn Featherstonehaughes", "1,005", "2003", "C37",
                                        "C9"}));
    EXPECT_EQ(rows[1][2], "1,000");
    EXPECT_EQ(rows[2][2], "999");
    EXPECT_EQ(Cells<CSingleGameRecordsDlg>(L, 32, 0)[5], rows[0]) << "All Records shows each category's best";
    // Team 4's own book is empty; the league's is not.
    EXPECT_EQ(Cells<CSingleGameRecordsDlg>(L, 4, 6)[0][1], "No Qualifiers");

    // Sacks in tenths; the career plane's year is the last season counted.
    PlayerRecord(L, 1, 7, 12, 0, "Ed", "Fox", 125, {2004});
    EXPECT_EQ(Cells<CCareerRecordsDlg>(L, 7, 13)[0], (std::vector<std::string>{"Sacks", "Ed Fox", "12.5", "2004"}));
    // A season's rating, yards per carry and sacks in tenths; team before year.
    PlayerRecord(L, 2, 32, 7, 0, "Gil", "Ho", 52, {4, 2003});
    EXPECT_EQ(Cells<CSingleSeasonRecordsDlg>(L, 32, 8)[0],
              (std::vector<std::string>{"Yards Per Carry", "Gil Ho", "5.2", "C37", "2003"}));
}

TEST(RecordBooks, TeamPlanesKeepAllowedCategoriesAsTheirDistanceFromTwentyThousand) {
    HistoryLeague L;
    // Points allowed: 9 in a game, 15.0 a game over a season.
    Cell(L, 6, 32, 1, 0, 0) = 19991;
    Cell(L, 6, 32, 1, 1, 0) = 2003;
    Cell(L, 6, 32, 1, 2, 0) = 5;
    Cell(L, 6, 32, 1, 3, 0) = 4;
    Cell(L, 5, 32, 1, 0, 0) = 19850;
    Cell(L, 5, 32, 1, 1, 0) = 2002;
    Cell(L, 5, 32, 1, 2, 0) = 5;
    Cell(L, 6, 32, 2, 0, 0) = 12040;  // passing yards: no conversion
    Cell(L, 6, 32, 2, 2, 0) = 3;
    EXPECT_EQ(Cells<CTeamGameRecordsDlg>(L, 32, 2), (Rows{{"Points Allowed", "City5 Team5", "9", "C4", "2003"}}));
    EXPECT_EQ(Cells<CTeamSeasonRecordsDlg>(L, 32, 2), (Rows{{"Points Allowed", "City5 Team5", "15.0", "2002"}}));
    EXPECT_EQ(Cells<CTeamGameRecordsDlg>(L, 32, 3)[0][2], "12,040");
}

TEST(RecordBooks, TheScreenOpensOnTheLeagueAndFollowsItsCombos) {
    HistoryLeague L;
    PlayerRecord(L, 1, 32, 0, 0, "Al", "Bo", 150, {2004});
    PlayerRecord(L, 1, 3, 0, 0, "Cy", "Du", 80, {2003});
    CCareerRecordsDlg screen;
    L.Fill(screen);
    std::vector<std::string> seen;
    headless::Driver drive;
    drive.Do([&](CWnd&) { seen.push_back(screen.m_list.GetItemText(0, 1)); })
        .SelectCombo(CRecordBookDlg::IDC_TEAM, 3)
        .Do([&](CWnd&) { seen.push_back(screen.m_list.GetItemText(0, 1)); })
        .SelectCombo(CRecordBookDlg::IDC_CATEGORY, 1)
        .Do([&](CWnd&) { seen.push_back(std::to_string(screen.m_list.GetItemCount())); })
        .ClickRow(CRecordBookDlg::IDC_RECORDS, 0)
        .SelectComboText(CRecordBookDlg::IDC_TEAM, "-- All Teams --")
        .Do([&](CWnd&) { seen.push_back(screen.m_list.GetItemText(0, 1)); })
        .End(IDOK);
    screen.DoModal();
    EXPECT_EQ(seen, (std::vector<std::string>{"Al Bo", "Cy Du", "1", "Al Bo"}));
    EXPECT_EQ(headless::ModalRuns().size(), 1u) << "a row opens nothing";
}

}  // namespace
