// Where the model's windows get their toolkit windows: the role of each window, its font and
// placement, the maker that picks the widget family, and the helpers the families share.
#include <algorithm>
#include <cstdlib>

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/Static.h"
#include "platform/WindowImpl.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxDrawSink.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

// ---- roles, fonts and placement -----------------------------------------------------------------

Host::Role RoleFor(const CWnd& w) {
    DWORD style = w.GetStyle();
    switch (w.GetKind()) {
    case WndKind::Dialog:
    case WndKind::Window:
    case WndKind::DialogBar:
    case WndKind::StatusBar: return w.GetParent() ? Host::Role::Panel : Host::Role::Top;
    case WndKind::Button: {
        DWORD type = style & BS_TYPEMASK;
        if (type == BS_OWNERDRAW) return Host::Role::Drawn;
        if (type == BS_GROUPBOX) return Host::Role::Windowless;
        return Host::Role::Native;
    }
    case WndKind::Static: return Host::Role::Windowless;
    case WndKind::ComboBox:
        return (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) ? Host::Role::Drawn : Host::Role::Native;
    case WndKind::Edit:
    case WndKind::RichEdit:
    case WndKind::Progress: return Host::Role::Native;
    // The toolkit's slider is taller than the screens place theirs: we draw it.
    case WndKind::Slider: return Host::Role::Drawn;
    // The toolkit's spin button cannot be made as narrow as the screens place it: we draw it.
    case WndKind::Spin: return Host::Role::Drawn;
    default: return Host::Role::Drawn;
    }
}

FontSpec FontOfWindow(const CWnd& wnd) {
    if (CFont* f = wnd.GetFont(); f && f->IsCreated()) return f->Traits();
    const DialogFont& d = wnd.GetFontSpec();
    FontSpec f;
    f.face = d.face ? d.face : "Arial";
    int pt = d.pointSize > 0 ? d.pointSize : 8;
    f.height = -((pt * 96 + 36) / 72);
    f.weight = d.weight;
    f.italic = d.italic;
    return f;
}

// A child's rectangle on the nearest toolkit window (windows painted by a parent are no
// toolkit windows, so their children are placed on the window further up).
wxRect PlacementOf(const CWnd& wnd) {
    CRect c = wnd.ImplRef().rect;
    if (wnd.GetKind() == WndKind::ComboBox) {
        // The template's height includes the dropped list; the box shows one entry.
        auto* box = dynamic_cast<const CComboBox*>(&wnd);
        int h = box ? box->GetItemHeight(-1) + 6 : 20;
        c.bottom = c.top + std::min(c.Height(), std::max(h, 16));
    }
    for (CWnd* p = wnd.GetParent(); p; p = p->GetParent()) {
        HostPtr ph = Wx().Find(p);
        if (ph && ph->win) break;
        c.OffsetRect(p->ImplRef().rect.left, p->ImplRef().rect.top);
    }
    return wxRect(c.left, c.top, c.Width(), c.Height());
}

wxRect NativePlacement(const CWnd& wnd, const wxWindow& w) {
    wxRect r = PlacementOf(wnd);
    if (wnd.GetKind() == WndKind::ComboBox) {
        // The toolkit's closed box keeps its own height.
        r.height = std::max(r.height, w.GetSize().y);
    } else if (wnd.GetKind() == WndKind::Button && dynamic_cast<const wxButton*>(&w) == nullptr) {
        // Check boxes and radio buttons placed lower than the toolkit's smallest grow about
        // their middle (their background is the parent's, so the extra pixels do not show).
        int least = w.GetBestSize().y;
        if (least > r.height) {
            r.y -= (least - r.height) / 2;
            r.height = least;
        }
    }
    return r;
}

// ---- helpers the widget families share ----------------------------------------------------------

bool Alive(const Host& h) { return h.model && CWnd::IsLive(h.model); }

void FocusToModel(Host& h) {
    if (Wx().m_settingFocus || !Alive(h) || CWnd::GetFocus() == h.model) return;
    Wx().m_settingFocus = true;
    h.model->SetFocus();
    Wx().m_settingFocus = false;
}

LPARAM PointParam(wxPoint p) {
    return MAKELPARAM(static_cast<unsigned>(p.x) & 0xFFFF, static_cast<unsigned>(p.y) & 0xFFFF);
}

void PaintBuffered(Host& h, wxWindow* w) {
    wxPaintDC pdc(w);
    wxSize sz = w->GetClientSize();
    if (sz.x <= 0 || sz.y <= 0) return;
    wxBitmap buf(sz.x, sz.y, 24);
    {
        wxMemoryDC mdc(buf);
        PaintHost(h, mdc, sz);
    }
    pdc.DrawBitmap(buf, 0, 0, false);
}

