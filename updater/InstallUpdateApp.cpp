#include "updater/InstallUpdateApp.h"

#include "updater/InstallUpdateAboutDlg.h"
#include "updater/InstallUpdateDlg.h"

CInstallUpdateApp::CInstallUpdateApp() : CWinApp("The Vennick Edition Update Program") {}

BOOL CInstallUpdateApp::InitInstance() {
    AfxEnableControlContainer();
    RegisterUpdaterIcon();
    CInstallUpdateDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return TRUE;
}
