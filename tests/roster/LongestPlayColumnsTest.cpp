// The longest-play columns of combined rows: an archived season's row, the team rows of a split
// season, the career row, and the career totals the record books read. Each longest-play
// statistic keeps the best single game of its own kind, starting from 0; every other column,
// the returns included, adds its games up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportLeague.h"
#include "roster/SeasonRows.h"
#include "storage/CareerTotals.h"

namespace {

// A player of team 7 with eight games:
//   games 0-2  2004, for team 7 (the first block of the 2004 archive);
//   games 3-4  2005, for team 9, and game 5 for team 2 (the first block of the 2005 archive);
//   game 6     this season for team 4, and game 7 for team 7, where he plays now.
// Every statistic of the table below is written in all eight lines at once, so that a column
// that took another kind's words would show that kind's figures.
constexpr int kGames = 8;

// What each combination of those games shows in one column.
struct Shown {
    int season2004, season2005;  // the archived seasons' rows
    int team9, team2;  // the "  >>>" rows of 2005
    int nowTeam4, nowTeam7;  // the "  >>>" rows of this season
    int career;  // the "Career" row, and the record books' total over all teams
    int ownTeam;  // the record books' total with team 7
    int archived, archivedOwnTeam;  // the record books' archived seasons alone
};

// A statistic and the column of the statistics pages that shows it.
struct Where {
    int category;  // the page
    const char* heading;
    int occurrence;  // 1 for the first column of that heading on the page
    int stat;
};

struct Column {
    const char* name;
    Where where;
    int games[kGames];
    Shown shown;
};

const Column kColumns[] = {
    // The longest plays: the best game of the rows' games; a season without one shows 0.
    {"longest completion",
     {kCategoryPassing, "Lg", 1, kStatPassLong},
     {12, 45, 30, 8, 22, 51, 60, 15},
     {45, 51, 22, 51, 60, 15, 60, 45, 51, 45}},
    // Level bests are not added up.
    {"longest run",
     {kCategoryRushing, "Lg", 1, kStatRushLong},
     {33, 33, 5, 33, 12, 0, 20, 33},
     {33, 33, 33, 0, 20, 33, 33, 33, 33, 33}},
    // A catch for a loss is his longest only above 0: team 2's row, whose one game it is, shows 0.
    {"longest catch",
     {kCategoryReceiving, "Lg", 1, kStatReceivingLong},
     {-4, 0, 11, 19, 0, -6, 7, 3},
     {11, 19, 19, 0, 7, 3, 19, 11, 19, 11}},
    {"longest field goal",
     {kCategoryKicking, "Lg", 1, kStatFieldGoalLong},
     {47, 0, 52, 0, 0, 0, 38, 0},
     {52, 0, 0, 0, 38, 0, 52, 52, 52, 52}},
    {"longest punt",
     {kCategoryKicking, "Lg", 2, kStatPuntLong},
     {41, 55, 55, 60, 38, 44, 0, 70},
     {55, 60, 60, 44, 0, 70, 70, 70, 60, 55}},
    // Their neighbours and the returns are sums.
    {"passing yards",
     {kCategoryPassing, "Yards", 1, kStatPassYards},
     {150, 310, 220, 40, 180, 260, 305, 90},
     {680, 480, 220, 260, 305, 90, 1555, 770, 1160, 680}},
    {"rushing yards",
     {kCategoryRushing, "Yards", 1, kStatRushYards},
     {70, 41, 5, 33, 30, 0, 44, 33},
     {116, 63, 63, 0, 44, 33, 256, 149, 179, 116}},
    {"receiving yards",
     {kCategoryReceiving, "Yards", 1, kStatReceivingYards},
     {-4, 0, 25, 31, 0, -6, 12, 3},
     {21, 25, 31, -6, 12, 3, 61, 24, 46, 21}},
    {"field goals made",
     {kCategoryKicking, "FG", 1, kStatFieldGoalsMade},
     {2, 0, 1, 0, 0, 0, 3, 0},
     {3, 0, 0, 0, 3, 0, 6, 3, 3, 3}},
    {"punt yards",
     {kCategoryKicking, "Yards", 1, kStatPuntYards},
     {160, 210, 55, 240, 150, 88, 0, 315},
     {425, 478, 390, 88, 0, 315, 1218, 740, 903, 425}},
    {"punt return yards",
     {kCategoryReturns, "Yards", 1, kStatPuntReturnYards},
     {0, 12, 0, 0, 7, 0, 0, 9},
     {12, 7, 7, 0, 0, 9, 28, 21, 19, 12}},
    {"kickoff return yards",
     {kCategoryReturns, "Yards", 2, kStatKickReturnYards},
     {25, 0, 40, 18, 0, 31, 22, 0},
     {65, 49, 18, 31, 22, 0, 136, 65, 114, 65}},
};

// The list column of the page under the heading's occurrence, -1 when the page has none.
int PageColumn(const Column& c) {
    int seen = 0;
    const std::vector<StatColumn> columns = StatisticsColumns(c.where.category);
    for (size_t i = 0; i < columns.size(); ++i)
        if (std::string(columns[i].heading) == c.where.heading && ++seen == c.where.occurrence)
            return static_cast<int>(i);
    return -1;
}

class LongestPlayColumns : public ::testing::Test {
protected:
    void SetUp() override {
        player = L.First(7, 2);
        const int teams[kGames] = {7, 7, 7, 9, 9, 2, 4, 7};
        const int years[kGames] = {2004, 2004, 2004, 2005, 2005, 2005, kYear, kYear};
        PlayerSeasonLine lines[kGames];
        for (int g = 0; g < kGames; ++g) {
            lines[g] = ReportLeague::Line(years[g], teams[g]);
            for (const Column& c : kColumns) lines[g].SetStat(c.where.stat, c.games[g]);
        }
        L.WriteArchive(2004, {{lines[0], lines[1], lines[2]}});
        L.WriteArchive(2005, {{lines[3], lines[4], lines[5]}});
        L.LinkArchive(player, 0, 2004, 0);
        L.LinkArchive(player, 1, 2005, 0);
        for (int k = 0; k < 2; ++k)
            L.blocks.seasonLines[static_cast<size_t>(L.P(player).FirstSeasonLine() + k)] = lines[6 + k];
        // This season's own row shows the totals his record keeps, not a combination: it needs
        // only his games to be there.
        L.P(player).SetSeasonTotal(kStatGamesPlayed, 2);
        L.logic.Attach(L.blocks);
    }

