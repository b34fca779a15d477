/*
 * Starts the program by preparing the framework, registering the resources and the document
 * template, and letting the command line create the first document and window.
 */
#include "app/Quorv4App.h"

#include "app/AboutDlg.h"
#include "app/Football.h"
#include "app/MainFrame.h"
#include "app/Quorv4Doc.h"
#include "app/ShellResources.h"
#include "platform/UniverseLock.h"

CQuorv4App::CQuorv4App() : CWinApp(kAppTitle) {}

// The lock is released when the application object is destroyed.
CQuorv4App::~CQuorv4App() { UniverseLock::ReleaseProgram(); }

BEGIN_MESSAGE_MAP(CQuorv4App, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CQuorv4App::OnAppAbout)
END_MESSAGE_MAP()

BOOL CQuorv4App::InitInstance() {
    AfxEnableControlContainer();
    AfxInitRichEdit();
    SetRegistryKey("Local AppWizard-Generated Applications");
    // Follows SetRegistryKey because the recent-file list, up to 16 entries, is read from under
    // that key.
    LoadStdProfileSettings(16);
    RegisterShellResources();
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CQuorv4Doc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CFootball)));
    CCommandLineInfo info;
    ParseCommandLine(info);
    // Opens the first document and its frame; the main window is used below, so a failure ends the
    // start here.
    if (!ProcessShellCommand(info)) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CQuorv4App::OnAppAbout() {
    CAboutDlg dlg;
    dlg.DoModal();
}
