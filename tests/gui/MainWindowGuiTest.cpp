// The game's main window in real windows: the program started over the built install folder
// shows its frame (menu bar, tool bar, stage bar, status bar, title picture) as the model holds
// it, answers the mouse and the keyboard through the model, asks before it closes, and with a
// league shows the five command windows inside the view.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AlmanacDlg.h"
#include "app/EmailDlg.h"
#include "app/GameOptionsListDlg.h"
#include "app/RosterCommandsDlg.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "controls/MarrBtn.h"
#include "app/ShellFixture.h"
#include "platform/ProgramIcon.h"
#include "platform/ToolBar.h"
#include "platform/wx/WxBackend.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/utils.h>
#include <wx/toplevel.h>

namespace {

// The sizes of a window's icon as the window manager reads them from its X property
// ("16x16 32x32 ..."), empty when it has none or the display is not X.
std::string IconSizesOnScreen(wxWindow* top) {
    auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    auto window = reinterpret_cast<void* (*)(void*)>(find("gtk_widget_get_window"));
    auto display = reinterpret_cast<void* (*)(void*)>(find("gdk_window_get_display"));
    auto xid = reinterpret_cast<unsigned long (*)(void*)>(find("gdk_x11_window_get_xid"));
    auto xDisplay = reinterpret_cast<void* (*)(void*)>(find("gdk_x11_display_get_xdisplay"));
    auto intern = reinterpret_cast<unsigned long (*)(void*, const char*, int)>(find("XInternAtom"));
    auto get = reinterpret_cast<int (*)(void*, unsigned long, unsigned long, long, long, int, unsigned long,
                                        unsigned long*, int*, unsigned long*, unsigned long*, unsigned char**)>(
        find("XGetWindowProperty"));
    auto release = reinterpret_cast<int (*)(void*)>(find("XFree"));
    if (!window || !display || !xid || !xDisplay || !intern || !get || !release || !top) return "";
    void* gdk = window(top->GetHandle());
    if (!gdk) return "";
    void* x = xDisplay(display(gdk));
    unsigned long type = 0, count = 0, after = 0;
    int format = 0;
    unsigned char* data = nullptr;
    constexpr unsigned long kCardinal = 6;
    if (get(x, xid(gdk), intern(x, "_NET_WM_ICON", 0), 0, 1 << 24, 0, kCardinal, &type, &format, &count, &after,
            &data) != 0 || !data)
        return "";
    // Format 32 arrives as the client's longs: width, height, then the pixels, for each size.
    const auto* words = reinterpret_cast<const unsigned long*>(data);
    std::string sizes;
    for (unsigned long i = 0; i + 1 < count; i += 2 + words[i] * words[i + 1])
        sizes += std::to_string(words[i]) + "x" + std::to_string(words[i + 1]) + " ";
    release(data);
    return sizes;
}

constexpr const char* kEverySize = "16x16 32x32 48x48 64x64 128x128 256x256 ";

// Whether a tool tip is on the screen: the toolkit shows it in a window of its own.
bool ToolTipShown() {
    auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    auto toplevels = reinterpret_cast<void* (*)()>(find("gtk_window_list_toplevels"));
    auto mapped = reinterpret_cast<int (*)(void*)>(find("gtk_widget_get_mapped"));
    auto hint = reinterpret_cast<int (*)(void*)>(find("gtk_window_get_type_hint"));
    auto freeList = reinterpret_cast<void (*)(void*)>(find("g_list_free"));
    if (!toplevels || !mapped || !hint || !freeList) return false;
    struct Link {
        void* data;
        Link* next;
        Link* prev;
    };
    constexpr int kTooltipHint = 10;
    void* list = toplevels();
    bool shown = false;
    for (auto* l = static_cast<Link*>(list); l; l = l->next) shown = shown || (mapped(l->data) && hint(l->data) == kTooltipHint);
    freeList(list);
    return shown;
}

class MainWindowGui : public ShellGuiTest {
protected:
    wxWindow* FrameWindow() const { return wxui::WindowOf(Frame()); }

