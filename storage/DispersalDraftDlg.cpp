/*
 * Runs a player draft whose order turns round after every round, and the screen that plays it.
 * CDispersalDraft holds the order, the preferences and the place reached, and leaves choosing and
 * signing to its rules object; making a pick does not move the clock, so each pick is followed by
 * Advance. RunDispersalDraftByComputer does this in a plain loop. The dialog does it from a timer
 * or from the Select button: AfterPick moves on and notes whether the user is up, then
 * UpdateDraftStatus sets captions and buttons from that state.
 */
#include "storage/DispersalDraftDlg.h"
#include "platform/TextCompare.h"
#include "controls/RichTextPieces.h"
#include "controls/SchemeColors.h"

#include <algorithm>
#include <cstring>

#include "platform/Gdi.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"
#include "storage/PreferenceDraft.h"

// ---------------------------------------------------------------------------------------------
// The draft itself.

CDispersalDraft::CDispersalDraft(CLeagueLogic& logic) : m_rules(logic) {}

// Has to run before the first pick, since the order, the preferences and the counters get their
// values here. m_prefs is indexed by team, m_order by slot.
void CDispersalDraft::Open() {
    m_rules.Start();
    m_rules.ResetDraftPool();
    m_rules.ValueCandidatesOnce();
    for (DraftPreferences& p : m_prefs) RandomDraftPreferences(p);
    RandomDraftOrder(m_order);
    m_nRound = 1;
    m_nPick = 1;
}

int CDispersalDraft::TeamOnTheClock(int round, int pick) const {
    // Odd rounds go forward through m_order, even rounds backward. Pick 1 of round 1 is slot 0 and
    // pick 1 of round 2 is slot kPicks - 1, so the team that picks last in one round picks first
    // in the next.
    const int slot = round % 2 == 1 ? pick - 1 : kPicks - pick;
    // The clamp keeps the index inside m_order for a pick outside 1 to kPicks.
    return m_order[std::clamp(slot, 0, kPicks - 1)];
}

int CDispersalDraft::PicksUntil(int team) const {
    int round = m_nRound, pick = m_nPick;
    // Counts from the pick now on the clock, so 0 means that the team is up. Seen from pick 2 of
    // round 1, the team in slot 0 is 2 * kPicks - 2 picks away: it comes last in round 2. The
    // result is -1 when the rounds run out first or no turn comes within 100 picks.
    for (int ahead = 0; ahead <= 100 && round <= kRounds; ++ahead) {
        if (TeamOnTheClock(round, pick) == team) return ahead;
        if (++pick > kPicks) pick = 1, ++round;
    }
    return -1;
}

int CDispersalDraft::MakeComputerPick() {
    const int team = TeamOnTheClock();
    const int player = m_rules.ChooseDraftPick(team, m_prefs[team]);
    // With no choice nobody is signed, and the callers still advance, so the turn is passed over.
    // The last argument is true only for the very first pick of the draft.
    if (player != CDraftRules::kNoPick)
        m_rules.SignDraftedPlayer(player, team, m_nRound, m_nRound == 1 && m_nPick == 1);
    return player;
}

void CDispersalDraft::MakePick(int player) {
    m_rules.SignDraftedPlayer(player, TeamOnTheClock(), m_nRound, m_nRound == 1 && m_nPick == 1);
}

void CDispersalDraft::Advance() {
    // After the last pick of the last round m_nRound goes past it, so callers ask Over() before
    // they use the team on the clock again.
    if (++m_nPick > kPicks) {
        m_nPick = 1;
        ++m_nRound;
    }
}

void RunDispersalDraftByComputer(CLeagueLogic& logic) {
    CDispersalDraft draft(logic);
    draft.Open();
    // Advance runs even when no player was signed, so the loop gets to its end in any case.
    while (!draft.Over()) {
        draft.MakeComputerPick();
        draft.Advance();
    }
}

// ---------------------------------------------------------------------------------------------
// The screen.

