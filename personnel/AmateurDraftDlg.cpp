/*
 * Runs the amateur draft as a dialog driven by a timer, with CAmateurDraft keeping the picks and
 * this screen showing them. Clock ticks first announce the selection and then let the computer
 * pick, while the user's own pick comes from the Select Player button; both end in AfterPick,
 * which logs the pick, tests for the end and stops the clock when the user's team is next. The
 * flags for running clock, user's turn, scout mode and completion are shared by the handlers, and
 * UpdateDraftControls turns them into button states, so it has to follow each change. Outside the
 * draft phase the same screen is only a preview.
 */
#include "personnel/AmateurDraftDlg.h"

#include <algorithm>
#include <cstring>

#include "controls/RichTextPieces.h"
#include "personnel/DraftClass.h"
#include "personnel/DraftInfoDlg.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/PersonnelLists.h"
#include "platform/Loop.h"
#include "personnel/StaffNames.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW;

// Top row: Begin and Pause on the left, the position filter in the middle, the draft order on
// the right. The list across the screen; under it the status line and the pick log on the left
// and the five commands in a column on the right, Offer Trade at the bottom; Exit in the bottom
// left corner and the speed slider beside it, under the log.
const DialogTemplate kTemplate = {
    CAmateurDraftDlg::IDD,
    "Amateur Draft",
    {0, 0, 422, 238},
    {"Arial", 8},
    {
        {CAmateurDraftDlg::IDC_BEGIN, Ctl::Button, {7, 7, 80, 14}, "Begin &Draft", kButton},
        {CAmateurDraftDlg::IDC_PAUSE, Ctl::Button, {91, 7, 80, 14}, "&Pause Draft", kButton},
        {IDC_STATIC, Ctl::Static, {180, 10, 50, 8}, "Show Position", SS_RIGHT},
        {CAmateurDraftDlg::IDC_SHOW_POSITION,
         Ctl::ComboBox,
         {234, 7, 60, 150},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CAmateurDraftDlg::IDC_VIEW_DRAFT_ORDER, Ctl::Button, {335, 7, 80, 14}, "&View Draft Order", kButton},
        {CAmateurDraftDlg::IDC_PROSPECTS,
         Ctl::ReportList,
         {7, 26, 408, 116},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CAmateurDraftDlg::IDC_STATUS, Ctl::Edit, {7, 147, 300, 12}, "", ES_CENTER | ES_READONLY},
        {CAmateurDraftDlg::IDC_PICK_LOG,
         Ctl::RichEdit,
         {7, 162, 300, 46},
         "",
         ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOVSCROLL,
         WS_EX_CLIENTEDGE},
        {CAmateurDraftDlg::IDC_SELECT_PLAYER, Ctl::Button, {314, 147, 101, 14}, "&Select Player", kButton},
        {CAmateurDraftDlg::IDC_SCOUT_FINISH, Ctl::Button, {314, 164, 101, 14}, "Have Scout &Finish Draft", kButton},
        {CAmateurDraftDlg::IDC_PLAYER_INFORMATION, Ctl::Button, {314, 181, 101, 14}, "Player &Information", kButton},
        {CAmateurDraftDlg::IDC_TEAM_ROSTER, Ctl::Button, {314, 198, 101, 14}, "&Team Roster", kButton},
        {CAmateurDraftDlg::IDC_OFFER_TRADE, Ctl::Button, {314, 217, 101, 14}, "&Offer Trade", kButton},
        {IDC_STATIC, Ctl::Static, {80, 211, 227, 8}, ">>>    Draft Speed    >>>", SS_CENTER},
        {CAmateurDraftDlg::IDC_SPEED, Ctl::Slider, {80, 220, 227, 14}, "", TBS_AUTOTICKS | WS_TABSTOP},
        {IDOK, Ctl::Button, {7, 217, 64, 14}, "Exit", kButton},
    },
    DS_CENTER};

