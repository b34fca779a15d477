// How the record books and the league reports write their figures: thousands, tenths (sacks),
// hundreds of fans, winning shares and a season's trend, each worked by hand.
#include <gtest/gtest.h>

#include "history/RecordText.h"
#include "history/StatText.h"

namespace {

using namespace RecordText;

TEST(RecordText, ThousandsTakeOneComma) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1005, "1,005"}, {12040, "12,040"}, {20000, "20,000"}};
    for (const auto& c : cases) EXPECT_EQ(Thousands(c.value), c.text) << c.value;
}

TEST(RecordText, SacksAndAttendanceInTheirUnits) {
    // Sacks are kept in tenths, attendance in hundreds of fans.
    EXPECT_EQ(StatText::Tenths(125), "12.5");
    EXPECT_EQ(StatText::Tenths(5), "0.5");
    EXPECT_EQ(StatText::Tenths(0), "0.0");
    EXPECT_EQ(StatText::Hundreds(654), "65,400");
    EXPECT_EQ(StatText::Hundreds(5), "500");
    EXPECT_EQ(StatText::Hundreds(0), "0");
    EXPECT_EQ(CapacityText(CapacityTenths(654, 686)), "95.3");
    EXPECT_EQ(CapacityText(CapacityTenths(0, 0)), "0.0") << "no seats: no share";
}

TEST(RecordText, WinningShares) {
    const struct {
        int w, l, t, season, rounded;
    } cases[] = {
        {2, 1, 0, 666, 667},  // truncated for a franchise's history, rounded head to head
        {1, 0, 1, 750, 750}, {1, 1, 1, 500, 500}, {1, 2, 0, 333, 333},
        {0, 0, 3, 500, 500},  // a team with only ties has .500
        {0, 0, 0, 0, 0},     {0, 4, 0, 0, 0},     {5, 0, 0, 1000, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SeasonShare(c.w, c.l, c.t), c.season) << c.w << "-" << c.l << "-" << c.t;
        EXPECT_EQ(RoundedShare(c.w, c.l, c.t), c.rounded) << c.w << "-" << c.l << "-" << c.t;
    }
    EXPECT_EQ(PlayoffShare(0, 3), 0) << "playoff losses without a win";
    EXPECT_EQ(PlayoffShare(3, 1), 750);
    EXPECT_EQ(StatText::Rate(667), ".667");
    EXPECT_EQ(StatText::Rate(50), ".050");
    EXPECT_EQ(StatText::Rate(1000), "1.000");
}

TEST(RecordText, TrendsAgainstTheSeasonBefore) {
    const struct {
        int64_t now, before;
        const char* text;
        int key;
    } cases[] = {
        {654, 600, "+9%", 9},  // rose 54 of 600
        {600, 654, "-8%", -8},  // fell 54 of 654
        {600, 600, "+0%", 0},  {100, 0, "+0%", 0},  // no base: no share
        {-50, -100, "+0%", 0},  // a smaller loss than the year before over a base not above 0
        {-100, -50, "-0%", 0}, {3000000, 1000000, "+200%", 200},
    };
    for (const auto& c : cases) {
        const Trend t = TrendOf(c.now, c.before);
        EXPECT_EQ(t.text, c.text) << c.now << " after " << c.before;
        EXPECT_EQ(t.key, c.key) << c.now << " after " << c.before;
    }
}

}  // namespace
