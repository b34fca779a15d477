#pragma once
// Internals of the toolkit backend, shared by its files. Every model window has a host: the
// toolkit window that shows it, or none for windows that their parent paints (text, pictures,
// frames and group boxes are painted with the parent's background, as windows of their kind
// are transparent).
#include <map>
#include <memory>
#include <vector>

#include "platform/Backend.h"
#include "platform/FontMetrics.h"
#include "platform/Wnd.h"

#include <wx/weakref.h>
#include <wx/window.h>

class DrawSink;
class wxDC;

struct Host {
    enum class Role {
        Top,  // a top-level window: a dialog or a frame
        Panel,  // a child window that paints its background and its windowless children
        Drawn,  // an owner-drawn control: our own widget painting through a CDC
        Native,  // a native toolkit control kept in step with the model
        Windowless,  // painted by its parent
    };
    CWnd* model = nullptr;  // null once the model window is gone
    wxWindow* win = nullptr;
    // A child window with a caption (a tool window inside the view) sits in a border of ours:
    // `outer` is that border, `win` the client area inside it. Null for every other window.
    wxWindow* outer = nullptr;
    // The window that moves, shows and stacks for the host.
    wxWindow* Placed() const { return outer ? outer : win; }
    Role role = Role::Windowless;
    WndKind kind = WndKind::Window;
    // A dialog: where the keys went before it showed, for when it closes.
    wxWeakRef<wxWindow> focusBefore;
};
using HostPtr = std::shared_ptr<Host>;

// ---- host windows (WxHostWindows.cpp, WxHostPainting.cpp, WxNativeControls.cpp, WxDialogKeys.cpp) ----
Host::Role RoleFor(const CWnd& wnd);
// Makes the toolkit window of a host under the toolkit parent (null for top level).
wxWindow* MakeHostWindow(const HostPtr& host, wxWindow* parent);
// Where a child window sits on its toolkit parent.
wxRect PlacementOf(const CWnd& wnd);
// Where a native control sits: its placement, grown where the toolkit cannot draw it smaller.
wxRect NativePlacement(const CWnd& wnd, const wxWindow& w);
// Brings a window to the top of its siblings, on the screen too.
void RaiseChild(wxWindow* w);
// Brings a native control in line with its model.
void SyncNative(Host& host, WindowChange what);
// The font a window's DC starts with: the font set on it, else its template font.
FontSpec FontOfWindow(const CWnd& wnd);
// Paints a host window (its model and its windowless children) into dc.
void PaintHost(Host& host, wxDC& dc, wxSize size);
// Keys a dialog handles for all its controls (F1, Escape, Return, Tab, mnemonics); true when used.
bool HandleDialogKey(CWnd& top, int keyCode, bool shift, bool alt, bool ctrl, int unicode);
// The letter marked with "&" in a caption ("&&" is a plain "&"), in upper case; 0 for none.
char MnemonicOf(const std::string& text);

// ---- sliders (WxSlider.cpp) ----
class CSliderCtrl;
class CDC;
// Paints a slider of a client size with its thumb at pos.
void PaintSlider(CSliderCtrl& slider, CDC& dc, CSize size, int pos, bool focused);
// The thumb's rectangle at pos, and the position a client point stands for.
CRect SliderThumbRect(const CSliderCtrl& slider, CSize size, int pos);
int SliderPosAt(const CSliderCtrl& slider, CSize size, CPoint client);

// ---- the toolkit library's own calls (WxGtk.cpp) ----
class wxColour;
class wxTextCtrl;
// Colours of a text box that hold whatever state the theme would draw (inactive window, focus).
void SetTextBoxColours(wxWindow* box, const wxColour& text, const wxColour& back);
// Shows or hides the blinking caret of a text box (a read-only text whose model hid it).
void ShowTextCaret(wxWindow* box, bool shown);
// Scrolls a multi-line text box so that a line is on top, as far as the text reaches; false
// when the toolkit cannot.
bool ScrollTextToLine(wxTextCtrl* box, int line);
// Makes a top-level window belong to another for the window manager, which then keeps it above
// that window (null: it belongs to none).
void SetTransientOwner(wxWindow* window, wxWindow* owner);
// Whether no widget of a top-level window holds the keys; false too when the toolkit cannot say.
bool NoWidgetHoldsKeys(wxWindow* top);
// Calls moved(window, widget, data) whenever the toolkit moves the focus of a top-level window
// (widget null: to nothing), and forget(data, closure) once the window is gone; false when the
// toolkit cannot.
bool WatchWindowFocus(wxWindow* top, void (*moved)(void*, void*, void*), void* data, void (*forget)(void*, void*));

// The icon of every window the toolkit makes itself (message boxes, file and print dialogs)
// and that has none of its own: every size of the bundle.
class wxIconBundle;
void SetDefaultWindowIcons(const wxIconBundle& icons);
// Writes the icon of SetDefaultWindowIcons on a window again, with every size (the toolkit
// passes on none above 128 pixels); every window mapped later gets it on its own.
void RewriteWindowIcon(wxWindow* top);

// The virtual key of a toolkit key code (0 for keys the model has no name for).
UINT VirtualKeyOf(int keyCode);

// ---- top-level windows (WxTopWindows.cpp) ----
// The program's icon for every top-level window, those open and those to come.
void SetProgramIcons(const std::vector<std::string>& pngFiles);

