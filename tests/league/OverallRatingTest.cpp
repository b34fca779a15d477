/*
 * Checks how a player's rated values become his overall rating, current (second argument 0) and
 * future (1), then the rules for birth signs, personality and experience-scaled values. The rating
 * tests set known values in a RulesFixture's records, call f.logic and compare with sums worked
 * from weight tables written out again here, so a changed weight must be changed in both places.
 * kGroupWeights joins those tables to the position groups, HeldBackShare gives the share kept
 * without experience, and RatedPlayer starts each case at the floor. The sign tests use fixed
 * dates and a day-by-day walk.
 */
#include "RulesFixture.h"
#include "league/OverallRating.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(OverallRating, EveryRowSumsTo100) {
    for (int g = 1; g <= 16; ++g) {
        // Group 1, the quarterbacks, has a row for each of three passing styles; the other groups
        // are asked for with style 1.
        for (int style = 1; style <= (g == 1 ? 3 : 1); ++style) {
            const int* w = OverallTable::Weights(g, style);
            // ASSERT rather than EXPECT, because the sum below reads through the pointer.
            ASSERT_NE(nullptr, w);
            int sum = 0;
            for (int i = 0; i < OverallTable::kValues; ++i) sum += w[i];
            EXPECT_EQ(100, sum) << "group " << g << " style " << style;
        }
    }
    // A quarterback without a style has no row, so a caller must be ready for a null pointer.
    EXPECT_EQ(nullptr, OverallTable::Weights(1, 0));
}

TEST(OverallRating, CurrentHeldBackByPositionExperience) {
    RulesFixture f(1);
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupC);  // center: 111 x38, 112 x36 (class 1), 113 x17 (class 2), 130 x9 (class 0)
    // 625 is 250 above the floor of 375, and with weights summing to 100 a fully experienced
    // player rates exactly 625.
    for (int w = 95; w <= 131; ++w) p[w] = 625;
    p.SetCurrentPositionExperience(100);
    EXPECT_EQ(625, f.logic.OverallRating(0, 0));
    EXPECT_EQ(625, f.logic.OverallRating(0, 1));
    p.SetCurrentPositionExperience(0);
    // d: class 1 25, class 2 100, class 0 60.
    const int expected = (38 * 250 * 25 / 100 + 36 * 250 * 25 / 100 + 17 * 250 + 9 * 250 * 60 / 100) / 100 + 375;
    // The shares add up to 2375 + 2250 + 4250 + 1350 = 10225, which gives 102 after the division,
    // so the expected rating is 477. The division by 100 comes once, after the sum; rounding each
    // share separately could lose points.
    EXPECT_EQ(expected, f.logic.OverallRating(0, 0));
    // The future rating ignores missing experience and stays at 625.
    EXPECT_EQ(625, f.logic.OverallRating(0, 1));
}

TEST(OverallRating, QuarterbackByStyle) {
    RulesFixture f(1);
    f.quarterbacks.assign(1, QuarterbackRecord{});
    f.quarterbacks[0].Clear();
    // Bind comes after the assign, which may move the vector's storage.
    f.Bind();
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupQB);
    p.SetQuarterbackIndex(0);
    p.SetCurrentPositionExperience(100);
    for (int w = 95; w <= 131; ++w) p[w] = 375;
    // 100 above the floor makes a weight of n per cent show as n points. The player's own words
    // stay at 375 and so add nothing.
    f.quarterbacks[0][8] = 475;  // accuracy: 17, 18, 20 per cent by style
    EXPECT_EQ(375, f.logic.OverallRating(0, 0)) << "no style, no weights";
    const int expected[4] = {375, 375 + 17, 375 + 18, 375 + 20};
    for (int style = 1; style <= 3; ++style) {
        f.quarterbacks[0].SetStyle(style);
        EXPECT_EQ(expected[style], f.logic.OverallRating(0, 0));
    }
}

