// The toolkit windows that show model windows: top-level dialogs and frames, panels, our own
// drawn controls (buttons, report lists and their headers, combo boxes, sliders, spin
// buttons) and the native controls (edits, check boxes, radio buttons, progress bars, rich
// text), with their painting and input.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/Gdi.h"
#include "platform/ListCtrl.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"
#include "platform/Static.h"
#include "platform/WindowImpl.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxDrawSink.h"
#include "platform/wx/WxInternal.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/popupwin.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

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
    if (CFont* f = wnd.GetFont(); f && f->IsCreated()) return f->Spec();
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

namespace {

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

}  // namespace

UINT VirtualKeyOf(int code) {
    switch (code) {
    case WXK_UP: return VK_UP;
    case WXK_DOWN: return VK_DOWN;
    case WXK_LEFT: return VK_LEFT;
    case WXK_RIGHT: return VK_RIGHT;
    case WXK_HOME: return VK_HOME;
    case WXK_END: return VK_END;
    case WXK_PAGEUP: return VK_PRIOR;
    case WXK_PAGEDOWN: return VK_NEXT;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return VK_RETURN;
    case WXK_ESCAPE: return VK_ESCAPE;
    case WXK_SPACE: return VK_SPACE;
    case WXK_TAB: return VK_TAB;
    case WXK_BACK: return VK_BACK;
    case WXK_DELETE: return VK_DELETE;
    case WXK_INSERT: return VK_INSERT;
    default:
        if (code >= 'a' && code <= 'z') return static_cast<UINT>(code - 'a' + 'A');
        if (code >= 0x20 && code < 0x7F) return static_cast<UINT>(code);
        if (code >= WXK_F1 && code <= WXK_F24) return static_cast<UINT>(VK_F1 + (code - WXK_F1));
        return 0;
    }
}

namespace {

UINT VirtualKey(int code) { return VirtualKeyOf(code); }

// Paints a host into an off-screen picture and shows it, so that reading back pixels (focus
// frames, combining block copies) works and nothing flickers.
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

// The colours a control's parent answers for it; false when it leaves the defaults.
bool AskCtlColors(CWnd& wnd, wxColour& text, wxColour& back) {
    WxMeasureSink scratch(CSize(1, 1), FontOfWindow(wnd));
    CDC dc(&scratch);
    HBRUSH brush = RequestCtlColor(wnd, dc);
    if (!brush) return false;
    text = WxColour(dc.GetTextColor());
    back = brush->IsCreated() ? WxColour(brush->Spec().null ? dc.GetBkColor() : brush->Spec().color)
                              : WxColour(dc.GetBkColor());
    if (wnd.GetKind() == WndKind::Edit) back = WxColour(dc.GetBkColor());
    return true;
}

void ApplyCtlColors(Host& h) {
    if (!Alive(h) || !h.win) return;
    // Rich text does not ask its parent: it keeps the background set on it.
    if (h.kind == WndKind::RichEdit) return;
    wxColour text, back;
    if (!AskCtlColors(*h.model, text, back)) return;
    bool changed = h.win->GetForegroundColour() != text || h.win->GetBackgroundColour() != back;
    if (h.win->GetForegroundColour() != text) h.win->SetForegroundColour(text);
    if (h.win->GetBackgroundColour() != back) h.win->SetBackgroundColour(back);
    if (changed && h.kind == WndKind::Edit) SetTextBoxColours(h.win, text, back);
}

// Static clicks (SS_NOTIFY) on a window that paints its statics.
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

// ---- top-level windows and panels -----------------------------------------------------------------

template <class Base>
class ModelTop : public Base {
public:
    ModelTop(HostPtr host, wxWindow* parent, long style) : m_host(std::move(host)) {
        CWnd& m = *m_host->model;
        CRect r;
        m.GetWindowRect(&r);
        Base::Create(parent, wxID_ANY, ToWx(m.GetWindowText()), wxPoint(r.left, r.top), wxDefaultSize, style);
        this->SetBackgroundStyle(wxBG_STYLE_PAINT);
        this->SetClientSize(r.Width(), r.Height());
        this->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintBuffered(*m_host, this); });
        this->Bind(wxEVT_CLOSE_WINDOW, &ModelTop::OnClose, this);
        this->Bind(wxEVT_CHAR_HOOK, &ModelTop::OnCharHook, this);
        this->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { ClickWindowless(*m_host, e.GetPosition()); });
        if (m.GetKind() != WndKind::Dialog)
            this->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
                e.Skip();
                // The user resized the frame: the model lays its bars and view out again.
                if (!Alive(*m_host) || !this->IsShown() || m_resizing) return;
                wxSize c = this->GetClientSize();
                CRect r = m_host->model->ImplRef().rect;
                if (c.x == r.Width() && c.y == r.Height()) return;
                m_resizing = true;
                m_host->model->MoveWindow(r.left, r.top, c.x, c.y, TRUE);
                m_resizing = false;
            });
        this->Bind(wxEVT_MOVE, [this](wxMoveEvent& e) {
            e.Skip();
            // The user moved the window: the model keeps its place (no change goes back).
            if (!Alive(*m_host) || !this->IsShown()) return;
            wxPoint p = this->GetScreenPosition();
            CRect& mr = m_host->model->ImplRef().rect;
            mr.OffsetRect(p.x - mr.left, p.y - mr.top);
        });
    }

private:
    void OnClose(wxCloseEvent& e) {
        if (!e.CanVeto()) {
            e.Skip();
            return;
        }
        e.Veto();
        // The close box is the system menu's Close, as the model knows it.
        if (Alive(*m_host)) m_host->model->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    }
    void OnCharHook(wxKeyEvent& e) {
        if (!Alive(*m_host)) return e.Skip();
        CWnd& m = *m_host->model;
        const int code = e.GetKeyCode(), unicode = static_cast<int>(e.GetUnicodeKey());
        // A frame's keys are its accelerators and the keys of the command window in focus;
        // everything else (the menu bar's mnemonics among them) is the toolkit's.
        bool used = m.GetKind() == WndKind::Dialog
                        ? HandleDialogKey(m, code, e.ShiftDown(), e.AltDown(), e.ControlDown(), unicode)
                        : HandleFrameKey(m, code, e.ShiftDown(), e.AltDown(), e.ControlDown(), unicode);
        if (!used) e.Skip();
    }
    HostPtr m_host;
    bool m_resizing = false;
};

