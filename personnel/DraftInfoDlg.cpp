/*
 * Builds a read-only screen of three report lists from the league blocks: pick owners by round,
 * cap cost ranges by round and first rounders per team. OnInitDialog drives everything once: it
 * binds the rules object to the blocks, attaches and styles the lists, then fills them, and
 * nothing is refilled while the window is open. The fill methods handle columns and rows, while
 * the cell texts and figures come from the rule methods, which touch no window. The blocks and
 * their state must be set before the dialog opens, because the fill methods read them unchecked.
 */
#include "personnel/DraftInfoDlg.h"

#include <algorithm>

#include "ai/ComputerTrades.h"
#include "controls/SchemeColors.h"
#include "personnel/PersonnelLists.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;
// The lists are drawn by their own class, hence the owner-draw style. The header takes no clicks,
// so rows stay in the order they were filled.
constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER | WS_TABSTOP;

// The picks on the left, the full height; the cap costs top right and the first rounders under
// them; Exit centred at the bottom.
const DialogTemplate kTemplate = {
    CDraftInfoDlg::IDD,
    "Draft",
    {0, 0, 508, 280},
    {"Arial", 7},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 4, 300, 250}, "Draft Picks by Round", 0},
        {CDraftInfoDlg::IDC_PICKS, Ctl::ReportList, {14, 15, 286, 232}, "", kList, WS_EX_CLIENTEDGE},
        {IDC_STATIC, Ctl::GroupBox, {314, 4, 187, 99}, "Estimated Cap Cost by Round", 0},
        {CDraftInfoDlg::IDC_CAP_COSTS, Ctl::ReportList, {321, 15, 173, 81}, "", kList, WS_EX_CLIENTEDGE},
        {IDC_STATIC, Ctl::GroupBox, {314, 107, 187, 147}, "Past First Rounders on Roster", 0},
        {CDraftInfoDlg::IDC_FIRST_ROUNDERS, Ctl::ReportList, {321, 118, 173, 129}, "", kList, WS_EX_CLIENTEDGE},
        {IDOK, Ctl::Button, {219, 260, 70, 14}, "Exit", kButton},
    },
    DS_CENTER};

constexpr int kRounds = LeagueState::kRounds;

// Estimated cap cost by round 1-7 in tenths of the minimum-salary unit, low and high.
constexpr int kCapCostTenths[kRounds + 1][2] = {
    {0, 0}, {50, 150}, {25, 45}, {15, 25}, {12, 15}, {10, 12}, {10, 10}, {10, 10},
};

}  // namespace

const DialogTemplate& CDraftInfoDlg::Template() { return kTemplate; }

CDraftInfoDlg::CDraftInfoDlg() : CDialog(kTemplate) {}

CDraftInfoDlg::~CDraftInfoDlg() = default;

