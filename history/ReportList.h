#pragma once
// The list of a history report as its rules build it and its screen shows it: columns with
// their headings, alignment and design share of the list's width, and rows of cell texts with
// an icon of the strip and their item data. The rules build rows without a window; the screen
// inserts the columns once and refills the rows. Printed reports cut or pad each cell to its
// column's width.
#include <string>
#include <vector>

#include "controls/MarrList.h"

struct ReportColumn {
    const char* heading;
    int share;  // of the screen's design total
    int format;  // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER
};

struct ReportRow {
    std::vector<std::string> cells;
    int icon = 0;
    int data = 0;  // item data
};

// Inserts the columns, each its share of `total` of the client width (less a vertical scroll
// bar when `scrollBar`), and styles every header.
void InsertReportColumns(CMarrList& list, const std::vector<ReportColumn>& columns, int total, bool scrollBar = true);
// Replaces the list's rows; the last column then fills the rest of the width and the stripes
// continue below the last row.
void FillReportRows(CMarrList& list, const std::vector<ReportRow>& rows);
// One printed line: each cell cut or padded with blanks to its width; an empty cell adds
// nothing, and cells beyond the widths are left out.
std::string PrintedRow(const std::vector<std::string>& cells, const std::vector<int>& widths);