class ModelPanel : public wxWindow {
public:
    ModelPanel(HostPtr host, wxWindow* parent, const wxRect& r)
        : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), wxFULL_REPAINT_ON_RESIZE | wxTAB_TRAVERSAL),
          m_host(std::move(host)) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintBuffered(*m_host, this); });
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { ClickWindowless(*m_host, e.GetPosition()); });
    }

private:
    HostPtr m_host;
};

// ---- drawn controls ---------------------------------------------------------------------------------

class DrawnControl : public wxWindow {
public:
    DrawnControl(HostPtr host, wxWindow* parent, const wxRect& r, long style)
        : wxWindow(parent, wxID_ANY, r.GetPosition(), r.GetSize(), style | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
          m_host(std::move(host)) {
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
};

class DrawnButton : public DrawnControl {
public:
    DrawnButton(HostPtr host, wxWindow* parent, const wxRect& r) : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnButton::OnDown, this);
        Bind(wxEVT_LEFT_DCLICK, &DrawnButton::OnDown, this);
        Bind(wxEVT_LEFT_UP, &DrawnButton::OnUp, this);
        Bind(wxEVT_MOTION, &DrawnButton::OnMotion, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { Release(false); });
        Bind(wxEVT_KEY_DOWN, &DrawnButton::OnKeyDown, this);
        Bind(wxEVT_KEY_UP, &DrawnButton::OnKeyUp, this);
    }

private:
    void SetPushed(bool on) {
        if (Alive(*m_host) && m_pushed != on) {
            m_pushed = on;
            m_host->model->SendMessage(BM_SETSTATE, on ? 1 : 0);
        }
    }
    void OnDown(wxMouseEvent&) {
        if (!Alive(*m_host) || !m_host->model->IsWindowEnabled()) return;
        SetFocus();
        FocusToModel(*m_host);
        if (!Alive(*m_host)) return;
        m_tracking = true;
        if (!HasCapture()) CaptureMouse();
        SetPushed(true);
    }
    void OnMotion(wxMouseEvent& e) {
        if (m_tracking) SetPushed(GetClientRect().Contains(e.GetPosition()));
    }
    void OnUp(wxMouseEvent& e) {
        if (!m_tracking) return;
        Release(GetClientRect().Contains(e.GetPosition()));
    }
    void Release(bool click) {
        m_tracking = false;
        if (HasCapture()) ReleaseMouse();
        SetPushed(false);
        if (click && Alive(*m_host)) m_host->model->SendMessage(BM_CLICK);
    }
    void OnKeyDown(wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_SPACE && Alive(*m_host)) {
            m_space = true;
            SetPushed(true);
            return;
        }
        e.Skip();
    }
    void OnKeyUp(wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_SPACE && m_space) {
            m_space = false;
            SetPushed(false);
            if (Alive(*m_host)) m_host->model->SendMessage(BM_CLICK);
            return;
        }
        e.Skip();
    }
    bool m_tracking = false;
    bool m_pushed = false;
    bool m_space = false;
};

class DrawnList : public DrawnControl {
public:
    DrawnList(HostPtr host, wxWindow* parent, const wxRect& r, long style)
        : DrawnControl(std::move(host), parent, r, style | wxVSCROLL) {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Mouse(WM_LBUTTONDOWN, e); });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { Mouse(WM_LBUTTONUP, e); });
        Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) { Mouse(WM_LBUTTONDBLCLK, e); });
        Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& e) { Mouse(WM_RBUTTONDOWN, e); });
        Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
            int rows = -e.GetWheelRotation() / std::max(1, e.GetWheelDelta()) * 3;
            ScrollRows(rows);
        });
        Bind(wxEVT_KEY_DOWN, &DrawnList::OnKey, this);
        for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                          wxEVT_SCROLLWIN_THUMBRELEASE})
            Bind(type, &DrawnList::OnScroll, this);
    }

private:
    CListCtrl* List() const { return Alive(*m_host) ? dynamic_cast<CListCtrl*>(m_host->model) : nullptr; }
    void Mouse(UINT msg, wxMouseEvent& e) {
        if (!Alive(*m_host) || !m_host->model->IsWindowEnabled()) return;
        if (msg != WM_LBUTTONUP) SetFocus();
        m_host->model->SendMessage(msg, 0, PointParam(e.GetPosition()));
        DeliverPostedMessages();
    }
    void ScrollRows(int rows) {
        CListCtrl* list = List();
        if (!list || rows == 0) return;
        list->Scroll(CSize(0, rows * list->GetRowHeight()));
        Refresh(false);
    }
    void OnScroll(wxScrollWinEvent& e) {
        CListCtrl* list = List();
        if (!list || e.GetOrientation() != wxVERTICAL) return;
        int top = list->GetTopIndex(), page = std::max(1, list->GetCountPerPage()), count = list->GetItemCount();
        int target = top;
        wxEventType t = e.GetEventType();
        if (t == wxEVT_SCROLLWIN_TOP) target = 0;
        else if (t == wxEVT_SCROLLWIN_BOTTOM) target = count - page;
        else if (t == wxEVT_SCROLLWIN_LINEUP) target = top - 1;
        else if (t == wxEVT_SCROLLWIN_LINEDOWN) target = top + 1;
        else if (t == wxEVT_SCROLLWIN_PAGEUP) target = top - page;
        else if (t == wxEVT_SCROLLWIN_PAGEDOWN) target = top + page;
        else target = e.GetPosition();
        target = std::max(0, std::min(target, std::max(0, count - page)));
        ScrollRows(target - top);
    }
    void OnKey(wxKeyEvent& e) {
        CListCtrl* list = List();
        int code = e.GetKeyCode();
        if (!list || code == WXK_TAB || code == WXK_ESCAPE) {
            e.Skip();
            return;
        }
        if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
            NMHDR hdr;
            hdr.code = NM_RETURN;
            list->NotifyParent(hdr);
        } else if (UINT vk = VirtualKey(code)) {
            list->SendMessage(WM_KEYDOWN, vk, 1);
        } else {
            e.Skip();
            return;
        }
        DeliverPostedMessages();
    }
    void AfterPaint() override {
        CListCtrl* list = List();
        if (!list) return;
        int count = list->GetItemCount(), page = std::max(1, list->GetCountPerPage()), top = list->GetTopIndex();
        if (count != m_count || page != m_page || top != m_top) {
            m_count = count;
            m_page = page;
            m_top = top;
            SetScrollbar(wxVERTICAL, top, page, count > page ? count : 0, true);
        }
    }
    int m_count = -1, m_page = -1, m_top = -1;
};

