// The row sequence of the statistics pages: which rows a player's career gives, their years,
// teams and item data, split seasons, the career row's totals, and archives that are missing
// or damaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ReportLeague.h"
#include "roster/SeasonRows.h"

namespace {

class SeasonRowsTest : public ::testing::Test {
protected:
    std::vector<StatisticsRow> Rows(int player) {
        L.logic.Attach(L.blocks);
        return BuildSeasonRows(L.logic, player,
                               [](int t) { return t >= 0 && t < 32 ? "C" + std::to_string(t) : "---"; });
    }
    static std::string Years(const std::vector<StatisticsRow>& rows) {
        std::string text;
        for (const StatisticsRow& r : rows) text += (text.empty() ? "" : "|") + r.year + "/" + r.team;
        return text;
    }
    ReportLeague L;
    const int kYear = ReportLeague::kYear;
};

TEST_F(SeasonRowsTest, ARookieWithoutGamesHasOneRowOfHisTeam) {
    const int p = L.First(4, 2);
    const std::vector<StatisticsRow> rows = Rows(p);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].year, std::to_string(kYear));
    EXPECT_EQ(rows[0].team, "C4");
    EXPECT_EQ(rows[0].itemData, kYear);
    EXPECT_TRUE(rows[0].lastRow);
    for (int stat = kStatGamesPlayed; stat <= 58; ++stat) EXPECT_EQ(rows[0].values[stat], 0) << stat;
}

TEST_F(SeasonRowsTest, AFreeAgentIsShownWithTheTeamHePlayedFor) {
    const int played = L.First(5, 2), idle = L.First(6, 2);
    L.P(played).SetTeam(kTeamFreeAgent);
    L.P(idle).SetTeam(kTeamFreeAgent);
    L.PlayThisSeason(played, 0, ReportLeague::Line(kYear, 5, {{kStatRushYards, 40}}));
    EXPECT_EQ(Years(Rows(played)), std::to_string(kYear) + "/C5");
    EXPECT_EQ(Years(Rows(idle)), std::to_string(kYear) + "/---");
}

TEST_F(SeasonRowsTest, SequencesOfArchivedAndCurrentSeasons) {
    // Player p's block is the first of each archive; every archived game was for team 3.
    const int p = L.First(3, 2);
    const std::vector<PlayerSeasonLine> block2004 = {ReportLeague::Line(2004, 3, {{kStatRushYards, 10}})};
    const std::vector<PlayerSeasonLine> block2005 = {ReportLeague::Line(2005, 3, {{kStatRushYards, 20}})};
    L.WriteArchive(2004, {block2004});
    L.WriteArchive(2005, {block2005});
    const std::string now = std::to_string(kYear);

    // One archived season and no game this season: that season alone, no career row.
    L.LinkArchive(p, 0, 2004, 0);
    std::vector<StatisticsRow> rows = Rows(p);
    ASSERT_EQ(Years(rows), "2004/C3");
    EXPECT_TRUE(rows[0].lastRow);
    EXPECT_EQ(rows[0].itemData, 2004);
    EXPECT_EQ(rows[0].values.Stat(kStatRushYards), 10);

    // One archived season and games now: that season, this season and the career.
    L.PlayThisSeason(p, 0, ReportLeague::Line(kYear, 3, {{kStatRushYards, 5}}));
    rows = Rows(p);
    EXPECT_EQ(Years(rows), "2004/C3|" + now + "/C3|Career/---");

    // Two archived seasons and games now.
    L.LinkArchive(p, 1, 2005, 0);
    rows = Rows(p);
    ASSERT_EQ(Years(rows), "2004/C3|2005/C3|" + now + "/C3|Career/---");
    const StatisticsRow& career = rows.back();
    EXPECT_EQ(career.itemData, 0);
    EXPECT_EQ(career.values.Stat(kStatRushYards), 35);
    EXPECT_EQ(career.values.Stat(kStatGamesPlayed), 3);
    for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].lastRow, r + 1 == rows.size()) << r;
}

