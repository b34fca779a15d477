/*
 * Runs the expansion draft on screen, with a timer as the clock that moves it along. The row table
 * is built from the exposed players when the screen opens; the list shows the rows that are still
 * candidates, and both sorting and the pick texts read the same table. A pick comes either from
 * the timer, through the computer's choice, or from the user's Select button, and both ways meet
 * in AfterPick, which logs it, advances the draft and decides whether the clock goes on.
 * m_nDraftState is 1 while drafting and 2 once over, and the screen can be left only in state 2.
 * Handlers that change the clock, scout mode or draft state finish with UpdateDraftControls, which
 * derives the buttons from them.
 */
#include "personnel/ExpansionDraftDlg.h"

#include <algorithm>

#include "controls/RichTextPieces.h"
#include "league/ScoutedRatings.h"
#include "personnel/PersonnelLists.h"
#include "platform/DataExchange.h"
#include "platform/Loop.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;

// Top row: Begin on the left, the position filter in the middle, Pause on the right. The list
// across the screen; under it the status line and the pick log on the left and the four
// commands in a column on the right; the speed slider under the log, Exit in the corner.
const DialogTemplate kTemplate = {
    CExpansionDraftDlg::IDD,
    "Expansion Draft",
    {0, 0, 396, 241},
    {"Arial", 8},
    {
        {CExpansionDraftDlg::IDC_BEGIN, Ctl::Button, {7, 7, 80, 14}, "Begin &Draft", kButton},
        {IDC_STATIC, Ctl::Static, {136, 10, 52, 8}, "Show Position", SS_RIGHT},
        {CExpansionDraftDlg::IDC_SHOW_POSITION,
         Ctl::ComboBox,
         {192, 7, 64, 150},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL},
        {CExpansionDraftDlg::IDC_PAUSE, Ctl::Button, {309, 7, 80, 14}, "&Pause Draft", kButton},
        {CExpansionDraftDlg::IDC_PLAYERS,
         Ctl::ReportList,
         {7, 26, 382, 112},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CExpansionDraftDlg::IDC_STATUS, Ctl::Edit, {7, 143, 277, 12}, "", ES_CENTER | ES_READONLY},
        {CExpansionDraftDlg::IDC_PICK_LOG,
         Ctl::RichEdit,
         {7, 158, 277, 52},
         "",
         ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOVSCROLL,
         WS_EX_CLIENTEDGE},
        {CExpansionDraftDlg::IDC_SELECT_PLAYER, Ctl::Button, {291, 143, 98, 14}, "&Select Player", kButton},
        {CExpansionDraftDlg::IDC_SCOUT_FINISH, Ctl::Button, {291, 160, 98, 14}, "Have Scout &Finish Draft", kButton},
        {CExpansionDraftDlg::IDC_PLAYER_INFORMATION, Ctl::Button, {291, 177, 98, 14}, "Player &Information", kButton},
        {CExpansionDraftDlg::IDC_TEAM_ROSTER, Ctl::Button, {291, 194, 98, 14}, "&Team Roster", kButton},
        {IDC_STATIC, Ctl::Static, {7, 214, 277, 8}, ">>>    Draft Speed    >>>", SS_CENTER},
        {CExpansionDraftDlg::IDC_SPEED, Ctl::Slider, {7, 223, 277, 14}, "", TBS_AUTOTICKS},
        {IDOK, Ctl::Button, {309, 220, 80, 14}, "Exit", kButton},
    },
    DS_CENTER};

// The salary column's heading is made from the year; shares of 450.
const CDraftScreen::Column kColumnSpecs[CExpansionDraftDlg::kColumns] = {
    {"Name", 130, LVCFMT_LEFT},    {"Team", 40, LVCFMT_CENTER},    {"Pos", 50, LVCFMT_CENTER},
    {"Exp", 40, LVCFMT_CENTER},    {"Current", 50, LVCFMT_CENTER}, {"Future", 50, LVCFMT_CENTER},
    {" Salary", 90, LVCFMT_RIGHT},
};
// Must equal the sum of the widths above: 130 + 40 + 50 + 40 + 50 + 50 + 90.
constexpr int kColumnShares = 450;

