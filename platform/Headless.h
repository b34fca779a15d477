#pragma once
// The headless backend and its driver: how tests (and batch runs) play a screen.
//
//   headless::Driver drive;                 // queued now, taken by the next modal run
//   drive.Click(1368).Type(1012, "Smith").SelectRow(1011, 2).Advance(3000).End(IDOK);
//   headless::Driver confirm;               // taken by the message box Click(1368) opens
//   confirm.Answer(IDYES);
//   int r = dlg.DoModal();
//
// Rules:
// - Each modal run takes the next queued Driver when it becomes interactive: a dialog after
//   its OnInitDialog returned, a message box or common dialog when it is shown. A dialog that
//   ends itself inside OnInitDialog takes no driver. Modal runs opened from a step take the
//   following drivers, in the order they open; the outer run then continues with its steps.
// - Steps run in order while the dialog runs. When the steps are used up (or there is no
//   driver) the dialog gets Escape (IDCANCEL through OnCancel); if it still runs it is ended
//   with IDCANCEL and the run is marked forced.
// - A step on a control that is missing, hidden or disabled throws DriverError: a user could
//   not do it. End(id) presses the button with that id, or the key for IDOK (Enter) and
//   IDCANCEL (Escape), running the handlers.
// - Message boxes: Answer(id) (or End(id)) is the reply. Without one the box answers as closing
//   it would: IDOK for MB_OK, IDCANCEL when it has Cancel, IDNO for MB_YESNO, IDABORT for
//   MB_ABORTRETRYIGNORE. A reply the box has no button for throws DriverError. Every box,
//   and every CMessageDlg, is recorded in Messages().
// - Common dialogs: ChooseFile / ChooseColor / Print answer IDOK with the value; anything
//   else answers IDCANCEL.
// - Timers fire only when the clock is advanced (Advance step or AdvanceClock), in the order
//   they fall due, each as many times as its interval fits; posted messages are delivered
//   after each step and each timer tick. The wait cursor is counted; pumping does nothing more.
// - The same actions exist as free functions on any live window (for modeless windows and
//   for Do steps): headless::Click(wnd, id), ...
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include "platform/Backend.h"

class RecordingSink;

namespace headless {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    Driver();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Driver& Click(int id);  // button or check box (focus moves to it)
    Driver& Type(int id, const std::string& text);  // edit: focus, select all, type
    Driver& Focus(int id);
    Driver& ClickRow(int id, int row, int column = 0);  // list: press on the cell, NM_CLICK
    Driver& SelectRow(int id, int row) { return ClickRow(id, row, 0); }
    Driver& DoubleClickRow(int id, int row, int column = 0);  // ... then NM_DBLCLK
    Driver& ColumnClick(int id, int column);  // LVN_COLUMNCLICK
    Driver& ListKey(int id, UINT vkey);  // LVN_KEYDOWN (arrows, Home, End move)
    Driver& ListReturn(int id);  // NM_RETURN
    Driver& SelectCombo(int id, int index);  // CBN_SELCHANGE
    Driver& SelectComboText(int id, const std::string& text);  // exact text, any case
    Driver& Slide(int id, int pos);  // WM_HSCROLL/WM_VSCROLL, NM_RELEASEDCAPTURE
    Driver& Spin(int id, int delta);  // UDN_DELTAPOS, then the position moves
    Driver& Advance(DWORD ms);  // the clock: due timers fire
    Driver& SysCommand(UINT command);  // WM_SYSCOMMAND (SC_CLOSE: the close box)
    Driver& Do(std::function<void(CWnd&)> step, const std::string& what = "custom step");
    Driver& End(int id);
    Driver& Answer(int id);
    Driver& ChooseFile(const std::string& path);
    Driver& ChooseColor(COLORREF color);
    Driver& Print(int copies = 1);

    bool Taken() const { return m_taken; }
    int StepsRun() const { return m_stepsRun; }
    int StepCount() const { return static_cast<int>(m_steps.size()); }

    // Internal: used by the headless backend.
    struct Step {
        enum Kind { Action, Reply, File, Color, PrintJob } kind = Action;
        std::string what;
        std::function<void(CWnd&)> run;
        int id = 0;
        std::string text;
        COLORREF color = 0;
        int copies = 1;
    };
    void MarkTaken() { m_taken = true; }
    const std::vector<Step>& Steps() const { return m_steps; }
    void CountStep() { ++m_stepsRun; }

private:
    Driver& Add(Step step);
    std::vector<Step> m_steps;
    bool m_taken = false;
    int m_stepsRun = 0;
};

// ---- actions on any live window (the driver's steps call these) ----
void Click(CWnd& parent, int id);
void Type(CWnd& parent, int id, const std::string& text);
void Focus(CWnd& parent, int id);
void ClickRow(CWnd& parent, int id, int row, int column = 0);
void DoubleClickRow(CWnd& parent, int id, int row, int column = 0);
void ColumnClick(CWnd& parent, int id, int column);
void ListKey(CWnd& parent, int id, UINT vkey);
void ListReturn(CWnd& parent, int id);
void SelectCombo(CWnd& parent, int id, int index);
void SelectComboText(CWnd& parent, int id, const std::string& text);
void Slide(CWnd& parent, int id, int pos);
void Spin(CWnd& parent, int id, int delta);
void SysCommand(CWnd& wnd, UINT command);
void End(CWnd& dlg, int id);

// ---- drawing and colours ----
// The surface a window's paints drew on (null until something painted it).
RecordingSink* SinkOf(const CWnd* wnd);
// Clears the surfaces of the window and its visible children and paints them now (WM_PAINT).
void Paint(CWnd& wnd);
// The colour request a control (or a dialog, for itself) makes, and what its handler answered
// on a fresh device context (black text on white, opaque, when the handler leaves them).
struct ColorAnswer {
    UINT kind = 0;
    HBRUSH brush = nullptr;
    COLORREF text = 0;
    COLORREF background = 0;
    int bkMode = 0;
};
ColorAnswer AskColor(CWnd& wnd);

// ---- clock, records and state ----
void AdvanceClock(DWORD ms);
DWORD Now();
bool HasTimer(const CWnd* wnd, UINT_PTR id);
size_t TimerCount();

struct ShownMessage {
    std::string title;
    std::string text;
    UINT type = 0;
    int answer = 0;  // the reply of a framework box; 0 for the program's own dialog
    bool ownDialog = false;
};
const std::vector<ShownMessage>& Messages();

struct ModalRecord {
    std::string what;  // "dialog <id> <caption>", "message box", "file dialog", ...
    bool hadDriver = false;
    bool forcedEnd = false;  // the driver left it running and it would not close on Escape
    int result = 0;
};
const std::vector<ModalRecord>& ModalRuns();
int PendingDrivers();
int WaitCursorDepth();

// Forgets queued drivers, records and timers and sets the clock to 0 (test fixtures call it).
void Reset();

// The headless backend object (the default backend).
Backend& TheBackend();

}  // namespace headless
