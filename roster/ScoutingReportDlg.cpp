/*
 * Shows one team at a time in seven lists and rebuilds them all when the box picks another.
 * m_nShownTeam drives the contents: OnInitDialog and OnSelChangeTeam settle it, then BuildReport
 * empties the lists, attaches the logic and runs the three fill methods, which take their slots,
 * grades and figures from the ScoutingReport functions. One table, ListSpecs, describes the lists
 * for both setting up and emptying. Starter and injured rows carry the player's index as item data
 * for the click handlers, while the statistics rows carry just their row number.
 */
#include "roster/ScoutingReportDlg.h"

#include <algorithm>

#include "platform/DataExchange.h"
#include "roster/ScoutingReport.h"

using namespace ScoutingReport;

namespace {

constexpr DWORD kList = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP;

// The team box on top; the offensive and defensive starters side by side under it; along the
// bottom the rushing tables, the passing tables and the injured players, Exit centred below.
DialogTemplate MakeTemplate() {
    using R = CScoutingReportDlg;
    DialogTemplate t{R::IDD, "Scouting Report", {0, 0, 564, 298}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({IDC_STATIC, Ctl::Static, {7, 9, 20, 8}, "Team"});
    // CBS_SORT orders the box by name, so an index in it is not a team number; the handlers go
    // through the text and TeamOfText instead.
    c.push_back({R::IDC_TEAM,
                 Ctl::ComboBox,
                 {30, 7, 150, 200},
                 "",
                 CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP});
    c.push_back({R::IDC_OFFENSE, Ctl::ReportList, {7, 24, 272, 118}, "", kList, WS_EX_CLIENTEDGE});
    c.push_back({R::IDC_DEFENSE, Ctl::ReportList, {285, 24, 272, 118}, "", kList, WS_EX_CLIENTEDGE});
    c.push_back({R::IDC_RUSHING_OFFENSE, Ctl::ReportList, {7, 148, 170, 60}, "", kList, WS_EX_CLIENTEDGE});
    c.push_back({R::IDC_RUSHING_DEFENSE, Ctl::ReportList, {7, 212, 170, 60}, "", kList, WS_EX_CLIENTEDGE});
    c.push_back({R::IDC_PASSING_OFFENSE, Ctl::ReportList, {183, 148, 218, 60}, "", kList, WS_EX_CLIENTEDGE});
    c.push_back({R::IDC_PASSING_DEFENSE, Ctl::ReportList, {183, 212, 218, 60}, "", kList, WS_EX_CLIENTEDGE});
    // The lower tables end at 212 + 60 = 272 and this list at 148 + 124 = 272, so the three blocks
    // share one bottom edge.
    c.push_back({R::IDC_INJURED, Ctl::ReportList, {407, 148, 150, 124}, "", kList, WS_EX_CLIENTEDGE});
    c.push_back({IDOK, Ctl::Button, {252, 278, 60, 14}, "Exit", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

struct ColumnSpec {
    const char* heading;
    int share;
    int format;
};
// What SetUpLists needs to know of one list. `denominator` has to equal the sum of the column
// shares, or the columns would not fill the list's width as intended.
struct ListSpec {
    // A pointer to member, not to a list, so one static table serves every dialog object; it is
    // applied with this->*.
    CMarrList CScoutingReportDlg::*list;
    int denominator;
    bool scrollBar;  // the width left for a vertical scroll bar
    bool statistics;  // rows never drawn selected
    std::vector<ColumnSpec> columns;
};
// The table is built on the first call and kept. The column order is fixed by the fill methods,
// which address columns by kColPos, kColScout and kColStrength or by plain numbers.
const std::vector<ListSpec>& ListSpecs() {
    using R = CScoutingReportDlg;
    const ColumnSpec pos{"Pos", 35, LVCFMT_CENTER}, scout{"Scout", 40, LVCFMT_CENTER},
        strength{"Biggest Strength", 165, LVCFMT_LEFT};
    const std::vector<ColumnSpec> rushing = {
        {"Att", 50, LVCFMT_RIGHT}, {"Yards", 50, LVCFMT_RIGHT}, {"Average", 60, LVCFMT_RIGHT}};
    const std::vector<ColumnSpec> passing = {{"Att", 55, LVCFMT_RIGHT},
                                             {"Cmp", 55, LVCFMT_RIGHT},
                                             {"Pct", 55, LVCFMT_RIGHT},
                                             {"Yards", 55, LVCFMT_RIGHT},
                                             {"Ave", 55, LVCFMT_RIGHT}};
    // Puts a list's own heading column in front of the columns it shares with its counterpart.
    auto with = [](ColumnSpec first, const std::vector<ColumnSpec>& rest) {
        std::vector<ColumnSpec> all = {first};
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    // The shares add up to the denominators: 110 + 35 + 40 + 165 = 350 for the starters, 80 + 160
    // = 240 for rushing, 90 + 5 x 55 = 365 for passing and 87 + 28 + 55 = 170 for the injured.
    static const std::vector<ListSpec> kSpecs = {
        {&R::m_lstOffense, 350, false, false, {{"Offense", 110, LVCFMT_LEFT}, pos, scout, strength}},
        {&R::m_lstDefense, 350, false, false, {{"Defense", 110, LVCFMT_LEFT}, pos, scout, strength}},
        {&R::m_lstRushingOffense, 240, false, true, with({"Offense", 80, LVCFMT_LEFT}, rushing)},
        {&R::m_lstRushingDefense, 240, false, true, with({"Defense", 80, LVCFMT_LEFT}, rushing)},
        {&R::m_lstPassingOffense, 365, false, true, with({"Offense", 90, LVCFMT_LEFT}, passing)},
        {&R::m_lstPassingDefense, 365, false, true, with({"Defense", 90, LVCFMT_LEFT}, passing)},
        {&R::m_lstInjured,
         170,
         true,
         false,
         {{"Injured Player", 87, LVCFMT_LEFT}, {"Pos", 28, LVCFMT_CENTER}, {"Status", 55, LVCFMT_LEFT}}},
    };
    return kSpecs;
}

}  // namespace

const DialogTemplate& CScoutingReportDlg::Template() { return kTemplate; }

CScoutingReportDlg::CScoutingReportDlg() : CRosterLeagueDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CScoutingReportDlg, CRosterLeagueDlg)
    ON_CBN_SELCHANGE(IDC_TEAM, &CScoutingReportDlg::OnSelChangeTeam)
    ON_NOTIFY(NM_CLICK, IDC_OFFENSE, &CScoutingReportDlg::OnClickOffenseList)
    ON_NOTIFY(NM_CLICK, IDC_DEFENSE, &CScoutingReportDlg::OnClickDefenseList)
    ON_NOTIFY(NM_CLICK, IDC_INJURED, &CScoutingReportDlg::OnClickInjuredList)
    ON_NOTIFY(NM_RETURN, IDC_OFFENSE, &CScoutingReportDlg::OnClickOffenseList)
    ON_NOTIFY(NM_RETURN, IDC_DEFENSE, &CScoutingReportDlg::OnClickDefenseList)
    ON_NOTIFY(NM_RETURN, IDC_INJURED, &CScoutingReportDlg::OnClickInjuredList)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::string CScoutingReportDlg::TeamText(int team) const { return CityName(team) + " " + Nickname(team); }

// The reverse of TeamText, by comparing each team's text in turn. It works as long as no two teams
// share city and nickname; otherwise the lower number is returned.
int CScoutingReportDlg::TeamOfText(const std::string& text) const {
    for (int t = 0; t < TeamCount(); ++t)
        if (TeamText(t) == text) return t;
    return -1;
}

std::string CScoutingReportDlg::PlayerName(int player) const {
    // The two name blocks and the players block run in parallel, so one index serves all three.
    const size_t at = static_cast<size_t>(player);
    std::string name = std::string(m_pBlocks->firstNames[at].c_str()) + " " + m_pBlocks->lastNames[at].c_str();
    if (m_pBlocks->players[at].Junior() == 1) name += " Jr.";
    return name;
}

// ---- the screen --------------------------------------------------------------------------------

void CScoutingReportDlg::DoDataExchange(CDataExchange* dx) {
    CRosterLeagueDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_OFFENSE, m_lstOffense);
    DDX_Control(dx, IDC_DEFENSE, m_lstDefense);
    DDX_Control(dx, IDC_RUSHING_OFFENSE, m_lstRushingOffense);
    DDX_Control(dx, IDC_RUSHING_DEFENSE, m_lstRushingDefense);
    DDX_Control(dx, IDC_PASSING_OFFENSE, m_lstPassingOffense);
    DDX_Control(dx, IDC_PASSING_DEFENSE, m_lstPassingDefense);
    DDX_Control(dx, IDC_INJURED, m_lstInjured);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
}

BOOL CScoutingReportDlg::OnInitDialog() {
    CRosterLeagueDlg::OnInitDialog();
    SetUpButton(m_btnExit, IDOK);
    SetUpColors();
    // Without a league the dialog stays open with no columns, no teams and no rows.
    if (!BindLeague()) return TRUE;
    SetUpLists();
    m_cboTeam.m_pColors = m_pColors;
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(TeamText(t).c_str());
    // The search by text is needed because the sorted box does not keep the order in which the
    // teams were added.
    const int shown = m_cboTeam.FindStringExact(-1, TeamText(m_nShownTeam).c_str());
    m_cboTeam.SetCurSel(shown >= 0 ? shown : 0);
    // A team outside the league shows the first one of the box.
    if (shown < 0) m_nShownTeam = std::max(0, TeamOfText(m_cboTeam.GetLBText(0)));
    // Called directly, because selecting an item from code sends no selection message. It has to
    // follow the correction of m_nShownTeam, which the fill methods use as an index without
    // checking it.
    BuildReport();
    return TRUE;
}

void CScoutingReportDlg::SetUpLists() {
    for (const ListSpec& spec : ListSpecs()) {
        CMarrList& list = this->*spec.list;
        PrepareList(list);
        // Keeps the four rushing and passing tables from showing a selection; their rows stand for
        // no player.
        if (spec.statistics) list.m_bNoSelection = 1;
        // Measured after PrepareList, list by list, because the shares are turned into widths from
        // each list's own client area.
        CRect client;
        list.GetClientRect(&client);
        for (size_t c = 0; c < spec.columns.size(); ++c) {
            const ColumnSpec& col = spec.columns[c];
            list.InsertColumn(static_cast<int>(c), col.heading, col.format,
                              CLeagueLogic::ColumnWidth(col.share, spec.denominator, client, spec.scrollBar));
            list.StyleColumnHeader(static_cast<int>(c));
        }
    }
}

void CScoutingReportDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    const int team = TeamOfText(m_cboTeam.GetLBText(sel));
    // A text that names no team leaves the report as it is, and picking the shown team again does
    // not rebuild it.
    if (team < 0 || team == m_nShownTeam) return;
    m_nShownTeam = team;
    BuildReport();
}

void CScoutingReportDlg::BuildReport() {
    ++m_nBuilds;
    // The lists must be empty first: the starter and injured rows are appended at the current row
    // count, so old rows would otherwise stay above the new ones.
    for (const ListSpec& spec : ListSpecs()) (this->*spec.list).DeleteAllItems();
    // Has to come before the fill methods, as the ratings, strengths and injury statuses are asked
    // of m_logic. The statistics are read from the team record directly.
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    FillStarters();
    FillInjured();
    FillStatistics();
}

void CScoutingReportDlg::FillStarters() {
    const int team = m_nShownTeam;
    // The team's front decides which eleven defensive slots count as starters.
    const StarterSlot* slots = StarterSlots(m_pBlocks->teams[static_cast<size_t>(team)].FourThreeFront());
    for (int e = 0; e < kStarters; ++e) {
        const int player = PlayerInSlot(*m_pBlocks, team, slots[e].slot);
        // A slot that is empty or holds a man no longer on the team gets no row, so a list may
        // show fewer than eleven.
        if (player < 0) continue;
        const bool offense = e < kOffensiveStarters;
        CMarrList& list = offense ? m_lstOffense : m_lstDefense;
        // Appended at the row count, not at `e`, so a skipped slot leaves no gap: if entry 2 is
        // missing, entry 3 becomes row 2.
        const int item =
            list.InsertItem(list.GetItemCount(), PlayerName(player).c_str(), offense ? kOffenseIcon : kDefenseIcon);
        list.SetItemData(item, static_cast<DWORD_PTR>(player));
        // The position comes from the slot, so a man lined up out of position shows where he
        // plays.
        list.SetItemText(item, kColPos, CLeagueLogic::PositionAbbrev(slots[e].position));
        // The shown team's own scouts judge its players, whoever the user manages.
        list.SetItemText(item, kColScout, std::to_string(m_logic.ScoutedRating(team, player)));
        // The strength, unlike the position column, follows the player's own group, which sets the
        // attributes scanned.
        list.SetItemText(item, kColStrength, BiggestStrength(m_logic, team, player));
    }
    for (CMarrList* list : {&m_lstOffense, &m_lstDefense}) {
        // Done once the rows are in, so the last column takes the width really left beside a
        // possible scroll bar.
        list->SetColumnWidth(kColStrength, LVSCW_AUTOSIZE_USEHEADER);
        list->UpdateStripeBackground();
    }
}

void CScoutingReportDlg::FillInjured() {
    constexpr int kColStatus = 2;
    for (size_t i = 0; i < m_pBlocks->players.size(); ++i) {
        const PlayerRecord& p = m_pBlocks->players[i];
        // Selects by weeks out, not by status, so an injured man whose status has no word is still
        // listed, with a blank in the last column.
        if (p.Team() != m_nShownTeam || p.WeeksOut() <= 0) continue;
        const int player = static_cast<int>(i);
        const int item = m_lstInjured.InsertItem(m_lstInjured.GetItemCount(), PlayerName(player).c_str(), kInjuredIcon);
        m_lstInjured.SetItemData(item, static_cast<DWORD_PTR>(player));
        // The group's abbreviation is used here because an injured player need not hold a
        // depth-chart slot that would give a position.
        m_lstInjured.SetItemText(item, kColPos, CLeagueLogic::GroupAbbrev(p.PositionGroup()));
        m_lstInjured.SetItemText(item, kColStatus, GameStatusText(m_logic.InjuryStatus(player)));
    }
    m_lstInjured.SetColumnWidth(kColStatus, LVSCW_AUTOSIZE_USEHEADER);
    m_lstInjured.UpdateStripeBackground();
}

void CScoutingReportDlg::FillStatistics() {
    const TeamRecord& team = m_pBlocks->teams[static_cast<size_t>(m_nShownTeam)];
    // The first pass fills the tables of what the team gained, the second those of what it
    // allowed; the same flag picks the list, the icon and the figures.
    for (bool against : {false, true}) {
        CMarrList& rushing = against ? m_lstRushingDefense : m_lstRushingOffense;
        CMarrList& passing = against ? m_lstPassingDefense : m_lstPassingOffense;
        const int icon = against ? kAllowedStatsIcon : kOwnStatsIcon;
        int item = 0;
        for (const GainRow& row : RushingRows(team, against)) {
            rushing.InsertItem(item, row.label.c_str(), icon);
            // The row number, not a player index. No click or Return entry in the message map
            // covers these lists, so it is not taken for a player.
            rushing.SetItemData(item, static_cast<DWORD_PTR>(item));
            rushing.SetItemText(item, 1, std::to_string(row.attempts));
            rushing.SetItemText(item, 2, std::to_string(row.yards));
            // 1850 yards on 420 attempts give 185000 / 420 = 440, shown as "4.40". Without
            // attempts the text is "0.00".
            rushing.SetItemText(item, 3, Hundredths(AverageHundredths(row.yards, row.attempts)));
            ++item;
        }
        // The passing table is a separate list, so its rows start again at 0.
        item = 0;
        for (const GainRow& row : PassingRows(team, against)) {
            passing.InsertItem(item, row.label.c_str(), icon);
            passing.SetItemData(item, static_cast<DWORD_PTR>(item));
            passing.SetItemText(item, 1, std::to_string(row.attempts));
            passing.SetItemText(item, 2, std::to_string(row.completions));
            // 300 completions in 480 attempts give 300000 / 480 = 625, shown as "62.5".
            passing.SetItemText(item, 3, Tenths(PercentTenths(row.completions, row.attempts)));
            passing.SetItemText(item, 4, std::to_string(row.yards));
            passing.SetItemText(item, 5, Hundredths(AverageHundredths(row.yards, row.attempts)));
            ++item;
        }
        // 3 and 5 are the last columns of the two tables and must follow if ListSpecs gains or
        // loses one.
        rushing.SetColumnWidth(3, LVSCW_AUTOSIZE_USEHEADER);
        passing.SetColumnWidth(5, LVSCW_AUTOSIZE_USEHEADER);
        rushing.UpdateStripeBackground();
        passing.UpdateStripeBackground();
    }
}

void CScoutingReportDlg::OpenReport(const CMarrList& list) {
    // Nothing is read back: the report is for looking.
    OpenReportOnList(list);
    // The logic is attached again once the report closes, so that later work starts from the
    // current league blocks. The rows are not refilled and keep their old figures until another
    // team is picked.
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
}

// Serves both the mouse click and the Return key through the message map. The zero result lets the
// list carry on with its normal handling.
void CScoutingReportDlg::OnClickOffenseList(NMHDR*, LRESULT* result) {
    OpenReport(m_lstOffense);
    *result = 0;
}

void CScoutingReportDlg::OnClickDefenseList(NMHDR*, LRESULT* result) {
    OpenReport(m_lstDefense);
    *result = 0;
}

void CScoutingReportDlg::OnClickInjuredList(NMHDR*, LRESULT* result) {
    OpenReport(m_lstInjured);
    *result = 0;
}
