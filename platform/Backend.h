#pragma once
// The seam between the model and whatever shows it. The model calls the current backend for
// everything that needs a screen, a user or a clock; the headless backend (the default)
// answers from scripts installed by tests (platform/Headless.h), and the toolkit backend gives
// the model real windows. Screens never talk to a backend directly.
#include <string>
#include <vector>
#include "platform/Messages.h"
#include "platform/Wnd.h"

class CDialog;
class CWinApp;
class DrawSink;
struct DialogFont;

// A file-open or file-save request and its answer.
struct FileDialogRequest {
    bool open = true;
    std::string defaultExt;
    std::string fileName;  // initial name; the chosen path on IDOK
    std::string filter;  // "Text (*.txt)|*.txt||"
    std::string initialDir;
    std::string title;
    DWORD flags = 0;
};

// A colour request: the starting colour and the 16 custom colours, updated on IDOK.
struct ColorDialogRequest {
    COLORREF color = 0;
    COLORREF* customColors = nullptr;  // 16 entries, may be null
    DWORD flags = 0;
};

// A print request and its answer.
struct PrintDialogRequest {
    bool setupOnly = false;
    DWORD flags = 0;
    int copies = 1;
    int fromPage = 1;
    int toPage = 0xFFFF;
    std::string printerName;
    std::string outputFile;  // a PDF or print file the toolkit chose, when any
};

class Backend {
public:
    virtual ~Backend() = default;

    // ---- windows ----
    virtual void WindowCreated(CWnd*) {}
    virtual void WindowDestroyed(CWnd*) {}
    virtual void WindowChanged(CWnd*, WindowChange) {}
    // Another object took the window over (SubclassDlgItem): from now on it is `to`.
    virtual void WindowSubclassed(CWnd* /*from*/, CWnd* /*to*/) {}
    virtual void Invalidated(CWnd*) {}
    // The drawing surface of a window, for CPaintDC / CClientDC.
    virtual DrawSink* Surface(CWnd* wnd) = 0;
    // Dialog base units (average character width and height in pixels) of a font.
    virtual CSize DialogBaseUnits(const DialogFont& font);
    // Width in pixels of a text in a font (for auto-sized columns).
    virtual int TextWidth(const DialogFont& font, const std::string& text);

    // ---- modal runs ----
    // Runs a modal dialog whose OnInitDialog has returned; returns when the dialog ended.
    virtual void RunModal(CDialog& dlg) = 0;
    // The dialog asked to end (EndDialog); the run of RunModal must return.
    virtual void EndModal(CDialog&) {}
    virtual int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) = 0;
    // The program's own message dialog tells what it shows, so that runs can be checked.
    virtual void MessageShown(const std::string& /*title*/, const std::string& /*text*/, UINT /*type*/) {}
    virtual int FileDialog(CWnd* owner, FileDialogRequest& request) = 0;
    virtual int ColorDialog(CWnd* owner, ColorDialogRequest& request) = 0;
    virtual int PrintDialog(CWnd* owner, PrintDialogRequest& request) = 0;

    // ---- time and the loop ----
    virtual void TimerSet(CWnd* wnd, UINT_PTR id, UINT elapse, CWnd::TIMERPROC proc) = 0;
    virtual bool TimerKilled(CWnd* wnd, UINT_PTR id) = 0;
    virtual DWORD TickCount() = 0;
    virtual void Sleep(DWORD) {}
    // A message was posted to the model's queue; the loop should deliver it soon.
    virtual void MessagePosted() {}
    // Lets the display breathe during a long job.
    virtual void PumpMessages() {}
    // Paints what is waiting to be painted and nothing else (no input, timers or posts).
    virtual void RepaintWindows() {}
    virtual void WaitCursor(bool /*on*/) {}

    // ---- application frame (platform/WinApp.h, platform/Frame.h, platform/ToolBar.h) ----
    // The screen's size in pixels, for the frame's placement.
    virtual CSize ScreenSize() { return CSize(1024, 768); }
    // Runs the program's event loop until QuitMainLoop; returns the exit code. Headless there
    // is no user, so the loop ends at once with 0.
    virtual int RunMainLoop(CWinApp& /*app*/) { return 0; }
    virtual void QuitMainLoop(int /*exitCode*/) {}
    // A window asked to come to the top of its siblings.
    virtual void WindowRaised(CWnd*) {}
    // The program's icon changed (platform/ProgramIcon.h): its PNG files, smallest first.
    virtual void ProgramIconChanged(const std::vector<std::string>& /*pngFiles*/) {}
    // ---- end application frame ----
};

// The backend in use; the headless backend unless another one was installed.
Backend& CurrentBackend();
// Installs a backend (nullptr goes back to headless); returns the previous one.
Backend* SetBackend(Backend* backend);

// The model's queue of posted messages. Backends deliver them (the headless backend after every
// driver step and whenever messages are pumped).
void PostModelMessage(CWnd* wnd, UINT msg, WPARAM wParam, LPARAM lParam);
bool DeliverOnePostedMessage();
void DeliverPostedMessages();
// Forgets posted messages for a window that goes away.
void DropPostedMessages(CWnd* wnd);