    // The middle of a tool-bar button on the screen, as the bar lays its buttons out.
    wxPoint ToolButtonPoint(UINT id) const {
        CToolBar& bar = Frame()->m_wndToolBar;
        int x = 0;
        for (const CToolBar::Button& b : bar.Buttons()) {
            int w = b.id == 0 ? 8 : bar.GetButtonSize().cx + 7;
            if (b.id == id) return ScreenPoint(&bar, CPoint(x + w / 2, wxui::WindowOf(&bar)->GetClientSize().y / 2));
            x += w;
        }
        return wxPoint(-1, -1);
    }

    // Waits until the screen shows each window as its model draws it; the last screenshot.
    wxImage ScreenShowing(const std::vector<const CWnd*>& windows, double share,
                          const std::vector<wxRect>& hidden = {}) {
        wxImage shot;
        wxui::PumpUntil(
            [&] {
                shot = wxui::CaptureScreen();
                for (const CWnd* w : windows)
                    if (MatchWithModel(shot, w, hidden) < share) return false;
                return true;
            },
            8000);
        return shot;
    }
};

TEST_F(MainWindowGui, StartsWithMenuToolBarStatusTextAndTitlePicture) {
    CMainFrame& frame = *Frame();
    CFootball& view = *View();
    CStatusBar& status = frame.m_wndStatusBar;
    wxImage shot = ScreenShowing({&view, &frame.m_wndToolBar, &frame.m_wndStatusBar, &frame.m_wndDlgBar}, 0.99);
    shot.SaveFile(ShotPath("main-window.png"), wxBITMAP_TYPE_PNG);
    EXPECT_GT(MatchWithModel(shot, &view), 0.99) << "the title picture";
    EXPECT_GT(MatchWithModel(shot, &frame.m_wndToolBar), 0.99);
    EXPECT_GT(MatchWithModel(shot, &frame.m_wndStatusBar), 0.99);
    EXPECT_GT(MatchWithModel(shot, &frame.m_wndDlgBar), 0.99);
    EXPECT_EQ(view.m_bInGameBackground, 0);

    // The menu bar: the three commands, each as available as the model says.
    std::vector<wxui::MenuBarItem> items = wxui::MenuBarItems(&frame);
    ASSERT_EQ(items.size(), 3u);
    const char* labels[] = {"_New Game", "_Load Game", "_Save Game"};
    const UINT ids[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].label, labels[i]);
        EXPECT_EQ(items[i].enabled, !(frame.GetMenu()->GetMenuState(ids[i]) & MF_GRAYED)) << labels[i];
    }
    wxWindow* fw = FrameWindow();
    const wxPoint top = fw->GetScreenPosition(), client = fw->ClientToScreen(wxPoint(0, 0));
    ASSERT_GT(client.y - top.y, 10) << "no room for a menu bar";
    const wxRect menuStrip(top.x, top.y, 300, client.y - top.y);
    const unsigned char* corner = shot.GetData() + 3 * (static_cast<size_t>(top.y + 1) * shot.GetWidth() + top.x + 600);
    EXPECT_GT(InkPixels(shot, menuStrip, RGB(corner[0], corner[1], corner[2])), 100) << "the menu bar shows no text";

    // Without a league only the Game Commands window command of the five is available.
    CToolBar& bar = frame.m_wndToolBar;
    EXPECT_TRUE(bar.IsButtonEnabled(ID_GAME_COMMANDS));
    for (UINT id : {ID_ROSTER_COMMANDS, ID_SIMULATION_COMMANDS, ID_EMAIL_WINDOW, ID_RECORD_BOOK})
        EXPECT_FALSE(bar.IsButtonEnabled(id)) << id;

    // The stage bar: its three buttons are hidden until a league is loaded, on the screen too.
    for (UINT id : {IDC_STAGE_BUTTON1, IDC_STAGE_BUTTON2, IDC_STAGE_BUTTON3}) {
        CWnd* b = frame.m_wndDlgBar.GetDlgItem(static_cast<int>(id));
        ASSERT_TRUE(b && wxui::WindowOf(b));
        EXPECT_FALSE(b->IsWindowVisible()) << id;
        EXPECT_FALSE(wxui::WindowOf(b)->IsShown()) << id;
    }

    // The status bar: the idle text and the stage pane's text, on the screen.
    EXPECT_EQ(status.GetPaneText(0), "For Help, press F1 from any screen");
    EXPECT_EQ(status.GetPaneText(1), "Select New Game to Begin");
    // Both panes stretch: they share the bar.
    CRect pane, message;
    status.GetItemRect(0, &message);
    status.GetItemRect(1, &pane);
    EXPECT_EQ(message.right, pane.left);
    EXPECT_LE(std::abs(message.Width() - (pane.Width() - 120)), 1);
    const wxPoint paneAt = ScreenPoint(&status, CPoint(pane.left, pane.top));
    EXPECT_GT(InkPixels(shot, wxRect(paneAt, wxSize(pane.Width(), pane.Height())), GetSysColor(COLOR_BTNFACE)), 100);

    // Resting the pointer on a button shows its prompt in the status bar and its tool tip.
    wxUIActionSimulator sim;
    sim.MouseMove(ToolButtonPoint(ID_GAME_COMMANDS));
    EXPECT_TRUE(wxui::PumpUntil([&] { return status.GetPaneText(0) == CToolBar::PromptOf(ID_GAME_COMMANDS); }, 4000));
    EXPECT_EQ(wxui::WindowOf(&bar)->GetToolTipText(), "Game Commands");
    sim.MouseMove(CentreOf(&view));
    EXPECT_TRUE(wxui::PumpUntil([&] { return status.GetPaneText(0) == "For Help, press F1 from any screen"; }, 4000));
    EXPECT_TRUE(wxui::PumpUntil([&] { return MatchWithModel(wxui::CaptureScreen(), &status) > 0.99; }, 4000));
}