class DrawnHeader : public DrawnControl {
public:
    DrawnHeader(HostPtr host, wxWindow* parent, const wxRect& r) : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnHeader::OnClick, this);
    }

private:
    void OnClick(wxMouseEvent& e) {
        if (!Alive(*m_host)) return;
        auto* header = dynamic_cast<CHeaderCtrl*>(m_host->model);
        auto* list = dynamic_cast<CListCtrl*>(m_host->model->GetParent());
        if (!header || !list || !list->IsWindowEnabled() || (list->GetStyle() & LVS_NOSORTHEADER)) return;
        for (int i = 0; i < header->GetItemCount(); ++i) {
            CRect r;
            header->GetItemRect(i, &r);
            if (e.GetX() >= r.left && e.GetX() < r.right) {
                NMLISTVIEW nm;
                nm.hdr.code = LVN_COLUMNCLICK;
                nm.iItem = -1;
                nm.iSubItem = i;
                list->NotifyParent(nm.hdr);
                DeliverPostedMessages();
                return;
            }
        }
    }
};

// The drop-down list of an owner-drawn combo box: its entries drawn by the box's owner.
class ComboPopup : public wxPopupTransientWindow {
public:
    ComboPopup(wxWindow* parent, HostPtr host, std::function<void()> closed)
        : wxPopupTransientWindow(parent, wxBORDER_SIMPLE), m_host(std::move(host)), m_closed(std::move(closed)) {
        auto* box = Box();
        m_itemH = std::max(8, box->GetItemHeight(0));
        m_rows = std::max(1, std::min(box->GetCount(), 12));
        m_hot = box->GetCurSel();
        if (m_hot >= m_rows) m_top = m_hot - m_rows + 1;
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetClientSize(parent->GetSize().x, m_rows * m_itemH);
        Bind(wxEVT_PAINT, &ComboPopup::OnPaint, this);
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { Hot(m_top + e.GetY() / m_itemH); });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { Pick(m_top + e.GetY() / m_itemH); });
        Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
            int n = Box() ? Box()->GetCount() : 0;
            m_top = std::max(0, std::min(m_top - e.GetWheelRotation() / std::max(1, e.GetWheelDelta()) * 3, n - m_rows));
            Refresh(false);
        });
    }
    // Keys reach the box while its list is open.
    bool Key(int code) {
        CComboBox* box = Box();
        if (!box) return false;
        int n = box->GetCount();
        if (code == WXK_UP || code == WXK_DOWN) {
            int next = std::max(0, std::min(n - 1, m_hot + (code == WXK_UP ? -1 : 1)));
            if (next < m_top) m_top = next;
            if (next >= m_top + m_rows) m_top = next - m_rows + 1;
            Hot(next);
            return true;
        }
        if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
            Pick(m_hot);
            return true;
        }
        if (code == WXK_ESCAPE) {
            Dismiss();
            OnDismiss();
            return true;
        }
        return false;
    }

private:
    CComboBox* Box() const { return Alive(*m_host) ? dynamic_cast<CComboBox*>(m_host->model) : nullptr; }
    void Hot(int i) {
        if (i != m_hot) {
            m_hot = i;
            Refresh(false);
        }
    }
    void Pick(int i) {
        CComboBox* box = Box();
        int n = box ? box->GetCount() : 0;
        Dismiss();
        m_picked = true;
        OnDismiss();
        if (box && i >= 0 && i < n) {
            box->Choose(i);
            DeliverPostedMessages();
        }
    }
    void OnDismiss() override {
        if (m_done) return;
        m_done = true;
        if (CComboBox* box = Box(); box && !m_picked) box->ShowDropDown(FALSE);
        auto closed = m_closed;
        CallAfter([this] { Destroy(); });
        if (closed) closed();
    }
    void OnPaint(wxPaintEvent&) {
        wxPaintDC pdc(this);
        wxSize sz = GetClientSize();
        wxBitmap buf(std::max(1, sz.x), std::max(1, sz.y), 24);
        {
            wxMemoryDC mdc(buf);
            mdc.SetBackground(*wxWHITE_BRUSH);
            mdc.Clear();
            CComboBox* box = Box();
            if (box && box->GetParent()) {
                WxDrawSink sink(mdc, CPoint(0, 0), CSize(sz.x, sz.y), FontOfWindow(*box));
                CDC dc(&sink);
                for (int i = m_top; i < std::min(box->GetCount(), m_top + m_rows); ++i) {
                    DRAWITEMSTRUCT dis;
                    dis.CtlType = ODT_COMBOBOX;
                    dis.CtlID = static_cast<UINT>(box->GetDlgCtrlID());
                    dis.itemID = static_cast<UINT>(i);
                    dis.itemAction = ODA_DRAWENTIRE;
                    dis.itemState = i == m_hot ? (ODS_SELECTED | ODS_FOCUS) : 0;
                    dis.hwndItem = box;
                    dis.hDC = &dc;
                    dis.rcItem = CRect(0, (i - m_top) * m_itemH, sz.x, (i - m_top + 1) * m_itemH);
                    dis.itemData = box->GetItemData(i);
                    box->GetParent()->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
                }
            }
        }
        pdc.DrawBitmap(buf, 0, 0, false);
    }
    HostPtr m_host;
    std::function<void()> m_closed;
    int m_itemH = 14, m_rows = 1, m_top = 0, m_hot = -1;
    bool m_picked = false, m_done = false;
};

class DrawnSpin : public DrawnControl {
public:
    DrawnSpin(HostPtr host, wxWindow* parent, const wxRect& r) : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnSpin::OnDown, this);
        Bind(wxEVT_LEFT_DCLICK, &DrawnSpin::OnDown, this);
    }
    bool AcceptsFocus() const override { return false; }

private:
    void OnDown(wxMouseEvent& e) {
        auto* spin = Alive(*m_host) ? dynamic_cast<CSpinButtonCtrl*>(m_host->model) : nullptr;
        if (!spin || !spin->IsWindowEnabled()) return;
        bool horizontal = (spin->GetStyle() & UDS_HORZ) != 0;
        wxSize sz = GetClientSize();
        bool up = horizontal ? e.GetX() >= sz.x / 2 : e.GetY() < sz.y / 2;
        spin->Press(up ? 1 : -1);
        DeliverPostedMessages();
    }
};

