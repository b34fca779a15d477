/*
 * Runs the whole updater inside InitInstance: it registers the drawn picture, takes the game's
 * icon if an install folder is found, then shows the one window until it closes.
 */
#include "updater/InstallUpdateApp.h"

#include "platform/ProgramIcon.h"
#include "updater/InstallUpdateAboutDlg.h"
#include "updater/InstallUpdateDlg.h"
#include "updater/UpdateInstaller.h"

CInstallUpdateApp::CInstallUpdateApp() : CWinApp("The Vennick Edition Update Program") {}

BOOL CInstallUpdateApp::InitInstance() {
    AfxEnableControlContainer();
    RegisterUpdaterIcon();
    // The game's icon, from the install folder the update is for.
    CUpdateInstaller install;
    if (install.ReadInstallFolder()) ProgramIcon::Set(ProgramIcon::Files(install.m_strInstallFolder, ProgramIcon::kGame));
    CInstallUpdateDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The window is a local object, so the pointer is cleared before it goes away.
    m_pMainWnd = nullptr;
    return TRUE;
}
