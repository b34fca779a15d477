/*
 * Paints header titles inside a saved device context, so the clipping and colours set for one
 * title do not reach the next. SetOwnerDraw has to mark a column first; DrawItem then reads its
 * title and format back and hands them to DrawHeaderItem.
 */
#include "controls/MarrHeader.h"

#include "platform/Gdi.h"

CMarrHeader::CMarrHeader() = default;
CMarrHeader::~CMarrHeader() = default;

void CMarrHeader::DrawHeaderItem(CDC* dc, CRect item, const std::string& text, int format, UINT state) {
    const int saved = dc->SaveDC();
    dc->IntersectClipRect(item);
    CBrush back(m_crBack);
    dc->FillRect(&item, &back);

    // At most 255 characters of a title are read.
    const std::string title = text.size() > 255 ? text.substr(0, 255) : text;
    UINT flags = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;
    if ((format & HDF_JUSTIFYMASK) == HDF_CENTER) flags |= DT_CENTER;
    else if ((format & HDF_JUSTIFYMASK) == HDF_RIGHT) flags |= DT_RIGHT;
    else flags |= DT_LEFT;

    // Two blanks stay free on either side; ColumnFit counts the same four blanks when it measures
    // a title.
    const int inset = 2 * dc->GetTextExtent(" ").cx;
    CRect area = item;
    if (state == ODS_SELECTED) area.OffsetRect(1, 2);
    area.DeflateRect(inset, 0);
    if (area.left < area.right) {
        dc->SetTextColor(m_crText);
        dc->SetBkColor(m_crBack);
        dc->DrawText(title, &area, flags);
    }
    dc->RestoreDC(saved);
}

void CMarrHeader::SetOwnerDraw(int column) {
    HDITEM item;
    item.mask = HDI_FORMAT;
    if (!GetItem(column, &item)) return;
    // The format is read first so that the column's alignment bits survive the added flag.
    item.fmt |= HDF_OWNERDRAW;
    SetItem(column, &item);
    Invalidate();
}

void CMarrHeader::DrawItem(LPDRAWITEMSTRUCT dis) {
    const int index = static_cast<int>(dis->itemID);
    if (index < 0 || index >= GetItemCount()) return;
    DrawHeaderItem(CDC::FromHandle(dis->hDC), dis->rcItem, GetItemText(index), GetItemFormat(index), dis->itemState);
}
