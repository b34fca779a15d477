// Our drawn owner-drawn combo box and its drop-down list: the box's owner draws the entries.
// The open list never takes the focus: the keys stay with the box, which steers the list, and a
// press anywhere else closes the list and still reaches the window it was aimed at.
#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxDrawSink.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/toplevel.h>

namespace {

constexpr int kMostRows = 12;  // rows an open list shows before it scrolls

// The first letter or digit of an entry: status markers in front of the text do not count.
int FirstLetterOf(const std::string& text) {
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) return std::toupper(static_cast<unsigned char>(c));
    return 0;
}

// The entry after `from` (wrapping round) whose first letter is `letter`; -1 when none is.
int NextStartingWith(const CComboBox& box, int from, int letter) {
    const int n = box.GetCount();
    for (int k = 1; k <= n; ++k) {
        const int i = ((from + k) % n + n) % n;
        if (FirstLetterOf(box.GetLBText(i)) == letter) return i;
    }
    return -1;
}

// Where a key moves a highlight among n entries: arrows by one, page keys by a page, Home and
// End to either end; -1 for any other key.
int MovedBy(int code, int at, int n, int page) {
    int to = -1;
    switch (code) {
    case WXK_UP: to = at - 1; break;
    case WXK_DOWN: to = at + 1; break;
    case WXK_PAGEUP: to = at - page; break;
    case WXK_PAGEDOWN: to = at + page; break;
    case WXK_HOME: to = 0; break;
    case WXK_END: to = n - 1; break;
    default: return -1;
    }
    return n > 0 ? std::max(0, std::min(n - 1, to)) : -1;
}

class DrawnCombo;

// The rows of an open list with their scroll bar; the entries are painted by the box's owner.
class ComboRows : public wxWindow {
public:
    ComboRows(wxWindow* parent, HostPtr host, const wxSize& size, bool scrolls)
        : wxWindow(parent, wxID_ANY, wxPoint(0, 0), size, (scrolls ? wxVSCROLL | wxALWAYS_SHOW_SB : 0) | wxWANTS_CHARS),
          m_host(std::move(host)) {
        CComboBox* box = Box();
        m_itemH = std::max(8, box ? box->GetItemHeight(0) : 14);
        m_count = box ? box->GetCount() : 0;
        m_rows = std::max(1, std::min(m_count, kMostRows));
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, &ComboRows::OnPaint, this);
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { Hot(RowAt(e.GetY())); });
        // A press on a row only highlights it; the release picks it.
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Hot(RowAt(e.GetY())); });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { PickAt(e.GetY()); });
        Bind(wxEVT_MOUSEWHEEL,
             [this](wxMouseEvent& e) { ScrollTo(m_top - e.GetWheelRotation() / std::max(1, e.GetWheelDelta()) * 3); });
        for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                          wxEVT_SCROLLWIN_THUMBRELEASE})
            Bind(type, &ComboRows::OnScroll, this);
        if (scrolls) SetScrollbar(wxVERTICAL, 0, m_rows, m_count);
        Hot(box ? box->GetCurSel() : -1);
    }
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    int Hot() const { return m_hot; }
    int Rows() const { return m_rows; }
    void Hot(int i) {
        if (i < 0 || i >= m_count) return;
        if (i < m_top) ScrollTo(i);
        if (i >= m_top + m_rows) ScrollTo(i - m_rows + 1);
        if (i != m_hot) {
            m_hot = i;
            Refresh(false);
        }
    }
    // The row under a point of the screen, or -1 outside the rows.
    int RowAtScreen(wxPoint screen) const {
        wxPoint p = ScreenToClient(screen);
        return GetClientRect().Contains(p) ? RowAt(p.y) : -1;
    }
    void PickAt(int y);
    DrawnCombo* owner = nullptr;

private:
    CComboBox* Box() const { return Alive(*m_host) ? dynamic_cast<CComboBox*>(m_host->model) : nullptr; }
    int RowAt(int y) const {
        int i = m_top + y / m_itemH;
        return y >= 0 && i < m_count ? i : -1;
    }
    void ScrollTo(int top) {
        top = std::max(0, std::min(top, m_count - m_rows));
        if (top == m_top) return;
        m_top = top;
        if (HasScrollbar(wxVERTICAL)) SetScrollPos(wxVERTICAL, m_top);
        Refresh(false);
    }
    void OnScroll(wxScrollWinEvent& e) {
        wxEventType t = e.GetEventType();
        if (t == wxEVT_SCROLLWIN_TOP) ScrollTo(0);
        else if (t == wxEVT_SCROLLWIN_BOTTOM) ScrollTo(m_count);
        else if (t == wxEVT_SCROLLWIN_LINEUP) ScrollTo(m_top - 1);
        else if (t == wxEVT_SCROLLWIN_LINEDOWN) ScrollTo(m_top + 1);
        else if (t == wxEVT_SCROLLWIN_PAGEUP) ScrollTo(m_top - m_rows);
        else if (t == wxEVT_SCROLLWIN_PAGEDOWN) ScrollTo(m_top + m_rows);
        else ScrollTo(e.GetPosition());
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
    int m_itemH = 14, m_rows = 1, m_count = 0, m_top = 0, m_hot = -1;
};

