// What a coach or scout without a contract asks for: his worth, the sum of his ratings with the
// areas the clubs prize counted several times over, and a salary drawn between two fractions of
// the cap times that worth, never below a floor.
#include <gtest/gtest.h>

#include <algorithm>

#include "league/LeagueBlocks.h"
#include "league/Random.h"
#include "season/StaffYearEnd.h"

namespace {

// Every rating 40, then one raised: by 50 for a coach (worth (1360 + 50 x weight) / 50 =
// 27 + weight), by 25 for a scout ((760 + 25 x weight) / 25 = 30 + weight).
TEST(StaffAskingSalary, EachRatingCountsByItsWeight) {
    // Coach words 4-17: QB RB Rec OL K DL LB Sec Young Motivation Discipline OffPlay DefPlay Injury.
    const int coachWeight[18] = {0, 0, 0, 0, 6, 3, 1, 2, 1, 3, 2, 1, 6, 2, 1, 2, 2, 2};
    for (int raised = 4; raised <= 17; ++raised) {
        CoachRecord c{};
        c.Clear();
        for (int w = 4; w <= 17; ++w) c[w] = w == raised ? 90 : 40;
        EXPECT_EQ(c.Worth(), 27 + coachWeight[raised]) << "coach rating word " << raised;
    }
    // Scout words 4-12: the nine areas, quarterbacks first and young talent last.
    const int scoutWeight[13] = {0, 0, 0, 0, 4, 2, 1, 2, 1, 2, 2, 1, 4};
    for (int raised = 4; raised <= 12; ++raised) {
        ScoutRecord s{};
        s.Clear();
        for (int w = 4; w <= 12; ++w) s[w] = w == raised ? 65 : 40;
        EXPECT_EQ(s.Worth(), 30 + scoutWeight[raised]) << "scout rating word " << raised;
    }
}

TEST(StaffAskingSalary, DrawnBetweenFractionsOfTheCapAndNeverBelowTheFloor) {
    SeedRandom(17);
    CoachRecord coach{};
    coach.Clear();
    for (int w = 4; w <= 17; ++w) coach[w] = 40;  // worth 27
    ScoutRecord scout{};
    scout.Clear();
    for (int w = 4; w <= 12; ++w) scout[w] = 40;  // worth 30
    const int cap = 8000;
    int coachLow = 1 << 30, coachHigh = 0, scoutLow = 1 << 30, scoutHigh = 0;
    for (int k = 0; k < 20000; ++k) {
        const int c = CoachAskingSalary(coach, cap), s = ScoutAskingSalary(scout, cap);
        coachLow = std::min(coachLow, c), coachHigh = std::max(coachHigh, c);
        scoutLow = std::min(scoutLow, s), scoutHigh = std::max(scoutHigh, s);
    }
    EXPECT_EQ(coachLow, 8000 * 27 / 150) << "1440";
    EXPECT_EQ(coachHigh, 8000 * 27 / 80) << "2700";
    EXPECT_EQ(scoutLow, 8000 * 30 / 1500) << "160";
    EXPECT_EQ(scoutHigh, 8000 * 30 / 800) << "300";

    // Nothing to offer: the floor, cap / 13 for a coach and cap / 108 for a scout.
    for (int w = 4; w <= 17; ++w) coach[w] = 0;
    for (int w = 4; w <= 12; ++w) scout[w] = 0;
    EXPECT_EQ(CoachAskingSalary(coach, cap), 615);
    EXPECT_EQ(ScoutAskingSalary(scout, cap), 74);
    // A worth whose whole range lies below the floor asks for the floor: worth 6 reaches
    // 8000 x 6 / 80 = 600 at most.
    for (int w = 4; w <= 17; ++w) coach[w] = 0;
    coach[4] = 50;  // (50 + 250) / 50 = 6
    for (int k = 0; k < 200; ++k) EXPECT_EQ(CoachAskingSalary(coach, cap), 615);
}

}  // namespace