// A tool tip closes when the button under it opens a dialog: the toolkit showed it again over
// the dialog as soon as the pointer moved on the bar, on that button or another.
TEST_F(MainWindowGui, AToolTipClosesWhenItsButtonOpensADialog) {
    for (UINT moveTo : {ID_FILE_NEW, ID_FILE_OPEN}) {
        SCOPED_TRACE(moveTo);
        wxUIActionSimulator sim;
        wxTopLevelWindow* options = nullptr;
        void* handle = nullptr;
        bool tipSeen = false;
        wxLongLong opened = 0;
        GuiScript script;
        script.onFailure = [] { EscapeEveryDialog(); };
        script
            .Then(
                "resting on New Game shows its tip", [&] { sim.MouseMove(ToolButtonPoint(ID_FILE_NEW)); },
                [] { return ToolTipShown(); })
            .Then(
                "a click opens the options", [&] { sim.MouseClick(); },
                [&] { return NewGameOptionsUp(options, handle, false); })
            .Then(
                // Longer than the toolkit waits before it shows a tip again for the pointer at rest.
                "no tip over the options, the pointer moved on the bar",
                [&] {
                    opened = wxGetLocalTimeMillis();
                    sim.MouseMove(ToolButtonPoint(moveTo) + wxPoint(3, 1));
                },
                [&] {
                    tipSeen = tipSeen || ToolTipShown();
                    return wxGetLocalTimeMillis() - opened > 1500;
                })
            .Then(
                "Escape closes the options", [&] { Type(WXK_ESCAPE, wxMOD_NONE, options); },
                [] { return ShownTop("New Game Options") == nullptr; });
        script.Begin();
        wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 20000);
        EXPECT_EQ(script.Failure(), "");
        EXPECT_FALSE(tipSeen);
    }
}

