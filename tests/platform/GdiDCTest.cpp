/*
 * Checks the device context through a RecordingSink, which keeps every drawing call as a DrawCall
 * with the pen, brush, colours and rectangles it was made with. A test draws on the CDC first and
 * then reads the record by kind with First, Last, Nth, All or Count. The fixture's surface is 200
 * x 100, which is also the clip box while no clip is set. The tests without the fixture cover a DC
 * that has no sink, the system colours and the record's own lookups.
 */
#include <gtest/gtest.h>

#include "platform/Gdi.h"

namespace {

// The sink is declared before the DC that points to it, so it is built first and destroyed last.
struct DCFixture : ::testing::Test {
    RecordingSink sink{200, 100};
    CDC dc{&sink};
};

}  // namespace

TEST_F(DCFixture, SelectObjectReturnsThePreviousObjectAndDrawsWithTheSelection) {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));
    // A new DC starts with the stock black pen and white brush, so these are what the first
    // selections must hand back.
    CGdiObject* stockPen = GetStockObject(BLACK_PEN);
    CGdiObject* stockBrush = GetStockObject(WHITE_BRUSH);

    CPen* oldPen = dc.SelectObject(&red);
    CBrush* oldBrush = dc.SelectObject(&blue);
    EXPECT_EQ(oldPen, stockPen);
    EXPECT_EQ(oldBrush, stockBrush);
    dc.Ellipse(CRect(4, 4, 20, 20));
    // Putting the old objects back makes the rectangle black on white and leaves no local pen or
    // brush selected when the test ends.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.Rectangle(0, 0, 10, 10);

    const DrawCall& e = sink.First(DrawOp::Ellipse);
    // The record holds the pen and brush as they were at the call, so the ellipse still reads red
    // and blue after the later selections.
    EXPECT_EQ(e.rect, CRect(4, 4, 20, 20));
    EXPECT_EQ(e.pen.color, RGB(255, 0, 0));
    EXPECT_EQ(e.brush.color, RGB(0, 0, 255));
    const DrawCall& r = sink.First(DrawOp::Rectangle);
    EXPECT_EQ(r.pen.color, RGB(0, 0, 0));
    EXPECT_EQ(r.brush.color, RGB(255, 255, 255));
}

TEST_F(DCFixture, ADestroyedPenDoesNotChangeWhatIsDrawn) {
    {
        // The pen goes out of scope while it is still selected, so the DC must hold what it needs
        // of the pen itself.
        CPen green(PS_SOLID, 1, RGB(0, 255, 0));
        dc.SelectObject(&green);
    }
    dc.MoveTo(1, 1);
    dc.LineTo(5, 1);
    EXPECT_EQ(sink.First(DrawOp::Line).pen.color, RGB(0, 255, 0));
}

TEST_F(DCFixture, UncreatedObjectsAreRefused) {
    // These three are constructed but never created, so there is no object behind them to select.
    CPen pen;
    CBrush brush;
    CFont font;
    EXPECT_EQ(dc.SelectObject(&pen), nullptr);
    EXPECT_EQ(dc.SelectObject(&brush), nullptr);
    EXPECT_EQ(dc.SelectObject(&font), nullptr);
    CBitmap bmp;
    // This bitmap is properly created; it is refused because the DC draws to a sink and is no
    // memory DC.
    bmp.CreateBitmap(4, 4, 1, 24, nullptr);
    EXPECT_EQ(dc.SelectObject(&bmp), nullptr) << "only a memory DC takes a bitmap";
}

TEST_F(DCFixture, StockObjectsSelectAndSurviveDeleteObject) {
    dc.SelectStockObject(NULL_BRUSH);
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(0, 0, 5, 5);
    EXPECT_TRUE(sink.First(DrawOp::Rectangle).brush.null);
    EXPECT_TRUE(sink.First(DrawOp::Rectangle).pen.IsNull());
    // Stock objects are shared by the whole program, so deleting one reports FALSE and leaves it
    // usable.
    EXPECT_FALSE(GetStockObject(WHITE_BRUSH)->DeleteObject());
    EXPECT_TRUE(GetStockObject(WHITE_BRUSH)->IsCreated());
}

