#pragma once
// The list that the Load and Delete dialogs show the saved-game index in: one row a save, the
// description in the first column and the key, never shown, in a second column of no width.
#include <string>
#include <vector>

#include "controls/MarrList.h"
#include "storage/SaveIndex.h"

class CImageList;
class CLeagueLogic;

namespace SaveIndexList {

constexpr int kListId = 1011;
constexpr int kLoadRowImage = 103;
constexpr int kDeleteRowImage = 105;

// The row-icon strip (LoadRowIcons), the two columns headed "1" and "2", hidden cell
// text and styled headers.
void SetUp(CMarrList& list, CImageList& images, ColorScheme* colours);
// Reads the index the list shows. When it is missing (missingText) or damaged, shows the message
// and returns false: the screen then closes.
bool Read(CLeagueLogic& logic, const std::string& indexPath, const char* missingText,
          std::vector<SavedGameIndexEntry>& entries);
// Replaces the rows with the entries.
void Fill(CMarrList& list, const std::vector<SavedGameIndexEntry>& entries, int image);
// The highlighted row, or -1.
int SelectedRow(const CMarrList& list);

}  // namespace SaveIndexList