// A press outside the open list and its box closes the list; the press goes on to its window.
class PressOutside : public wxEventFilter {
public:
    explicit PressOutside(DrawnCombo* combo) : m_combo(combo) { wxEvtHandler::AddFilter(this); }
    ~PressOutside() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& e) override;
    // The list closed: the filter does nothing more and goes once the event in hand is done
    // (it may be the one that closed the list).
    static void Retire(std::unique_ptr<PressOutside> filter) {
        if (!filter) return;
        filter->m_combo = nullptr;
        if (wxTheApp) wxTheApp->CallAfter([f = filter.release()] { delete f; });
    }

private:
    DrawnCombo* m_combo;
};

class DrawnCombo : public DrawnControl {
public:
    DrawnCombo(HostPtr host, wxWindow* parent, const wxRect& r)
        : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { Toggle(); });
        Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { Toggle(); });
        // A press on the box that is dragged onto the list and let go there picks that row.
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
            if (m_rows && e.LeftIsDown()) m_rows->Hot(m_rows->RowAtScreen(ClientToScreen(e.GetPosition())));
            if (!m_popup && !e.LeftIsDown()) TipForShownEntry();
        });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
            if (!m_rows) return;
            int row = m_rows->RowAtScreen(ClientToScreen(e.GetPosition()));
            if (row >= 0) Pick(row);
        });
        Bind(wxEVT_KEY_DOWN, &DrawnCombo::OnKey, this);
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            Close();
        });
    }
    ~DrawnCombo() override { Close(); }
    bool IsOpen() const { return m_popup != nullptr; }
    // The open list's window and everything in it.
    bool HoldsWindow(const wxWindow* w) const {
        for (; w; w = w->GetParent())
            if (w == this || w == m_popup) return true;
        return false;
    }
    void Pick(int i) {
        CComboBox* box = Box();
        Close(true);
        if (box && Alive(*m_host) && i >= 0 && i < box->GetCount()) {
            box->Choose(i);
            DeliverPostedMessages();
        }
    }
    // Closes the list; the box hears of it unless an entry was picked (the pick closes it).
    void Close(bool picked = false) {
        if (!m_popup) return;
        wxPopupWindow* popup = m_popup;
        m_popup = nullptr;
        m_rows = nullptr;
        PressOutside::Retire(std::move(m_outside));
        if (m_top) m_top->Unbind(wxEVT_ACTIVATE, &DrawnCombo::OnTopActivate, this);
        if (m_top) m_top->Unbind(wxEVT_MOVE, &DrawnCombo::OnTopMove, this);
        m_top = nullptr;
        popup->Hide();
        popup->Destroy();
        if (CComboBox* box = Box(); box && !picked) box->ShowDropDown(FALSE);
        Refresh(false);
    }

