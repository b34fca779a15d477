/*
 * Builds one row per team from the league's cap figures and the computed team needs, then shows,
 * sorts and prints those rows. OnInitDialog binds the league, builds the rows and fills the list,
 * in that order. A team's number is also its index in m_rows and the data of its list item, and
 * this one number ties the sort callback, ListOrder and PrintLines to the right row after the list
 * is reordered. Sorting moves only the list items; m_rows stays in team order.
 */
#include "personnel/TeamCapNeedsDlg.h"

#include <algorithm>

#include "controls/ReportPrinter.h"
#include "controls/SchemeColors.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/PersonnelLists.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;

// The list fills the screen; Print and Exit centred below it.
const DialogTemplate kTemplate = {CTeamCapNeedsDlg::IDD,
                                  "Team Cap/Needs List",
                                  {0, 0, 380, 250},
                                  {"Arial", 8},
                                  {
                                      {CTeamCapNeedsDlg::IDC_TEAMS,
                                       Ctl::ReportList,
                                       {7, 7, 366, 214},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {CTeamCapNeedsDlg::IDC_PRINT, Ctl::Button, {125, 228, 60, 14}, "Print", kButton},
                                      {IDOK, Ctl::Button, {195, 228, 60, 14}, "Exit", kButton},
                                  },
                                  DS_CENTER};

struct ColumnSpec {
    const char* header;
    int format;
    int printWidth;  // characters
};
// In the order of the kCol values, which index this table. The print widths add up to 78
// characters a line; the list on screen does not use them.
const ColumnSpec kColumnSpecs[CTeamCapNeedsDlg::kColumns] = {
    {"Team", LVCFMT_LEFT, 18},         {"Cap Room", LVCFMT_RIGHT, 15},   {"Draft Picks", LVCFMT_RIGHT, 15},
    {"Biggest Need", LVCFMT_LEFT, 10}, {"Second Need", LVCFMT_LEFT, 10}, {"Third Need", LVCFMT_LEFT, 10},
};

// Must keep the unit order of the score table, because NeedText uses a need's index to pick the
// name.
const char* const kUnitAbbrev[TeamNeedsTable::kUnits] = {"QB", "RB", "FB", "TE",  "WR",  "C",  "G",
                                                         "T",  "DE", "DT", "ILB", "OLB", "CB", "S"};

constexpr int kNoScore = 99999;

}  // namespace

const DialogTemplate& CTeamCapNeedsDlg::Template() { return kTemplate; }

CTeamCapNeedsDlg::CTeamCapNeedsDlg() : CDialog(kTemplate) {}

CTeamCapNeedsDlg::~CTeamCapNeedsDlg() = default;

BEGIN_MESSAGE_MAP(CTeamCapNeedsDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_PRINT, &CTeamCapNeedsDlg::OnPrint)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CTeamCapNeedsDlg::OnColumnClick)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CTeamCapNeedsDlg::BindLeague() {
    // Without a league this leaves m_logic unattached, and BuildRows must not be called then, as
    // it reads m_pBlocks unchecked.
    if (!m_pBlocks) return;
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
}

// Makes three passes, each taking the lowest score not yet chosen; a lower score is a bigger need.
// With 40 at index 3, 25 at 7 and 9, and no other score below the limit, the result is 7, 9, 3.
void CTeamCapNeedsDlg::BiggestNeeds(const int score[TeamNeedsTable::kScores], int need[3]) {
    bool chosen[TeamNeedsTable::kScores] = {};
    for (int k = 0; k < 3; ++k) {
        need[k] = -1;
        for (int i = 0; i < TeamNeedsTable::kScores; ++i) {
            if (chosen[i] || score[i] >= kNoScore) continue;
            // The strict comparison keeps the lower index when scores are equal.
            if (need[k] < 0 || score[i] < score[need[k]]) need[k] = i;
        }
        if (need[k] >= 0) chosen[need[k]] = true;
    }
}

std::string CTeamCapNeedsDlg::NeedText(int need) {
    if (need < 0 || need >= TeamNeedsTable::kScores) return "";
    // Indexes below kUnits are starters, and the same units follow as reserves: 4 gives "Start WR"
    // and 18, which is 14 + 4, gives "Resrv WR".
    if (need < TeamNeedsTable::kUnits) return std::string("Start ") + kUnitAbbrev[need];
    return std::string("Resrv ") + kUnitAbbrev[need - TeamNeedsTable::kUnits];
}

void CTeamCapNeedsDlg::BuildRows() {
    const LeagueState& ls = *m_pBlocks->state;
    TeamNeedsTable own;
    // With an opener's table the scores are written into it and remain there after the screen
    // closes; otherwise a local one serves for this call.
    TeamNeedsTable& needs = m_pNeeds ? *m_pNeeds : own;
    CComputerManager(m_logic).ComputeTeamNeeds(needs);
    // Draft picks need money only while they are about to be used.
    const bool draftAhead = ls.Phase() == kPhaseFreeAgency || ls.Phase() == kPhaseAmateurDraft;
    // The limit of 32 matches the slots of m_szDisplayName.
    const int teams = std::clamp(static_cast<int>(ls.TeamCount()), 0, 32);
    m_rows.clear();
    for (int t = 0; t < teams; ++t) {
        Row r;
        r.team = t;
        // The length is bounded by the slot, so a name that fills all 36 characters without a
        // terminator is still read correctly.
        r.name.assign(m_szDisplayName[t], strnlen(m_szDisplayName[t], sizeof m_szDisplayName[t]));
        // A team over the cap shows 0 and ties with the others at 0 when sorted.
        r.capRoom = std::max(0, m_logic.CapRoom(t));
        // Points times the minimum salary in $10,000 units: 30 points at a minimum of 20 make 600,
        // or $6,000,000.
        r.draftMoney = draftAhead ? m_logic.DraftPickPoints(t, -1, -1) * ls.MinimumSalaryUnit() : 0;
        BiggestNeeds(needs.score[t], r.need);
        m_rows.push_back(r);
    }
}