namespace {
using D = CDispersalDraftDlg;
enum {
    IDC_LIST = D::kListId,
    IDC_FIRST_FILTER = D::kFirstFilterId,
    IDC_BEGIN = D::kBeginId,
    IDC_PAUSE = D::kPauseId,
    IDC_SELECT = D::kSelectId,
    IDC_SCOUT = D::kScoutId,
    IDC_SPEED = D::kSpeedId,
    IDC_ROSTERS = D::kRostersId,
    IDC_LOG = D::kLogId,
    IDC_NEXT_CHOICE = D::kNextChoiceId,
};
// In the order of PreferenceGroup, which counts from 0: the button at place k sets filter k + 1,
// and FillPlayerList shows group k for it. Moving a caption alone would label the wrong players.
constexpr const char* kFilterCaptions[8] = {"QB", "RB/FB", "WR/TE", "OL", "P/K", "DE/DT", "LB", "CB/S"};

DialogTemplate MakeTemplate() {
    DialogTemplate t{CDispersalDraftDlg::IDD, "Player Dispersal Draft", {0, 0, 460, 290}, {"Arial", 8}, {}, DS_CENTER};
    // The ids must be consecutive, as the message map takes them as a range and OnFilterGroup
    // reckons the group from the distance to the first. At a pitch of 28 the last button spans 203
    // to 230, just inside the list's right edge at 231.
    for (int k = 0; k < 8; ++k)
        t.controls.push_back(
            {IDC_FIRST_FILTER + k, Ctl::Button, {7 + 28 * k, 7, 27, 13}, kFilterCaptions[k], BS_OWNERDRAW});
    t.controls.push_back({IDC_LIST,
                          Ctl::ReportList,
                          {7, 23, 224, 240},
                          "",
                          LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED,
                          WS_EX_CLIENTEDGE});
    t.controls.push_back({IDC_LOG,
                          Ctl::RichEdit,
                          {238, 7, 215, 180},
                          "",
                          ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOVSCROLL,
                          WS_EX_CLIENTEDGE});
    t.controls.push_back({IDC_NEXT_CHOICE, Ctl::Static, {238, 191, 215, 9}, "", SS_CENTER});
    t.controls.push_back({IDC_STATIC, Ctl::Static, {238, 204, 215, 8}, ">>>   Draft Speed   >>>", SS_CENTER});
    t.controls.push_back({IDC_SPEED, Ctl::Slider, {238, 213, 215, 14}, "", TBS_AUTOTICKS});
    t.controls.push_back({IDC_BEGIN, Ctl::Button, {238, 231, 70, 14}, "Begin &Draft", BS_OWNERDRAW});
    t.controls.push_back({IDC_PAUSE, Ctl::Button, {311, 231, 70, 14}, "&Pause Draft", BS_OWNERDRAW});
    t.controls.push_back({IDC_SELECT, Ctl::Button, {384, 231, 69, 14}, "&Select Player", BS_OWNERDRAW});
    t.controls.push_back({IDC_SCOUT, Ctl::Button, {238, 249, 143, 14}, "Have Scout &Finish Draft", BS_OWNERDRAW});
    t.controls.push_back({IDC_ROSTERS, Ctl::Button, {384, 249, 69, 14}, "View &Rosters", BS_OWNERDRAW});
    t.controls.push_back({IDOK, Ctl::Button, {195, 269, 70, 14}, "E&xit", BS_OWNERDRAW});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

// a and b are the items' data, which FillPlayerList sets to player numbers, not list rows; they
// stay right while the sort moves the items about.
int CompareDispersalRows(LPARAM a, LPARAM b, LPARAM data) {
    const auto* dlg = reinterpret_cast<const CDispersalDraftDlg*>(data);
    const auto& rows = dlg->Rows();
    return CDispersalDraftDlg::CompareRows(rows[static_cast<size_t>(a)], rows[static_cast<size_t>(b)],
                                           dlg->m_nSortColumn);
}

int Descending(int a, int b) { return a == b ? 0 : a > b ? -1 : 1; }
}  // namespace

const DialogTemplate& CDispersalDraftDlg::Template() { return kTemplate; }

CDispersalDraftDlg::CDispersalDraftDlg()
    : CDialog(kTemplate), m_crComputerPick(RGB(15, 15, 15)), m_crUserPick(RGB(47, 47, 255)) {}

CDispersalDraftDlg::~CDispersalDraftDlg() { delete m_pImages; }

BEGIN_MESSAGE_MAP(CDispersalDraftDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_TIMER()
    ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST_FILTER, IDC_FIRST_FILTER + 7, &CDispersalDraftDlg::OnFilterGroup)
    ON_BN_CLICKED(IDC_BEGIN, &CDispersalDraftDlg::OnBeginDraft)
    ON_BN_CLICKED(IDC_PAUSE, &CDispersalDraftDlg::OnPauseDraft)
    ON_BN_CLICKED(IDC_SELECT, &CDispersalDraftDlg::OnSelectPlayer)
    ON_BN_CLICKED(IDC_SCOUT, &CDispersalDraftDlg::OnScoutFinishDraft)
    ON_BN_CLICKED(IDC_ROSTERS, &CDispersalDraftDlg::OnViewRosters)
    ON_NOTIFY(NM_CLICK, IDC_LIST, &CDispersalDraftDlg::OnListClick)
    ON_NOTIFY(NM_RETURN, IDC_LIST, &CDispersalDraftDlg::OnListClick)
    ON_NOTIFY(NM_DBLCLK, IDC_LIST, &CDispersalDraftDlg::OnListDoubleClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_LIST, &CDispersalDraftDlg::OnColumnClick)
    ON_NOTIFY(NM_RELEASEDCAPTURE, IDC_SPEED, &CDispersalDraftDlg::OnSliderReleased)
    ON_EN_SETFOCUS(IDC_LOG, &CDispersalDraftDlg::OnLogFocus)
END_MESSAGE_MAP()

int CDispersalDraftDlg::UserTeam() const { return m_pBlocks->state->UserTeam(); }

// The cases follow the column order of OnInitDialog. Names ignore case and positions rise, while
// experience and both ratings put the highest first.
int CDispersalDraftDlg::CompareRows(const Row& a, const Row& b, int column) {
    switch (column) {
    case 0: return CompareNoCase(a.name, b.name);
    case 1: return a.position == b.position ? 0 : a.position < b.position ? -1 : 1;
    case 2: return Descending(a.experience, b.experience);
    case 3: return Descending(a.current, b.current);
    default: return Descending(a.future, b.future);
    }
}

BOOL CDispersalDraftDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int k = 0; k < 8; ++k)
        m_btnFilter[k].SetUp(IDC_FIRST_FILTER + k, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnBegin.SetUp(IDC_BEGIN, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnPause.SetUp(IDC_PAUSE, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnSelect.SetUp(IDC_SELECT, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnScout.SetUp(IDC_SCOUT, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnRosters.SetUp(IDC_ROSTERS, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // Comes before the draft is built on m_logic and before the scouted ratings are asked of it.
    m_logic.Attach(*m_pBlocks);

    // The list: position badges in column 1, five columns by share of the width.
    m_list.SubclassDlgItem(IDC_LIST, this);
    m_list.m_pColors = m_pColors;
    m_list.m_nCellKind[1] = kCellPositionBadge;
    delete m_pImages;
    m_pImages = new CImageList;
    LoadRowIcons(*m_pImages);
    m_list.SetImageList(m_pImages, LVSIL_SMALL);
    CRect client;
    m_list.GetClientRect(&client);
    const char* headings[5] = {"Player", "Pos", "Exp", "Cur", "Fut"};
    // The shares add up to 100, the whole that ColumnWidth is given with each.
    const int shares[5] = {45, 16, 13, 13, 13};
    for (int k = 0; k < 5; ++k) {
        m_list.InsertColumn(k, headings[k], LVCFMT_LEFT, CLeagueLogic::ColumnWidth(shares[k], 100, client, TRUE));
        m_list.StyleColumnHeader(k);
    }

    // The draft: tables, pool, preferences, order.
    m_pDraft = std::make_unique<CDispersalDraft>(m_logic);
    m_pDraft->Open();
    // 1 while the draft is open, 2 once AfterPick finds it over or OnOK leaves it. OnClose refuses
    // to close the screen at 1, even if the clock was never started.
    m_nDraftState = 1;
    m_bRunning = 0;
    m_bScoutMode = 0;
    m_nInterval = 1000;
    m_slider.SubclassDlgItem(IDC_SPEED, this);
    m_slider.SetRange(0, 10);
    // The slider runs against the interval: 1000 ms gives 10 - 5 = 5, the middle, and further up
    // is faster. OnTimer turns the position back into an interval.
    m_slider.SetPos(10 - m_nInterval / 200);

    m_log.SubclassDlgItem(IDC_LOG, this);
    m_log.SetReadOnly(TRUE);
    m_log.SetBackgroundColor(FALSE, c.stripe2);
    m_nLogEnd = m_log.GetTextLength();

    // Row tables as the user's scouts see the players.
    const int n = m_pBlocks->counts->Players();
    // One row per player, at the player's own number. The list's item data, the sort and LogLine
    // all index m_rows that way, so no player may be left out or moved.
    m_rows.assign(n, Row{});
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = m_pBlocks->players[i];
        Row& r = m_rows[i];
        r.name = m_pBlocks->lastNames[i].c_str();
        if (p.Junior() == 1) r.name += " Jr";
        r.name += ", ";
        r.name += m_pBlocks->firstNames[i].c_str();
        r.position = p.Position();
        r.experience = p.Experience();
        r.current = m_logic.ScoutedRating(UserTeam(), i);
        // A future rating below the current one is raised to it: 60 now and 55 later shows 60 in
        // both columns.
        r.future = std::max(m_logic.ScoutedFutureRating(UserTeam(), i), r.current);
    }
    // Also sets m_bUserOnClock, as no AfterPick has run yet; a user with the first pick can so
    // select a player before the clock has ever started.
    UpdateDraftStatus();
    FillPlayerList();
    // Exit stays grey until AfterPick finds the draft over.
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    return TRUE;
}

// Rebuilds the list from the players' present records, so a change of filter needs no memory of
// the picks made so far. Callers lose the highlighted row.
void CDispersalDraftDlg::FillPlayerList() {
    for (int k = 0; k < 8; ++k) m_btnFilter[k].SetLatched(k + 1 == m_nFilter);
    m_list.DeleteAllItems();
    char text[16];
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const PlayerRecord& p = m_pBlocks->players[i];
        // The filter counts from 1 and the groups from 0: group 2 is shown under filter 3.
        if (!p.IsFreeAgent() || PreferenceGroup(p.PositionGroup()) + 1 != m_nFilter) continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_rows[i].name.c_str(), p.PositionGroup());
        // The player's number travels with the item through every sort; the handlers read it back,
        // as a row number says nothing about the player.
        m_list.SetItemData(row, static_cast<DWORD_PTR>(i));
        // The badge column holds a number one below the position: position 1 is written as "0".
        std::snprintf(text, sizeof text, "%d", m_rows[i].position - 1);
        m_list.SetItemText(row, 1, text);
        std::snprintf(text, sizeof text, "%d", m_rows[i].experience);
        m_list.SetItemText(row, 2, text);
        std::snprintf(text, sizeof text, "%d", m_rows[i].current);
        m_list.SetItemText(row, 3, text);
        std::snprintf(text, sizeof text, "%d", m_rows[i].future);
        m_list.SetItemText(row, 4, text);
    }
    m_list.SetColumnWidth(4, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    SortList();
    Invalidate();
}

void CDispersalDraftDlg::SortList() { m_list.SortItems(&CompareDispersalRows, reinterpret_cast<DWORD_PTR>(this)); }

void CDispersalDraftDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    m_nSortColumn = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
    SortList();
    // Asked after the sort, because the highlighted item may now stand in another row.
    const int row = HighlightedRow();
    if (row >= 0) m_list.EnsureVisible(row, FALSE);
    *result = 0;
}

int CDispersalDraftDlg::HighlightedRow() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

void CDispersalDraftDlg::OnListClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = HighlightedRow();
    if (row < 0) return;
    GetDlgItem(IDC_SELECT)->EnableWindow(FALSE);
    m_list.EnsureVisible(row, FALSE);
    // Leaves exactly one row selected and focused, the one that OnSelectPlayer will take.
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        m_list.SetItemState(r, r == row ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
    // During another team's turn a click only highlights; the button comes on when the user is up.
    if (m_bUserOnClock) GetDlgItem(IDC_SELECT)->EnableWindow(TRUE);
}

void CDispersalDraftDlg::OnListDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = HighlightedRow();
    if (row < 0 || !m_playerReport) return;
    std::vector<int> players;
    // Gathered in the order now shown, so the row number also serves as the index into players.
    for (int r = 0; r < m_list.GetItemCount(); ++r) players.push_back(static_cast<int>(m_list.GetItemData(r)));
    m_playerReport(*this, players, row);
}

std::string CDispersalDraftDlg::LogLine(int round, int pick, int team, int player) const {
    const UniverseSettings& s = *m_pBlocks->settings;
    const int city = s.HomeCity(team);
    // A city number outside the table gives an empty name instead of a read past its end.
    const char* cityName =
        city >= 0 && city < static_cast<int>(m_pBlocks->cityNames.size()) ? m_pBlocks->cityNames[city].c_str() : "";
    return std::to_string(round) + "-" + std::to_string(pick) + ", " + cityName + " " + s.Nickname(team) + ", " +
        m_rows[player].name + ", " + CLeagueLogic::GroupAbbrev(m_pBlocks->players[player].PositionGroup()) + "\r\n";
}

void CDispersalDraftDlg::AppendLog(const std::string& line, bool bold, COLORREF colour) {
    // The end of the log after this piece is kept as the place where the next one goes.
    m_nLogEnd = AppendStyledPiece(m_log, m_nLogEnd, line, bold, colour);
    m_log.LineScroll(1);
    m_log.HideCaret();
}

void CDispersalDraftDlg::OnLogFocus() { m_log.HideCaret(); }

void CDispersalDraftDlg::RemoveRow(int player) {
    // A player of a group that is not on show has no row, and the list then stays as it is.
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (static_cast<int>(m_list.GetItemData(r)) == player) {
            m_list.DeleteItem(r);
            return;
        }
}

void CDispersalDraftDlg::AfterPick() {
    m_pDraft->Advance();
    // Tested before the team on the clock is asked for, as no team is up after the last round.
    // UpdateDraftStatus clears m_bUserOnClock in that case.
    if (m_pDraft->Over()) {
        GetDlgItem(IDOK)->EnableWindow(TRUE);
        m_nDraftState = 2;
        m_bRunning = 0;
        return;
    }
    m_bUserOnClock = m_pDraft->TeamOnTheClock() == UserTeam();
}

void CDispersalDraftDlg::OnSelectPlayer() {
    const int row = HighlightedRow();
    // Nothing here asks whose turn it is: the Select button is enabled only while the user is on
    // the clock, and the log line below names his team on that ground.
    if (row < 0 || m_nDraftState != 1) return;
    const int player = static_cast<int>(m_list.GetItemData(row));
    // Read before AfterPick moves the draft on; otherwise the log would carry the numbers of the
    // next pick.
    const int round = m_pDraft->Round(), pick = m_pDraft->Pick();
    m_pDraft->MakePick(player);
    AppendLog(LogLine(round, pick, UserTeam(), player), true, m_crUserPick);
    AfterPick();
    // The user can be up twice running, last in one round and first in the next, and the clock
    // must then wait for him. It is not started here either: if it stands still, Resume Draft sets
    // it going.
    if (m_nDraftState == 1 && m_bUserOnClock && !m_bScoutMode) StopClock();
    UpdateDraftStatus();
    RemoveRow(player);
}

void CDispersalDraftDlg::MakeComputerPick() {
    const int team = m_pDraft->TeamOnTheClock();
    const int round = m_pDraft->Round(), pick = m_pDraft->Pick();
    const int player = m_pDraft->MakeComputerPick();
    // Nothing is logged or removed when no player was signed; MakeNextPick goes on to the next
    // team.
    if (player == CDraftRules::kNoPick) return;
    RemoveRow(player);
    // In scout mode the user's own team is picked for here as well, and its lines keep the bold
    // style and the user's colour.
    const bool user = team == UserTeam();
    AppendLog(LogLine(round, pick, team, player), user, user ? m_crUserPick : m_crComputerPick);
}

// One tick of the clock. (The original paused for one interval at the user's turn and at the
// end; the clock simply stops there.)
void CDispersalDraftDlg::MakeNextPick() {
    MakeComputerPick();
    AfterPick();
    // The order counts: AfterPick settles the draft state and whose turn it is, the tests here
    // read both, and UpdateDraftStatus reads m_bRunning, so it must follow StopClock.
    if (m_nDraftState != 1) StopClock();
    else if (m_bUserOnClock && !m_bScoutMode) StopClock();
    UpdateDraftStatus();
    m_bInTick = 0;
}

void CDispersalDraftDlg::StartClock() {
    // Setting a timer whose id is already in use replaces it, so OnTimer can change the speed of a
    // running clock by calling this again.
    SetTimer(kClockTimer, static_cast<UINT>(m_nInterval));
    m_bRunning = 1;
}

void CDispersalDraftDlg::StopClock() {
    KillTimer(kClockTimer);
    m_bRunning = 0;
}

void CDispersalDraftDlg::OnTimer(UINT_PTR id) {
    if (id == kClockTimer) {
        // A tick that arrives while a pick is still being made is dropped, so two picks never
        // overlap. MakeNextPick clears the flag at its end.
        if (m_bInTick) return;
        m_bInTick = 1;
        MakeNextPick();
    }
    // Position 0 gives 2000 ms, 5 gives 1000 and 9 gives 200. Position 10 would give 0 and gets 10
    // ms instead. The slider is read after the pick, so a move takes effect from the following
    // tick.
    int interval = (10 - m_slider.GetPos()) * 200;
    if (interval == 0) interval = 10;
    if (interval != m_nInterval) {
        m_nInterval = interval;
        if (m_bRunning) StartClock();
    }
}

// Nothing to do at the release, since OnTimer reads the slider's position itself.
void CDispersalDraftDlg::OnSliderReleased(NMHDR*, LRESULT* result) { *result = 0; }

void CDispersalDraftDlg::OnBeginDraft() {
    StartClock();
    UpdateDraftStatus();
}

void CDispersalDraftDlg::OnPauseDraft() {
    StopClock();
    // Pausing also ends scout mode, so after a resume the clock stops at the user's next turn.
    m_bScoutMode = 0;
    UpdateDraftStatus();
}

void CDispersalDraftDlg::OnScoutFinishDraft() {
    m_bScoutMode = !m_bScoutMode;
    // On the user's turn the clock stands still, and without a start here the scout would never
    // pick. A clock already running for another team is left alone, so its interval does not begin
    // afresh.
    if (m_bScoutMode && !(m_bRunning && !m_bUserOnClock)) StartClock();
    UpdateDraftStatus();
}

// Brings captions, buttons and focus in line with the draft. It reads m_bRunning, m_bScoutMode and
// m_nDraftState, so callers set those first.
void CDispersalDraftDlg::UpdateDraftStatus() {
    const bool over = m_pDraft->Over();
    // 0 when the user is up, a positive count of picks before him, or -1 when he has no turn left
    // or the draft is over.
    const int ahead = over ? -1 : m_pDraft->PicksUntil(UserTeam());
    std::string next = ahead == 0 ? "+++ Now +++"
        : ahead > 0               ? "In " + std::to_string(ahead) + " Picks"
                                  : "No More Picks";
    SetDlgItemText(IDC_NEXT_CHOICE, next);
    std::string caption =
        over ? "Dispersal Draft Completed" : "Dispersal Draft, Round " + std::to_string(m_pDraft->Round()) + " of 53";
    SetDlgItemText(IDC_SCOUT, m_bScoutMode ? "Take Control &From Scout" : "Have Scout &Finish Draft");
    const bool userTurn = !over && m_pDraft->TeamOnTheClock() == UserTeam();
    m_bUserOnClock = userTurn;
    // True only when the user must pick for himself; with the scout in charge his turn is handled
    // like that of any other team.
    const bool userHolds = userTurn && !m_bScoutMode;
    if (userHolds) caption += ", you are on the clock";
    SetWindowText(caption);
    // Greyed at every change of state; the user has to click a row again, and OnListClick then
    // enables it.
    GetDlgItem(IDC_SELECT)->EnableWindow(FALSE);
    // View Rosters stays disabled while the shell has no roster screen to hand in.
    const bool rosters = static_cast<bool>(m_viewRosters);
    if (m_bRunning) {
        GetDlgItem(IDC_PAUSE)->EnableWindow(TRUE);
        GetDlgItem(IDC_BEGIN)->EnableWindow(FALSE);
        GetDlgItem(IDC_ROSTERS)->EnableWindow(rosters && userHolds);
    } else {
        GetDlgItem(IDC_PAUSE)->EnableWindow(FALSE);
        // Begin stays grey while a pick is awaited from the user, because a tick would make that
        // pick for him.
        GetDlgItem(IDC_BEGIN)->EnableWindow(!userHolds);
        GetDlgItem(IDC_ROSTERS)->EnableWindow(rosters);
        SetDlgItemText(IDC_BEGIN, m_pDraft->Round() == 1 && m_pDraft->Pick() == 1 ? "Begin &Draft" : "Resume &Draft");
    }
    // Comes after the branches above and overrides them, since those would offer Begin again on a
    // finished draft.
    if (m_nDraftState != 1) {
        for (int id : {IDC_SCOUT, IDC_BEGIN, IDC_PAUSE}) GetDlgItem(id)->EnableWindow(FALSE);
    }
    // A button that went grey while it had the focus would keep it, drawn as if it could
    // still be pressed: the focus goes on to the clock's other button, to Exit at the end, or
    // to the list.
    CWnd* focus = CWnd::GetFocus();
    if (focus && focus->GetParent() == this && !focus->IsWindowEnabled()) {
        CWnd* next = GetDlgItem(IDC_LIST);
        for (int id : {static_cast<int>(IDC_PAUSE), static_cast<int>(IDC_BEGIN), static_cast<int>(IDOK)})
            if (CWnd* b = GetDlgItem(id); b && b->IsWindowEnabled()) {
                next = b;
                break;
            }
        GotoDlgCtrl(next);
    }
}

void CDispersalDraftDlg::OnFilterGroup(UINT id) {
    // The fourth button is 3 past the first id and gives filter 4, which shows group 3, "OL".
    m_nFilter = static_cast<int>(id) - IDC_FIRST_FILTER + 1;
    FillPlayerList();
}

void CDispersalDraftDlg::OnViewRosters() {
    if (m_viewRosters) m_viewRosters(*this);
}

void CDispersalDraftDlg::OnOK() {
    if (m_nDraftState == 1) m_nDraftState = 2;
    EndDialog(IDOK);
}

// Escape is refused like the close box while the draft runs: stopping half way would leave
// the rest of the pool undrafted.
void CDispersalDraftDlg::OnCancel() { OnClose(); }

void CDispersalDraftDlg::OnClose() {
    if (m_nDraftState == 1) {
        m_logic.ShowMessage("Once the dispersal draft begins, it must be run to completion.", "Can't Halt Draft", 0);
        return;
    }
    EndDialog(IDOK);
}

HBRUSH CDispersalDraftDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means that the brushes have nothing for this control, and the base class
    // decides.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CDispersalDraftDlg::OnDestroy() {
    // Stopped before the teardown, so that no further tick is set off for a window whose rows and
    // brushes are gone.
    KillTimer(kClockTimer);
    CDialog::OnDestroy();
    m_brushes.Release();
    m_rows.clear();
}
