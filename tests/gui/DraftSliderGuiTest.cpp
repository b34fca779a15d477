// The amateur draft's speed slider dragged with the mouse in real windows while the clock runs:
// a press on the thumb, the pointer moved along the channel with the button held, and the
// release; then a quick drag whose press, move and release come at once. The thumb follows the
// pointer, and the position it is let go at is the clock's speed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "personnel/AmateurDraftDlg.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxInternal.h"
#include "GuiLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/uiaction.h>

namespace {

class DraftSliderGui : public ShellGuiTest {
protected:
    // The league of the amateur draft test: a year on, a new class in the pool, the draft next.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueBeforeAmateurDraft(view));
        ShowLeagueLoaded(view);
    }
};

// The screen point of a slider position's thumb centre.
wxPoint ThumbAt(CSliderCtrl& slider, int pos) {
    wxWindow* w = wxui::WindowOf(&slider);
    const wxSize size = w->GetClientSize();
    const CRect thumb = SliderThumbRect(slider, CSize(size.x, size.y), pos);
    return w->ClientToScreen(wxPoint(thumb.CenterPoint().x, thumb.CenterPoint().y));
}

TEST_F(DraftSliderGui, DraggingTheSpeedThumbMovesIt) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CWnd* first = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CAmateurDraftDlg* draft = nullptr;
    CSliderCtrl* speed = nullptr;
    int opened = -1, whileHeld = -1, released = -1, quick = -1;
    wxUIActionSimulator sim;
    GuiScript script;
    // The draft refuses Escape while its clock runs: the clock is stopped before the screens go.
    script.onFailure = [&] {
        if (wxGetMouseState().LeftIsDown()) sim.MouseUp();
        if (draft && draft->m_bClockRunning)
            draft->SendMessage(WM_COMMAND, MAKEWPARAM(CAmateurDraftDlg::IDC_PAUSE, BN_CLICKED));
        EscapeEveryDialog();
    };
    script
        .Then("the stage bar offers the draft", nullptr,
              [&] {
                  app->OnIdle(0);
                  return first->IsWindowVisible() && first->IsWindowEnabled();
              })
        .Then(
            "Begin Amateur Draft opens the draft", [&] { Click(CentreOf(first)); },
            [&] {
                draft = ShownDialog<CAmateurDraftDlg>();
                if (!draft || !wxui::WindowOf(draft)->IsShownOnScreen()) return false;
                speed = static_cast<CSliderCtrl*>(draft->GetDlgItem(CAmateurDraftDlg::IDC_SPEED));
                opened = speed->GetPos();
                return true;
            })
        .Then(
            "Begin Draft starts the clock", [&] { Click(CentreOf(draft->GetDlgItem(CAmateurDraftDlg::IDC_BEGIN))); },
            [&] { return draft->m_bClockRunning != 0; })
        .Then(
            "a press on the thumb and a move along the channel drag it while the clock runs",
            [&] {
                sim.MouseMove(ThumbAt(*speed, speed->GetPos()));
                sim.MouseDown();
                sim.MouseMove(ThumbAt(*speed, 8));
            },
            [&] {
                whileHeld = speed->GetPos();
                return whileHeld == 8;
            })
        .Then(
            "the release keeps the place", [&] { sim.MouseUp(); },
            [&] {
                released = speed->GetPos();
                return !wxGetMouseState().LeftIsDown();
            })
        .Then(
            "a quick drag, press, move and release at once, puts the thumb where it was let go",
            [&] {
                const wxPoint from = ThumbAt(*speed, speed->GetPos()), to = ThumbAt(*speed, 2);
                // One command of the X test tool sends the four events back to back, as a quick
                // hand does; without it the toolkit's simulator sends them.
                const std::string drag = "xdotool mousemove " + std::to_string(from.x) + " " + std::to_string(from.y) +
                    " mousedown 1 mousemove " + std::to_string(to.x) + " " + std::to_string(to.y) + " mouseup 1";
                if (std::system("command -v xdotool >/dev/null 2>&1") == 0 && std::system(drag.c_str()) == 0) return;
                sim.MouseMove(from);
                sim.MouseDown();
                sim.MouseMove(to);
                sim.MouseUp();
            },
            [&] {
                quick = speed->GetPos();
                return quick == 2 && !wxGetMouseState().LeftIsDown();
            })
        .Then(
            "Pause Draft stops the clock", [&] { Click(CentreOf(draft->GetDlgItem(CAmateurDraftDlg::IDC_PAUSE))); },
            [&] { return draft->m_bClockRunning == 0; })
        .Then(
            "Exit closes the draft", [&] { Click(CentreOf(draft->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CAmateurDraftDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 40000);
    if (wxGetMouseState().LeftIsDown()) sim.MouseUp();
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(opened, 5);
    EXPECT_EQ(whileHeld, 8);
    EXPECT_EQ(released, 8);
    EXPECT_EQ(quick, 2);
}

}  // namespace