int CTeamCapNeedsDlg::CompareRows(const Row& a, const Row& b, int column) {
    switch (column) {
    case kColTeam: return CompareNamesNoCase(a.name, b.name);
    case kColCapRoom: return SortDescending(a.capRoom, b.capRoom);
    case kColDraftPicks: return SortDescending(a.draftMoney, b.draftMoney);
    case kColNeed1:
    case kColNeed2:
    // Compares need indexes rather than their texts, so starters and reserves form separate groups
    // in unit order.
    case kColNeed3: return SortAscending(a.need[column - kColNeed1], b.need[column - kColNeed1]);
    default: return 0;
    }
}

std::vector<std::string> CTeamCapNeedsDlg::Cells(const Row& r) const {
    CLeagueLogic money;
    return {r.name,
            money.FormatMoney(r.capRoom),
            money.FormatMoney(r.draftMoney),
            NeedText(r.need[0]),
            NeedText(r.need[1]),
            NeedText(r.need[2])};
}

std::vector<std::string> CTeamCapNeedsDlg::PrintLines(const std::vector<int>& order) const {
    std::vector<std::string> lines = {
        "Team Cap Room and Needs List", "   ",
        "  Team            Cap Room       Draft Picks    Big Need  2nd Need  3rd Need\r\n"};
    for (int t : order) {
        // Numbers without a row are skipped, so a stale order cannot read past m_rows.
        if (t < 0 || static_cast<size_t>(t) >= m_rows.size()) continue;
        std::string line;
        const std::vector<std::string> cells = Cells(m_rows[static_cast<size_t>(t)]);
        for (int c = 0; c < kColumns; ++c) {
            const std::string& text = cells[static_cast<size_t>(c)];
            // A missing need adds no padding. BiggestNeeds leaves -1 only after the needs it
            // found, so no later need shifts left.
            if (text.empty()) continue;
            const size_t width = static_cast<size_t>(kColumnSpecs[c].printWidth);
            // Each cell is cut or padded to its exact width: "Start QB" gets two blanks to reach
            // 10, and a 20-character name loses its last two.
            line += text.size() >= width ? text.substr(0, width) : text + std::string(width - text.size(), ' ');
        }
        lines.push_back(line + "\r\n");
    }
    return lines;
}

std::vector<int> CTeamCapNeedsDlg::ListOrder() const {
    std::vector<int> order;
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        order.push_back(static_cast<int>(m_list.GetItemData(item)));
    return order;
}

// ---- the screen ------------------------------------------------------------------------------

void CTeamCapNeedsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAMS, m_list);
}

BOOL CTeamCapNeedsDlg::OnInitDialog() {
    // Comes first because m_list must be bound to its control, through DoDataExchange, before the
    // list calls below.
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnPrint.SetUp(IDC_PRINT, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // Checked before BindLeague and BuildRows, which need the league; the list then stays empty
    // while the dialog closes.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) {
        EndDialog(IDOK);
        return TRUE;
    }
    m_list.m_pColors = m_pColors;
    m_list.m_bNoSelection = 1;
    UseIconStrip(m_list, m_images);
    CRect client;
    m_list.GetClientRect(&client);
    for (int col = 0; col < kColumns; ++col) {
        const ColumnSpec& s = kColumnSpecs[col];
        m_list.InsertColumn(col, s.header, s.format, CLeagueLogic::ColumnWidth(100, 600, client, TRUE));
        m_list.StyleColumnHeader(col);
    }
    BindLeague();
    BuildRows();
    for (const Row& r : m_rows) {
        const std::vector<std::string> cells = Cells(r);
        const int item = m_list.InsertItem(r.team, cells[0].c_str(), kRowIcon);
        // The team number stays with the item when sorting moves it, unlike the item's position.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r.team));
        for (int col = 1; col < kColumns; ++col) m_list.SetItemText(item, col, cells[static_cast<size_t>(col)]);
    }
    m_list.SetColumnWidth(kColNeed3, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    // Set before SortList, which reads it through the callback, so the list opens with the most
    // cap room on top.
    m_nSortColumn = kColCapRoom;
    SortList();
    return TRUE;
}

HBRUSH CTeamCapNeedsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CTeamCapNeedsDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

namespace {
// The list passes the data of two items, here team numbers, and not their positions. A number
// without a row compares as equal.
int CompareByTeam(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CTeamCapNeedsDlg*>(data);
    const auto& rows = dlg->Rows();
    const size_t x = static_cast<size_t>(a), y = static_cast<size_t>(b);
    if (x >= rows.size() || y >= rows.size()) return 0;
    return CTeamCapNeedsDlg::CompareRows(rows[x], rows[y], dlg->SortColumn());
}
}  // namespace

// The callback casts this pointer back to CTeamCapNeedsDlg, so the two types must stay the same.
void CTeamCapNeedsDlg::SortList() { m_list.SortItems(&CompareByTeam, reinterpret_cast<DWORD_PTR>(this)); }

void CTeamCapNeedsDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the table leaves the sort as it was. A second click on the same column
    // sorts the same way again, as no direction is kept.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CTeamCapNeedsDlg::OnPrint() {
    // Takes the order from the list, so the paper follows the sort now on screen.
    const std::vector<std::string> lines = PrintLines(ListOrder());
    const PrintOutcome outcome = PrintReport("", lines);
    // Only a failed print brings up a message; any other outcome returns to the screen silently.
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
}
