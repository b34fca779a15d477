// The player report's statistics pages cell by cell over one row whose statistic k is k x k,
// so that a column reading another statistic, or a rate over the wrong divisor, shows; the
// rates worked by hand from each page's formula.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/StatisticsPages.h"

namespace {

TEST(StatisticsRowCells, EveryPageEveryColumn) {
    StatisticsRow row;
    row.year = "2006";
    row.team = "C3";
    for (int k = kStatGamesPlayed; k <= kStatPoints; ++k) row.values.SetStat(k, k * k);
    using Cells = std::vector<std::string>;
    const struct {
        int category;
        Cells cells;  // from GP on; the passer rating (held elsewhere) is left out
        const char* worked;
    } pages[] = {
        {kCategoryPassing,
         {"4", "9", "16", "25", "156.2", "36", "2.25", "49", "64", "81", "100", "121"},
         "Pct 25 x 10000 / 16 / 10 = 1562; Avg 36 x 100 / 16 = 225"},
        {kCategoryRushing, {"4", "9", "144", "169", "1.1", "196", "225"}, "Avg 169 x 10 / 144 = 11"},
        {kCategoryReceiving,
         {"4", "9", "400", "256", "289", "1.1", "441", "324", "361", "484", "2116", "18.9"},
         "Avg 289 x 10 / 256 = 11; TPct 400 x 1000 / 2116 = 189"},
        {kCategoryReturns,
         {"4", "9", "529", "576", "1.0", "625", "676", "729", "1.0", "784"},
         "Avg 576 x 10 / 529 = 10 and 729 x 10 / 676 = 10"},
        {kCategoryKicking,
         {"4", "9", "2304", "2401", "2500", "2601", "2704", "2809", "2916", "1.0", "3025", "3136"},
         "Avg 2916 x 10 / 2809 = 10"},
        {kCategoryDefense,
         {"4", "9", "1296", "1369", "144.4", "1849", "1936", "2209", "2116", "185.6", "64.9"},
         "PRPct (144400 + (1936 + 1849) x 1000) / 2116 = 1856; "
         "TkPct (144400 + (1369 + 1296) x 1000) / (2116 + 2209) = 649"},
        {kCategoryPassCover,
         {"4", "9", "1521", "1600", "1681", "1764", "2025", "2116", "120.3"},
         "PDPct (1764 x 6 + 1521 x 11 - 2025 x 3) x 100 / 2116 + 200 = 1003 + 200"},
        {kCategoryBlocking,
         {"4", "9", "1089", "1156", "94.2", "1225", "2116", "57.8", "2209", "52.3"},
         "BPct 1089000 / 1156 = 942; SPct 1225000 / 2116 = 578; OPct 1156000 / 2209 = 523"},
        {kCategoryMisc, {"4", "9", "841", "900", "1024", "961", "3249"}, "TD before Frcd"},
    };
    for (const auto& p : pages) {
        Cells cells = StatisticsCells(p.category, row);
        ASSERT_GE(cells.size(), 2u) << p.category;
        EXPECT_EQ(cells[0], "2006");
        EXPECT_EQ(cells[1], "C3");
        cells.erase(cells.begin(), cells.begin() + 2);
        if (p.category == kCategoryPassing) cells.pop_back();  // the rating
        EXPECT_EQ(cells, p.cells) << "page " << p.category << ": " << p.worked;
    }
}

}  // namespace