// Shares of 540.
const CDraftScreen::Column kColumnSpecs[CAmateurDraftDlg::kColumns] = {
    {"Name", 120, LVCFMT_LEFT},   {"Pos", 50, LVCFMT_CENTER},     {"HT", 40, LVCFMT_RIGHT},
    {"WT", 40, LVCFMT_RIGHT},     {"Current", 60, LVCFMT_CENTER}, {"Future", 60, LVCFMT_CENTER},
    {"Grade", 50, LVCFMT_CENTER}, {"College", 120, LVCFMT_LEFT},
};
// The sum of the widths above (120 + 50 + 40 + 40 + 60 + 60 + 50 + 120); keep the two in step when
// a column changes.
constexpr int kColumnShares = 540;
constexpr int kCollegeChars = 21;
constexpr int kLogScrollToEnd = 1 << 20;  // more lines than a draft log holds

// The list hands over item data, which are player numbers and so indexes into Rows(), not
// positions on the screen. A number out of range compares as equal rather than reading past the
// rows.
int CompareByTable(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CAmateurDraftDlg*>(data);
    const auto& rows = dlg->Rows();
    if (a < 0 || b < 0 || static_cast<size_t>(a) >= rows.size() || static_cast<size_t>(b) >= rows.size()) return 0;
    return CAmateurDraftDlg::CompareRows(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)],
                                         dlg->m_nSortColumn);
}

}  // namespace

const DialogTemplate& CAmateurDraftDlg::Template() { return kTemplate; }

CAmateurDraftDlg::CAmateurDraftDlg() : CDraftClockScreen(kTemplate, IDC_STATUS) {}

CAmateurDraftDlg::~CAmateurDraftDlg() = default;

BEGIN_MESSAGE_MAP(CAmateurDraftDlg, CDraftClockScreen)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_BEGIN, &CAmateurDraftDlg::OnBeginDraft)
    ON_BN_CLICKED(IDC_PAUSE, &CAmateurDraftDlg::OnPauseDraft)
    ON_BN_CLICKED(IDC_SCOUT_FINISH, &CAmateurDraftDlg::OnScoutFinishDraft)
    ON_BN_CLICKED(IDC_SELECT_PLAYER, &CAmateurDraftDlg::OnSelectPlayer)
    ON_BN_CLICKED(IDC_OFFER_TRADE, &CAmateurDraftDlg::OnOfferTrade)
    ON_BN_CLICKED(IDC_PLAYER_INFORMATION, &CAmateurDraftDlg::OnPlayerInformation)
    ON_BN_CLICKED(IDC_TEAM_ROSTER, &CAmateurDraftDlg::OnTeamRoster)
    ON_BN_CLICKED(IDC_VIEW_DRAFT_ORDER, &CAmateurDraftDlg::OnViewDraftOrder)
    ON_CBN_SELCHANGE(IDC_SHOW_POSITION, &CAmateurDraftDlg::OnShowPosition)
    ON_NOTIFY(NM_CLICK, IDC_PROSPECTS, &CAmateurDraftDlg::OnClickProspectList)
    ON_NOTIFY(NM_RETURN, IDC_PROSPECTS, &CAmateurDraftDlg::OnClickProspectList)
    ON_NOTIFY(NM_DBLCLK, IDC_PROSPECTS, &CAmateurDraftDlg::OnDoubleClickProspectList)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_PROSPECTS, &CAmateurDraftDlg::OnColumnClickProspectList)
    ON_EN_SETFOCUS(IDC_STATUS, &CAmateurDraftDlg::OnTextFocus)
    ON_EN_SETFOCUS(IDC_PICK_LOG, &CAmateurDraftDlg::OnTextFocus)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

std::string CAmateurDraftDlg::Caption(int year, bool preview, int round, bool over) {
    // Preview is tested first and so wins over a finished draft. Round 3 of 2001 reads "2001
    // Amateur Draft, Round 3".
    std::string caption = std::to_string(year) + " Amateur Draft";
    if (preview) return caption + " Preview";
    return over ? caption + " Completed" : caption + ", Round " + std::to_string(round);
}

// Names, colleges and positions run upwards, while measurements, ratings and grades run downwards
// so that the highest come first.
int CAmateurDraftDlg::CompareRows(const Row& a, const Row& b, int column) {
    switch (column) {
    case kColName: return CompareNamesNoCase(a.name, b.name);
    case kColPos: return SortAscending(a.group, b.group);
    case kColHeight: return SortDescending(a.height, b.height);
    case kColWeight: return SortDescending(a.weight, b.weight);
    case kColCurrent: return SortDescending(a.current, b.current);
    case kColFuture: return SortDescending(a.future, b.future);
    case kColGrade: return SortDescending(a.grade, b.grade);
    default: return CompareNamesNoCase(a.college, b.college);
    }
}

