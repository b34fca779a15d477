#pragma once
// CMarrHeader: the header of a CMarrList. It draws the column titles itself: the title in
// the header's text colour on its background colour, shortened with "..." when too wide.
#include <string>

#include "platform/Messages.h"
#include "platform/Wnd.h"

class CDC;

// Header item formats (alignment and owner draw).
constexpr int MARR_HDF_LEFT = 0x0;
constexpr int MARR_HDF_RIGHT = 0x1;
constexpr int MARR_HDF_CENTER = 0x2;
constexpr int MARR_HDF_JUSTIFYMASK = 0x3;
constexpr int MARR_HDF_OWNERDRAW = 0x8000;

class CMarrHeader : public CWnd {
public:
    CMarrHeader();
    ~CMarrHeader() override;

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBack = RGB(127, 127, 127);

    // Draws one title in its item rectangle; `state` is the owner-draw item state.
    void DrawHeaderItem(CDC* dc, CRect item, const std::string& text, int format, UINT state);
};