namespace {

// The weight table, a row per position group (a quarterback's by his passing style): the per
// cent each rated value carries. Words 0-12 are the quarterback record's, 95-131 the player's own.
using Weights = std::vector<std::pair<int, int>>;  // word, per cent
// Each table from here to kSafety sums to 100, as the rows of OverallTable must, so a weight
// raised here needs another lowered. A word that is not listed carries no weight; for quarterbacks
// those include words 6 and 9.
const Weights kQbStyle1 = {{0, 5},  {1, 7},  {2, 9},  {3, 8},  {4, 6},  {5, 9},   {7, 14}, {8, 17},
                           {10, 5}, {11, 5}, {12, 3}, {95, 2}, {98, 3}, {100, 3}, {110, 4}};
const Weights kQbStyle2 = {{0, 7},  {1, 9},  {2, 9},  {3, 8},  {4, 6},  {5, 9},  {7, 16},
                           {8, 18}, {10, 4}, {11, 5}, {12, 3}, {95, 1}, {98, 2}, {110, 3}};
const Weights kQbStyle3 = {{0, 5},  {1, 7},  {2, 10}, {3, 9},  {4, 8},  {5, 8},  {7, 14},
                           {8, 20}, {10, 5}, {11, 5}, {12, 3}, {95, 1}, {98, 1}, {110, 4}};
const Weights kRunningBack = {{95, 9},  {96, 8},  {97, 8},  {98, 19}, {99, 1},   {100, 8},
                              {101, 5}, {102, 3}, {103, 5}, {104, 2}, {105, 1},  {106, 1},
                              {107, 1}, {108, 2}, {109, 2}, {110, 9}, {130, 15}, {131, 1}};
const Weights kFullback = {{95, 2},  {96, 12}, {97, 9},  {98, 7},   {100, 3},  {101, 6}, {102, 2}, {103, 7}, {104, 4},
                           {106, 1}, {107, 1}, {110, 7}, {111, 18}, {112, 10}, {113, 4}, {130, 5}, {131, 2}};
const Weights kTightEnd = {{101, 11}, {102, 5},  {103, 15}, {104, 11}, {105, 2}, {106, 5}, {107, 5},
                           {110, 4},  {111, 15}, {112, 13}, {113, 7},  {130, 5}, {131, 2}};
const Weights kReceiver = {{101, 13}, {102, 13}, {103, 19}, {104, 11}, {105, 9}, {106, 6}, {107, 6},
                           {108, 5},  {109, 5},  {110, 5},  {111, 1},  {112, 1}, {130, 5}, {131, 1}};
// Center, guard and tackle share the same four words and differ only in the weights.
const Weights kCenter = {{111, 38}, {112, 36}, {113, 17}, {130, 9}};
const Weights kGuard = {{111, 37}, {112, 36}, {113, 19}, {130, 8}};
const Weights kTackle = {{111, 33}, {112, 42}, {113, 17}, {130, 8}};
// Words 114-116 count for punters alone and 117-120 for kickers alone.
const Weights kPunter = {{114, 55}, {115, 27}, {116, 18}};
const Weights kKicker = {{117, 8}, {118, 6}, {119, 54}, {120, 32}};
const Weights kDefensiveEnd = {{121, 31}, {122, 23}, {126, 22}, {127, 6}, {128, 10}, {130, 8}};
const Weights kDefensiveTackle = {{121, 35}, {122, 16}, {126, 25}, {127, 6}, {128, 9}, {130, 9}};
// Both linebacker rows use the whole run 121-131, while the end and tackle rows above leave out
// 123-125, 129 and 131.
const Weights kInsideLinebacker = {{121, 25}, {122, 10}, {123, 9}, {124, 11}, {125, 4}, {126, 9},
                                   {127, 11}, {128, 9},  {129, 3}, {130, 4},  {131, 5}};
const Weights kOutsideLinebacker = {{121, 23}, {122, 12}, {123, 10}, {124, 11}, {125, 5}, {126, 10},
                                    {127, 9},  {128, 8},  {129, 3},  {130, 4},  {131, 5}};
const Weights kCornerback = {{108, 2}, {109, 2}, {121, 15}, {123, 25}, {124, 16}, {125, 13},
                             {127, 7}, {128, 4}, {129, 9},  {130, 4},  {131, 3}};
const Weights kSafety = {{108, 1},  {109, 1}, {121, 24}, {123, 11}, {124, 16}, {125, 8},
                         {127, 13}, {128, 6}, {129, 12}, {130, 4},  {131, 4}};

// One case of the weight tests. The table is held by reference, so it must outlive the row, as the
// namespace-scope tables above do.
struct GroupWeights {
    const char* group;
    int code;  // position group 1-16
    // 0 for the other groups, whose row does not depend on a style.
    int style;  // quarterbacks: passing style 1-3
    const Weights& weights;
};
const GroupWeights kGroupWeights[] = {
    {"QB style 1", kGroupQB, 1, kQbStyle1},
    {"QB style 2", kGroupQB, 2, kQbStyle2},
    {"QB style 3", kGroupQB, 3, kQbStyle3},
    {"RB", kGroupRB, 0, kRunningBack},
    {"FB", kGroupFB, 0, kFullback},
    {"TE", kGroupTE, 0, kTightEnd},
    {"WR", kGroupWR, 0, kReceiver},
    {"C", kGroupC, 0, kCenter},
    {"G", kGroupG, 0, kGuard},
    {"T", kGroupT, 0, kTackle},
    {"P", kGroupP, 0, kPunter},
    {"K", kGroupK, 0, kKicker},
    {"DE", kGroupDE, 0, kDefensiveEnd},
    {"DT", kGroupDT, 0, kDefensiveTackle},
    {"ILB", kGroupILB, 0, kInsideLinebacker},
    {"OLB", kGroupOLB, 0, kOutsideLinebacker},
    {"CB", kGroupCB, 0, kCornerback},
    {"S", kGroupS, 0, kSafety},
};

// How much of a value counts for a player with no experience at his position, in per cent:
// class 0 values lose 40 % of the missing experience, class 1 values 75 %, class 2 none.
int HeldBackShare(int word) {
    // One list serves both records, because the quarterback's words 0-12 and the player's 95-131
    // never overlap.
    static const int kClass0[] = {5,   9,   97,  98,  99,  102, 104, 106, 108, 109,
                                  114, 115, 117, 118, 120, 125, 129, 130, 131};
    static const int kClass2[] = {6, 10, 95, 96, 100, 105, 113, 126, 128};
    for (int w : kClass0)
        if (w == word) return 60;
    for (int w : kClass2)
        if (w == word) return 100;
    // Class 1 is whatever neither list names, so a word left out of both by mistake is expected to
    // keep 25 per cent. Words 8 and 111 are meant to land here.
    return 25;
}

// A player of one group whose every rated value stands at the floor (375), his quarterback
// record too when he is a quarterback.
struct RatedPlayer : RulesFixture {
    // The quarterback record is created for every group, but only a quarterback's index points to
    // it; the others get -1.
    explicit RatedPlayer(const GroupWeights& row) : RulesFixture(1) {
        quarterbacks.assign(1, QuarterbackRecord{});
        quarterbacks[0].Clear();
        Bind();
        PlayerRecord& p = P(0);
        p.SetPositionGroup(row.code);
        p.SetQuarterbackIndex(row.code == kGroupQB ? 0 : -1);
        quarterbacks[0].SetStyle(row.style);
        for (int w = 0; w <= 12; ++w) quarterbacks[0][w] = 375;
        for (int w = 95; w <= 131; ++w) p[w] = 375;
        // Full experience, so that the current rating starts with nothing held back; a test lowers
        // it when it needs to.
        p.SetCurrentPositionExperience(100);
    }
    // Picks the record that holds a word, so the tests can treat both kinds alike. Only words 0-12
    // and 95-131 are meant here. The reference points into the fixture's records and must not be
    // kept past a change of their size.
    int& Rated(int word) { return word <= 12 ? quarterbacks[0][word] : P(0)[word]; }
};

}  // namespace

