/*
 * Lists the teams' attendance for one past season and keeps the list sorted by a chosen column.
 * FillYear is the path to the screen: BuildRows makes the rows to show and also stores each team's
 * sort keys in m_rows, and the sort then compares those stored keys. BuildRows must therefore run
 * before CompareRows has anything to compare, while a click on a column head only sorts again.
 * Seasons are counted back from the current year, with 1 for last year.
 */
#include "history/AttendanceReportDlg.h"

#include <algorithm>

#include "history/RecordText.h"
#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

// The year above the list, Exit under it.
const DialogTemplate kTemplate = {
    CAttendanceReportDlg::IDD,
    "Attendance Report",
    {0, 0, 290, 250},
    {"Arial", 8},
    {
        {CAttendanceReportDlg::IDC_YEAR,
         Ctl::ComboBox,
         {110, 5, 70, 120},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CAttendanceReportDlg::IDC_TEAMS,
         Ctl::ReportList,
         {7, 22, 276, 202},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDOK, Ctl::Button, {110, 230, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

const std::vector<ReportColumn> kColumnSpecs = {{"Team", 160, LVCFMT_LEFT},
                                                {"Attendance", 60, LVCFMT_RIGHT},
                                                {"% Capacity", 60, LVCFMT_RIGHT},
                                                {"Trend", 60, LVCFMT_RIGHT}};
// The sum of the widths above, 160 + 3 * 60.
constexpr int kColumnTotal = 340;

}  // namespace

const DialogTemplate& CAttendanceReportDlg::Template() { return kTemplate; }

CAttendanceReportDlg::CAttendanceReportDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CAttendanceReportDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_YEAR, &CAttendanceReportDlg::OnSelChangeYear)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CAttendanceReportDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_TEAMS, &CAttendanceReportDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CAttendanceReportDlg::Histories() const { return std::max(1, KeptHistories()); }

// Starts at 1 because record 0 belongs to the current year. In 2005 with four records the box gets
// 2004, 2003 and 2002; with one record it stays empty.
std::vector<int> CAttendanceReportDlg::Years() const {
    std::vector<int> years;
    for (int back = 1; back < Histories(); ++back) years.push_back(m_pBlocks->state->Year() - back);
    return years;
}

std::vector<ReportRow> CAttendanceReportDlg::BuildRows(int back) {
    std::vector<ReportRow> rows;
    if (back < 0 || back >= Histories()) return rows;
    const SeasonHistoryRecord& season = m_pBlocks->histories[static_cast<size_t>(back)];
    // A trend needs the season one further back. The oldest kept season has none, so all its teams
    // get the same key and a sort by trend finds them equal.
    const bool before = back + 1 < Histories();
    // The team the user has now is the one marked, whichever season is shown.
    const int user = m_pBlocks->state->UserTeam();
    for (int t = 0; t < TeamCount(); ++t) {
        // m_rows has kTeams entries and is indexed by team number, so TeamCount() must not exceed
        // kTeams.
        Row& row = m_rows[t];
        row.team = (t == user ? "**" : "") + TeamFullName(t);
        const int attendance = season.Attendance(t);
        const int share = RecordText::CapacityTenths(attendance, season.StadiumSeats(t));
        RecordText::Trend trend{"---", kNoTrend};
        if (before)
            trend = RecordText::TrendOf(attendance, m_pBlocks->histories[static_cast<size_t>(back + 1)].Attendance(t));
        // The numbers are kept beside the texts because sorted as text, 9 would rank above 61.
        row.keys[kColAttendance] = attendance;
        row.keys[kColCapacity] = share;
        row.keys[kColTrend] = trend.key;
        rows.push_back(
            {{row.team, StatText::Hundreds(attendance), RecordText::CapacityText(share), trend.text}, kIconTeam, t});
    }
    return rows;
}

// Takes team numbers, the list's item data, not row positions. Names run upwards and numbers
// downwards: keys 700 and 650 give -1, so the larger comes first.
int CAttendanceReportDlg::CompareRows(int a, int b) const {
    if (a < 0 || b < 0 || a >= kTeams || b >= kTeams) return 0;
    // The user's team, marked "**", comes first by name.
    if (m_nSortColumn == kColTeam) return CompareNoCase(m_rows[a].team, m_rows[b].team);
    if (m_nSortColumn < kColAttendance || m_nSortColumn >= kColumns) return 0;
    const int ka = m_rows[a].keys[m_nSortColumn], kb = m_rows[b].keys[m_nSortColumn];
    return ka > kb ? -1 : ka < kb ? 1 : 0;
}

// ---- the screen ------------------------------------------------------------------------------

void CAttendanceReportDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAMS, m_list);
    DDX_Control(dx, IDC_YEAR, m_cboYear);
}

BOOL CAttendanceReportDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    m_cboYear.m_pColors = m_pColors;
    for (int year : Years()) m_cboYear.AddString(std::to_string(year));
    m_cboYear.SetCurSel(0);
    m_nSortColumn = kColAttendance;
    // Matches item 0 of the box. In a league's first season 1 is not below Histories(), so the
    // list stays empty.
    FillYear(1);
    return TRUE;
}

// Leaves m_nSortColumn alone, so the order the user chose carries over to another year.
void CAttendanceReportDlg::FillYear(int back) {
    FillReportRows(m_list, BuildRows(back));
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
}

void CAttendanceReportDlg::OnSelChangeYear() {
    const int sel = m_cboYear.GetCurSel();
    if (sel >= 0) FillYear(sel + 1);
}

void CAttendanceReportDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    // For a column click the header is the first member of an NMLISTVIEW, which is what allows the
    // cast.
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    // A second click on the same column gives the same order; the direction is fixed for each
    // column.
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    *result = 0;
}

void CAttendanceReportDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    // Used as a team number, because BuildRows stores the team as item data; a row's position says
    // nothing about its team once the list is sorted.
    const int team = LastSelectedItem(m_list);
    if (team >= 0) OpenTeamSchedule(team, kScheduleRegularSeason);
}
