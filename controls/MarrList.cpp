/*
 * Paints report-list rows by hand. DrawItem has RowInfo gather a row into a plain MarrRowInfo, and
 * DrawRow paints it: background, images, first column, then each further cell in the style of its
 * column's kind. A cell's text is also its data: DrawCell parses it as a number, from which many
 * kinds pick a picture, colour or word. DrawRow fills m_palette before the drawing helpers read
 * it. The window half attaches the header, tracks the client width and the clicked column,
 * repaints rows when the focus moves and keeps copies of the list's colours.
 */
#include "controls/MarrList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/Gdi.h"
#include "platform/ImageList.h"

namespace {

// Row and cell texts are read into buffers of 260 characters.
constexpr size_t kTextMax = 259;

// Five groups of four shades (blue, cyan, green, red, yellow) and a near-black at 20. Grade dots
// use the first shade of a group, dot scales the even entries 0 to 18, grade squares the odd
// entries 1 to 19, so a change of order shifts all three.
const COLORREF kGrades[21] = {
    RGB(0, 0, 255),    RGB(15, 15, 255),  RGB(31, 31, 255), RGB(47, 47, 255), RGB(0, 255, 255), RGB(15, 255, 255),
    RGB(31, 255, 255), RGB(47, 255, 255), RGB(0, 255, 0),   RGB(15, 255, 15), RGB(31, 255, 31), RGB(47, 255, 47),
    RGB(255, 0, 0),    RGB(255, 15, 15),  RGB(255, 31, 31), RGB(255, 47, 47), RGB(255, 255, 0), RGB(255, 255, 15),
    RGB(255, 255, 31), RGB(255, 255, 47), RGB(15, 15, 15),
};

constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP;

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

// The cell's number: leading digits (with a sign), 0 when there are none.
int CellValue(const std::string& text) {
    // Parsed wide and then clamped, so a number too long for an int stops at the limit instead of
    // wrapping.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::max(-2147483647LL, std::min(v, 2147483647LL)));
}

std::string Cut(const std::string& s) { return s.size() > kTextMax ? s.substr(0, kTextMax) : s; }

void DrawPictureImpl(CDC* dc, UINT id, int x, int y, int width, int height, int srcX, int srcY) {
    // A source area that reaches outside the picture draws nothing. Callers rely on this for
    // numbers they do not check: a kCellPill value of -1 gives srcX -25 and leaves the cell blank.
    if (width <= 0 || height <= 0 || srcX < 0 || srcY < 0) return;
    CBitmap bmp;
    if (!bmp.LoadBitmap(id)) return;
    const BitmapData& data = *bmp.Data();
    if (srcX + width > data.width || srcY + height > data.height) return;
    CDC mem;
    mem.CreateCompatibleDC(dc);
    CBitmap* old = mem.SelectObject(&bmp);
    dc->BitBlt(x, y, width, height, &mem, srcX, srcY, SRCCOPY);
    mem.SelectObject(old);
    mem.DeleteDC();
}

// A filled ellipse whose outline uses the device context's current pen.
void Dot(CDC* dc, const CRect& rect, COLORREF fill) {
    CBrush brush(fill);
    CBrush* old = dc->SelectObject(&brush);
    dc->Ellipse(&rect);
    dc->SelectObject(old);
}

void Fill(CDC* dc, const CRect& rect, COLORREF color) {
    if (rect.IsRectEmpty()) return;
    CBrush brush(color);
    dc->FillRect(&rect, &brush);
}

std::string BarText(int a, int b) {
    // b comes first, then the sum: a = 15 and b = 60 read "60/75"; with no a the text is just
    // "60".
    std::string t = std::to_string(b);
    if (a > 0) t += "/" + std::to_string(a + b);
    return t;
}

UINT AlignFlags(int format) {
    // The low two bits of a column format hold its justification; other flags may be set above
    // them.
    switch (format & 0x3) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

}  // namespace

void CMarrList::DrawPicture(CDC* dc, UINT id, int x, int y, int width, int height, int srcX, int srcY) {
    DrawPictureImpl(dc, id, x, y, width, height, srcX, srcY);
}

// Works out the rectangles from the column widths alone, without a window. With left 0, a first
// column of 100, small images and no state image, the icon spans 0 to 12 and the label 12 to 100.
// A first column narrower than its images gets an empty label, not a negative one.
void MarrRowInfo::Layout(int left, int top, int height, int stateImageWidth) {
    int total = 0;
    for (const MarrColumn& c : columns) total += c.width;
    bounds = CRect(left, top, left + total, top + height);
    const int firstRight = left + (columns.empty() ? 0 : columns[0].width);
    const int iconWidth = smallImages ? 12 : 0;
    icon = CRect(left + stateImageWidth, top, left + stateImageWidth + iconWidth, top + height);
    label = CRect(icon.right, top, std::max(icon.right, firstRight), top + height);
}

CMarrList::CMarrList()
    : m_crListText(GetSysColor(COLOR_WINDOWTEXT)),
      m_crListTextBk(GetSysColor(COLOR_WINDOW)),
      m_crListBk(GetSysColor(COLOR_WINDOW)) {}

CMarrList::~CMarrList() = default;

void LoadRowIcons(CImageList& images) {
    // A list that already has its images is left alone, so repeated calls do not add the strip
    // twice.
    if (images.GetSafeHandle()) return;
    images.Create(12, 12, ILC_COLOR24 | ILC_MASK, 0, 4);
    CBitmap strip, mask;
    if (strip.LoadBitmap(MarrPictures::kRowIcons) && mask.LoadBitmap(MarrPictures::kRowIconMask))
        images.Add(&strip, &mask);
}

int CMarrList::CellKind(int column) const {
    if (column < 0) return 0;
    // Columns from 19 on share the last slot of the table.
    return m_nCellKind[std::min(column, 19)];
}

COLORREF CMarrList::GradeColor(int index) { return kGrades[Clamp(index, 0, 20)]; }

const char* CMarrList::RatingWord(int value) {
    if (value >= 80) return "Excellent";
    if (value >= 60) return "Very Good";
    if (value >= 40) return "Good";
    if (value >= 20) return "Fair";
    return "Poor";
}

COLORREF CMarrList::StripeBackground(int rowCount) const {
    if (!m_pColors) return m_crListBk;
    // The area below the rows takes the stripe the next row would have: after three rows (0 to 2)
    // that is row 3, an odd one, so stripe1. This must agree with the odd and even stripes in
    // DrawRow.
    return rowCount % 2 == 0 ? m_pColors->stripe2 : m_pColors->stripe1;
}

void CMarrList::TrackClickedColumn(int x, const std::vector<CRect>& firstRowCells) {
    // Column 0 is not tested: a click there, or right of the last column, leaves m_nClickedColumn
    // as it was. An edge shared by two cells belongs to the right-hand one.
    for (size_t c = 1; c < firstRowCells.size(); ++c) {
        const CRect& r = firstRowCells[c];
        if (x >= r.left && x < r.right) {
            m_nClickedColumn = static_cast<int>(c);
            return;
        }
    }
}

// Removes characters from the end until the rest, the dots and the margin fit the width. One
// character stays however narrow the cell is, so the result can still be too wide. A text that
// fits but exceeds 259 characters is cut without dots and is not reported as shortened.
std::string CMarrList::Shorten(CDC* dc, const std::string& text, int width, int margin, bool* shortened) {
    if (shortened) *shortened = false;
    if (text.empty() || dc->GetTextExtent(text).cx + margin <= width) return Cut(text);
    const int dots = dc->GetTextExtent("...").cx;
    std::string cut = Cut(text);
    while (cut.size() > 1 && dc->GetTextExtent(cut).cx + margin + dots > width) cut.pop_back();
    if (shortened) *shortened = true;
    return cut + "...";
}

// Runs for each row drawn, so a changed scheme shows at the next paint without any other call.
void CMarrList::SetPalette() {
    m_palette.markerRed = RGB(191, 0, 0);
    m_palette.markerBlue = RGB(47, 47, 255);
    m_palette.markerGreen = RGB(15, 175, 15);
    m_palette.barGreen = RGB(31, 207, 31);
    m_palette.white = RGB(255, 255, 255);
    m_palette.defaultText = RGB(15, 15, 15);
    m_palette.frameGrey = RGB(175, 175, 175);
    m_palette.splitOrange = RGB(207, 143, 0);
    m_palette.greyed = RGB(128, 128, 128);
    // Without a scheme the rows are plain window colour rather than undefined.
    m_palette.evenStripe = m_pColors ? m_pColors->stripe2 : GetSysColor(COLOR_WINDOW);
    m_palette.oddStripe = m_pColors ? m_pColors->stripe1 : GetSysColor(COLOR_WINDOW);
}

void CMarrList::DrawRow(CDC* dc, const MarrRowInfo& row) {
    SetPalette();
    const bool odd = row.row % 2 == 1;
    const COLORREF stripe = odd ? m_palette.oddStripe : m_palette.evenStripe;
    std::string first = Cut(row.texts.empty() ? std::string() : row.texts[0]);

    // A selection shows only while the list has the focus, unless LVS_SHOWSELALWAYS is set; a drop
    // target shows regardless. m_bNoSelection at 1 overrides both.
    bool selected = ((row.state & LVIS_SELECTED) && (row.listHasFocus || (row.listStyle & LVS_SHOWSELALWAYS))) ||
        (row.state & LVIS_DROPHILITED);
    if (m_bNoSelection == 1) selected = false;

    // The row background reaches the client's right edge when the columns end before it.
    CRect back(row.icon.left, row.bounds.top, row.bounds.right, row.bounds.bottom);
    if (m_bStretchToClient) {
        // Until a size message has set the width, the row's own client edge stands in for it.
        if (m_nClientWidth == 0) m_nClientWidth = row.clientRight;
        if (row.bounds.right < m_nClientWidth) back.right = m_nClientWidth;
    }

    // Cell texts never paint a background of their own: the stripe shows behind them.
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldText = dc->GetTextColor();
    const COLORREF oldBk = dc->GetBkColor();
    if (selected) {
        dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
        Fill(dc, back, GetSysColor(COLOR_HIGHLIGHT));
    } else {
        Fill(dc, back, stripe);
    }

    // Images: the state image at the row's corner, the small image in the icon rectangle.
    COLORREF foreground = m_crListBk;
    UINT style = ILD_NORMAL;
    if (row.state & LVIS_CUT) style = ILD_BLEND50;
    if (selected) {
        foreground = GetSysColor(COLOR_HIGHLIGHT);
        style = ILD_BLEND50;
    }
    if ((row.state & LVIS_STATEIMAGEMASK) && row.stateImages) {
        // The state image number sits in bits 12 to 15 and counts from one, 0 meaning none: a
        // state of 0x2000 draws image 1.
        const int stateImage = static_cast<int>((row.state & LVIS_STATEIMAGEMASK) >> 12) - 1;
        row.stateImages->Draw(dc, stateImage, row.bounds.TopLeft(), ILD_TRANSPARENT);
    }
    if (row.smallImages && row.bounds.Width() > 1 && row.image >= 0) {
        row.smallImages->DrawEx(dc, row.image, row.icon.TopLeft(), CSize(12, 12), stripe, foreground,
                                style | (row.state & LVIS_OVERLAYMASK));
    }

    // Row colour: a marker colours the whole row; a selected row is white.
    COLORREF rowColor = m_palette.defaultText;
    // Only a marker in the first column colours the whole row. With m_bPlainMarkers it is still
    // taken off the text, but the row keeps the default colour.
    if (first.size() >= 2) {
        const std::string mark = first.substr(0, 2);
        COLORREF markColor = 0;
        bool marked = true;
        if (mark == "**") markColor = m_palette.markerRed;
        else if (mark == "$$") markColor = m_palette.markerBlue;
        else if (mark == "##") markColor = m_palette.markerGreen;
        else marked = false;
        if (marked) {
            first = first.substr(2);
            if (!m_bPlainMarkers) rowColor = markColor;
        }
    }
    // A cut row stands for something not there to use (a command whose screen has not come
    // yet): its text is greyed, as its icon is faded.
    if (row.state & LVIS_CUT) rowColor = m_palette.greyed;
    // The order decides: grey for a cut row replaces a marker's colour, and white for a selected
    // row replaces both, since it has to be readable on the highlight.
    if (selected) rowColor = m_palette.white;
    dc->SetTextColor(rowColor);

    DrawFirstColumn(dc, row, first, rowColor);

    // The other columns, each from the previous one's right edge.
    int right = row.bounds.left + (row.columns.empty() ? 0 : row.columns[0].width);
    for (size_t c = 1; c < row.columns.size(); ++c) {
        CRect cell(right, row.bounds.top, right + row.columns[c].width, row.bounds.bottom);
        right = cell.right;
        const std::string text = c < row.texts.size() ? Cut(row.texts[c]) : std::string();
        // Without this an empty cell would parse as 0 and draw the picture for 0, such as a check
        // box.
        if (text.empty()) continue;
        DrawCell(dc, row, static_cast<int>(c), cell, text, rowColor);
    }

    // The frame follows the filled background, so on a stretched row it reaches the client edge
    // too.
    if ((row.state & LVIS_FOCUSED) && row.listHasFocus && m_bNoSelection == 0) dc->DrawFocusRect(&back);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBk);
    dc->SetBkMode(oldMode);
}

