/*
 * Builds the main window, sized from the screen, and handles its closing and its help commands.
 * The tool bar and the dialog bar are created first because the rebar then takes them in as bands.
 * Closing and help both look up the active view, and both cope with having no game view: closing
 * then skips the save, and help shows its message without the view's colours.
 */
#include "app/MainFrame.h"

#include "app/ExitDlg.h"
#include "app/Football.h"
#include "app/ShellResources.h"
#include "league/UniverseSettings.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/WinApp.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {
// Pane 0 takes the messages and pane 1 the stage; OnCreate addresses them by these positions and
// passes their count, 2.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_STAGE};
}

CMainFrame::CMainFrame() = default;
CMainFrame::~CMainFrame() = default;

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_COMMAND(ID_HELP_FINDER, &CMainFrame::OnHelp)
    ON_COMMAND(ID_DEFAULT_HELP, &CMainFrame::OnHelp)
    ON_COMMAND(ID_HELP, &CMainFrame::OnHelp)
    ON_COMMAND(ID_CONTEXT_HELP, &CMainFrame::OnHelp)
END_MESSAGE_MAP()

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The base class goes first, so that the size, position and style set below have the last
    // word.
    if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
    const int screenX = GetSystemMetrics(SM_CXSCREEN);
    const int screenY = GetSystemMetrics(SM_CYSCREEN);
    // The window is centred: 12.5% + 75% + 12.5% across and 11% + 78% + 11% down. On a 1920 by
    // 1080 screen it is 1440 by 842 at (240, 118), fractions being cut off.
    cs.cx = static_cast<int>(screenX * 0.75);
    cs.cy = static_cast<int>(screenY * 0.78);
    cs.x = static_cast<int>(screenX * 0.125);
    cs.y = static_cast<int>(screenY * 0.11);
    // Keeps the framework from adding the document's title to the caption.
    cs.style &= ~FWS_ADDTOTITLE;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) {
    // Here and below, -1 tells the framework that the window could not be created.
    if (CFrameWnd::OnCreate(cs) == -1) return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndDlgBar.Create(this, IDD_STAGE_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR)) return -1;
    // Both bars must exist by now. The tool bar is added first and so forms the first band.
    if (!m_wndReBar.Create(this, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                           AFX_IDW_REBAR) ||
        !m_wndReBar.AddBar(&m_wndToolBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP) ||
        !m_wndReBar.AddBar(&m_wndDlgBar, nullptr, nullptr, RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, 2))
        return -1;
    UINT id, style;
    int width;
    // The pane's id and width are read so that they can be handed back unchanged with the new
    // stretch style.
    m_wndStatusBar.GetPaneInfo(1, id, style, width);
    m_wndStatusBar.SetPaneInfo(1, id, SBPS_STRETCH, width);
    m_wndStatusBar.SetPaneText(0, LoadResourceString(AFX_IDS_IDLEMESSAGE).c_str());
    // Tool tips and fly-by prompts everywhere: every desktop here has them.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

void CMainFrame::OnClose() {
    CExitDlg dlg;
    dlg.DoModal();
    if (dlg.m_bExit != 1) return;
    // Saving first: without a league there is nothing to save; a save that failed or was
    // cancelled keeps the game running, since its league would be lost.
    if (dlg.m_bSave == 1) {
        // The cast gives null when the active view is not the game's view; the window then closes
        // without a save.
        CFootball* view = dynamic_cast<CFootball*>(GetActiveView());
        if (view && !view->SaveBeforeExit()) return;
    }
    CFrameWnd::OnClose();
}

void CMainFrame::OnHelp() {
    std::string install;
    // Without the stored install path there is no page to open or to name, so the command ends
    // silently.
    if (!Registry::ReadString(HKEY_LOCAL_MACHINE, "Software\\Marrowick Software\\The Vennick Edition", "Full Path",
                              install, UniverseSettings::kPathSize))
        return;
    const std::string page = PathJoin({install, "help", "index.html"});
    // ShellExecute reports success with a value above 32. A missing page is never handed to it,
    // since the file test comes first.
    const bool opened =
        Paths::FileExists(page) && ShellExecuteA(this, "open", page.c_str(), nullptr, nullptr, SW_SHOW) > 32;
    if (opened) return;
    // Without a program to show the page (or without the page) the user learns where it is.
    const std::string text = Paths::FileExists(page)
        ? "No program on this desktop opens the help pages. Open this file in a web browser: " + page
        : "The help pages are missing from the installation. They belong in " + page;
    // Made just to show the message, with the colours borrowed from the view when there is one.
    CLeagueLogic logic;
    if (auto* view = dynamic_cast<CFootball*>(GetActiveView())) logic.m_pColors = view->m_logic.m_pColors;
    logic.ShowMessage(text.c_str(), "Help", 0);
}
