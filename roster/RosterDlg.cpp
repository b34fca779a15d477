/*
 * Shows one team's players, or the free agents, in a sortable list with six views and a cap
 * summary. FillList is the centre: opening the window, changing the view or team, and a change
 * reported by another screen lead to it, and it rebuilds columns, title, rows, summary and sort
 * order. The rows stay in m_rows in the order they were built; only the list items are sorted,
 * each holding its row's index. Code that goes from a list item to a player must therefore go
 * through the item data. RunRoster carries the view and sort column from one opening to the next.
 */
#include "roster/RosterDlg.h"

#include <algorithm>

#include "controls/ReportPrinter.h"
#include "platform/DataExchange.h"
#include "roster/ScoutingRecommendationsDlg.h"

using namespace RosterTable;

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kField = ES_READONLY | ES_AUTOHSCROLL;

// What differs between the view buttons; their top, width and height are the same and are set in
// MakeTemplate.
struct ViewButton {
    int id;
    const char* caption;
    int x;
};
// By RosterView; the buttons run along the top in the order of their x.
constexpr ViewButton kViewButtons[kRosterViews] = {
    {CRosterDlg::IDC_STANDARD_VIEW, "&Standard View", 7},
    {CRosterDlg::IDC_SCOUT_OVERVIEW, "Scout &Overview", 211},
    {CRosterDlg::IDC_CONTRACT_VIEW, "&Contract View", 75},
    {CRosterDlg::IDC_INJURY_REPORT, "&Injury Report", 279},
    {CRosterDlg::IDC_PERSONALITY_VIEW, "Personality &View", 143},
    {CRosterDlg::IDC_ATTITUDE_ADVISORY, "&Attitude Advisory", 347},
};

// One figure of the summary. The two member pointers tie the text in RosterCapSummary to the edit
// field that shows it, so the template, the data exchange and ShowSummary can all loop over one
// table.
struct SummaryField {
    int id;
    const char* caption;
    DlgRect field;
    int captionX;  // the caption stands left of its field, right-aligned
    std::string RosterCapSummary::*text;
    CEdit CRosterDlg::*edit;
};
const SummaryField kSummaryFields[] = {
    {CRosterDlg::IDC_UNDER_CONTRACT,
     "Total Under Contract",
     {85, 6, 40, 12},
     7,
     &RosterCapSummary::underContract,
     &CRosterDlg::m_edtUnderContract},
    {CRosterDlg::IDC_ACTIVE_PLAYERS,
     "Active Players",
     {375, 6, 40, 12},
     285,
     &RosterCapSummary::active,
     &CRosterDlg::m_edtActive},
    {CRosterDlg::IDC_USED_NEXT_YEAR,
     "Cap Used, Next Year",
     {85, 185, 65, 12},
     7,
     &RosterCapSummary::usedNextYear,
     &CRosterDlg::m_edtUsedNextYear},
    {CRosterDlg::IDC_SALARY_CAP,
     "Salary Cap",
     {211, 185, 65, 12},
     153,
     &RosterCapSummary::salaryCap,
     &CRosterDlg::m_edtSalaryCap},
    {CRosterDlg::IDC_ROOM_UNDER_CAP,
     "Room Under Cap",
     {350, 185, 65, 12},
     279,
     &RosterCapSummary::room,
     &CRosterDlg::m_edtRoom},
    {CRosterDlg::IDC_LOST_NEXT_YEAR,
     "Lost Cap, Next Year",
     {85, 202, 65, 12},
     7,
     &RosterCapSummary::lostNextYear,
     &CRosterDlg::m_edtLostNextYear},
    {CRosterDlg::IDC_LOST_CAP_ROOM,
     "Lost Cap Room",
     {211, 202, 65, 12},
     153,
     &RosterCapSummary::lostThisYear,
     &CRosterDlg::m_edtLostCapRoom},
    {CRosterDlg::IDC_MAX_FOR_NEW_PLAYER,
     "Max for New Player",
     {350, 202, 65, 12},
     279,
     &RosterCapSummary::maxForNewPlayer,
     &CRosterDlg::m_edtMaxForNewPlayer},
};