TEST_F(SeasonRowsTest, ASeasonWithTwoTeamsIsFollowedByOneRowPerTeam) {
    const int p = L.First(7, 5);
    // 2005: two games for team 9, then one for team 2 (lines 16-31 of the archive are his).
    L.WriteArchive(2005,
                   {{},
                    {ReportLeague::Line(2005, 9, {{kStatReceivingYards, 30}, {kStatReceivingLong, 25}}),
                     ReportLeague::Line(2005, 9, {{kStatReceivingYards, 12}, {kStatReceivingLong, 12}}),
                     ReportLeague::Line(2005, 2, {{kStatReceivingYards, 50}, {kStatReceivingLong, 44}})}});
    L.LinkArchive(p, 0, 2005, 16);
    // This season: team 4 first, then his own team 7.
    L.PlayThisSeason(p, 0, ReportLeague::Line(kYear, 4, {{kStatReceivingYards, 8}, {kStatReceivingLong, 8}}));
    L.PlayThisSeason(p, 1, ReportLeague::Line(kYear, 7, {{kStatReceivingYards, 60}, {kStatReceivingLong, 52}}));
    const std::vector<StatisticsRow> rows = Rows(p);
    const std::string now = std::to_string(kYear);
    ASSERT_EQ(Years(rows), "2005/---|  >>>/C9|  >>>/C2|" + now + "/C7|  >>>/C4|  >>>/C7|Career/---");
    // Team rows take the season row's year as their item data; the longest catch is the best
    // game's, not a sum.
    EXPECT_EQ(rows[1].itemData, 2005);
    EXPECT_EQ(rows[1].values.Stat(kStatReceivingYards), 42);
    EXPECT_EQ(rows[1].values.Stat(kStatReceivingLong), 25);
    EXPECT_EQ(rows[0].values.Stat(kStatReceivingLong), 44);
    EXPECT_EQ(rows[4].values.Stat(kStatReceivingYards), 8);
    EXPECT_EQ(rows.back().values.Stat(kStatReceivingLong), 52);
    EXPECT_EQ(rows.back().values.Stat(kStatReceivingYards), 160);
}

TEST_F(SeasonRowsTest, AMissingOrDamagedArchiveIsReportedAndItsSeasonLeftOut) {
    const int p = L.First(3, 1);
    L.WriteArchive(2004, {{ReportLeague::Line(2004, 3, {{kStatPassYards, 200}})}});
    const std::string damaged = L.WriteArchive(2005, {{ReportLeague::Line(2005, 3, {{kStatPassYards, 300}})}});
    L.LinkArchive(p, 0, 2004, 0);
    L.LinkArchive(p, 1, 2005, 0);
    L.LinkArchive(p, 2, 2003, 0);  // never written
    // A file cut short is damaged: nothing of it is summed.
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) - 50);
    L.PlayThisSeason(p, 0, ReportLeague::Line(kYear, 3, {{kStatPassYards, 7}}));

    const std::vector<StatisticsRow> rows = Rows(p);
    ASSERT_EQ(Years(rows), "2004/C3|" + std::to_string(kYear) + "/C3|Career/---");
    std::vector<std::string> texts;
    for (const auto& m : headless::Messages()) {
        EXPECT_EQ(m.title, "Game Load Error");
        texts.push_back(m.text);
    }
    // The season rows report each file, the career row the first one it cannot read.
    const std::string corrupted = "Unable to load past season data file. Saved game is corrupted.";
    const std::string missing = "Unable to load past season data file. Saved game is missing.";
    EXPECT_EQ(texts, (std::vector<std::string>{corrupted, missing, corrupted}));
    EXPECT_EQ(rows.back().values.Stat(kStatPassYards), 207) << "the career stops at the damaged season";
}

}  // namespace
