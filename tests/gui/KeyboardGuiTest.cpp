// The keyboard in real windows, typed as a user types it (through the X server, so the keys
// go wherever the toolkit's focus really is): the frame's accelerators with the command
// windows made and hidden, a dialog and a message box that take the keys as they open, and
// the drawn drop-down list of the new-game options.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "app/RosterCommandsDlg.h"
#include "app/ShellResources.h"
#include "controls/MessageDlg.h"
#include "platform/ComboBox.h"
#include "platform/Shell.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewGameOptionsDlg.h"
#include "FocusChecks.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

// Counts the toolkit's critical messages while it lives (an event sent to a window that is
// not on the screen is one; the keys it carried are lost).
class CriticalCounter {
public:
    CriticalCounter() {
        using SetHandler = unsigned (*)(const char*, int, void (*)(const char*, int, const char*, void*), void*);
        m_set = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "g_log_set_handler"));
        m_remove = reinterpret_cast<void (*)(const char*, unsigned)>(dlsym(RTLD_DEFAULT, "g_log_remove_handler"));
        constexpr int kCritical = 1 << 3;
        if (m_set) m_id = m_set("Gtk", kCritical, &CriticalCounter::Count, &m_count);
    }
    ~CriticalCounter() {
        if (m_remove && m_id) m_remove("Gtk", m_id);
    }
    int Criticals() const { return m_count; }

private:
    static void Count(const char*, int, const char* message, void* count) {
        ++*static_cast<int*>(count);
        std::fprintf(stderr, "toolkit critical: %s\n", message);
    }
    unsigned (*m_set)(const char*, int, void (*)(const char*, int, const char*, void*), void*) = nullptr;
    void (*m_remove)(const char*, unsigned) = nullptr;
    unsigned m_id = 0;
    int m_count = 0;
};

class KeyboardGui : public ShellGuiTest {};

// The command windows exist, hidden, from the first resize on: the keys typed in the frame
// must still reach its accelerators, and each box that opens must take the keys at once.
TEST_F(KeyboardGui, AcceleratorsReachTheFrameAndEachBoxTakesTheKeysAsItOpens) {
    ASSERT_TRUE(View()->m_pRosterCommands && View()->m_pRosterCommands->m_bCreated);
    CriticalCounter criticals;
    Shell::Launcher old = Shell::SetLauncher([](const std::string&) { return false; });
    wxWindow* focusAtStart = nullptr;
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "Ctrl+N opens the new-game options",
            [&] {
                // No click first: the keys go where the program left the focus.
                focusAtStart = wxWindow::FindFocus();
                Type('N', wxMOD_CONTROL, wxui::WindowOf(View()));
            },
            [] { return ShownTop("New Game Options") != nullptr; })
        .Then(
            "Escape closes them", [] { Type(WXK_ESCAPE, wxMOD_NONE, ShownTop("New Game Options")); },
            [] { return ShownTop("New Game Options") == nullptr; })
        .Then(
            "F1 says where the help page is", [&] { Type(WXK_F1, wxMOD_NONE, wxui::WindowOf(View())); },
            [] { return ShownMessage("Help") != nullptr; })
        .Then(
            "Return closes the message box", [] { Type(WXK_RETURN, wxMOD_NONE, wxui::WindowOf(ShownMessage("Help"))); },
            [] { return ShownMessage("Help") == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 20000);
    Shell::SetLauncher(old);
    EXPECT_EQ(script.Failure(), "");
    // The focus never sat on a window that is not on the screen (a hidden command window's),
    // and no key went to one.
    EXPECT_TRUE(!focusAtStart || focusAtStart->IsShownOnScreen());
    EXPECT_EQ(criticals.Criticals(), 0);
}