void CMarrList::DrawFirstColumn(CDC* dc, const MarrRowInfo& row, const std::string& text, COLORREF rowColor) {
    CRect label = row.label;
    label.right -= m_nStateImageWidth;
    // In the first column the range bar kind means a text in up to three colours, not a bar. Every
    // other kind there is plain text, shortened to fit.
    if (CellKind(0) != kCellRangeBar) {
        const std::string shown = Shorten(dc, text, label.Width(), 4);
        CRect r = label;
        r.DeflateRect(2, 0);
        dc->DrawText(shown, &r, DT_LEFT | kTextFlags);
        return;
    }

    // Split text: A, then B after "#" (orange) or "$" (blue) up to "%", then C.
    const size_t split = text.find_first_of("#$");
    // "12#34%56" gives 12 in the row colour, 34 in orange and 56 in the row colour again. Without
    // a "%" the highlight runs to the end of the text.
    std::vector<std::pair<std::string, COLORREF>> pieces;
    if (split == std::string::npos) {
        pieces.push_back({text, rowColor});
    } else {
        const COLORREF highlight = text[split] == '$' ? m_palette.markerBlue : m_palette.splitOrange;
        const std::string rest = text.substr(split + 1);
        const size_t pct = rest.find('%');
        pieces.push_back({text.substr(0, split), rowColor});
        pieces.push_back({rest.substr(0, pct), highlight});
        if (pct != std::string::npos) pieces.push_back({rest.substr(pct + 1), rowColor});
    }
    int x = label.left + 2;
    // The pieces are laid end to end, each starting where the measured width of the one before
    // ends. They are not shortened, and DT_NOCLIP lets a long text run past the label.
    for (const auto& piece : pieces) {
        if (piece.first.empty()) continue;
        dc->SetTextColor(piece.second);
        CRect r(x, label.top, std::max(x, label.right), label.bottom);
        dc->DrawText(piece.first, &r, DT_LEFT | kTextFlags);
        x += dc->GetTextExtent(piece.first).cx;
    }
    dc->SetTextColor(rowColor);
}

