/*
 * Shows one team's season at a glance: ranks, schedule and four leader lists, for the team picked
 * in the combo box. OnInitDialog creates the columns, fills the combo box, chooses the first team
 * and calls FillSummary; picking another team calls FillSummary again. That method computes the
 * figures once, keeps them in m_figures and spreads them over the six lists, and printing uses the
 * same figures. The item data that Fill stores with each row is what a click later turns into a
 * player report or an opponent's schedule.
 */
#include "history/TeamSummaryDlg.h"

#include <algorithm>

#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;
// The headings do not react to clicks, so the rows stay in the order they were computed. There is
// no single-selection style, which is why the click handler for the leader lists copes with
// several selected rows.
constexpr DWORD kListStyle = LVS_REPORT | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP;

// The team above the middle; the facts and ranks and the schedule down the left, the four
// leader lists down the right; Print and Exit under them.
const DialogTemplate kTemplate = {
    CTeamSummaryDlg::IDD,
    "Team Summary",
    {0, 0, 508, 280},
    {"Arial", 7},
    {
        {CTeamSummaryDlg::IDC_TEAM,
         Ctl::ComboBox,
         {164, 4, 180, 224},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
        {CTeamSummaryDlg::IDC_RANKS, Ctl::ReportList, {7, 22, 170, 75}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CTeamSummaryDlg::IDC_SCHEDULE, Ctl::ReportList, {7, 97, 170, 160}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CTeamSummaryDlg::IDC_PASSING, Ctl::ReportList, {183, 22, 318, 58}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CTeamSummaryDlg::IDC_RUSHING, Ctl::ReportList, {183, 80, 318, 59}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CTeamSummaryDlg::IDC_RECEIVING, Ctl::ReportList, {183, 139, 318, 59}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CTeamSummaryDlg::IDC_DEFENSE, Ctl::ReportList, {183, 198, 318, 59}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CTeamSummaryDlg::IDC_PRINT, Ctl::Button, {78, 262, 70, 14}, "&Print", kButton},
        {IDOK, Ctl::Button, {360, 262, 70, 14}, "E&xit", kButton},
    },
    DS_CENTER};

// One column: its heading, its part of the list's width and its alignment. The part is measured
// against the den of the ListSpec that holds it.
struct ColumnSpec {
    const char* header;
    int share;
    int format;
};
// The columns of one list and the number their shares are measured against. In the specs below the
// shares add up to den, so a changed share needs a matching change in another column or in den.
struct ListSpec {
    int den;
    std::vector<ColumnSpec> columns;
};
constexpr int L = LVCFMT_LEFT, R = LVCFMT_RIGHT;
// 120 for the name and seven columns of 50 make 470.
const ListSpec kPassingColumns = {470,
                                  {{"Passing", 120, L},
                                   {"Pos", 50, L},
                                   {"Att", 50, R},
                                   {"Comp", 50, R},
                                   {"Yards", 50, R},
                                   {"Y/Att", 50, R},
                                   {"TD", 50, R},
                                   {"Int", 50, R}}};
// Two columns fewer than in the passing list, so the five after the name take 70 each: 120 + 350 =
// 470.
const ListSpec kRushingColumns = {
    470, {{"Rushing", 120, L}, {"Pos", 70, L}, {"Att", 70, R}, {"Yards", 70, R}, {"Y/Att", 70, R}, {"TD", 70, R}}};
const ListSpec kReceivingColumns = {470,
                                    {{"Receiving", 120, L},
                                     {"Pos", 50, L},
                                     {"Targ", 50, R},
                                     {"Catch", 50, R},
                                     {"Yards", 50, R},
                                     {"Y/Ctc", 50, R},
                                     {"YAC", 50, R},
                                     {"TD", 50, R}}};
const ListSpec kDefenseColumns = {470,
                                  {{"Defense", 120, L},
                                   {"Pos", 50, L},
                                   {"Tack", 50, R},
                                   {"Asst", 50, R},
                                   {"Sack", 50, R},
                                   {"Hurr", 50, R},
                                   {"Ints", 50, R},
                                   {"Defn", 50, R}}};
// The shares make 110 + 40 + 40 = 190. This list is narrower than the leader lists and has a
// denominator of its own.
const ListSpec kRankColumns = {190, {{"Category", 110, L}, {"Value", 40, R}, {"Rank", 40, R}}};
const ListSpec kScheduleColumns = {250, {{"Week", 50, L}, {"Team", 50, R}, {"Versus", 100, R}, {"Oppnt", 50, R}}};

// Replaces the rows of a list and leaves its columns alone, so the columns must exist already.
// Cell 0 becomes the item itself and the later cells its subitems; a row without cells still gets
// an item, with blank text.
void Fill(CMarrList& list, const std::vector<TeamSummary::ListRow>& rows) {
    list.DeleteAllItems();
    int item = 0;
    for (const TeamSummary::ListRow& r : rows) {
        list.InsertItem(item, r.cells.empty() ? "" : r.cells[0].c_str(), r.icon);
        // The cast through the signed LPARAM keeps a negative number intact, so that
        // OnClickLeaders can cast it back and recognize a row that is no player.
        list.SetItemData(item, static_cast<DWORD_PTR>(static_cast<LPARAM>(r.data)));
        for (size_t c = 1; c < r.cells.size(); ++c) list.SetItemText(item, static_cast<int>(c), r.cells[c]);
        ++item;
    }
    CHistoryScreenDlg::FitLastColumn(list);
    list.UpdateStripeBackground();
}

}  // namespace

