// The main window's keys typed as a user types them (through the X server, so they go wherever
// the toolkit's focus really is), with the focus in each place it can be: nowhere after the
// window that held it closed, the view, a tool window's list, the stage bar. F1 from every
// screen over the main window, whichever control has the focus; and the focus frame of the
// option buttons of a screen, which Tab reaches and Space presses.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "platform/Shell.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewGameOptionsDlg.h"
#include "FocusChecks.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

// What the screens opened by the keys are called.
const char kHelp[] = "Help";  // F1: the help page cannot be shown (no program opens it here)
const char kNoSaves[] = "Please Begin a New Game";  // Load Game: no saved games yet
const char kSaveAs[] = "Save Game As";  // Save Game of a league never saved

// A small league (32 teams, no players), loaded and never saved; Load Game is offered.
class FrameKeysGui : public ShellGuiTest {
protected:
    void SetUp() override {
        ShellGuiTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LoadSmallLeague();
        CFootball& view = *View();
        view.m_bHasSave = 0;
        view.m_bSavesExist = 1;
        view.RebuildBackground();
        view.RefreshCommandWindows();
        m_launcher = Shell::SetLauncher([](const std::string&) { return false; });
    }
    void TearDown() override {
        if (m_launcher) Shell::SetLauncher(m_launcher);
        ShellGuiTest::TearDown();
    }

    wxWindow* FrameWindow() const { return wxui::WindowOf(Frame()); }

    Shell::Launcher m_launcher;
};

// The toolkit's focus widget of a top-level window (null: none of its windows holds the keys).
void* ToolkitFocusOf(wxWindow* top) {
    using GetFocus = void* (*)(void*);
    static auto get = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    return get && top ? get(top->GetHandle()) : nullptr;
}

// The step's condition for a key that should open the screen of a title: true once it is up,
// or, a moment later, with the key noted in `missed` (a key that went nowhere shows nothing).
std::function<bool()> OpensOrIsMissed(const std::string& title, const std::string& label,
                                      std::vector<std::string>& missed) {
    auto since = std::make_shared<wxLongLong>(0);
    return [title, label, &missed, since] {
        if (*since == 0) *since = wxGetLocalTimeMillis();
        if (ShownMessage(title) || ShownTop(title)) return true;
        if (wxGetLocalTimeMillis() - *since < 2500) return false;
        missed.push_back(label);
        return true;
    };
}

struct FrameKey {
    const char* name;
    int key;
    int modifiers;
    const char* opens;
};
const FrameKey kFrameKeys[] = {
    {"F1", WXK_F1, wxMOD_NONE, kHelp},
    {"Ctrl+S", 'S', wxMOD_CONTROL, kSaveAs},
    {"Ctrl+L", 'L', wxMOD_CONTROL, kNoSaves},
    {"Alt+L (the menu bar's Load Game)", 'l', wxMOD_ALT, kNoSaves},
};

