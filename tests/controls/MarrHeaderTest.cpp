/*
 * Draws single column titles into a recording sink and checks the background, the text rectangle
 * and the alignment flags for normal, pressed and too narrow columns. No header window is needed,
 * since the item is drawn by a direct call.
 */
#include <gtest/gtest.h>

#include "controls/MarrHeader.h"
#include "platform/Gdi.h"

namespace {

TEST(MarrHeaderTest, TitleIsInsetAlignedAndMovedWhenPressed) {
    CMarrHeader header;
    header.m_crText = RGB(47, 47, 47);
    header.m_crBack = RGB(255, 255, 191);
    RecordingSink sink(300, 20);
    CDC dc(&sink);
    // The inset is measured in blanks of the same device context, so the expected rectangles
    // follow its font.
    const int space = dc.GetTextExtent(" ").cx;

    header.DrawHeaderItem(&dc, CRect(100, 0, 200, 18), "Rating", HDF_CENTER, 0);
    EXPECT_EQ(sink.First(DrawOp::FillRect).color, RGB(255, 255, 191));
    EXPECT_EQ(sink.First(DrawOp::FillRect).rect, CRect(100, 0, 200, 18));
    const DrawCall& t = sink.First(DrawOp::DrawText);
    EXPECT_EQ(t.rect, CRect(100 + 2 * space, 0, 200 - 2 * space, 18));
    EXPECT_EQ(t.color, RGB(47, 47, 47));
    EXPECT_EQ(t.flags & (DT_CENTER | DT_RIGHT | DT_END_ELLIPSIS | DT_NOPREFIX),
              DT_CENTER | DT_END_ELLIPSIS | DT_NOPREFIX);

    sink.Clear();
    header.DrawHeaderItem(&dc, CRect(100, 0, 200, 18), "Rating", HDF_RIGHT, ODS_SELECTED);
    // Pressed, the text moves 1 pixel right and 2 down; its size stays the same.
    EXPECT_EQ(sink.First(DrawOp::DrawText).rect, CRect(101 + 2 * space, 2, 201 - 2 * space, 20));
    EXPECT_EQ(sink.First(DrawOp::DrawText).flags & DT_RIGHT, DT_RIGHT);

    sink.Clear();  // too narrow for any text: only the background
    // An inset of two blanks on each side uses up all of a width of four blanks, leaving 0 for the
    // text.
    header.DrawHeaderItem(&dc, CRect(100, 0, 100 + 4 * space, 18), "Rating", 0, 0);
    EXPECT_EQ(sink.Count(DrawOp::DrawText), 0u);
    EXPECT_EQ(sink.Count(DrawOp::FillRect), 1u);
}

TEST(MarrHeaderTest, DefaultColoursAreBlackOnGrey) {
    CMarrHeader header;
    EXPECT_EQ(header.m_crText, RGB(0, 0, 0));
    EXPECT_EQ(header.m_crBack, RGB(127, 127, 127));
}

}  // namespace
