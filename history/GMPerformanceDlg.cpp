/*
 * Turns the kept season histories into one row of grades each and shows or prints those rows.
 * BuildRows only reads the league's blocks; the window puts its rows in the list, and Print builds
 * them afresh and passes them through PrintLines, so screen and paper come from one source.
 * Caption gives both the window title and the report's first line. The rules use m_pBlocks without
 * a check, so the opener must set it before any of them runs.
 */
#include "history/GMPerformanceDlg.h"

#include <algorithm>

#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The list above Print (left) and Exit (right).
const DialogTemplate kTemplate = {CGMPerformanceDlg::IDD,
                                  "Your Performance as General Manager",
                                  {0, 0, 420, 220},
                                  {"Arial", 8},
                                  {
                                      {CGMPerformanceDlg::IDC_SEASONS,
                                       Ctl::ReportList,
                                       {7, 7, 406, 184},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {CGMPerformanceDlg::IDC_PRINT, Ctl::Button, {7, 199, 70, 14}, "&Print", kButton},
                                      {IDOK, Ctl::Button, {343, 199, 70, 14}, "E&xit", kButton},
                                  },
                                  DS_CENTER};

// One column per cell in the order BuildRows pushes them. The widths add up to kColumnTotal, 60 +
// 50 + 80 + 4 * 70 + 80 + 150 = 700, so a changed width needs a changed total.
const std::vector<ReportColumn> kColumnSpecs = {
    {"Year", 60, LVCFMT_LEFT},        {"Team", 50, LVCFMT_CENTER},   {"Evaluation", 80, LVCFMT_CENTER},
    {"Perform", 70, LVCFMT_CENTER},   {"Roster", 70, LVCFMT_CENTER}, {"Profit", 70, LVCFMT_CENTER},
    {"Franchise", 70, LVCFMT_CENTER}, {"Record", 80, LVCFMT_CENTER}, {"Playoffs", 150, LVCFMT_LEFT}};
constexpr int kColumnTotal = 700;
// Characters per printed cell, matched to the heading line in PrintLines, where for example
// "Record" and its blanks take 10.
const std::vector<int> kPrintWidths = {6, 6, 6, 6, 6, 6, 6, 10, 21};

const char* const kPlayoffTexts[] = {
    "None", "Wild Card Round", "Division Final", "Conference Final", "Conference Champion", "Bowl Winner"};

}  // namespace

const DialogTemplate& CGMPerformanceDlg::Template() { return kTemplate; }

CGMPerformanceDlg::CGMPerformanceDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CGMPerformanceDlg, CHistoryScreenDlg)
    ON_BN_CLICKED(IDC_PRINT, &CGMPerformanceDlg::OnPrint)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::string CGMPerformanceDlg::Caption() const {
    // A league without a manager's name leaves that part of the caption empty.
    const int user = m_pBlocks->state->UserTeam();
    const std::string name = m_pBlocks->managerName ? m_pBlocks->managerName->c_str() : "";
    return "GM Performance for " + name + " of the " + TeamFullName(user);
}

// The result is the index into kPlayoffTexts, so the order of that table is part of the rule; a
// result outside 0-5 gives an empty text.
const char* CGMPerformanceDlg::PlayoffText(int result) {
    return result >= 0 && result <= 5 ? kPlayoffTexts[result] : "";
}

std::vector<ReportRow> CGMPerformanceDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    // The count and the vector may disagree, and the smaller one keeps the index inside the
    // vector.
    const int histories =
        std::min(static_cast<int>(m_pBlocks->counts->SeasonHistories()), static_cast<int>(m_pBlocks->histories.size()));
    // Entry 0 is passed over: five kept histories give four rows, from entries 1 to 4 with item
    // data 0 to 3, and fewer than two give an empty list.
    for (int r = 1; r < histories; ++r) {
        const SeasonHistoryRecord& h = m_pBlocks->histories[static_cast<size_t>(r)];
        const int t = h.UserTeam();
        // A team word out of the table's range has no grades to show.
        const bool known = t >= 0 && t < kTeams;
        // Each grade is a block of one value per team, so base + t picks this team's; a bad t
        // would read a neighbouring block.
        auto grade = [&](int base) { return known ? std::to_string(h[base + t]) : std::string(); };
        rows.push_back(
            {{std::to_string(h.Year()), TeamCityAbbrev(t), grade(SeasonHistoryRecord::kEvaluation),
              grade(SeasonHistoryRecord::kPerformanceScore), grade(SeasonHistoryRecord::kRosterStrengthScore),
              grade(SeasonHistoryRecord::kProfitScore), grade(SeasonHistoryRecord::kFranchiseValueScore),
              std::to_string(h.UserWins()) + "-" + std::to_string(h.UserLosses()) + "-" + std::to_string(h.UserTies()),
              known ? PlayoffText(h.PlayoffResult(t)) : ""},
             kIconSeason,
             r - 1});
    }
    return rows;
}

std::vector<std::string> CGMPerformanceDlg::PrintLines(const std::vector<ReportRow>& rows) const {
    std::vector<std::string> lines = {Caption(), "   ",
                                      "Year  Team  Eval  Perf  Diff  Proft FrVal Record    Playoffs\r\n"};
    for (const ReportRow& row : rows) lines.push_back(PrintedRow(row.cells, kPrintWidths) + "\r\n");
    return lines;
}

// ---- the screen ------------------------------------------------------------------------------

void CGMPerformanceDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_SEASONS, m_list);
}

BOOL CGMPerformanceDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // On false the dialog is already ending and there may be no league, so nothing below may run:
    // Caption and BuildRows would follow a null pointer.
    if (!InitCommon({{m_btnExit, IDOK}, {m_btnPrint, IDC_PRINT}})) return TRUE;
    SetWindowText(Caption().c_str());
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    InsertReportColumns(m_list, kColumnSpecs, kColumnTotal);
    FillReportRows(m_list, BuildRows());
    return TRUE;
}

void CGMPerformanceDlg::OnPrint() { PrintReportLines(PrintLines(BuildRows())); }