void CMarrList::DrawCellText(CDC* dc, const CRect& cell, int x, const std::string& text, COLORREF color, UINT align) {
    dc->SetTextColor(color);
    // x counts from the cell's left edge and usually skips a picture. Where it passes the right
    // margin the rectangle becomes empty, not inverted.
    CRect r(cell.left + x, cell.top, std::max(cell.left + x, cell.right - 6), cell.bottom);
    dc->DrawText(text, &r, align | kTextFlags);
}

void CMarrList::DrawPlainText(CDC* dc, const CRect& cell, int shift, const std::string& text, int format,
                              bool alignWhenShortened) {
    bool shortened = false;
    // The 12 is the 6-pixel margin on both sides. ColumnFit's kCellMargin has to match it, or
    // columns fitted to their texts would still be shortened.
    const std::string shown = Shorten(dc, text, cell.Width() - shift, 12, &shortened);
    // A shortened text falls back to left alignment; only marked text cells ask to keep the
    // column's own.
    const UINT align = (!shortened || alignWhenShortened) ? AlignFlags(format) : DT_LEFT;
    CRect r(cell.left + 6 + shift, cell.top, std::max(cell.left + 6 + shift, cell.right - 6), cell.bottom);
    dc->DrawText(shown, &r, align | kTextFlags);
}

