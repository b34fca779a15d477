// The values the season's end enters in the record books: the quarterback rating and yards per
// carry with their qualifying minimums, and the team-season categories, each a per-game figure
// in tenths, the allowed ones kept as their distance below 20000 so that fewer ranks higher.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "league/SeasonRecords.h"
#include "season/SeasonRecords.h"

namespace {

TEST(SeasonRecordValues, QuarterbackRatingInTenthsFrom224Attempts) {
    struct Case {
        int attempts, completions, yards, touchdowns, interceptions, rating;
        const char* why;
    } cases[] = {
        {223, 223, 5000, 60, 0, -1, "one attempt short of qualifying"},
        // a (6250 - 3000) / 2 = 1625; b (750 - 300) x 2.5 = 1125;
        // c 625 x 2 = 1250; d 2375 - 312 x 2.5 = 1595; 5595 / 6 = 932.
        {224, 140, 1680, 14, 7, 932, "the least qualifying attempts"},
        // a (6200 - 3000) / 2 = 1600; b (723 - 300) x 2.5 = 1057.5 -> 1057; c 440 x 2 = 880;
        // d 2375 - 360 x 2.5 = 1475; 5012 / 6 = 835.
        {250, 155, 1808, 11, 9, 835, "each part cut to a whole number"},
        // a 3500, b 4250, c 4000 each held at 2375, d 2375: 9500 / 6 = 1583.
        {300, 300, 6000, 60, 0, 1583, "every part held at its top"},
        // a -1500, b -750 held at 0; c 0; d 2375 - 3333 x 2.5 below 0: 0.
        {300, 0, 0, 0, 100, 0, "every part held at 0"},
        // a (5000 - 3000) / 2 = 1000, b (600 - 300) x 2.5 = 750, c 0, d 2375:
        // 4125 / 6 = 687.
        {300, 150, 1800, 0, 0, 687, "no touchdown, no interception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        int totals[59] = {};
        totals[kStatPassAttempts] = c.attempts;
        totals[kStatPassCompletions] = c.completions;
        totals[kStatPassYards] = c.yards;
        totals[kStatPassTouchdowns] = c.touchdowns;
        totals[kStatPassInterceptions] = c.interceptions;
        EXPECT_EQ(CSeasonRecordBooks::QuarterbackRating(totals), c.rating);
    }
}

TEST(SeasonRecordValues, YardsPerCarryInTenthsFrom110Carries) {
    struct Case {
        int carries, yards, value;
    } cases[] = {
        {109, 1500, -1},  // one carry short
        {110, 473, 43},   // 4730 / 110
        {110, 0, 0},
        {250, 1234, 49},  // 12340 / 250 = 49.36
    };
    for (const Case& c : cases) {
        int totals[59] = {};
        totals[kStatRushAttempts] = c.carries;
        totals[kStatRushYards] = c.yards;
        EXPECT_EQ(CSeasonRecordBooks::YardsPerCarry(totals), c.value) << c.carries << " carries, " << c.yards << " yards";
    }
}

// Plane 5 of the book (index 4): rows value, year, team.
constexpr int kTeamPlane = 4, kLeague = 32;

TEST(SeasonRecordValues, TeamSeasonCategoriesPerGameInTenths) {
    SeasonFixture f;
    f.state->SetYear(2009);
    // Team 3: three games played; 47 points for and 30 against in the regular season. The
    // exhibition and playoff results count for nothing.
    f.Result(5, 3, 7, 30, 10);
    f.Result(6, 3, 8, 17, 20);
    f.Result(0, 3, 9, 50, 0);
    f.Result(22, 3, 10, 40, 0);
    TeamRecord& team = f.teams[3];
    team.SetGamesPlayed(3);
    team.SetSeasonTotal(kTotalRushes, 61);
    team.SetSeasonTotal(kTotalRushingYards, 251);
    team.SetSeasonTotal(kTotalPasses, 95);
    team.SetSeasonTotal(kTotalPassingYards, 700);
    team.SetOpponentTotal(kTotalRushingYards, 301);
    team.SetOpponentTotal(kTotalPassingYards, 512);
    // Team 4: one game, 20 points for and none against.
    f.Result(5, 4, 11, 20, 0);
    f.teams[4].SetGamesPlayed(1);
    RecordBook book;
    CSeasonRecordBooks(f.logic, &book).UpdateTeamSeasonRecords();

    const int expected[10] = {
        470 / 3,            // points scored: 156
        20000 - 300 / 3,    // points allowed: 19900
        7000 / 3,           // passing yards: 2333
        20000 - 5120 / 3,   // passing yards allowed: 18294
        2510 / 3,           // rushing yards: 836
        20000 - 3010 / 3,   // rushing yards allowed: 18997
        9510 / 3,           // total yards 3170, not 836 + 2333
        20000 - 8130 / 3,   // total yards allowed 17290, not 20000 - 1003 - 1706
        950 / 3,            // pass attempts: 316
        610 / 3,            // rush attempts: 203
    };
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(book.Cell(kTeamPlane, 3, c, 0, 0), expected[c]) << "category " << c << ", the team's own book";
        EXPECT_EQ(book.Cell(kTeamPlane, 3, c, 1, 0), 2009) << "category " << c;
        EXPECT_EQ(book.Cell(kTeamPlane, 3, c, 2, 0), 3) << "category " << c;
    }
    // The league's book: team 4's 200 points a game and nothing allowed (20000) rank first.
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 0, 0, 0), 200);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 0, 2, 0), 4);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 0, 0, 1), 156);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 0, 2, 1), 3);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 1, 0, 0), 20000);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 1, 2, 0), 4);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 1, 0, 1), 19900);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 1, 2, 1), 3);
    EXPECT_EQ(book.Cell(kTeamPlane, kLeague, 1, 0, 2), 0) << "a team without a game played scores 0";
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(book.Cell(kTeamPlane, 11, c, 0, 0), 0) << "category " << c << ": no game played, nothing entered";
}

}  // namespace
