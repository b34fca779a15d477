/*
 * Shows one row per team for a position group and lets the user re-sort and print it. Choosing a
 * group rebuilds m_rows in team order and refills the list; each list item carries its row number,
 * so sorting moves the items and leaves m_rows alone. Sorting, comparing and printing all go back
 * to m_rows through those numbers, which is why the rows and the items must be replaced together.
 * Opening stops early when there is no league or the user's team has no scout.
 */
#include "roster/RosterStrengthDlg.h"

#include <algorithm>

#include "controls/ReportPrinter.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The group box on top, the table under it, Print and Exit centred along the bottom.
const DialogTemplate kTemplate = {
    CRosterStrengthDlg::IDD,
    "Roster Strength",
    {0, 0, 294, 252},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::Static, {7, 9, 30, 8}, "Position"},
        {CRosterStrengthDlg::IDC_GROUP,
         Ctl::ComboBox,
         {40, 7, 110, 200},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CRosterStrengthDlg::IDC_STRENGTHS,
         Ctl::ReportList,
         {7, 25, 280, 200},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CRosterStrengthDlg::IDC_PRINT, Ctl::Button, {82, 231, 60, 14}, "&Print", kButton},
        {IDOK, Ctl::Button, {152, 231, 60, 14}, "Exit", kButton},
    },
    DS_CENTER};

struct ColumnSpec {
    const char* heading;
    // The shares 140 + 110 + 110 make up the 360 that OnInitDialog passes to ColumnWidth; a
    // changed share needs the others or that total adjusted.
    int share;  // of 360
    int printWidth;  // characters
};
// The print widths 32, 12 and 12 line up with the literal heading in PrintLines, where Starters
// begins after 32 characters and Reserves after 44. Change them together.
constexpr ColumnSpec kColumnSpecs[CRosterStrengthDlg::kColumns] = {
    {"Team", 140, 32}, {"Starters", 110, 12}, {"Reserves", 110, 12}};

// RowText adds the marker for display and print only. Were it part of Row::label, sorting by team
// would place the user's team by its asterisks instead of its name.
constexpr const char* kUserMarker = "**";

}  // namespace

const DialogTemplate& CRosterStrengthDlg::Template() { return kTemplate; }

CRosterStrengthDlg::CRosterStrengthDlg() : CRosterLeagueDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CRosterStrengthDlg, CRosterLeagueDlg)
    ON_CBN_SELCHANGE(IDC_GROUP, &CRosterStrengthDlg::OnSelChangeGroup)
    ON_NOTIFY(NM_CLICK, IDC_STRENGTHS, &CRosterStrengthDlg::OnClickList)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_STRENGTHS, &CRosterStrengthDlg::OnColumnClick)
    ON_BN_CLICKED(IDC_PRINT, &CRosterStrengthDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::vector<CRosterStrengthDlg::Row> CRosterStrengthDlg::BuildRows(int group) const {
    const GroupStrengths s = RelativeGroupStrengths(m_logic, group);
    std::vector<Row> rows;
    for (int t = 0; t < s.teams; ++t) rows.push_back({t, TeamLabel(t), s.starters[t], s.reserves[t]});
    return rows;
}

int CRosterStrengthDlg::CompareRows(const Row& a, const Row& b, int column) {
    // The larger value returns -1 and so comes first: 80 against 65 gives -1, 65 against 80 gives
    // 1.
    auto highestFirst = [](int x, int y) { return x == y ? 0 : x > y ? -1 : 1; };
    switch (column) {
    case kColTeam: return CompareNoCase(a.label, b.label);
    case kColStarters: return highestFirst(a.starters, b.starters);
    case kColReserves: return highestFirst(a.reserves, b.reserves);
    default: return 0;
    }
}

std::string CRosterStrengthDlg::RowText(const Row& row) const {
    const bool user = m_pBlocks && m_pBlocks->state && row.team == m_pBlocks->state->UserTeam();
    return (user ? kUserMarker : "") + row.label;
}

std::vector<std::string> CRosterStrengthDlg::PrintLines(const std::vector<int>& order) const {
    std::vector<std::string> lines = {std::string("Relative Roster Strengths - ") + StrengthGroupName(m_nGroup), "   ",
                                      "   Team                         Starters    Reserves\r\n"};
    for (int r : order) {
        // A row number outside the table is skipped, so a stale order shortens the report instead
        // of reading past m_rows.
        if (r < 0 || static_cast<size_t>(r) >= m_rows.size()) continue;
        const Row& row = m_rows[static_cast<size_t>(r)];
        lines.push_back(PrintedCell(RowText(row), kColumnSpecs[kColTeam].printWidth) +
                        PrintedCell(std::to_string(row.starters), kColumnSpecs[kColStarters].printWidth) +
                        PrintedCell(std::to_string(row.reserves), kColumnSpecs[kColReserves].printWidth) + "\r\n");
    }
    return lines;
}

// ---- the screen --------------------------------------------------------------------------------

void CRosterStrengthDlg::DoDataExchange(CDataExchange* dx) {
    CRosterLeagueDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_STRENGTHS, m_list);
    DDX_Control(dx, IDC_GROUP, m_cboGroup);
}