// Each weight of each group's row shows alone: one value 100 above the floor lifts both overall
// ratings by exactly its weight. With no experience at his position the current rating of a
// value 250 above the floor keeps the share of the value's development class.
TEST(OverallRating, EachWeightOfEveryGroup) {
    // For the center's word 111, weight 38, the steps give 375 + 38 = 413 for both ratings at 475,
    // then at 625 a current 375 + 23 = 398 and a future 375 + 95 = 470.
    for (const GroupWeights& row : kGroupWeights) {
        for (const auto& [word, percent] : row.weights) {
            SCOPED_TRACE(std::string("overall-rating weight of group ") + row.group + ", rating word " +
                         std::to_string(word));
            // A fresh player for each weight, so that a value raised for one word cannot add to
            // the next.
            RatedPlayer f(row);
            f.Rated(word) = 475;
            EXPECT_EQ(375 + percent, f.logic.OverallRating(0, 1)) << "future rating: the weight";
            EXPECT_EQ(375 + percent, f.logic.OverallRating(0, 0)) << "current rating, fully experienced";
            f.Rated(word) = 625;
            f.P(0).SetCurrentPositionExperience(0);
            // Multiplying before dividing keeps the small weights visible: weight 1 in class 0
            // gives 150 / 100 = 1 point, whereas 1 * 60 / 100 taken first would give 0. The
            // divisions truncate, as the rating does.
            EXPECT_EQ(375 + percent * 250 * HeldBackShare(word) / 100 / 100, f.logic.OverallRating(0, 0))
                << "current rating held back by the development class";
            EXPECT_EQ(375 + percent * 250 / 100, f.logic.OverallRating(0, 1)) << "future rating, never held back";
        }
    }
}

