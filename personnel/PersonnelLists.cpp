/*
 * Helpers shared by list dialogs, for team names, row icons, column widths and keyboard focus.
 */
#include "personnel/PersonnelLists.h"

#include <algorithm>

#include "league/TeamLabels.h"
#include "platform/GdiObjects.h"

std::string TeamPlaceName(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team) {
    return TeamLabel(blocks, cities, nicknames, team);
}

// An unknown team or city gives an empty string.
std::string TeamCityAbbrev(const LeagueBlocks& blocks, const int cities[32], int team) {
    const int c = team >= 0 && team < 32 ? cities[team] : -1;
    return c >= 0 && static_cast<size_t>(c) < blocks.cityAbbrevs.size()
        ? blocks.cityAbbrevs[static_cast<size_t>(c)].c_str()
        : "";
}

// The list refers to the images without copying them, so the caller must keep them alive while the
// list shows them.
void UseIconStrip(CMarrList& list, CImageList& images) {
    LoadRowIcons(images);
    list.SetImageList(&images, LVSIL_SMALL);
}

void WidenColumnToFit(CListCtrl& list, int column) {
    LVCOLUMN c{};
    char heading[64] = "";
    c.mask = LVCF_TEXT;
    c.pszText = heading;
    c.cchTextMax = sizeof heading;
    list.GetColumn(column, &c);
    int widest = list.GetStringWidth(heading);
    for (int r = 0; r < list.GetItemCount(); ++r)
        widest = std::max(widest, list.GetStringWidth(list.GetItemText(r, column).c_str()));
    constexpr int kMargin = 12;
    // Only ever widens: with a widest text of 100, a column of 90 grows to 112 and one of 130
    // stays.
    list.SetColumnWidth(column, std::max(list.GetColumnWidth(column), widest + kMargin));
}

void KeepFocusOnEnabledControl(CDialog& dlg, std::initializer_list<int> next) {
    CWnd* focus = CWnd::GetFocus();
    // Acts only when a disabled direct child of the dialog holds the focus, where key presses
    // would be lost. The first enabled id in the list gets it.
    if (!focus || focus->GetParent() != &dlg || focus->IsWindowEnabled()) return;
    for (int id : next)
        if (CWnd* w = dlg.GetDlgItem(id); w && w->IsWindowEnabled()) {
            dlg.GotoDlgCtrl(w);
            return;
        }
}
