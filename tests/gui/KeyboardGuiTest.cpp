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
#include "platform/ComboBox.h"
#include "platform/Shell.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewGameOptionsDlg.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

template <class T>
T* ShownDialog() {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (auto* d = dynamic_cast<T*>(wxui::ModelOf(w))) return d;
    return nullptr;
}

wxTopLevelWindow* ShownTop(const wxString& title) {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* t = dynamic_cast<wxTopLevelWindow*>(w); t && t->IsShown() && t->GetTitle() == title) return t;
    return nullptr;
}

// The shown dialog whose model's frame carries the title (the message box has no caption).
CWnd* ShownMessage(const std::string& title) {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (CWnd* m = wxui::ModelOf(w); m && m->GetDlgItem(1038) && m->GetDlgItem(1038)->GetWindowText() == title)
                return m;
    return nullptr;
}

void EscapeEveryDialog() {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown() && dynamic_cast<wxDialog*>(w)) SendKey(w, WXK_ESCAPE, wxEVT_CHAR_HOOK);
}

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
            [&] { Click(CentreOf(options->GetDlgItem(1033))); },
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

}  // namespace
