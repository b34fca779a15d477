// Ordinals by the English rule, worked by hand: the last digit decides, but 11-13 in the last
// two digits always take "th".
#include <gtest/gtest.h>

#include "league/OrdinalText.h"

namespace {

TEST(OrdinalText, EnglishRuleForEveryNumberTheGameWrites) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {10, "10th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},   {14, "14th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"},   {31, "31st"},   {42, "42nd"},   {53, "53rd"},   {72, "72nd"},   {100, "100th"},
        {101, "101st"}, {102, "102nd"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {1001, "1001st"},
    };
    for (const auto& c : cases) EXPECT_EQ(OrdinalText(c.value), c.text) << c.value;
    EXPECT_STREQ(OrdinalSuffix(-21), "st") << "a negative number by its magnitude";
    EXPECT_STREQ(OrdinalSuffix(-2147483647 - 1), "th") << "the lowest int has no magnitude in int";
}

}  // namespace