void ClickWindowless(Host& h, wxPoint p) {
    if (!Alive(h)) return;
    for (CWnd* c : h.model->GetChildren()) {
        HostPtr ch = Wx().Find(c);
        if (!ch || ch->win || !c->IsWindowVisible() || !c->IsWindowEnabled()) continue;
        CRect r = c->ImplRef().rect;
        if (c->GetKind() == WndKind::Static && (c->GetStyle() & SS_NOTIFY) && r.PtInRect(CPoint(p.x, p.y))) {
            c->NotifyParentCommand(STN_CLICKED);
            return;
        }
    }
}

namespace {
// True when no shown sibling lies above the window.
bool OnTopOfSiblings(const wxWindow* w, const wxWindow* parking) {
    const wxWindowList& kids = w->GetParent()->GetChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const wxWindow* sibling = *it;
        if (sibling == w) return true;
        if (sibling != parking && sibling->IsShown() && !sibling->IsTopLevel()) return false;
    }
    return true;
}
}  // namespace

void RaiseChild(wxWindow* w) {
    if (!w) return;
    wxWindow* parent = w->IsTopLevel() ? nullptr : w->GetParent();
    if (parent) {
        // The toolkit draws the windows inside another in the order they joined it, whatever
        // their stacking: a window that is to come on top joins its parent again, last, by
        // way of a hidden window kept for the purpose.
        static const char kParking[] = "qrv-raise-parking";
        wxWindow* parking = wxWindow::FindWindowByName(kParking, parent);
        if (!parking || parking->GetParent() != parent) {
            parking = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), 0, kParking);
            parking->Hide();
        }
        if (!OnTopOfSiblings(w, parking)) {
            wxWindow* focus = wxWindow::FindFocus();
            const bool focusInside = focus && (focus == w || w->IsDescendant(focus));
            w->Reparent(parking);
            w->Reparent(parent);
            if (focusInside) focus->SetFocus();
        }
    }
    w->Raise();
}

// ---- the keys of a top-level window --------------------------------------------------------------

namespace {

// The window is active and none of its windows holds the keys: the toolkit then hands them to
// the top-level window itself, which has no key handler of ours, so they were lost (the frame's
// accelerators and F1, a dialog's Escape) until the user clicked a control. The keys go where
// the model has its focus when that window can take them, else to the window itself.
void GiveKeysAHolder(wxWindow* top) {
    auto* tlw = dynamic_cast<wxTopLevelWindow*>(top);
    if (!tlw || tlw->IsBeingDeleted() || !tlw->IsShownOnScreen() || !tlw->IsEnabled() || !tlw->IsActive() ||
        !NoWidgetHoldsKeys(tlw))
        return;
    wxWindow* holder = tlw;
    if (HostPtr fh = Wx().Find(CWnd::GetFocus()); fh && fh->win && fh->win != tlw && fh->win->IsShownOnScreen() &&
        wxGetTopLevelParent(fh->win) == tlw && fh->win->IsEnabled() && fh->win->AcceptsFocus())
        holder = fh->win;
    Wx().m_settingFocus = true;
    holder->SetFocus();
    Wx().m_settingFocus = false;
}

void LaterGiveKeysAHolder(wxWindow* top) {
    wxWeakRef<wxWindow> weak(top);
    if (wxTheApp) wxTheApp->CallAfter([weak] {
            if (weak) GiveKeysAHolder(weak.get());
        });
}

// The toolkit's focus of the window moved; to nothing when the window that held it was hidden,
// disabled or destroyed.
void OnWindowFocusSet(void* /*window*/, void* widget, void* data) {
    if (!widget) LaterGiveKeysAHolder(static_cast<wxWeakRef<wxWindow>*>(data)->get());
}

void ForgetWindow(void* data, void* /*closure*/) { delete static_cast<wxWeakRef<wxWindow>*>(data); }

}  // namespace

void KeepKeysInWindow(wxWindow* top) {
    if (!top || !top->IsTopLevel()) return;
    auto* weak = new wxWeakRef<wxWindow>(top);
    if (!WatchWindowFocus(top, &OnWindowFocusSet, weak, &ForgetWindow)) {
        delete weak;
        return;
    }
    top->Bind(wxEVT_ACTIVATE, [top](wxActivateEvent& e) {
        e.Skip();
        if (e.GetActive()) LaterGiveKeysAHolder(top);
    });
}

// ---- making the toolkit window of a host -----------------------------------------------------------

