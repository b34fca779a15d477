/*
 * Shows the team statistics one page at a time in a sortable list and prints the page shown.
 * OnInitDialog builds the table once; after that the page number and the sort column decide what
 * appears. A page button changes both through ShowPage and refills the list, while a click on a
 * column heading only sorts again. Each list item carries its table row as item data, which lets
 * sorting, clicks and printing find the row wherever the item stands. The rule methods work on the
 * members alone, and the handlers bring their results to the screen.
 */
#include "history/TeamStatsDlg.h"

#include <algorithm>

#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"
#include "platform/Loop.h"

namespace {

using namespace TeamStats;

constexpr DWORD kButton = BS_OWNERDRAW;

// The page buttons in their row order (not their page order), with their captions.
struct PageButton {
    int id;
    const char* caption;
};
// The letters after the ampersands, together with those of Print and Exit, are all different, so
// each Alt key reaches one button. Penalty takes the P, which is why Print uses its I.
const PageButton kPageButtons[kPages] = {
    {CTeamStatsDlg::IDC_RUSHING_OFFENSE, "&Rushing Offense"},
    {CTeamStatsDlg::IDC_RUSHING_DEFENSE, "Rushing &Defense"},
    {CTeamStatsDlg::IDC_PASSING_OFFENSE, "Passing &Offense"},
    {CTeamStatsDlg::IDC_PASSING_DEFENSE, "Pa&ssing Defense"},
    {CTeamStatsDlg::IDC_SCORING_TURNOVERS, "Scoring/&Turnovers"},
    {CTeamStatsDlg::IDC_THIRD_DOWN_PENALTY, "3rd Down/&Penalty"},
    {CTeamStatsDlg::IDC_RED_ZONE, "Red &Zone"},
};

// Seven page buttons of 70 x 17 across the top, the list under them, Print and Exit below.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CTeamStatsDlg::IDD, "Team Statistics", {0, 0, 508, 280}, {"Arial", 7}, {}, DS_CENTER};
    // Buttons 70 wide start 71 apart, which leaves a gap of 1. The seventh starts at 5 + 71 * 6 =
    // 431 and ends at 501, inside the dialog's 508.
    for (int k = 0; k < kPages; ++k)
        t.controls.push_back(
            {kPageButtons[k].id, Ctl::Button, {5 + 71 * k, 4, 70, 17}, kPageButtons[k].caption, kButton});
    t.controls.push_back({CTeamStatsDlg::IDC_STATS,
                          Ctl::ReportList,
                          {5, 25, 498, 231},
                          "",
                          LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                          WS_EX_CLIENTEDGE});
    t.controls.push_back({CTeamStatsDlg::IDC_PRINT, Ctl::Button, {5, 261, 70, 14}, "Pr&int", kButton});
    t.controls.push_back({IDOK, Ctl::Button, {433, 261, 70, 14}, "E&xit", kButton});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

constexpr int kTeamShare = 130, kTeamDenominator = 546;
// Must equal the width that the pages' print headings assume for the team column, or the headings
// shift against the figures.
constexpr int kTeamPrintWidth = 24;
const char* const kTotalsLabel = "$$League Totals";
const char* const kTotalsSortName = "ZZZ";

}  // namespace

const DialogTemplate& CTeamStatsDlg::Template() { return kTemplate; }

CTeamStatsDlg::CTeamStatsDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CTeamStatsDlg, CHistoryScreenDlg)
    ON_COMMAND_RANGE(IDC_RUSHING_OFFENSE, IDC_PASSING_DEFENSE, &CTeamStatsDlg::OnPageButton)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_STATS, &CTeamStatsDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_STATS, &CTeamStatsDlg::OnClickList)
    ON_BN_CLICKED(IDC_PRINT, &CTeamStatsDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CTeamStatsDlg::BuildTable() {
    // The qualifier is needed: inside the class the plain name means this method, which takes no
    // arguments. m_pBlocks is read here, so a league must be bound first.
    TeamStats::BuildTable(m_pBlocks->teams, TeamCount(), m_table);
    for (int t = 0; t < kMaxTeams; ++t) m_labels[t] = m_sortNames[t] = t < TeamCount() ? TeamFullName(t) : "";
    m_labels[kTotalsRow] = kTotalsLabel;
    m_sortNames[kTotalsRow] = kTotalsSortName;
}

void CTeamStatsDlg::ShowPage(int page) {
    // Asking for the page already shown changes nothing, so a sort column the user picked survives
    // a second click on the same button.
    if (page < 1 || page > kPages || page == m_nPage) return;
    m_nPage = page;
    // A column number means something different on each page, and the old one may not exist on the
    // new page, so the sort starts over.
    m_nSortColumn = PageOf(page).defaultSort;
}

// Cell 0 is the label and cell c + 1 belongs to page column c. The row number is not checked here;
// callers pass 0 to kTotalsRow.
std::vector<std::string> CTeamStatsDlg::RowCells(int r) const {
    const bool totals = r == kTotalsRow;
    const bool user = !totals && r == m_pBlocks->state->UserTeam();
    std::vector<std::string> cells = {(user ? "**" : "") + m_labels[r]};
    for (const Column& c : PageOf(m_nPage).columns) cells.push_back(CellText(c, m_table.rows[r][c.value], totals));
    return cells;
}

// Rows out of range compare as equal. Column 0 sorts by name, and the others sort by the number in
// the table, not by the cell's text, so 98 and 115 keep their numeric order.
int CTeamStatsDlg::CompareRows(int a, int b) const {
    if (a < 0 || b < 0 || a > kTotalsRow || b > kTotalsRow) return 0;
    if (m_nSortColumn == 0) {
        // The totals row stays last also under a team whose name sorts after its own.
        if (a == kTotalsRow || b == kTotalsRow) return a == b ? 0 : a == kTotalsRow ? 1 : -1;
        return CompareNoCase(m_sortNames[a], m_sortNames[b]);
    }
    const std::vector<Column>& columns = PageOf(m_nPage).columns;
    // SetSortColumn accepts any number, so one that the page lacks is caught here and leaves the
    // rows equal.
    if (m_nSortColumn < 1 || static_cast<size_t>(m_nSortColumn) > columns.size()) return 0;
    // List columns count from 1 after the team name: sort column 4 of the first page is
    // columns[3], the rushing yards per game.
    const Value v = columns[static_cast<size_t>(m_nSortColumn - 1)].value;
    return CompareValues(m_table.rows[a][v], m_table.rows[b][v]);
}

// These are table rows, not list positions. With 28 teams the list has 29 items, and the last one
// stands for row 32.
std::vector<int> CTeamStatsDlg::ListRows() const {
    std::vector<int> rows;
    for (int t = 0; t < TeamCount(); ++t) rows.push_back(t);
    rows.push_back(kTotalsRow);
    return rows;
}

// The order comes from the caller, so the report can follow the sorting on the screen. Row numbers
// outside the table are skipped.
std::vector<std::string> CTeamStatsDlg::PrintLines(const std::vector<int>& order) const {
    const TeamStats::Page& page = PageOf(m_nPage);
    std::vector<std::string> lines = {page.title, "   ",
                                      StatText::Field("  Team", kTeamPrintWidth) + page.printHeading};
    for (int r : order) {
        if (r < 0 || r > kTotalsRow) continue;
        const std::vector<std::string> cells = RowCells(r);
        std::string line = StatText::Cell(cells[0], kTeamPrintWidth);
        for (size_t c = 0; c < page.columns.size(); ++c)
            line += StatText::Cell(cells[c + 1], page.columns[c].printWidth);
        lines.push_back(line + "\r\n");
    }
    lines.push_back("   ");
    for (const char* legend : page.legend) lines.push_back(legend);
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CTeamStatsDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_STATS, m_list);
}