// Dragging the thumb moves it with the pointer; letting go tells the parent the whole drag
// (CSliderCtrl::Drag). A click beside the thumb moves it a page towards the click; the arrow,
// page, Home and End keys move it as well.
class DrawnSlider : public DrawnControl {
public:
    DrawnSlider(HostPtr host, wxWindow* parent, const wxRect& r) : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, &DrawnSlider::OnDown, this);
        Bind(wxEVT_LEFT_DCLICK, &DrawnSlider::OnDown, this);
        Bind(wxEVT_MOTION, &DrawnSlider::OnMove, this);
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { EndDrag(); });
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndDrag(); });
        Bind(wxEVT_KEY_DOWN, &DrawnSlider::OnKey, this);
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { e.Skip(); Refresh(false); });
        Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { e.Skip(); Refresh(false); });
    }

private:
    CSliderCtrl* Slider() const { return Alive(*m_host) ? dynamic_cast<CSliderCtrl*>(m_host->model) : nullptr; }
    CSize Size() const { return CSize(GetClientSize().x, GetClientSize().y); }
    void MoveTo(int pos) {
        CSliderCtrl* s = Slider();
        if (!s || pos == s->GetPos()) return;
        s->Drag(pos);
        DeliverPostedMessages();
    }
    void OnDown(wxMouseEvent& e) {
        CSliderCtrl* s = Slider();
        if (!s || !s->IsWindowEnabled()) return;
        SetFocus();
        FocusToModel(*m_host);
        if (!(s = Slider())) return;
        CPoint at(e.GetX(), e.GetY());
        CRect thumb = SliderThumbRect(*s, Size(), s->GetPos());
        if (thumb.PtInRect(at)) {
            CPoint centre = thumb.CenterPoint();
            m_grab = (s->GetStyle() & TBS_VERT) ? at.y - centre.y : at.x - centre.x;
            m_dragging = true;
            if (!HasCapture()) CaptureMouse();
            return;
        }
        int page = s->GetPageSize();
        MoveTo(s->GetPos() + (SliderPosAt(*s, Size(), at) < s->GetPos() ? -page : page));
    }
    void OnMove(wxMouseEvent& e) {
        CSliderCtrl* s = Slider();
        if (!m_dragging || !s) return;
        bool vertical = (s->GetStyle() & TBS_VERT) != 0;
        CPoint at(e.GetX() - (vertical ? 0 : m_grab), e.GetY() - (vertical ? m_grab : 0));
        int pos = SliderPosAt(*s, Size(), at);
        if (pos != s->GetPos()) s->SetPos(pos);
    }
    void EndDrag() {
        if (!m_dragging) return;
        m_dragging = false;
        if (HasCapture()) ReleaseMouse();
        if (CSliderCtrl* s = Slider()) {
            s->Drag(s->GetPos());
            DeliverPostedMessages();
        }
    }
    void OnKey(wxKeyEvent& e) {
        CSliderCtrl* s = Slider();
        if (!s || !s->IsWindowEnabled()) return e.Skip();
        int lo = s->GetRangeMin(), hi = s->GetRangeMax(), pos = s->GetPos();
        int page = s->GetPageSize(), line = s->GetLineSize();
        switch (e.GetKeyCode()) {
        case WXK_LEFT:
        case WXK_UP: MoveTo(pos - line); break;
        case WXK_RIGHT:
        case WXK_DOWN: MoveTo(pos + line); break;
        case WXK_PAGEUP: MoveTo(pos - page); break;
        case WXK_PAGEDOWN: MoveTo(pos + page); break;
        case WXK_HOME: MoveTo(lo); break;
        case WXK_END: MoveTo(hi); break;
        default: e.Skip();
        }
    }
    bool m_dragging = false;
    int m_grab = 0;
};

class DrawnCombo : public DrawnControl {
public:
    DrawnCombo(HostPtr host, wxWindow* parent, const wxRect& r) : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Toggle(); });
        Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { Toggle(); });
        Bind(wxEVT_KEY_DOWN, &DrawnCombo::OnKey, this);
    }
    bool IsOpen() const { return m_popup != nullptr; }

private:
    CComboBox* Box() const { return Alive(*m_host) ? dynamic_cast<CComboBox*>(m_host->model) : nullptr; }
    void Toggle() {
        CComboBox* box = Box();
        if (!box || !box->IsWindowEnabled()) return;
        if (m_popup) {
            m_popup->Dismiss();
            return;
        }
        SetFocus();
        FocusToModel(*m_host);
        if (!Box() || box->GetCount() == 0) return;
        box->ShowDropDown(TRUE);
        m_popup = new ComboPopup(this, m_host, [this] { m_popup = nullptr; Refresh(false); });
        m_popup->Position(ClientToScreen(wxPoint(0, 0)), wxSize(0, GetSize().y));
        m_popup->Popup();
    }
    void OnKey(wxKeyEvent& e) {
        int code = e.GetKeyCode();
        if (m_popup && m_popup->Key(code)) return;
        CComboBox* box = Box();
        if (!box) return e.Skip();
        if ((code == WXK_DOWN && e.AltDown()) || code == WXK_F4) {
            Toggle();
        } else if (code == WXK_UP || code == WXK_DOWN) {
            int next = box->GetCurSel() + (code == WXK_UP ? -1 : 1);
            if (next >= 0 && next < box->GetCount()) box->Choose(next);
            DeliverPostedMessages();
        } else {
            e.Skip();
        }
    }
    ComboPopup* m_popup = nullptr;
};

// ---- native controls --------------------------------------------------------------------------------

