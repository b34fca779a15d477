// Our drawn report list and its header: mouse and keys go to the model list, the scroll bar
// follows its rows; a click on a header column tells the list's owner.
#include <algorithm>
#include <memory>

#include "platform/DC.h"
#include "platform/ListCtrl.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxDrawSink.h"

namespace {

// Passes wx mouse, key and scroll events to a CListCtrl model and paints plain rows from that
// model. Each handler looks the model up again through the host, because it can be gone by the
// time an event arrives. Wheel and scroll bar moves both end in ScrollRows, which scrolls the
// model and asks for a repaint; AfterPaint then brings the bar into line with the model. Mouse and
// key handlers call DeliverPostedMessages after the model has had its message, so that work it
// posted is not left waiting.
UINT VirtualKey(int code) { return VirtualKeyOf(code); }

class DrawnList : public DrawnControl {
public:
    // wxVSCROLL is added to whatever style the caller gives, since the SetScrollbar call in
    // AfterPaint needs a window made with a vertical bar.
    DrawnList(HostPtr host, wxWindow* parent, const wxRect& r, long style)
        : DrawnControl(std::move(host), parent, r, style | wxVSCROLL) {
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Mouse(WM_LBUTTONDOWN, e); });
        Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { Mouse(WM_LBUTTONUP, e); });
        Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) { Mouse(WM_LBUTTONDBLCLK, e); });
        Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& e) { Mouse(WM_RBUTTONDOWN, e); });
        Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) {
            // One notch moves three rows. wx counts a roll away from the user as positive, and
            // that must lower the top row, hence the minus: -120 / 120 * 3 = -3. The max keeps a
            // delta of 0 from being a divisor.
            int rows = -e.GetWheelRotation() / std::max(1, e.GetWheelDelta()) * 3;
            ScrollRows(rows);
        });
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { TipFor(e.GetPosition()); });
        // A negative x matches no cell, so TipFor ends with an empty tip and takes down the one
        // showing.
        Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { TipFor(wxPoint(-1, -1)); });
        Bind(wxEVT_KEY_DOWN, &DrawnList::OnKey, this);
        for (auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
                          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK,
                          wxEVT_SCROLLWIN_THUMBRELEASE})
            Bind(type, &DrawnList::OnScroll, this);
    }