constexpr COLORREF kLogText = RGB(0, 0, 0);
constexpr int kFastestInterval = 10;  // ms, the slider at its end

// Sort callback of the list. The list hands over the item data, which is the player's index and
// not his row, so each side is looked up through RowOf; a player without a row compares as equal.
int CompareByTable(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CExpansionDraftDlg*>(data);
    const CExpansionDraftDlg::Row* ra = dlg->RowOf(static_cast<int>(a));
    const CExpansionDraftDlg::Row* rb = dlg->RowOf(static_cast<int>(b));
    if (!ra || !rb) return 0;
    return CExpansionDraftDlg::CompareRows(*ra, *rb, dlg->m_nSortColumn);
}

}  // namespace

const DialogTemplate& CExpansionDraftDlg::Template() { return kTemplate; }

CExpansionDraftDlg::CExpansionDraftDlg() : CDraftClockScreen(kTemplate, IDC_STATUS) {}

CExpansionDraftDlg::~CExpansionDraftDlg() = default;

// The list's Return notification shares the click handler, so choosing a player by keyboard
// enables the same buttons.
BEGIN_MESSAGE_MAP(CExpansionDraftDlg, CDraftClockScreen)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_BEGIN, &CExpansionDraftDlg::OnBeginDraft)
    ON_BN_CLICKED(IDC_PAUSE, &CExpansionDraftDlg::OnPauseDraft)
    ON_BN_CLICKED(IDC_SCOUT_FINISH, &CExpansionDraftDlg::OnScoutFinishDraft)
    ON_BN_CLICKED(IDC_SELECT_PLAYER, &CExpansionDraftDlg::OnSelectPlayer)
    ON_BN_CLICKED(IDC_PLAYER_INFORMATION, &CExpansionDraftDlg::OnPlayerInformation)
    ON_BN_CLICKED(IDC_TEAM_ROSTER, &CExpansionDraftDlg::OnTeamRoster)
    ON_CBN_SELCHANGE(IDC_SHOW_POSITION, &CExpansionDraftDlg::OnShowPosition)
    ON_NOTIFY(NM_CLICK, IDC_PLAYERS, &CExpansionDraftDlg::OnClickPlayerList)
    ON_NOTIFY(NM_RETURN, IDC_PLAYERS, &CExpansionDraftDlg::OnClickPlayerList)
    ON_NOTIFY(NM_DBLCLK, IDC_PLAYERS, &CExpansionDraftDlg::OnDoubleClickPlayerList)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_PLAYERS, &CExpansionDraftDlg::OnColumnClickPlayerList)
    ON_EN_SETFOCUS(IDC_STATUS, &CExpansionDraftDlg::OnTextFocus)
    ON_EN_SETFOCUS(IDC_PICK_LOG, &CExpansionDraftDlg::OnTextFocus)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::string CExpansionDraftDlg::Caption(int year, int round) {
    return std::to_string(year) + " Expansion Draft, Round " + std::to_string(round) + " of " +
        std::to_string(CExpansionDraft::kRounds);
}

// Names, teams and position groups run upwards, while experience, ratings and salary run
// downwards, so a click on Current puts a 70 above a 55. There is no reversed order; an unknown
// column leaves all rows equal.
int CExpansionDraftDlg::CompareRows(const Row& a, const Row& b, int column) {
    switch (column) {
    case kColName: return CompareNamesNoCase(a.name, b.name);
    case kColTeam: return CompareNamesNoCase(a.team, b.team);
    case kColPos: return SortAscending(a.group, b.group);
    case kColExp: return SortDescending(a.experience, b.experience);
    case kColCurrent: return SortDescending(a.current, b.current);
    case kColFuture: return SortDescending(a.future, b.future);
    case kColSalary: return SortDescending(a.salary, b.salary);
    default: return 0;
    }
}

