// A past season's standings percentage, worked out again from the stored record: a tie counts
// half a win, the share is truncated to thousandths.
#include <gtest/gtest.h>

#include <string>

#include "HistoryFixture.h"
#include "history/StandingsDlg.h"

namespace {

TEST(StandingsPastPercent, TiesCountHalfAndTheShareIsTruncated) {
    const struct {
        int wins, losses, ties;
        const char* percent;
        const char* worked;
    } cases[] = {
        {4, 2, 1, ".642", "4500 / 7 = 642.9, truncated"},
        {8, 7, 1, ".531", "8500 / 16"},
        {1, 0, 2, ".666", "2000 / 3"},
        {0, 0, 1, ".500", "a tie alone"},
        {1, 0, 0, "1.000", "unbeaten"},
        {0, 3, 0, ".000", "winless"},
        {0, 0, 0, ".000", "no game"},
    };
    HistoryLeague L;
    L.blocks.InsertNewSeasonHistory();
    SeasonHistoryRecord& past = L.blocks.histories[1];
    past.Clear();
    constexpr int kCases = sizeof cases / sizeof cases[0];
    for (int k = 0; k < 32; ++k) {
        past.SetStandings(k, 0, k);  // slot k holds team k
        if (k < kCases) {
            past.SetStandings(k, 1, cases[k].wins);
            past.SetStandings(k, 2, cases[k].losses);
            past.SetStandings(k, 3, cases[k].ties);
        }
    }
    CStandingsDlg dlg;
    L.Fill(dlg);
    dlg.BindStandings();
    dlg.ShowSeason(1);
    for (int k = 0; k < kCases; ++k)
        EXPECT_EQ(dlg.RowCells(k)[4], cases[k].percent)
            << cases[k].wins << "-" << cases[k].losses << "-" << cases[k].ties << ": " << cases[k].worked;
}

}  // namespace
