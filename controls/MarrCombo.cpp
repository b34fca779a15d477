/*
 * Draws and orders drop-down entries whose first two characters may be a status marker. DrawItem
 * fetches the entry's text and DrawEntry paints it; CompareItem ranks two entries for sorting.
 * Both split the text through MarkerOf and Shown, so entries sort by what is shown.
 */
#include "controls/MarrCombo.h"

#include <algorithm>
#include <cstring>

#include "controls/MarrList.h"
#include "platform/Gdi.h"

CMarrCombo::CMarrCombo() = default;
CMarrCombo::~CMarrCombo() = default;

int CMarrCombo::MarkerOf(const std::string& text) {
    static const char* const kMarkers[] = {"**", "$$", "##", "&&", "%%"};
    for (int m = 0; m < 5; ++m)
        if (text.compare(0, 2, kMarkers[m]) == 0) return m + 1;
    return 0;
}

std::string CMarrCombo::Shown(const std::string& text) { return MarkerOf(text) ? text.substr(2) : text; }

// Entries compare by their bytes after the marker, case-sensitively, the same on every
// machine.
int CMarrCombo::CompareItem(LPCOMPAREITEMSTRUCT cis) {
    // The item data are read as pointers to text, null counting as empty. The cut to 255 comes
    // before the marker is dropped, in the same order as in DrawEntry.
    auto read = [](ULONG_PTR data) {
        const char* t = reinterpret_cast<const char*>(data);
        std::string s = t ? t : "";
        return Shown(s.size() > 255 ? s.substr(0, 255) : s);
    };
    const int r = std::strcmp(read(cis->itemData1).c_str(), read(cis->itemData2).c_str());
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

void CMarrCombo::DrawItem(LPDRAWITEMSTRUCT dis) {
    const int index = static_cast<int>(dis->itemID);
    std::string text;
    if (GetSafeHwnd() && index >= 0 && index < GetCount()) text = GetLBText(index);
    // With no entry chosen itemID is -1: an empty text is drawn on the stripe of entry 0.
    DrawEntry(CDC::FromHandle(dis->hDC), index < 0 ? 0 : index, text, dis->rcItem, dis->itemState);
}

void CMarrCombo::DrawEntry(CDC* dc, int index, const std::string& text, CRect rect, UINT state) {
    const std::string full = text.size() > 255 ? text.substr(0, 255) : text;
    const int marker = MarkerOf(full);
    const std::string shown = Shown(full);

    // A list that cannot be opened shows its entry greyed and never highlighted, or it would
    // look as if it took a choice.
    const bool disabled = (state & ODS_DISABLED) != 0;
    COLORREF back, fore;
    if ((state & ODS_SELECTED) && !disabled) {
        back = GetSysColor(COLOR_HIGHLIGHT);
        fore = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        const COLORREF window = GetSysColor(COLOR_WINDOW);
        back = m_pColors ? (index % 2 == 0 ? m_pColors->stripe1 : m_pColors->stripe2) : window;
        fore = disabled ? GetSysColor(COLOR_GRAYTEXT)
            : m_pColors ? m_pColors->dropDownText
                        : GetSysColor(COLOR_WINDOWTEXT);
    }
    CBrush brush(back);
    dc->FillRect(&rect, &brush);
    const COLORREF oldText = dc->SetTextColor(fore);
    const COLORREF oldBk = dc->SetBkColor(back);

    int left = rect.left + 2;
    if (!m_bNoPictures) {
        // Pictures sit in 12-pixel slots by marker number. Numbers 0 and 1 take a 7 by 7 piece
        // from inside the slot (marker 1 from x 14, y 2); the others take 11 by 11 from its corner
        // (marker 3 from x 36), so their text starts 4 pixels further right.
        if (marker <= 1) {
            CMarrList::DrawPicture(dc, kStatusPictures, rect.left + 1, rect.top + 2, 7, 7, marker * 12 + 2, 2);
            left = rect.left + 11;
        } else {
            CMarrList::DrawPicture(dc, kStatusPictures, rect.left + 1, rect.top, 11, 11, marker * 12, 0);
            left = rect.left + 15;
        }
    }
    // In a box narrower than the picture the text area becomes empty instead of turning inside
    // out.
    CRect area(left, rect.top + 1, std::max(left, rect.right - 2), rect.bottom - 1);
    dc->DrawText(shown, &area, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);

    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBk);
}