// False when the user runs one of the older teams. He then only watches, and the scout button
// stays disabled.
bool CExpansionDraftDlg::UserManagesExpansionTeam() const {
    const LeagueState& ls = *m_pBlocks->state;
    return CExpansionDraft::IsExpansionTeam(ls.UserTeam(), ls.TeamCount());
}

// Takes a snapshot of every exposed player. A row keeps the team he had at this moment, which
// PickText relies on after a pick has already moved him to the expansion team.
void CExpansionDraftDlg::BuildRows() {
    m_logic.Attach(*m_pBlocks);
    const int players = m_pBlocks->counts->Players();
    // The ratings shown are those of the user's own scouts, whereas the computer's pick rates
    // players through the scouts of the team on the clock.
    const TeamScoutView scouts(m_logic, m_pBlocks->state->UserTeam());
    const auto& abbrevs = m_pBlocks->cityAbbrevs;
    m_rows.clear();
    // Maps a player index to his row, with -1 for players who have none. The lower bound of 0
    // keeps a negative count from turning into a huge size.
    m_rowOfPlayer.assign(static_cast<size_t>(std::max(players, 0)), -1);
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pBlocks->players[i];
        if (!p.IsExposed() || p.Team() < 0 || p.Team() >= kTeamDraftPool) continue;
        Row r;
        r.player = i;
        r.group = p.PositionGroup();
        r.current = scouts.Rating(i);
        // The future rating is never shown below the current one: with 62 now and 58 later, both
        // columns read 62.
        r.future = std::max(scouts.FutureRating(i), r.current);
        r.salary = p.Salary(0);
        r.experience = p.Experience();
        r.name = ExpansionNameText(m_pBlocks->lastNames[i].c_str(), m_pBlocks->firstNames[i].c_str(), p.Junior() == 1);
        // The city table is read only for teams 0 to 31; any other team, or a city without an
        // abbreviation, leaves the column blank.
        const int city = p.Team() < 32 ? m_anTeamCity[p.Team()] : -1;
        r.team =
            city >= 0 && static_cast<size_t>(city) < abbrevs.size() ? abbrevs[static_cast<size_t>(city)].c_str() : "";
        // The index is noted before the push, when the table's size is still the place the new row
        // will take.
        m_rowOfPlayer[static_cast<size_t>(i)] = static_cast<int>(m_rows.size());
        m_rows.push_back(r);
    }
}

// Null for an index out of range or a player without a row. The pointer leads into m_rows, so it
// must not be kept across a rebuild of the table.
const CExpansionDraftDlg::Row* CExpansionDraftDlg::RowOf(int player) const {
    if (player < 0 || static_cast<size_t>(player) >= m_rowOfPlayer.size()) return nullptr;
    const int row = m_rowOfPlayer[static_cast<size_t>(player)];
    return row < 0 ? nullptr : &m_rows[static_cast<size_t>(row)];
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CExpansionDraftDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!InitCommon({{m_btnBegin, IDC_BEGIN},
                     {m_btnPause, IDC_PAUSE},
                     {m_btnSelect, IDC_SELECT_PLAYER},
                     {m_btnScout, IDC_SCOUT_FINISH},
                     {m_btnInformation, IDC_PLAYER_INFORMATION},
                     {m_btnRoster, IDC_TEAM_ROSTER},
                     {m_btnExit, IDOK}}))
        return TRUE;
    // The constructor searches the players for a candidate, so the rules object has to be bound to
    // the league by now. With nobody exposed the draft is created already completed.
    m_pDraft = std::make_unique<CExpansionDraft>(m_logic);

    PrepareList(IDC_PLAYERS, kColumnSpecs, kColumns, kColumnShares, kColSalary);
    m_list.m_nCellKind[kColPos] = kCellGroupBadge;
    SetUpFilterAndLog(IDC_SHOW_POSITION, IDC_PICK_LOG);
    m_slider.SubclassDlgItem(IDC_SPEED, this);

    m_nDraftState = 1;
    m_bClockRunning = m_bScoutMode = m_bUserOnClock = m_bPickInProgress = false;
    m_nSortColumn = kColName;
    m_nPositionFilter = 0;
    m_nClockTick = 0;
    m_nClockInterval = 1000;
    m_slider.SetRange(0, 10);
    // The inverse of the formula in OnTimer: 1000 ms gives position 5, the middle of the slider.
    // The two have to change together.
    m_slider.SetPos(10 - m_nClockInterval / 200);

    BuildRows();
    FillPlayerList();
    // Nobody exposed: there is nothing to draft, and the draft is over before it began.
    if (m_pDraft->Completed()) {
        m_nDraftState = 2;
        SetStatus("Draft Completed");
    }
    UpdateDraftControls();
    return TRUE;
}

