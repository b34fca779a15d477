/*
 * Turns the league's team records into a sortable, printable list in which a row's item data is
 * its team number. Sorting, clicking and printing go back through that number to the record and
 * never parse the cells' text. Key supplies the number a column ranks by, and RowCells formats its
 * two share cells from the same values. The sort column is the one piece of state the class
 * changes after the list is filled; the handlers set it and then sort again.
 */
#include "history/TeamVictoriesDlg.h"

#include <algorithm>

#include "history/RecordText.h"
#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The list fills the screen above Print (left) and Exit (right).
const DialogTemplate kTemplate = {CTeamVictoriesDlg::IDD,
                                  "Team Victories and Playoff Performances",
                                  {0, 0, 380, 220},
                                  {"Arial", 8},
                                  {
                                      {CTeamVictoriesDlg::IDC_TEAMS,
                                       Ctl::ReportList,
                                       {7, 7, 366, 184},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {CTeamVictoriesDlg::IDC_PRINT, Ctl::Button, {7, 199, 70, 14}, "&Print", kButton},
                                      {IDOK, Ctl::Button, {303, 199, 70, 14}, "E&xit", kButton},
                                  },
                                  DS_CENTER};

// In the order of the kCol values: a header click's column index is used directly as the sort
// column, so the two must change together.
const std::vector<ReportColumn> kColumnSpecs = {{"Team", 180, LVCFMT_LEFT},   {"Reg. Season", 100, LVCFMT_RIGHT},
                                                {"Pct", 50, LVCFMT_RIGHT},    {"Playoffs", 70, LVCFMT_RIGHT},
                                                {"Record", 80, LVCFMT_RIGHT}, {"Pct", 50, LVCFMT_RIGHT},
                                                {"Bowls", 60, LVCFMT_RIGHT},  {"Champs", 70, LVCFMT_RIGHT}};
// The sum of the widths above: 180 + 100 + 50 + 70 + 80 + 50 + 60 + 70.
constexpr int kColumnTotal = 660;
// One width per cell of RowCells, in the same order.
const std::vector<int> kPrintWidths = {18, 12, 7, 8, 12, 7, 7, 7};

}  // namespace

const DialogTemplate& CTeamVictoriesDlg::Template() { return kTemplate; }

CTeamVictoriesDlg::CTeamVictoriesDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CTeamVictoriesDlg, CHistoryScreenDlg)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CTeamVictoriesDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_TEAMS, &CTeamVictoriesDlg::OnClickList)
    ON_BN_CLICKED(IDC_PRINT, &CTeamVictoriesDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CTeamVictoriesDlg::Key(int team, int column) const {
    // The index is not checked here; the caller must pass a team that has a record.
    const TeamRecord& r = m_pBlocks->teams[static_cast<size_t>(team)];
    // A record column ranks by wins alone, so 10-6-0 and 10-4-2 both give 10 and tie; the share
    // columns tell them apart.
    switch (column) {
    case kColSeason: return r.RegularSeasonWins();
    case kColSeasonPct:
        return RecordText::SeasonShare(r.RegularSeasonWins(), r.RegularSeasonLosses(), r.RegularSeasonTies());
    case kColPlayoffs: return r.PlayoffAppearances();
    case kColPlayoffRecord: return r.PlayoffWins();
    case kColPlayoffPct: return RecordText::PlayoffShare(r.PlayoffWins(), r.PlayoffLosses());
    case kColBowls: return r.ChampionshipGames();
    case kColChamps: return r.Championships();
    default: return 0;
    }
}

std::vector<std::string> CTeamVictoriesDlg::RowCells(int team) const {
    const TeamRecord& r = m_pBlocks->teams[static_cast<size_t>(team)];
    const bool user = team == m_pBlocks->state->UserTeam();
    return {(user ? "**" : "") + TeamFullName(team),
            std::to_string(r.RegularSeasonWins()) + "-" + std::to_string(r.RegularSeasonLosses()) + "-" +
                std::to_string(r.RegularSeasonTies()),
            StatText::Rate(Key(team, kColSeasonPct)),
            std::to_string(r.PlayoffAppearances()),
            std::to_string(r.PlayoffWins()) + "-" + std::to_string(r.PlayoffLosses()),
            StatText::Rate(Key(team, kColPlayoffPct)),
            std::to_string(r.ChampionshipGames()),
            std::to_string(r.Championships())};
}

std::vector<ReportRow> CTeamVictoriesDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    // The smaller of the two counts, so that each row has a record to read: 32 teams with 30
    // records give 30 rows.
    const int teams = std::min(TeamCount(), static_cast<int>(m_pBlocks->teams.size()));
    for (int t = 0; t < teams; ++t) rows.push_back({RowCells(t), kIconTeam, t});
    return rows;
}

int CTeamVictoriesDlg::CompareRows(int a, int b) const {
    // The labels compare without the user's marker.
    if (m_nSortColumn == kColTeam) return CompareNoCase(TeamFullName(a), TeamFullName(b));
    // An unknown column makes all rows equal instead of reaching Key's default.
    if (m_nSortColumn < kColSeason || m_nSortColumn >= kColumns) return 0;
    const int ka = Key(a, m_nSortColumn), kb = Key(b, m_nSortColumn);
    // Larger keys come first: 12 wins against 9 gives -1, which puts a ahead. Equal keys give 0,
    // with no second column to break the tie.
    return ka > kb ? -1 : ka < kb ? 1 : 0;
}

std::vector<std::string> CTeamVictoriesDlg::PrintLines(const std::vector<int>& order) const {
    // The heading is spaced by hand to kPrintWidths: "Team" with its blanks fills 18, and "Playoff
    // Record" spans the appearances and record cells, 8 + 12 = 20. A changed width needs new
    // spacing here.
    std::vector<std::string> lines = {
        "Team Regular Season and Playoff Records", "   ",
        "  Team            Reg. Season Pct    Playoff Record      Pct    Bowls  Champs\r\n"};
    for (int team : order)
        if (team >= 0 && team < TeamCount()) lines.push_back(PrintedRow(RowCells(team), kPrintWidths) + "\r\n");
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CTeamVictoriesDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAMS, m_list);
}

BOOL CTeamVictoriesDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // When the common setup fails the dialog still opens, but its list gets no columns or rows.
    if (!InitCommon({{m_btnExit, IDOK}, {m_btnPrint, IDC_PRINT}})) return TRUE;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    FillReportRows(m_list, BuildRows());
    // Set before SortList, because CompareRows reads it during the sort.
    m_nSortColumn = kColSeason;
    SortList();
    return TRUE;
}

void CTeamVictoriesDlg::SortList() {
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
}

void CTeamVictoriesDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column out of range keeps the previous order. Clicking the current column again does not
    // reverse it, as no direction is stored.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CTeamVictoriesDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    // A negative result means there is no team to open.
    const int team = LastSelectedItem(m_list);
    if (team >= 0) OpenTeamSchedule(team, kScheduleRegularSeason);
}

// Takes the order from the list as it is now sorted, but builds the text afresh from the records.
void CTeamVictoriesDlg::OnPrint() { PrintReportLines(PrintLines(ItemOrder(m_list))); }
