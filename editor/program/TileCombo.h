#pragma once
// CTileCombo: every drop-down list of the editor. It paints its entries on the editor's two
// stripe colours and can put a small picture tile before each entry's text: one numbered tile
// on every entry (the pick lists of the draft order) or each entry's own position or group tile
// (the position list of the Choose Player screen). Sorted lists compare their texts without the
// two-character markers an entry may begin with.
#include <string>

#include "platform/ComboBox.h"

class CDC;

class CTileCombo : public CComboBox {
public:
    // Tile numbers.
    static constexpr int kNoTile = 0;
    static constexpr int kFirstNumberedTile = 1;  // 1-99: tile n - 1 of the numbered tiles
    static constexpr int kLastNumberedTile = 99;
    static constexpr int kGroupTiles = 100;  // each entry: its place's tile of the group block
    static constexpr int kPositionTiles = 101;  // ... of the position block

    // Pictures the tiles are cut from.
    static constexpr UINT kNumberedTilePicture = 130;  // 230 x 44: tiles of 23 x 11, ten a row
    static constexpr UINT kPositionTilePicture = 133;  // 224 x 88: tiles of 32 x 11, seven a row
    static constexpr int kNumberedTileWidth = 23;
    static constexpr int kPositionTileWidth = 32;
    static constexpr int kTileHeight = 11;

    static constexpr COLORREF kFirstStripe = RGB(255, 255, 191);
    static constexpr COLORREF kSecondStripe = RGB(255, 255, 223);
    static constexpr COLORREF kText = RGB(0, 0, 159);
    static constexpr COLORREF kDisabledText = RGB(159, 223, 223);  // as the disabled buttons

    int m_nTile = kNoTile;

    // Where an entry's tile comes from; an empty source draws no tile.
    struct TileSource {
        UINT picture = 0;
        int x = 0, y = 0, width = 0;
        bool Empty() const { return width == 0; }
    };
    static TileSource TileFor(int tileNumber, int place);
    // The background of an unselected entry: the selected entry and every second one from it
    // take the first stripe (with nothing selected, the odd places do).
    static COLORREF StripeColor(int selection, int place);
    // The text without a leading two-character marker ("**", "$$", "##", "&&", "%%").
    static std::string WithoutMarker(const std::string& text);

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    int CompareItem(LPCOMPAREITEMSTRUCT cis) override;

    // Draws entry `place` with its text in `rect`.
    void DrawEntry(CDC* dc, int place, const std::string& text, CRect rect, UINT state);
};
