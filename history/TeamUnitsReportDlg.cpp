/*
 * Shows one row per team with a number per unit, in a list that sorts by the clicked column. The
 * base class owns the window, the rows and the sorting, while a derived report supplies a Report
 * description and fills the shared m_keys and m_texts in ComputeValues. Keys drive the order and
 * texts are what the cells show, so the two must be written together. ComputeValues has to run
 * before BuildRows, which copies the texts.
 */
#include "history/TeamUnitsReportDlg.h"

#include <cstring>

#include "history/StatText.h"
#include "platform/TextCompare.h"
#include "platform/DataExchange.h"

namespace {

// Value column c shows m_texts[team][c - 1], so the order here must match the column enum that
// ComputeValues fills by. The total is the sum of the widths: 120 + 5 x 115 = 695.
const CTeamUnitsReportDlg::Report kAges = {{{"Team", 120, LVCFMT_LEFT},
                                            {"Backfield", 115, LVCFMT_CENTER},
                                            {"Offensive Line", 115, LVCFMT_CENTER},
                                            {"Defensive Front", 115, LVCFMT_CENTER},
                                            {"Secondary", 115, LVCFMT_CENTER},
                                            {"All Players", 115, LVCFMT_CENTER}},
                                           695,
                                           CAverageAgeDlg::kColAllPlayers,
                                           0};
// Four value columns, so the total is 120 + 4 x 115 = 580. Their order must follow the index
// passed to Cohesion.
const CTeamUnitsReportDlg::Report kCohesion = {{{"Team", 120, LVCFMT_LEFT},
                                                {"Passing", 115, LVCFMT_CENTER},
                                                {"Offensive Line", 115, LVCFMT_CENTER},
                                                {"Defensive Front", 115, LVCFMT_CENTER},
                                                {"Secondary", 115, LVCFMT_CENTER}},
                                               580,
                                               CTeamCohesionDlg::kColPassing,
                                               CTeamCohesionDlg::kRatingGradeCell};

const DialogTemplate kAgeTemplate = CTeamUnitsReportDlg::MakeTemplate(CAverageAgeDlg::IDD, "Average Player Age");
const DialogTemplate kCohesionTemplate =
    CTeamUnitsReportDlg::MakeTemplate(CTeamCohesionDlg::IDD, "Team Cohesion Ratings");

}  // namespace

// ---- the pattern ------------------------------------------------------------------------------

DialogTemplate CTeamUnitsReportDlg::MakeTemplate(UINT idd, const char* caption) {
    // The list and the button are both owner-drawn, so they depend on their control classes to
    // paint them. Exit carries IDOK, the id that OnInitDialog hands to InitCommon.
    return {idd,
            caption,
            {0, 0, 430, 250},
            {"Arial", 8},
            {
                {IDC_TEAMS,
                 Ctl::ReportList,
                 {7, 7, 416, 216},
                 "",
                 LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                 WS_EX_CLIENTEDGE},
                {IDOK, Ctl::Button, {180, 229, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP},
            },
            DS_CENTER};
}

// The report is kept by reference and must outlive the dialog, as the constants above do. Setting
// the sort column here lets CompareRows work before a window exists.
CTeamUnitsReportDlg::CTeamUnitsReportDlg(const DialogTemplate& tmpl, const Report& report)
    : CHistoryScreenDlg(tmpl), m_report(report), m_nSortColumn(report.openingSort) {}

BEGIN_MESSAGE_MAP(CTeamUnitsReportDlg, CHistoryScreenDlg)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CTeamUnitsReportDlg::OnColumnClick)
END_MESSAGE_MAP()

std::string CTeamUnitsReportDlg::Name(int team) const {
    // The length is bounded by the slot, so a name that fills all 64 bytes without a terminator is
    // not read past its end.
    return std::string(m_szDisplayNames[team], strnlen(m_szDisplayNames[team], kDisplayNameSlot));
}

std::vector<ReportRow> CTeamUnitsReportDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    // Without league state the user's team is -1, which matches no row, so no name gets the "**"
    // mark.
    const int user = m_pBlocks && m_pBlocks->state ? static_cast<int>(m_pBlocks->state->UserTeam()) : -1;
    for (int t = 0; t < TeamCount(); ++t) {
        std::vector<std::string> cells = {(t == user ? "**" : "") + Name(t)};
        for (int v = 0; v < Values(); ++v) cells.push_back(m_texts[t][v]);
        rows.push_back({cells, kIconTeam, t});
    }
    return rows;
}

