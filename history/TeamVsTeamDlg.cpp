/*
 * Keeps a table of one team's wins, losses, ties and share against each opponent slot, plus a
 * totals row, and shows it as a sortable list. Choosing a team in the combo box leads through
 * TeamOfLabel and ShowTeam to BuildRecords, and FillRecords then refills and sorts the list.
 * BuildLabels must run first, since it sets the names and the starting team. The totals row is
 * stored with a large offset that the comparison relies on and RowCells takes off again.
 */
#include "history/TeamVsTeamDlg.h"

#include <algorithm>

#include "history/RecordText.h"
#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The team above the list, Print and Exit at the bottom corners.
const DialogTemplate kTemplate = {
    CTeamVsTeamDlg::IDD,
    "Team vs Team Records",
    {0, 0, 290, 238},
    {"Arial", 8},
    {
        {CTeamVsTeamDlg::IDC_TEAM,
         Ctl::ComboBox,
         {75, 5, 140, 160},
         "",
         CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CTeamVsTeamDlg::IDC_RECORDS,
         Ctl::ReportList,
         {7, 22, 276, 190},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CTeamVsTeamDlg::IDC_PRINT, Ctl::Button, {7, 218, 70, 14}, "&Print", kButton},
        {IDOK, Ctl::Button, {213, 218, 70, 14}, "E&xit", kButton},
    },
    DS_CENTER};

// In the order of the kCol values, which header clicks and CompareRows index by.
const std::vector<ReportColumn> kColumnSpecs = {{"Team", 160, LVCFMT_LEFT},
                                                {"Wins", 50, LVCFMT_RIGHT},
                                                {"Losses", 50, LVCFMT_RIGHT},
                                                {"Ties", 50, LVCFMT_RIGHT},
                                                {"Pct.", 70, LVCFMT_RIGHT}};
// The sum of the widths above: 160 + 50 + 50 + 50 + 70.
constexpr int kColumnTotal = 380;
// One width per cell of RowCells; the heading in PrintLines is spaced by hand to match, with
// "Team" filling 24 and the next three headings 8 apiece.
const std::vector<int> kPrintWidths = {24, 8, 8, 8, 8};
const char* const kAllTeamsLabel = "$$All Teams";
// Compared in place of the label, so that the totals row follows the team names when sorting by
// team.
const char* const kAllTeamsSortName = "ZZZ";

}  // namespace

const DialogTemplate& CTeamVsTeamDlg::Template() { return kTemplate; }

CTeamVsTeamDlg::CTeamVsTeamDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CTeamVsTeamDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_TEAM, &CTeamVsTeamDlg::OnSelChangeTeam)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_RECORDS, &CTeamVsTeamDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_RECORDS, &CTeamVsTeamDlg::OnClickList)
    ON_BN_CLICKED(IDC_PRINT, &CTeamVsTeamDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CTeamVsTeamDlg::BuildLabels() {
    // Slots past the league's team count get empty names: with 30 teams, slots 30 and 31 are
    // blank.
    for (int t = 0; t < kAllTeamsRow; ++t) m_labels[t] = m_sortNames[t] = t < TeamCount() ? TeamFullName(t) : "";
    m_labels[kAllTeamsRow] = kAllTeamsLabel;
    m_sortNames[kAllTeamsRow] = kAllTeamsSortName;
    // A user team outside the league is brought into range, so -1 shows team 0. This must precede
    // BuildRecords, which reads m_nTeam.
    m_nTeam = std::clamp(static_cast<int>(m_pBlocks->state->UserTeam()), 0, std::max(0, TeamCount() - 1));
    BuildRecords();
}

bool CTeamVsTeamDlg::ShowTeam(int team) {
    // A label that was not found arrives here as -1 and is refused, so the caller does not refill
    // the list.
    if (team < 0 || team >= TeamCount() || team == m_nTeam) return false;
    m_nTeam = team;
    BuildRecords();
    return true;
}

int CTeamVsTeamDlg::TeamOfLabel(const std::string& label) const {
    int found = -1;
    for (int t = 0; t < TeamCount(); ++t)
        if (m_labels[t] == label) found = t;
    return found;
}

void CTeamVsTeamDlg::BuildRecords() {
    int* all = m_records[kAllTeamsRow];
    // Cleared on each build, because the row still holds the last team's sums and their offset.
    all[0] = all[1] = all[2] = 0;
    const int teams = std::min(TeamCount(), static_cast<int>(m_pBlocks->teams.size()));
    const TeamRecord& shown = m_pBlocks->teams[static_cast<size_t>(m_nTeam)];
    for (int t = 0; t < kAllTeamsRow; ++t) {
        int* r = m_records[t];
        // The shown team itself and slots without a record stay at zero and add nothing to the
        // totals.
        const bool counted = t < teams && t != m_nTeam;
        r[0] = counted ? shown.HeadToHeadWins(t) : 0;
        r[1] = counted ? shown.HeadToHeadLosses(t) : 0;
        r[2] = counted ? shown.HeadToHeadTies(t) : 0;
        for (int k = 0; k < 3; ++k) all[k] += r[k];
    }
    // Shares come from plain counts, so this must run before the offset is added. The totals'
    // share is worked out from the summed games, not averaged over the opponents.
    for (int* r : m_records) r[3] = RecordText::RoundedShare(r[0], r[1], r[2]);
    // A total of 40 wins is stored as 1000040; readers of this row must subtract the offset.
    for (int k = 0; k < 4; ++k) all[k] += kTotalsOffset;
}

std::vector<std::string> CTeamVsTeamDlg::RowCells(int r) const {
    const int offset = r == kAllTeamsRow ? kTotalsOffset : 0;
    const int* f = m_records[r];
    return {m_labels[r], std::to_string(f[0] - offset), std::to_string(f[1] - offset), std::to_string(f[2] - offset),
            StatText::Rate(f[3] - offset)};
}

std::vector<ReportRow> CTeamVsTeamDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    for (int t = 0; t < TeamCount(); ++t)
        if (t != m_nTeam) rows.push_back({RowCells(t), kIconOpponent, t});
    rows.push_back({RowCells(kAllTeamsRow), kIconAllTeams, kAllTeamsRow});
    return rows;
}