void CAmateurDraftDlg::BuildRows() {
    const LeagueBlocks& b = *m_pBlocks;
    const int players = b.counts->Players();
    const int user = b.state->UserTeam();
    // There is a row for every player, not only for prospects, so that a player number is also the
    // row index. Players outside the pool keep an empty row, which FillProspectList leaves out.
    m_rows.assign(static_cast<size_t>(players), Row{});
    // A college library that cannot be read leaves the colleges blank; the draft goes on.
    CNameLibrary colleges(b.settings->Path(UniverseSettings::kCollegeLibraryPath));
    if (!colleges) ReportNameLibraryFailure(m_logic);
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = b.players[static_cast<size_t>(i)];
        if (!p.InDraftPool()) continue;
        Row& r = m_rows[static_cast<size_t>(i)];
        r.name = ExpansionNameText(b.lastNames[static_cast<size_t>(i)].c_str(),
                                   b.firstNames[static_cast<size_t>(i)].c_str(), p.Junior() == 1);
        r.group = p.PositionGroup();
        r.height = p.Height();
        r.weight = p.Weight();
        r.current = m_logic.ScoutedRating(user, i);
        // The future rating is never shown below the current one: scouted at 40 with a current 55,
        // it becomes 55.
        r.future = std::max(m_logic.ScoutedFutureRating(user, i), r.current);
        r.grade = m_pDraft->Grade(i);
        r.college = colleges.Text(p.College()).substr(0, kCollegeChars);
    }
}

// A team number outside 0-31 yields an empty text, so callers need no check of their own.
const char* CAmateurDraftDlg::Place(int team) const { return team >= 0 && team < 32 ? m_szTeamPlace[team] : ""; }

// Takes its text from m_rows and not from the list, so it also works for a player hidden by the
// position filter. The player must be a valid index.
std::string CAmateurDraftDlg::PickText(int team, int player) const {
    const Row& r = m_rows[static_cast<size_t>(player)];
    return std::string(Place(team)) + " - " + r.name + ", " + CLeagueLogic::GroupAbbrev(r.group) + ", " + r.college;
}

// The command handlers test this as well as the buttons, since it is what keeps picks from being
// made in any other phase.
bool CAmateurDraftDlg::Preview() const { return m_pBlocks->state->Phase() != kPhaseAmateurDraft; }

std::string CAmateurDraftDlg::UserOnClockText() const {
    return std::string(Place(m_pBlocks->state->UserTeam())) + " is on the clock";
}

// ---- the screen ------------------------------------------------------------------------------

BOOL CAmateurDraftDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!InitCommon({{m_btnBegin, IDC_BEGIN},
                     {m_btnPause, IDC_PAUSE},
                     {m_btnDraftOrder, IDC_VIEW_DRAFT_ORDER},
                     {m_btnSelect, IDC_SELECT_PLAYER},
                     {m_btnScout, IDC_SCOUT_FINISH},
                     {m_btnInformation, IDC_PLAYER_INFORMATION},
                     {m_btnRoster, IDC_TEAM_ROSTER},
                     {m_btnTrade, IDC_OFFER_TRADE},
                     {m_btnExit, IDOK}}))
        return TRUE;

    PrepareList(IDC_PROSPECTS, kColumnSpecs, kColumns, kColumnShares, -1);
    SetUpFilterAndLog(IDC_SHOW_POSITION, IDC_PICK_LOG);
    m_slider.SubclassDlgItem(IDC_SPEED, this);
    // The status line and the log are only read: Tab passes them by.
    for (int id : {IDC_STATUS, IDC_PICK_LOG}) GetDlgItem(id)->ModifyStyle(WS_TABSTOP, 0);

    // The draft has to exist before the first UpdateDraftControls below, which asks it for the
    // round and the team on the clock.
    m_pDraft = std::make_unique<CAmateurDraft>(m_logic);
    m_pDraft->Resume();

    m_list.m_nCellKind[kColPos] = kCellGroupBadge;
    m_list.m_nCellKind[kColCurrent] = kCellRatingTile;
    m_list.m_nCellKind[kColFuture] = kCellRatingTile;

    m_bDraftCompleted = m_bClockRunning = m_bScoutMode = m_bUserOnClock = m_bPickInProgress = false;
    m_nClockInterval = 1000;
    m_nClockTick = 0;
    m_nSortColumn = kColFuture;
    m_nPositionFilter = 0;
    m_slider.SetRange(0, 10);
    // The inverse of the formula in AdjustClockToSlider: 1000 ms gives position 10 - 5 = 5, the
    // middle. If the two differed, the first tick would change the speed by itself.
    m_slider.SetPos(10 - m_nClockInterval / 200);
    UpdateDraftControls();

    {
        CWaitCursor wait;
        // Grading comes before BuildRows, which copies each prospect's grade into his row.
        m_pDraft->GradeProspects();
        BuildRows();
    }
    FillProspectList();
    // A pool that runs out before the picks do ends the draft: nobody waits for a prospect that
    // is not there.
    if (!Preview() && !m_pDraft->Over() && m_pDraft->PoolEmpty()) {
        m_pDraft->UseRemainingPicks();
        CompleteDraft();
    } else if (!Preview() && m_pDraft->Over()) {
        // A draft that was already finished when the screen opens goes straight to its completed
        // state.
        CompleteDraft();
    }
    UpdateDraftControls();
    return TRUE;
}