BOOL CRosterStrengthDlg::OnInitDialog() {
    CRosterLeagueDlg::OnInitDialog();
    SetUpButton(m_btnPrint, IDC_PRINT);
    SetUpButton(m_btnExit, IDOK);
    SetUpColors();
    // Must come before the scout check below, which dereferences m_pBlocks and its state.
    if (!BindLeague()) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    CRect client;
    m_list.GetClientRect(&client);
    for (int c = 0; c < kColumns; ++c) {
        m_list.InsertColumn(c, kColumnSpecs[c].heading, LVCFMT_LEFT,
                            CLeagueLogic::ColumnWidth(kColumnSpecs[c].share, 360, client, TRUE));
        m_list.StyleColumnHeader(c);
    }
    m_list.m_nCellKind[kColStarters] = m_list.m_nCellKind[kColReserves] = kCellRatingBadge;

    // The table is the user's scouts' view: without a scout there is nothing to show.
    const int user = m_pBlocks->state->UserTeam();
    // One scout record for the user's team is enough.
    const bool scout = std::any_of(m_pBlocks->scouts.begin(), m_pBlocks->scouts.end(),
                                   [user](const ScoutRecord& s) { return s.Team() == user; });
    if (!scout) {
        m_logic.ShowMessage("No Scout Available at this time", "Request Failed", 0);
        EndDialog(IDOK);
        return TRUE;
    }
    m_cboGroup.m_pColors = m_pColors;
    // Groups are numbered from 1 and combo entries from 0, so entry 0 is group 1 and
    // OnSelChangeGroup adds 1 back. The combo has no CBS_SORT style, which would reorder the names
    // and break that match.
    for (int g = 1; g <= GroupStrengths::kGroups; ++g) m_cboGroup.AddString(StrengthGroupName(g));
    m_cboGroup.SetCurSel(0);
    m_nGroup = 1;
    // SetCurSel sends no CBN_SELCHANGE, so the first table has to be filled by hand.
    FillTable();
    return TRUE;
}

void CRosterStrengthDlg::FillTable() {
    m_rows = BuildRows(m_nGroup);
    m_list.DeleteAllItems();
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const Row& row = m_rows[r];
        const int item = m_list.InsertItem(static_cast<int>(r), RowText(row).c_str(), kRowIcon);
        // The row number travels with the item through every sort; SortListByRows and OnPrint use
        // it to find the row again.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r));
        m_list.SetItemText(item, kColStarters, std::to_string(row.starters));
        m_list.SetItemText(item, kColReserves, std::to_string(row.reserves));
    }
    m_list.UpdateStripeBackground();
    // Each refill returns to starters, highest first, so a column the user chose does not survive
    // a change of group.
    m_nSortColumn = kColStarters;
    SortList();
}

void CRosterStrengthDlg::SortList() {
    const int column = m_nSortColumn;
    SortListByRows(m_list, m_rows, [column](const Row& a, const Row& b) { return CompareRows(a, b, column); });
}

void CRosterStrengthDlg::OnSelChangeGroup() {
    const int sel = m_cboGroup.GetCurSel();
    // GetCurSel gives -1 with nothing selected, which would otherwise become group 0.
    if (sel < 0) return;
    m_nGroup = sel + 1;
    FillTable();
}

void CRosterStrengthDlg::OnClickList(NMHDR*, LRESULT* result) { *result = 0; }

void CRosterStrengthDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the table keeps the previous choice. Clicking the same heading again
    // repeats the same order; there is no reversed sort.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CRosterStrengthDlg::OnPrint() {
    std::vector<int> order;
    // Reads the row numbers from top to bottom, so the report prints in the order now on screen.
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        order.push_back(static_cast<int>(m_list.GetItemData(item)));
    const std::vector<std::string> lines = PrintLines(order);
    const PrintOutcome outcome = PrintReport("", lines);
    // Only a failure brings up a message; other outcomes end silently.
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
}