TEST_F(DCFixture, MoveToLineToDrawsFromTheCurrentPositionAndAdvancesIt) {
    // MoveTo returns the position before the move, which is (0, 0) on a new DC.
    EXPECT_EQ(dc.MoveTo(3, 4), CPoint(0, 0));
    dc.LineTo(10, 4);
    dc.LineTo(10, 9);
    auto lines = sink.All(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, CPoint(3, 4));
    EXPECT_EQ(lines[0].to, CPoint(10, 4));
    // The second line starts where the first one ended, with no MoveTo between them.
    EXPECT_EQ(lines[1].from, CPoint(10, 4));
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10, 9));
}

TEST_F(DCFixture, FillRectUsesTheBrushColourAndFillSolidRectSetsTheBackground) {
    CBrush brush(RGB(1, 2, 3));
    dc.FillRect(CRect(0, 0, 5, 5), &brush);
    dc.FillSolidRect(CRect(5, 5, 9, 9), RGB(9, 8, 7));
    auto fills = sink.All(DrawOp::FillRect);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].color, RGB(1, 2, 3));
    EXPECT_EQ(fills[1].rect, CRect(5, 5, 9, 9));
    // FillSolidRect leaves its colour behind as the background colour, so a caller who needs the
    // old one has to set it again.
    EXPECT_EQ(dc.GetBkColor(), RGB(9, 8, 7));
}

TEST_F(DCFixture, PaletteFlagIsDroppedFromDrawnColours) {
    // PALETTERGB sets the top byte to 2, giving 0x027F7F7F, while RGB gives 0x007F7F7F. The two
    // compare equal only once that byte is dropped.
    CPen pen(PS_SOLID, 1, PALETTERGB(127, 127, 127));
    dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    dc.LineTo(1, 0);
    EXPECT_EQ(sink.First(DrawOp::Line).pen.color, RGB(127, 127, 127));
}

TEST_F(DCFixture, Draw3dRectPutsTopLeftAndBottomRightEdgesInTheirColours) {
    // The frame is four fills one pixel thick. The top one covers x 10 to 18 and the left one y 10
    // to 13, so the corner pixels (19, 10) and (10, 14) go to the second colour.
    dc.Draw3dRect(CRect(10, 10, 20, 15), RGB(255, 255, 255), RGB(128, 128, 128));
    auto fills = sink.All(DrawOp::FillRect);
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].rect, CRect(10, 10, 19, 11));  // top, without the top-right corner
    EXPECT_EQ(fills[1].rect, CRect(10, 10, 11, 14));  // left, without the bottom-left corner
    EXPECT_EQ(fills[2].rect, CRect(19, 10, 20, 15));  // right
    EXPECT_EQ(fills[3].rect, CRect(10, 14, 20, 15));  // bottom
    EXPECT_EQ(fills[0].color, RGB(255, 255, 255));
    EXPECT_EQ(fills[3].color, RGB(128, 128, 128));
}

TEST_F(DCFixture, SaveAndRestoreBringBackObjectsColoursAndClip) {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    dc.SetTextColor(RGB(1, 1, 1));
    // SaveDC returns the depth of the saved state, counted from 1, and RestoreDC takes that
    // number.
    int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SelectObject(&red);
    dc.SetTextColor(RGB(2, 2, 2));
    dc.SetBkMode(TRANSPARENT);
    dc.IntersectClipRect(10, 10, 50, 50);
    // A second level, saved with the clip and the other changes in force, so restoring level 1 has
    // to pass over it.
    dc.SaveDC();
    dc.SetTextColor(RGB(3, 3, 3));

    EXPECT_TRUE(dc.RestoreDC(level));  // drops level 2 as well
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 1, 1));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetCurrentPen(), GetStockObject(BLACK_PEN));
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 200, 100));
    // A Clip record with flags 0 means no clip. Without it the sink would go on cutting at the old
    // rectangle.
    EXPECT_EQ(sink.Last(DrawOp::Clip).flags, 0u) << "the sink learns that the clip is gone";
    EXPECT_FALSE(dc.RestoreDC(-1)) << "nothing left to restore";
}

TEST_F(DCFixture, RestoreMinusOneRestoresTheMostRecentState) {
    dc.SaveDC();
    dc.SetBkColor(RGB(5, 5, 5));
    dc.SaveDC();
    dc.SetBkColor(RGB(6, 6, 6));
    // The background goes from white to 5 to 6 with a save before each change, so the first
    // restore gives 5 and the second gives white.
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkColor(), RGB(5, 5, 5));
    EXPECT_TRUE(dc.RestoreDC(-1));
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
}