    ReportLeague L;
    const int kYear = ReportLeague::kYear;
    int player = 0;
};

TEST_F(LongestPlayColumns, EachColumnCombinesTheGamesOfItsOwnKind) {
    const std::vector<StatisticsRow> rows =
        BuildSeasonRows(L.logic, player, [](int t) { return t >= 0 && t < 32 ? "C" + std::to_string(t) : "---"; });
    std::string sequence;
    for (const StatisticsRow& r : rows) sequence += (sequence.empty() ? "" : "|") + r.year + "/" + r.team;
    ASSERT_EQ(sequence,
              "2004/C7|2005/---|  >>>/C9|  >>>/C2|" + std::to_string(kYear) + "/C7|  >>>/C4|  >>>/C7|Career/---");
    const struct {
        const char* row;
        const StatisticsRow& shown;
        int Shown::*value;
    } combined[] = {
        {"2004", rows[0], &Shown::season2004},
        {"2005", rows[1], &Shown::season2005},
        {"2005 team 9", rows[2], &Shown::team9},
        {"2005 team 2", rows[3], &Shown::team2},
        {"this season's team 4", rows[5], &Shown::nowTeam4},
        {"this season's team 7", rows[6], &Shown::nowTeam7},
        {"Career", rows[7], &Shown::career},
    };

    EveryCareerTotals every;
    LoadEveryCareerTotals(L.logic, every);
    ArchivedCareerTotals archived;
    LoadArchivedCareerTotals(L.logic, archived);
    ASSERT_EQ(every.allTeams.size(), L.blocks.players.size());
    ASSERT_EQ(archived.row.size(), L.blocks.players.size());
    const int archivedRow = archived.row[static_cast<size_t>(player)];
    ASSERT_GE(archivedRow, 0);
    ASSERT_LT(archivedRow, static_cast<int>(archived.allTeams.size()));

    for (const Column& c : kColumns) {
        SCOPED_TRACE(c.name);
        const int column = PageColumn(c);
        ASSERT_GE(column, 0) << "the page has no column " << c.where.heading;
        for (const auto& r : combined) {
            SCOPED_TRACE(r.row);
            const int expected = c.shown.*r.value;
            EXPECT_EQ(r.shown.values.Stat(c.where.stat), expected);
            const std::vector<std::string> cells = StatisticsCells(c.where.category, r.shown);
            ASSERT_LT(static_cast<size_t>(column), cells.size());
            EXPECT_EQ(cells[static_cast<size_t>(column)], std::to_string(expected)) << "the page's column";
        }
        const size_t at = static_cast<size_t>(player);
        EXPECT_EQ(every.allTeams[at].Stat(c.where.stat), c.shown.career) << "the record books' career";
        EXPECT_EQ(every.ownTeam[at].Stat(c.where.stat), c.shown.ownTeam) << "the record books' career with team 7";
        EXPECT_EQ(archived.allTeams[static_cast<size_t>(archivedRow)].Stat(c.where.stat), c.shown.archived)
            << "the record books' archived seasons";
        EXPECT_EQ(archived.ownTeam[static_cast<size_t>(archivedRow)].Stat(c.where.stat), c.shown.archivedOwnTeam)
            << "the record books' archived seasons with team 7";
    }
    EXPECT_TRUE(headless::Messages().empty());
}

}  // namespace