// 422 x 238: the contract count, the team selector and the active count on top; the six view
// buttons under them; the list; the cap summary in two rows of three; Print, Exit and
// Recommend Player along the bottom.
DialogTemplate MakeTemplate() {
    using R = CRosterDlg;
    DialogTemplate t{R::IDD, "Roster", {0, 0, 422, 238}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    // CBS_SORT orders the entries by their text, so an entry's index is not a team number and the
    // selection has to be matched by name.
    c.push_back({R::IDC_TEAM,
                 Ctl::ComboBox,
                 {141, 6, 140, 189},
                 "",
                 CBS_DROPDOWNLIST | CBS_SORT | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP});
    for (const ViewButton& b : kViewButtons) c.push_back({b.id, Ctl::Button, {b.x, 23, 68, 14}, b.caption, kButton});
    c.push_back({R::IDC_PLAYERS,
                 Ctl::ReportList,
                 {7, 40, 408, 140},
                 "",
                 LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                 WS_EX_CLIENTEDGE});
    for (const SummaryField& f : kSummaryFields) {
        // The fields 40 units wide hold player counts and are centred; the wider ones hold the cap
        // figures. Changing a count field's width to another value would also lose its centring.
        const bool counts = f.field.cx == 40;
        // The caption ends 3 units before its field: for "Active Players" the width is 375 - 285 -
        // 3 = 87.
        c.push_back(
            {IDC_STATIC, Ctl::Static, {f.captionX, f.field.y + 2, f.field.x - f.captionX - 3, 8}, f.caption, SS_RIGHT});
        c.push_back({f.id, Ctl::Edit, f.field, "", kField | (counts ? ES_CENTER : 0)});
    }
    c.push_back({R::IDC_PRINT, Ctl::Button, {34, 218, 70, 14}, "&Print", kButton});
    c.push_back({IDOK, Ctl::Button, {176, 218, 70, 14}, "E&xit", kButton});
    c.push_back({R::IDC_RECOMMEND, Ctl::Button, {318, 218, 70, 14}, "&Recommend Player", kButton});
    return t;
}
// Built once during static initialisation. It reads the tables above, so it has to stay below them
// in this file.
const DialogTemplate kTemplate = MakeTemplate();

// The leading space sorts before letters, which puts this entry at the top of the sorted team box.
// TeamName returns the same text, so lookups by name find it.
constexpr const char* kFreeAgentsName = " Free Agents";
// The total against which the widths of the fixed columns and of the view columns are both given.
constexpr int kColumnShares = 500;

}  // namespace

const DialogTemplate& CRosterDlg::Template() { return kTemplate; }

CRosterDlg::CRosterDlg() : CRosterLeagueDlg(kTemplate) {}

// The range entries rely on the numeric order of the ids: a control whose id falls between the two
// ends is sent to the same handler. Enter on a row does the same as a click.
BEGIN_MESSAGE_MAP(CRosterDlg, CRosterLeagueDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_STANDARD_VIEW, IDC_ATTITUDE_ADVISORY, &CRosterDlg::OnViewButton)
    ON_CBN_SELCHANGE(IDC_TEAM, &CRosterDlg::OnSelChangeTeam)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_PLAYERS, &CRosterDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_PLAYERS, &CRosterDlg::OnClickList)
    ON_NOTIFY(NM_RETURN, IDC_PLAYERS, &CRosterDlg::OnClickList)
    ON_BN_CLICKED(IDC_RECOMMEND, &CRosterDlg::OnRecommendPlayer)
    ON_BN_CLICKED(IDC_PRINT, &CRosterDlg::OnPrint)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_ACTIVE_PLAYERS, IDC_UNDER_CONTRACT, &CRosterDlg::OnCapEditSetFocus)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::string CRosterDlg::TeamName(int team) const {
    // Free agents have a slot number but no city or nickname, so they are answered before either
    // is looked up.
    if (team == kFreeAgents) return kFreeAgentsName;
    return CityName(team) + " " + Nickname(team);
}

bool CRosterDlg::Chemistry() const { return m_pBlocks && m_pBlocks->state && m_pBlocks->state->Chemistry() == 1; }