wxWindow* MakeHostWindow(const HostPtr& host, wxWindow* parent) {
    CWnd& m = *host->model;
    bool visible = (m.GetStyle() & WS_VISIBLE) != 0;
    wxWindow* w = nullptr;
    wxRect r = host->role == Host::Role::Top ? wxRect() : PlacementOf(m);
    long border = (m.GetStyle() & WS_BORDER) || (m.GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))
        ? wxBORDER_SIMPLE
        : wxBORDER_NONE;
    switch (host->role) {
    case Host::Role::Windowless:
        if (CWnd* p = m.GetParent())
            if (HostPtr ph = Wx().Find(p); ph && ph->win) ph->win->Refresh(false);
        return nullptr;
    case Host::Role::Top: {
        long style = wxCAPTION | wxSYSTEM_MENU | wxCLIP_CHILDREN;
        if (m.GetStyle() & WS_SYSMENU) style |= wxCLOSE_BOX;
        if (m.GetKind() == WndKind::Dialog) {
            // The boxes of a dialog's title bar are the ones its template asks for (a program
            // whose main window is a dialog can be minimised); the window manager is told of no
            // others.
            if (m.GetStyle() & WS_MINIMIZEBOX) style |= wxMINIMIZE_BOX;
            if (m.GetStyle() & WS_MAXIMIZEBOX) style |= wxMAXIMIZE_BOX;
            if (m.GetExStyle() & WS_EX_TOOLWINDOW) style |= wxFRAME_TOOL_WINDOW;
            if (parent) style |= wxFRAME_FLOAT_ON_PARENT;
            w = MakeModelDialog(host, parent, style);
        } else {
            if (m.GetStyle() & WS_THICKFRAME) style |= wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX;
            w = MakeModelFrame(host, parent, style);
            host->win = w;
            AttachMenuBar(host, w);
        }
        FollowCaptionStyle(w, m);
        KeepKeysInWindow(w);
        break;
    }
    case Host::Role::Panel:
        if ((w = MakeBarWindow(host, parent, r))) break;
        if (NeedsDecoration(m)) {
            wxWindow* border = MakeDecoration(host, parent, r);
            w = MakeModelPanel(host, border, wxRect(DecorationClientOffset(m), r.GetSize()));
            break;
        }
        w = MakeModelPanel(host, parent, r);
        break;
    case Host::Role::Native: w = MakeNative(host, parent, r); break;
    case Host::Role::Drawn:
        switch (m.GetKind()) {
        case WndKind::Button: w = MakeDrawnButton(host, parent, r); break;
        case WndKind::ListView: w = MakeDrawnList(host, parent, r, border); break;
        case WndKind::Header: w = MakeDrawnHeader(host, parent, r); break;
        case WndKind::ComboBox: w = MakeDrawnCombo(host, parent, r); break;
        case WndKind::Spin: w = MakeDrawnSpin(host, parent, r); break;
        case WndKind::Slider: w = MakeDrawnSlider(host, parent, r); break;
        default: w = new DrawnControl(host, parent, r, border); break;
        }
        break;
    }
    if (!w) return nullptr;
    host->win = w;
    if (host->role == Host::Role::Native) SyncNative(*host, WindowChange::Content);
    if (!m.IsWindowEnabled()) w->Enable(false);
    if (host->outer) {
        host->outer->Show(visible);
    } else {
        w->Show(visible && host->role != Host::Role::Top);
    }
    return w;
}

namespace {
PressRecord g_lastPress;
int g_pressBeingHandled = 0;
}  // namespace

bool IsSecondHalfOfDoubleClick(const PressRecord& previous, long long now, wxPoint screen, int controlBornInPress,
                               int doubleClickMs, wxSize slop) {
    if (previous.serial == 0 || controlBornInPress != previous.serial) return false;
    return now - previous.time <= doubleClickMs && std::abs(screen.x - previous.screen.x) <= slop.x &&
        std::abs(screen.y - previous.screen.y) <= slop.y;
}

PressScope::PressScope(int bornInPress, const wxMouseEvent& e, const wxWindow& control) : m_outer(g_pressBeingHandled) {
    const long long now = wxGetUTCTimeMillis().GetValue();
    const wxPoint screen = control.ClientToScreen(e.GetPosition());
    int interval = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
    if (interval <= 0) interval = 500;
    const wxSize slop(std::max(4, wxSystemSettings::GetMetric(wxSYS_DCLICK_X)),
                      std::max(4, wxSystemSettings::GetMetric(wxSYS_DCLICK_Y)));
    m_stray = IsSecondHalfOfDoubleClick(g_lastPress, now, screen, bornInPress, interval, slop);
    g_lastPress = PressRecord{g_lastPress.serial + 1, now, screen};
    g_pressBeingHandled = g_lastPress.serial;
}

PressScope::~PressScope() { g_pressBeingHandled = m_outer; }

ReleaseScope::ReleaseScope() : m_outer(g_pressBeingHandled) { g_pressBeingHandled = g_lastPress.serial; }

ReleaseScope::~ReleaseScope() { g_pressBeingHandled = m_outer; }

int PressBeingHandled() { return g_pressBeingHandled; }
