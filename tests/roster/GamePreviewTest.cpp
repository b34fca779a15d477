// The game preview: the margins of the comparisons, each front's line and linebackers, the
// mirrored match-ups, the point spread's row and the title, the league-wide value of an
// injured starter, and the screen's rows and marks.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "roster/GamePreview.h"
#include "roster/GamePreviewDlg.h"

namespace {

using namespace GamePreview;

// The checks climb from plain functions to the running screen. Measure turns a team's slots into
// one figure for a row, MarkOf sets a difference against the row's margin, and CompareTeams fills
// both teams' marks from them and the spread. The league test then builds a PreviewTeam from depth
// slots and coach records, and opens the dialog under the headless driver to read what it shows.
TEST(GamePreviewRules, MarginsDecideTheEdge) {
    EXPECT_EQ(MarkOf(5, Margin(0)), kEven) << "quarterbacks 5 apart are even";
    EXPECT_EQ(MarkOf(6, Margin(0)), kEdge);
    EXPECT_EQ(MarkOf(-6, Margin(0)), kBehind);
    EXPECT_EQ(OtherMark(kEdge), kBehind);
    EXPECT_EQ(OtherMark(kBehind), kEdge);
    EXPECT_EQ(OtherMark(kEven), kEven);
    // In row order. The mirrored match-ups share a margin: 14 for rows 9 and 10, 3 for rows 11 and
    // 12.
    const int margins[13] = {5, 5, 15, 19, 4, 4, 15, 21, 22, 14, 14, 3, 3};
    for (int row = 0; row < 13; ++row) EXPECT_EQ(Margin(row), margins[row]) << row;
}

TEST(GamePreviewRules, FrontsAndMatchUps) {
    PreviewTeam t;
    // The sums leave remainders, so the whole-number division is checked too: 211 / 4 gives 52 and
    // 161 / 3 gives 53. Slot 39 counts in the line only when fourThreeFront is 1, slot 51 among
    // the linebackers only when it is 0.
    t.slot[35] = 30, t.slot[37] = 60, t.slot[39] = 90, t.slot[41] = 31;
    t.slot[47] = 40, t.slot[49] = 50, t.slot[51] = 60, t.slot[53] = 71;
    t.slot[11] = 10, t.slot[13] = 20, t.slot[55] = 1, t.slot[56] = 2;
    t.slot[6] = 6, t.slot[15] = 15, t.slot[17] = 17, t.slot[19] = 19, t.slot[21] = 21, t.slot[23] = 23;
    t.fourThreeFront = 1;
    EXPECT_EQ(Measure(4, t, true), (30 + 60 + 90 + 31) / 4);
    EXPECT_EQ(Measure(5, t, true), (40 + 50 + 71) / 3);
    EXPECT_EQ(Measure(11, t, false), (30 + 60 + 90 + 31 + 40 + 50 + 71) / 7) << "the second team's front seven";
    t.fourThreeFront = 0;
    EXPECT_EQ(Measure(4, t, true), (30 + 60 + 31) / 3);
    EXPECT_EQ(Measure(5, t, true), (40 + 50 + 60 + 71) / 4);
    EXPECT_EQ(Measure(12, t, true), (30 + 60 + 31 + 40 + 50 + 60 + 71) / 7);
    EXPECT_EQ(Measure(12, t, false), (6 + 15 + 17 + 19 + 21 + 23) / 6) << "the second team's blockers";
    // Rows 9 and 10 swap the two units: the first team is measured by its receivers in row 9 (10 +
    // 20) and by its cornerbacks in row 10 (1 + 2), the second team the other way round.
    EXPECT_EQ(Measure(9, t, true), 30);
    EXPECT_EQ(Measure(9, t, false), 3);
    EXPECT_EQ(Measure(10, t, true), 3);
    EXPECT_EQ(Measure(10, t, false), 30);

    // Receivers of the first team against the second's cornerbacks, and back the other way.
    PreviewTeam a, b;
    // Row 9 compares 100 with 80, and the 20 between them is over the margin of 14.
    a.slot[11] = a.slot[13] = 50;
    b.slot[55] = b.slot[56] = 40;
    int marks[kComparisons][2];
    CompareTeams(a, b, -3, marks);
    EXPECT_EQ(marks[9][0], kEdge);
    EXPECT_EQ(marks[9][1], kBehind);
    EXPECT_EQ(marks[10][0], kEven) << "the first team's cornerbacks against the second's receivers: none";
    b.slot[11] = 60;
    CompareTeams(a, b, -3, marks);
    EXPECT_EQ(marks[10][0], kBehind);
    EXPECT_EQ(marks[10][1], kEdge);
    // The spread's sign runs against the other rows: a negative spread favours the first team,
    // while elsewhere a positive difference gives the edge.
    EXPECT_EQ(marks[kSpreadRow][0], kEdge);
    EXPECT_EQ(marks[kSpreadRow][1], kBehind);
    CompareTeams(a, b, 0, marks);
    EXPECT_EQ(marks[kSpreadRow][0], kEven);
    EXPECT_EQ(marks[kSpreadRow][1], kEven);
    CompareTeams(a, b, 7, marks);
    EXPECT_EQ(marks[kSpreadRow][0], kBehind);

    EXPECT_EQ(RowText(kSpreadRow, "Ayton", "Bexley", -3), "Point Spread (Ayton by 3)");
    EXPECT_EQ(RowText(kSpreadRow, "Ayton", "Bexley", 0), "Point Spread (Even)");
    EXPECT_EQ(RowText(kSpreadRow, "Ayton", "Bexley", 7), "Point Spread (Bexley by 7)");
    EXPECT_EQ(RowText(10, "Ayton", "Bexley", 0), "Ayton Cornerbacks versus Bexley Wide Receivers");
    EXPECT_EQ(RowText(11, "Ayton", "Bexley", 0), "Ayton Blockers versus Bexley Defensive Front Seven");
    EXPECT_EQ(PreviewTitle("Ayton", "Bexley", 1), "Preview: Ayton at Bexley");
    EXPECT_EQ(PreviewTitle("Ayton", "Bexley", 2), "Preview: Ayton vs Bexley");
}

TEST(GamePreviewLeague, SlotValuesCoachingAndTheScreen) {
    ReportLeague L;
    const int qb = L.First(3, 1);
    // Slots hold player ids, not indexes, and 0 leaves a slot empty. With both teams emptied, the
    // values below come only from the slots filled next, and team 4 has no quarterback to compare.
    for (int s = 0; s < TeamRecord::kDepthSlots; ++s) L.Team(3).SetDepthSlot(s, 0), L.Team(4).SetDepthSlot(s, 0);
    L.Team(3).SetDepthSlot(0, L.P(qb).Id());
    L.Team(3).SetDepthSlot(3, L.P(L.First(5, 2)).Id());  // another team's back counts nothing
    const int healthy = LeagueWideValue(L.logic, qb);
    // A healthy value of 0 would let the injury check below pass without testing anything.
    ASSERT_GT(healthy, 0);
    PreviewTeam three = PreviewTeamOf(L.logic, L.blocks, 3);
    EXPECT_EQ(three.slot[0], healthy);
    EXPECT_EQ(three.slot[3], 0);
    EXPECT_EQ(three.coaching, 0) << "no coach";
    L.Injure(qb, AiLeague::kMinor, 1);
    const int condition = L.logic.PlayingCondition(qb);
    ASSERT_LT(condition, 100);
    // The condition works as a percentage and the division drops the remainder: a value of 61 at
    // condition 75 would become 4575 / 100 = 45.
    EXPECT_EQ(LeagueWideValue(L.logic, qb), healthy * condition / 100) << "an injured starter counts for less";

    std::vector<CoachRecord> coaches(2);
    for (CoachRecord& c : coaches) c.Clear(), c.SetTeam(3);
    coaches[1].SetMotivation(10);
    coaches[1].SetInjuryAvoidance(5);
    L.blocks.AppendCoaches(coaches);
    EXPECT_EQ(PreviewTeamOf(L.logic, L.blocks, 3).coaching, 15) << "the last coach of the team";

    CGamePreviewDlg dlg;
    dlg.FillInputs(L.blocks);
    dlg.m_nFirstTeam = 3;
    dlg.m_nSecondTeam = 4;
    dlg.m_nFirstSite = 2;
    dlg.m_nSpread = -3;
    std::string title, header, spreadRow;
    std::string qbMarks[2];
    headless::Driver drive;
    // The action and the closing IDOK are handed to the driver before DoModal, which does not
    // return until the dialog ends. The texts are copied out inside the action because the list's
    // window exists only while the dialog runs.
    drive.Do([&](CWnd& w) {
        auto& list = static_cast<CGamePreviewDlg&>(w).m_list;
        title = w.GetWindowText();
        LVCOLUMN column;
        char text[40] = {};
        // GetColumn takes these fields as input: the mask asks for the text, and the buffer and
        // its size say where the heading may be written.
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = sizeof text;
        list.GetColumn(1, &column);
        header = text;
        spreadRow = list.GetItemText(kSpreadRow, 0);
        qbMarks[0] = list.GetItemText(0, 1);
        qbMarks[1] = list.GetItemText(0, 2);
    });
    drive.End(IDOK);
    dlg.DoModal();
    // The title says "vs" because the site passed in is 2; 1 would give "at".
    EXPECT_EQ(title, "Preview: City3 vs City4");
    EXPECT_EQ(header, "Team3");
    EXPECT_EQ(spreadRow, "Point Spread (City3 by 3)");
    EXPECT_EQ(qbMarks[0], "1") << "a quarterback against none";
    EXPECT_EQ(qbMarks[1], "0");
    EXPECT_EQ(dlg.Marks()[kSpreadRow][0], kEdge);
}

}  // namespace