std::string CRosterDlg::TitleText() {
    const std::string team = TeamName(m_nShownTeam);
    switch (m_nView) {
    case kViewScoutOverview: {
        // The user's scout writes the overview, whichever team he looks at.
        const int user = m_pBlocks->state->UserTeam();
        const ScoutRecord* scout = nullptr;
        // The loop does not stop at a match, so if several scouts belong to the user's team the
        // last one signs.
        for (const ScoutRecord& s : m_pBlocks->scouts)
            if (s.Team() == user) scout = &s;
        if (!scout) return "Scouting Report";
        // The team named here is the one latched when the window opened, so it stays the same
        // while the user looks through other teams.
        return "From the desk of " + m_names.Text(m_logic, CNameLibraries::kFirstNames, scout->FirstNameId()) + " " +
            m_names.Text(m_logic, CNameLibraries::kLastNames, scout->LastNameId()) + " of " + TeamName(m_nScoutingTeam);
    }
    case kViewContract: return team + " Contract Overview";
    case kViewInjuryReport: return team + " Injury Report";
    case kViewPersonality: return team + " Personality View";
    case kViewAttitudeAdvisory: return team + " Attitude Advisory";
    default: return team + " Roster";
    }
}

// Returns indexes into m_rows, not player numbers, from the top of the list down. If the rows 0,
// 1, 2 are displayed as 2, 0, 1, the result is 2, 0, 1.
std::vector<int> CRosterDlg::ListOrder() const {
    std::vector<int> order;
    for (int item = 0; item < m_list.GetItemCount(); ++item)
        order.push_back(static_cast<int>(m_list.GetItemData(item)));
    return order;
}

// Goes by the order on the screen, so the printout follows the current sort, and uses the summary
// of the last fill.
std::vector<std::string> CRosterDlg::PrintLines() const {
    return RosterSummary::PrintLines(m_rows, ListOrder(), m_nView, TeamName(m_nShownTeam), m_nShownTeam == kFreeAgents,
                                     Chemistry(), m_summary);
}

// ---- the screen --------------------------------------------------------------------------------

void CRosterDlg::DoDataExchange(CDataExchange* dx) {
    CRosterLeagueDlg::DoDataExchange(dx);
    for (const SummaryField& f : kSummaryFields) DDX_Control(dx, f.id, this->*f.edit);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
    DDX_Control(dx, IDC_PLAYERS, m_list);
}

BOOL CRosterDlg::OnInitDialog() {
    CRosterLeagueDlg::OnInitDialog();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnPrint, IDC_PRINT);
    for (int v = 0; v < kRosterViews; ++v) SetUpButton(m_btnView[v], kViewButtons[v].id);
    SetUpButton(m_btnRecommend, IDC_RECOMMEND);
    SetUpColors();
    // Cleared before the league is bound, so the opener reads no change even when the window stays
    // empty.
    m_bRosterChanged = m_bFreeAgencyOffer = false;
    if (!BindLeague()) return TRUE;
    // The view comes from the opener and is used as an index, so it is forced into range first.
    m_nView = std::clamp(m_nView, 0, kRosterViews - 1);
    LatchViewButton();

    m_cboTeam.m_pColors = m_pColors;
    for (int t = 0; t < TeamCount(); ++t) m_cboTeam.AddString(TeamName(t));
    m_cboTeam.AddString(kFreeAgentsName);
    // Selecting by code sends no selection-change message, so the list is filled by the explicit
    // call at the end.
    m_cboTeam.SetCurSel(m_cboTeam.FindStringExact(-1, TeamName(m_nShownTeam).c_str()));
    // Set only here; choosing another team later moves m_nShownTeam alone.
    m_nScoutingTeam = m_nShownTeam;

    PrepareList(m_list);
    m_list.m_nCellKind[1] = FixedColumns()[1].cellKind;
    m_list.m_nCellKind[2] = FixedColumns()[2].cellKind;
    CRect client;
    m_list.GetClientRect(&client);
    // The fixed columns are inserted once. SetColumns later replaces only those to their right.
    for (int c = 0; c < kFixedColumns; ++c)
        m_list.InsertColumn(c, FixedColumns()[c].heading, FixedColumns()[c].format,
                            CLeagueLogic::ColumnWidth(FixedColumns()[c].width, kColumnShares, client, TRUE));
    FillList();
    return TRUE;
}

