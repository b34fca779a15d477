// The players of the week: each position group's statistics text and the value it is ranked
// by within its group, over one entry whose five figures are 11, 22, 33, 44 and 55.
#include <gtest/gtest.h>

#include <string>

#include "history/PlayersOfWeekDlg.h"

namespace {

TEST(WeekPerformanceTexts, EachGroupsTextAndValue) {
    const struct {
        int group;
        const char* text;
        int value;
    } cases[] = {
        {1, "22-for-11, 33 yds, 44 TD, 55 Int", 33},
        {2, "11-22 yds, 33 TD", 22},
        {3, "11-22 yds, 33 TD", 22},
        {4, "11 receptions (44 targets), 22 yds, 33 TD", 22},
        {5, "11 receptions (44 targets), 22 yds, 33 TD", 22},
        {6, "11-33 blocks, 22 SkA", 11},
        {8, "11-33 blocks, 22 SkA", 11},
        {9, "11-22 FG, 33 Lg, 44-55 PAT", 11 * 3 + 44},
        {10, "11-22 FG, 33 Lg, 44-55 PAT", 11 * 3 + 44},
        {11, "11 Tck, 22 Ast, 3.3 Sck, 44 Int, 55 Defn", 11 + 33 + 44},
        {16, "11 Tck, 22 Ast, 3.3 Sck, 44 Int, 55 Defn", 11 + 33 + 44},
        {0, "", 0},
    };
    for (const auto& c : cases) {
        WeekPerformanceEntry e;
        e.Clear();
        e.SetGroup(c.group);
        for (int k = 0; k < WeekPerformanceEntry::kStats; ++k) e.SetStat(k, 11 * (k + 1));
        EXPECT_EQ(CPlayersOfWeekDlg::StatisticsText(e), c.text) << "group " << c.group;
        EXPECT_EQ(CPlayersOfWeekDlg::StatisticsValue(e), c.value) << "group " << c.group;
    }
}

}  // namespace