// Rebuilds the list from m_rows for the current filter, then sorts it. The rows themselves are not
// touched, so changing the filter costs no new scouting.
void CAmateurDraftDlg::FillProspectList() {
    CWaitCursor wait;
    m_list.DeleteAllItems();
    const int players = static_cast<int>(m_rows.size());
    for (int i = 0; i < players; ++i) {
        const Row& r = m_rows[static_cast<size_t>(i)];
        // Asks the player record and not the row: drafted players keep their rows, and this test
        // keeps them from coming back when the filter changes.
        if (!m_pBlocks->players[static_cast<size_t>(i)].InDraftPool()) continue;
        if (m_nPositionFilter != 0 && r.group != m_nPositionFilter) continue;
        const int item = m_list.InsertItem(m_list.GetItemCount(), r.name.c_str(), r.group);
        // Ties the item to its player; sorting and selecting rely on this number because an item's
        // position changes with every sort.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(i));
        // The cell holds the group counted from 0, so group 1 is stored as "0". Sorting is not
        // affected, as it reads the row.
        m_list.SetItemText(item, kColPos, std::to_string(r.group - 1).c_str());
        // Inches become feet and inches: 74 is shown as 6-2.
        m_list.SetItemText(item, kColHeight,
                           (std::to_string(r.height / 12) + "-" + std::to_string(r.height % 12)).c_str());
        m_list.SetItemText(item, kColWeight, std::to_string(r.weight).c_str());
        m_list.SetItemText(item, kColCurrent, std::to_string(r.current).c_str());
        m_list.SetItemText(item, kColFuture, std::to_string(r.future).c_str());
        // Grades are kept in tenths: 87 is shown as 8.7.
        m_list.SetItemText(item, kColGrade,
                           (std::to_string(r.grade / 10) + "." + std::to_string(r.grade % 10)).c_str());
        m_list.SetItemText(item, kColCollege, r.college.c_str());
    }
    WidenColumnToFit(m_list, kColCollege);
    m_list.UpdateStripeBackground();
    SortList();
    // Emptying the list dropped the selection, so the buttons that need one must be set again.
    UpdateSelectionButtons();
}

void CAmateurDraftDlg::SortList() { m_list.SortItems(&CompareByTable, reinterpret_cast<DWORD_PTR>(this)); }

// m_nLogEnd carries the end of the text from one call to the next, so each line is added after the
// last one. The user's picks get their own style and colour.
void CAmateurDraftDlg::AppendLog(const std::string& line, bool user) {
    m_nLogEnd = AppendStyledPiece(m_log, m_nLogEnd, line, user, user ? kUserPickColor : kOtherPickColor);
    // Scrolled past the end, which the control stops at its last line: the log's lines are not
    // counted for every pick.
    m_log.LineScroll(kLogScrollToEnd);
    m_log.HideCaret();
}

void CAmateurDraftDlg::OnTextFocus() {
    m_log.HideCaret();
    if (CWnd* status = GetDlgItem(IDC_STATUS)) status->HideCaret();
}

