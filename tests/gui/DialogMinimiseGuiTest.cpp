// A dialog under a window manager that offers a minimise box on every dialog (one that minimises
// a dialog's whole family with it: the main window and every screen over it). Minimising the
// week scoreboard leaves the game on the screen, the scoreboard in front. The test runs its own
// window manager when the display has none.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "platform/wx/WxBackend.h"
#include "season/WeekScoreboardDlg.h"
#include "GuiLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"
#include "SimulationSteps.h"

#include <wx/toplevel.h>

namespace {

// A window manager for the test's display, stopped again at the end; none when the display has
// one already or when there is none to run.
class WindowManager {
public:
    WindowManager() {
        if (std::system("command -v openbox >/dev/null 2>&1") != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        // It takes the display over, or ends at once when another one has it.
        wxui::PumpUntil([] { return false; }, 1500);
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid) m_pid = -1;
        m_running = m_pid > 0 || std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window") == 0;
    }
    ~WindowManager() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    bool Running() const { return m_running; }

private:
    pid_t m_pid = -1;
    bool m_running = false;
};

class DialogMinimiseGui : public ShellGuiTest {};

TEST_F(DialogMinimiseGui, MinimisingAScreenKeepsTheGameShown) {
    WindowManager manager;
    if (!manager.Running()) GTEST_SKIP() << "no window manager to run";
    CFootball& view = *View();
    ASSERT_TRUE(BuildLeagueInView(view, 0, 20240611));
    ShowLeagueLoaded(view);
    auto* frame = dynamic_cast<wxTopLevelWindow*>(wxui::WindowOf(Frame()));
    ASSERT_TRUE(frame);
    int frameMinimised = 0;
    frame->Bind(wxEVT_ICONIZE, [&](wxIconizeEvent& e) {
        e.Skip();
        frameMinimised += e.IsIconized();
    });
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWeekScoreboardDlg* board = nullptr;
    wxTopLevelWindow* boardWindow = nullptr;
    GuiScript script;
    script.onFailure = [&] {
        if (frame->IsIconized()) frame->Iconize(false);
        EscapeEveryDialog();
    };
    OpenSimulationWindow(script, view, stageButton)
        .Then(
            "Simulate Games opens the scoreboard", [&] { Click(CellPoint(view.m_pSimulation->m_lstCommands, 0, 0)); },
            [&] {
                board = ShownDialog<CWeekScoreboardDlg>();
                if (!board) return false;
                boardWindow = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(wxui::WindowOf(board)));
                return boardWindow && boardWindow->IsShownOnScreen();
            })
        .Then(
            "minimising the scoreboard leaves the game and the scoreboard shown",
            [&] { boardWindow->Iconize(true); },
            [&] {
                if (frameMinimised == 0 || frame->IsIconized() || boardWindow->IsIconized()) return false;
                // The scoreboard is in front: the screen shows its games as the model draws them.
                return MatchWithModel(wxui::CaptureScreen(), &board->m_list) > 0.99;
            })
        .Then(
            "Exit closes the scoreboard", [&] { Click(CentreOf(board->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CWeekScoreboardDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_FALSE(frame->IsIconized());
}

}  // namespace
