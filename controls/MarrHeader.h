#pragma once
// CMarrHeader: the header of a CMarrList. It draws the column titles itself: the title in
// the header's text colour on its background colour, shortened with "..." when too wide.
#include <string>

#include "platform/HeaderCtrl.h"

class CDC;

class CMarrHeader : public CHeaderCtrl {
public:
    CMarrHeader();
    ~CMarrHeader() override;

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(127, 127, 127);

    // Makes the column's title owner-drawn.
    void SetOwnerDraw(int column);
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    // Draws one title in its item rectangle; `state` is the owner-draw item state.
    void DrawHeaderItem(CDC* dc, CRect item, const std::string& text, int format, UINT state);
};