// Fills the list afresh from the row table, without reading the ratings or salaries again. Drafted
// players drop out because a pick clears their exposure, and so do the players of a team that has
// already given the computer its two.
void CExpansionDraftDlg::FillPlayerList() {
    CWaitCursor wait;
    m_list.DeleteAllItems();
    for (const Row& r : m_rows) {
        // Filter 0 shows all positions; any other value is the position group itself.
        if (!m_pDraft->IsCandidate(r.player) || (m_nPositionFilter != 0 && r.group != m_nPositionFilter)) continue;
        const int item = m_list.InsertItem(m_list.GetItemCount(), r.name.c_str(), r.group);
        // The player index travels with the item, since sorting and filtering break any link
        // between list position and row. The sort and the Select button both depend on it.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r.player));
        m_list.SetItemText(item, kColTeam, r.team);
        // This column is drawn as a group badge, and its text carries the group counted from 0, so
        // group 1 is written as 0.
        m_list.SetItemText(item, kColPos, std::to_string(r.group - 1));
        m_list.SetItemText(item, kColExp, std::to_string(r.experience));
        m_list.SetItemText(item, kColCurrent, std::to_string(r.current));
        m_list.SetItemText(item, kColFuture, std::to_string(r.future));
        m_list.SetItemText(item, kColSalary, std::string(m_logic.FormatMoney(r.salary)));
    }
    WidenColumnToFit(m_list, kColSalary);
    m_list.UpdateStripeBackground();
    // Items were added in table order, so the chosen sort column has to be applied again after
    // each fill.
    SortList();
}

void CExpansionDraftDlg::SortList() { m_list.SortItems(&CompareByTable, reinterpret_cast<DWORD_PTR>(this)); }

// m_nLogEnd is the end of the text so far and moves on with each piece, so new lines go to the end
// wherever the user has clicked. Scrolling by the full line count is more than enough to reach the
// bottom.
void CExpansionDraftDlg::AppendLog(const std::string& line) {
    m_nLogEnd = AppendStyledPiece(m_log, m_nLogEnd, line, true, kLogText);
    m_log.LineScroll(m_log.GetLineCount());
    m_log.HideCaret();
}

// Both text boxes are read-only, so a focus change puts the log's selection back at its end and
// hides the caret in each.
void CExpansionDraftDlg::OnTextFocus() {
    m_log.SetSel(m_nLogEnd, m_nLogEnd);
    m_log.HideCaret();
    if (CWnd* status = GetDlgItem(IDC_STATUS)) status->HideCaret();
}

// Gives "City - Last, First, Pos, Team", with the nickname after the city on request. The last
// part is his former team, taken from the row because his record already names the new one.
// Without a row the text ends after the dash.
std::string CExpansionDraftDlg::PickText(int team, int player, bool withNickname) const {
    const Row* row = RowOf(player);
    std::string text = CityName(team);
    if (withNickname && team >= 0 && team < 32) text += std::string(" ") + m_szTeamName[team];
    text += " - ";
    if (row) text += row->name + ", " + CLeagueLogic::GroupAbbrev(row->group) + ", " + row->team;
    return text;
}

void CExpansionDraftDlg::StartClock() {
    SetTimer(kClockTimer, static_cast<UINT>(m_nClockInterval));
    m_bClockRunning = true;
}

