/*
 * Shows one team's revenues, costs and profit for a past season beside the season before it. The
 * whole sheet hangs on two members, m_nTeam and m_nBack, which Show changes after checking them.
 * The two boxes call Show and then FillSheet, which rewrites the year headings and refills the
 * list from BuildRows. LineValue supplies each figure, either straight from the season record or
 * summed from the kSheet table.
 */
#include "history/BalanceSheetDlg.h"

#include <algorithm>

#include "history/RecordText.h"
#include "platform/DataExchange.h"
#include "season/FranchiseBusiness.h"

namespace {

constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

// The year and the team above the list, Exit under it.
const DialogTemplate kTemplate = {CBalanceSheetDlg::IDD,
                                  "Balance Sheet",
                                  {0, 0, 380, 232},
                                  {"Arial", 8},
                                  {
                                      {CBalanceSheetDlg::IDC_YEAR, Ctl::ComboBox, {7, 5, 70, 120}, "", kCombo},
                                      {CBalanceSheetDlg::IDC_TEAM, Ctl::ComboBox, {203, 5, 170, 160}, "", kCombo},
                                      {CBalanceSheetDlg::IDC_LINES,
                                       Ctl::ReportList,
                                       {7, 22, 366, 184},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {IDOK, Ctl::Button, {155, 212, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP},
                                  },
                                  DS_CENTER};

const std::vector<ReportColumn> kColumnSpecs = {{"Category", 160, LVCFMT_LEFT},
                                                {"Last Year", 60, LVCFMT_RIGHT},
                                                {"Previous Year", 60, LVCFMT_RIGHT},
                                                {"Trend", 60, LVCFMT_RIGHT}};
constexpr int kColumnTotal = 340;

// The sheet's lines: the revenues, their total, the costs, their total and the profit.
constexpr int kTotalRevenues = -1, kTotalCosts = -2, kProfit = -3;
// A source of 0 or more is read from the season record; a negative one is worked out in LineValue.
// The record's line numbers must therefore not be negative.
struct Line {
    const char* text;
    int source;  // a balance-sheet line of the season record, or one of the sums above
};
// The order counts: LineValue takes the first kRevenues entries as revenues, and BuildRows picks
// the icons by position. A new line also means changing kLines and both of those.
const Line kSheet[CBalanceSheetDlg::kLines] = {
    {"Television Contract", kLineTelevision},
    {"Ticket Revenue", kLineTickets},
    {"Suite Revenue", kLineSuites},
    {"Concessions", kLineConcessions},
    {"Parking", kLineParking},
    {"Advertising", kLineAdvertising},
    {"**Total Revenues", kTotalRevenues},
    {"Player Salaries", kLineSalaries},
    {"Player Bonuses", kLineBonuses},
    {"Training", kLineTraining},
    {"Coaching", kLineCoaching},
    {"Scouting", kLineScouting},
    {"Maintenance", kLineMaintenance},
    {"Stadium Payments", kLineStadiumPayments},
    {"**Total Costs", kTotalCosts},
    {"$$Profit", kProfit},
};
constexpr int kRevenues = 6;  // the first six lines

}  // namespace

const DialogTemplate& CBalanceSheetDlg::Template() { return kTemplate; }

CBalanceSheetDlg::CBalanceSheetDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CBalanceSheetDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_YEAR, &CBalanceSheetDlg::OnSelChangeYear)
    ON_CBN_SELCHANGE(IDC_TEAM, &CBalanceSheetDlg::OnSelChangeTeam)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CBalanceSheetDlg::Histories() const { return std::max(1, KeptHistories()); }

// Each argument is checked by itself, and a bad one leaves its old value while the other still
// takes effect. With 5 histories, back may be 1 to 4.
void CBalanceSheetDlg::Show(int team, int back) {
    if (team >= 0 && team < TeamCount()) m_nTeam = team;
    if (back >= 1 && back < Histories()) m_nBack = back;
}

// Returns 0 for a line or season out of range. Season 0 is accepted here, though Show never
// selects it.
int CBalanceSheetDlg::LineValue(int line, int back) const {
    if (line < 0 || line >= kLines || back < 0 || back >= Histories()) return 0;
    const SeasonHistoryRecord& season = m_pBlocks->histories[static_cast<size_t>(back)];
    const int source = kSheet[line].source;
    if (source >= 0) return season.TeamTable(source, m_nTeam);
    // The sums are 64-bit so that adding several int amounts can't overflow; the result is clamped
    // to int at the end.
    int64_t revenues = 0, costs = 0;
    for (int k = 0; k < kLines; ++k) {
        // Skips the total and profit lines, which would otherwise be counted again. With revenues
        // adding up to 900 and costs to 700, the three sums are 900, 700 and 200.
        if (kSheet[k].source < 0) continue;
        (k < kRevenues ? revenues : costs) += season.TeamTable(kSheet[k].source, m_nTeam);
    }
    const int64_t v = source == kTotalRevenues ? revenues : source == kTotalCosts ? costs : revenues - costs;
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

std::string CBalanceSheetDlg::Money(int amount) { return m_logic.FormatMoney(amount); }

std::vector<ReportRow> CBalanceSheetDlg::BuildRows() {
    std::vector<ReportRow> rows;
    // The oldest kept season has nothing to compare with: with 5 histories and m_nBack at 4, the
    // last two columns stay "---".
    const bool before = m_nBack + 1 < Histories();
    for (int k = 0; k < kLines; ++k) {
        const int v = LineValue(k, m_nBack);
        std::vector<std::string> cells = {kSheet[k].text, Money(v), "---", "---"};
        if (before) {
            const int w = LineValue(k, m_nBack + 1);
            cells[kColYearBefore] = Money(w);
            cells[kColTrend] = RecordText::TrendOf(v, w).text;
        }
        const int icon = k < 7 ? kIconRevenue : k < kLines - 1 ? kIconCost : kIconProfit;
        rows.push_back({cells, icon, k});
    }
    return rows;
}

// ---- the screen ------------------------------------------------------------------------------

void CBalanceSheetDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_LINES, m_list);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
    DDX_Control(dx, IDC_YEAR, m_cboYear);
}