// The title bar and the task switcher show the game's icon, the desktop entry's, in every size
// the install folder holds, as the window manager reads it (the toolkit passes on none above
// 128 pixels); a window opened later carries it too.
TEST_F(MainWindowGui, TheWindowsCarryTheGamesIcon) {
    auto* frame = dynamic_cast<wxTopLevelWindow*>(FrameWindow());
    ASSERT_NE(frame, nullptr);
    const wxIconBundle& icons = frame->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 6u);
    for (int size : ProgramIcon::kSizes) {
        const wxIcon icon = icons.GetIconOfExactSize(wxSize(size, size));
        EXPECT_TRUE(icon.IsOk()) << size;
    }
    EXPECT_TRUE(wxui::PumpUntil([&] { return IconSizesOnScreen(frame) == kEverySize; }, 4000))
        << IconSizesOnScreen(frame);
    const DialogTemplate tmpl = {1, "Later", {0, 0, 100, 40}, {"Arial", 8}, {}, 0};
    CDialog later;
    ASSERT_TRUE(later.Create(tmpl, Frame()));
    auto* dialog = dynamic_cast<wxTopLevelWindow*>(wxui::WindowOf(&later));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetIcons().GetIconCount(), 6u);
    later.ShowWindow(SW_SHOW);
    EXPECT_TRUE(wxui::PumpUntil([&] { return IconSizesOnScreen(dialog) == kEverySize; }, 4000))
        << IconSizesOnScreen(dialog);
    later.DestroyWindow();

    // The windows the toolkit makes itself (message boxes, file and print dialogs) take the
    // toolkit's default icon, which is the game's too.
    auto defaults = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_get_default_icon_list"));
    auto length = reinterpret_cast<unsigned (*)(void*)>(dlsym(RTLD_DEFAULT, "g_list_length"));
    auto freeList = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
    ASSERT_TRUE(defaults && length && freeList);
    void* list = defaults();
    EXPECT_EQ(length(list), 6u) << "every size";
    freeList(list);
}

