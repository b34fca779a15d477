/*
 * Checks how the GDI layer measures and draws text. The FontMetrics tests pass font specs straight
 * in and need no drawing surface. The TextFixture tests draw through a CDC into a RecordingSink,
 * then read the recorded calls back, so start points, clipping and final strings can be compared
 * without a screen. Where a position depends on the size of the text, the expected value is
 * computed from measurements by the same dc, not from fixed pixel numbers.
 */
#include <gtest/gtest.h>

#include "platform/Gdi.h"

namespace {

struct TextFixture : ::testing::Test {
    // The sink must be declared before the dc: the dc is built with its address, and members are
    // destroyed in reverse order, so the sink outlives it.
    RecordingSink sink{400, 200};
    CDC dc{&sink};
    int Width(const std::string& s) { return dc.GetTextExtent(s).cx; }
    int LineHeight() {
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        return tm.tmHeight;
    }
};

}  // namespace

TEST(FontMetrics, ArialAdvancesAreStableAndProportional) {
    FontSpec arial;  // "Arial", 13 pixels
    // A negative height asks for 11 pixels of character height without the internal leading.
    arial.height = -11;
    EXPECT_EQ(FontMetrics::CharWidth(arial, 'W'), 10);
    EXPECT_EQ(FontMetrics::CharWidth(arial, 'i'), 2);
    // The extent is the plain sum of the advances, 10 + 2, with nothing added or taken away
    // between the letters.
    EXPECT_EQ(FontMetrics::TextExtent(arial, "Wi").cx, 12);
    EXPECT_EQ(FontMetrics::TextExtent(arial, "").cx, 0);
    FontSpec bold = arial;
    bold.weight = FW_BOLD;
    EXPECT_GT(FontMetrics::TextExtent(bold, "Bold words").cx, FontMetrics::TextExtent(arial, "Bold words").cx);
    FontSpec mono = arial;
    mono.face = "Courier New";
    EXPECT_EQ(FontMetrics::TextExtent(mono, "iiii").cx, FontMetrics::TextExtent(mono, "WWWW").cx);
}

TEST(FontMetrics, HeightsFollowTheSignOfTheFontHeight) {
    FontSpec em;
    em.height = -20;  // character height
    TEXTMETRIC a = FontMetrics::Metrics(em);
    // The full cell is the character height plus the internal leading, so subtracting the leading
    // must give back the 20 that was asked for.
    EXPECT_EQ(a.tmHeight - a.tmInternalLeading, 20);
    FontSpec cell;
    cell.height = 20;  // whole cell
    TEXTMETRIC b = FontMetrics::Metrics(cell);
    // A positive height includes the leading, and the result may be one pixel off through
    // rounding.
    EXPECT_NEAR(b.tmHeight, 20, 1);
    EXPECT_EQ(a.tmAscent + a.tmDescent, a.tmHeight);
}

TEST(FontMetrics, PointFontsScaleWithTheDeviceResolution) {
    CFont screen;
    ASSERT_TRUE(screen.CreatePointFont(140, "Arial"));
    // Sizes are given in tenths of a point: 140 is 14 points, and 14 * 96 / 72 = 18.67 rounds to
    // 19, negative because it is a character height.
    EXPECT_EQ(screen.Traits().height, -19);  // 14 points at 96 dots per inch
    LOGFONT lf;
    ASSERT_TRUE(screen.GetLogFont(&lf));
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    CFont bold;
    ASSERT_TRUE(bold.CreateFont(-16, 0, 0, 0, FW_BOLD, TRUE, TRUE, 0, 0, 0, 0, 0, 0, "Arial"));
    EXPECT_EQ(bold.Traits().weight, FW_BOLD);
    EXPECT_TRUE(bold.Traits().italic);
    EXPECT_TRUE(bold.Traits().underline);
    EXPECT_FALSE(bold.CreatePointFont(80, "Arial")) << "an object is created once";
}

