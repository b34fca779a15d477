// The texts the franchise screens share, and the reading of typed numbers.
#include <gtest/gtest.h>

#include "FranchiseFixture.h"
#include "franchise/FranchiseTexts.h"

// The arguments are stored units, not plain amounts: seats and incomes in hundreds, population in
// tens of thousands, poverty in tenths of a percent. Growth is in tenths around 100, so 95 is (95
// - 100) / 10 = -0.5%. At 99 the whole part is 0 and the minus sign must still be written. The
// flag of PriceText says that the price is in thousands. Inner groups keep their zeros, as in 1005
// millions.
TEST(FranchiseTexts, NumbersAsTheScreensWriteThem) {
    const struct {
        std::string shown, expected;
    } cases[] = {
        {SeatCountText(654), "65,400"},
        {SeatCountText(5), "500"},
        {SeatCountText(0), "0"},
        {SeatCountText(1000), "100,000"},
        {MillionsText(0), "$0"},
        {MillionsText(12), "$12,000,000"},
        {MillionsText(999), "$999,000,000"},
        {MillionsText(1500), "$1,500,000,000"},
        {MillionsText(1005), "$1,005,000,000"},
        {PriceText(12500, false), "$12,500"},
        {PriceText(45, false), "$45"},
        {PriceText(150, true), "$150,000"},
        {PriceText(0, true), "$0"},
        {PriceText(1001, true), "$1,001,000"},
        {PopulationText(305), "3,050,000"},
        {PopulationText(45), "450,000"},
        {PopulationText(5), "50,000"},
        {GrowthText(95), "-0.5%"},
        {GrowthText(112), "1.2%"},
        {GrowthText(100), "0.0%"},
        {GrowthText(99), "-0.1%"},
        {IncomeText(456), "$45,600"},
        {IncomeText(10005), "$1,000,500"},
        {IncomeText(9), "$900"},
        {PovertyText(123), "12.3%"},
        {PovertyText(5), "0.5%"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

// The cases sit on both sides of the class edges at 20 and 80. The ordinals 11, 12 and 13 take
// "th" although their last digits are those of 1st, 2nd and 3rd, while 21 goes back to "st".
TEST(FranchiseTexts, PercentilesAndTheirClasses) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {72, "High (72nd percentile)"},      {19, "Very Low (19th percentile)"},    {20, "Low (20th percentile)"},
        {11, "Very Low (11th percentile)"},  {12, "Very Low (12th percentile)"},    {13, "Very Low (13th percentile)"},
        {21, "Low (21st percentile)"},       {43, "Medium (43rd percentile)"},      {0, "Very Low (0th percentile)"},
        {80, "Very High (80th percentile)"}, {100, "Very High (100th percentile)"},
    };
    for (const auto& c : cases) EXPECT_EQ(PercentileClassText(c.value), c.text) << c.value;
    EXPECT_EQ(PercentileText(72), "72nd percentile");
}

// The support values test the edges of the bands, such as 24 and 25 or 90 and 91. A condition or
// region past the end must give an empty string, not a null pointer, which EXPECT_STREQ would
// report as different.
TEST(FranchiseTexts, WordsOfConditionsSupportAndRegions) {
    EXPECT_STREQ(ConditionWord(0), "Poor");
    EXPECT_STREQ(ConditionWord(5), "Excellent");
    EXPECT_STREQ(ConditionWord(6), "");
    const struct {
        int support;
        const char* word;
    } support[] = {{9, "None"},  {10, "Poor"},      {24, "Poor"},      {25, "Fair"},     {43, "Average"},
                   {58, "Good"}, {74, "Very Good"}, {90, "Very Good"}, {91, "Excellent"}};
    for (const auto& s : support) EXPECT_STREQ(PublicSupportWord(s.support), s.word) << s.support;
    EXPECT_STREQ(RegionName(8, true), "West Coast");
    EXPECT_STREQ(RegionName(8, false), "Pacific Coast");
    EXPECT_STREQ(RegionName(0, true), "Northeast");
    EXPECT_STREQ(RegionName(9, false), "");
}

// A dollar sign is accepted at the front alone, and a minus sign, blank or point spoils the text.
// Empty text and a lone "$" read as 0 without an error, so a caller can't tell them from a typed
// zero.
TEST(FranchiseTexts, TypedNumbers) {
    const struct {
        const char* text;
        TypedNumber::Result result;
        long long value;
    } cases[] = {
        {"$70,500", TypedNumber::kOk, 70500},
        {"70500", TypedNumber::kOk, 70500},
        {"70.500", TypedNumber::kBadCharacter, 0},
        {"7$0,500", TypedNumber::kMisplacedDollar, 0},
        {"", TypedNumber::kOk, 0},
        {"$", TypedNumber::kOk, 0},
        {"12 000", TypedNumber::kBadCharacter, 0},
        {"-5", TypedNumber::kBadCharacter, 0},
    };
    for (const auto& c : cases) {
        const TypedNumber n = ReadTypedNumber(c.text);
        EXPECT_EQ(n.result, c.result) << c.text;
        // The value is compared just for texts that were read successfully.
        if (n.result == TypedNumber::kOk) {
            EXPECT_EQ(n.value, c.value) << c.text;
        }
    }
    // Only the first 19 characters count, and no number overflows.
    EXPECT_EQ(ReadTypedNumber("1234567890123456789x").result, TypedNumber::kOk);
    // Nineteen nines exceed the largest long long, about 9.22 x 10^18, so the result must be kept
    // below 10^15 instead of wrapping round.
    EXPECT_LT(ReadTypedNumber("9999999999999999999").value, 1000000000000000LL);
}

// Cities are matched by name, not by index: teams 0 and 3 share city 0 and team 2 plays in city 2,
// yet all three count as namesakes. The letter added is the initial of the team's own nickname,
// repeated once per namesake.
TEST(FranchiseTexts, TeamLabelsAndTheTrendRating) {
    FranchiseLeague L(3, 4);
    L.b.cityNames[2].Set("City0");  // a second city of the same name
    L.Team(2).SetCity(2);
    L.Team(3).SetCity(0);
    int cities[32] = {};
    char nicknames[32][30] = {};
    for (int t = 0; t < 4; ++t) {
        cities[t] = L.Team(t).City();
        std::snprintf(nicknames[t], 30, "%s", t == 0 ? "Gulls" : t == 2 ? "Jays" : "Kites");
    }
    // Teams 0, 2 and 3 all play in a city named City0: each takes one letter per other team.
    EXPECT_EQ(TeamLabel(L.b, cities, nicknames, 4, 0), "City0 G G");
    EXPECT_EQ(TeamLabel(L.b, cities, nicknames, 4, 2), "City0 J J");
    EXPECT_EQ(TeamLabel(L.b, cities, nicknames, 4, 1), "City1");
    EXPECT_EQ(TeamLabel(L.b, cities, nicknames, 2, 0), "City0");  // team 2 is outside the league

    for (int c = 0; c < 3; ++c) L.City(c).SetTrend(7);
    // With equal trends the range is 0, and the answer must be 0 rather than a division by it.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(RescaledTrend(L.b.cities.data(), 3, c), 0);
    L.City(1).SetTrend(107);
    // (107 - 7) x 100 / (107 - 7) = 100 for the highest city, and 0 for the lowest.
    EXPECT_EQ(RescaledTrend(L.b.cities.data(), 3, 1), 100);
    EXPECT_EQ(RescaledTrend(L.b.cities.data(), 3, 0), 0);
}
