/*
 * Fills and reads the report list that shows a save index. SetUp comes first, for it makes the
 * columns that Fill writes to; Read then gets the entries, or tells the player why it cannot, and
 * Fill makes row i from entries[i]. SelectedRow is therefore an index into that same vector.
 */
#include "storage/SaveIndexList.h"

#include "league/LeagueLogic.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

namespace SaveIndexList {

void SetUp(CMarrList& list, CImageList& images, ColorScheme* colours) {
    // The list keeps this pointer, so the colour scheme must outlive it.
    list.m_pColors = colours;
    list.m_bHideCellText = 1;
    LoadRowIcons(images);
    list.SetImageList(&images, LVSIL_SMALL);
    CRect client;
    list.GetClientRect(&client);
    // The titles only name the columns: the lists show no header (LVS_NOCOLUMNHEADER).
    list.InsertColumn(0, "1", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(95, 100, client, TRUE));
    list.InsertColumn(1, "2", LVCFMT_LEFT, 0);
    list.StyleColumnHeader(0);
    list.StyleColumnHeader(1);
}

bool Read(CLeagueLogic& logic, const std::string& indexPath, const char* missingText,
          std::vector<SavedGameIndexEntry>& entries) {
    const SaveIndexResult r = ReadSaveIndex(indexPath, &entries);
    if (r == SaveIndexResult::kMissing) {
        logic.ShowMessage(missingText, "Please Begin a New Game", 0);
        return false;
    }
    if (r != SaveIndexResult::kOk) {
        logic.ShowMessage("The Saved Game database has been corrupted", "Please Reinstall Game", 0);
        return false;
    }
    return true;
}

void Fill(CMarrList& list, const std::vector<SavedGameIndexEntry>& entries, int image) {
    list.DeleteAllItems();
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = list.InsertItem(static_cast<int>(i), entries[i].description.c_str(), image);
        list.SetItemText(row, 1, entries[i].key);
    }
    list.UpdateStripeBackground();
}

// The search starts before row 0, so row 0 can be found too.
int SelectedRow(const CMarrList& list) { return list.GetNextItem(-1, LVNI_SELECTED); }

}  // namespace SaveIndexList
