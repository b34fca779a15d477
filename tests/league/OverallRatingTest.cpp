#include "RulesFixture.h"
#include "league/OverallRating.h"

#include <gtest/gtest.h>

#include <utility>

TEST(OverallRating, EveryRowSumsTo100) {
    for (int g = 1; g <= 16; ++g) {
        for (int style = 1; style <= (g == 1 ? 3 : 1); ++style) {
            const int* w = OverallTable::Weights(g, style);
            ASSERT_NE(nullptr, w);
            int sum = 0;
            for (int i = 0; i < OverallTable::kValues; ++i) sum += w[i];
            EXPECT_EQ(100, sum) << "group " << g << " style " << style;
        }
    }
    EXPECT_EQ(nullptr, OverallTable::Weights(1, 0));
}

TEST(OverallRating, CurrentHeldBackByPositionExperience) {
    RulesFixture f(1);
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupC);  // center: 111 x38, 112 x36 (class 1), 113 x17 (class 2), 130 x9 (class 0)
    for (int w = 95; w <= 131; ++w) p[w] = 625;
    p.SetCurrentPositionExperience(100);
    EXPECT_EQ(625, f.logic.OverallRating(0, 0));
    EXPECT_EQ(625, f.logic.OverallRating(0, 1));
    p.SetCurrentPositionExperience(0);
    // d: class 1 25, class 2 100, class 0 60.
    const int expected = (38 * 250 * 25 / 100 + 36 * 250 * 25 / 100 + 17 * 250 + 9 * 250 * 60 / 100) / 100 + 375;
    EXPECT_EQ(expected, f.logic.OverallRating(0, 0));
    EXPECT_EQ(625, f.logic.OverallRating(0, 1));
}

TEST(OverallRating, QuarterbackByStyle) {
    RulesFixture f(1);
    f.quarterbacks.assign(1, QuarterbackRecord{});
    f.quarterbacks[0].Clear();
    f.Bind();
    PlayerRecord& p = f.P(0);
    p.SetPositionGroup(kGroupQB);
    p.SetQuarterbackIndex(0);
    p.SetCurrentPositionExperience(100);
    for (int w = 95; w <= 131; ++w) p[w] = 375;
    f.quarterbacks[0][8] = 475;  // accuracy: 17, 18, 20 per cent by style
    EXPECT_EQ(375, f.logic.OverallRating(0, 0)) << "no style, no weights";
    const int expected[4] = {375, 375 + 17, 375 + 18, 375 + 20};
    for (int style = 1; style <= 3; ++style) {
        f.quarterbacks[0].SetStyle(style);
        EXPECT_EQ(expected[style], f.logic.OverallRating(0, 0));
    }
}

TEST(Signs, ZodiacCusps) {
    RulesFixture f;
    const int cases[][2] = {{320, 12}, {321, 1},  {1222, 9}, {1223, 10}, {101, 10}, {121, 11},
                            {218, 11}, {219, 12}, {723, 4},  {724, 5},   {1300, 0}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(c[1], f.logic.ZodiacSign(c[0])) << c[0];
}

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
    auto walked = [&](int birthday, int birthYear, int zodiac) {
        int fromMonth = 1, fromDay = 1, fromYear = 1900;
        int toMonth = birthday / 100, toDay = birthday % 100, toYear = birthYear;
        if (birthYear < 1900) {
            std::swap(fromMonth, toMonth);
            std::swap(fromDay, toDay);
            std::swap(fromYear, toYear);
        }
        long long n = 0;
        int m = fromMonth, d = fromDay, y = fromYear;
        while (!(m == toMonth && d == toDay && y == toYear)) {
            if (d < 1 || d > 31 || m < 1 || m > 12 || y > toYear) break;
            d = f.logic.NextDayOfMonth(m, d, y);
            if (d == 1 && ++m > 12) {
                m = 1;
                ++y;
            }
            ++n;
        }
        int s = static_cast<int>(static_cast<long long>(n / 2.460883) % 12);
        if (birthYear < 1900) s = 12 - s;
        const int result = (s + zodiac) % 12;
        return result == 0 ? 12 : result;
    };
    for (int year : {1861, 1896, 1899, 1900, 1901, 1904, 1987, 2000}) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = -1; day <= 33; ++day) {
                const int birthday = month * 100 + day;
                const int zodiac = 1 + (month + day + 12) % 12;
                ASSERT_EQ(walked(birthday, year, zodiac), f.logic.MoonSign(birthday, year, zodiac))
                    << "born " << birthday << " " << year;
            }
        }
    }
    EXPECT_EQ(walked(-517, 1950, 4), f.logic.MoonSign(-517, 1950, 4));
    EXPECT_EQ(walked(-517, 1850, 4), f.logic.MoonSign(-517, 1850, 4));
}

TEST(Personality, DrawsWithinTheSignRanges) {
    RulesFixture f(1);
    SeedRandom(11);
    PlayerRecord& p = f.P(0);
    for (int sign = 1; sign <= 12; ++sign) {
        for (int tier : {0, 2, 4, 9}) {
            p.SetSign(sign);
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
    p.SetSecondSign(1);
    for (int i = 0; i < 50; ++i) {
        f.logic.GeneratePersonality(0);
        EXPECT_LE(p.Loyalty(), 10);
    }
}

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
    EXPECT_EQ(60 + 7 * 1737 / (359559 / 80), f.logic.ExperienceScaledValue(0));
    p.SetHidden(1, 200);
    EXPECT_EQ(140, f.logic.ExperienceScaledValue(0));
}