void CMarrList::DrawRangeBar(CDC* dc, const CRect& cell, int value, COLORREF rowColor) {
    // Two lengths are packed in one number, a * 100000 + b, drawn at one pixel a unit. 1500060
    // gives b = 60 in red, a = 15 in green after it, and the text "60/75".
    const int a = value / 100000;
    const int b = value % 100000;
    const int x = cell.left + 6;
    const int top = cell.top + 3, bottom = cell.bottom - 3;
    if (b > 0) Fill(dc, CRect(x, top, x + b, bottom), m_palette.markerRed);
    if (a > 0) Fill(dc, CRect(x + b, top, x + b + a, bottom), m_palette.barGreen);
    // Four frames from the same left edge, each wider than the last, divide the 100-pixel scale
    // into quarters. They come after the fills, which would cover them.
    for (int w : {25, 50, 75, 100}) dc->Draw3dRect(x, top, w, bottom - top, m_palette.defaultText, m_palette.frameGrey);
    // The scale ends 106 pixels into the cell and the text starts at 109, with 6 kept free on the
    // right. The width passed here must follow the offset given to DrawCellText.
    const std::string shown = Shorten(dc, BarText(a, b), cell.Width() - 109 - 6, 4);
    DrawCellText(dc, cell, 109, shown, rowColor);
}

void CMarrList::DrawPictureBar(CDC* dc, const CRect& cell, int value, bool withText, COLORREF rowColor) {
    const int a = value / 100000;
    const int b = value % 100000;
    // What is left of 100 becomes the third piece: 1500060 gives pieces of 60, 15 and 25 pixels.
    // Each piece copies from the source column equal to its own offset in the bar (0, 60, 75), so
    // a pattern along the strip continues across the joins. Where a and b reach 100 or more, the
    // third piece is left out.
    const int c = 100 - a - b;
    const int x = cell.left + 6, y = cell.top + 2;
    if (b > 0) DrawPicture(dc, MarrPictures::kBars, x, y, b, 11, 0, 12);
    if (a > 0) DrawPicture(dc, MarrPictures::kBars, x + b, y, a, 11, b, 24);
    if (c > 0) DrawPicture(dc, MarrPictures::kBars, x + a + b, y, c, 11, a + b, 0);
    if (!withText) return;
    const std::string shown = Shorten(dc, BarText(a, b), cell.Width() - 109 - 6, 4);
    DrawCellText(dc, cell, 109, shown, rowColor);
}