// ---- the clock -------------------------------------------------------------------------------

void CAmateurDraftDlg::StartClock() { SetTimer(kClockTimer, static_cast<UINT>(m_nClockInterval)); }

void CAmateurDraftDlg::StopClock() { KillTimer(kClockTimer); }

// Leaves the present status text, such as the pick just made, on show for one clock interval
// before the next message. Only one message can wait: a newer one replaces it, and setting the
// same timer again restarts the wait.
void CAmateurDraftDlg::WaitThenShow(Waiting what) {
    m_waiting = what;
    SetTimer(kWaitTimer, static_cast<UINT>(m_nClockInterval));
}

void CAmateurDraftDlg::OnTimer(UINT_PTR id) {
    if (id == kWaitTimer) {
        // Windows timers repeat until killed, so this makes the wait fire once.
        KillTimer(kWaitTimer);
        const Waiting what = m_waiting;
        m_waiting = Waiting::kNothing;
        // Shown only when it still holds: the user may have picked or paused meanwhile.
        if (what == Waiting::kCompleted && m_bDraftCompleted) SetStatus("Draft Completed");
        else if (what == Waiting::kUserOnClock && m_bUserOnClock && !m_bScoutMode) SetStatus(UserOnClockText());
    } else if (id == kClockTimer) {
        // A tick that arrives while a pick is still being worked out is dropped, so picks cannot
        // nest or advance the counter.
        if (m_bPickInProgress) return;
        ClockTick();
    } else {
        CDialog::OnTimer(id);
        return;
    }
    // The slider is read here, after a tick has been handled, so a moved slider takes effect with
    // the next timer message and not at once.
    AdjustClockToSlider();
}

// One selection is a cycle of ticks: messages up to kPickTick, the pick at kPickTick, then its
// result stays on show until kLastTick starts the count again.
void CAmateurDraftDlg::ClockTick() {
    if (m_nClockTick == kPickTick) {
        // Set before the pick and cleared on each way out of MakePick; a path that forgot it would
        // make OnTimer drop all further clock ticks.
        m_bPickInProgress = true;
        MakePick();
    }
    // The wrap falls through to the messages below, so the first message of the next selection
    // appears on this same tick.
    if (m_nClockTick == kLastTick) m_nClockTick = 0;
    if (m_nClockTick < kPickTick && !m_pDraft->Over()) {
        switch (m_nClockTick % 3) {
        case 0: SetStatus("*** CURRENT SELECTION ***"); break;
        case 1:
            SetStatus("Round " + std::to_string(m_pDraft->Round()) + ", selection " + std::to_string(m_pDraft->Slot()));
            break;
        default: SetStatus(CityName(m_pDraft->TeamOnTheClock())); break;
        }
    }
    ++m_nClockTick;
    // At the fastest speed the count is held at the pick, so each tick makes a selection and the
    // announcements are skipped.
    if (m_nClockInterval == kFastestInterval) m_nClockTick = kPickTick;
}

void CAmateurDraftDlg::AdjustClockToSlider() {
    // Position 0 gives 2000 ms and position 5 gives 1000 ms. Position 10 would give 0, which is
    // replaced by the fastest interval.
    int interval = (10 - m_slider.GetPos()) * 200;
    if (interval == 0) interval = kFastestInterval;
    if (interval == m_nClockInterval) return;
    m_nClockInterval = interval;
    // Setting the timer again replaces its old interval. It is left alone while the user's team is
    // choosing, since restarting it would let the computer pick for him.
    if (m_bClockRunning && !(m_bUserOnClock && !m_bScoutMode)) StartClock();
}

// Turns the outcome of one computer turn into the screen's state. Only a drafted player goes on to
// AfterPick; a trade or an empty pool removes no row and adds nothing to the log.
void CAmateurDraftDlg::MakePick() {
    const CAmateurDraft::Outcome o = m_pDraft->MakeComputerPick();
    switch (o.kind) {
    case CAmateurDraft::Outcome::kTraded:
        SetStatus(std::string("Pick Traded to ") + Place(o.partner));
        m_bPickInProgress = false;
        UpdateDraftControls();
        return;
    case CAmateurDraft::Outcome::kPoolEmpty:
        CompleteDraft();
        UpdateDraftControls();
        m_bPickInProgress = false;
        return;
    case CAmateurDraft::Outcome::kDrafted:
        if (o.player < 0) {  // nobody on the clock
            m_bPickInProgress = false;
            return;
        }
        // The style depends on the team, so picks the scout makes for the user's team stand out in
        // the log as well.
        AfterPick(o.team, o.player, o.round, o.slot, o.team == m_pBlocks->state->UserTeam());
        return;
    }
}

