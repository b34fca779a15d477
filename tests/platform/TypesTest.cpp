/*
 * Checks the byte order of packed colours and the edge rules of rectangles.
 */
#include <gtest/gtest.h>
#include "platform/Types.h"

TEST(Types, RgbPacksRedInTheLowByte) {
    COLORREF c = RGB(1, 2, 3);
    EXPECT_EQ(c, 0x030201u);
    EXPECT_EQ(GetRValue(c), 1);
    EXPECT_EQ(GetGValue(c), 2);
    EXPECT_EQ(GetBValue(c), 3);
}

TEST(Types, RectEdgesAreHalfOpen) {
    CRect r(10, 20, 30, 40);
    EXPECT_TRUE(r.PtInRect({10, 20}));
    EXPECT_FALSE(r.PtInRect({30, 20}));
    EXPECT_EQ(r.Width(), 20);
    r.DeflateRect(2, 3);
    // Each side moves inwards: 10 + 2, 20 + 3, 30 - 2, 40 - 3.
    EXPECT_EQ(r, CRect(12, 23, 28, 37));
}