TEST_F(DCFixture, ClipRectanglesIntersectAndAnswerVisibility) {
    EXPECT_EQ(dc.IntersectClipRect(CRect(10, 10, 100, 60)), SIMPLEREGION);
    // The clips narrow one another: the larger left and top (50, 10) and the smaller right and
    // bottom (100, 30) remain.
    EXPECT_EQ(dc.IntersectClipRect(CRect(50, 0, 300, 30)), SIMPLEREGION);
    CRect box;
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(50, 10, 100, 30));
    EXPECT_TRUE(dc.PtVisible(50, 10));
    // The right edge is exclusive: x = 99 is the last visible column.
    EXPECT_FALSE(dc.PtVisible(100, 10));
    EXPECT_EQ(sink.Last(DrawOp::Clip).rect, box);

    // Lies wholly outside the current clip, so nothing remains and the DC reports an empty region.
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 5, 5), NULLREGION);
    EXPECT_EQ(dc.GetClipBox(&box), NULLREGION);

    CRgn rgn;
    rgn.CreateRectRgn(0, 0, 20, 20);
    // SelectClipRgn replaces the clip, where IntersectClipRect can only shrink it, so it works
    // even from the empty clip above.
    EXPECT_EQ(dc.SelectClipRgn(&rgn), SIMPLEREGION);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 20, 20));
    // A null region removes the clip, and the box is the whole surface again.
    dc.SelectClipRgn(nullptr);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 200, 100));
}

TEST_F(DCFixture, AttachedDCSharesTheStateOfTheHandle) {
    HDC handle = dc.GetSafeHdc();
    CDC other;
    ASSERT_TRUE(other.Attach(handle));
    other.SetTextColor(RGB(7, 7, 7));
    EXPECT_EQ(dc.GetTextColor(), RGB(7, 7, 7));
    EXPECT_EQ(other.GetSafeHdc(), handle);
    EXPECT_EQ(other.Detach(), handle);
    EXPECT_EQ(other.GetSafeHdc(), nullptr);
    // Attaching and detaching a second object leaves the handle mapped to the DC it came from.
    EXPECT_EQ(CDC::FromHandle(handle), &dc);
}

TEST_F(DCFixture, DrawFocusRectIsRecordedAsOneCall) {
    CRect item(0, 0, 60, 20);
    // Four pixels come off every side, turning (0, 0, 60, 20) into (4, 4, 56, 16).
    item.DeflateRect(4, 4);
    dc.DrawFocusRect(&item);
    EXPECT_EQ(sink.Count(DrawOp::FocusRect), 1u);
    EXPECT_EQ(sink.First(DrawOp::FocusRect).rect, CRect(4, 4, 56, 16));
}

TEST(GdiDC, ADCWithoutSurfaceDrawsNothingAndFailsQuietly) {
    // Neither a default DC nor one built on a null sink has a surface; their drawing calls return
    // FALSE and do not crash.
    CDC dc;
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
    EXPECT_FALSE(dc.Rectangle(0, 0, 1, 1));
    EXPECT_FALSE(dc.TextOut(0, 0, "x"));
    CDC nullSink(nullptr);
    EXPECT_FALSE(nullSink.LineTo(1, 1));
}

TEST(GdiDC, SysColorsAreFixedUnlessOverridden) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), RGB(255, 255, 255));
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW));
    // The override holds for the whole program, so it has to be reset or later tests would see the
    // changed colour.
    SetSysColorOverride(COLOR_HIGHLIGHT, RGB(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
    ResetSysColors();
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
}

TEST(GdiDC, RecordReadsByKindAndExplainsMissingCalls) {
    RecordingSink sink;
    CDC dc(&sink);
    dc.TextOut(1, 2, "A");
    dc.TextOut(3, 4, "B");
    EXPECT_EQ(sink.Count(DrawOp::TextOut), 2u);
    // Nth counts from zero within one kind, so 1 is the second TextOut.
    EXPECT_EQ(sink.Nth(DrawOp::TextOut, 1).text, "B");
    EXPECT_EQ(sink.Last(DrawOp::TextOut).from, CPoint(3, 4));
    ASSERT_NE(sink.FindText("A"), nullptr);
    EXPECT_EQ(sink.FindText("C"), nullptr);
    // FindText answers a missing call with null, but First throws, so it can return a reference
    // that needs no check.
    EXPECT_THROW(sink.First(DrawOp::Ellipse), std::out_of_range);
    EXPECT_NE(sink.Dump().find("TextOut \"B\""), std::string::npos);
}