// A value below the floor counts as the floor; a group outside 1-16 has no row.
TEST(OverallRating, NothingAboveTheFloorRatesTheFloor) {
    for (const GroupWeights& row : kGroupWeights) {
        SCOPED_TRACE(row.group);
        RatedPlayer f(row);
        // Zero is 375 below the floor; if it counted as a negative share, the rating would fall
        // under 375.
        for (int w = 0; w <= 12; ++w) f.quarterbacks[0][w] = 0;
        for (int w = 95; w <= 131; ++w) f.P(0)[w] = 0;
        EXPECT_EQ(375, f.logic.OverallRating(0, 0));
        EXPECT_EQ(375, f.logic.OverallRating(0, 1));
    }
    RulesFixture f(1);
    f.P(0).SetPositionGroup(17);
    for (int w = 95; w <= 131; ++w) f.P(0)[w] = 625;
    // Even with the player's words at 625 the result is the floor, since without a row there is
    // nothing to add.
    EXPECT_EQ(375, f.logic.OverallRating(0, 1)) << "group 17";
}

// Birthdays are month * 100 + day and signs run from 1, which starts on 321. The pairs take the
// last day of one sign and the first of the next; 101 shows that sign 10 continues across the new
// year. Month 13 and the date 0 give no sign, 0.
TEST(Signs, ZodiacCusps) {
    RulesFixture f;
    const int cases[][2] = {{320, 12}, {321, 1},  {1222, 9}, {1223, 10}, {101, 10}, {121, 11},
                            {218, 11}, {219, 12}, {723, 4},  {724, 5},   {1300, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(c[1], f.logic.ZodiacSign(c[0])) << c[0];
}

// NextDayOfMonth returns only the day, 1 meaning that the month has ended. MoonSign steps on one
// sign for each 2.460883 days since 1 January 1900, starting from the given sign, and writes 12
// where the remainder is 0. For 1980 that is 11873 steps, 5 past a full round, and 5 + 3 = 8.
TEST(Signs, CalendarAndSecondSign) {
    RulesFixture f;
    EXPECT_EQ(1, f.logic.NextDayOfMonth(2, 28, 1900));
    EXPECT_EQ(29, f.logic.NextDayOfMonth(2, 28, 2000));
    EXPECT_EQ(1, f.logic.NextDayOfMonth(12, 31, 2000));
    EXPECT_EQ(31, f.logic.NextDayOfMonth(1, 30, 2000));
    EXPECT_EQ(1, f.logic.IsLeapYear(2000));
    EXPECT_EQ(0, f.logic.IsLeapYear(1900));
    EXPECT_EQ(0, f.logic.IsLeapYear(2100));
    EXPECT_EQ(1, f.logic.IsLeapYear(2004));
    for (int z = 1; z <= 12; ++z) EXPECT_EQ(z, f.logic.MoonSign(101, 1900, z)) << "born 1 January 1900";
    // 3 January 1900 is 2 days on: trunc(2 / 2.46) = 0. 10 January: 9 days, 3.
    EXPECT_EQ(5, f.logic.MoonSign(103, 1900, 5));
    // 3 steps on from sign 5.
    EXPECT_EQ(8, f.logic.MoonSign(110, 1900, 5));
    // 31 December 1899 is 1 day before: s = 12 - 0.
    EXPECT_EQ(5, f.logic.MoonSign(1231, 1899, 5));
    // A whole leap-year span: 1 January 1980 is 29219 days after 1900.
    EXPECT_EQ((static_cast<int>(29219 / 2.460883) % 12 + 3) % 12 == 0
                  ? 12
                  : (static_cast<int>(29219 / 2.460883) % 12 + 3) % 12,
              f.logic.MoonSign(101, 1980, 3));
}

// The second sign counts the days to 1 January 1900 as a walk a day at a time would: this walk
// is the reference, for valid dates, days past a month's end, day 0 and months 0 and 13.
TEST(Signs, SecondSignCountsDaysAsAWalkDoes) {
    RulesFixture f;
    // Returns the expected second sign by counting single days between the two dates.
    auto walked = [&](int birthday, int birthYear, int zodiac) {
        int fromMonth = 1, fromDay = 1, fromYear = 1900;
        int toMonth = birthday / 100, toDay = birthday % 100, toYear = birthYear;
        // The walk only goes forward, so for a birth before 1900 it starts at the birthday and
        // ends at 1 January 1900.
        if (birthYear < 1900) {
            std::swap(fromMonth, toMonth);
            std::swap(fromDay, toDay);
            std::swap(fromYear, toYear);
        }
        long long n = 0;
        int m = fromMonth, d = fromDay, y = fromYear;
        while (!(m == toMonth && d == toDay && y == toYear)) {
            // Ends the walk when the target date does not exist. A start outside the ranges stops
            // at once with n = 0; an end that is never met, such as month 13 of 1900, stops on 1
            // January 1901 after 365 days.
            if (d < 1 || d > 31 || m < 1 || m > 12 || y > toYear) break;
            d = f.logic.NextDayOfMonth(m, d, y);
            // The month moves on only when the day has come back to 1; the && keeps ++m from
            // running on other days.
            if (d == 1 && ++m > 12) {
                m = 1;
                ++y;
            }
            ++n;
        }
        int s = static_cast<int>(static_cast<long long>(n / 2.460883) % 12);
        // Before 1900 the signs run backwards. A count of 0 gives 12, which the remainder below
        // treats as no step at all.
        if (birthYear < 1900) s = 12 - s;
        const int result = (s + zodiac) % 12;
        return result == 0 ? 12 : result;
    };
    // Years on both sides of 1900, with leap years and the common year 1900 among them.
    for (int year : {1861, 1896, 1899, 1900, 1901, 1904, 1987, 2000}) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = -1; day <= 33; ++day) {
                // Day -1 borrows from the month: month 1 gives 99, which splits into month 0 and
                // day 99.
                const int birthday = month * 100 + day;
                // Varies the first sign over 1-12; the 12 added keeps the remainder from going
                // negative at month 0, day -1.
                const int zodiac = 1 + (month + day + 12) % 12;
                ASSERT_EQ(walked(birthday, year, zodiac), f.logic.MoonSign(birthday, year, zodiac))
                    << "born " << birthday << " " << year;
            }
        }
    }
    // Division truncates toward zero, so -517 splits into month -5 and day -17. For 1950 the walk
    // runs to the end of the year, for 1850 it stops at once.
    EXPECT_EQ(walked(-517, 1950, 4), f.logic.MoonSign(-517, 1950, 4));
    EXPECT_EQ(walked(-517, 1850, 4), f.logic.MoonSign(-517, 1850, 4));
}

