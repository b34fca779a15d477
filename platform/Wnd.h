#pragma once
// CWnd: every window and control of the model. A window is an ordinary object that holds its
// state (id, parent, rectangle, text, styles, enabled, visible, focus, font and the control's
// content); a window handle is the object itself. The current backend (platform/Backend.h)
// is told about every change so that real windows, when there are any, follow the model.
//
// Windows created from a dialog template first get an object of the control's own class; a
// member object of the screen takes the window over with SubclassDlgItem (or DDX_Control),
// keeping all state, so code that ran before the takeover is not lost.
#include <memory>
#include <string>
#include <vector>
#include "platform/MessageMap.h"
#include "platform/Styles.h"

class CDC;
class CFont;
class CBrush;
class CScrollBar;
struct WindowImpl;
struct DialogFont;

#ifndef afx_msg
#define afx_msg
#endif

// What kind of model a window carries.
enum class WndKind {
    Window,
    Dialog,
    Button,
    Static,
    Edit,
    ListView,
    Header,
    ComboBox,
    ListBox,
    Slider,
    Spin,
    Progress,
    RichEdit,
    StatusBar,
    DialogBar,
    ScrollBar,
};

// What changed on a window, for the backend.
enum class WindowChange { Text, Style, Enabled, Visible, Rect, Focus, Font, Content };

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The handle: this object while it has a window, else nullptr.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND h) { return h; }

    // ---- creation and destruction ----
    // Creates a child window of the given class name ("BUTTON", "EDIT", "STATIC",
    // "SysListView32", "msctls_progress32", ...) or a plain window for any other name.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id);
    virtual BOOL DestroyWindow();
    BOOL SubclassWindow(HWND wnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow() {}

    // ---- tree ----
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetDlgItem(int id) const;
    std::vector<CWnd*> GetChildren() const;
    CWnd* GetTopLevelParent() const;
    WndKind GetKind() const;

    // ---- text ----
    void SetWindowText(const char* text);
    void SetWindowText(const std::string& text) { SetWindowText(text.c_str()); }
    int GetWindowText(char* buf, int maxCount) const;
    void GetWindowText(std::string& text) const { text = GetWindowText(); }
    std::string GetWindowText() const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const char* text);
    void SetDlgItemText(int id, const std::string& text) { SetDlgItemText(id, text.c_str()); }
    int GetDlgItemText(int id, char* buf, int maxCount) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // ---- styles and state ----
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;  // own visibility and every parent's
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void SetRedraw(BOOL redraw = TRUE);
    void HideCaret();
    void ShowCaret();
    bool IsCaretHidden() const;

    // ---- geometry (a child's window rectangle is in its parent's client coordinates) ----
    void GetWindowRect(LPRECT rect) const;  // screen coordinates
    void GetClientRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
    void ClientToScreen(LPPOINT pt) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT pt) const;
    void ScreenToClient(LPRECT rect) const;
    void CenterWindow(CWnd* alternate = nullptr);

    // ---- painting ----
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    void UpdateWindow();  // paints now when something is invalid
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* rgn = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    bool NeedsPaint() const;

    // ---- fonts ----
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    const DialogFont& GetFontSpec() const;  // the template font the window was created with

    // ---- messages ----
    LRESULT SendMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends WM_COMMAND / WM_NOTIFY from this control to its parent.
    LRESULT NotifyParentCommand(UINT code);
    LRESULT NotifyParent(NMHDR& hdr);

    // ---- timers ----
    using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // ---- message boxes and the wait cursor ----
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // ---- owner draw: controls draw, measure and compare their items when their parent
    // hands the request back to them ----
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}
    virtual void MeasureItem(LPMEASUREITEMSTRUCT) {}
    virtual int CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

    // Message entry point; public so that backends and the headless driver can deliver.
    virtual LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam);

    // Whether a pointer still names a live window.
    static bool IsLive(const CWnd* wnd);

protected:
    virtual BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Default();
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnChildNotify(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void PostNcDestroy() {}
    // Called once the object has its window (created or taken over).
    virtual void OnAttached() {}

    virtual const MessageMap* GetMessageMap() const;
    static const MessageMap* GetThisMessageMap();

    // Framework handlers named by the ON_WM_xxx entries; each runs the default behaviour.
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSysCommand(UINT id, LPARAM lParam);
    afx_msg void OnDrawItem(int id, LPDRAWITEMSTRUCT dis);
    afx_msg void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis);
    afx_msg int OnCompareItem(int id, LPCOMPAREITEMSTRUCT cis);
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnLButtonDown(UINT flags, CPoint pt);
    afx_msg void OnLButtonUp(UINT flags, CPoint pt);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint pt);
    afx_msg void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnShowWindow(BOOL show, UINT status);
    afx_msg int OnCreate(LPCREATESTRUCT cs);

public:
    // ---- model internals, for the platform's own classes and backends ----
    WindowImpl* Impl() const { return m_impl.get(); }
    WindowImpl& ImplRef() const;  // throws when the object has no window
    // Gives this object a new window of the kind, as a child of parent (or top level).
    void CreateModel(WndKind kind, const char* text, DWORD style, DWORD exStyle, const CRect& rect, CWnd* parent,
                     int id);
    // Makes this object own another object (a placeholder control kept with the window).
    void AdoptChildObject(std::unique_ptr<CWnd> child);
    void NotifyChanged(WindowChange what);
    // Destroys the window without calling any handler (used by destructors).
    void DestroySilently();

private:
    struct CurrentMessage {
        UINT msg = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_current;
    // While a message is dispatched, where WindowProc learns that a handler deleted the object
    // (a frame whose close ends in `delete this`): it then touches nothing of it on the way out.
    bool* m_pDeletedDuringMessage = nullptr;
    std::unique_ptr<WindowImpl> m_impl;
    static CWnd* s_focus;
    friend struct WindowImpl;
};

// The colour of a request for a control: edits ask as CTLCOLOR_EDIT unless read-only or
// disabled (then as CTLCOLOR_STATIC), statics, check boxes, radio buttons and group boxes
// as CTLCOLOR_STATIC, push buttons as CTLCOLOR_BTN, list boxes as CTLCOLOR_LISTBOX,
// dialogs as CTLCOLOR_DLG.
UINT CtlColorKindOf(const CWnd& wnd);

// Asks a control's parent (a dialog: itself) for the control's colours on dc: sends
// WM_CTLCOLOR of the control's kind and returns the brush to paint the background with.
HBRUSH RequestCtlColor(CWnd& wnd, CDC& dc);

// Whether a handle is a live window.
BOOL IsWindow(HWND wnd);

// A scroll bar (sliders report through WM_HSCROLL with themselves as the bar).
class CScrollBar : public CWnd {};
