/*
 * Checks image lists: cutting a strip into cells, refusing pictures that do not fit, recording a
 * draw and painting masked pixels. Strip colours its cells by number, so a pixel's red value tells
 * which image was drawn. Draws are checked in a RecordingSink for their arguments, and in a memory
 * DC with a selected bitmap for the resulting pixels.
 */
#include <gtest/gtest.h>

#include "platform/ImageList.h"

namespace {

// A strip of `count` 12 x 12 icons; icon i is filled with colour (i, 0, 0) except its top-left
// pixel, which is magenta (the mask colour) or, in the mask bitmap, white.
struct Strip {
    CBitmap image, mask;
    explicit Strip(int count) {
        // The mask starts all black, which means drawn; only the white corners are left out.
        std::vector<COLORREF> px(static_cast<size_t>(count * 12 * 12)), mk(px.size(), RGB(0, 0, 0));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < count * 12; ++x) {
                size_t at = static_cast<size_t>(y * count * 12 + x);
                bool corner = x % 12 == 0 && y == 0;
                // Red holds one byte, so cells can be told apart up to 256 of them; the longest
                // strip here has 122.
                px[at] = corner ? RGB(255, 0, 255) : RGB(x / 12, 0, 0);
                if (corner) mk[at] = RGB(255, 255, 255);
            }
        image.CreateFromPixels(count * 12, 12, px);
        mask.CreateFromPixels(count * 12, 12, mk);
    }
};

}  // namespace

TEST(GdiImageList, AddingAStripMakesOneImagePerCell) {
    CImageList list;
    ASSERT_TRUE(list.Create(12, 12, ILC_COLOR24 | ILC_MASK, 121, 121));
    // One more cell than the 121 the list was created for, so Add has to make room.
    Strip strip(122);
    // Add returns the index of the first image it added, not how many there were.
    EXPECT_EQ(list.Add(&strip.image, &strip.mask), 0);
    EXPECT_EQ(list.GetImageCount(), 122);
    Strip more(3);
    EXPECT_EQ(list.Add(&more.image, RGB(255, 0, 255)), 122) << "later images follow the first ones";
    EXPECT_EQ(list.GetImageCount(), 125);
    int cx = 0, cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(&list, &cx, &cy));
    EXPECT_EQ(cx, 12);
    EXPECT_EQ(cy, 12);
}

TEST(GdiImageList, RefusesPicturesSmallerThanACell) {
    CImageList list;
    list.Create(12, 12, ILC_COLOR24, 4, 4);
    CBitmap small;
    // The height fits and only the width of 8 falls short of the cell's 12, which is enough for a
    // refusal.
    small.CreateBitmap(8, 12, 1, 24, nullptr);
    EXPECT_EQ(list.Add(&small, CLR_NONE), -1);
    EXPECT_EQ(list.GetImageCount(), 0);
    CImageList notCreated;
    Strip strip(1);
    EXPECT_EQ(notCreated.Add(&strip.image, &strip.mask), -1);
}

TEST(GdiImageList, DrawIsRecordedWithIndexAndStyle) {
    CImageList list;
    list.Create(12, 12, ILC_COLOR24 | ILC_MASK, 121, 121);
    Strip strip(120);
    list.Add(&strip.image, &strip.mask);
    RecordingSink sink;
    CDC dc(&sink);
    ASSERT_TRUE(list.Draw(&dc, 111, CPoint(3, 4), ILD_TRANSPARENT));
    const DrawCall& img = sink.First(DrawOp::Image);
    EXPECT_EQ(img.index, 111);
    EXPECT_EQ(img.flags, ILD_TRANSPARENT);
    EXPECT_EQ(img.rect, CRect(3, 4, 15, 16));
    // Cell 111 starts at x = 1332 in the strip and ends before 1344.
    EXPECT_EQ(img.srcRect, CRect(111 * 12, 0, 112 * 12, 12));
    EXPECT_TRUE(img.masked);
    // With 120 images the last valid index is 119.
    EXPECT_FALSE(list.Draw(&dc, 120, CPoint(0, 0), ILD_NORMAL)) << "index past the end";
    EXPECT_FALSE(list.Draw(&dc, -1, CPoint(0, 0), ILD_NORMAL));
}

TEST(GdiImageList, MaskedPixelsShowTheBackgroundOrStayTransparent) {
    CImageList list;
    list.Create(12, 12, ILC_COLOR24 | ILC_MASK, 4, 4);
    Strip strip(3);
    // No mask bitmap is given here: pixels of the magenta key colour become the masked ones.
    list.Add(&strip.image, RGB(255, 0, 255));

    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap canvas;
    canvas.CreateBitmap(12, 12, 1, 24, nullptr);
    mem.SelectObject(&canvas);
    // A colour found in no cell, so a pixel that shows it was left untouched by the draw.
    mem.FillSolidRect(0, 0, 12, 12, RGB(9, 9, 9));

    list.Draw(&mem, 2, CPoint(0, 0), ILD_TRANSPARENT);
    EXPECT_EQ(canvas.Data()->At(0, 0), RGB(9, 9, 9)) << "the masked corner lets the canvas show";
    EXPECT_EQ(canvas.Data()->At(5, 5), RGB(2, 0, 0));

    list.DrawEx(&mem, 1, CPoint(0, 0), CSize(12, 12), RGB(0, 200, 0), CLR_DEFAULT, ILD_NORMAL);
    EXPECT_EQ(canvas.Data()->At(0, 0), RGB(0, 200, 0)) << "a background colour fills the masked pixels";

    // Image 0 is black, so halfway to 200 is 100. The size of 0 x 0 stands for the cell's own
    // size, since pixel (5, 5) is painted.
    list.DrawEx(&mem, 0, CPoint(0, 0), CSize(0, 0), CLR_NONE, RGB(200, 200, 200), ILD_BLEND50);
    EXPECT_EQ(canvas.Data()->At(5, 5), RGB(100, 100, 100)) << "blended halfway to the foreground";
}