std::string ToModelLines(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string FromModelLines(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

struct NativeGuard {
    static bool& Busy() {
        static bool busy = false;
        return busy;
    }
    bool was;
    NativeGuard() : was(Busy()) { Busy() = true; }
    ~NativeGuard() { Busy() = was; }
};

void EditToModel(Host& h, wxTextCtrl* t) {
    if (NativeGuard::Busy() || !Alive(h)) return;
    NativeGuard guard;
    bool multi = (h.model->GetStyle() & ES_MULTILINE) != 0;
    std::string typed = FromWx(t->GetValue());
    if (multi) typed = ToModelLines(typed);
    if (typed == h.model->GetWindowText()) return;
    // What the user typed goes through the box's own rules (limit, digits only, case).
    if (auto* edit = dynamic_cast<CEdit*>(h.model)) {
        edit->SetSel(0, -1);
        edit->TypeText(typed);
    } else {
        h.model->SetWindowText(typed);
    }
    DeliverPostedMessages();
    if (!Alive(h)) return;
    std::string now = h.model->GetWindowText();
    if (now != typed) {
        long at = t->GetInsertionPoint();
        t->ChangeValue(ToWx(multi ? FromModelLines(now) : now));
        t->SetInsertionPoint(std::min<long>(at, t->GetLastPosition()));
    }
}

// What a rich text box shows: its runs, tabs, background and top line, as raw text.
struct ShownText : wxClientData {
    explicit ShownText(std::string s) : shown(std::move(s)) {}
    std::string shown;
};

void SyncRichText(Host& h, wxTextCtrl* t) {
    auto* rich = dynamic_cast<CRichEditCtrl*>(h.model);
    if (!rich) return;
    std::vector<CRichEditCtrl::Run> runs = rich->GetRuns();
    std::string signature;
    for (auto& r : runs) signature += r.text + '\x01' + std::to_string(r.color) + (r.bold ? "b" : "") + '\x02';
    for (LONG tab : rich->GetTabStops()) signature += std::to_string(tab) + ",";
    signature += std::to_string(rich->GetBackgroundColor());
    // The line the model scrolled to goes on top (as far as the text reaches: a log scrolled
    // past its end shows its newest lines).
    const std::string shown = signature + '\x03' + std::to_string(rich->GetFirstVisibleLine());
    auto* stored = static_cast<ShownText*>(t->GetClientObject());
    const std::string before = stored ? stored->shown : std::string();
    if (before == shown) return;
    t->SetClientObject(new ShownText(shown));
    if (before.compare(0, signature.size() + 1, signature + '\x03') == 0) {
        ScrollTextToLine(t, rich->GetFirstVisibleLine());
        return;
    }
    t->Freeze();
    t->Clear();
    t->SetBackgroundColour(WxColour(rich->GetBackgroundColor()));
    wxArrayInt tabs;
    for (LONG tw : rich->GetTabStops()) tabs.Add(static_cast<int>(tw * 254 / 1440));  // tenths of a millimetre
    wxFont base = WxFontFor(FontOfWindow(*h.model));
    for (auto& r : runs) {
        wxTextAttr attr(r.autoColor ? *wxBLACK : WxColour(r.color), WxColour(rich->GetBackgroundColor()));
        wxFont f = base;
        if (r.bold) f.MakeBold();
        attr.SetFont(f);
        if (!tabs.empty()) attr.SetTabs(tabs);
        t->SetDefaultStyle(attr);
        t->AppendText(ToWx(FromModelLines(r.text)));
    }
    t->Thaw();
    if (!ScrollTextToLine(t, rich->GetFirstVisibleLine())) t->ShowPosition(0);
}

wxWindow* MakeNative(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    CWnd& m = *host->model;
    DWORD style = m.GetStyle();
    wxWindow* w = nullptr;
    Host* h = host.get();
    switch (m.GetKind()) {
    case WndKind::Edit:
    case WndKind::RichEdit: {
        bool rich = m.GetKind() == WndKind::RichEdit;
        long s = wxTE_NOHIDESEL;
        if (style & ES_MULTILINE) s |= wxTE_MULTILINE;
        if (style & ES_READONLY) s |= wxTE_READONLY;
        if (style & ES_PASSWORD) s |= wxTE_PASSWORD;
        if (style & ES_CENTER) s |= wxTE_CENTRE;
        else if (style & ES_RIGHT) s |= wxTE_RIGHT;
        if (rich) s |= wxTE_RICH2 | wxTE_MULTILINE;
        s |= (style & WS_BORDER) || (m.GetExStyle() & WS_EX_CLIENTEDGE) ? wxBORDER_SUNKEN : wxBORDER_NONE;
        auto* t = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, r.GetPosition(), r.GetSize(), s);
        if (!rich) {
            std::string text = m.GetWindowText();
            t->ChangeValue(ToWx((style & ES_MULTILINE) ? FromModelLines(text) : text));
            t->Bind(wxEVT_TEXT, [h, t](wxCommandEvent&) { EditToModel(*h, t); });
        }
        w = t;
        break;
    }
    case WndKind::Button: {
        DWORD type = style & BS_TYPEMASK;
        wxString label = ToWx(m.GetWindowText());
        if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE) {
            long s = (type == BS_3STATE || type == BS_AUTO3STATE) ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : wxCHK_2STATE;
            auto* c = new wxCheckBox(parent, wxID_ANY, label, r.GetPosition(), r.GetSize(), s);
            c->Bind(wxEVT_CHECKBOX, [h](wxCommandEvent&) {
                if (!Alive(*h)) return;
                h->model->SendMessage(BM_CLICK);
                DeliverPostedMessages();
                if (Alive(*h)) SyncNative(*h, WindowChange::Content);
            });
            w = c;
        } else if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
            // The model keeps the groups; the toolkit's own grouping stays out of it.
            auto* c = new wxRadioButton(parent, wxID_ANY, label, r.GetPosition(), r.GetSize(), wxRB_SINGLE);
            c->Bind(wxEVT_RADIOBUTTON, [h](wxCommandEvent&) {
                if (!Alive(*h)) return;
                h->model->SendMessage(BM_CLICK);
                DeliverPostedMessages();
                if (Alive(*h)) SyncNative(*h, WindowChange::Content);
            });
            w = c;
        } else {
            auto* b = new wxButton(parent, wxID_ANY, label, r.GetPosition(), r.GetSize());
            b->Bind(wxEVT_BUTTON, [h](wxCommandEvent&) {
                if (!Alive(*h)) return;
                h->model->SendMessage(BM_CLICK);
                DeliverPostedMessages();
            });
            w = b;
        }
        break;
    }
    case WndKind::Spin: {
        auto* s = new wxSpinButton(parent, wxID_ANY, r.GetPosition(), r.GetSize(),
                                   (style & UDS_HORZ) ? wxSP_HORIZONTAL : wxSP_VERTICAL);
        // Both arrows stay usable; the model keeps the position.
        s->SetRange(0, 2);
        s->SetValue(1);
        auto press = [h, s](wxSpinEvent& e, int delta) {
            e.Veto();
            s->SetValue(1);
            auto* model = Alive(*h) ? dynamic_cast<CSpinButtonCtrl*>(h->model) : nullptr;
            if (!model) return;
            model->Press(delta);
            DeliverPostedMessages();
        };
        s->Bind(wxEVT_SPIN_UP, [press](wxSpinEvent& e) { press(e, 1); });
        s->Bind(wxEVT_SPIN_DOWN, [press](wxSpinEvent& e) { press(e, -1); });
        w = s;
        break;
    }
    case WndKind::Progress:
        w = new wxGauge(parent, wxID_ANY, 100, r.GetPosition(), r.GetSize(),
                        (style & PBS_VERTICAL) ? wxGA_VERTICAL : wxGA_HORIZONTAL);
        break;
    case WndKind::ComboBox: {
        auto* c = new wxChoice(parent, wxID_ANY, r.GetPosition(), wxSize(r.GetWidth(), -1));
        c->Bind(wxEVT_CHOICE, [h, c](wxCommandEvent&) {
            auto* box = Alive(*h) ? dynamic_cast<CComboBox*>(h->model) : nullptr;
            if (!box || NativeGuard::Busy()) return;
            NativeGuard guard;
            box->Choose(c->GetSelection());
            DeliverPostedMessages();
        });
        w = c;
        break;
    }
    default: break;
    }
    if (!w) return nullptr;
    w->SetFont(WxFontFor(FontOfWindow(m)));
    if (wxRect placed = NativePlacement(m, *w); placed != r) w->SetSize(placed);
    w->Bind(wxEVT_SET_FOCUS, [h](wxFocusEvent& e) {
        e.Skip();
        FocusToModel(*h);
    });
    return w;
}

}  // namespace

