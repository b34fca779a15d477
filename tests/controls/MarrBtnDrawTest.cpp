#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "platform/Gdi.h"
#include "platform/Headless.h"

namespace {

constexpr COLORREF kFace = RGB(255, 255, 207);
constexpr COLORREF kText = RGB(0, 0, 159);
constexpr COLORREF kDisabled = RGB(159, 223, 223);
constexpr int kId = 10;

// A parent window with one owner-drawn button that a CMarrBtn takes over, as screens do.
class MarrBtnDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        parent.Create("Window", "", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0);
        auto* placeholder = new CButton;
        placeholder->Create("&Continue", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 80, 24), &parent, kId);
        parent.AdoptChildObject(std::unique_ptr<CWnd>(placeholder));
        ASSERT_TRUE(btn.SetUp(kId, &parent, kFace, kText, kDisabled, 2));
    }

    // Draws the button through a recording device context.
    RecordingSink& Draw(UINT state) {
        sink = RecordingSink(80, 24);
        CDC dc(&sink);
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_BUTTON;
        dis.CtlID = kId;
        dis.hwndItem = &btn;
        dis.hDC = &dc;
        dis.rcItem = CRect(0, 0, 80, 24);
        dis.itemState = state;
        btn.DrawItem(&dis);
        return sink;
    }

    // Draws the button into pixels and returns them.
    BitmapData Paint(UINT state) {
        CDC mem;
        mem.CreateCompatibleDC(nullptr);
        CBitmap bmp;
        bmp.CreateFromPixels(80, 24, std::vector<COLORREF>(80 * 24, RGB(0, 0, 0)));
        CBitmap* old = mem.SelectObject(&bmp);
        DRAWITEMSTRUCT dis;
        dis.hwndItem = &btn;
        dis.hDC = &mem;
        dis.rcItem = CRect(0, 0, 80, 24);
        dis.itemState = state;
        btn.DrawItem(&dis);
        mem.SelectObject(old);
        return *bmp.Data();
    }

    // The colours of the lines of one bevel, in drawing order.
    static std::vector<COLORREF> LineColors(const RecordingSink& s) {
        std::vector<COLORREF> out;
        for (const DrawCall& c : s.All(DrawOp::Line)) out.push_back(c.pen.color);
        return out;
    }

    CWnd parent;
    CMarrBtn btn;
    RecordingSink sink;
};

TEST_F(MarrBtnDrawTest, FocusedModeZeroShowsExactlyOneFocusFrameAlsoWhilePressed) {
    // The focus frame inverts every other pixel; a second frame drawn without a repaint in
    // between would hide it again.
    for (UINT state : {ODS_FOCUS, ODS_FOCUS | ODS_SELECTED}) {
        SCOPED_TRACE(state);
        BitmapData px = Paint(state);
        EXPECT_EQ(px.At(4, 4), kFace ^ 0xFFFFFFu);  // on the frame, 4 pixels inside
        EXPECT_EQ(px.At(40, 12), kFace);  // face inside the frame
    }
}

// The buttons of a row of options take the focus from Tab and Space presses them: the one the
// keys reach shows one focus frame, chosen or not, held or not; disabled, none.
TEST_F(MarrBtnDrawTest, FocusedOptionButtonShowsOneFocusFrameOverItsLook) {
    for (int mode : {CMarrBtn::kModeUnlatched, CMarrBtn::kModeLatched})
        for (UINT state : {ODS_FOCUS, ODS_FOCUS | ODS_SELECTED}) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(state));
            btn.m_nMode = mode;
            BitmapData px = Paint(state);
            EXPECT_EQ(px.At(4, 4), kFace ^ 0xFFFFFFu);
            EXPECT_EQ(px.At(5, 4), kFace);  // the frame's dots alternate
            EXPECT_EQ(px.At(40, 12), kFace);
            const RecordingSink& s = Draw(state);
            EXPECT_EQ(s.Count(DrawOp::FocusRect), 1u);
            EXPECT_EQ(s.Last(DrawOp::FocusRect).rect, CRect(4, 4, 76, 20));
            EXPECT_EQ(Draw(state | ODS_DISABLED).Count(DrawOp::FocusRect), 0u);
            EXPECT_EQ(Draw(0).Count(DrawOp::FocusRect), 0u);
        }
}