private:
    CListCtrl* List() const { return Alive(*m_host) ? dynamic_cast<CListCtrl*>(m_host->model) : nullptr; }
    void Mouse(UINT msg, wxMouseEvent& e) {
        // Declared outside the if so that the scope lasts until Mouse returns, across the message
        // sent to the model.
        std::unique_ptr<PressScope> press;
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
            press = std::make_unique<PressScope>(m_bornInPress, e, *this);
            if (press->Stray()) return;
            // A press may open a screen over the list: the tip of the row pressed would stay
            // on top of it, over its controls, until the pointer moved again.
            DropTip();
        }
        if (!Alive(*m_host) || !m_host->model->IsWindowEnabled()) return;
        if (msg != WM_LBUTTONUP) SetFocus();
        m_host->model->SendMessage(msg, 0, PointParam(e.GetPosition()));
        DeliverPostedMessages();
    }
    // Scrolls by whole rows, never past the last page: the last row stays at the bottom.
    void ScrollRows(int rows) {
        CListCtrl* list = List();
        if (!list || rows == 0) return;
        const int top = list->GetTopIndex(), page = std::max(1, list->GetCountPerPage());
        // With 100 rows, a page of 20 and the top at 75, a step of 10 gives min(85, 80) = 80. With
        // 5 rows the inner min is negative and the max lifts it to 0, so a short list stays at its
        // top.
        const int target = std::max(0, std::min(top + rows, list->GetItemCount() - page));
        if (target == top) return;
        list->Scroll(CSize(0, (target - top) * list->GetRowHeight()));
        Refresh(false);
    }
    // A cell whose text runs past the visible part of the list shows it whole in a tip. The
    // two-character row markers of the program's lists are not part of the text.
    void TipFor(wxPoint p) {
        CListCtrl* list = List();
        std::string tip;
        if (list && p.x >= 0) {
            const int item = list->HitTest(CPoint(p.x, p.y));
            const wxSize client = GetClientSize();
            for (int col = 0; item >= 0 && col < std::max(1, list->GetColumnCount()); ++col) {
                CRect cell;
                if (!list->GetSubItemRect(item, col, LVIR_BOUNDS, cell)) break;
                // With LVIR_BOUNDS the rectangle of column 0 covers the whole row, so it is cut to
                // the column's own width; a list without columns keeps the whole row as its one
                // cell.
                if (col == 0 && list->GetColumnCount() > 0) cell.right = cell.left + list->GetColumnWidth(0);
                if (p.x < cell.left || p.x >= cell.right) continue;
                std::string text = list->GetItemText(item, col);
                // "**Total" is measured and shown as "Total". Both characters must be equal, so a
                // single "*" or "$" stays part of the text.
                if (text.size() >= 2 && text[0] == text[1] && (text[0] == '*' || text[0] == '$' || text[0] == '#'))
                    text.erase(0, 2);
                // Only the part inside the client area counts: a cell from 150 to 400 in a client
                // 300 wide shows 150 pixels. A text 130 wide then gets a tip, as 130 + 24 is more
                // than 150.
                const int shown = std::min<int>(cell.right, client.x) - std::max<int>(cell.left, 0);
                if (!text.empty() && WxTextExtent(MeasuringDC(), text, FontOfWindow(*list)).cx + 24 > shown) tip = text;
                break;
            }
        }
        // Motion events come in a stream; the window's tip is touched only when its text changes.
        if (tip == m_tip) return;
        m_tip = tip;
        if (tip.empty()) UnsetToolTip();
        else SetToolTip(ToWx(tip));
    }
    void DropTip() {
        if (m_tip.empty()) return;
        // Cleared together with the window's tip, so that the next TipFor over the same cell sees
        // a difference and sets it again.
        m_tip.clear();
        UnsetToolTip();
    }
    std::string m_tip;
    void OnScroll(wxScrollWinEvent& e) {
        CListCtrl* list = List();
        if (!list || e.GetOrientation() != wxVERTICAL) return;
        int top = list->GetTopIndex(), page = std::max(1, list->GetCountPerPage()), count = list->GetItemCount();
        int target = top;
        // Thumb events fall through to the last branch, where GetPosition is already a row number
        // because AfterPaint sets up the bar in rows.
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
        // Tab and Escape are skipped so that they go on through wx, as do keys VirtualKey does not
        // know. Return goes to the list's parent as NM_RETURN and not to the list as a key.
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
            // The bar works in rows: top is the position and page the thumb's size. A range of 0
            // takes the bar away when all rows fit.
            SetScrollbar(wxVERTICAL, top, page, count > page ? count : 0, true);
        }
    }
    // No list gives -1 for these (page is at least 1), so the first paint sets the bar.
    int m_count = -1, m_page = -1, m_top = -1;
};

class DrawnHeader : public DrawnControl {
public:
    DrawnHeader(HostPtr host, wxWindow* parent, const wxRect& r)
        : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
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
            // The right edge belongs to the next column: with columns 0 to 80 and 80 to 200, x =
            // 80 is column 1.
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

}  // namespace

wxWindow* MakeDrawnList(const HostPtr& host, wxWindow* parent, const wxRect& r, long style) {
    return new DrawnList(host, parent, r, style);
}

wxWindow* MakeDrawnHeader(const HostPtr& host, wxWindow* parent, const wxRect& r) {
    return new DrawnHeader(host, parent, r);
}

void PaintPlainList(CListCtrl& list, CDC& dc) {
    int count = list.GetItemCount();
    // One row beyond the full page is painted, for the row partly visible at the bottom: top 10
    // and page 5 give rows 10 to 15, or fewer if the list ends sooner.
    int last = std::min(count, list.GetTopIndex() + list.GetCountPerPage() + 1);
    bool focused = CWnd::GetFocus() == &list;
    for (int i = list.GetTopIndex(); i < last; ++i) {
        CRect row;
        list.GetItemRect(i, &row, LVIR_BOUNDS);
        // A selection shows only while the list has the focus, unless its style asks for it to
        // stay visible.
        bool selected = list.GetItemState(i, LVIS_SELECTED) && (focused || (list.GetStyle() & LVS_SHOWSELALWAYS));
        if (selected) dc.FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : list.GetTextColor());
        dc.SetBkMode(TRANSPARENT);
        for (int col = 0; col < std::max(1, list.GetColumnCount()); ++col) {
            CRect cell;
            list.GetSubItemRect(i, col, LVIR_BOUNDS, cell);
            if (col == 0) cell.right = cell.left + list.GetColumnWidth(0);
            cell.DeflateRect(4, 0);
            dc.DrawText(list.GetItemText(i, col), &cell,
                        DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    }
}