const DialogTemplate& CTeamSummaryDlg::Template() { return kTemplate; }

CTeamSummaryDlg::CTeamSummaryDlg() : CHistoryScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CTeamSummaryDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_TEAM, &CTeamSummaryDlg::OnSelChangeTeam)
    ON_NOTIFY_RANGE(NM_CLICK, IDC_PASSING, IDC_DEFENSE, &CTeamSummaryDlg::OnClickLeaders)
    ON_NOTIFY(NM_CLICK, IDC_SCHEDULE, &CTeamSummaryDlg::OnClickSchedule)
    ON_BN_CLICKED(IDC_PRINT, &CTeamSummaryDlg::OnPrint)
END_MESSAGE_MAP()

std::vector<std::string> CTeamSummaryDlg::PrintLines() const {
    // Uses the figures of the last FillSummary and computes nothing, so the report agrees with the
    // lists on the screen. The label is looked up by team number, not by the position in the combo
    // box.
    return TeamSummary::PrintLines(m_figures, m_pBlocks->state->Year(), m_labels[m_nSelectedTeam]);
}

// Ties the list and combo box members to their controls, which has to be done before OnInitDialog
// adds columns and names.
void CTeamSummaryDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_SCHEDULE, m_lstSchedule);
    DDX_Control(dx, IDC_RANKS, m_lstRanks);
    DDX_Control(dx, IDC_DEFENSE, m_lstDefense);
    DDX_Control(dx, IDC_RECEIVING, m_lstReceiving);
    DDX_Control(dx, IDC_RUSHING, m_lstRushing);
    DDX_Control(dx, IDC_PASSING, m_lstPassing);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
}

BOOL CTeamSummaryDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // When the common set-up fails, the dialog stays open with empty lists and no team to choose.
    if (!InitCommon({{m_btnExit, IDOK}, {m_btnPrint, IDC_PRINT}})) return TRUE;
    // Pairs each list with its columns so that one loop can prepare the six of them. A new list
    // needs an entry here as well as a Fill call in FillSummary.
    const std::pair<CMarrList*, const ListSpec*> lists[] = {
        {&m_lstPassing, &kPassingColumns}, {&m_lstRushing, &kRushingColumns}, {&m_lstReceiving, &kReceivingColumns},
        {&m_lstDefense, &kDefenseColumns}, {&m_lstRanks, &kRankColumns},      {&m_lstSchedule, &kScheduleColumns}};
    for (const auto& [list, spec] : lists) {
        PrepareList(*list);
        CRect client;
        list->GetClientRect(&client);
        int c = 0;
        for (const ColumnSpec& col : spec->columns) {
            list->InsertColumn(c, col.header, col.format,
                               CLeagueLogic::ColumnWidth(col.share, spec->den, client, TRUE));
            // The heading can be styled only once the column exists, so c moves on here and not at
            // the insertion.
            list->StyleColumnHeader(c++);
        }
    }
    // The rank list is read, not chosen from.
    m_lstRanks.m_bNoSelection = 1;

    m_cboTeam.m_pColors = m_pColors;
    // Labels beyond the team count are set to empty text, while only real teams go into the combo
    // box below.
    for (int t = 0; t < kTeams; ++t) m_labels[t] = t < TeamCount() ? TeamFullName(t) : "";
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(m_labels[t]);
    const int user = m_pBlocks->state->UserTeam();
    // The combo box sorts its names, so an entry's position is not the team number and the user's
    // team has to be found by its text. The range check keeps a user number that is no team from
    // reading outside m_labels.
    const int at = user >= 0 && user < kTeams ? m_cboTeam.FindStringExact(-1, m_labels[user].c_str()) : -1;
    m_cboTeam.SetCurSel(at >= 0 ? at : 0);
    // The inner max keeps the upper bound at 0 or more, because std::clamp needs a lower bound
    // that does not exceed the upper one. A user number of -1 becomes team 0.
    m_nSelectedTeam = std::clamp(user, 0, std::max(TeamCount() - 1, 0));
    FillSummary();
    return TRUE;
}

