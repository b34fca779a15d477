/*
 * Puts the columns and rows of a report into a list control and lays out the same kind of cells as
 * a printed line. Columns go in once, before the first fill, because each fill replaces just the
 * rows.
 */
#include "history/ReportList.h"

#include "history/HistoryScreen.h"
#include "history/StatText.h"
#include "league/LeagueLogic.h"

void InsertReportColumns(CMarrList& list, const std::vector<ReportColumn>& columns, int total, bool scrollBar) {
    CRect client;
    list.GetClientRect(&client);
    for (size_t c = 0; c < columns.size(); ++c) {
        const ReportColumn& column = columns[c];
        list.InsertColumn(static_cast<int>(c), column.heading, column.format,
                          CLeagueLogic::ColumnWidth(column.share, total, client, scrollBar ? TRUE : FALSE));
        list.StyleColumnHeader(static_cast<int>(c));
    }
}

void FillReportRows(CMarrList& list, const std::vector<ReportRow>& rows) {
    list.DeleteAllItems();
    int item = 0;
    for (const ReportRow& row : rows) {
        // The first cell is the item's own text and the others are subitems from 1, so a row
        // without cells still gets an item with its icon and data.
        list.InsertItem(item, row.cells.empty() ? "" : row.cells[0].c_str(), row.icon);
        list.SetItemData(item, static_cast<DWORD_PTR>(row.data));
        for (size_t c = 1; c < row.cells.size(); ++c) list.SetItemText(item, static_cast<int>(c), row.cells[c]);
        ++item;
    }
    CHistoryScreenDlg::FitLastColumn(list);
    list.UpdateStripeBackground();
}

std::string PrintedRow(const std::vector<std::string>& cells, const std::vector<int>& widths) {
    std::string line;
    // Stops at the shorter of the two vectors, so missing cells are not padded.
    for (size_t c = 0; c < cells.size() && c < widths.size(); ++c) line += StatText::Cell(cells[c], widths[c]);
    return line;
}
