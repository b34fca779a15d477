// The program's own event loop and the screen it runs on, for the game and the editor.
#include "platform/wx/WxInternal.h"
#include "platform/wx/WxBackend.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

CSize WxBackend::ScreenSize() {
    const wxRect area = wxDisplay(0u).GetGeometry();
    return CSize(area.GetWidth(), area.GetHeight());
}

int WxBackend::RunMainLoop(CWinApp& /*app*/) {
    m_exitCode = 0;
    // The main window closing ends the program; it quits the loop through QuitMainLoop.
    wxui::RunMainLoop();
    return m_exitCode;
}

void WxBackend::QuitMainLoop(int exitCode) {
    m_exitCode = exitCode;
    wxui::Quit();
}

void WxBackend::WindowRaised(CWnd* wnd) {
    HostPtr h = Find(wnd);
    if (h && h->win) {
        h->Placed()->Show();
        RaiseChild(h->Placed());
    }
}

void WxBackend::ProgramIconChanged(const std::vector<std::string>& pngFiles) { SetProgramIcons(pngFiles); }

// The game and the editor start with this: the toolkit backend when there is a display,
// else null and the program stays headless.
Backend* CreateToolkitBackend(int& argc, char** argv) {
    if (!wxui::Start(argc, argv)) return nullptr;
    return &CurrentBackend();
}