// Expects m_nSelectedTeam to be set and the columns to be in place. Storing the result before
// filling keeps the lists and the report on the same team.
void CTeamSummaryDlg::FillSummary() {
    m_figures = TeamSummary::Compute(*this, m_nSelectedTeam);
    Fill(m_lstPassing, m_figures.passing);
    Fill(m_lstRushing, m_figures.rushing);
    Fill(m_lstReceiving, m_figures.receiving);
    Fill(m_lstDefense, m_figures.defense);
    Fill(m_lstSchedule, m_figures.schedule);
    Fill(m_lstRanks, m_figures.ranks);
}

void CTeamSummaryDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    // No entry is selected when the index is negative, and the present team then stays.
    if (sel < 0) return;
    const std::string text = m_cboTeam.GetLBText(sel);
    int team = -1;
    // Goes from the chosen text back to the team number, since the sorted position says nothing
    // about it. This works because the entries were added from the same labels.
    for (int t = 0; t < TeamCount(); ++t)
        if (m_labels[t] == text) team = t;
    // Choosing the team already shown skips the computation and leaves the lists as they are,
    // selection included.
    if (team < 0 || team == m_nSelectedTeam) return;
    m_nSelectedTeam = team;
    FillSummary();
}

// Turns a control id from the notification into its list. Ids other than the four leader lists
// give a null pointer, on which OnClickLeaders stops.
CMarrList* CTeamSummaryDlg::LeaderList(UINT id) {
    switch (id) {
    case IDC_PASSING: return &m_lstPassing;
    case IDC_RUSHING: return &m_lstRushing;
    case IDC_RECEIVING: return &m_lstReceiving;
    case IDC_DEFENSE: return &m_lstDefense;
    default: return nullptr;
    }
}

void CTeamSummaryDlg::OnClickLeaders(UINT id, NMHDR*, LRESULT* result) {
    *result = 0;
    CMarrList* list = LeaderList(id);
    if (!list) return;
    // The report walks the list's players; the team-total row is not one of them.
    std::vector<int> players;
    // Counts places among the players, not among the items. If the rows held 12, -1 and 40 with
    // the third selected, players would be 12 and 40 and the position 1, not 2.
    int position = -1;
    for (int item = 0; item < list->GetItemCount(); ++item) {
        const int player = static_cast<int>(static_cast<LPARAM>(list->GetItemData(item)));
        if (player < 0) continue;
        // Must come before the push_back, while the size is still the index this player is about
        // to get. With several rows selected, the last one counts.
        if (list->GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) position = static_cast<int>(players.size());
        players.push_back(player);
    }
    // The position is still -1 when no player row is selected, as after a click on the total row.
    // The callback is tested too, so without one the click does nothing.
    if (position < 0 || !m_openPlayerReport) return;
    m_openPlayerReport(players, position);
}

void CTeamSummaryDlg::OnClickSchedule(NMHDR*, LRESULT* result) {
    *result = 0;
    // The number is used directly as a team, which is why the schedule rows have to carry the
    // opponent in their data. A negative one opens nothing.
    const int opponent = LastSelectedItem(m_lstSchedule);
    // A playoff game opens the opponent's regular season as well.
    if (opponent >= 0) OpenTeamSchedule(opponent, kScheduleRegularSeason);
}

void CTeamSummaryDlg::OnPrint() { PrintReportLines(PrintLines()); }