// The common end of computer and user picks. The draft has already moved on when this runs, so the
// finished pick comes in as arguments while m_pDraft speaks for the next one.
void CAmateurDraftDlg::AfterPick(int team, int player, int round, int slot, bool userStyle) {
    const std::string text = PickText(team, player);
    SetStatus(text);
    AppendLog(std::to_string(m_pDraft->OverallPick(round, slot)) + ". " + text + "\r\n", userStyle);
    // With no prospects left the remaining picks are used up, which makes the test for the end
    // below succeed.
    if (!m_pDraft->Over() && m_pDraft->PoolEmpty()) m_pDraft->UseRemainingPicks();
    if (m_pDraft->Over()) {
        CompleteDraft();
    } else if (m_pDraft->TeamOnTheClock() == m_pBlocks->state->UserTeam()) {
        // In scout mode the flag is set too but the clock keeps ticking, so the computer chooses
        // for the user's team.
        m_bUserOnClock = true;
        if (!m_bScoutMode) {
            StopClock();
            m_bClockRunning = false;
            // This has to come before UpdateDraftControls, which leaves the status alone while
            // this message waits; otherwise the pick just shown would be overwritten at once.
            WaitThenShow(Waiting::kUserOnClock);
        }
    } else {
        m_bUserOnClock = false;
    }
    UpdateDraftControls();
    RemoveRow(player);
    m_bPickInProgress = false;
}

// Stops the clock and clears the user's turn, but does not refresh the buttons: callers follow it
// with UpdateDraftControls. Its waiting message replaces a pending one about the user's turn.
void CAmateurDraftDlg::CompleteDraft() {
    StopClock();
    m_bDraftCompleted = true;
    m_bClockRunning = false;
    m_bUserOnClock = false;
    WaitThenShow(Waiting::kCompleted);
}

// ---- commands --------------------------------------------------------------------------------