// Each key opens its screen, and Escape (Return for a message box) closes it again, with the
// focus put in `where` before each key (`place` puts it there, `placed` says when it is).
void AddFrameKeySteps(GuiScript& script, const std::string& where, std::function<void()> place,
                      std::function<bool()> placed, wxWindow* frame, std::vector<std::string>& missed) {
    for (const FrameKey& k : kFrameKeys) {
        const std::string label = std::string(k.name) + " with the focus on " + where;
        const std::string opens = k.opens;
        script.Then("the focus goes on " + where, place, placed);
        script.Then(
            label,
            [k, frame] {
                // The pointer rests on the frame (the X server sends the keys to the window under
                // it), away from the tool windows.
                wxUIActionSimulator sim;
                const wxPoint at = frame->GetScreenRect().GetBottomRight() - wxPoint(60, 60);
                sim.MouseMove(at);
                wxui::PumpUntil([&] { return wxGetMousePosition() == at; }, 2000);
                sim.Char(k.key, k.modifiers);
            },
            OpensOrIsMissed(opens, label, missed));
        script.Then(
            "close what " + label + " opened",
            [opens] {
                if (CWnd* box = ShownMessage(opens)) SendKey(wxui::WindowOf(box), WXK_RETURN, wxEVT_CHAR_HOOK);
                else if (wxWindow* w = ShownTop(opens)) SendKey(w, WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [opens] { return !ShownMessage(opens) && !ShownTop(opens); });
    }
}

TEST_F(FrameKeysGui, AcceleratorsF1AndTheMenuBarLettersWorkWhereverTheFrameHasTheFocus) {
    wxWindow* frame = FrameWindow();
    CSimulationDlg* simulation = View()->m_pSimulation;
    ASSERT_TRUE(simulation && simulation->m_bCreated);
    CWnd* standings = simulation->GetDlgItem(CSimulationDlg::IDC_STANDINGS);
    CDialogBar& stageBar = Frame()->m_wndDlgBar;
    CWnd* stageButton = nullptr;
    // The loop's idle time shows the stage buttons of the loaded league.
    wxui::PumpUntil(
        [&] {
            for (UINT id : {IDC_STAGE_BUTTON1, IDC_STAGE_BUTTON2, IDC_STAGE_BUTTON3})
                if (CWnd* b = stageBar.GetDlgItem(static_cast<int>(id)); !stageButton && b && b->IsWindowVisible() &&
                    wxui::WindowOf(b) && wxui::WindowOf(b)->IsShownOnScreen())
                    stageButton = b;
            return stageButton != nullptr;
        },
        4000);
    ASSERT_TRUE(standings && stageButton);
    auto focusOn = [](const CWnd* wnd) {
        return [wnd] {
            if (wxWindow* w = wxui::WindowOf(wnd)) w->SetFocus();
        };
    };
    auto focused = [](const CWnd* wnd) {
        return [wnd] { return wxui::WindowOf(wnd) && wxWindow::FindFocus() == wxui::WindowOf(wnd); };
    };
    bool focusWasNowhere = false;
    std::vector<std::string> missed;
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script.Then(
        "the simulation window shows", [&] { simulation->ShowWindow(SW_SHOW); },
        [&] { return wxui::OuterWindowOf(simulation)->IsShownOnScreen(); });
    // The window holding the keys closes: nothing in the frame holds them any more.
    AddFrameKeySteps(
        script, "the frame itself (the tool window that held it closed)",
        [&] {
            simulation->ShowWindow(SW_SHOW);
            wxui::WindowOf(standings)->SetFocus();
            wxui::PumpUntil([&] { return wxWindow::FindFocus() == wxui::WindowOf(standings); }, 3000);
            simulation->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
            focusWasNowhere = focusWasNowhere || ToolkitFocusOf(frame) == nullptr;
        },
        [&] { return !wxui::OuterWindowOf(simulation)->IsShown(); }, frame, missed);
    AddFrameKeySteps(script, "the view", focusOn(View()), focused(View()), frame, missed);
    AddFrameKeySteps(
        script, "a tool window's list",
        [&] {
            simulation->ShowWindow(SW_SHOW);
            wxui::PumpUntil([&] { return wxui::WindowOf(standings)->IsShownOnScreen(); }, 3000);
            wxui::WindowOf(standings)->SetFocus();
        },
        focused(standings), frame, missed);
    AddFrameKeySteps(script, "a stage button", focusOn(stageButton), focused(stageButton), frame, missed);
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 120000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(focusWasNowhere) << "closing the tool window left the focus in the frame: the first case is not tested";
    EXPECT_TRUE(missed.empty()) << "keys that did nothing: " << ::testing::PrintToString(missed);
}

// F1 from a dialog over the main window asks for help with the focus on each kind of control:
// a text box, a drawn drop-down list, a drawn button; the dialog stays open after the help.
TEST_F(FrameKeysGui, F1AsksForHelpFromADialogWhicheverControlHasTheFocus) {
    CNewGameOptionsDlg* options = nullptr;
    std::vector<std::string> missed;
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script.Then(
        "New Game opens the options", [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
        [&] {
            options = ShownDialog<CNewGameOptionsDlg>();
            wxWindow* w = options ? wxui::WindowOf(options) : nullptr;
            return w && w->IsShownOnScreen() && wxGetTopLevelParent(wxWindow::FindFocus()) == w;
        });
    for (int id : {int(CNewGameOptionsDlg::kFirstNameId), int(CNewGameOptionsDlg::kTeamId),
                   int(CNewGameOptionsDlg::kDraftCompleteId), int(IDCANCEL)}) {
        const std::string label = "F1 with the focus on control " + std::to_string(id);
        script
            .Then(
                "the focus goes on control " + std::to_string(id),
                [&options, id] { wxui::WindowOf(options->GetDlgItem(id))->SetFocus(); },
                [&options, id] { return wxWindow::FindFocus() == wxui::WindowOf(options->GetDlgItem(id)); })
            .Then(
                label, [&options] { Type(WXK_F1, wxMOD_NONE, wxui::WindowOf(options)); },
                OpensOrIsMissed(kHelp, label, missed))
            .Then(
                "Return closes the help box",
                [] {
                    if (CWnd* box = ShownMessage(kHelp)) Type(WXK_RETURN, wxMOD_NONE, wxui::WindowOf(box));
                },
                [&options] { return !ShownMessage(kHelp) && ShownDialog<CNewGameOptionsDlg>() == options; });
    }
    script.Then(
        "Escape closes the options", [&] { Type(WXK_ESCAPE, wxMOD_NONE, wxui::WindowOf(options)); },
        [] { return ShownDialog<CNewGameOptionsDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(missed.empty()) << "F1 did nothing: " << ::testing::PrintToString(missed);
}

// Tab reaches the option buttons of the new-game options, the chosen (latched) one and one not
// chosen: each shows a focus frame on the screen as its painting has it, gone when the focus
// moves on; Space presses the focused one and it keeps the frame, latched now.
TEST_F(FrameKeysGui, OptionButtonsShowTheirFocusFrameAndSpacePressesTheFocusedOne) {
    CNewGameOptionsDlg* options = nullptr;
    CWnd* target = nullptr;
    CWnd* before = nullptr;
    struct Look {
        wxImage focused, plain;
        double screenMatch = 0;
    };
    Look latched, unlatched, pressed;
    wxLongLong lastLook = 0;
    // The screen shows the button's focused painting along its frame (reading the whole screen
    // is slow: at most every 100 ms, or the toolkit would never get to paint).
    auto shownFocused = [&](Look& look) {
        if (wxGetLocalTimeMillis() - lastLook < 100) return false;
        lastLook = wxGetLocalTimeMillis();
        look.focused = wxui::RenderWindow(target);
        look.screenMatch = FocusRingMatch(wxui::CaptureScreen(), target, look.focused);
        return look.screenMatch == 1.0;
    };
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script.Then(
        "New Game opens the options", [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
        [&] {
            options = ShownDialog<CNewGameOptionsDlg>();
            return options && wxui::WindowOf(options)->IsShownOnScreen() && CWnd::GetFocus() &&
                CWnd::GetFocus()->GetDlgCtrlID() == CNewGameOptionsDlg::kFirstNameId;
        });
    // Tab on until the focus reaches a button, then the screen shows its frame; one more Tab
    // and its painting is without it.
    auto reach = [&](int id, Look& look) {
        for (int k = 0; k < 30; ++k)
            script.Then(
                "Tab moves the focus on toward " + std::to_string(id),
                [&, id] {
                    target = options->GetDlgItem(id);
                    before = CWnd::GetFocus();
                    if (CWnd::GetFocus() != target) Type(WXK_TAB, wxMOD_NONE, wxui::WindowOf(options));
                },
                [&] {
                    CWnd* now = CWnd::GetFocus();
                    return now == target || (now && now != before && wxui::ModelOf(wxWindow::FindFocus()) == now);
                });
        script.Then("the focused button shows its frame", nullptr, [&] {
            return CWnd::GetFocus() == target && shownFocused(look);
        });
    };
    auto leave = [&](Look& look) {
        script.Then(
            "the next Tab takes the frame away", [&] { Type(WXK_TAB, wxMOD_NONE, wxui::WindowOf(options)); },
            [&] {
                if (CWnd::GetFocus() == target) return false;
                look.plain = wxui::RenderWindow(target);
                return true;
            });
    };
    reach(CNewGameOptionsDlg::kDraftExpansionId, latched);  // the chosen draft at the defaults
    leave(latched);
    reach(CNewGameOptionsDlg::kDraftPreferenceId, unlatched);
    leave(unlatched);
    script
        .Then(
            "Shift+Tab goes back to it", [&] { Type(WXK_TAB, wxMOD_SHIFT, wxui::WindowOf(options)); },
            [&] { return CWnd::GetFocus() == target; })
        .Then(
            "Space presses it", [&] { Type(' ', wxMOD_NONE, wxui::WindowOf(options)); },
            [&] { return options->m_nDraftMode == 2 && CWnd::GetFocus() == target && shownFocused(pressed); })
        .Then(
            "Escape closes the options", [&] { Type(WXK_ESCAPE, wxMOD_NONE, wxui::WindowOf(options)); },
            [] { return ShownDialog<CNewGameOptionsDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    EXPECT_EQ(script.Failure(), "");
    for (const Look* look : {&latched, &unlatched}) {
        EXPECT_EQ(look->screenMatch, 1.0);
        // The frame is really drawn: the focused and the plain paintings differ along it.
        EXPECT_GT(RingDifference(look->focused, look->plain), 0.3);
    }
    EXPECT_EQ(pressed.screenMatch, 1.0);
    EXPECT_GT(RingDifference(pressed.focused, unlatched.plain), 0.3);
}

}  // namespace