BOOL CTeamStatsDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnPrint, IDC_PRINT);
    // The array follows page order, not the order of the buttons on the screen: m_btnPages[p] is
    // the button of page p + 1, which LatchPageButton relies on.
    for (int p = 0; p < kPages; ++p) SetUpButton(m_btnPages[p], IDC_RUSHING_OFFENSE + p);
    // Without a league the dialog still opens, with its buttons set up but no columns or rows.
    if (!BindLeague()) return TRUE;
    m_nPage = 1;
    m_nSortColumn = PageOf(1).defaultSort;
    LatchPageButton();
    PrepareList(m_list);
    CRect client;
    m_list.GetClientRect(&client);
    // The team column is inserted only here; FillCategory keeps it and replaces the columns after
    // it. BuildTable must run before FillCategory, which reads the labels and figures.
    m_list.InsertColumn(0, "Team", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(kTeamShare, kTeamDenominator, client, TRUE));
    BuildTable();
    FillCategory();
    return TRUE;
}

void CTeamStatsDlg::LatchPageButton() {
    for (int p = 0; p < kPages; ++p) m_btnPages[p].SetLatched(p + 1 == m_nPage);
    Invalidate();
}

void CTeamStatsDlg::FillCategory() {
    CWaitCursor wait;
    m_list.DeleteAllItems();
    // Runs from the last column down, because deleting a column renumbers those after it. Stopping
    // at 1 keeps the team column.
    for (int c = m_list.GetColumnCount() - 1; c >= 1; --c) m_list.DeleteColumn(c);
    const TeamStats::Page& page = PageOf(m_nPage);
    CRect client;
    m_list.GetClientRect(&client);
    for (size_t c = 0; c < page.columns.size(); ++c) {
        const Column& column = page.columns[c];
        m_list.InsertColumn(static_cast<int>(c) + 1, column.heading, LVCFMT_RIGHT,
                            CLeagueLogic::ColumnWidth(column.share, column.denominator, client, TRUE));
    }
    for (int c = 0; c < m_list.GetColumnCount(); ++c) m_list.StyleColumnHeader(c);
    int item = 0;
    for (int r : ListRows()) {
        const std::vector<std::string> cells = RowCells(r);
        m_list.InsertItem(item, cells[0].c_str(), r == kTotalsRow ? kIconTotals : kIconTeam);
        // Stores the table row, since the item's position changes with each sort.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r));
        for (size_t c = 1; c < cells.size(); ++c) m_list.SetItemText(item, static_cast<int>(c), cells[c]);
        ++item;
    }
    FitLastColumn(m_list);
    m_list.UpdateStripeBackground();
    // Rows go in by team number, so the sort has to come after the last one is in place.
    SortList();
}

void CTeamStatsDlg::SortList() {
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
}

void CTeamStatsDlg::OnPageButton(UINT id) {
    const int page = static_cast<int>(id) - IDC_RUSHING_OFFENSE + 1;
    // Has to be taken before ShowPage, which overwrites m_nPage. Id 1533 gives page 3.
    const bool changed = page != m_nPage;
    ShowPage(page);
    LatchPageButton();
    if (changed) FillCategory();
}

void CTeamStatsDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A second click on the same heading does not turn the order round; it sorts the same way
    // again.
    if (column >= 0 && column < m_list.GetColumnCount()) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CTeamStatsDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int r = LastSelectedItem(m_list);
    // The totals row opens nothing.
    if (r >= 0 && r < TeamCount()) OpenTeamSchedule(r, kScheduleRegularSeason);
}

// Passes the current order of the items, so the report lists the teams as the screen does.
void CTeamStatsDlg::OnPrint() { PrintReportLines(PrintLines(ItemOrder(m_list))); }