// Attaches the logic object to the blocks again and then hands it the dialog's colours, if there
// are any. It runs before each fill and after the recommendations screen closes without a change.
void CRosterDlg::Rebind() {
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
}

void CRosterDlg::LatchViewButton() {
    for (int v = 0; v < kRosterViews; ++v) {
        m_btnView[v].SetLatched(v == m_nView);
        m_btnView[v].Invalidate();
    }
}

void CRosterDlg::SetColumns() {
    // Deletes from the right, because removing a column shifts the indexes of those after it.
    for (int c = m_list.GetColumnCount() - 1; c >= kFixedColumns; --c) m_list.DeleteColumn(c);
    CRect client;
    m_list.GetClientRect(&client);
    const std::vector<RosterColumn> columns = ViewColumns(m_nView, m_nShownTeam == kFreeAgents, Chemistry());
    // Resets the cell kinds left by the previous view; otherwise a plain text column could be
    // drawn as the kind that stood there before.
    for (int c = kFixedColumns; c < 20; ++c) m_list.m_nCellKind[c] = kCellText;
    for (size_t k = 0; k < columns.size(); ++k) {
        const int c = kFixedColumns + static_cast<int>(k);
        m_list.InsertColumn(c, columns[k].heading, columns[k].format,
                            CLeagueLogic::ColumnWidth(columns[k].width, kColumnShares, client, TRUE));
        m_list.m_nCellKind[c] = columns[k].cellKind;
    }
    for (int c = 0; c < m_list.GetColumnCount(); ++c) m_list.StyleColumnHeader(c);
}

// The steps depend on each other: columns must exist before cell texts are set, the summary reads
// the new m_rows, and sorting needs the finished items.
void CRosterDlg::FillList() {
    Rebind();
    SetColumns();
    SetWindowText(TitleText().c_str());
    m_list.DeleteAllItems();
    m_rows = CRowBuilder(m_logic, *m_pBlocks, m_names, m_nShownTeam, m_nScoutingTeam, m_nView).BuildAll();
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const RosterRow& row = m_rows[r];
        const int item = m_list.InsertItem(static_cast<int>(r), row.cells[0].c_str(), row.icon);
        // The index into m_rows stays with the item when sorting moves it.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r));
        for (size_t c = 1; c < row.cells.size(); ++c) m_list.SetItemText(item, static_cast<int>(c), row.cells[c]);
    }
    ShowSummary();
    const int columns = ColumnCount(m_nView, Chemistry());
    // Views differ in their number of columns, so the remembered sort column may not exist here:
    // column 9 in a view of 8 columns becomes 7, the last one.
    m_nSortColumn = std::clamp(m_nSortColumn, 0, columns - 1);
    m_list.SetColumnWidth(columns - 1, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    SortList();
}

void CRosterDlg::ShowSummary() {
    m_summary = RosterSummary::Summarize(m_logic, m_rows, m_nShownTeam);
    for (const SummaryField& f : kSummaryFields) (this->*f.edit).SetWindowText((m_summary.*f.text).c_str());
}

// Moves only the list items. Column and view are copied into the comparison, so it needs no access
// to the dialog.
void CRosterDlg::SortList() {
    const int column = m_nSortColumn, view = m_nView;
    SortListByRows(m_list, m_rows, [column, view](const RosterRow& a, const RosterRow& b) {
        return CompareRosterRows(a, b, column, view);
    });
}

// Sets the state of every item, so an earlier selection is cleared as the player's row is chosen.
// With -1, or a player no longer in the list, nothing stays selected.
void CRosterDlg::SelectPlayer(int player) {
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        const size_t row = static_cast<size_t>(m_list.GetItemData(item));
        const bool his = player >= 0 && row < m_rows.size() && m_rows[row].player == player;
        m_list.SetItemState(item, his ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
        if (his) m_list.EnsureVisible(item, FALSE);
    }
}

