#pragma once
// CMarrList: the report list of every list screen and command window. It draws each row
// itself: alternating stripes in the two list colours of the colour scheme, whole rows in
// red, blue or green when the first column's text begins with "**", "$$" or "##" (grey when the
// row is cut, LVIS_CUT), and per-column cell kinds that turn a cell's number into a small
// picture (rating badges, bars, position badges, weather, check boxes, grade words). Its
// header is a CMarrHeader.
//
// The row drawing works on a MarrRowInfo: everything the drawing needs to know about one row
// (texts, columns, state, rectangles, image lists). DrawItem gathers it from the list; tests
// and off-screen drawing hand it in directly.
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/MarrHeader.h"
#include "platform/ListCtrl.h"

class CDC;
class CImageList;

// Numbered pictures the cell kinds draw from.
namespace MarrPictures {
constexpr UINT kPositionBadges = 151;  // group badges on top, position badges from y = 48
constexpr UINT kRatingBadges = 154;
constexpr UINT kBars = 165;  // grey, red and green bars, 12 pixels apart
constexpr UINT kUniformBadges = 166;
constexpr UINT kGradeBadges = 202;
constexpr UINT kThreePictures = 208;  // bricks, a log, a television set
constexpr UINT kWeather = 209;
constexpr UINT kPills = 215;
constexpr UINT kCheckBoxes = 216;
constexpr UINT kCallView = 258;
constexpr UINT kRowIcons = 136;  // the lists' 12 x 12 row icons, with their mask next
constexpr UINT kRowIconMask = 137;
// Pictures of kCellRowPicture, 23 x 11 each, ten to a row, chosen by the row's item data.
constexpr UINT kRowPictures = 230;
}  // namespace MarrPictures

// Creates the list icons' image list once and fills it with the row icons; without the
// pictures the lists still work, with empty icons.
void LoadRowIcons(CImageList& images);

// What a column's cells draw (m_nCellKind): the text, or a picture or a bar made from the
// cell's number.
enum MarrCellKind : int {
    kCellText = 0,  // the text
    kCellRangeBar = 1,  // a bar across the range of the number; the first column's text in coloured pieces
    kCellRatingBadge = 2,  // the rating's badge and its word
    kCellGradeDot = 3,  // a grade's dot and the rating's word
    kCellDotScale = 4,  // a row of graded dots and the number
    kCellPositionBadge = 5,  // the position's badge
    kCellWeather = 6,  // the weather picture and the temperature
    kCellCheckBox = 7,  // a check box, 0 or 1
    kCellGroupBadge = 8,  // the group's badge
    kCellRatingTile = 9,  // the rating's badge alone
    kCellRowPicture = 10,  // the row's picture (its item data) and the text
    kCellGradeSquare = 11,  // a graded square and its word (500-600), else the text
    kCellHeadingThenBars = 12,  // the first row's text, the others range bars
    kCellBarWithText = 13,  // a three-part bar with its figures
    kCellUniformNumber = 14,  // the uniform number badge
    kCellMarkedText = 15,  // the text, red after a leading "**"
    kCellBar = 16,  // a three-part bar alone
    kCellGradeBadge = 17,  // a grade badge and its word
    kCellThreePictures = 18,  // bricks, a log or a television set
    kCellPill = 19,  // a pill
    kCellCallView = 20,  // the watch-or-call picture
};

struct MarrColumn {
    int width = 0;
    int format = LVCFMT_LEFT;
};

// One row as the drawing sees it.
struct MarrRowInfo {
    int row = 0;
    std::vector<std::string> texts;  // one per column; missing texts are empty
    std::vector<MarrColumn> columns;
    int image = -1;
    LPARAM itemData = 0;
    UINT state = 0;  // LVIS_* bits, overlay and state-image bits
    CRect icon, bounds, label;  // the row's icon, whole-row and label rectangles
    bool listHasFocus = false;
    DWORD listStyle = 0;  // LVS_SHOWSELALWAYS matters
    CImageList* smallImages = nullptr;
    CImageList* stateImages = nullptr;
    int clientRight = 0;  // the client width, used when m_nClientWidth is 0

    // Lays the row out as a report list does: bounds across all columns from `left`,
    // a 12-pixel icon (when there are small images) after the state image, the label up to
    // the end of the first column.
    void Layout(int left, int top, int height, int stateImageWidth);
};

