/*
 * Draws combo box entries into a recording sink and compares the recorded fills, texts and picture
 * copies with exact colours and rectangles. The fixture calls the drawing and comparing methods
 * directly, without a window; the last test runs a real dialog to check that sorting and painting
 * also work through the control. Registered pictures are shared between tests, so the fixture
 * clears them before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/MarrCombo.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "platform/Headless.h"

namespace {

class MarrComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRegisteredPictures();
        // The bitmap is blank because the tests check which part of the strip is copied and where
        // it lands, not what it looks like.
        RegisterPicture(CMarrCombo::kStatusPictures, BitmapData(72, 12));
        scheme.stripe1 = RGB(255, 255, 191);
        scheme.stripe2 = RGB(255, 255, 223);
        scheme.dropDownText = RGB(0, 0, 159);
        combo.m_pColors = &scheme;
    }
    void TearDown() override { ClearRegisteredPictures(); }

    // Entries are 16 pixels high, so entry 3 covers y 48 to 64. The sink is shared and cleared
    // here, so a reference taken from one call must be read before the next call.
    RecordingSink& Draw(int index, const std::string& text, UINT state = 0) {
        sink.Clear();
        CDC dc(&sink);
        combo.DrawEntry(&dc, index, text, CRect(0, 16 * index, 120, 16 * index + 16), state);
        return sink;
    }

    ColorScheme scheme;
    CMarrCombo combo;
    RecordingSink sink{200, 200};
};

TEST_F(MarrComboTest, MarkerIsNeverShownWithOrWithoutPictures) {
    for (int pictures : {1, 0}) {
        combo.m_bNoPictures = pictures;
        for (const char* t : {"**Smith", "$$Smith", "##Smith", "&&Smith", "%%Smith", "Smith"})
            EXPECT_EQ(Draw(0, t).Texts(), std::vector<std::string>{"Smith"}) << t;
    }
}

TEST_F(MarrComboTest, StripesStartWithTheFirstListColourAndTextIsDropDownColour) {
    // Even entries take stripe1 and odd entries stripe2; the lists do it the other way round.
    EXPECT_EQ(Draw(0, "A").First(DrawOp::FillRect).color, RGB(255, 255, 191));
    EXPECT_EQ(Draw(1, "B").First(DrawOp::FillRect).color, RGB(255, 255, 223));
    EXPECT_EQ(Draw(4, "C").First(DrawOp::FillRect).color, RGB(255, 255, 191));
    const DrawCall& t = Draw(3, "D").First(DrawOp::DrawText);
    EXPECT_EQ(t.color, RGB(0, 0, 159));
    EXPECT_EQ(t.bkColor, RGB(255, 255, 223));
    // Entry 3 is (0, 48, 120, 64); its text is inset by 2 pixels at the sides and 1 at top and
    // bottom.
    EXPECT_EQ(t.rect, CRect(2, 49, 118, 63));

    const RecordingSink& sel = Draw(3, "D", ODS_SELECTED);
    EXPECT_EQ(sel.First(DrawOp::FillRect).color, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(sel.First(DrawOp::DrawText).color, GetSysColor(COLOR_HIGHLIGHTTEXT));

    // Disabled, focused or not: the stripe, and the text greyed.
    for (UINT state : {0u + ODS_DISABLED, 0u + (ODS_DISABLED | ODS_SELECTED)}) {
        const RecordingSink& off = Draw(3, "D", state);
        EXPECT_EQ(off.First(DrawOp::FillRect).color, RGB(255, 255, 223)) << state;
        EXPECT_EQ(off.First(DrawOp::DrawText).color, GetSysColor(COLOR_GRAYTEXT)) << state;
    }
}

TEST_F(MarrComboTest, StatusPicturesAndTextStartByMarker) {
    combo.m_bNoPictures = 0;
    struct Case {
        const char* text;
        CRect src, dst;
        int textLeft;
    };
    // The strip has a picture every 12 pixels: no marker uses the one at 0, ** at 12, $$ at 24, ##
    // at 36 and %% at 60. The first two are copied as their middle 7 by 7 pixels, hence 2 and 14
    // on the left. The text starts 3 pixels after the picture: 1 + 7 + 3 = 11, or 1 + 11 + 3 = 15.
    const Case cases[] = {
        {"Plain", {2, 2, 9, 9}, {1, 2, 8, 9}, 11},      {"**Hurt", {14, 2, 21, 9}, {1, 2, 8, 9}, 11},
        {"$$Out", {24, 0, 35, 11}, {1, 0, 12, 11}, 15}, {"##Out", {36, 0, 47, 11}, {1, 0, 12, 11}, 15},
        {"%%Out", {60, 0, 71, 11}, {1, 0, 12, 11}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RecordingSink& s = Draw(0, c.text);
        ASSERT_EQ(s.Count(DrawOp::Blit), 1u);
        EXPECT_EQ(s.First(DrawOp::Blit).srcRect, c.src);
        EXPECT_EQ(s.First(DrawOp::Blit).rect, c.dst);
        EXPECT_EQ(s.First(DrawOp::DrawText).rect.left, c.textLeft);
    }
}

TEST_F(MarrComboTest, SortingIgnoresMarkersAndCase) {
    // The strings are passed as pointers in the item data fields, and the answer is -1, 0 or 1.
    auto cmp = [this](const char* a, const char* b) {
        COMPAREITEMSTRUCT cis;
        cis.itemData1 = reinterpret_cast<ULONG_PTR>(a);
        cis.itemData2 = reinterpret_cast<ULONG_PTR>(b);
        return combo.CompareItem(&cis);
    };
    EXPECT_EQ(cmp("**Smith", "$$Smith"), 0);
    EXPECT_EQ(cmp("##Adams", "Baker"), -1);
    EXPECT_EQ(cmp("baker", "Baker"), 1);  // case-sensitive: capitals first
    EXPECT_EQ(cmp(" Zed", "Adams"), -1);  // a leading blank sorts first
}

const DialogTemplate kSorted = {
    700,
    "Sorted",
    {0, 0, 200, 100},
    {"Arial", 8},
    {{1565, Ctl::ComboBox, {5, 5, 120, 80}, "", CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT}}};

class CSortedDlg : public CDialog {
public:
    CSortedDlg() : CDialog(kSorted) {}
    CMarrCombo m_combo;
    ColorScheme scheme;

protected:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_combo.SubclassDlgItem(1565, this);
        m_combo.m_pColors = &scheme;
        for (const char* t : {"Wilson", "**Adams", "$$Moss", "Baker"}) m_combo.AddString(t);
        // Entry 0 is the first one after sorting, **Adams, not Wilson, which was added first.
        m_combo.SetCurSel(0);
        return TRUE;
    }
};

TEST_F(MarrComboTest, SortedBoxOrdersByTheTextAfterTheMarkerAndPaintsTheChoice) {
    headless::Reset();
    CSortedDlg dlg;
    headless::Driver d;
    std::vector<std::string> order;
    RecordingSink* painted = nullptr;
    std::vector<std::string> texts;
    // The step is queued here and runs inside DoModal, while the box exists. The texts are copied
    // there; afterwards the sink pointer is only compared with null.
    d.Do([&](CWnd&) {
         for (int i = 0; i < dlg.m_combo.GetCount(); ++i) order.push_back(dlg.m_combo.GetLBText(i));
         headless::Paint(dlg.m_combo);
         painted = headless::SinkOf(&dlg.m_combo);
         if (painted) texts = painted->Texts();
     }).End(IDOK);
    dlg.DoModal();
    // Sorted by the raw strings, $$Moss would come first, as $ has a lower code than * and the
    // letters. The stored strings keep their markers; painting removes them.
    EXPECT_EQ(order, (std::vector<std::string>{"**Adams", "Baker", "$$Moss", "Wilson"}));
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(texts, std::vector<std::string>{"Adams"});
}

}  // namespace
