#pragma once
// CPlayerEditorApp: the editor program's application object. Its whole run is the main window,
// run modally; the program ends when that window closes, with its exit code.
#include "platform/WinApp.h"

class CPlayerEditorApp : public CWinApp {
public:
    CPlayerEditorApp();
    BOOL InitInstance() override;
    // Hands back the exit code of the main window's run: there is no further event loop.
    int Run() override { return m_nExitCode; }

private:
    int m_nExitCode = 0;
};