// The arguments are team indices from the item data, not row positions, so the result does not
// depend on the current order. Names are compared without the "**" mark, which keeps the user's
// team in its alphabetical place. For numbers, keys of 271 and 265 return -1 and put the larger
// first.
int CTeamUnitsReportDlg::CompareRows(int a, int b) const {
    if (a < 0 || b < 0 || a >= kTeams || b >= kTeams) return 0;
    if (m_nSortColumn == 0) return CompareNoCase(Name(a), Name(b));
    const int v = m_nSortColumn - 1;
    if (v < 0 || v >= Values()) return 0;
    return m_keys[a][v] > m_keys[b][v] ? -1 : m_keys[a][v] < m_keys[b][v] ? 1 : 0;
}

void CTeamUnitsReportDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAMS, m_list);
}

BOOL CTeamUnitsReportDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    for (int c = 1; c <= Values(); ++c) m_list.m_nCellKind[c] = m_report.valueCellKind;
    InsertReportColumns(m_list, m_report.columns, m_report.columnTotal);
    // Must come before the rows are built, because BuildRows copies the finished texts.
    ComputeValues();
    FillReportRows(m_list, BuildRows());
    m_nSortColumn = m_report.openingSort;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    return TRUE;
}

void CTeamUnitsReportDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the report leaves the previous sort in force. Clicking the same column
    // again gives the same order, as the direction is fixed.
    if (column >= 0 && column <= Values()) m_nSortColumn = column;
    SortByItemData(m_list, [this](int a, int b) { return CompareRows(a, b); });
    *result = 0;
}

// ---- average age ------------------------------------------------------------------------------

CAverageAgeDlg::CAverageAgeDlg() : CTeamUnitsReportDlg(kAgeTemplate, kAges) {}

const DialogTemplate& CAverageAgeDlg::Template() { return kAgeTemplate; }

// Groups 9 and 10, like numbers outside 1 to 16, belong to no unit and give 0.
int CAverageAgeDlg::UnitOfGroup(int group) {
    if (group >= 1 && group <= 5) return kColBackfield;
    if (group >= 6 && group <= 8) return kColOffensiveLine;
    if (group >= 11 && group <= 14) return kColDefensiveFront;
    if (group >= 15 && group <= 16) return kColSecondary;
    return 0;
}

void CAverageAgeDlg::ComputeValues() {
    constexpr int kUnits = kColAllPlayers;  // the five averages, by column less one
    int64_t count[kTeams][kUnits] = {}, sum[kTeams][kUnits] = {};
    const int year = m_pBlocks->state->Year();
    for (const PlayerRecord& p : m_pBlocks->players) {
        const int t = p.Team();
        if (t < 0 || t >= kTeams || p.RosterStatus() != kRosterActive) continue;
        // Only the years are subtracted, so a birthday later in the season makes no difference.
        const int age = year - p.BirthYear();
        const int unit = UnitOfGroup(p.PositionGroup());
        // Counts the player once in his unit and once in the overall column. A unit of 0 is
        // skipped, which leaves punters and kickers in the overall average alone.
        for (int column : {unit, static_cast<int>(kColAllPlayers)}) {
            if (column == 0) continue;
            ++count[t][column - 1];
            sum[t][column - 1] += age;
        }
    }
    for (int t = 0; t < kTeams; ++t)
        for (int u = 0; u < kUnits; ++u) {
            // Ages 24, 27 and 28 give 790 / 3 = 263, shown as 26.3. The key holds the same
            // truncated tenths, so teams that show equal averages also sort as equal.
            const int tenths = StatText::Ratio(sum[t][u] * 10, count[t][u]);
            m_keys[t][u] = tenths;
            m_texts[t][u] = StatText::Tenths(tenths);
        }
}

// ---- cohesion ------------------------------------------------------------------------------------

CTeamCohesionDlg::CTeamCohesionDlg() : CTeamUnitsReportDlg(kCohesionTemplate, kCohesion) {}

const DialogTemplate& CTeamCohesionDlg::Template() { return kCohesionTemplate; }

void CTeamCohesionDlg::ComputeValues() {
    // Bounded by both the fixed arrays and the team block. Teams beyond the block keep the keys
    // and texts they had, at first 0 and empty.
    const int teams = std::min(kTeams, static_cast<int>(m_pBlocks->teams.size()));
    for (int t = 0; t < teams; ++t)
        for (int k = 0; k < 4; ++k) {
            const int rating = m_pBlocks->teams[static_cast<size_t>(t)].Cohesion(k);
            m_keys[t][k] = rating;
            m_texts[t][k] = std::to_string(rating);
        }
}
