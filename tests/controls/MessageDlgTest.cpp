/*
 * Opens CMessageDlg on the headless platform and checks which controls it shows, which answer it
 * leaves in m_nResult, how it takes its colours and how its box grows with the text. A test queues
 * steps on a headless::Driver, sets the dialog's texts, m_nYesNo and m_pColors, then calls
 * DoModal, during which the queued steps meet the live window. A step makes its checks on the spot
 * or copies what it sees into a local of the test, because the controls exist just while the
 * dialog is open. The fixture resets the headless state and owns the colour scheme that the
 * dialogs point to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/MessageDlg.h"
#include "platform/Gdi.h"
#include "platform/Headless.h"
#include "platform/WinApp.h"

namespace {

// Runs a message dialog as the rules object does and keeps what it showed.
struct Shown {
    // -1 is none of the answers 0, 1 and 2 that the tests expect, so a result that was not filled
    // in stands out.
    int result = -1;
    bool smallVisible = false, largeVisible = false;
    std::string smallText, largeText, title;
    bool okVisible = false, yesVisible = false, noVisible = false;
};

class MessageDlgTest : public ::testing::Test {
protected:
    // The six colours all differ, so a control that takes the wrong member of the scheme fails its
    // comparison.
    void SetUp() override {
        headless::Reset();
        scheme.stripe1 = RGB(207, 207, 207);
        scheme.stripe2 = RGB(239, 239, 239);
        scheme.background = RGB(0, 0, 0);
        scheme.buttonFace = RGB(10, 20, 30);
        scheme.buttonText = RGB(255, 255, 255);
        scheme.disabledText = RGB(63, 63, 63);
    }

    // Looks at the open dialog, then ends it with `end` (a button id, or IDCANCEL for Escape).
    Shown Run(const std::string& text, const std::string& title, int yesNo, int end = IDOK) {
        headless::Driver watcher;
        CMessageDlg dlg;
        dlg.SetTexts(text.c_str(), title.c_str());
        dlg.m_nYesNo = yesNo;
        dlg.m_pColors = &scheme;
        Shown s;
        // The step is queued before DoModal and runs inside it, so `s` may be captured by
        // reference: it is still in scope when the step writes to it.
        watcher.Do([&s](CWnd& w) {
            auto vis = [&w](int id) { return w.GetDlgItem(id)->IsWindowVisible() != FALSE; };
            s.smallVisible = vis(CMessageDlg::kSmallTextId);
            s.largeVisible = vis(CMessageDlg::kLargeTextId);
            s.smallText = w.GetDlgItemText(CMessageDlg::kSmallTextId);
            s.largeText = w.GetDlgItemText(CMessageDlg::kLargeTextId);
            s.title = w.GetDlgItemText(CMessageDlg::kTitleId);
            s.okVisible = vis(IDOK);
            s.yesVisible = vis(CMessageDlg::kYesId);
            s.noVisible = vis(CMessageDlg::kNoId);
        });
        // Queued after the look, so that the controls are read before the button closes the box.
        watcher.End(end);
        dlg.DoModal();
        s.result = dlg.m_nResult;
        return s;
    }

    // Dialogs keep the address of this scheme, so it must outlive their DoModal calls; as a member
    // of the fixture it does.
    ColorScheme scheme;
};

// The limit lies between 49 and 50 characters: 49 still show in the small static, 50 already in
// the large one. Change both strings together if the limit moves.
TEST_F(MessageDlgTest, ShortTextsAreCentredInTheSmallStaticLongOnesWrapInTheLargeOne) {
    std::string text49(49, 'x'), text50(50, 'y');
    Shown s49 = Run(text49, "Title", 0);
    EXPECT_TRUE(s49.smallVisible);
    EXPECT_FALSE(s49.largeVisible);
    EXPECT_EQ(s49.smallText, text49);
    EXPECT_EQ(s49.title, "Title");

    headless::Driver second;
    second.Do([](CWnd& w) {
        EXPECT_FALSE(w.GetDlgItem(CMessageDlg::kSmallTextId)->IsWindowVisible());
        EXPECT_TRUE(w.GetDlgItem(CMessageDlg::kLargeTextId)->IsWindowVisible());
        EXPECT_EQ(w.GetDlgItemText(CMessageDlg::kLargeTextId), std::string(50, 'y'));
    });
    CMessageDlg dlg;
    dlg.SetTexts(text50.c_str(), "T");
    dlg.m_pColors = &scheme;
    dlg.DoModal();
    EXPECT_TRUE(second.Taken());
}

// Escape in a question gives 0, the same as OK in a plain message, and not the 2 of the No button.
// A caller that tests for 1 treats Escape as a refusal; one that tests for 2 does not.
TEST_F(MessageDlgTest, AnswersOfTheButtonsAndEscape) {
    struct Case {
        int yesNo;
        int endWith;  // a button id, or IDCANCEL for Escape
        int result;
    } cases[] = {
        {0, IDOK, 0}, {0, IDCANCEL, 0}, {1, 1036, 1}, {1, 1037, 2}, {1, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        // Clears the messages recorded by the case before, without which the count of one below
        // would fail from the second case on.
        headless::Reset();
        headless::Driver d;
        d.End(c.endWith);
        CMessageDlg dlg;
        dlg.SetTexts("Are you sure?", "Question");
        dlg.m_nYesNo = c.yesNo;
        dlg.m_pColors = &scheme;
        dlg.DoModal();
        EXPECT_EQ(dlg.m_nResult, c.result) << "yes-no " << c.yesNo << " ended with " << c.endWith;
        // ASSERT, not EXPECT, because the next lines index element 0.
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].title, "Question");
        EXPECT_EQ(headless::Messages()[0].text, "Are you sure?");
        EXPECT_FALSE(headless::ModalRuns().back().forcedEnd);
    }
}

TEST_F(MessageDlgTest, OnlyTheButtonsOfTheKindOfMessageAreShown) {
    Shown ok = Run("Saved", "Done", 0);
    EXPECT_TRUE(ok.okVisible);
    EXPECT_FALSE(ok.yesVisible);
    EXPECT_FALSE(ok.noVisible);

    Shown yn = Run("Keep him?", "Roster", 1, 1036);
    EXPECT_FALSE(yn.okVisible);
    EXPECT_TRUE(yn.yesVisible);
    EXPECT_TRUE(yn.noVisible);
}

// OK is not merely unseen in a question: a driver told to press it fails, which also guards the
// other tests against ending a question with a button the player cannot reach.
TEST_F(MessageDlgTest, HiddenOkCannotBePressedInAQuestion) {
    EXPECT_THROW(Run("Delete the saved game?", "Delete", 1, IDOK), headless::DriverError);
}

// RGB(0, 0, 0) is the number 0, so a black background also shows that a zero colour still gets a
// brush of its own and is not taken for a missing one.
TEST_F(MessageDlgTest, ColourRequestsFollowTheScheme) {
    scheme.background = RGB(0, 0, 0);
    CMessageDlg dlg;
    dlg.SetTexts("Black box", "Colours");
    dlg.m_pColors = &scheme;
    headless::Driver watcher;
    watcher.Do([this](CWnd& w) {
        headless::ColorAnswer stat = headless::AskColor(*w.GetDlgItem(CMessageDlg::kSmallTextId));
        EXPECT_EQ(stat.kind, static_cast<UINT>(CTLCOLOR_STATIC));
        EXPECT_EQ(stat.text, scheme.buttonText);
        EXPECT_EQ(stat.background, RGB(0, 0, 0));
        ASSERT_NE(stat.brush, nullptr);
        EXPECT_EQ(stat.brush->Traits().color, RGB(0, 0, 0));

        // The dialog and its static answer with the very same brush object, not just with two
        // brushes of one colour.
        headless::ColorAnswer self = headless::AskColor(w);
        EXPECT_EQ(self.kind, static_cast<UINT>(CTLCOLOR_DLG));
        EXPECT_EQ(self.brush, stat.brush);

        // Push buttons keep the framework's colours: they paint themselves.
        headless::ColorAnswer button = headless::AskColor(*w.GetDlgItem(IDOK));
        EXPECT_EQ(button.brush, nullptr);
    });
    dlg.DoModal();
}

TEST_F(MessageDlgTest, ButtonsTakeTheSchemeAndABevelOfTwo) {
    CMessageDlg dlg;
    dlg.SetTexts("x", "y");
    dlg.m_nYesNo = 1;
    dlg.m_pColors = &scheme;
    headless::Driver watcher;
    // The colours are read while the box is open, after the dialog has had the chance to hand the
    // scheme to its buttons.
    watcher.Do([&dlg, this](CWnd&) {
        EXPECT_EQ(dlg.m_btnYes.GetFaceColor(), scheme.buttonFace);
        EXPECT_EQ(dlg.m_btnYes.GetTextColor(), scheme.buttonText);
        EXPECT_EQ(dlg.m_btnNo.GetDisabledColor(), scheme.disabledText);
        EXPECT_EQ(dlg.m_btnOK.GetBevelDepth(), 2);
        EXPECT_EQ(dlg.m_btnYes.GetDlgCtrlID(), 1036);
    });
    dlg.DoModal();
}

// Where the box put its parts, in its own client coordinates, and what its text needs there.
struct Layout {
    // `box` stays in screen coordinates, so use just its width and height; the other rectangles
    // are relative to the client area.
    CRect box, text, frame, ok, templateText;
    int linesHeight = 0;  // of the text wrapped at the static's width
    int widestWord = 0;
};

// Call it from a driver step, while the window is open. `shownId` names the static whose rectangle
// and text are measured.
Layout LayoutOf(CWnd& w, int shownId) {
    Layout l;
    w.GetWindowRect(&l.box);
    auto rectOf = [&w](int id) {
        CRect r;
        w.GetDlgItem(id)->GetWindowRect(&r);
        w.ScreenToClient(&r);
        return r;
    };
    l.text = rectOf(shownId);
    l.frame = rectOf(CMessageDlg::kTitleId);
    l.ok = rectOf(IDOK);
    // The static's place in dialog units, 192 by 41 at (74, 20); MapDialogRect turns it into
    // pixels, to be compared with the real rectangle.
    l.templateText = CRect(74, 20, 74 + 192, 20 + 41);
    static_cast<CDialog&>(w).MapDialogRect(&l.templateText);
    CWnd* shown = w.GetDlgItem(shownId);
    const std::string text = shown->GetWindowText();
    CClientDC dc(shown);
    CRect needed(0, 0, l.text.Width(), 0);
    // DT_CALCRECT draws nothing and sets the rectangle's height to that of the wrapped lines.
    // DT_NOPREFIX keeps an ampersand as a character to be measured.
    dc.DrawText(text, &needed, DT_CALCRECT | DT_WORDBREAK | DT_LEFT | DT_NOPREFIX);
    l.linesHeight = needed.Height();
    size_t from = 0;
    // Walks from blank to blank. For "ab cd" it measures 0 to 2, then 3 to 5, and stops at 6;
    // after the last word find returns npos, which min turns into the text's size.
    while (from < text.size()) {
        const size_t end = std::min(text.find(' ', from), text.size());
        l.widestWord = std::max(l.widestWord, static_cast<int>(dc.GetTextExtent(text.substr(from, end - from)).cx));
        from = end + 1;
    }
    return l;
}

// The box grows with its text, up to the screen: every line shows, a path is never cut, and the
// frame and the button follow; a text that fits keeps the box as it is.
TEST_F(MessageDlgTest, TheBoxGrowsWithItsTextUpToTheScreen) {
    // 105 characters without a blank, so wrapping cannot divide the path and the static itself has
    // to become wide enough.
    const std::string home = "/home/" + std::string(70, 'h') + "/.local/share/quorv4/universe";
    const std::string old = "/usr/lib/games/quorv4/universe";
    const std::string adoption = "Saved games are now kept in your own folder. The 3 saved games in " + old +
        " were copied to " + home + ", where they are kept and where new games are saved from now on; nothing was "
        "deleted in " + old + ". 2 saved games in " + old + " could not be copied to " + home +
        ". Please make room on the disk: they are copied at the next start.";
    const struct {
        const char* what;
        std::string text;
        bool grows, fitsScreen;
    } cases[] = {
        {"a text that fits", "The season has ended. The draft begins next week.", false, true},
        {"the adoption with a long home folder", adoption, true, true},
        {"a path wider than the screen", "Cannot open /" + std::string(400, 'p') + ".", true, false},
    };
    for (const auto& c : cases) {
        headless::Reset();
        headless::Driver watcher;
        Layout l;
        watcher.Do([&l](CWnd& w) { l = LayoutOf(w, CMessageDlg::kLargeTextId); });
        CMessageDlg dlg;
        dlg.SetTexts(c.text.c_str(), "Saved Games");
        dlg.m_pColors = &scheme;
        dlg.DoModal();
        // Without this check a step that never ran would leave a Layout of zeros, which passes
        // several of the comparisons below.
        ASSERT_TRUE(watcher.Taken()) << c.what;
        // Works both ways: a text that fits must leave the template's rectangle exactly as it was,
        // and a longer one must change it.
        EXPECT_EQ(l.text != l.templateText, c.grows) << c.what;
        EXPECT_LE(l.box.Width(), GetSystemMetrics(SM_CXSCREEN)) << c.what;
        EXPECT_LE(l.box.Height(), GetSystemMetrics(SM_CYSCREEN)) << c.what;
        // The path of 400 letters cannot fit the screen's width, so for it just the limits of the
        // box and the order of its parts are checked.
        if (c.fitsScreen) {
            EXPECT_LE(l.linesHeight, l.text.Height()) << c.what << ": every line shows";
            EXPECT_LE(l.widestWord, l.text.Width()) << c.what << ": no word or path is cut";
        }
        EXPECT_TRUE(l.frame.left <= l.text.left && l.text.right <= l.frame.right && l.text.bottom <= l.frame.bottom)
            << c.what << ": the text stays in its frame";
        EXPECT_LT(l.frame.bottom, l.ok.top) << c.what << ": the button below the frame";
        EXPECT_LE(l.ok.bottom, l.box.Height()) << c.what;
        EXPECT_LE(l.ok.right, l.box.Width()) << c.what;
    }
}

// No window is needed, as SetTexts does the cutting. Building a std::string from each buffer also
// relies on the terminating zero that follows the 1023 or 255 characters.
TEST_F(MessageDlgTest, OverlongTextsAreCutToTheBuffers) {
    CMessageDlg dlg;
    std::string text(5000, 'a'), title(400, 'b');
    dlg.SetTexts(text.c_str(), title.c_str());
    EXPECT_EQ(std::string(dlg.m_szText).size(), 1023u);
    EXPECT_EQ(std::string(dlg.m_szTitle).size(), 255u);
}

}  // namespace
