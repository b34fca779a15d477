/*
 * Carries the program from start to exit code. The application object records itself in a global
 * as it is constructed; AfxWinMain finds it there, gives it the arguments and calls InitInstance,
 * then Run, which stays in the backend's loop until that ends. A ProcessExit thrown on the way is
 * caught in AfxWinMain and becomes the exit code.
 */
#include "platform/WinApp.h"

#include "platform/Backend.h"
#include "platform/MessageBox.h"

namespace {
CWinApp* g_app = nullptr;
}

void AfxEndProcess(int code) { throw ProcessExit{code}; }

QRV_EMPTY_MESSAGE_MAP(CWinApp, CCmdTarget)

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName ? appName : "") { g_app = this; }

CWinApp::~CWinApp() {
    // Frames and documents go before the templates that made them.
    if (CWnd::IsLive(m_pMainWnd)) m_pMainWnd->DestroyWindow();
    m_pMainWnd = nullptr;
    m_templates.clear();
    // Only the registered object clears the global, so destroying an older one leaves a newer one
    // in place.
    if (g_app == this) g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

int CWinApp::Run() {
    OnIdle(0);
    int code = CurrentBackend().RunMainLoop(*this);
    int exitCode = ExitInstance();
    // ExitInstance has run in either case, but its code counts only when the loop ended with 0.
    return code != 0 ? code : exitCode;
}

BOOL CWinApp::OnIdle(LONG) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        if (CWnd::IsLive(frame)) frame->UpdateCommandUI();
    return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* tmpl) { m_templates.emplace_back(tmpl); }

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    info.m_params.clear();
    // Starts at 1 because the first argument is the program's own name.
    for (int i = 1; i < m_argc; ++i) info.m_params.emplace_back(m_argv[i]);
    info.m_nShellCommand = CCommandLineInfo::FileNew;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    if (info.m_nShellCommand == CCommandLineInfo::FileNothing) return TRUE;
    OnFileNew();
    // Success is judged by whether a main window now exists, not by what opening the document
    // returned.
    return m_pMainWnd != nullptr;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::CloseAllDocuments() {
    for (auto& t : m_templates) t->CloseAllDocuments();
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    // The application object must be constructed before this call, for instance as a global.
    if (!app) return 1;
    app->m_argc = argc;
    app->m_argv = argv;
    if (!app->m_pszAppName.empty()) AfxSetAppName(app->m_pszAppName.c_str());
    try {
        if (!app->InitInstance()) {
            app->ExitInstance();
            return 1;
        }
        return app->Run();
    } catch (const ProcessExit& e) {
        return e.code;
    }
}

int GetSystemMetrics(int index) {
    CSize s = CurrentBackend().ScreenSize();
    switch (index) {
    case SM_CXSCREEN: return s.cx;
    case SM_CYSCREEN: return s.cy;
    default: return 0;
    }
}