BOOL CBalanceSheetDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    m_cboYear.m_pColors = m_pColors;
    // Item i stands for the season i + 1 years back, which OnSelChangeYear relies on. In year 2030
    // the first item is 2029. The box has no sort style, so the order holds.
    for (int back = 1; back < Histories(); ++back) m_cboYear.AddString(std::to_string(m_pBlocks->state->Year() - back));
    m_cboYear.SetCurSel(0);
    m_cboTeam.m_pColors = m_pColors;
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(TeamFullName(t));
    m_nBack = 1;
    // The inner max keeps the upper bound from falling below 0 when there are no teams, since
    // std::clamp needs ordered bounds.
    m_nTeam = std::clamp(static_cast<int>(m_pBlocks->state->UserTeam()), 0, std::max(0, TeamCount() - 1));
    m_cboTeam.SetCurSel(m_nTeam);
    // Setting a selection from code sends no change notification, so the first fill has to be
    // asked for here.
    FillSheet();
    return TRUE;
}

void CBalanceSheetDlg::FillSheet() {
    // The year columns are headed by the years they show.
    const int year = m_pBlocks->state->Year() - m_nBack;
    // The strings are held in an array because pszText points into them until SetColumn returns.
    // In year 2030 with m_nBack at 2, the headings are 2028 and 2027.
    const std::string headings[2] = {std::to_string(year), std::to_string(year - 1)};
    for (int c = 0; c < 2; ++c) {
        LVCOLUMN column{};
        // Only the text is marked as valid, so the widths and alignment set earlier stay as they
        // are.
        column.mask = LVCF_TEXT;
        column.pszText = const_cast<char*>(headings[c].c_str());
        m_list.SetColumn(kColYear + c, &column);
    }
    FillReportRows(m_list, BuildRows());
}

void CBalanceSheetDlg::OnSelChangeYear() {
    const int sel = m_cboYear.GetCurSel();
    if (sel < 0) return;
    Show(m_nTeam, sel + 1);
    FillSheet();
}

void CBalanceSheetDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    const std::string text = m_cboTeam.GetLBText(sel);
    int team = -1;
    // Finds the team by its name rather than by its place in the box; if two names were equal, the
    // first team would be taken.
    for (int t = 0; t < TeamCount() && team < 0; ++t)
        if (TeamFullName(t) == text) team = t;
    // An unknown name or the team already shown needs no refill.
    if (team < 0 || team == m_nTeam) return;
    Show(team, m_nBack);
    FillSheet();
}