int CTeamVsTeamDlg::CompareRows(int a, int b) const {
    if (a < 0 || b < 0 || a > kAllTeamsRow || b > kAllTeamsRow) return 0;
    if (m_nSortColumn == kColTeam) return CompareNoCase(m_sortNames[a], m_sortNames[b]);
    if (m_nSortColumn < kColWins || m_nSortColumn > kColPct) return 0;
    // The table has no name column, so list column 1 (wins) is figure 0 and column 4 (share) is
    // figure 3.
    const int va = m_records[a][m_nSortColumn - 1], vb = m_records[b][m_nSortColumn - 1];
    // Larger first among the opponents; the all-teams row's offset puts it after them.
    constexpr int kFirstTotals = 990000;
    if (va < kFirstTotals && vb < kFirstTotals) return va > vb ? -1 : va < vb ? 1 : 0;
    // Reached when a totals row is involved, and here the smaller goes first: 7 against 1000040
    // gives -1, so the opponent stays above.
    return va < vb ? -1 : va > vb ? 1 : 0;
}

std::vector<std::string> CTeamVsTeamDlg::PrintLines(const std::vector<int>& order) const {
    std::vector<std::string> lines = {"Team vs Team Records - " + m_labels[m_nTeam], "   ",
                                      "  Team                  Wins    Losses  Ties    Pct.\r\n"};
    for (int r : order)
        if (r >= 0 && r <= kAllTeamsRow) lines.push_back(PrintedRow(RowCells(r), kPrintWidths) + "\r\n");
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CTeamVsTeamDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
    DDX_Control(dx, IDC_RECORDS, m_list);
}

BOOL CTeamVsTeamDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // Without team records BuildRecords would have no entry to read for the shown team, so the
    // setup stops before it.
    if (!InitCommon({{m_btnExit, IDOK}, {m_btnPrint, IDC_PRINT}}) || m_pBlocks->teams.empty()) return TRUE;
    m_nSortColumn = kColPct;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    BuildLabels();
    m_cboTeam.m_pColors = m_pColors;
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(m_labels[t]);
    // The combo box sorts its strings, so the team's position is looked up by its text. Setting
    // the selection in code sends no change notification, hence the explicit FillRecords below.
    m_cboTeam.SetCurSel(m_cboTeam.FindStringExact(-1, m_labels[m_nTeam].c_str()));
    FillRecords();
    return TRUE;
}

void CTeamVsTeamDlg::FillRecords() {
    // BuildRows returns team order, so the chosen sort has to be applied again after each fill.
    FillReportRows(m_list, BuildRows());
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
}

void CTeamVsTeamDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    // The selected position is not a team number in a sorted combo box; the text is mapped back to
    // one. Picking the team already shown leaves the list alone.
    if (sel >= 0 && ShowTeam(TeamOfLabel(m_cboTeam.GetLBText(sel)))) FillRecords();
}

void CTeamVsTeamDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    // Only the order changes, so the rows are not rebuilt.
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    *result = 0;
}

void CTeamVsTeamDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int r = LastSelectedItem(m_list);
    // The all-teams row opens nothing.
    if (r >= 0 && r < TeamCount()) OpenTeamSchedule(r, kScheduleRegularSeason);
}

void CTeamVsTeamDlg::OnPrint() { PrintReportLines(PrintLines(ItemOrder(m_list))); }
