/*
 * Measures how wide each column's texts are in the list's own font, then passes spare width from
 * column to column until each has what it needs or nothing is left to give. Needed does the
 * measuring; FitColumnsToTexts does the sharing in local vectors and touches the list only at the
 * end. Rows, titles and font are read as they stand, so they must be set first.
 */
#include "controls/ColumnFit.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "controls/MarrList.h"
#include "platform/DC.h"
#include "platform/DialogTemplate.h"
#include "platform/GdiObjects.h"
#include "platform/HeaderCtrl.h"

namespace {

// The list's text margins as it draws: 6 pixels either side of a cell's text, 2 either side of
// the first column's text after its 12-pixel icon.
constexpr int kCellMargin = 12;
constexpr int kFirstMargin = 4;
constexpr int kIcon = 12;
constexpr int kHeaderBlanks = 4;
constexpr int kScreenDpi = 96;  // a title is inset by two blanks either side

std::string Drawn(std::string text) {
    // Only a doubled *, $ or # counts, the markers DrawRow strips: "**Smith" is measured as
    // "Smith".
    if (text.size() >= 2 && text[0] == text[1] && (text[0] == '*' || text[0] == '$' || text[0] == '#'))
        text.erase(0, 2);
    return text;
}

}  // namespace

namespace ColumnFit {

int Needed(CMarrList& list, int column) {
    if (list.CellKind(column) != kCellText && list.CellKind(column) != kCellMarkedText) return 0;
    CClientDC dc(&list);
    // The list draws in its own font: the one set on it, else its template's.
    CFont fromTemplate;
    CFont* font = list.GetFont();
    if (!font || !font->IsCreated()) {
        const DialogFont& d = list.GetFontSpec();
        LOGFONT lf;
        // Points become pixels at 96 dpi, the 36 rounding to the nearest: 8 points give -((768 +
        // 36) / 72) = -11. The minus sign asks for character height, not cell height.
        lf.lfHeight = -((std::max(1, d.pointSize) * kScreenDpi + 36) / 72);
        lf.lfWeight = d.weight;
        lf.lfItalic = d.italic ? 1 : 0;
        std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", d.face ? d.face : "Arial");
        fromTemplate.CreateFontIndirect(&lf);
        font = &fromTemplate;
    }
    CFont* old = dc.SelectObject(font);
    int widest = 0;
    for (int item = 0; item < list.GetItemCount(); ++item)
        widest = std::max(widest, static_cast<int>(dc.GetTextExtent(Drawn(list.GetItemText(item, column))).cx));
    const int cells = widest + (column == 0 ? kFirstMargin + (list.GetImageList(LVSIL_SMALL) ? kIcon : 0) : kCellMargin);
    int title = 0;
    char text[128] = {};
    LVCOLUMN col;
    col.mask = LVCF_TEXT;
    col.pszText = text;
    col.cchTextMax = sizeof text;
    if (list.GetColumn(column, &col) && text[0]) 
        title = static_cast<int>(dc.GetTextExtent(text).cx + kHeaderBlanks * dc.GetTextExtent(" ").cx);
    // The font has to leave the context first, because fromTemplate is destroyed before dc.
    if (old) dc.SelectObject(old);
    return std::max(cells, title);
}

void FitColumnsToTexts(CMarrList& list, std::initializer_list<int> kept) {
    const int count = list.GetColumnCount();
    std::vector<int> width(static_cast<size_t>(count)), need(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c) {
        width[static_cast<size_t>(c)] = list.GetColumnWidth(c);
        need[static_cast<size_t>(c)] = Needed(list, c);
    }
    std::vector<bool> fixed(static_cast<size_t>(count), false);
    for (int c : kept)
        if (c >= 0 && c < count) fixed[static_cast<size_t>(c)] = true;
    for (int c = 0; c < count; ++c) {
        if (fixed[static_cast<size_t>(c)]) continue;
        int& narrow = width[static_cast<size_t>(c)];
        // Each pass either fills the need or uses up one giver's spare, so the loop ends. A column
        // of 70 that needs 100, with spares of 20 and 15 beside it, takes 20 and then 10.
        while (narrow < need[static_cast<size_t>(c)]) {
            int giver = -1, spare = 0;
            for (int g = 0; g < count; ++g) {
                const size_t k = static_cast<size_t>(g);
                // A need of 0 marks a picture column, which would otherwise look like all spare
                // room.
                if (g == c || need[k] == 0 || fixed[k]) continue;
                if (width[k] - need[k] > spare) giver = g, spare = width[k] - need[k];
            }
            if (giver < 0) break;
            const int moved = std::min(spare, need[static_cast<size_t>(c)] - narrow);
            width[static_cast<size_t>(giver)] -= moved;
            narrow += moved;
        }
    }
    for (int c = 0; c < count; ++c)
        if (width[static_cast<size_t>(c)] != list.GetColumnWidth(c)) list.SetColumnWidth(c, width[static_cast<size_t>(c)]);
}

}  // namespace ColumnFit
