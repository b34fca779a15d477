#pragma once
// CQuorv4App: the application object. Its start-up makes the single-document template of the
// document, the main frame and the view, creates the first document (which makes the view,
// whose constructor loads everything) and shows the main window. While it lives the game holds
// its universe's lock (platform/UniverseLock), which it lets go when it ends.
#include "platform/WinApp.h"

class CQuorv4App : public CWinApp {
public:
    CQuorv4App();
    ~CQuorv4App() override;
    BOOL InitInstance() override;

    afx_msg void OnAppAbout();

protected:
    DECLARE_MESSAGE_MAP()
};