TEST_F(MainWindowGui, KeysReachTheAcceleratorsAndClosingAsksFirst) {
    wxWindow* fw = FrameWindow();
    const wxString exitTitle = "Exit Quorvane Football";
    bool stayed = false;
    double exitMatch = 0;
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "F7 opens the debug-word dialog", [&] { SendKey(fw, WXK_F7, wxEVT_CHAR_HOOK); },
            [&] { return ShownTop("Enter Debug Word") != nullptr; })
        .Then(
            "Escape closes it", [&] { SendKey(ShownTop("Enter Debug Word"), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownTop("Enter Debug Word") == nullptr; })
        .Then(
            "closing the frame shows the Exit dialog", [&] { fw->Close(); },
            [&] {
                wxTopLevelWindow* t = ShownTop(exitTitle);
                CWnd* dlg = t ? wxui::ModelOf(t) : nullptr;
                if (!dlg) return false;
                wxImage shot = wxui::CaptureScreen();
                exitMatch = MatchWithModel(shot, dlg);
                if (exitMatch < 0.99) return false;
                shot.SaveFile(ShotPath("exit-dialog.png"), wxBITMAP_TYPE_PNG);
                return true;
            })
        .Then(
            "Return to Game (Escape) keeps the program",
            [&] { SendKey(ShownTop(exitTitle), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownTop(exitTitle) == nullptr; })
        .Then("the frame is still there", [&] { stayed = app->m_pMainWnd == Frame() && fw->IsShown(); })
        .Then(
            "closing again", [&] { fw->Close(); }, [&] { return ShownTop(exitTitle) != nullptr; })
        .Then(
            "Exit Game (Return) ends the program", [&] { SendKey(ShownTop(exitTitle), WXK_RETURN, wxEVT_CHAR_HOOK); },
            [&] { return app->m_pMainWnd == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 15000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_GT(exitMatch, 0.99);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

// A command of the menu bar runs on one click, once, and leaves the bar idle: the next click
// elsewhere reaches its window. The keyboard reaches the same command once too.
TEST_F(MainWindowGui, OneClickOnAMenuBarCommandRunsItOnce) {
    std::vector<wxui::MenuBarItem> items = wxui::MenuBarItems(Frame());
    ASSERT_EQ(items.size(), 3u);
    const wxui::MenuBarItem& newGame = items[0];
    ASSERT_EQ(newGame.label, "_New Game");
    ASSERT_GT(newGame.width, 0);
    const wxPoint at(newGame.screenX + newGame.width / 2, newGame.screenY + newGame.height / 2);
    const wxString options = "New Game Options";
    CCommandWindow* commands = View()->m_pGameOptionsList;
    auto shownOptions = [&] {
        int n = 0;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* t = dynamic_cast<wxTopLevelWindow*>(w); t && t->IsShown() && t->GetTitle() == options) ++n;
        return n;
    };
    int most = 0;
    auto openOnce = [&] {
        most = std::max(most, shownOptions());
        return shownOptions() == 1;
    };
    GuiScript script;
    script.onFailure = [] { EscapeEveryDialog(); };
    script
        .Then(
            "one click on New Game opens the options screen", [&] { Click(at); }, openOnce)
        .Then(
            "Escape cancels it", [&] { SendKey(ShownTop(options), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return shownOptions() == 0; })
        .Then(
            "a click on the tool bar reaches it", [&] { Click(ToolButtonPoint(ID_GAME_COMMANDS)); },
            [&] { return shownOptions() == 0 && commands->IsWindowVisible(); })
        .Then(
            "Alt+N opens the options screen",
            [&] {
                // The keys go to the window under the pointer, once it has the focus.
                wxUIActionSimulator sim;
                const wxPoint centre = CentreOf(View());
                sim.MouseMove(centre);
                wxui::PumpUntil([&] { return wxGetMousePosition() == centre; }, 2000);
                FrameWindow()->SetFocus();
                wxui::PumpUntil([&] { return wxWindow::FindFocus() != nullptr; }, 2000);
                sim.Char('n', wxMOD_ALT);
            },
            openOnce)
        .Then(
            "Escape cancels it again",
            [&] {
                commands->ShowWindow(SW_HIDE);
                SendKey(ShownTop(options), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [&] { return shownOptions() == 0 && !commands->IsWindowVisible(); })
        // The keyboard left the menu bar as it found it: the next click is not lost to it.
        .Then(
            "a click on the tool bar after Alt+N reaches it", [&] { Click(ToolButtonPoint(ID_GAME_COMMANDS)); },
            [&] { return shownOptions() == 0 && commands->IsWindowVisible(); });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 20000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_EQ(most, 1) << "the command ran more than once";
    EXPECT_EQ(shownOptions(), 0);
}

// A small league (32 teams, no players), loaded, with two mails in the inbox.
class LeagueWindowsGui : public MainWindowGui {
protected:
    void SetUp() override {
        MainWindowGui::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        LoadSmallLeague();
        CFootball& view = *View();
        view.RebuildBackground();
        CLeagueLogic logic;
        logic.Attach(view.m_blocks);
        const int values[7] = {0, 0, 0, 5, 1, -1, -1};
        for (const char* subject : {"Welcome to the league", "Scouting report"}) {
            logic.ComposeMail("Owner", subject, "Body text", "", values);
            logic.PostMail();
        }
    }
};

TEST_F(LeagueWindowsGui, TheFiveCommandWindowsShowInsideTheViewWithTheirLists) {
    CMainFrame& frame = *Frame();
    CFootball& view = *View();
    CToolBar& bar = frame.m_wndToolBar;
    // The loop's idle time brings the tool bar up to date with the loaded league.
    ASSERT_TRUE(wxui::PumpUntil([&] { return bar.IsButtonEnabled(ID_ROSTER_COMMANDS); }, 4000));

    // The five window commands, clicked on the tool bar; the record book comes last and on top.
    const std::vector<std::pair<UINT, CCommandWindow*>> order = {{ID_GAME_COMMANDS, view.m_pGameOptionsList},
                                                                 {ID_ROSTER_COMMANDS, view.m_pRosterCommands},
                                                                 {ID_SIMULATION_COMMANDS, view.m_pSimulation},
                                                                 {ID_EMAIL_WINDOW, view.m_pEmail},
                                                                 {ID_RECORD_BOOK, view.m_pAlmanac}};
    GuiScript script;
    for (const auto& [id, window] : order) {
        CCommandWindow* w = window;
        UINT command = id;
        script.Then(
            "click " + std::to_string(command), [this, command] { Click(ToolButtonPoint(command)); },
            [w] { return w->IsWindowVisible() && wxui::OuterWindowOf(w)->IsShownOnScreen(); });
    }
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 12000);
    ASSERT_EQ(script.Failure(), "");

    // Every window sits inside the view, in a border with its caption; the ones raised later
    // cover the earlier ones where they overlap.
    wxWindow* viewWindow = wxui::WindowOf(&view);
    const wxRect viewRect = viewWindow->GetScreenRect();
    std::vector<wxRect> outer;
    for (const auto& entry : order) {
        wxWindow* o = wxui::OuterWindowOf(entry.second);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->GetParent(), viewWindow);
        EXPECT_TRUE(viewRect.Contains(o->GetScreenRect().GetTopLeft()));
        outer.push_back(o->GetScreenRect());
    }
    auto coveredBy = [&](size_t i) {
        return std::vector<wxRect>(outer.begin() + static_cast<long>(i) + 1, outer.end());
    };
    const std::vector<std::vector<const CWnd*>> lists = {
        {&view.m_pGameOptionsList->m_list},
        {&view.m_pRosterCommands->m_list},
        {&view.m_pSimulation->m_lstStandings, &view.m_pSimulation->m_lstLastStage, &view.m_pSimulation->m_lstThisStage,
         &view.m_pSimulation->m_lstCommands},
        {&view.m_pEmail->m_list},
        {&view.m_pAlmanac->m_list}};
    wxImage shot;
    wxui::PumpUntil(
        [&] {
            shot = wxui::CaptureScreen();
            for (size_t i = 0; i < lists.size(); ++i)
                for (const CWnd* l : lists[i])
                    if (MatchWithModel(shot, l, coveredBy(i)) < 0.99) return false;
            return true;
        },
        8000);
    shot.SaveFile(ShotPath("command-windows.png"), wxBITMAP_TYPE_PNG);
    for (size_t i = 0; i < lists.size(); ++i) {
        for (const CWnd* l : lists[i]) EXPECT_GT(MatchWithModel(shot, l, coveredBy(i)), 0.99) << "window " << i;
        // The caption bar carries the window's title in white on blue.
        const wxRect caption(outer[i].x + 6, outer[i].y + 4, 60, 12);
        bool covered = false;
        for (const wxRect& r : coveredBy(i)) covered = covered || caption.Intersects(r);
        if (!covered) {
            EXPECT_GT(ShareOf(shot, caption, RGB(255, 255, 255)), 0.05) << "window " << i << " shows no caption";
        }
    }
    EXPECT_GT(view.m_pRosterCommands->m_list.GetItemCount(), 40);
    EXPECT_EQ(view.m_pEmail->m_list.GetItemCount(), 2);
    EXPECT_EQ(view.m_pGameOptionsList->m_list.GetItemCount(), 4);
    // The in-game picture behind them.
    EXPECT_GT(MatchWithModel(shot, &view, outer), 0.99);

    // The E-mail command once more brings its window over the record book that covered it.
    Click(ToolButtonPoint(ID_EMAIL_WINDOW));
    EXPECT_TRUE(
        wxui::PumpUntil([&] { return MatchWithModel(wxui::CaptureScreen(), &view.m_pEmail->m_list) > 0.99; }, 4000))
        << "the e-mail window stays under the record book";

    // The caption drags the window, the corner resizes it (its list follows), the close box
    // hides it; each through the model.
    CRosterCommandsDlg& roster = *view.m_pRosterCommands;
    wxWindow* border = wxui::OuterWindowOf(&roster);
    border->Raise();
    CRect before, after, client, list;
    roster.GetWindowRect(&before);
    // A drag: press where the pointer is, once the window holds the pointer move it, release.
    auto drag = [border](wxPoint from, wxPoint by) {
        wxUIActionSimulator sim;
        sim.MouseMove(from);
        wxui::PumpUntil([&] { return wxGetMousePosition() == from; }, 2000);
        sim.MouseDown();
        wxui::PumpUntil([&] { return wxWindow::GetCapture() == border; }, 2000);
        sim.MouseMove(from + wxPoint(by.x / 2, by.y / 2));
        sim.MouseMove(from + by);
        sim.MouseUp();
        wxui::PumpUntil([&] { return wxWindow::GetCapture() == nullptr; }, 2000);
    };
    const wxPoint grab = border->ClientToScreen(wxPoint(40, 9));
    drag(grab, wxPoint(40, 25));
    EXPECT_TRUE(wxui::PumpUntil(
        [&] {
            roster.GetWindowRect(&after);
            return after.left == before.left + 40 && after.top == before.top + 25;
        },
        4000))
        << after.left - before.left << "," << after.top - before.top;
    EXPECT_EQ(after.Size(), before.Size());
    const wxPoint corner =
        border->ClientToScreen(wxPoint(border->GetClientSize().x - 2, border->GetClientSize().y - 2));
    drag(corner, wxPoint(30, 40));
    EXPECT_TRUE(wxui::PumpUntil(
        [&] {
            roster.GetClientRect(&client);
            return client.Width() == before.Width() + 30 && client.Height() == before.Height() + 40;
        },
        4000))
        << client.Width() - before.Width() << "," << client.Height() - before.Height();
    roster.m_list.GetClientRect(&list);
    EXPECT_EQ(list.Size(), client.Size());
    EXPECT_EQ(border->GetSize().x, client.Width() + 12);
    Click(border->ClientToScreen(wxPoint(border->GetClientSize().x - 12, 11)));
    EXPECT_TRUE(wxui::PumpUntil([&] { return !roster.IsWindowVisible() && !border->IsShown(); }, 4000));
}

TEST_F(LeagueWindowsGui, StageButtonsShowAsTheModelHoldsThem) {
    CDialogBar& stageBar = Frame()->m_wndDlgBar;
    // The first button made one of the program's own drawn buttons after it was created, the
    // others left as plain push buttons; all three shown with stage captions.
    CMarrBtn drawn;
    ASSERT_TRUE(drawn.SetUp(IDC_STAGE_BUTTON1, &stageBar, RGB(0, 0, 96), RGB(255, 255, 255), RGB(127, 127, 127), 2));
    drawn.ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    const char* captions[] = {"Begin Regular Season", "View Standings", "Sign Free Agents"};
    const UINT ids[] = {IDC_STAGE_BUTTON1, IDC_STAGE_BUTTON2, IDC_STAGE_BUTTON3};
    for (int i = 0; i < 3; ++i) {
        CWnd* b = stageBar.GetDlgItem(static_cast<int>(ids[i]));
        b->SetWindowText(captions[i]);
        b->ShowWindow(SW_SHOW);
    }
    wxImage shot;
    auto shows = [&](int i) {
        CWnd* b = stageBar.GetDlgItem(static_cast<int>(ids[i]));
        wxWindow* w = wxui::WindowOf(b);
        if (!w || w->IsShown() != (b->IsWindowVisible() != FALSE)) return false;
        if (!b->IsWindowVisible()) return true;
        if ((b->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW) return MatchWithModel(shot, b) > 0.99;
        CRect r;
        b->GetClientRect(&r);
        return w->GetLabel() == wxString(b->GetWindowText()) && w->GetSize().y >= r.Height();
    };
    wxui::PumpUntil(
        [&] {
            shot = wxui::CaptureScreen();
            return shows(0) && shows(1) && shows(2) && MatchWithModel(shot, &stageBar) > 0.99;
        },
        8000);
    shot.SaveFile(ShotPath("stage-buttons.png"), wxBITMAP_TYPE_PNG);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shows(i)) << "stage button " << i + 1;
    EXPECT_GT(MatchWithModel(shot, &stageBar), 0.99);
    drawn.UnsubclassWindow();
}

}  // namespace