void CRosterDlg::OnViewButton(UINT id) {
    // The ids must follow each other in the order of the views: the third id gives 2, the contract
    // view.
    const int view = static_cast<int>(id) - IDC_STANDARD_VIEW;
    if (view < 0 || view >= kRosterViews) return;
    m_nView = view;
    LatchViewButton();
    FillList();
}

void CRosterDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    const std::string text = m_cboTeam.GetLBText(sel);
    // Slots between the team count and the free agents' slot are skipped, as they hold no team. If
    // two teams shared a name, the lower slot would be shown.
    for (int t = 0; t <= kFreeAgents; ++t)
        if ((t < TeamCount() || t == kFreeAgents) && TeamName(t) == text) {
            m_nShownTeam = t;
            FillList();
            return;
        }
}

void CRosterDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A click outside the view's columns keeps the current sort column. Clicking the same column
    // again does not reverse the order.
    if (column >= 0 && column < ColumnCount(m_nView, Chemistry())) m_nSortColumn = column;
    SortList();
    *result = 0;
}

void CRosterDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int item = SelectedItem(m_list);
    if (item < 0) return;
    std::vector<int> players;
    // Turns rows into player numbers in display order, so the clicked item's position is also his
    // position in this vector. With rows shown as 2, 0, 1, item 0 is the player of m_rows[2].
    for (int row : ListOrder()) players.push_back(m_rows[static_cast<size_t>(row)].player);
    const int player = players[static_cast<size_t>(item)];
    const PlayerReportOutcome outcome = RunPlayerReport(*m_pBlocks, players, item, m_reportScreens);
    // Once set, the flag stays set until the window is opened again. An offer alone does not
    // refill the list.
    if (outcome.freeAgencyOffer) m_bFreeAgencyOffer = true;
    if (!outcome.rosterChanged) return;
    m_bRosterChanged = true;
    FillList();
    // Found again by player number, because the refill may have given him another row or taken him
    // off the list.
    SelectPlayer(player);
}

void CRosterDlg::OnRecommendPlayer() {
    const int item = SelectedItem(m_list);
    // The player number is noted now, since a refill replaces m_rows; -1 stands for no selection.
    const int player = item < 0 ? -1 : m_rows[static_cast<size_t>(m_list.GetItemData(item))].player;
    CScoutingRecommendationsDlg recommendations;
    recommendations.FillInputs(*m_pBlocks, m_reportScreens);
    recommendations.m_pColors = m_pColors;
    recommendations.m_nSource = ScoutingCriteria::kCurrentRosters;
    recommendations.DoModal();
    if (recommendations.m_bFreeAgencyOffer) m_bFreeAgencyOffer = true;
    if (!recommendations.m_bRosterChanged) {
        Rebind();
        return;
    }
    m_bRosterChanged = true;
    FillList();
    SelectPlayer(player);
}

void CRosterDlg::OnPrint() {
    const std::vector<std::string> lines = PrintLines();
    const PrintOutcome outcome = PrintReport("", lines);
    // Any outcome other than a failure ends without a message.
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
}

void CRosterDlg::OnCapEditSetFocus(UINT id) {
    // The fields are read-only: no caret blinks in them.
    if (CWnd* field = GetDlgItem(static_cast<int>(id))) field->HideCaret();
}

// The view and sort column go both ways: they set up the window and receive its last values. If no
// league is loaded both are left untouched and the outcome reports no change.
RosterOutcome RunRoster(LeagueBlocks& blocks, const PlayerReportScreens& screens, int& view, int& sortColumn) {
    RosterOutcome outcome;
    if (!blocks.LeagueLoaded()) return outcome;
    CRosterDlg roster;
    roster.FillInputs(blocks, screens);
    roster.m_nShownTeam = blocks.state->UserTeam();
    roster.m_nView = view;
    roster.m_nSortColumn = sortColumn;
    roster.DoModal();
    // The dialog object outlives its window, so its members can still be read after DoModal
    // returns.
    view = roster.m_nView;
    sortColumn = roster.m_nSortColumn;
    outcome.rosterChanged = roster.m_bRosterChanged;
    outcome.freeAgencyOffer = roster.m_bFreeAgencyOffer;
    return outcome;
}