// ---- the frame's furniture (WxFrameBars.cpp) ----
// A toolkit window that paints itself from its model (the frame's bars): PaintHost and
// RenderWindow use the same painting as the screen.
class SelfPainted {
public:
    virtual ~SelfPainted() = default;
    virtual void PaintTo(wxDC& dc, wxSize size) = 0;
    // The model changed or asked to be repainted: repaint when the picture would differ.
    virtual void ModelChanged() = 0;
};
// The window of a frame bar (tool bar, rebar, status bar); null for any other window.
wxWindow* MakeBarWindow(const HostPtr& host, wxWindow* parent, const wxRect& r);
// Child dialogs with a caption get a border of ours with a caption bar and, when they have a
// sizing border, edges that resize them.
bool NeedsDecoration(const CWnd& wnd);
// Makes the border (host->outer) for a client area placed at `client`; returns it.
wxWindow* MakeDecoration(const HostPtr& host, wxWindow* parent, const wxRect& client);
// Where the client area sits inside the border, and the border's rectangle for a placement.
wxPoint DecorationClientOffset(const CWnd& wnd);
wxRect DecoratedRect(const CWnd& wnd, const wxRect& client);
// The frame's menu bar: the toolkit's own, made from the frame's menu and kept in step with
// the model's item states.
void AttachMenuBar(const HostPtr& frameHost, wxWindow* frame);
void SyncMenuBar(Host& frameHost);
// Keys of a frame: its accelerators, then the dialog keys of the command window holding the
// focus. True when used.
bool HandleFrameKey(CWnd& frame, int keyCode, bool shift, bool alt, bool ctrl, int unicode);

// ---- the backend (WxBackend.cpp) ----
class WxBackend : public Backend {
public:
    WxBackend();
    ~WxBackend() override;

    void WindowCreated(CWnd* wnd) override;
    void WindowDestroyed(CWnd* wnd) override;
    void WindowChanged(CWnd* wnd, WindowChange what) override;
    void WindowSubclassed(CWnd* from, CWnd* to) override;
    void Invalidated(CWnd* wnd) override;
    DrawSink* Surface(CWnd* wnd) override;
    CSize DialogBaseUnits(const DialogFont& font) override;
    int TextWidth(const DialogFont& font, const std::string& text) override;

    void RunModal(CDialog& dlg) override;
    void EndModal(CDialog& dlg) override;
    int MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) override;
    int FileDialog(CWnd* owner, FileDialogRequest& request) override;
    int ColorDialog(CWnd* owner, ColorDialogRequest& request) override;
    int PrintDialog(CWnd* owner, PrintDialogRequest& request) override;

    void TimerSet(CWnd* wnd, UINT_PTR id, UINT elapse, CWnd::TIMERPROC proc) override;
    bool TimerKilled(CWnd* wnd, UINT_PTR id) override;
    DWORD TickCount() override;
    void Sleep(DWORD ms) override;
    void MessagePosted() override;
    void PumpMessages() override;
    void RepaintWindows() override;
    void WaitCursor(bool on) override;

    CSize ScreenSize() override;
    int RunMainLoop(CWinApp& app) override;
    void QuitMainLoop(int exitCode) override;
    void WindowRaised(CWnd* wnd) override;
    void ProgramIconChanged(const std::vector<std::string>& pngFiles) override;

    // ---- for the widgets ----
    HostPtr Find(const CWnd* wnd) const;
    CWnd* ModelOf(const wxWindow* window) const;
    // The toolkit window a model window's dialogs and boxes should sit on.
    wxWindow* TopWindowFor(CWnd* wnd) const;
    // Brings the innermost running modal screen to the front with the keys in it, where the
    // model's focus is (a window under it was made active).
    void ReturnToModal();
    // The surface of a window while its host paints it.
    void PushSink(CWnd* wnd, DrawSink* sink);
    void PopSink(CWnd* wnd);
    // True while the backend itself moves the toolkit's focus (to ignore the echo).
    bool m_settingFocus = false;
    // The modal runs, innermost last.
    struct ModalRun;
    std::vector<ModalRun*> m_modal;

private:
    void CreateHost(CWnd* wnd);
    // Makes the toolkit window of a window again (its kind changed).
    void Rehost(CWnd* wnd);
    // Paints a window again for a change of the model's focus.
    void RepaintFocusLook(CWnd* wnd);
    CWnd* m_focusShown = nullptr;  // the window that last took the model's focus
    struct Timer;
    std::map<const CWnd*, HostPtr> m_hosts;
    std::map<CWnd*, std::vector<DrawSink*>> m_sinks;
    std::map<CWnd*, std::unique_ptr<DrawSink>> m_idleSinks;
    std::map<std::pair<const CWnd*, UINT_PTR>, std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<Timer>> m_deadTimers;
    bool m_deliveryQueued = false;
    // While RepaintWindows runs, the model's posted messages wait; a delivery that came due
    // then is asked for again afterwards.
    bool m_repaintOnly = false, m_deliveryHeld = false;
    int m_busy = 0;
    int m_exitCode = 0;
};

WxBackend& Wx();

// ---- printing (WxPrinting.cpp) ----
// Where the next printer DC prints: a PDF file, or the printer of the last print dialog.
void SetNextPrintTarget(const std::string& pdfFile);
// The next printer DC asks for its printer when its document is complete, in the toolkit's
// print dialog over parent, with the dialog's page and file choices set as given.
void AskForPrinterAtEndOfDocument(wxWindow* parent, bool pageNumbers, bool printToFile, int copies);
void InstallPrinterSinkFactory();
class wxPrintData;
// The printer and paper the user chose last.
wxPrintData& CurrentPrintData();
