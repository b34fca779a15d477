#pragma once
// The toolkit backend: wxWidgets gives the model real windows. Start it once at program start
// (the game and the editor do; tests that look at real windows do), and every dialog, timer,
// message box and print job of the model goes through the toolkit from then on.
//
//   if (!wxui::Start(argc, argv)) ...        // no display: stay headless
//   CMessageDlg dlg; ...; dlg.DoModal();     // a real dialog in a nested event loop
//   wxui::Stop();
#include <functional>
#include <string>
#include <vector>

class CWnd;
class wxWindow;
class wxImage;

namespace wxui {

// Starts the toolkit and makes it the model's backend; false without a display.
bool Start(int& argc, char** argv);
bool IsStarted();
// Goes back to the headless backend and shuts the toolkit down.
void Stop();

// Runs the main event loop until Quit.
int RunMainLoop();
void Quit();

// Handles the toolkit's events until the condition holds (true) or the time is up (false).
bool PumpUntil(const std::function<bool()>& condition, int timeoutMs);
void PumpFor(int ms);

// The toolkit window showing a model window; null for windows their parent paints.
wxWindow* WindowOf(const CWnd* wnd);

// The model window a toolkit window shows (its border counts for it); null for others.
CWnd* ModelOf(const wxWindow* window);

// A tool window inside another window shows in a border of ours (caption, sizing edges): the
// border, or the window itself for every other window.
wxWindow* OuterWindowOf(const CWnd* wnd);

// The frame's menu bar as the toolkit shows it: each item's label (with the toolkit's "_"
// before its mnemonic), whether it can be chosen and where it is on the screen (empty when the
// toolkit cannot say).
struct MenuBarItem {
    std::string label;
    bool enabled = false;
    int screenX = 0, screenY = 0, width = 0, height = 0;
};
std::vector<MenuBarItem> MenuBarItems(const CWnd* frame);
// Chooses an item of the menu bar as a click would; false when there is no such item.
bool ActivateMenuBarItem(const CWnd* frame, int index);

// What the screen shows now.
wxImage CaptureScreen();
// The window's client area as its paint handler draws it now, off screen: what the model holds.
wxImage RenderWindow(const CWnd* wnd);

}  // namespace wxui

namespace wxui {
// Tests and batch demos: the next print dialog is not shown; it answers OK and the job goes
// to this PDF file.
void AnswerNextPrintDialog(const std::string& pdfFile);
}  // namespace wxui
