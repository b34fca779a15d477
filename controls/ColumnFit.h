#pragma once
// Columns that share a report list's width so that each shows its longest text whole. A list
// screen gives its columns shares of the list; when a column's longest text (or its title) is
// wider than its share, the column takes the room it lacks from the columns whose texts leave
// room over, the one with the most first, never below what their own texts need. The list's
// width is not changed: a column that no neighbour can give enough to keeps what it gets, and
// its texts are still cut. Columns that draw pictures keep their widths.
#include <initializer_list>

class CMarrList;

namespace ColumnFit {

// The width a column needs to show every row's text and its title whole, as the list draws
// them (the row markers are not drawn; the first column has the row's icon); 0 for a picture
// column.
int Needed(CMarrList& list, int column);
// Moves room between the columns as above; call after the list is filled. The columns named in
// `kept` neither give nor take (one sized for any text it may hold, not only those listed now).
void FitColumnsToTexts(CMarrList& list, std::initializer_list<int> kept = {});

}  // namespace ColumnFit
