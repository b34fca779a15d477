// The showcase dialog in real windows under the toolkit: what the screen shows is what the
// model holds, and clicks and keys given to the toolkit reach the screen as its notifications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/MessageDlg.h"
#include "platform/Gdi.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxBackend.h"
#include "tools/guidemo/ShowcaseDlg.h"
#include "GuiScript.h"
#include "GuiSuite.h"
#include "ScreenCheck.h"

#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

namespace {

// Opens the showcase dialog modally while a GuiScript feeds it clicks and keys, each step but the
// screenshots and the last paired with a condition read from the dialog. The steps build on one
// another: the selected row, the slider position and the open message are those left by earlier
// steps, so their order matters. Screenshots, match figures and rectangles are gathered into
// locals of the test, and the pixel checks run on them after the dialog has closed. Speed serves
// the slider steps and gives -1, which none of them expects, when the control is not a slider.
int Speed(CShowcaseDlg& dlg) {
    auto* slider = dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(CShowcaseDlg::IDC_SPEED));
    return slider ? slider->GetPos() : -1;
}

class Gui : public GuiSuite<> {
protected:
    // This static function hides the base's one of the same name, and googletest calls the one it
    // finds on the fixture, so the base has to be called from here.
    static void SetUpTestSuite() {
        GuiSuite::SetUpTestSuite();
        if (s_started) SetPictureFolder(QRV_PICTURE_DIR);
    }
};