class CMarrList : public CListCtrl {
public:
    CMarrList();
    ~CMarrList() override;

    int m_bWholeRowSelect = 1;
    CMarrHeader m_wndHeader;
    int m_bStretchToClient = 1;
    int m_bPlainMarkers = 0;
    int m_bHideCellText = 0;
    int m_bNoSelection = 0;  // 1: no highlight and no focus frame; other non-zero: no frame
    int m_nClickedColumn = -1;
    ColorScheme* m_pColors = nullptr;
    int m_nCellKind[20] = {};  // columns 20 and higher use the kind of column 19

    // The drawing palette, set at the start of every row.
    struct Palette {
        COLORREF markerRed, markerBlue, markerGreen, barGreen, white, defaultText, frameGrey, splitOrange, evenStripe,
            oddStripe, greyed;
    };
    Palette m_palette{};

    int m_nClientWidth = 0;
    int m_nStateImageWidth = 0;
    COLORREF m_crListText;
    COLORREF m_crListTextBk;
    COLORREF m_crListBk;

    // A list made by code is always a report list with owner-drawn rows.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetWholeRowSelect(BOOL set);
    int GetWholeRowSelect() const { return m_bWholeRowSelect; }
    // The list background continues the stripes below the last row; call after every fill.
    void UpdateStripeBackground();
    // Makes the column's title owner-drawn, dark grey on the first list colour.
    void StyleColumnHeader(int column);

    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    // What DrawItem draws for row n: the row as the list holds it.
    MarrRowInfo RowInfo(int n) const;
    int CellKind(int column) const;

    // Draws one row.
    void DrawRow(CDC* dc, const MarrRowInfo& row);

    // The stripe colour that continues the rows below the last one.
    COLORREF StripeBackground(int rowCount) const;

    // Column under x for a press, from the first row's sub-item rectangles (index = column);
    // column 0 and places beyond the last column leave m_nClickedColumn as it was.
    void TrackClickedColumn(int x, const std::vector<CRect>& firstRowCells);

    // The text fitted into `width` with `margin`: unchanged when it fits, else cut from the
    // end and ended with "..."; `shortened` tells which.
    static std::string Shorten(CDC* dc, const std::string& text, int width, int margin, bool* shortened = nullptr);

    // Copies a piece of a numbered picture to (x, y); a piece outside the picture, or a
    // missing picture, draws nothing.
    static void DrawPicture(CDC* dc, UINT id, int x, int y, int width, int height, int srcX, int srcY);

    static COLORREF GradeColor(int index);
    static const char* RatingWord(int value);  // kCellRatingBadge and kCellGradeDot (0-100)

    // What a paint invalidates again so that rows stretched to the client width repaint their
    // right part: the paint area from the rows' right end (less 1 pixel, or the paint area's
    // left edge when that is further left) to the client width. Empty when the rows reach it.
    static CRect StretchedRowsRepaint(const CRect& rowBounds, const CRect& paintArea, int clientWidth);

protected:
    void OnAttached() override;
    void PreSubclassWindow() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnSetFocus(CWnd* oldWnd);
    afx_msg void OnKillFocus(CWnd* newWnd);
    afx_msg void OnLButtonDown(UINT flags, CPoint pt);
    afx_msg LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTextColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTextBkColor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetBkColor(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AttachHeader();
    void RepaintFocusRows(CWnd* other);
    void SetPalette();
    void DrawFirstColumn(CDC* dc, const MarrRowInfo& row, const std::string& text, COLORREF rowColor);
    void DrawCell(CDC* dc, const MarrRowInfo& row, int column, const CRect& cell, const std::string& text,
                  COLORREF& rowColor);
    void DrawCellText(CDC* dc, const CRect& cell, int x, const std::string& text, COLORREF color, UINT align = 0);
    void DrawRangeBar(CDC* dc, const CRect& cell, int value, COLORREF rowColor);
    void DrawPictureBar(CDC* dc, const CRect& cell, int value, bool withText, COLORREF rowColor);
    void DrawPlainText(CDC* dc, const CRect& cell, int shift, const std::string& text, int format,
                       bool alignWhenShortened);
};
