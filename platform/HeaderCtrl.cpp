/*
 * Keeps a report list's columns as per-window state and paints them as a row of cells. The
 * queries, SetItem and the paint code all reach the column vector through Items(), so a change
 * shows in the next query or paint. SetItem also reports the change and invalidates the header and
 * its parent; code that writes through Items() directly gets neither. Cell positions are not
 * stored: GetItemRect adds up the widths on each call, and painting uses those same rectangles.
 */
#include "platform/HeaderCtrl.h"

#include <algorithm>
#include <cstring>

#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/WindowImpl.h"

namespace {
struct HeaderState : ControlState {
    std::vector<CHeaderCtrl::Item> items;
};
}  // namespace

std::vector<CHeaderCtrl::Item>& CHeaderCtrl::Items() { return StateOf<HeaderState>(*this).items; }
const std::vector<CHeaderCtrl::Item>& CHeaderCtrl::Items() const { return StateOf<HeaderState>(*this).items; }

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(Items().size()); }

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    if (index < 0 || index >= GetItemCount() || !item) return FALSE;
    const Item& it = Items()[static_cast<size_t>(index)];
    // Fields whose mask bit is clear keep whatever the caller had in them.
    if (item->mask & HDI_WIDTH) item->cxy = it.width;
    if (item->mask & HDI_FORMAT) item->fmt = it.fmt;
    if (item->mask & HDI_LPARAM) item->lParam = it.data;
    if ((item->mask & HDI_TEXT) && item->pszText && item->cchTextMax > 0) {
        // cchTextMax counts the terminator, so one place is held back: for "Amount" and a buffer
        // of 4, n is min(6, 3) = 3 and the caller gets "Amo".
        size_t n = std::min(it.text.size(), static_cast<size_t>(item->cchTextMax - 1));
        std::memcpy(item->pszText, it.text.data(), n);
        item->pszText[n] = '\0';
    }
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
    if (index < 0 || index >= GetItemCount() || !item) return FALSE;
    Item& it = Items()[static_cast<size_t>(index)];
    // A negative width is stored as 0; GetItemRect sums widths, so a negative one would pull the
    // later columns left.
    if (item->mask & HDI_WIDTH) it.width = std::max(0, item->cxy);
    if (item->mask & HDI_FORMAT) it.fmt = item->fmt;
    if (item->mask & HDI_LPARAM) it.data = item->lParam;
    if ((item->mask & HDI_TEXT) && item->pszText) it.text = item->pszText;
    NotifyChanged(WindowChange::Content);
    Invalidate();
    if (CWnd* list = GetParent()) list->Invalidate();
    return TRUE;
}

std::string CHeaderCtrl::GetItemText(int index) const {
    return index >= 0 && index < GetItemCount() ? Items()[static_cast<size_t>(index)].text : "";
}
int CHeaderCtrl::GetItemFormat(int index) const {
    return index >= 0 && index < GetItemCount() ? Items()[static_cast<size_t>(index)].fmt : 0;
}
int CHeaderCtrl::GetItemWidth(int index) const {
    return index >= 0 && index < GetItemCount() ? Items()[static_cast<size_t>(index)].width : 0;
}

int CHeaderCtrl::Height() const { return CurrentBackend().DialogBaseUnits(GetFontSpec()).cy + 4; }

BOOL CHeaderCtrl::GetItemRect(int index, LPRECT rect) const {
    if (index < 0 || index >= GetItemCount() || !rect) return FALSE;
    // The left edge is the sum of the widths before the item: with widths 80, 50 and 30, item 2
    // spans x 130 to 160.
    int x = 0;
    for (int i = 0; i < index; ++i) x += Items()[static_cast<size_t>(i)].width;
    *rect = CRect(x, 0, x + Items()[static_cast<size_t>(index)].width, Height());
    return TRUE;
}

LRESULT CHeaderCtrl::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_PAINT) return CWnd::DefWindowProc(msg, wParam, lParam);
    // Owner-drawn items are drawn by whoever owns the header (the list hands them back).
    CPaintDC dc(this);
    for (int i = 0; i < GetItemCount(); ++i) {
        CRect r;
        GetItemRect(i, &r);
        if (Items()[static_cast<size_t>(i)].fmt & HDF_OWNERDRAW) {
            DRAWITEMSTRUCT dis;
            dis.CtlType = ODT_HEADER;
            dis.CtlID = 0;
            dis.itemID = static_cast<UINT>(i);
            dis.hwndItem = this;
            dis.hDC = &dc;
            dis.rcItem = r;
            // The struct and the DC live in this stack frame, so the parent has to draw within the
            // call and keep no pointer to either. Without a parent the cell stays undrawn.
            if (CWnd* p = GetParent()) p->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
        } else {
            dc.DrawText(Items()[static_cast<size_t>(i)].text, &r, DT_SINGLELINE | DT_VCENTER);
        }
    }
    ImplRef().invalid = false;
    return 0;
}