// The draws are random, so only bounds are checked: 0-100 for each trait, and for popularity a
// floor of 50 at tier 9 and a ceiling of 80 at tier 0.
TEST(Personality, DrawsWithinTheSignRanges) {
    RulesFixture f(1);
    SeedRandom(11);
    PlayerRecord& p = f.P(0);
    for (int sign = 1; sign <= 12; ++sign) {
        for (int tier : {0, 2, 4, 9}) {
            p.SetSign(sign);
            // 13 - sign stays within 1-12 and never equals the first sign.
            p.SetSecondSign(13 - sign);
            p.SetOverall(tier);
            f.logic.GeneratePersonality(0);
            for (int v : {p.Leadership(), p.Loyalty(), p.Intelligence(), p.WantsWinner(), p.PersonalityStrength(),
                          p.Popularity()}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 100);
            }
            if (tier == 9) {
                EXPECT_GE(p.Popularity(), 50);
            }
            if (tier == 0) {
                EXPECT_LE(p.Popularity(), 80);
            }
        }
    }
    // Aries (level 6 loyalty) with an Aries second sign: 0-25 shifted -25..-15 -> 0-10.
    p.SetSign(1);
    // With both signs alike the highest result is 25 - 15 = 10, and anything shifted below 0 must
    // end at 0.
    p.SetSecondSign(1);
    for (int i = 0; i < 50; ++i) {
        f.logic.GeneratePersonality(0);
        EXPECT_LE(p.Loyalty(), 10);
    }
}

// At experience 12 the value lies near 100 whatever the hidden value; at experience 1 the hidden
// value spreads it from 62 to 140.
TEST(ExperienceScaledValue, Bands) {
    RulesFixture f(1);
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupDE);
    for (int hidden : {0, 100, 200}) {
        p.SetHidden(1, hidden);
        p.SetExperience(12);
        const int v = f.logic.ExperienceScaledValue(0);
        EXPECT_GE(v, 97);
        EXPECT_LE(v, 103);
    }
    p.SetExperience(1);
    p.SetHidden(1, 0);
    // In whole numbers 359559 / 80 is 4494 and 12159 / 4494 is 2, so the expected value is 62.
    EXPECT_EQ(60 + 7 * 1737 / (359559 / 80), f.logic.ExperienceScaledValue(0));
    p.SetHidden(1, 200);
    EXPECT_EQ(140, f.logic.ExperienceScaledValue(0));
}
