// A whole season played by the week driver, stage by stage, checked after every stage.
#include "season/SeasonInvariants.h"
#include "season/WeekDriver.h"
#include "season/SeasonLeague.h"

#include <gtest/gtest.h>

TEST(WholeSeason, PlaysFromTheFirstExhibitionWeekToTheChampionship) {
    SeasonLeague L(11, true);
    CWeekDriver driver(L.logic);
    driver.m_pRecordBook = L.blocks.recordBook.get();
    driver.m_pWeekPerformance = L.blocks.weekPerformances.data();
    driver.PrepareIfNeeded();
    for (int guard = 0; guard < 30 && L.State().Stage() < kStageSeasonComplete; ++guard) {
        const int stage = L.State().Stage();
        ASSERT_TRUE(driver.PlayStage());
        ASSERT_EQ(L.State().Stage(), stage + 1);
        const auto faults = SeasonInvariants::Check(L.logic);
        for (const auto& f : faults) ADD_FAILURE() << "after stage " << stage << ": " << f;
        if (!faults.empty()) break;
    }
    EXPECT_EQ(L.State().Stage(), kStageSeasonComplete);
    EXPECT_TRUE(driver.m_bSeasonComplete);
    const SeasonHistoryRecord& h = L.blocks.histories[0];
    const int champion = h[6];
    ASSERT_GE(champion, 0);
    EXPECT_EQ(h.PlayoffResult(champion), 5);
    EXPECT_EQ(L.blocks.teams[champion].Championships(), 1);
    EXPECT_NE(h.Award(0, 0), 0);  // a most valuable player was named
    // 5 x 16 exhibition + 16 x 16 regular + 4 + 4 + 2 + 1 playoff games, each indexed twice.
    EXPECT_EQ(L.blocks.counts->GameLogEntries(), 80 + 256 + 11);
    EXPECT_EQ(L.blocks.counts->BoxScoreEntries(), 80 + 256 + 11);
}
