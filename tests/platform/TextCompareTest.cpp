#include "platform/TextCompare.h"

#include <gtest/gtest.h>

// Only ASCII letters fold, to capitals: the order of every other byte is its own, on any machine.
TEST(TextCompare, FoldsAsciiLettersOnly) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } const cases[] = {
        {"Smith", "smith", 0},
        {"smith", "SMITHE", -1},
        {"Avon", "avon T", -1},
        {"a", "[", -1},  // 'A' sorts before '[' once folded
        {"\xC9tienne", "\xE9tienne", -1},  // accented letters keep their own bytes
        {"", "", 0},
        {"b", "", 1},
    };
    for (const Case& c : cases) {
        const int r = CompareNoCase(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
    }
    EXPECT_EQ(AsciiUpper('q'), 'Q');
    EXPECT_EQ(AsciiLower('Q'), 'q');
    EXPECT_EQ(AsciiUpper('\xE9'), '\xE9');
}
