// Our drawn owner-drawn combo box and its drop-down list: the box's owner draws the entries.
#include <algorithm>
#include <functional>

#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/wx/WxControlParts.h"
#include "platform/wx/WxDrawSink.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/popupwin.h>

namespace {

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
            m_top =
                std::max(0, std::min(m_top - e.GetWheelRotation() / std::max(1, e.GetWheelDelta()) * 3, n - m_rows));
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

class DrawnCombo : public DrawnControl {
public:
    DrawnCombo(HostPtr host, wxWindow* parent, const wxRect& r)
        : DrawnControl(std::move(host), parent, r, wxBORDER_NONE) {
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
        m_popup = new ComboPopup(this, m_host, [this] {
            m_popup = nullptr;
            Refresh(false);
        });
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