void CAmateurDraftDlg::OnBeginDraft() {
    if (Preview() || m_bDraftCompleted) return;
    // When the user's team is to choose, no timer is started; the draft then waits for Select
    // Player.
    if (!(m_bUserOnClock && !m_bScoutMode)) StartClock();
    // Set even when the timer was not started: the flag means that the draft is not paused, and
    // UpdateDraftControls offers Pause and locks Exit by it.
    m_bClockRunning = true;
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnPauseDraft() {
    StopClock();
    m_bClockRunning = false;
    // Pausing also takes control back from the scout, so resuming stops at the user's next pick.
    m_bScoutMode = false;
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnScoutFinishDraft() {
    if (Preview() || m_bDraftCompleted) return;
    // The same button hands the draft to the scout and takes it back; UpdateDraftControls changes
    // its text to match.
    m_bScoutMode = !m_bScoutMode;
    if (m_bScoutMode) {
        // The clock was stopped for the user's team, or not yet started.
        if (!m_bClockRunning || m_bUserOnClock) StartClock();
        m_bClockRunning = true;
    }
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnSelectPlayer() {
    const int row = SelectedRow();
    // Repeats the conditions of the button in UpdateSelectionButtons, so that the pick does not
    // depend on the button's state being up to date.
    if (row < 0 || !m_bUserOnClock || m_bScoutMode || m_bDraftCompleted || Preview()) return;
    const int player = static_cast<int>(m_list.GetItemData(row));
    if (player < 0 || player >= static_cast<int>(m_rows.size()) ||
        !m_pBlocks->players[static_cast<size_t>(player)].InDraftPool())
        return;
    // Team, round and slot are read before RecordPick, which moves the draft to the next pick;
    // read afterwards, the log would name the wrong selection.
    const int team = m_pDraft->TeamOnTheClock();
    const int round = m_pDraft->Round(), slot = m_pDraft->Slot();
    m_pDraft->RecordPick(player);
    // The clock stays stopped after the user's pick; Resume goes on.
    m_bClockRunning = false;
    AfterPick(team, player, round, slot, true);
}

void CAmateurDraftDlg::OnOfferTrade() {
    if (!m_openTrade || Preview() || m_bDraftCompleted) return;
    m_openTrade(*this);
    m_logic.Attach(*m_pBlocks);
    m_pDraft->ForgetJudgements();
    // A trade may have moved the pick on the clock.
    const int team = m_pDraft->TeamOnTheClock();
    // Found anew from the draft, because the user may have gained or given away the current pick.
    m_bUserOnClock = team == m_pBlocks->state->UserTeam();
    SetStatus(std::string(Place(team)) + " is on the clock");
    UpdateDraftControls();
}

void CAmateurDraftDlg::OnPlayerInformation() {
    const int row = SelectedRow();
    if (row < 0 || !m_openPlayerReport) return;
    // The row counts in the list as it is now sorted and filtered, which is why the listed players
    // go along with it.
    m_openPlayerReport(*this, ListedPlayers(), row);
    m_logic.Attach(*m_pBlocks);
    m_pDraft->ForgetJudgements();
}

void CAmateurDraftDlg::OnDoubleClickProspectList(NMHDR*, LRESULT* result) {
    *result = 0;
    OnPlayerInformation();
}

void CAmateurDraftDlg::OnTeamRoster() {
    if (m_openTeamRoster) m_openTeamRoster(*this);
    m_logic.Attach(*m_pBlocks);
    // The screens opened from the draft may change any player, roster or scout.
    m_pDraft->ForgetJudgements();
}

// The order screen gets its own copies of the city numbers and place names, while the league
// blocks and colours are shared by pointer. Being modal, it is finished before this function
// returns.
void CAmateurDraftDlg::OnViewDraftOrder() {
    CDraftInfoDlg info;
    info.m_pBlocks = m_pBlocks;
    info.m_pColors = m_pColors;
    std::memcpy(info.m_anTeamCity, m_anTeamCity, sizeof info.m_anTeamCity);
    for (int t = 0; t < 32; ++t) CopyToSlot(info.m_szTeamPlace[t], sizeof info.m_szTeamPlace[t], m_szTeamPlace[t]);
    info.DoModal();
}

void CAmateurDraftDlg::OnShowPosition() {
    // GetCurSel gives -1 when nothing is chosen, which becomes 0 and shows all positions. Entry n
    // of the box stands for group n.
    m_nPositionFilter = std::clamp(m_cboPosition.GetCurSel(), 0, CLeagueLogic::kGroups);
    FillProspectList();
}

void CAmateurDraftDlg::OnClickProspectList(NMHDR*, LRESULT* result) {
    *result = 0;
    UpdateSelectionButtons();
}

// Sets the two buttons that depend on the selected row. Select Player also needs the user's turn,
// without scout, completion or preview.
void CAmateurDraftDlg::UpdateSelectionButtons() {
    const bool selected = SelectedRow() >= 0;
    GetDlgItem(IDC_PLAYER_INFORMATION)->EnableWindow(selected && m_openPlayerReport);
    GetDlgItem(IDC_SELECT_PLAYER)
        ->EnableWindow(selected && m_bUserOnClock && !m_bScoutMode && !m_bDraftCompleted && !Preview());
}

void CAmateurDraftDlg::OnColumnClickProspectList(NMHDR* hdr, LRESULT* result) {
    *result = 0;
    m_nSortColumn = std::clamp(reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem, 0, kColumns - 1);
    SortList();
    const int row = SelectedRow();
    // Sorting can carry the selected row out of view, so the list is scrolled back to it.
    if (row >= 0) m_list.EnsureVisible(row, FALSE);
}

// ---- the state into the controls -------------------------------------------------------------

void CAmateurDraftDlg::UpdateDraftControls() {
    const LeagueState& state = *m_pBlocks->state;
    const bool preview = Preview();
    // Either sign is enough: the draft may have no picks left, or CompleteDraft may have run.
    const bool over = m_pDraft->Over() || m_bDraftCompleted;
    SetWindowText(Caption(state.Year(), preview, m_pDraft->Round(), over).c_str());
    // Worked out afresh below from the team on the clock, so whatever the callers set does not
    // last, and a finished draft leaves it false.
    m_bUserOnClock = false;
    SetDlgItemText(IDC_SCOUT_FINISH, m_bScoutMode ? "Take Control &From Scout" : "Have Scout &Finish Draft");
    auto enable = [this](int id, bool on) { GetDlgItem(id)->EnableWindow(on); };
    // The blocks from here on run from general to special, and later ones override earlier ones:
    // what is enabled here can be locked again by a running clock, the end of the draft or a
    // preview. Their order matters.
    if (!over && m_pDraft->TeamOnTheClock() == state.UserTeam()) {
        if (!m_bScoutMode) {
            enable(IDC_OFFER_TRADE, true);
            enable(IDOK, true);
            // Held back while the same message waits on the timer, so that the last pick stays
            // readable.
            if (m_waiting != Waiting::kUserOnClock && !preview) SetStatus(UserOnClockText());
        }
        m_bUserOnClock = true;
    }
    // Off whatever is selected; UpdateSelectionButtons turns them on again from the list's
    // selection.
    enable(IDC_PLAYER_INFORMATION, false);
    enable(IDC_SELECT_PLAYER, false);
    enable(IDC_VIEW_DRAFT_ORDER, true);
    if (m_bClockRunning) {
        enable(IDOK, false);
        enable(IDC_OFFER_TRADE, false);
        enable(IDC_PAUSE, true);
        enable(IDC_BEGIN, false);
        // While picks follow each other by timer, the roster and the draft order are locked; when
        // the draft waits for the user, both can be opened.
        if (!(m_bUserOnClock && !m_bScoutMode)) {
            enable(IDC_TEAM_ROSTER, false);
            enable(IDC_VIEW_DRAFT_ORDER, false);
        } else {
            enable(IDC_TEAM_ROSTER, true);
        }
    } else {
        enable(IDOK, true);
        enable(IDC_OFFER_TRADE, true);
        enable(IDC_BEGIN, true);
        enable(IDC_TEAM_ROSTER, true);
        enable(IDC_PAUSE, false);
        // Before the first pick the button begins the draft, after that it resumes it.
        SetDlgItemText(IDC_BEGIN, m_pDraft->AtFirstPick() ? "Begin &Draft" : "Resume &Draft");
    }
    if (over) {
        // Exit is not among these: CompleteDraft has cleared the running flag, so the block above
        // leaves it enabled.
        for (int id : {IDC_SCOUT_FINISH, IDC_OFFER_TRADE, IDC_BEGIN, IDC_PAUSE}) enable(id, false);
        enable(IDC_SCOUT_FINISH, false);
    }
    if (preview) {
        for (int id : {IDC_SCOUT_FINISH, IDC_OFFER_TRADE, IDC_BEGIN, IDC_PAUSE, IDC_SELECT_PLAYER}) enable(id, false);
        m_slider.EnableWindow(FALSE);
    }
    // The screens that live elsewhere: their buttons wait until the opener hands them in.
    if (!m_openTrade) enable(IDC_OFFER_TRADE, false);
    if (!m_openTeamRoster) enable(IDC_TEAM_ROSTER, false);
    // Any button disabled above may have held the focus, and a disabled control would leave the
    // keyboard without a target.
    KeepFocusOnEnabledControl(*this, {IDC_SELECT_PLAYER, IDC_BEGIN, IDC_PAUSE, IDC_SCOUT_FINISH, IDOK, IDC_PROSPECTS});
}

// ---- leaving ---------------------------------------------------------------------------------

void CAmateurDraftDlg::OnOK() {
    // Exit is drawn disabled while the clock runs; Enter must not leave around it.
    if (!GetDlgItem(IDOK)->IsWindowEnabled()) return;
    // Both timers go before the dialog ends, so no tick makes a pick while it is closing.
    StopClock();
    KillTimer(kWaitTimer);
    EndDialog(IDOK);
}

// Escape and the close box leave as Exit does, and only when Exit could be pressed: the clock
// is paused first.
void CAmateurDraftDlg::OnCancel() { OnOK(); }

void CAmateurDraftDlg::OnClose() { OnOK(); }

// Stops the timers again for a window destroyed without passing through OnOK; killing a timer that
// is not running does no harm.
void CAmateurDraftDlg::OnDestroy() {
    KillTimer(kClockTimer);
    KillTimer(kWaitTimer);
    CDraftScreen::OnDestroy();
    m_rows.clear();
}