void CMarrList::DrawCell(CDC* dc, const MarrRowInfo& row, int column, const CRect& cell, const std::string& text,
                         COLORREF& rowColor) {
    const int kind = CellKind(column);
    // Parsed for every kind, including those that show the text itself; a text without leading
    // digits counts as 0.
    const int value = CellValue(text);
    const int format = column < static_cast<int>(row.columns.size()) ? row.columns[column].format : 0;
    const int centre = cell.left + cell.Width() / 2;
    const int top = cell.top, bottom = cell.bottom;
    dc->SetTextColor(rowColor);

    switch (kind) {
    case kCellText:
        if (!m_bHideCellText) DrawPlainText(dc, cell, 0, text, format, false);
        break;
    case kCellRangeBar: DrawRangeBar(dc, cell, value, rowColor); break;
    case kCellRatingBadge:
        // The badges lie ten to a row, 24 by 12 each: 73 is column 3 of row 7, taken from (72,
        // 84). Over 100 the number itself is written and there is no badge.
        if (value >= 0 && value <= 100)
            DrawPicture(dc, MarrPictures::kRatingBadges, cell.left + 6, top + 1, 24, 12, value % 10 * 24,
                        value / 10 * 12);
        DrawCellText(dc, cell, 34, value > 100 ? std::to_string(value) : RatingWord(value), rowColor);
        break;
    case kCellGradeDot: {
        // The larger dark disc goes down first and shows as a rim around the coloured one.
        Dot(dc, CRect(cell.left + 6, top + 3, cell.left + 16, bottom - 3), m_palette.defaultText);
        // Rounds down to the first shade of a group: 73 / 5 = 14, 14 / 4 = 3, entry 12, a red.
        // Values of 80 to 200 share entry 16, though from 101 on the word changes to "Not
        // Applicable"; above 200 the dot is near-black.
        const int grade = value > 200 ? 20 : 4 * (Clamp(value / 5, 0, 19) / 4);
        Dot(dc, CRect(cell.left + 7, top + 4, cell.left + 15, bottom - 4), GradeColor(grade));
        DrawCellText(dc, cell, 22, value > 100 ? "Not Applicable" : RatingWord(value), rowColor);
        break;
    }
    case kCellDotScale: {
        // One dot for each full ten plus one, between 1 and 10: 73 gives 8. Dots are 8 wide but
        // only 4 apart, so each overlaps the one before. The last ends at 10 + 4 * dots, which
        // puts the number 5 pixels after it.
        const int dots = Clamp(value / 10, 0, 9) + 1;
        for (int i = 0; i < dots; ++i) {
            const int x = cell.left + 6 + 4 * i;
            Dot(dc, CRect(x, top + 3, x + 8, bottom - 3), m_palette.defaultText);
            Dot(dc, CRect(x + 1, top + 4, x + 7, bottom - 4), GradeColor(2 * i));
        }
        DrawCellText(dc, cell, 15 + 4 * dots, std::to_string(value), rowColor, DT_LEFT);
        break;
    }
    case kCellPositionBadge:
        // Badges lie seven to a row, 37 by 12. These start 48 pixels down, below the four rows
        // left to kCellGroupBadge in the same picture: value 9 is column 2 of the second row here,
        // taken from (74, 60).
        DrawPicture(dc, MarrPictures::kPositionBadges, cell.left + 6, top + 1, 37, 12, value % 7 * 37,
                    48 + value / 7 * 12);
        break;
    case kCellWeather: {
        const int weather = value / 1000;
        // The number packs weather * 1000 + temperature + 50: 2122 is weather 2 at 72 degrees. A
        // temperature of 1 or less leaves the cell blank, picture included.
        const int temperature = value % 1000 - 50;
        if (temperature > 1) {
            DrawPicture(dc, MarrPictures::kWeather, cell.left + 6, top + 1, 11, 11, Clamp(weather, 0, 3) * 12, 0);
            DrawCellText(dc, cell, 23, std::to_string(temperature) + " degrees", rowColor, DT_LEFT);
        }
        break;
    }
    case kCellCheckBox:
        if (value == 0 || value == 1)
            DrawPicture(dc, MarrPictures::kCheckBoxes, centre - 11 / 2, top + 2, 11, 9, value * 12, 0);
        break;
    case kCellGroupBadge:
        DrawPicture(dc, MarrPictures::kPositionBadges, cell.left + 6, top + 1, 37, 12, value % 7 * 37, value / 7 * 12);
        break;
    case kCellRatingTile:
        // The same sheet as the rating badge, centred and without a word. The range is not tested
        // here; DrawPicture skips what lies outside the sheet.
        DrawPicture(dc, MarrPictures::kRatingBadges, centre - 12, top + 1, 24, 12, value % 10 * 24, value / 10 * 12);
        break;
    case kCellRowPicture: {
        // The picture comes from the row's item data, not the cell text, and counts from one: 23
        // is column 2 of row 2, taken from (46, 22). The text keeps its 28-pixel shift even
        // without a picture, so the rows line up. An empty text never gets this far, so its row
        // shows no picture either.
        const LPARAM p = row.itemData;
        if (p > 0)
            DrawPicture(dc, MarrPictures::kRowPictures, cell.left + 6, top + 1, 23, 11,
                        static_cast<int>((p - 1) % 10) * 23, static_cast<int>((p - 1) / 10) * 11);
        if (!m_bHideCellText) DrawPlainText(dc, cell, 28, text, format, false);
        break;
    }
    case kCellGradeSquare: {
        // Numbers from 500 to 600 stand for a grade; anything else is shown as it is, set left
        // whatever the column's alignment.
        if (value < 500 || value > 600) {
            bool shortened = false;
            const std::string shown = Shorten(dc, text, cell.Width(), 12, &shortened);
            CRect r(cell.left + 6, top, std::max(cell.left + 6, cell.right - 6), bottom);
            dc->DrawText(shown, &r, DT_LEFT | kTextFlags);
            break;
        }
        // 573 gives 73, which is band 7: colour entry 15 and the word "Very Good". 600 would be
        // band 10 and is clamped to 9.
        const int g = value - 500;
        CRect square(cell.left + 6, top + 3, cell.left + 18, bottom - 3);
        Fill(dc, square, GradeColor(2 * Clamp(g / 10, 0, 9) + 1));
        dc->Draw3dRect(&square, m_palette.defaultText, m_palette.frameGrey);
        static const char* const kWords[] = {"Terrible", "Lousy",       "Poor",      "Fair",     "Decent",
                                             "Good",     "Pretty Good", "Very Good", "Terrific", "Excellent"};
        DrawCellText(dc, cell, 22, kWords[Clamp(g / 10, 0, 9)], rowColor);
        break;
    }
    case kCellHeadingThenBars:
        // The first row holds a heading as text; the rows under it hold packed numbers for the
        // bar.
        if (row.row == 0) DrawPlainText(dc, cell, 0, text, format, false);
        else DrawRangeBar(dc, cell, value, rowColor);
        break;
    case kCellBarWithText:
    case kCellBar: DrawPictureBar(dc, cell, value, kind == kCellBarWithText, rowColor); break;
    case kCellUniformNumber: {
        // Number 1 is the first badge, and 0 or less takes the hundredth slot. Slots are 15 by 13,
        // one pixel more each way than the badge: 23 has index 22 and comes from (30, 26).
        const int index = value <= 0 ? 99 : value - 1;
        DrawPicture(dc, MarrPictures::kUniformBadges, centre - 12, top + 1, 14, 12, index % 10 * 15, index / 10 * 13);
        break;
    }
    case kCellMarkedText: {
        if (m_bHideCellText) break;
        std::string shown = text;
        // The marker sets this cell's colour, or the default without one. As rowColor is a
        // reference into DrawRow, the new colour also holds for the cells to the right.
        if (shown.compare(0, 2, "**") == 0) {
            shown = shown.substr(2);
            rowColor = m_palette.markerRed;
        } else {
            rowColor = m_palette.defaultText;
        }
        dc->SetTextColor(rowColor);
        DrawPlainText(dc, cell, 0, shown, format, true);
        break;
    }
    case kCellGradeBadge: {
        // These values stay for a number outside 0 to 100: the lowest badge with a blank word.
        int badge = 5;
        const char* word = " ";
        if (value >= 85 && value <= 100) badge = 0, word = "Excellent";
        else if (value >= 70 && value <= 84) badge = 1, word = "Very Good";
        else if (value >= 51 && value <= 69) badge = 2, word = "Good";
        else if (value >= 31 && value <= 50) badge = 3, word = "Average";
        else if (value >= 16 && value <= 30) badge = 4, word = "Fair";
        else if (value >= 0 && value <= 15) badge = 5, word = "Poor";
        DrawPicture(dc, MarrPictures::kGradeBadges, cell.left + 6, top + 1, 24, 12, badge * 25, 0);
        DrawCellText(dc, cell, 37, word, rowColor);
        break;
    }
    case kCellThreePictures:
        if (value >= 0 && value <= 2) {
            // The last picture is 16 wide, the others 20, in slots 21 apart; the width also
            // decides where the centred picture starts.
            const int w = value == 2 ? 16 : 20;
            DrawPicture(dc, MarrPictures::kThreePictures, centre - w / 2, top + 1, w, 12, value * 21, 0);
        }
        break;
    case kCellPill: DrawPicture(dc, MarrPictures::kPills, centre - 12, top + 1, 24, 12, value * 25, 0); break;
    case kCellCallView:
        if (value == 0 || value == 1)
            DrawPicture(dc, MarrPictures::kCallView, centre - 18, top + 1, 36, 12, value * 36, 0);
        break;
    default: break;
    }
}

