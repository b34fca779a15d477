// The editor's drop-down list: where each tile comes from, the stripes, the markers, and what
// an entry draws.
#include <gtest/gtest.h>

#include "editor/program/TileCombo.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/RecordingSink.h"

namespace {

TEST(TileCombo, TilesComeFromTheirPictureCells) {
    const struct {
        int tile, place;
        UINT picture;
        int x, y, width;
    } cases[] = {
        {1, 0, 130, 0, 0, 23},  // pick 1: the first cell, whatever the entry
        {1, 17, 130, 0, 0, 23},      {11, 3, 130, 0, 11, 23},  // pick 11 starts the second row of ten
        {32, 0, 130, 23, 33, 23},    {100, 5, 133, 160, 0, 32},  // group C: upper block, place 5
        {100, 15, 133, 32, 22, 32},  // group S: third row of seven
        {101, 8, 133, 32, 55, 32},  // position C: lower block from row 44, place 8
        {101, 26, 133, 160, 77, 32},  // FS
    };
    for (const auto& c : cases) {
        const CTileCombo::TileSource s = CTileCombo::TileFor(c.tile, c.place);
        EXPECT_EQ(s.picture, c.picture) << c.tile << "/" << c.place;
        EXPECT_EQ(s.x, c.x) << c.tile << "/" << c.place;
        EXPECT_EQ(s.y, c.y) << c.tile << "/" << c.place;
        EXPECT_EQ(s.width, c.width) << c.tile << "/" << c.place;
    }
    EXPECT_TRUE(CTileCombo::TileFor(0, 3).Empty());
    EXPECT_TRUE(CTileCombo::TileFor(41, 0).Empty()) << "beyond the picture's cells";
    EXPECT_TRUE(CTileCombo::TileFor(101, 28).Empty());
    EXPECT_TRUE(CTileCombo::TileFor(100, -1).Empty());
}

TEST(TileCombo, StripesAndMarkers) {
    const COLORREF first = RGB(255, 255, 191), second = RGB(255, 255, 223);
    // The selected entry and every second one from it share the first stripe.
    EXPECT_EQ(CTileCombo::StripeColor(2, 2), first);
    EXPECT_EQ(CTileCombo::StripeColor(2, 3), second);
    EXPECT_EQ(CTileCombo::StripeColor(3, 5), first);
    EXPECT_EQ(CTileCombo::StripeColor(3, 0), second);
    // With nothing selected, odd places take the first.
    EXPECT_EQ(CTileCombo::StripeColor(-1, 0), second);
    EXPECT_EQ(CTileCombo::StripeColor(-1, 1), first);
    EXPECT_EQ(CTileCombo::WithoutMarker("**Bold"), "Bold");
    EXPECT_EQ(CTileCombo::WithoutMarker("%%x"), "x");
    EXPECT_EQ(CTileCombo::WithoutMarker("*One"), "*One");
    EXPECT_EQ(CTileCombo::WithoutMarker("#"), "#");
}

TEST(TileCombo, EntryDrawsItsTileThenItsText) {
    RegisterPicture(CTileCombo::kPositionTilePicture, BitmapData(224, 88));
    CTileCombo list;
    list.m_nTile = CTileCombo::kPositionTiles;
    RecordingSink sink(200, 20);
    CDC dc(&sink);
    list.DrawEntry(&dc, 8, "$$Centers", CRect(0, 0, 200, 17), 0);
    const DrawCall& fill = sink.First(DrawOp::FillRect);
    EXPECT_EQ(fill.color, RGB(255, 255, 223)) << "no selection: place 8 is even, the second stripe";
    const DrawCall& blit = sink.First(DrawOp::Blit);
    EXPECT_EQ(blit.sourceId, static_cast<int>(CTileCombo::kPositionTilePicture));
    EXPECT_EQ(blit.srcRect, CRect(32, 55, 64, 66));
    EXPECT_EQ(blit.rect, CRect(1, 3, 33, 14));
    const DrawCall& text = sink.First(DrawOp::DrawText);
    EXPECT_EQ(text.text, "Centers");
    EXPECT_EQ(text.rect.left, 35) << "two pixels after the tile";
    EXPECT_EQ(text.color, RGB(0, 0, 159));

    RecordingSink selected(200, 20);
    CDC sdc(&selected);
    list.m_nTile = CTileCombo::kNoTile;
    list.DrawEntry(&sdc, 1, "Kickers", CRect(0, 0, 200, 17), ODS_SELECTED);
    EXPECT_EQ(selected.First(DrawOp::FillRect).color, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(selected.First(DrawOp::DrawText).rect.left, 2);
    EXPECT_EQ(selected.Count(DrawOp::Blit), 0u);

    // A disabled list's entry (selected or not) is written in the disabled buttons' colour on
    // its stripe, never in the highlight.
    for (UINT state : {static_cast<UINT>(ODS_DISABLED), static_cast<UINT>(ODS_DISABLED | ODS_SELECTED)}) {
        RecordingSink disabled(200, 20);
        CDC ddc(&disabled);
        list.DrawEntry(&ddc, 0, "49 - Draft Eligible", CRect(0, 0, 200, 17), state);
        EXPECT_EQ(disabled.First(DrawOp::FillRect).color, RGB(255, 255, 223)) << state;
        EXPECT_EQ(disabled.First(DrawOp::DrawText).color, RGB(159, 223, 223)) << state;
    }
    ClearRegisteredPictures();
}

}  // namespace