void CExpansionDraftDlg::StopClock() {
    KillTimer(kClockTimer);
    m_bClockRunning = false;
}

// Sets the caption, the buttons and m_bUserOnClock from the state of the draft and the clock. The
// order counts: the user's turn is worked out first, then the buttons by clock state, and the
// completed draft overrides them at the end.
void CExpansionDraftDlg::UpdateDraftControls() {
    const LeagueState& ls = *m_pBlocks->state;
    const bool completed = m_nDraftState != 1;
    SetWindowText(Caption(ls.Year(), m_pDraft->Round()).c_str());

    const bool manages = UserManagesExpansionTeam();
    m_bUserOnClock = false;
    SetDlgItemText(IDC_SCOUT_FINISH, m_bScoutMode && manages ? "Take Control &From Scout" : "Have Scout &Finish Draft");
    GetDlgItem(IDC_SCOUT_FINISH)->EnableWindow(manages && !completed);
    if (!completed && m_pDraft->TeamOnTheClock() == ls.UserTeam()) {
        // In scout mode the status line is left alone, so the last pick or the clock's captions
        // stay visible.
        if (!m_bScoutMode) SetStatus(CityName(ls.UserTeam()) + " is on the clock");
        m_bUserOnClock = true;
    }
    // The user holds the clock: only his own pick moves the draft on.
    const bool userHolds = m_bUserOnClock && !m_bScoutMode;

    // Both buttons need a chosen player, so they go off at every update and come back with the
    // next click in the list.
    GetDlgItem(IDC_PLAYER_INFORMATION)->EnableWindow(FALSE);
    GetDlgItem(IDC_SELECT_PLAYER)->EnableWindow(FALSE);
    if (m_bClockRunning) {
        GetDlgItem(IDC_PAUSE)->EnableWindow(TRUE);
        GetDlgItem(IDC_BEGIN)->EnableWindow(FALSE);
        GetDlgItem(IDC_TEAM_ROSTER)->EnableWindow(m_openTeamRoster && userHolds);
    } else {
        GetDlgItem(IDC_PAUSE)->EnableWindow(FALSE);
        GetDlgItem(IDC_BEGIN)->EnableWindow(!userHolds && !completed);
        GetDlgItem(IDC_TEAM_ROSTER)->EnableWindow(static_cast<bool>(m_openTeamRoster));
        // Still true after a pause before the first pick, so the button then says Begin again and
        // not Resume.
        const bool first = m_pDraft->Round() == 1 && m_pDraft->Pick() == 1;
        SetDlgItemText(IDC_BEGIN, first ? "Begin &Draft" : "Resume &Draft");
    }
    if (completed) {
        for (int id : {IDC_SCOUT_FINISH, IDC_BEGIN, IDC_PAUSE}) GetDlgItem(id)->EnableWindow(FALSE);
    }
    GetDlgItem(IDOK)->EnableWindow(completed);
    // Comes last, because a button disabled above may have been holding the focus.
    KeepFocusOnEnabledControl(*this, {IDOK, IDC_BEGIN, IDC_PAUSE, IDC_PLAYERS});
}

