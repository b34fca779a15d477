// How the statistics screens write their numbers.
#include <gtest/gtest.h>

#include "history/StatText.h"

namespace {

// Checks the number and cell texts by calling each helper with fixed values; nothing is shared, so
// the tests can run in any order. Figures arrive as scaled whole numbers, such as 745 hundredths
// for 7.45. A value like -3 tenths needs its sign written separately, since its whole part is 0
// and carries none.
TEST(StatText, DecimalsRatesMarginsAndHundreds) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {StatText::Tenths(125), "12.5"},       {StatText::Tenths(7), "0.7"},
        {StatText::Tenths(0), "0.0"},          {StatText::Tenths(-3), "-0.3"},
        {StatText::Tenths(-23), "-2.3"},       {StatText::Tenths(1000), "100.0"},
        {StatText::Hundredths(745), "7.45"},   {StatText::Hundredths(5), "0.05"},
        {StatText::Hundredths(-5), "-0.05"},   {StatText::Hundredths(450), "4.50"},
        {StatText::Rate(667), ".667"},         {StatText::Rate(50), ".050"},
        {StatText::Rate(0), ".000"},           {StatText::Rate(1000), "1.000"},
        {StatText::Margin(3), "+3"},           {StatText::Margin(0), "0"},
        {StatText::Margin(-2), "-2"},          {StatText::Hundreds(0), "0"},
        {StatText::Hundreds(7), "700"},        {StatText::Hundreds(653), "65,300"},
        {StatText::Hundreds(1000), "100,000"}, {StatText::Record(10, 6, 0), "10-6"},
        {StatText::Record(9, 6, 1), "9-6-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
}

// -70 / 3 is -23.3 and becomes -23, where rounding down would give -24. A divisor of zero or less
// gives 0.
TEST(StatText, RatiosTruncateAndNeverDivideByZero) {
    EXPECT_EQ(StatText::Ratio(-70, 3), -23) << "toward zero";
    EXPECT_EQ(StatText::Ratio(2000, 3), 666);
    EXPECT_EQ(StatText::Ratio(5, 0), 0);
    EXPECT_EQ(StatText::Ratio(5, -1), 0);
}

// Cell leaves an empty text empty whatever the width, while Field pads it to keep the column.
TEST(StatText, PrintedCellsAreCutOrPaddedAndEmptyCellsAddNothing) {
    EXPECT_EQ(StatText::Cell("W", 4), "W   ");
    EXPECT_EQ(StatText::Cell("Christopherson, Maximilian", 22), "Christopherson, Maximi");
    EXPECT_EQ(StatText::Cell("", 6), "");
    EXPECT_EQ(StatText::Field("", 3), "   ");
}

}  // namespace