TEST_F(Gui, ShowcaseShowsTheModelAndTakesInputThroughTheToolkit) {
    CShowcaseDlg dlg;
    GuiScript script;
    wxImage listShot, messageShot;
    double listMatch = 0, buttonMatch = 0, messageMatch = 0;
    wxPoint listOrigin;
    int rowH = 0, headerH = 0, nameW = 0;
    wxRect dlgRect, okRect, messageRect, yesRect;
    CMarrList& list = dlg.m_list;
    // Aims 8 pixels inside the cell's left edge and halfway down: a cell from y 40 to 60 is hit at
    // y 50. The rectangle is asked for at each call, so the point follows the list if it scrolls.
    auto rowPoint = [&](int row, int column) {
        CRect r;
        list.GetSubItemRect(row, column, LVIR_BOUNDS, r);
        return ScreenPoint(&list, CPoint(r.left + 8, (r.top + r.bottom) / 2));
    };
    // The message dialog is modal over the showcase, so it is ended first; DoModal below can
    // return only once both loops have been left.
    script.onFailure = [&] {
        if (CMessageDlg* m = dlg.m_pOpenMessage) m->EndDialog(IDCANCEL);
        if (dlg.GetSafeHwnd()) dlg.EndDialog(IDCANCEL);
    };
    script
        .Then("dialog shows and paints", nullptr,
              [&] {
                  // Besides being visible, the dialog must have counted two timer ticks, which
                  // shows that its event loop is running before the first picture is taken.
                  wxWindow* w = wxui::WindowOf(&list);
                  return w && w->IsShownOnScreen() && dlg.m_nTimerTicks >= 2;
              })
        .Then("screenshot of the dialog",
              [&] {
                  listShot = wxui::CaptureScreen();
                  listShot.SaveFile(ShotPath("showcase.png"), wxBITMAP_TYPE_PNG);
                  // The match is worked out at once, because later steps change the selection and
                  // the scroll position the model would paint.
                  listMatch = MatchWithModel(listShot, &list);
                  buttonMatch = MatchWithModel(listShot, &dlg.m_btnMessage);
                  // Positions are stored while the windows exist; the checks that use them run
                  // after DoModal has returned.
                  listOrigin = wxui::WindowOf(&list)->ClientToScreen(wxPoint(0, 0));
                  rowH = list.GetRowHeight();
                  headerH = list.GetHeaderCtrl()->Height();
                  nameW = list.GetColumnWidth(0);
                  dlgRect = wxui::WindowOf(&dlg)->GetScreenRect();
                  okRect = wxui::WindowOf(&dlg.m_btnOK)->GetScreenRect();
              })
        .Then(
            "click row 2", [&] { Click(rowPoint(2, 0)); }, [&] { return dlg.m_nLastClickRow == 2; })
        .Then(
            "double-click row 3", [&] { Click(rowPoint(3, 0), true); }, [&] { return dlg.m_nLastDoubleClickRow == 3; })
        .Then(
            "click the Rating title",
            [&] {
                CRect r;
                list.GetHeaderCtrl()->GetItemRect(2, &r);
                Click(ScreenPoint(list.GetHeaderCtrl(), CPoint(r.left + 10, r.Height() / 2)));
            },
            [&] { return dlg.m_nLastColumnClick == 2; })
        .Then(
            "Down and Return on the list",
            [&] {
                // The double-click left row 3 current, so one Down selects row 4 and Return is
                // then counted once.
                SendKey(&list, WXK_DOWN);
                SendKey(&list, WXK_RETURN);
            },
            [&] { return list.GetItemState(4, LVIS_SELECTED) && dlg.m_nReturns == 1; })
        .Then(
            "scroll to the last row", [&] { SendKey(&list, WXK_END); },
            [&] { return list.GetTopIndex() > 0 && list.GetItemState(CShowcaseDlg::kRows - 1, LVIS_SELECTED); })
        .Then(
            "click the lamp button", [&] { Click(CentreOf(&dlg.m_btnLamp)); }, [&] { return dlg.m_nLampClicks == 1; })
        .Then(
            "click the check box", [&] { Click(CentreOf(dlg.GetDlgItem(CShowcaseDlg::IDC_AUTOSAVE))); },
            [&] { return dlg.IsDlgButtonChecked(CShowcaseDlg::IDC_AUTOSAVE) == BST_UNCHECKED; })
        .Then(
            "click the slider right of its thumb: a page on",
            [&] {
                // Three pixels inside the right edge lies beyond the thumb, so this is a press on
                // the track. The drag in the next step starts from the position 9 it leads to.
                wxWindow* w = wxui::WindowOf(dlg.GetDlgItem(CShowcaseDlg::IDC_SPEED));
                Click(w->ClientToScreen(wxPoint(w->GetClientSize().x - 3, w->GetClientSize().y / 2)));
            },
            [&] { return Speed(dlg) == 9; })
        .Then(
            "drag the thumb to the left end",
            [&] {
                wxWindow* w = wxui::WindowOf(dlg.GetDlgItem(CShowcaseDlg::IDC_SPEED));
                const int across = w->GetClientSize().y / 2;
                // The thumb's centre travels from x 7 to the width less 8. With a client width of
                // 215 that is 200 pixels, so position 9 lies at 7 + 200 * 9 / 10 = 187.
                const int at = 7 + (w->GetClientSize().x - 15) * 9 / 10;  // the thumb's centre at 9 of 0..10
                wxUIActionSimulator sim;
                sim.MouseMove(w->ClientToScreen(wxPoint(at, across)));
                sim.MouseDown();
                sim.MouseMove(w->ClientToScreen(wxPoint(at - 40, across)));
                // The drag ends 30 pixels left of the window, so the slider has to follow the
                // pointer beyond its own edge and stop at 0.
                sim.MouseMove(w->ClientToScreen(wxPoint(-30, across)));
                sim.MouseUp();
            },
            [&] { return Speed(dlg) == 0; })
        .Then(
            "End moves the slider to its top", [&] { SendKey(dlg.GetDlgItem(CShowcaseDlg::IDC_SPEED), WXK_END); },
            [&] { return Speed(dlg) == 10; })
        .Then(
            "Page Up moves it by the page the screen set",
            [&] {
                auto* slider = dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(CShowcaseDlg::IDC_SPEED));
                // The two sizes differ so that the steps can be told apart: from 10, Page Up by 3
                // gives 7, and Left by 2 in the next step gives 5.
                slider->SetPageSize(3);
                slider->SetLineSize(2);
                SendKey(slider, WXK_PAGEUP);
            },
            [&] { return Speed(dlg) == 7; })
        .Then(
            "Left moves it by the line the screen set",
            [&] { SendKey(dlg.GetDlgItem(CShowcaseDlg::IDC_SPEED), WXK_LEFT); }, [&] { return Speed(dlg) == 5; })
        .Then(
            "type a name",
            [&] {
                auto* t = dynamic_cast<wxTextCtrl*>(wxui::WindowOf(dlg.GetDlgItem(CShowcaseDlg::IDC_NAME)));
                if (!t) return;
                // Selecting everything makes the written text replace the present name instead of
                // being inserted into it.
                t->SelectAll();
                t->WriteText("Vennick");
            },
            [&] { return dlg.m_strName == "Vennick"; })
        .Then(
            "open the combo's list", [&] { Click(CentreOf(&dlg.m_combo)); },
            [&] { return dlg.m_combo.GetDroppedState() != FALSE; })
        .Then(
            "pick the third team",
            [&] {
                wxWindow* w = wxui::WindowOf(&dlg.m_combo);
                int h = dlg.m_combo.GetItemHeight(0);
                // The list hangs below the box, so the third row's middle is two and a half rows
                // under the box's bottom edge: with rows of 16 pixels, 32 + 8 + 1 = 41 below it.
                Click(w->ClientToScreen(wxPoint(20, w->GetSize().y + 2 * h + h / 2 + 1)));
            },
            [&] { return dlg.m_nComboChanges == 1 && dlg.m_combo.GetCurSel() == 2; })
        .Then(
            "open the message dialog", [&] { Click(CentreOf(&dlg.m_btnMessage)); },
            [&] {
                // The pointer is read afresh on each try, as it stays null until the message
                // dialog is open.
                CMessageDlg* m = dlg.m_pOpenMessage;
                wxWindow* yes = m ? wxui::WindowOf(&m->m_btnYes) : nullptr;
                return yes && yes->IsShownOnScreen();
            })
        .Then("screenshot of the message",
              [&] {
                  // Events are pumped for a while first so that the message dialog can finish
                  // painting before the capture.
                  wxui::PumpFor(200);
                  messageShot = wxui::CaptureScreen();
                  messageShot.SaveFile(ShotPath("message.png"), wxBITMAP_TYPE_PNG);
                  messageMatch = MatchWithModel(messageShot, dlg.m_pOpenMessage);
                  messageRect = wxui::WindowOf(dlg.m_pOpenMessage)->GetScreenRect();
                  yesRect = wxui::WindowOf(&dlg.m_pOpenMessage->m_btnYes)->GetScreenRect();
              })
        .Then(
            "answer Yes", [&] { Click(CentreOf(&dlg.m_pOpenMessage->m_btnYes)); },
            [&] { return dlg.m_nMessageResult == 1; })
        .Then("Escape closes the dialog", [&] {
            // The key is handed straight to the dialog's event handler. This step has no
            // condition, since the dialog it would look at is closing.
            wxWindow* w = wxui::WindowOf(&dlg);
            wxKeyEvent ev(wxEVT_CHAR_HOOK);
            ev.m_keyCode = WXK_ESCAPE;
            ev.SetEventObject(w);
            w->GetEventHandler()->ProcessEvent(ev);
        });
    // Begin has to precede DoModal, which blocks until the dialog ends; the steps run from inside
    // its event loop.
    script.Begin();
    INT_PTR result = dlg.DoModal();
    script.Stop();

    // A failed script ends the test here, because the pictures and rectangles below may then never
    // have been taken.
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(result, IDCANCEL);
    // The screen shows exactly what the list and the button paint from the model.
    EXPECT_GT(listMatch, 0.99);
    EXPECT_GT(buttonMatch, 0.99);
    EXPECT_GT(messageMatch, 0.95);

    // Rows are striped in the scheme's list colours and carry text, in real pixels.
    ASSERT_TRUE(listShot.IsOk());
    // The screenshot was taken before any row was selected or scrolled.
    wxPoint origin = listOrigin;
    for (int row = 0; row < 6; ++row) {
        // Only the first column is looked at. With a header of 20 and rows of 16 pixels, row 2
        // starts 52 pixels below the list's origin.
        wxRect rowRect(origin.x, origin.y + headerH + row * rowH, nameW, rowH);
        COLORREF stripe = row % 2 == 0 ? dlg.m_colors.stripe2 : dlg.m_colors.stripe1;
        // The stripe must fill more than half of the cell, and the next check wants over 20 pixels
        // of text on it, so neither a blank row nor a wrongly coloured one passes.
        EXPECT_GT(ShareOf(listShot, rowRect, stripe), 0.5) << "row " << row;
        EXPECT_GT(InkPixels(listShot, rowRect, stripe), 20) << "row " << row << " shows no text";
    }
    // The dialog's own background and the button face.
    EXPECT_GT(ShareOf(listShot, dlgRect, dlg.m_colors.background), 0.2);
    // The caption takes up part of the button, so its face colour is asked for over half the area,
    // not all of it.
    EXPECT_GT(ShareOf(listShot, okRect, dlg.m_colors.buttonFace), 0.5);
    // The message dialog over it, in the scheme's background, with its Yes button.
    ASSERT_TRUE(messageShot.IsOk());
    EXPECT_GT(ShareOf(messageShot, messageRect, dlg.m_colors.background), 0.5);
    EXPECT_GT(ShareOf(messageShot, yesRect, dlg.m_colors.buttonFace), 0.5);
}

}  // namespace