private:
    CComboBox* Box() const { return Alive(*m_host) ? dynamic_cast<CComboBox*>(m_host->model) : nullptr; }
    // The entry shown in the closed box, when it is wider than its room there, shows whole in a
    // tip (a box of fixed width cut "RB 31 Brandstett"). The two-character marker of the
    // program's entries is drawn as its picture, not as text.
    void TipForShownEntry() {
        CComboBox* box = Box();
        std::string tip;
        if (box && box->GetCurSel() >= 0) {
            std::string text = box->GetLBText(box->GetCurSel());
            const bool marked =
                text.size() >= 2 && text[0] == text[1] && std::string("*$#&%").find(text[0]) != std::string::npos;
            if (marked) text.erase(0, 2);
            const wxSize size = GetClientSize();
            // The box's frame, its arrow and the entry's picture, as PaintComboBox and the
            // program's combo draw them.
            const int room = size.x - std::min(16, size.x / 3) - 4 - 15 - 2;
            if (!text.empty() && WxTextExtent(MeasuringDC(), text, FontOfWindow(*box)).cx > room) tip = text;
        }
        if (tip == m_tip) return;
        m_tip = tip;
        if (tip.empty()) UnsetToolTip();
        else SetToolTip(ToWx(tip));
    }
    std::string m_tip;

    void Toggle() {
        if (!m_tip.empty()) {
            m_tip.clear();
            UnsetToolTip();
        }
        CComboBox* box = Box();
        if (!box || !box->IsWindowEnabled()) return;
        if (m_popup) {
            Close();
            return;
        }
        SetFocus();
        FocusToModel(*m_host);
        if (!Box() || box->GetCount() == 0) return;
        box->ShowDropDown(TRUE);
        const int itemH = std::max(8, box->GetItemHeight(0));
        const int rows = std::max(1, std::min(box->GetCount(), kMostRows));
        m_popup = new wxPopupWindow(this, wxBORDER_SIMPLE);
        m_popup->SetClientSize(GetSize().x, rows * itemH);
        m_rows = new ComboRows(m_popup, m_host, m_popup->GetClientSize(), box->GetCount() > rows);
        m_rows->owner = this;
        m_popup->Position(ClientToScreen(wxPoint(0, 0)), wxSize(0, GetSize().y));
        m_popup->Show();
        m_outside = std::make_unique<PressOutside>(this);
        // The list belongs where the box is: it closes when the window moves or goes inactive.
        m_top = wxGetTopLevelParent(this);
        if (m_top) m_top->Bind(wxEVT_ACTIVATE, &DrawnCombo::OnTopActivate, this);
        if (m_top) m_top->Bind(wxEVT_MOVE, &DrawnCombo::OnTopMove, this);
        Refresh(false);
    }
    void OnTopActivate(wxActivateEvent& e) {
        e.Skip();
        if (!e.GetActive()) CallAfter([this] { Close(); });
    }
    void OnTopMove(wxMoveEvent& e) {
        e.Skip();
        CallAfter([this] { Close(); });
    }
    void OnKey(wxKeyEvent& e) {
        CComboBox* box = Box();
        if (!box) return e.Skip();
        const int code = e.GetKeyCode(), n = box->GetCount();
        const int letter =
            (code < 128 && std::isalnum(code) && !e.ControlDown() && !e.AltDown()) ? std::toupper(code) : 0;
        if ((code == WXK_DOWN && e.AltDown()) || (code == WXK_UP && e.AltDown()) || code == WXK_F4) {
            Toggle();
            return;
        }
        if (m_rows) {
            const int hot = m_rows->Hot();
            if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
                Pick(hot);
            } else if (code == WXK_ESCAPE) {
                Close();
            } else if (int to = MovedBy(code, hot, n, m_rows->Rows()); to >= 0) {
                m_rows->Hot(to);
            } else if (letter) {
                m_rows->Hot(NextStartingWith(*box, hot, letter));
            } else {
                // Tab and the rest: the list closes and the key goes on.
                Close();
                e.Skip();
            }
            return;
        }
        int to = MovedBy(code, box->GetCurSel(), n, kMostRows);
        if (to < 0 && letter) to = NextStartingWith(*box, box->GetCurSel(), letter);
        if (to < 0) return e.Skip();
        if (to != box->GetCurSel()) box->Choose(to);
        DeliverPostedMessages();
    }
    wxPopupWindow* m_popup = nullptr;
    ComboRows* m_rows = nullptr;
    wxWindow* m_top = nullptr;
    std::unique_ptr<PressOutside> m_outside;
};

void ComboRows::PickAt(int y) {
    int i = m_top + y / m_itemH;
    if (owner && y >= 0 && i < m_count) owner->Pick(i);
}

int PressOutside::FilterEvent(wxEvent& e) {
    const wxEventType t = e.GetEventType();
    if (t == wxEVT_LEFT_DOWN || t == wxEVT_RIGHT_DOWN || t == wxEVT_MIDDLE_DOWN || t == wxEVT_LEFT_DCLICK) {
        auto* w = wxDynamicCast(e.GetEventObject(), wxWindow);
        if (m_combo && !m_combo->HoldsWindow(w)) m_combo->Close();
    }
    return Event_Skip;
}

}  // namespace

wxWindow* MakeDrawnCombo(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    return new DrawnCombo(host, parent, r);
}

bool IsDroppedDown(const wxWindow* w) {
    auto* combo = dynamic_cast<const DrawnCombo*>(w);
    return combo && combo->IsOpen();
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
        dis.itemState =
            ODS_COMBOBOXEDIT | (focused ? ODS_FOCUS | ODS_SELECTED : 0) | (box.IsWindowEnabled() ? 0 : ODS_DISABLED);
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
