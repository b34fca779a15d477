// The balance sheet's totals: the six revenue lines, the seven cost lines (the signing bonuses
// among them) and the profit between them, each line from its own word of the chosen team's
// season, and the words of the season record that are no line of the sheet left out.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "history/BalanceSheetDlg.h"
#include "season/FranchiseBusiness.h"

namespace {

// Each line a power of two (in $10,000), so that a line dropped, doubled or read from the
// wrong word shows in the totals.
const struct {
    BalanceSheetLine line;
    int value;
} kLines[] = {
    {kLineTelevision, 1},         {kLineTickets, 2},      {kLineSuites, 4},      {kLineConcessions, 8},
    {kLineParking, 16},           {kLineAdvertising, 32}, {kLineSalaries, 64},   {kLineBonuses, 128},
    {kLineTraining, 256},         {kLineCoaching, 512},   {kLineScouting, 1024}, {kLineMaintenance, 2048},
    {kLineStadiumPayments, 4096},
};

TEST(BalanceSheetTotals, RevenuesCostsAndProfitOverTheirOwnLines) {
    HistoryLeague L{0};
    L.blocks.InsertNewSeasonHistory();
    L.blocks.InsertNewSeasonHistory();
    SeasonHistoryRecord& season = L.blocks.histories[1];
    for (const auto& l : kLines) season.SetTeamTable(l.line, 2, l.value);
    // Words of the record that are no line of the sheet, and another team's books.
    for (int other : {3, 6, 14, 16, 17, static_cast<int>(kLineProfit)}) season.SetTeamTable(other, 2, 100000);
    season.SetAttendance(2, 600);
    season.SetStadiumSeats(2, 650);
    for (const auto& l : kLines) season.SetTeamTable(l.line, 1, 7);
    L.blocks.histories[2].SetTeamTable(kLineBonuses, 2, 256);  // the year before: the bonuses halved since

    CBalanceSheetDlg sheet;
    L.Fill(sheet);
    sheet.Show(2, 1);
    const std::vector<ReportRow> rows = sheet.BuildRows();
    ASSERT_EQ(rows.size(), 16u);
    // Rows 1-6 the revenues, 7 their total, 8-14 the costs, 15 their total, 16 the profit.
    const int order[] = {0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11, 12};
    for (int r = 0; r < 14; ++r) {
        if (order[r] < 0) continue;
        EXPECT_EQ(sheet.LineValue(r, 1), kLines[order[r]].value) << rows[static_cast<size_t>(r)].cells[0];
    }
    EXPECT_EQ(sheet.LineValue(6, 1), 63) << "1 + 2 + 4 + 8 + 16 + 32";
    EXPECT_EQ(sheet.LineValue(14, 1), 8128) << "64 + 128 + ... + 4096";
    EXPECT_EQ(sheet.LineValue(15, 1), 63 - 8128);
    EXPECT_EQ(rows[6].cells[1], "$630,000");
    EXPECT_EQ(rows[14].cells[1], "$81,280,000");
    EXPECT_EQ(rows[15].cells[1], "($80,650,000)") << "a loss in parentheses";
    EXPECT_EQ(rows[8].cells, (std::vector<std::string>{"Player Bonuses", "$1,280,000", "$2,560,000", "-50%"}));
    EXPECT_EQ(rows[14].cells[3], "+3075%") << "(8128 - 256) x 100 / 256";
    EXPECT_EQ(rows[15].cells[3], "-0%") << "the year before's loss is no base";
}

}  // namespace
