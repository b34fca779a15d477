#pragma once
// The application object: one per program. It keeps the document templates and the main
// window, processes the command line, runs the event loop through the backend, and updates
// the frame's commands whenever the loop is idle.
//
// The program's entry calls AfxWinMain: InitInstance, then Run. A start-up that cannot go on
// ends the program with AfxEndProcess(code), which unwinds to AfxWinMain (so tests that run a
// start-up see the code instead of losing the test process).
#include <memory>
#include <string>
#include <vector>
#include "platform/Frame.h"

class CWinApp;

// Ends the program with the exit code: thrown to AfxWinMain, which cleans up and returns it.
struct ProcessExit {
    int code = 0;
};
[[noreturn]] void AfxEndProcess(int code);

struct CCommandLineInfo {
    enum Shell { FileNew, FileNothing };
    Shell m_nShellCommand = FileNew;
    std::vector<std::string> m_params;
};

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The event loop; returns the exit code.
    virtual int Run();
    // Idle work: the frame's command updates. Returns false when nothing more is wanted.
    virtual BOOL OnIdle(LONG count);

    void SetRegistryKey(const char* key) { m_strRegistryKey = key ? key : ""; }
    void LoadStdProfileSettings(UINT maxRecentFiles = 4) { m_nMaxRecentFiles = maxRecentFiles; }
    void AddDocTemplate(CDocTemplate* tmpl);
    void ParseCommandLine(CCommandLineInfo& info);
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // The framework's File New: the first template's new document.
    void OnFileNew();

    CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName;
    std::string m_strRegistryKey;
    UINT m_nMaxRecentFiles = 0;
    int m_argc = 0;
    char** m_argv = nullptr;
    const std::vector<std::unique_ptr<CDocTemplate>>& Templates() const { return m_templates; }
    // Closes every document with its frames (the main window among them).
    void CloseAllDocuments();

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
// The program's entry: InitInstance, Run, ExitInstance; a ProcessExit ends it with its code.
int AfxWinMain(int argc, char** argv);

// Screen metrics from the backend (the headless screen is 1024 x 768).
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

// Compatibility calls of the start-up that have nothing to do here.
inline BOOL AfxEnableControlContainer() { return TRUE; }
inline BOOL AfxInitRichEdit() { return TRUE; }
