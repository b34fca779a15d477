#include "editor/program/TileCombo.h"

#include <algorithm>
#include <cstring>

#include "platform/Gdi.h"

CTileCombo::TileSource CTileCombo::TileFor(int tileNumber, int place) {
    constexpr int kNumberedPerRow = 10, kNumberedTiles = 40;
    constexpr int kPositionPerRow = 7, kBlockTiles = 28, kLowerBlockTop = 44;
    TileSource s;
    if (tileNumber >= kFirstNumberedTile && tileNumber <= kLastNumberedTile) {
        const int t = tileNumber - 1;
        // The picture holds 40 tiles; a number beyond them has no tile to show.
        if (t >= kNumberedTiles) return s;
        s.picture = kNumberedTilePicture;
        s.x = (t % kNumberedPerRow) * kNumberedTileWidth;
        s.y = (t / kNumberedPerRow) * kTileHeight;
        s.width = kNumberedTileWidth;
    } else if (tileNumber == kGroupTiles || tileNumber == kPositionTiles) {
        if (place < 0 || place >= kBlockTiles) return s;
        s.picture = kPositionTilePicture;
        s.x = (place % kPositionPerRow) * kPositionTileWidth;
        s.y = (place / kPositionPerRow) * kTileHeight + (tileNumber == kPositionTiles ? kLowerBlockTop : 0);
        s.width = kPositionTileWidth;
    }
    return s;
}

COLORREF CTileCombo::StripeColor(int selection, int place) {
    // The remainders keep the sign of the dividend, so with no selection (-1) the odd places
    // take the first stripe.
    return (selection % 2 + place) % 2 == 0 ? kFirstStripe : kSecondStripe;
}

std::string CTileCombo::WithoutMarker(const std::string& text) {
    static const char* const kMarkers[] = {"**", "$$", "##", "&&", "%%"};
    for (const char* m : kMarkers)
        if (text.compare(0, 2, m) == 0) return text.substr(2);
    return text;
}

void CTileCombo::DrawItem(LPDRAWITEMSTRUCT dis) {
    const int place = static_cast<int>(dis->itemID);
    std::string text;
    if (GetSafeHwnd() && place >= 0 && place < GetCount()) text = GetLBText(place);
    DrawEntry(CDC::FromHandle(dis->hDC), place, text, dis->rcItem, dis->itemState);
}

void CTileCombo::DrawEntry(CDC* dc, int place, const std::string& text, CRect rect, UINT state) {
    COLORREF back, fore;
    if ((state & ODS_SELECTED) && !(state & ODS_DISABLED)) {
        back = GetSysColor(COLOR_HIGHLIGHT);
        fore = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        back = StripeColor(GetSafeHwnd() ? GetCurSel() : -1, place);
        // A list that cannot be opened says so as the editor's disabled buttons do.
        fore = state & ODS_DISABLED ? kDisabledText : kText;
    }
    CBrush brush(back);
    dc->FillRect(&rect, &brush);
    const COLORREF oldText = dc->SetTextColor(fore);
    const COLORREF oldBk = dc->SetBkColor(back);

    int left = rect.left;
    const TileSource tile = TileFor(m_nTile, place);
    if (!tile.Empty() && place >= 0) {
        // Tiles sit three pixels below the entry's top (less in a list too short for that).
        const int top = rect.top + std::clamp((rect.Height() - kTileHeight) / 2, 0, 3);
        CBitmap picture;
        if (picture.LoadBitmap(tile.picture)) {
            CDC mem;
            mem.CreateCompatibleDC(dc);
            CBitmap* old = mem.SelectObject(&picture);
            dc->BitBlt(left + 1, top, tile.width, kTileHeight, &mem, tile.x, tile.y, SRCCOPY);
            mem.SelectObject(old);
            mem.DeleteDC();
        }
        left += 1 + tile.width;
    }
    CRect area(left + 2, rect.top + 1, std::max(left + 2, rect.right - 2), rect.bottom - 1);
    dc->DrawText(WithoutMarker(text), &area, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBk);
}

// Texts compare by their bytes after the marker, the same on every machine.
int CTileCombo::CompareItem(LPCOMPAREITEMSTRUCT cis) {
    auto text = [](ULONG_PTR data) {
        const char* t = reinterpret_cast<const char*>(data);
        return WithoutMarker(t ? t : "");
    };
    const int r = std::strcmp(text(cis->itemData1).c_str(), text(cis->itemData2).c_str());
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}
