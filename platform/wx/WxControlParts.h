#pragma once
// What the files of the host windows share: small helpers, the base of our drawn controls and
// the makers of each widget family. The families themselves live in their own files.
#include "platform/Types.h"
#include "platform/wx/WxInternal.h"

class CComboBox;
class CDC;
class CListCtrl;
class CSpinButtonCtrl;

// ---- helpers (WxHostWindows.cpp) ----
// The host's model window still exists.
bool Alive(const Host& h);
// The toolkit moved its focus to a host: the model follows (unless the backend moved it).
void FocusToModel(Host& h);
// A client point as the model's mouse messages carry it.
LPARAM PointParam(wxPoint p);
// Paints a host into an off-screen picture and shows it, so that reading back pixels (focus
// frames, combining block copies) works and nothing flickers.
void PaintBuffered(Host& h, wxWindow* w);
// Static clicks (SS_NOTIFY) on a window that paints its statics.
void ClickWindowless(Host& h, wxPoint p);
// A top-level window that is active always has a window of ours holding its keys, so that
// they reach its key handler wherever the focus was before.
void KeepKeysInWindow(wxWindow* top);

// A press on a control that a previous press (or the release that completed its click) brought
// up, soon after that press and close to it, is the second half of a double click: a list whose
// single click opens a screen must not hand the second press to whatever of the new screen lies
// under the mouse. Times in milliseconds; presses are numbered from 1.
struct PressRecord {
    int serial = 0;  // 0: none yet
    long long time = 0;
    wxPoint screen;
};
bool IsSecondHalfOfDoubleClick(const PressRecord& previous, long long now, wxPoint screen, int controlBornInPress,
                               int doubleClickMs, wxSize slop);
// Notes a mouse press on a drawn control and tells whether it is such a second half; while the
// scope lives, controls made belong to this press.
class PressScope {
public:
    PressScope(int bornInPress, const wxMouseEvent& e, const wxWindow& control);
    ~PressScope();
    PressScope(const PressScope&) = delete;
    PressScope& operator=(const PressScope&) = delete;
    bool Stray() const { return m_stray; }

private:
    bool m_stray = false;
    int m_outer = 0;
};
// The release that completes the click of the last press: controls made meanwhile belong to it.
class ReleaseScope {
public:
    ReleaseScope();
    ~ReleaseScope();
    ReleaseScope(const ReleaseScope&) = delete;
    ReleaseScope& operator=(const ReleaseScope&) = delete;

private:
    int m_outer = 0;
};
// The press whose handling is under way (0: none), which a control made now belongs to.
int PressBeingHandled();

// The base of our drawn controls: painted from the model, focus kept in step with it.
class DrawnControl : public wxWindow {
public:
    DrawnControl(HostPtr host, wxWindow* parent, const wxRect& r, long style)
        : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
          m_host(std::move(host)), m_bornInPress(PressBeingHandled()) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            PaintBuffered(*m_host, this);
            AfterPaint();
        });
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            FocusToModel(*m_host);
        });
    }
    bool AcceptsFocus() const override {
        return Alive(*m_host) && m_host->model->IsWindowVisible() && m_host->model->IsWindowEnabled() &&
            m_host->kind != WndKind::Header;
    }
    bool AcceptsFocusFromKeyboard() const override {
        return AcceptsFocus() && (m_host->model->GetStyle() & WS_TABSTOP);
    }

protected:
    virtual void AfterPaint() {}
    HostPtr m_host;
    int m_bornInPress;  // the press that brought the control up (0: none)
};

// ---- top-level windows and panels (WxTopWindows.cpp) ----
wxWindow* MakeModelDialog(const HostPtr& host, wxWindow* parent, long style);
wxWindow* MakeModelFrame(const HostPtr& host, wxWindow* parent, long style);
wxWindow* MakeModelPanel(const HostPtr& host, wxWindow* parent, const wxRect& r);
// A window without a caption (WS_CAPTION cleared before it first shows) gets a border and no
// title bar.
void FollowCaptionStyle(wxWindow* top, const CWnd& model);

// ---- drawn controls, one family a file ----
wxWindow* MakeDrawnButton(const HostPtr& host, wxWindow* parent, const wxRect& r);  // WxDrawnButton.cpp
// WxDrawnList.cpp: report lists and their headers.
wxWindow* MakeDrawnList(const HostPtr& host, wxWindow* parent, const wxRect& r, long style);
wxWindow* MakeDrawnHeader(const HostPtr& host, wxWindow* parent, const wxRect& r);
// A report list that draws no rows itself: the rows as plain text in their columns.
void PaintPlainList(CListCtrl& list, CDC& dc);
// WxDrawnCombo.cpp: owner-drawn combo boxes and their drop-down lists.
wxWindow* MakeDrawnCombo(const HostPtr& host, wxWindow* parent, const wxRect& r);
// True when a toolkit window is a drawn combo box with its list open.
bool IsDroppedDown(const wxWindow* w);
void PaintComboBox(CComboBox& box, CDC& dc, CSize size, bool open);
// WxDrawnSpin.cpp
wxWindow* MakeDrawnSpin(const HostPtr& host, wxWindow* parent, const wxRect& r);
void PaintSpin(CSpinButtonCtrl& spin, CDC& dc, CSize size);
// WxSlider.cpp
wxWindow* MakeDrawnSlider(const HostPtr& host, wxWindow* parent, const wxRect& r);

// ---- native controls (WxNativeControls.cpp) ----
// The native control of a host, or null for kinds the toolkit does not show natively.
wxWindow* MakeNative(const HostPtr& host, wxWindow* parent, const wxRect& r);
// A native control takes the colours its parent answers for it.
void ApplyCtlColors(Host& h);
// How many times a rich text box was filled from its first character (text added at the end
// of a box only adds it): what a check reads to see that a long text is not refilled per line.
int RichTextFillings();
