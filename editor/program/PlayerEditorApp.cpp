/*
 * Runs the main dialog to its end inside InitInstance, then keeps its exit code for Run to return.
 */
#include "editor/program/PlayerEditorApp.h"

#include "editor/program/PlayerEditorDlg.h"

CPlayerEditorApp::CPlayerEditorApp() : CWinApp("The Vennick Edition Player File Editor") {}

BOOL CPlayerEditorApp::InitInstance() {
    AfxEnableControlContainer();
    CPlayerEditorDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
    m_pMainWnd = nullptr;
    m_nExitCode = dlg.m_nExitCode;
    return TRUE;
}