// One step of the clock. Below kPickTick the status line cycles through three captions; at
// kPickTick the computer picks; from there to kLastTick nothing is written, so the pick stays
// readable until the count starts over.
void CExpansionDraftDlg::OnTimer(UINT_PTR id) {
    if (id != kClockTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // Keeps a timer message that arrives while a pick is being worked out from starting a second
    // one.
    if (m_bPickInProgress) return;
    if (m_nClockTick == kPickTick) {
        // The user who has taken control from his scout makes his own pick.
        if (m_pDraft->TeamOnTheClock() == m_pBlocks->state->UserTeam() && !m_bScoutMode) {
            StopClock();
            UpdateDraftControls();
            return;
        }
        m_bPickInProgress = true;
        MakePick();
        // The pick may have ended the draft or brought the user's turn, and the status line must
        // then stay as AfterPick left it. The tick stays at kPickTick, so the first message after
        // a restart picks at once.
        if (!m_bClockRunning) return;
    }
    if (m_nClockTick == kLastTick) m_nClockTick = 0;
    if (m_nClockTick < kPickTick) {
        const int team = m_pDraft->TeamOnTheClock();
        switch (m_nClockTick % 3) {
        case 0: SetStatus("*** CURRENT SELECTION ***"); break;
        case 1:
            SetStatus("Round " + std::to_string(m_pDraft->Round()) + ", Selection " + std::to_string(m_pDraft->Pick()));
            break;
        default: SetStatus(CityName(team) + " " + m_szTeamName[team]); break;
        }
    }
    ++m_nClockTick;
    // At the fastest setting the captions are skipped and each timer message makes a pick.
    if (m_nClockInterval == kFastestInterval) m_nClockTick = kPickTick;
    // Position 0 gives 2000 ms, 5 gives 1000 ms and 10 gives 0, which is replaced by the 10 ms
    // minimum. The slider is read only here, so a new speed takes effect with the next timer
    // message.
    int interval = (10 - m_slider.GetPos()) * 200;
    if (interval == 0) interval = kFastestInterval;
    if (interval != m_nClockInterval) {
        m_nClockInterval = interval;
        KillTimer(kClockTimer);
        SetTimer(kClockTimer, static_cast<UINT>(m_nClockInterval));
    }
}

// The team is read before the pick, because AfterPick advances the draft and may put another team
// on the clock.
void CExpansionDraftDlg::MakePick() {
    const int team = m_pDraft->TeamOnTheClock();
    const int player = m_pDraft->MakeComputerPick();
    // An empty text tells AfterPick that nobody was found. MakeComputerPick has marked the draft
    // completed in that case, so there is nothing to log or advance.
    AfterPick(player == CExpansionDraft::kNoPick ? "" : PickText(team, player, false));
    if (player != CExpansionDraft::kNoPick) RemoveRow(player);
    m_bPickInProgress = false;
}

// Common end of computer and user picks: log, advance, then stop the clock if the draft is over or
// the user must choose for himself.
void CExpansionDraftDlg::AfterPick(const std::string& status) {
    if (!status.empty()) {
        SetStatus(status);
        // The number has to be taken before Advance moves on to the next selection. With one team
        // per round, round 7 is logged as 7.
        AppendLog(std::to_string(m_pDraft->OverallPick()) + ". " + status + "\r\n");
        m_pDraft->Advance();
    }
    const int user = m_pBlocks->state->UserTeam();
    if (m_pDraft->Completed()) {
        StopClock();
        m_nDraftState = 2;
        SetStatus("Draft Completed");
    } else if (m_pDraft->TeamOnTheClock() == user) {
        m_bUserOnClock = true;
        if (!m_bScoutMode) {
            StopClock();
            SetStatus(CityName(user) + " is on the clock");
        }
    } else {
        m_bUserOnClock = false;
    }
    UpdateDraftControls();
}

// Repeats the conditions of the button, so a pick counts only at the user's own turn and outside
// scout mode. If the draft refuses the player, the clock and the list stay as they were.
void CExpansionDraftDlg::OnSelectPlayer() {
    const int row = SelectedRow();
    if (row < 0 || m_nDraftState != 1 || !m_bUserOnClock || m_bScoutMode) return;
    const int player = static_cast<int>(m_list.GetItemData(row));
    const int user = m_pBlocks->state->UserTeam();
    if (!m_pDraft->MakeUserPick(player)) return;
    // The draft waits after each of the user's picks; he resumes it with Begin.
    StopClock();
    AfterPick(PickText(user, player, true));
    RemoveRow(player);
}

void CExpansionDraftDlg::OnBeginDraft() {
    // Begin is disabled while the user holds the clock: only his pick moves the draft then.
    if (m_nDraftState != 1 || (m_bUserOnClock && !m_bScoutMode)) return;
    StartClock();
    UpdateDraftControls();
}

// Pausing also dismisses the scout. If it is the user's turn, Begin then stays disabled, and he
// must pick for himself or call the scout again.
void CExpansionDraftDlg::OnPauseDraft() {
    StopClock();
    m_bScoutMode = false;
    UpdateDraftControls();
}

// Switches the scout on or off. Taking control back during another team's turn leaves the clock
// running, and it stops when the user's turn comes.
void CExpansionDraftDlg::OnScoutFinishDraft() {
    if (m_nDraftState != 1) return;
    m_bScoutMode = !m_bScoutMode;
    if (m_bScoutMode) {
        // The clock is started unless it is already running for another team. Starting it again is
        // harmless, since SetTimer with the same id replaces the timer.
        if (!(m_bClockRunning && !m_bUserOnClock)) StartClock();
    } else if (m_bUserOnClock) {
        // Control taken back at his own turn: the clock waits for his pick.
        StopClock();
    }
    UpdateDraftControls();
}

void CExpansionDraftDlg::OnPlayerInformation() {
    const int row = SelectedRow();
    if (row < 0 || !m_openPlayerReport) return;
    // True from the report asks for the list to be filled again; the buttons are updated after it
    // because the refill drops the selection.
    if (m_openPlayerReport(ListedPlayers(), row)) {
        FillPlayerList();
        UpdateDraftControls();
    }
}

void CExpansionDraftDlg::OnTeamRoster() {
    if (m_openTeamRoster && m_openTeamRoster(m_nRosterView, m_nRosterSortColumn)) {
        FillPlayerList();
        UpdateDraftControls();
    }
}

void CExpansionDraftDlg::OnShowPosition() {
    // The selection's index is used directly as the filter, so the box must list all positions
    // first and then the groups in order from 1. A negative index means nothing is selected.
    const int sel = m_cboPosition.GetCurSel();
    if (sel < 0) return;
    m_nPositionFilter = sel;
    FillPlayerList();
    UpdateDraftControls();
}

void CExpansionDraftDlg::OnClickPlayerList(NMHDR*, LRESULT* result) {
    *result = 0;
    // Once the draft is over, a click no longer enables either button.
    const bool chosen = SelectedRow() >= 0 && m_nDraftState == 1;
    GetDlgItem(IDC_PLAYER_INFORMATION)->EnableWindow(m_openPlayerReport && chosen);
    GetDlgItem(IDC_SELECT_PLAYER)->EnableWindow(chosen && m_bUserOnClock && !m_bScoutMode);
}

void CExpansionDraftDlg::OnDoubleClickPlayerList(NMHDR*, LRESULT* result) {
    *result = 0;
    if (SelectedRow() >= 0) OnPlayerInformation();
}

void CExpansionDraftDlg::OnColumnClickPlayerList(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    // A column outside the table keeps the previous sort order.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortList();
    *result = 0;
}

// Enter reaches Exit only once the draft is completed; Exit is disabled before.
void CExpansionDraftDlg::OnOK() {
    if (m_nDraftState == 1) return;
    EndDialog(IDOK);
}

// Escape is refused like the close box while the draft runs: the expansion team would be left
// with part of its roster.
void CExpansionDraftDlg::OnCancel() { OnClose(); }

// While the draft runs this only shows the message and stays open; afterwards it closes with the
// same result as Exit.
void CExpansionDraftDlg::OnClose() {
    if (m_nDraftState == 1) {
        m_logic.ShowMessage("Once an expansion draft begins, it can not be stopped.", "Halt Expansion Draft", 0);
        return;
    }
    EndDialog(IDOK);
}

void CExpansionDraftDlg::OnDestroy() {
    // The timer goes first, so that no further clock step is scheduled while the screen is taken
    // down.
    KillTimer(kClockTimer);
    m_bClockRunning = false;
    CDraftScreen::OnDestroy();
    // Both tables are emptied together: an index left in m_rowOfPlayer would make RowOf reach into
    // an empty m_rows.
    m_rows.clear();
    m_rowOfPlayer.clear();
}
