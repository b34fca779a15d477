#pragma once
// CInstallUpdateApp: the updater's application object. Its whole run is its one window; the
// program ends when the window closes.
#include "platform/WinApp.h"

class CInstallUpdateApp : public CWinApp {
public:
    CInstallUpdateApp();
    BOOL InitInstance() override;
    // There is no event loop after the window: the program ends with code 0.
    int Run() override { return 0; }
};