// ---- the list window ----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMarrList, CListCtrl)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(LVM_SETIMAGELIST, &CMarrList::OnSetImageList)
    ON_MESSAGE(LVM_SETTEXTCOLOR, &CMarrList::OnSetTextColor)
    ON_MESSAGE(LVM_SETTEXTBKCOLOR, &CMarrList::OnSetTextBkColor)
    ON_MESSAGE(LVM_SETBKCOLOR, &CMarrList::OnSetBkColor)
END_MESSAGE_MAP()

BOOL CMarrList::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Whatever view the caller asks for is replaced by report view, and the owner-draw style is
    // added because DrawItem is called only with it.
    style = (style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED;
    return CListCtrl::Create(style, rect, parent, id);
}

void CMarrList::OnAttached() {
    CListCtrl::OnAttached();
    AttachHeader();
}

void CMarrList::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    AttachHeader();
}

void CMarrList::AttachHeader() {
    // Both OnAttached and PreSubclassWindow lead here. The first call that finds the header child,
    // id 0, takes it over; later calls return, so it is not subclassed twice.
    if (m_wndHeader.GetSafeHwnd() || !GetDlgItem(0)) return;
    m_wndHeader.SubclassDlgItem(0, this);
}

BOOL CMarrList::SetWholeRowSelect(BOOL set) {
    m_bWholeRowSelect = set ? 1 : 0;
    // Before the window exists only the flag is kept; no style is changed.
    if (!GetSafeHwnd()) return TRUE;
    const DWORD before = GetStyle();
    if (set) ModifyStyle(0, LVS_OWNERDRAWFIXED);
    else ModifyStyle(LVS_OWNERDRAWFIXED, 0);
    // Repaints only when the style really changed and the list is in report view.
    if (GetStyle() != before && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT) Invalidate();
    return TRUE;
}