TEST_F(TextFixture, CentredSingleLineTextLandsInTheMiddle) {
    CRect r(0, 0, 100, 30);
    dc.DrawText("OK", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const DrawCall& t = sink.First(DrawOp::DrawText);
    EXPECT_EQ(t.text, "OK");
    // Integer division drops the half pixel when the spare space is odd: 77 spare pixels would
    // give a start of 38.
    EXPECT_EQ(t.from.x, (100 - Width("OK")) / 2);
    EXPECT_EQ(t.from.y, (30 - LineHeight()) / 2);
    // The recorded rectangle is the one passed in, not the box around the text; the text's own
    // start is in `from`.
    EXPECT_EQ(t.rect, r);
    EXPECT_EQ(t.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_TRUE(t.clipped);
}

TEST_F(TextFixture, AlignmentAndClippingFlags) {
    struct Case {
        UINT format;
        int expectX;  // relative to the rectangle's left edge, given text width w
        bool clipped;
    };
    const int w = Width("Score");
    const Case cases[] = {
        {DT_LEFT | DT_SINGLELINE, 0, true},
        {DT_RIGHT | DT_SINGLELINE | DT_NOCLIP, 80 - w, false},
        {DT_CENTER | DT_SINGLELINE, (80 - w) / 2, true},
    };
    for (const Case& c : cases) {
        // Without this, First would return the call recorded for the previous case.
        sink.Clear();
        // The rectangle is 80 wide and starts at x = 10, hence the 80 in the table and the 10
        // added below. An origin other than zero also shows up code that forgets the offset.
        CRect r(10, 5, 90, 25);
        dc.DrawText("Score", &r, c.format);
        const DrawCall& t = sink.First(DrawOp::DrawText);
        EXPECT_EQ(t.from.x, 10 + c.expectX) << c.format;
        EXPECT_EQ(t.from.y, 5) << c.format;
        EXPECT_EQ(t.clipped, c.clipped) << c.format;
    }
}

TEST_F(TextFixture, PrefixAmpersandsAreRemovedUnlessNoPrefix) {
    CRect r(0, 0, 200, 20);
    // A single ampersand only marks the letter after it and is dropped, while a doubled one stands
    // for one real ampersand.
    dc.DrawText("&Save && Exit", &r, DT_SINGLELINE);
    dc.DrawText("A&&B", &r, DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"Save & Exit", "A&&B"}));
}

TEST_F(TextFixture, EndEllipsisCutsToTheWidth) {
    const std::string text = "Philadelphia Quakers";
    // Eight letters fit with one pixel to spare, but the dots have to fit in this width too.
    int avail = Width("Philadel") + 1;
    CRect r(0, 0, avail, 20);
    dc.DrawText(text, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    const std::string shown = sink.First(DrawOp::DrawText).text;
    // The size is unsigned, so the subtraction of 3 below would wrap around on a shorter string.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LE(Width(shown), avail);
    // One more character would not have fitted.
    std::string longer = text.substr(0, shown.size() - 3 + 1) + "...";
    EXPECT_GT(Width(longer), avail);

    sink.Clear();
    CRect wide(0, 0, 1000, 20);
    dc.DrawText(text, &wide, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(sink.First(DrawOp::DrawText).text, text) << "text that fits is untouched";
}

TEST_F(TextFixture, WordBreakWrapsAtSpacesAndCalcRectMeasures) {
    const std::string text = "one two three four";
    // Two spare pixels let "one two" fit and also show whether the right edge is pulled in to the
    // text. The height starts at zero because measuring fills in the bottom.
    CRect r(0, 0, Width("one two") + 2, 0);
    int h = dc.DrawText(text, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_EQ(h, 3 * LineHeight());
    EXPECT_EQ(r.bottom, 3 * LineHeight());
    EXPECT_EQ(r.right, Width("one two")) << "the widest line";
    EXPECT_EQ(sink.Size(), 0u) << "measuring draws nothing";

    // The same width as in the measuring call, so the lines break at the same places. The space at
    // a break belongs to neither line.
    CRect box(0, 0, Width("one two") + 2, 100);
    dc.DrawText(text, &box, DT_WORDBREAK);
    auto lines = sink.All(DrawOp::DrawText);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "one two");
    EXPECT_EQ(lines[1].text, "three");
    EXPECT_EQ(lines[2].text, "four");
    EXPECT_EQ(lines[2].from.y, 2 * LineHeight());
}

TEST_F(TextFixture, CalcRectOnOneLineSetsRightAndBottom) {
    // The rectangle starts only one pixel in size, so the new right and bottom can come only from
    // measuring; left and top stay at 5.
    CRect r(5, 5, 6, 6);
    dc.DrawText("Width", &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r, CRect(5, 5, 5 + Width("Width"), 5 + LineHeight()));
}

TEST_F(TextFixture, LongWordStaysWholeOnItsLine) {
    // Ten pixels are too few for the first word. Lines break only at spaces, so the word runs past
    // the edge instead of being split.
    CRect box(0, 0, 10, 100);
    dc.DrawText("Unbreakable word", &box, DT_WORDBREAK);
    auto lines = sink.All(DrawOp::DrawText);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Unbreakable");
}

TEST_F(TextFixture, TextOutCarriesFontColoursAndMode) {
    CFont font;
    font.CreatePointFont(160, "Arial");
    dc.SelectObject(&font);
    dc.SetTextColor(RGB(0, 0, 159));
    // The background colour is recorded even though transparent mode does not paint it.
    dc.SetBkColor(RGB(255, 255, 223));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(7, 8, "Roster");
    const DrawCall& t = sink.First(DrawOp::TextOut);
    EXPECT_EQ(t.from, CPoint(7, 8));
    EXPECT_EQ(t.color, RGB(0, 0, 159));
    EXPECT_EQ(t.bkColor, RGB(255, 255, 223));
    EXPECT_EQ(t.bkMode, TRANSPARENT);
    EXPECT_EQ(t.font.height, font.Traits().height);
    // The font is still selected here, so Width measures with the same font the text was drawn in.
    EXPECT_EQ(t.rect.Width(), Width("Roster"));
}