BEGIN_MESSAGE_MAP(CDraftInfoDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

bool CDraftInfoDlg::ShowsNextYear(int phase) { return CComputerTrades::DraftIsNextYear(phase); }

// The year moves on together with the phase rule: 2004 gives "2005 Amateur Draft Information" once
// the next year's draft is shown.
std::string CDraftInfoDlg::Caption(int year, int phase) {
    return std::to_string(ShowsNextYear(phase) ? year + 1 : year) + " Amateur Draft Information";
}

// The clamp keeps team numbers within the 32-entry city and place arrays. Without blocks or state
// the full 32 is assumed.
int CDraftInfoDlg::TeamCount() const {
    return m_pBlocks && m_pBlocks->state ? std::clamp(m_pBlocks->state->TeamCount(), 0, 32) : 32;
}

// Two lookups lead to the owner: the draft order gives the team that the slot belongs to by rank,
// and the pick table tells who holds that team's pick now. Year 0 of the table is the nearest
// draft, since the owners are moved on a year when a draft is finished.
std::string CDraftInfoDlg::PickCell(int round, int slot) const {
    const LeagueState& state = *m_pBlocks->state;
    const int team = state.DraftOrder(0, slot - 1);
    // An order entry outside 0-31 counts as forfeited, so the pick table is never asked about a
    // team that does not exist.
    const int owner = team >= 0 && team < 32 ? state.PickOwner(0, round - 1, team) : LeagueState::kPickForfeited;
    std::string text = owner == state.UserTeam() ? "**" : "";
    if (owner == LeagueState::kPickUsed) return text + "---";
    if (owner == LeagueState::kPickForfeited) return text + "xxx";
    // An owner or city out of range adds no abbreviation and leaves the cell with at most its
    // mark.
    const int city = owner >= 0 && owner < 32 ? m_anTeamCity[owner] : -1;
    if (city >= 0 && city < static_cast<int>(m_pBlocks->cityAbbrevs.size()))
        text += m_pBlocks->cityAbbrevs[static_cast<size_t>(city)].c_str();
    return text;
}

// Multiplying before dividing keeps the tenths: for round 2 and a unit of 30, 30 * 25 / 10 = 75
// and 30 * 45 / 10 = 135. Fractions are cut off, so a unit of 33 in round 4 starts at 39. Row 0 of
// the table is a filler that lets the round be the index, and rounds outside 1-7 take the nearest
// end.
std::pair<int, int> CDraftInfoDlg::CapCostRange(int round, int unit) {
    const int r = std::clamp(round, 1, kRounds);
    return {unit * kCapCostTenths[r][0] / 10, unit * kCapCostTenths[r][1] / 10};
}

std::vector<std::pair<int, int>> CDraftInfoDlg::FirstRounders() const {
    const int teams = TeamCount();
    std::vector<std::pair<int, int>> rows;
    // Each team starts with a row at its own index, so teams without a first rounder are listed
    // too, with 0.
    for (int t = 0; t < teams; ++t) rows.emplace_back(t, 0);
    for (const PlayerRecord& p : m_pBlocks->players) {
        // A supplemental pick is judged by its supplemental round, not by the draft round in his
        // record.
        const int round = p.IsSupplementalPick() ? p.SupplementalRound() : p.DraftRound();
        if (round == 1 && p.Team() >= 0 && p.Team() < teams) ++rows[static_cast<size_t>(p.Team())].second;
    }
    // Sorting has to wait until the counting is done, because the loop above finds a team's row by
    // its number. Stability settles ties: counts of 2, 3 and 2 for teams 0, 1 and 2 give the order
    // 1, 0, 2.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return rows;
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CDraftInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // The rules object must be bound before the lists are filled, as the cap costs are formatted
    // through it.
    m_logic.Attach(*m_pBlocks);
    m_logic.m_pColors = m_pColors;
    const LeagueState& state = *m_pBlocks->state;
    SetWindowText(Caption(state.Year(), state.Phase()).c_str());

    // Each list object needs its control before PrepareList and the fill methods can work on it.
    m_lstPicks.SubclassDlgItem(IDC_PICKS, this);
    m_lstCapCosts.SubclassDlgItem(IDC_CAP_COSTS, this);
    m_lstFirstRounders.SubclassDlgItem(IDC_FIRST_ROUNDERS, this);
    for (CMarrList* list : {&m_lstPicks, &m_lstCapCosts, &m_lstFirstRounders}) PrepareList(*list);
    FillPicks();
    FillCapCosts();
    FillFirstRounders();
    return TRUE;
}

void CDraftInfoDlg::PrepareList(CMarrList& list) {
    list.m_pColors = m_pColors;
    // The rows are for reading only, so none can be selected.
    list.m_bNoSelection = 1;
    UseIconStrip(list, m_images);
}

// Called after the last row is in, since both the column's fit and the stripes depend on the rows.
void CDraftInfoDlg::FinishList(CMarrList& list, int lastColumn) {
    WidenColumnToFit(list, lastColumn);
    list.UpdateStripeBackground();
}

void CDraftInfoDlg::FillPicks() {
    CRect client;
    m_lstPicks.GetClientRect(&client);
    // Eight columns of 30 shares each make up the 240. Column 0 holds the slot, so a round's
    // number is also its column index.
    m_lstPicks.InsertColumn(0, "Pick", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(30, 240, client, TRUE));
    m_lstPicks.StyleColumnHeader(0);
    for (int r = 1; r <= kRounds; ++r) {
        m_lstPicks.InsertColumn(r, ("Rnd " + std::to_string(r)).c_str(), LVCFMT_CENTER,
                                CLeagueLogic::ColumnWidth(30, 240, client, TRUE));
        m_lstPicks.StyleColumnHeader(r);
        m_lstPicks.m_nCellKind[r] = kCellMarkedText;
    }
    // While the next year's draft is shown its order is not settled, so the slot numbers give way
    // to "--".
    const bool ordered = !ShowsNextYear(m_pBlocks->state->Phase());
    const int teams = TeamCount();
    for (int s = 1; s <= teams; ++s) {
        const int row =
            m_lstPicks.InsertItem(m_lstPicks.GetItemCount(), ordered ? std::to_string(s).c_str() : "--", kRowIcon);
        for (int r = 1; r <= kRounds; ++r) m_lstPicks.SetItemText(row, r, PickCell(r, s).c_str());
    }
    FinishList(m_lstPicks, kRounds);
}

void CDraftInfoDlg::FillCapCosts() {
    CRect client;
    m_lstCapCosts.GetClientRect(&client);
    m_lstCapCosts.InsertColumn(0, "Round", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(30, 150, client, FALSE));
    m_lstCapCosts.InsertColumn(1, "Estimated Cap Cost Range", LVCFMT_RIGHT,
                               CLeagueLogic::ColumnWidth(120, 150, client, FALSE));
    m_lstCapCosts.StyleColumnHeader(0);
    m_lstCapCosts.StyleColumnHeader(1);
    const int unit = m_pBlocks->state->MinimumSalaryUnit();
    for (int r = 1; r <= kRounds; ++r) {
        const auto [low, high] = CapCostRange(r, unit);
        const int row = m_lstCapCosts.InsertItem(m_lstCapCosts.GetItemCount(), std::to_string(r).c_str(), kRowIcon);
        std::string range = m_logic.FormatMoney(low);
        range += " - ";
        range += m_logic.FormatMoney(high);
        m_lstCapCosts.SetItemText(row, 1, range.c_str());
    }
    FinishList(m_lstCapCosts, 1);
}

void CDraftInfoDlg::FillFirstRounders() {
    CRect client;
    m_lstFirstRounders.GetClientRect(&client);
    m_lstFirstRounders.InsertColumn(0, "Team", LVCFMT_CENTER, CLeagueLogic::ColumnWidth(120, 150, client, TRUE));
    m_lstFirstRounders.InsertColumn(1, "#", LVCFMT_RIGHT, CLeagueLogic::ColumnWidth(30, 150, client, TRUE));
    m_lstFirstRounders.StyleColumnHeader(0);
    m_lstFirstRounders.StyleColumnHeader(1);
    const int user = m_pBlocks->state->UserTeam();
    // The pairs arrive sorted, so the team number comes from the pair and not from the row.
    for (const auto& [team, count] : FirstRounders()) {
        std::string place = team == user ? "**" : "";
        place += m_szTeamPlace[team];
        const int row = m_lstFirstRounders.InsertItem(m_lstFirstRounders.GetItemCount(), place.c_str(), kRowIcon);
        m_lstFirstRounders.SetItemText(row, 1, std::to_string(count).c_str());
    }
    FinishList(m_lstFirstRounders, 1);
}

HBRUSH CDraftInfoDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means the scheme has no brush for this control, and the default handling takes
    // over.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CDraftInfoDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