// The colour depends on whether the row count is odd or even, so this is to be called again after
// rows are added or removed.
void CMarrList::UpdateStripeBackground() { SetBkColor(StripeBackground(GetItemCount())); }

void CMarrList::StyleColumnHeader(int column) {
    m_wndHeader.SetOwnerDraw(column);
    m_wndHeader.m_crText = RGB(47, 47, 47);
    if (m_pColors) m_wndHeader.m_crBack = m_pColors->stripe1;
}

// Copies all that DrawRow needs into one value, so the drawing itself asks the window for nothing
// about the row.
MarrRowInfo CMarrList::RowInfo(int n) const {
    MarrRowInfo r;
    r.row = n;
    // A list without columns still gets one entry, with default width and format, so its item text
    // is drawn.
    const int columns = std::max(1, GetColumnCount());
    for (int c = 0; c < columns; ++c) {
        LVCOLUMN col;
        col.mask = LVCF_FMT | LVCF_WIDTH;
        MarrColumn mc;
        if (GetColumn(c, &col)) mc = {col.cx, col.fmt};
        r.columns.push_back(mc);
        r.texts.push_back(GetItemText(n, c));
    }
    LVITEM item;
    item.mask = LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
    item.iItem = n;
    // Only the state bits in this mask come back. DrawRow tests focus, selection, cut and drop
    // bits and also reads the overlay and state image numbers, so all 16 are asked for.
    item.stateMask = 0xFFFF;
    if (GetItem(&item)) {
        r.image = item.iImage;
        r.itemData = item.lParam;
        r.state = item.state;
    }
    GetItemRect(n, &r.icon, LVIR_ICON);
    GetItemRect(n, &r.bounds, LVIR_BOUNDS);
    GetItemRect(n, &r.label, LVIR_LABEL);
    r.listHasFocus = GetFocus() == this;
    r.listStyle = GetStyle();
    r.smallImages = GetImageList(LVSIL_SMALL);
    r.stateImages = GetImageList(LVSIL_STATE);
    CRect client;
    GetClientRect(&client);
    r.clientRight = client.right;
    return r;
}

void CMarrList::DrawItem(LPDRAWITEMSTRUCT dis) {
    const int n = static_cast<int>(dis->itemID);
    // An itemID of -1, sent when there is no item, stops here too.
    if (n < 0 || n >= GetItemCount()) return;
    DrawRow(CDC::FromHandle(dis->hDC), RowInfo(n));
}

void CMarrList::OnSize(UINT type, int cx, int cy) {
    // Stored before the base handler runs, so a paint it causes already stretches the rows to the
    // new width.
    m_nClientWidth = cx;
    CListCtrl::OnSize(type, cx, cy);
}

