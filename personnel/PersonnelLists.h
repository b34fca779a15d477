#pragma once
// What the personnel screens' lists share: how they name teams, the sort order of number
// columns, the row icons, a column grown to its texts, and the focus kept off disabled buttons.
#include <initializer_list>
#include <string>

#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "platform/Dialog.h"
#include "platform/ImageList.h"

// A team's place name: the league's team label (league/TeamLabels.h).
std::string TeamPlaceName(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int team);
// The city abbreviation of a team (5-character slots), "" when its city has none.
std::string TeamCityAbbrev(const LeagueBlocks& blocks, const int cities[32], int team);
// Number columns: below 0 when a sorts first.
inline int SortDescending(int a, int b) { return a == b ? 0 : a > b ? -1 : 1; }
inline int SortAscending(int a, int b) { return a == b ? 0 : a < b ? -1 : 1; }
// Gives the list the shared strip of 12 x 12 row icons (made on first use).
void UseIconStrip(CMarrList& list, CImageList& images);
// A column grown to its widest text and heading, never made narrower than its share of the list.
void WidenColumnToFit(CListCtrl& list, int column);
// A button disabled while it has the focus would keep it, drawn as if it could still be pressed:
// the focus goes on to the first enabled of `next`.
void KeepFocusOnEnabledControl(CDialog& dlg, std::initializer_list<int> next);
