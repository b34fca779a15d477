#pragma once
// Running a screen in real windows until it is drawn, and taking its picture from the X
// server. Nothing waits a fixed time: a shot is taken once the screen shows on the display
// what its paint handlers draw from the model.
#include <functional>
#include <string>
#include <vector>

class CDialog;
class CWnd;
class wxImage;
class wxRect;

namespace screens {

// Share of a window's own client pixels (its children left out, as they paint themselves)
// that the display shows as the window's paint handler draws them now.
double MatchWithModel(const wxImage& shot, const CWnd* wnd);
// A window's rectangle on the screen (empty when it has no toolkit window).
wxRect ScreenRectOf(const CWnd* wnd);
// Share of the pixels of a rectangle of the image that have the colour (exactly).
double ShareOf(const wxImage& img, wxRect r, unsigned long colorref);
// Pixels of a rectangle that stand out from the colour: the ink of text drawn on it.
int InkPixels(const wxImage& img, wxRect r, unsigned long background);

// One line per child of the dialog: its id, text, the rectangle the model gives it and the
// one its toolkit window has on the screen (for finding where a control is drawn).
std::string DescribeChildren(const CDialog& dlg);

// What a modal run of a screen does in real windows.
struct ShotRun {
    // Runs once the screen is on the display (may click, type, start a clock).
    std::function<void()> act;
    // The screen is ready for its picture once this holds (null: at once); checked as the
    // toolkit runs.
    std::function<bool()> ready;
    // Runs with the display's picture once the screen is drawn (the dialog is still open).
    std::function<void(const wxImage& screen)> look;
    // Where the picture of the dialog's rectangle goes (empty: not saved).
    std::string png;
    // Leave the screen open for the user instead of closing it after the picture (the last
    // stage's setting counts).
    bool keepOpen = false;
    // The screen counts as drawn once this share of the dialog's own pixels shows as the
    // model paints them.
    double drawnMatch = 0.98;
    // Child windows that must show as they paint as well before the picture (when another
    // program's window covers part of the screen, the run waits for it to go).
    std::vector<const CWnd*> alsoDrawn;
    // The longest wait for each step, in milliseconds.
    int limitMs = 8000;
    // Out: DescribeChildren of the dialog when the picture was taken.
    std::string children;
    // Out: the share reached when the picture was taken (or at the failure).
    double match = 0;
    // Out: what went wrong, empty when the picture was taken.
    std::string failure;
};

// Runs the dialog modally; the run closes it (EndDialog(IDCANCEL), or `close`) once the
// picture is taken, or when a step does not complete in time.
void RunAndShoot(CDialog& dlg, ShotRun& run, std::function<void(CDialog&)> close = nullptr);
// The same with several stages on the one open dialog, each acting, getting ready and shot in
// turn; a stage that fails closes the dialog and leaves the later stages undone.
void RunAndShoot(CDialog& dlg, const std::vector<ShotRun*>& stages, std::function<void(CDialog&)> close = nullptr);

}  // namespace screens
