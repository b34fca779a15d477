#pragma once
// CMainFrame: the main window. It carries the tool bar and the dialog bar with the three
// stage buttons in a rebar at the top, the status bar with the stage pane at the bottom, and
// the view between them; closing it asks first (the Exit dialog).
#include "platform/Bars.h"
#include "platform/Frame.h"
#include "platform/ToolBar.h"

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;
    CDialogBar m_wndDlgBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnClose();
    // The framework's help commands: the help pages in the install folder.
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()
};