// The drawn drop-down list: arrows, a letter and Return choose in the open list, Escape
// closes only the list, and a press outside closes it and still presses what it was aimed at.
TEST_F(KeyboardGui, DropDownListTakesItsKeysAndPassesAPressOn) {
    CNewGameOptionsDlg* options = nullptr;
    CComboBox* teams = nullptr;
    int afterArrows = -1;
    std::string afterLetter;
    bool dialogStayed = false;
    auto open = [&] { Click(CentreOf(teams)); };
    auto dropped = [&] { return teams && teams->GetDroppedState(); };
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "New Game opens the options", [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
            [&] {
                options = ShownDialog<CNewGameOptionsDlg>();
                teams = options ? dynamic_cast<CComboBox*>(options->GetDlgItem(CNewGameOptionsDlg::kTeamId)) : nullptr;
                return teams && wxui::WindowOf(teams)->IsShownOnScreen() && teams->GetCurSel() == 0;
            })
        .Then("a click opens the list", open, dropped)
        .Then(
            "two arrows down and Return choose the third entry",
            [&] {
                Type(WXK_DOWN);
                Type(WXK_DOWN);
                Type(WXK_RETURN);
            },
            [&] {
                afterArrows = teams->GetCurSel();
                return !dropped() && afterArrows == 2;
            })
        .Then("the list opens again", open, dropped)
        .Then(
            "a letter and Return choose the next entry that starts with it",
            [&] {
                Type('D');
                Type(WXK_RETURN);
            },
            [&] {
                afterLetter = teams->GetLBText(teams->GetCurSel());
                return !dropped() && !afterLetter.empty() && afterLetter[0] == 'D';
            })
        .Then("the list opens once more", open, dropped)
        .Then(
            "Escape closes the list and not the options", [] { Type(WXK_ESCAPE); },
            [&] {
                dialogStayed = ShownDialog<CNewGameOptionsDlg>() == options;
                return !dropped();
            })
        .Then("and again", open, dropped)
        .Then(
            "a press on Begin without Draft closes the list and presses the button",
            [&] { Click(CentreOf(options->GetDlgItem(CNewGameOptionsDlg::kDraftNoneId))); },
            [&] { return !dropped() && options->m_nDraftMode == 3; })
        .Then(
            "Escape closes the options", [] { Type(WXK_ESCAPE); },
            [] { return ShownDialog<CNewGameOptionsDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 25000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(afterArrows, 2);
    EXPECT_EQ(afterLetter.substr(0, 1), "D");
    EXPECT_TRUE(dialogStayed);
}

// A message box opened with no parent over a dialog belongs to that dialog for the window
// manager: a click on the dialog (which waits for the box) cannot bury the box under it, as it
// did with the watched game's "Exit Simulation".
TEST_F(KeyboardGui, AMessageBoxStaysAboveTheDialogItOpenedOver) {
    using TransientFor = void* (*)(void*);
    auto transientFor = reinterpret_cast<TransientFor>(dlsym(RTLD_DEFAULT, "gtk_window_get_transient_for"));
    ASSERT_NE(transientFor, nullptr);
    wxTopLevelWindow* options = nullptr;
    void* optionsHandle = nullptr;
    void* owner = nullptr;
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "New Game opens the options", [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
            [&] { return NewGameOptionsUp(options, optionsHandle, false); })
        .Then(
            "a message box opens over them", [&] { View()->m_logic.ShowMessage("Over the options.", "Owned", 0); },
            [&] {
                CWnd* box = ShownMessage("Owned");
                wxWindow* w = box ? wxui::WindowOf(box) : nullptr;
                if (!w || !w->IsShownOnScreen()) return false;
                owner = transientFor(w->GetHandle());
                return true;
            })
        .Then(
            "Return closes the box", [] { Type(WXK_RETURN, wxMOD_NONE, wxui::WindowOf(ShownMessage("Owned"))); },
            [] { return ShownMessage("Owned") == nullptr; })
        .Then(
            "Escape closes the options", [&] { Type(WXK_ESCAPE, wxMOD_NONE, options); },
            [] { return ShownTop("New Game Options") == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 20000);
    EXPECT_EQ(script.Failure(), "");
    ASSERT_NE(optionsHandle, nullptr);
    EXPECT_EQ(owner, optionsHandle);
}

// The main window made active while a screen runs over it (a click on it: the second press of
// the double click whose first press opened the screen lands there) hands the keys back to
// the screen, so Escape still closes it. The main window kept them, and nothing answered the
// keys until the user clicked the screen.
TEST_F(KeyboardGui, TheWindowUnderAModalScreenHandsTheKeysBackToIt) {
    wxTopLevelWindow* options = nullptr;
    void* optionsHandle = nullptr;
    wxWindow* frame = wxGetTopLevelParent(wxui::WindowOf(Frame()));
    ASSERT_NE(frame, nullptr);
    struct ActivationSeen {
        bool seen = false;
        void On(wxActivateEvent& e) {
            e.Skip();
            if (e.GetActive()) seen = true;
        }
    } activation;
    const bool& frameActivated = activation.seen;
    frame->Bind(wxEVT_ACTIVATE, &ActivationSeen::On, &activation);
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "New Game opens the options", [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
            [&] { return NewGameOptionsUp(options, optionsHandle, true); })
        .Then(
            "the main window is made active", [&] { frame->Raise(); },
            [&] {
                wxWindow* focus = wxWindow::FindFocus();
                return frameActivated && options->IsActive() && focus && wxGetTopLevelParent(focus) == options;
            })
        .Then(
            "Escape closes the options", [] { Type(WXK_ESCAPE, wxMOD_NONE, wxWindow::FindFocus()); },
            [] { return ShownTop("New Game Options") == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    frame->Unbind(wxEVT_ACTIVATE, &ActivationSeen::On, &activation);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(frameActivated) << "the main window was never made active";
}

// Tab walks a dialog's controls, the drawn button that takes the focus shows its focus frame
// at once and loses it when the focus moves on, and Return presses the focused button (here
// Cancel, while the default button OK is greyed for want of a name).
TEST_F(KeyboardGui, TabShowsTheFocusOnDrawnButtonsAndReturnPressesTheFocusedOne) {
    CNewGameOptionsDlg* options = nullptr;
    CWnd* cancel = nullptr;
    CWnd* before = nullptr;
    wxImage framed, plain;
    double framedMatch = 0, plainMatch = 0, reframedMatch = 0;
    // Reading the whole screen takes long: done at every tick of the script it would keep the
    // toolkit from ever painting (its painting waits for an idle moment).
    wxLongLong lastLook = 0;
    auto onScreen = [&](double& match) {
        if (wxGetLocalTimeMillis() - lastLook < 100) return wxImage();
        lastLook = wxGetLocalTimeMillis();
        const wxImage model = wxui::RenderWindow(cancel);
        match = FocusRingMatch(wxui::CaptureScreen(), cancel, model);
        return match == 1.0 ? model : wxImage();
    };
    auto tab = [&](int modifiers) {
        before = CWnd::GetFocus();
        Type(WXK_TAB, modifiers, wxui::WindowOf(options));
    };
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script.Then(
        "New Game opens the options with the focus in the first name",
        [&] { Frame()->SendMessage(WM_COMMAND, ID_FILE_NEW); },
        [&] {
            options = ShownDialog<CNewGameOptionsDlg>();
            cancel = options ? options->GetDlgItem(IDCANCEL) : nullptr;
            return cancel && wxui::WindowOf(options)->IsShownOnScreen() && CWnd::GetFocus() &&
                CWnd::GetFocus()->GetDlgCtrlID() == CNewGameOptionsDlg::kFirstNameId;
        });
    // Every Tab moves the focus on, in the toolkit as in the model, until it reaches Cancel.
    for (int k = 0; k < 30; ++k)
        script.Then(
            "Tab moves the focus on",
            [&] {
                if (CWnd::GetFocus() != cancel) tab(wxMOD_NONE);
            },
            [&] {
                CWnd* now = CWnd::GetFocus();
                return now == cancel || (now && now != before && wxui::ModelOf(wxWindow::FindFocus()) == now);
            });
    script
        .Then("Cancel shows its focus frame", nullptr,
              [&] {
                  framed = onScreen(framedMatch);
                  return CWnd::GetFocus() == cancel && framed.IsOk();
              })
        .Then(
            "the next Tab takes the frame away", [&] { tab(wxMOD_NONE); },
            [&] {
                plain = onScreen(plainMatch);
                return CWnd::GetFocus() != cancel && plain.IsOk();
            })
        .Then(
            "Shift+Tab brings it back", [&] { tab(wxMOD_SHIFT); },
            [&] { return CWnd::GetFocus() == cancel && onScreen(reframedMatch).IsOk(); })
        .Then(
            "Return presses Cancel", [&] { Type(WXK_RETURN, wxMOD_NONE, wxui::WindowOf(options)); },
            [] { return ShownDialog<CNewGameOptionsDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 40000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(framedMatch, 1.0);
    EXPECT_EQ(plainMatch, 1.0);
    EXPECT_EQ(reframedMatch, 1.0);
    // The frame is really drawn: the focused and the plain paintings differ along it.
    EXPECT_GT(RingDifference(framed, plain), 0.3);
}

}  // namespace