void SyncNative(Host& h, WindowChange what) {
    if (!Alive(h) || !h.win || NativeGuard::Busy()) return;
    NativeGuard guard;
    CWnd& m = *h.model;
    if (what == WindowChange::Font) h.win->SetFont(WxFontFor(FontOfWindow(m)));
    switch (m.GetKind()) {
    case WndKind::Edit: {
        auto* t = static_cast<wxTextCtrl*>(h.win);
        bool multi = (m.GetStyle() & ES_MULTILINE) != 0;
        wxString want = ToWx(multi ? FromModelLines(m.GetWindowText()) : m.GetWindowText());
        if (t->GetValue() != want) t->ChangeValue(want);
        t->SetEditable(!(m.GetStyle() & ES_READONLY));
        break;
    }
    case WndKind::RichEdit: SyncRichText(h, static_cast<wxTextCtrl*>(h.win)); break;
    case WndKind::Button: {
        wxString label = ToWx(m.GetWindowText());
        if (h.win->GetLabel() != label) h.win->SetLabel(label);
        int check = static_cast<int>(m.SendMessage(BM_GETCHECK));
        if (auto* c = dynamic_cast<wxCheckBox*>(h.win))
            c->Set3StateValue(check == BST_CHECKED ? wxCHK_CHECKED : check == BST_INDETERMINATE ? wxCHK_UNDETERMINED : wxCHK_UNCHECKED);
        else if (auto* rb = dynamic_cast<wxRadioButton*>(h.win))
            rb->SetValue(check == BST_CHECKED);
        break;
    }
    case WndKind::Progress:
        if (auto* p = dynamic_cast<CProgressCtrl*>(&m)) {
            int lo = 0, hi = 100;
            p->GetRange(lo, hi);
            auto* g = static_cast<wxGauge*>(h.win);
            int range = std::max(1, hi - lo);
            if (g->GetRange() != range) g->SetRange(range);
            int v = std::max(0, std::min(range, p->GetPos() - lo));
            if (g->GetValue() != v) g->SetValue(v);
        }
        break;
    case WndKind::ComboBox:
        if (auto* box = dynamic_cast<CComboBox*>(&m)) {
            auto* c = static_cast<wxChoice*>(h.win);
            wxArrayString items;
            for (int i = 0; i < box->GetCount(); ++i) items.Add(ToWx(box->GetLBText(i)));
            if (c->GetStrings() != items) c->Set(items);
            if (c->GetSelection() != box->GetCurSel()) c->SetSelection(box->GetCurSel());
        }
        break;
    default: break;
    }
}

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
            if (m.GetExStyle() & WS_EX_TOOLWINDOW) style |= wxFRAME_TOOL_WINDOW;
            if (parent) style |= wxFRAME_FLOAT_ON_PARENT;
            w = new ModelTop<wxDialog>(host, parent, style);
        } else {
            if (m.GetStyle() & WS_THICKFRAME) style |= wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxMINIMIZE_BOX;
            w = new ModelTop<wxFrame>(host, parent, style);
            host->win = w;
            AttachMenuBar(host, w);
        }
        break;
    }
    case Host::Role::Panel:
        if ((w = MakeBarWindow(host, parent, r))) break;
        if (NeedsDecoration(m)) {
            wxWindow* border = MakeDecoration(host, parent, r);
            w = new ModelPanel(host, border, wxRect(DecorationClientOffset(m), r.GetSize()));
            break;
        }
        w = new ModelPanel(host, parent, r);
        break;
    case Host::Role::Native: w = MakeNative(host, parent, r); break;
    case Host::Role::Drawn:
        switch (m.GetKind()) {
        case WndKind::Button: w = new DrawnButton(host, parent, r); break;
        case WndKind::ListView: w = new DrawnList(host, parent, r, border); break;
        case WndKind::Header: w = new DrawnHeader(host, parent, r); break;
        case WndKind::ComboBox: w = new DrawnCombo(host, parent, r); break;
        case WndKind::Spin: w = new DrawnSpin(host, parent, r); break;
        case WndKind::Slider: w = new DrawnSlider(host, parent, r); break;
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

// ---- painting ---------------------------------------------------------------------------------------

namespace {

void PaintGroupBox(CWnd& box, CDC& dc, CSize size) {
    HBRUSH brush = RequestCtlColor(box, dc);
    std::string text = box.GetWindowText();
    CSize ext = dc.GetTextExtent(text.empty() ? std::string("X") : text);
    int top = ext.cy / 2;
    CRect frame(0, top, size.cx, size.cy);
    dc.Draw3dRect(&frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    frame.DeflateRect(1, 1);
    dc.Draw3dRect(&frame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    if (text.empty()) return;
    CRect caption(8, 0, std::min<int>(size.cx - 4, 8 + ext.cx + 4), ext.cy);
    if (brush) dc.FillRect(&caption, brush);
    else dc.FillSolidRect(&caption, GetSysColor(COLOR_BTNFACE));
    dc.SetBkMode(TRANSPARENT);
    caption.left += 2;
    dc.DrawText(text, &caption, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}

void PaintPicture(CStatic& pic, CDC& dc) {
    std::string name = pic.GetBitmapResource();
    int id = std::atoi(name.c_str());
    if (id <= 0) return;
    CBitmap bmp;
    if (!bmp.LoadBitmap(static_cast<UINT>(id))) return;
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap* old = mem.SelectObject(&bmp);
    BITMAP info;
    bmp.GetBitmap(&info);
    dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

void PaintWindowless(CWnd& c, WxDrawSink& sink, CSize size) {
    CDC dc(&sink);
    if (c.GetKind() == WndKind::Button) {
        PaintGroupBox(c, dc, size);
        return;
    }
    DWORD type = c.GetStyle() & SS_TYPEMASK;
    if (auto* pic = dynamic_cast<CStatic*>(&c); pic && type == SS_BITMAP) {
        PaintPicture(*pic, dc);
        return;
    }
    if (type == SS_ETCHEDFRAME) {
        CRect r(0, 0, size.cx, size.cy);
        dc.Draw3dRect(&r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    if (type == SS_BLACKFRAME || type == SS_BLACKRECT) {
        CRect r(0, 0, size.cx, size.cy);
        if (type == SS_BLACKRECT) dc.FillSolidRect(&r, RGB(0, 0, 0));
        else dc.Draw3dRect(&r, RGB(0, 0, 0), RGB(0, 0, 0));
        return;
    }
    c.SendMessage(WM_PAINT);
}

// A report list that draws no rows itself: the rows as plain text in their columns.
void PaintPlainList(CListCtrl& list, CDC& dc) {
    int count = list.GetItemCount();
    int last = std::min(count, list.GetTopIndex() + list.GetCountPerPage() + 1);
    bool focused = CWnd::GetFocus() == &list;
    for (int i = list.GetTopIndex(); i < last; ++i) {
        CRect row;
        list.GetItemRect(i, &row, LVIR_BOUNDS);
        bool selected = list.GetItemState(i, LVIS_SELECTED) && (focused || (list.GetStyle() & LVS_SHOWSELALWAYS));
        if (selected) dc.FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : list.GetTextColor());
        dc.SetBkMode(TRANSPARENT);
        for (int col = 0; col < std::max(1, list.GetColumnCount()); ++col) {
            CRect cell;
            list.GetSubItemRect(i, col, LVIR_BOUNDS, cell);
            if (col == 0) cell.right = cell.left + list.GetColumnWidth(0);
            cell.DeflateRect(4, 0);
            dc.DrawText(list.GetItemText(i, col), &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
}

void PaintSpin(CSpinButtonCtrl& spin, CDC& dc, CSize size) {
    bool horizontal = (spin.GetStyle() & UDS_HORZ) != 0;
    COLORREF arrow = spin.IsWindowEnabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
    for (int half = 0; half < 2; ++half) {
        CRect r = horizontal ? CRect(half * size.cx / 2, 0, (half + 1) * size.cx / 2, size.cy)
                             : CRect(0, half * size.cy / 2, size.cx, (half + 1) * size.cy / 2);
        dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        CPoint c = r.CenterPoint();
        for (int k = 0; k < 3; ++k) {
            int len = 5 - 2 * k;
            if (horizontal) {
                int x = half == 0 ? c.x - 1 + k : c.x + 1 - k;  // left, right
                dc.FillSolidRect(x, c.y - len / 2, 1, len, arrow);
            } else {
                int y = half == 0 ? c.y + 1 - k : c.y - 1 + k;  // up, down
                dc.FillSolidRect(c.x - len / 2, y, len, 1, arrow);
            }
        }
    }
}

void PaintComboBox(CComboBox& box, CDC& dc, CSize size, bool open) {
    CRect all(0, 0, size.cx, size.cy);
    int arrow = std::min<int>(16, size.cx / 3);
    dc.FillSolidRect(&all, GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(&all, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    CRect item(2, 2, size.cx - arrow - 2, size.cy - 2);
    int cur = box.GetCurSel();
    if (cur >= 0 && box.GetParent()) {
        DRAWITEMSTRUCT dis;
        dis.CtlType = ODT_COMBOBOX;
        dis.CtlID = static_cast<UINT>(box.GetDlgCtrlID());
        dis.itemID = static_cast<UINT>(cur);
        dis.itemAction = ODA_DRAWENTIRE;
        bool focused = CWnd::GetFocus() == &box && !open;
        dis.itemState = ODS_COMBOBOXEDIT | (focused ? ODS_FOCUS | ODS_SELECTED : 0) | (box.IsWindowEnabled() ? 0 : ODS_DISABLED);
        dis.hwndItem = &box;
        dis.hDC = &dc;
        dis.rcItem = item;
        dis.itemData = box.GetItemData(cur);
        box.GetParent()->SendMessage(WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
    CRect button(size.cx - arrow - 1, 1, size.cx - 1, size.cy - 1);
    dc.FillSolidRect(&button, GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&button, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    int cx = button.CenterPoint().x, cy = button.CenterPoint().y;
    COLORREF arrowColour = box.IsWindowEnabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_GRAYTEXT);
    for (int k = 0; k < 4; ++k) dc.FillSolidRect(cx - 3 + k, cy - 2 + k, 7 - 2 * k, 1, arrowColour);
}

}  // namespace

void PaintHost(Host& h, wxDC& dc, wxSize size) {
    if (auto* self = dynamic_cast<SelfPainted*>(h.win)) {
        self->PaintTo(dc, size);
        return;
    }
    dc.SetBackground(wxBrush(WxColour(GetSysColor(COLOR_BTNFACE))));
    dc.Clear();
    if (!Alive(h)) return;
    CWnd& m = *h.model;
    CSize sz(size.x, size.y);
    {
        WxDrawSink sink(dc, CPoint(0, 0), sz, FontOfWindow(m));
        Wx().PushSink(&m, &sink);
        CDC cdc(&sink);
        CRect all(0, 0, sz.cx, sz.cy);
        if (auto* list = dynamic_cast<CListCtrl*>(&m)) {
            cdc.FillSolidRect(&all, list->GetBkColor());
            if ((m.GetStyle() & LVS_OWNERDRAWFIXED) && (m.GetStyle() & LVS_TYPEMASK) == LVS_REPORT) m.SendMessage(WM_PAINT);
            else PaintPlainList(*list, cdc);
        } else if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(&m)) {
            PaintSpin(*spin, cdc, sz);
        } else if (auto* slider = dynamic_cast<CSliderCtrl*>(&m)) {
            PaintSlider(*slider, cdc, sz, slider->GetPos(), h.win && wxWindow::FindFocus() == h.win);
        } else if (auto* box = dynamic_cast<CComboBox*>(&m)) {
            auto* combo = dynamic_cast<DrawnCombo*>(h.win);
            PaintComboBox(*box, cdc, sz, combo && combo->IsOpen());
        } else {
            if (m.GetKind() == WndKind::Header) cdc.FillSolidRect(&all, GetSysColor(COLOR_BTNFACE));
            // A dialog is erased with the brush it answers for itself before it paints (a
            // screen that paints a picture over its background relies on it).
            if (m.GetKind() == WndKind::Dialog)
                if (HBRUSH brush = RequestCtlColor(m, cdc); brush && CWnd::IsLive(&m)) cdc.FillRect(&all, brush);
            if (m.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&cdc)) && CWnd::IsLive(&m)) m.SendMessage(WM_PAINT);
            else if (CWnd::IsLive(&m)) m.SendMessage(WM_PAINT);
        }
        Wx().PopSink(&m);
    }
    if (!CWnd::IsLive(&m) || (h.role != Host::Role::Top && h.role != Host::Role::Panel)) return;
    for (CWnd* c : m.GetChildren()) {
        HostPtr ch = Wx().Find(c);
        // Native controls ask their parent for their colours when it paints, as they would
        // when they paint themselves.
        if (ch && ch->role == Host::Role::Native) ApplyCtlColors(*ch);
        if (!ch || ch->role != Host::Role::Windowless || !(c->GetStyle() & WS_VISIBLE)) continue;
        CRect r = c->ImplRef().rect;
        WxDrawSink sink(dc, CPoint(r.left, r.top), CSize(r.Width(), r.Height()), FontOfWindow(*c));
        Wx().PushSink(c, &sink);
        PaintWindowless(*c, sink, CSize(r.Width(), r.Height()));
        Wx().PopSink(c);
    }
}

// ---- dialog keys ----------------------------------------------------------------------------------

namespace {

CWnd* ChildHolding(CWnd& top, CWnd* w) {
    for (; w; w = w->GetParent())
        if (w->GetParent() == &top) return w;
    return nullptr;
}

bool IsPushButton(const CWnd& w) {
    if (w.GetKind() != WndKind::Button) return false;
    DWORD t = w.GetStyle() & BS_TYPEMASK;
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

bool Usable(const CWnd& w) { return CWnd::IsLive(&w) && w.IsWindowVisible() && w.IsWindowEnabled(); }

char MnemonicOf(const std::string& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            char c = text[i + 1];
            return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
    return 0;
}

void MoveTab(CWnd& top, bool back) {
    std::vector<CWnd*> kids = top.GetChildren();
    if (kids.empty()) return;
    CWnd* at = ChildHolding(top, CWnd::GetFocus());
    int n = static_cast<int>(kids.size()), start = back ? 0 : n - 1;
    for (int i = 0; i < n; ++i)
        if (kids[static_cast<size_t>(i)] == at) start = i;
    for (int k = 1; k <= n; ++k) {
        CWnd* c = kids[static_cast<size_t>(((start + (back ? -k : k)) % n + n) % n)];
        if ((c->GetStyle() & WS_TABSTOP) && Usable(*c)) {
            c->SetFocus();
            return;
        }
    }
}

}  // namespace

bool HandleDialogKey(CWnd& top, int code, bool shift, bool alt, bool ctrl, int unicode) {
    CWnd* focus = CWnd::GetFocus();
    CWnd* inside = ChildHolding(top, focus);
    bool isDialog = top.GetKind() == WndKind::Dialog;
    // An open drop-down list takes its own keys.
    if (inside && inside->GetKind() == WndKind::ComboBox) {
        HostPtr h = Wx().Find(inside);
        if (auto* combo = h ? dynamic_cast<DrawnCombo*>(h->win) : nullptr; combo && combo->IsOpen()) return false;
    }
    switch (code) {
    case WXK_ESCAPE:
        if (!isDialog) return false;
        top.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        DeliverPostedMessages();
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: {
        if (!isDialog) return false;
        if (focus && (focus->GetKind() == WndKind::Edit || focus->GetKind() == WndKind::RichEdit) &&
            (focus->GetStyle() & ES_MULTILINE) && (focus->GetStyle() & ES_WANTRETURN))
            return false;
        if (focus && focus->GetKind() == WndKind::ListView) return false;  // the list tells its owner
        if (focus && ChildHolding(top, focus) && IsPushButton(*focus) && Usable(*focus)) {
            focus->SendMessage(BM_CLICK);
        } else {
            auto* dlg = dynamic_cast<CDialog*>(&top);
            int def = dlg ? static_cast<int>(dlg->GetDefID()) : IDOK;
            CWnd* b = top.GetDlgItem(def);
            if (b && IsPushButton(*b)) {
                if (Usable(*b)) b->SendMessage(BM_CLICK);
            } else if (!b) {
                top.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(def), BN_CLICKED), 0);
            }
        }
        DeliverPostedMessages();
        return true;
    }
    case WXK_TAB:
        if (ctrl) return false;
        MoveTab(top, shift);
        return true;
    default: break;
    }
    // Mnemonics: Alt+letter anywhere, the bare letter where the focus does not take text.
    int ch = unicode > 0 && unicode < 128 ? unicode : (code > 0 && code < 128 ? code : 0);
    if (!ch || ctrl || !std::isalnum(ch)) return false;
    bool takesText = focus && (focus->GetKind() == WndKind::Edit || focus->GetKind() == WndKind::RichEdit ||
                               focus->GetKind() == WndKind::ListView || focus->GetKind() == WndKind::ComboBox);
    if (!alt && takesText) return false;
    char key = static_cast<char>(std::toupper(ch));
    std::vector<CWnd*> kids = top.GetChildren();
    for (size_t i = 0; i < kids.size(); ++i) {
        CWnd* c = kids[i];
        if (!Usable(*c) || MnemonicOf(c->GetWindowText()) != key) continue;
        if (c->GetKind() == WndKind::Button && (c->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX) {
            c->SetFocus();
            if (Usable(*c)) c->SendMessage(BM_CLICK);
            DeliverPostedMessages();
            return true;
        }
        if (c->GetKind() == WndKind::Static || c->GetKind() == WndKind::Button) {
            // A label's letter moves to the control that follows it.
            for (size_t j = i + 1; j < kids.size(); ++j)
                if ((kids[j]->GetStyle() & WS_TABSTOP) && Usable(*kids[j])) {
                    kids[j]->SetFocus();
                    return true;
                }
        }
    }
    return false;
}