CRect CMarrList::StretchedRowsRepaint(const CRect& rowBounds, const CRect& paintArea, int clientWidth) {
    if (rowBounds.right >= clientWidth) return CRect();
    // Starts one pixel inside the row's right edge, but not left of the paint area: rows ending at
    // 300 in a client 400 wide give a strip from 299 to 400.
    return CRect(std::max(rowBounds.right - 1, paintArea.left), paintArea.top, clientWidth, paintArea.bottom);
}

void CMarrList::OnPaint() {
    // Rows stretched past the last column repaint their right part too.
    if (m_bStretchToClient && m_bWholeRowSelect && (GetStyle() & LVS_TYPEMASK) == LVS_REPORT && GetItemCount() > 0) {
        CRect bounds;
        // Row 0 stands for all rows, which share the same column widths and so the same right
        // edge.
        GetItemRect(0, &bounds, LVIR_BOUNDS);
        // Windows here are invalidated and painted whole: the paint area is the client area.
        CRect paint;
        GetClientRect(&paint);
        CRect rest = StretchedRowsRepaint(bounds, paint, m_nClientWidth);
        // Has to come before the base handler, so that the strip belongs to the paint about to
        // run.
        if (!rest.IsRectEmpty()) InvalidateRect(&rest, FALSE);
    }
    CListCtrl::OnPaint();
}

void CMarrList::RepaintFocusRows(CWnd* other) {
    // Focus that passes between the list and its own child, such as the header, needs no repaint
    // here. IsLive is asked before the pointer is used to find a parent.
    if (other && IsLive(other) && (other == this || other->GetParent() == this)) return;
    if (!m_bWholeRowSelect || (GetStyle() & LVS_TYPEMASK) != LVS_REPORT) return;
    auto invalidateRow = [this](int n) {
        CRect bounds, label;
        GetItemRect(n, &bounds, LVIR_BOUNDS);
        GetItemRect(n, &label, LVIR_LABEL);
        bounds.left = label.left;
        if (m_bStretchToClient && bounds.right < m_nClientWidth) bounds.right = m_nClientWidth;
        InvalidateRect(&bounds, FALSE);
    };
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    if (focused >= 0) invalidateRow(focused);
    // With LVS_SHOWSELALWAYS the selected rows look the same with or without focus, so the focused
    // row is enough.
    if (!(GetStyle() & LVS_SHOWSELALWAYS))
        for (int n = GetNextItem(-1, LVNI_SELECTED); n >= 0; n = GetNextItem(n, LVNI_SELECTED)) invalidateRow(n);
    UpdateWindow();
}

void CMarrList::OnSetFocus(CWnd* oldWnd) {
    CListCtrl::OnSetFocus(oldWnd);
    RepaintFocusRows(oldWnd);
}

void CMarrList::OnKillFocus(CWnd* newWnd) {
    CListCtrl::OnKillFocus(newWnd);
    RepaintFocusRows(newWnd);
}

void CMarrList::OnLButtonDown(UINT flags, CPoint pt) {
    if (GetItemCount() > 0) {
        std::vector<CRect> cells;
        for (int c = 0; c < GetColumnCount(); ++c) {
            CRect r;
            // The first row's cells serve for a click at any height, since only x is compared.
            GetSubItemRect(0, c, LVIR_BOUNDS, r);
            cells.push_back(r);
        }
        // Noted before the base handler, so code that the click sets off can already read the new
        // column.
        TrackClickedColumn(pt.x, cells);
    }
    CListCtrl::OnLButtonDown(flags, pt);
}

LRESULT CMarrList::OnSetImageList(WPARAM wParam, LPARAM lParam) {
    if (static_cast<int>(wParam) == LVSIL_STATE) {
        auto* list = reinterpret_cast<CImageList*>(lParam);
        // DrawFirstColumn takes this width off the label, so removing the list must set it back to
        // 0.
        m_nStateImageWidth = list ? list->GetImageSize().cx : 0;
    }
    return Default();
}

LRESULT CMarrList::OnSetTextColor(WPARAM, LPARAM lParam) {
    // These colour handlers keep a copy for the drawing code and then let the message go on to the
    // control.
    m_crListText = static_cast<COLORREF>(lParam);
    return Default();
}

LRESULT CMarrList::OnSetTextBkColor(WPARAM, LPARAM lParam) {
    m_crListTextBk = static_cast<COLORREF>(lParam);
    return Default();
}

LRESULT CMarrList::OnSetBkColor(WPARAM, LPARAM lParam) {
    // Used as the background when there is no scheme, and as the blend colour for icons of
    // unselected rows. UpdateStripeBackground sets it too, by way of SetBkColor.
    m_crListBk = static_cast<COLORREF>(lParam);
    return Default();
}