TEST_F(MarrBtnDrawTest, DisabledCaptionWithoutFocusIsInTheDisabledColour) {
    const RecordingSink& s = Draw(ODS_DISABLED);
    const DrawCall& last = s.Last(DrawOp::DrawText);
    EXPECT_EQ(last.text, "Continue");  // the ampersand marks the access key
    EXPECT_EQ(last.color, kDisabled);
    EXPECT_EQ(last.bkMode, TRANSPARENT);
    EXPECT_EQ(last.flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(s.Last(DrawOp::DrawText).rect, CRect(0, 0, 80, 24));
}

TEST_F(MarrBtnDrawTest, DisabledCaptionWithFocusIsInTheDisabledColourWithoutAFrame) {
    const RecordingSink& s = Draw(ODS_DISABLED | ODS_FOCUS);
    EXPECT_EQ(s.Last(DrawOp::DrawText).color, kDisabled);
    EXPECT_EQ(s.Count(DrawOp::FocusRect), 0u);
}

TEST_F(MarrBtnDrawTest, LatchedButtonIsDrawnPressedWithItsCaptionInTheTextColour) {
    btn.m_nMode = CMarrBtn::kModeLatched;
    for (UINT state : {0u, ODS_SELECTED, ODS_DISABLED, ODS_FOCUS | ODS_DISABLED}) {
        SCOPED_TRACE(state);
        const RecordingSink& s = Draw(state);
        // Raised frame (2 rings), then the pressed frame (1 ring) over a fresh face.
        std::vector<COLORREF> lines = LineColors(s);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_EQ(lines[8], RGB(128, 128, 128));  // pressed top
        EXPECT_EQ(lines[9], RGB(128, 128, 128));  // pressed left
        EXPECT_EQ(lines[10], RGB(255, 255, 255));  // pressed bottom
        EXPECT_EQ(lines[11], RGB(255, 255, 255));  // pressed right
        EXPECT_EQ(s.Last(DrawOp::DrawText).color, kText);
        EXPECT_EQ(s.Count(DrawOp::FillRect), 2u);
        EXPECT_EQ(s.Count(DrawOp::FocusRect), 0u);  // without the keys, no focus frame
    }
    btn.m_nMode = CMarrBtn::kModeNormal;
    EXPECT_EQ(LineColors(Draw(0)).size(), 8u);  // not latched, not held: raised only
}

TEST_F(MarrBtnDrawTest, BevelDepthOneIsWhiteAndMidGreyDepthTwoHasTwoRings) {
    RecordingSink s(80, 24);
    CDC dc(&s);
    btn.DrawBevel(&dc, CRect(0, 0, 80, 24), 1);
    EXPECT_EQ(LineColors(s),
              (std::vector<COLORREF>{RGB(255, 255, 255), RGB(255, 255, 255), RGB(128, 128, 128), RGB(128, 128, 128)}));
    const DrawCall& bottom = s.Nth(DrawOp::Line, 2);
    EXPECT_EQ(bottom.from, CPoint(1, 23));
    EXPECT_EQ(bottom.to, CPoint(80, 23));
    const DrawCall& right = s.Nth(DrawOp::Line, 3);
    EXPECT_EQ(right.from, CPoint(79, 1));
    EXPECT_EQ(right.to, CPoint(79, 24));

    // The palette flag of the deeper rings changes nothing here: pens draw the plain colour.
    s.Clear();
    btn.DrawBevel(&dc, CRect(0, 0, 80, 24), 2);
    EXPECT_EQ(LineColors(s),
              (std::vector<COLORREF>{RGB(255, 255, 255), RGB(255, 255, 255), RGB(127, 127, 127), RGB(127, 127, 127),
                                     RGB(223, 223, 223), RGB(223, 223, 223), RGB(85, 85, 85), RGB(85, 85, 85)}));
    EXPECT_EQ(s.Nth(DrawOp::Line, 4).from, CPoint(1, 1));  // the inner ring is one pixel in

    s.Clear();
    btn.DrawBevel(&dc, CRect(0, 0, 80, 24), -2);
    std::vector<COLORREF> sunken = LineColors(s);
    EXPECT_EQ(sunken[0], RGB(127, 127, 127));
    EXPECT_EQ(sunken[2], RGB(255, 255, 255));
    EXPECT_EQ(sunken[4], RGB(85, 85, 85));
    EXPECT_EQ(sunken[6], RGB(1, 1, 1));
    EXPECT_EQ(sunken[7], RGB(1, 1, 1));
}

TEST_F(MarrBtnDrawTest, LampShowsNoCaptionAndItsColourFollowsStyleAndMode) {
    struct Case {
        int style, mode;
        COLORREF lamp;
    };
    const Case cases[] = {
        {1, 1, RGB(63, 63, 63)},  {1, 0, RGB(15, 15, 15)},  {2, 1, RGB(191, 0, 0)},
        {2, 2, RGB(143, 0, 0)},   {3, 1, RGB(47, 47, 255)}, {3, 0, RGB(47, 47, 127)},
        {4, 1, RGB(15, 175, 15)}, {4, 2, RGB(15, 143, 15)}, {7, 1, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " mode " << c.mode);
        btn.m_nStyle = c.style;
        btn.m_nMode = c.mode;
        const RecordingSink& s = Draw(0);
        EXPECT_TRUE(s.Texts().empty());
        // A latched lamp is drawn twice: raised, then pressed.
        const size_t n = s.Count(DrawOp::Ellipse);
        ASSERT_EQ(n, c.mode == 2 ? 4u : 2u);
        const DrawCall& rim = s.Nth(DrawOp::Ellipse, n - 2);
        EXPECT_EQ(rim.rect, CRect(4, 4, 76, 20));
        EXPECT_EQ(rim.brush.color, kText);
        const DrawCall& lamp = s.Nth(DrawOp::Ellipse, n - 1);
        EXPECT_EQ(lamp.rect, CRect(6, 6, 74, 18));
        EXPECT_EQ(lamp.brush.color, c.lamp);
        EXPECT_EQ(lamp.pen.color, c.lamp);
    }
}

TEST_F(MarrBtnDrawTest, RoundLightBrightensTowardItsMiddle) {
    btn.m_nStyle = 99;
    btn.m_nLightRed = 200;
    btn.m_nLightGreen = 40;
    btn.m_nLightBlue = 0;
    const RecordingSink& s = Draw(0);
    EXPECT_EQ(s.Count(DrawOp::Line), 0u);  // no frame
    auto ellipses = s.All(DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 40u);
    EXPECT_EQ(ellipses[0].rect, CRect(2, 2, 78, 22));
    EXPECT_EQ(ellipses[0].brush.color, RGB(200, 40, 0));
    // Second: 95% of 76 x 20 = 72 x 19, centred on (38, 10) of the shrunk rectangle.
    EXPECT_EQ(ellipses[1].rect, CRect(2 + 38 - 36, 2 + 10 - 9, 2 + 38 - 36 + 72, 2 + 10 - 9 + 19));
    EXPECT_EQ(ellipses[1].brush.color, RGB(201, 45, 6));
    EXPECT_EQ(ellipses[39].brush.color, RGB(200 + 39 * 1, 40 + 39 * 5, 0 + 39 * 6));
    EXPECT_EQ(ellipses[39].rect.Width(), 2 * 69 / 40 + 3);

    btn.m_nLightRed = 255;  // a full component stays at 255
    const RecordingSink& pressed = Draw(ODS_SELECTED);
    EXPECT_EQ(pressed.First(DrawOp::Ellipse).brush.color, RGB(186, 29, 0));  // x 0.73
}

TEST_F(MarrBtnDrawTest, CaptionsAreCutAt511Characters) {
    btn.SetWindowText(std::string(600, 'x'));
    EXPECT_EQ(Draw(0).First(DrawOp::DrawText).text, std::string(511, 'x'));
}

}  // namespace
