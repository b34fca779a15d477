/*
 * Runs a game on screen by stepping a CGameWindowDlg engine from a window timer and showing its
 * text and scoreboard. DoModal opens the window, OnInitDialog registers this object as the
 * engine's hooks and starts the engine, and StartWatchedGame, called back from there, starts the
 * timer. From then on OnTimer calls Step, which acts on m_phase. Where the user must decide, the
 * timer stops and a button handler takes the game on. m_bWindowOpen guards access to the controls,
 * so the same steps can finish the game after the window is gone.
 */
#include "gameday/WatchedGameDlg.h"

#include <algorithm>

#include "controls/RichTextPieces.h"
#include "gameday/CallPlay.h"
#include "gameday/PenaltyDlg.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The scoreboard across the top; the play-by-play below it on the left; the speed, Pause, the
// play-calling box and the buttons that come and go in a column on the right.
const DialogTemplate kWatchedGame = {
    CWatchedGameDlg::IDD,
    "",
    {0, 0, 373, 294},
    {"Arial", 8},
    {
        {CWatchedGameDlg::IDC_SCOREBOARD, Ctl::Custom, {7, 7, 359, 148}, ""},
        {CWatchedGameDlg::IDC_PLAY_BY_PLAY,
         Ctl::RichEdit,
         {7, 161, 246, 126},
         "",
         ES_MULTILINE | ES_READONLY | WS_VSCROLL},
        {IDC_STATIC, Ctl::Static, {260, 161, 106, 10}, "Game Speed"},
        {CWatchedGameDlg::IDC_GAME_SPEED, Ctl::Slider, {258, 172, 110, 16}, "", TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP},
        {CWatchedGameDlg::IDC_PAUSE, Ctl::Button, {260, 193, 106, 16}, "&Pause", kButton},
        {CWatchedGameDlg::IDC_CALL_OWN_PLAYS, Ctl::CheckBox, {260, 214, 106, 12}, "Call Your Team's Plays", WS_TABSTOP},
        {CWatchedGameDlg::IDC_CALL_PLAY, Ctl::Button, {260, 231, 106, 16}, "&Call Play", kButton},
        {CWatchedGameDlg::IDC_PENALTY_CHOICE, Ctl::Button, {260, 251, 106, 16}, "Penalty Choice", kButton},
        {IDOK, Ctl::Button, {260, 271, 106, 16}, "E&xit", kButton},
    },
    DS_CENTER};

// The same four controls carry the owner-draw style kButton. OnInitDialog passes this array and
// m_buttons with the count 4, so the three must change together.
const int kButtonIds[4] = {IDOK, CWatchedGameDlg::IDC_PAUSE, CWatchedGameDlg::IDC_CALL_PLAY,
                           CWatchedGameDlg::IDC_PENALTY_CHOICE};

// No game needs anywhere near this many steps; playing out a game the window left is bounded.
constexpr int kMaxSteps = 100000;

// Indexed by m_period itself; slot 0 only fills the place, as Step looks here for periods 1 to 4
// alone.
const char* const kQuarterEnds[5] = {"", "1st Quarter\r\n", "2nd Quarter\r\n", "3rd Quarter\r\n", "4th Quarter\r\n"};

}  // namespace

const DialogTemplate& CWatchedGameDlg::Template() { return kWatchedGame; }

CWatchedGameDlg::CWatchedGameDlg(CGameWindowDlg& game, CWnd* parent) : CDialog(kWatchedGame, parent), m_game(game) {}

// Clears the engine's pointer only while it still points here, so the game is not left holding a
// destroyed window and hooks set by another object stay.
CWatchedGameDlg::~CWatchedGameDlg() {
    if (m_game.m_hooks == this) m_game.m_hooks = nullptr;
}

BEGIN_MESSAGE_MAP(CWatchedGameDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_PAUSE, &CWatchedGameDlg::OnPause)
    ON_BN_CLICKED(IDC_CALL_PLAY, &CWatchedGameDlg::OnCallPlay)
    ON_BN_CLICKED(IDC_CALL_OWN_PLAYS, &CWatchedGameDlg::OnCallOwnPlays)
    ON_BN_CLICKED(IDC_PENALTY_CHOICE, &CWatchedGameDlg::OnPenaltyChoice)
    ON_EN_SETFOCUS(IDC_PLAY_BY_PLAY, &CWatchedGameDlg::OnLogSetFocus)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CWatchedGameDlg::IntervalOfPosition(int position) {
    position = std::clamp(position, 0, 10);
    // Multiplying would give 0 ms here, so position 0 has its own interval. Between 6 and 7 the
    // interval jumps from 3000 to 7000 ms.
    if (position == 0) return 100;
    return position <= 6 ? position * 500 : position * 1000;
}

// Inverts IntervalOfPosition: 100 / 500 is 0, 3000 / 500 is 6 and 7000 / 1000 is 7. An interval
// between two positions rounds down: 1200 sets position 2, and the next ApplyGameSpeed turns it
// into 1000.
int CWatchedGameDlg::PositionOfInterval(int ms) { return std::clamp(ms <= 3000 ? ms / 500 : ms / 1000, 0, 10); }

// ---- the run ---------------------------------------------------------------------------------

INT_PTR CWatchedGameDlg::DoModal() {
    m_game.m_watched = 1;
    const INT_PTR result = CDialog::DoModal();
    // The window is gone from here on. With the flag cleared, Show, Enable, StartTimer and
    // ShowStep return without touching a control, which lets PlayOutUnwatched use the ordinary
    // Step.
    m_bWindowOpen = false;
    m_bTimerRunning = false;
    // OnInitDialog started the game (a window that could not be made never did).
    if (m_game.m_hooks == this && m_game.m_gameFinished == 0) PlayOutUnwatched();
    // Cleared only after the play-out, because the engine may still call the hooks during it.
    m_game.m_hooks = nullptr;
    return result;
}

// Leaves m_userCallPending as it is: the engine may already be waiting at a play, and the callers
// release that one through FinishWaitingKickOrTry.
void CWatchedGameDlg::LeaveCallsToTheCoaches() {
    CGameWindowDlg& g = m_game;
    g.m_userCallsPlays = 0;
    g.m_userCallThisPlay = g.m_userCalledOffense = g.m_userCalledDefense = 0;
    g.m_userKickType = g.m_userReturnType = 0;
}

bool CWatchedGameDlg::FinishWaitingKickOrTry() {
    CGameWindowDlg& g = m_game;
    // The pending mark goes even when the result is false, so the next step finds no call
    // outstanding at the snap.
    g.m_userCallPending = 0;
    if (g.m_kickoffPending == 1) {
        g.m_waitingForCall = 0;
        g.ContinueKickoffAfterCall();
        return true;
    }
    if (g.m_userTryPending == 1) {
        g.m_waitingForCall = 0;
        g.ContinueConversionAfterCall();
        return true;
    }
    return false;
}

void CWatchedGameDlg::PlayOutUnwatched() {
    CGameWindowDlg& g = m_game;
    // The order matters. The calls go to the coaches first, so that the resumed game has no user
    // to wait for; then an open penalty is settled, then a waiting kickoff or try is played. After
    // that plain steps carry on until FinishGame sets m_gameFinished.
    LeaveCallsToTheCoaches();
    if (g.m_penaltyPending >= 1) {
        g.DecidePenalty(g.m_penaltyPending);
        ResumeAfterPenaltyChoice(g);
    }
    if (g.m_userCallPending == 1) FinishWaitingKickOrTry();
    for (int step = 0; step < kMaxSteps && g.m_gameFinished == 0; ++step) Step();
}

// Performs one unit of the game by m_phase: 0 makes the opening AdvancePeriod call, 1 runs a play,
// 2 closes a period, 3 closes the game, and 4 has only FinishGame left. This class sets the phase
// itself just twice, to 0 in StartWatchedGame and to 4 here; the moves between are the engine's.
void CWatchedGameDlg::Step() {
    CGameWindowDlg& g = m_game;
    switch (g.m_phase) {
    case 0:
        g.AdvancePeriod();
        ApplyGameSpeed();
        break;
    case 1:
        g.RunPlay();
        ApplyGameSpeed();
        break;
    case 2:
        APPEND(g.m_playText, "\r\nEnd of ");
        // Overtime counts from the fifth period, so period 6 reads "Overtime Period 2".
        if (g.m_period >= 1 && g.m_period <= 4) {
            APPEND(g.m_playText, kQuarterEnds[g.m_period]);
        } else {
            APPEND(g.m_playText, "Overtime Period ");
            APPEND_INT(g.m_playText, g.m_period - 4);
            APPEND(g.m_playText, "\r\n");
        }
        // AdvancePeriod runs with the number already raised. The decrement for the repaint must
        // therefore be matched by the increment after it, or the count would fall behind.
        g.m_period += 1;
        g.AdvancePeriod();
        // The board still shows the period that ended during this step.
        g.m_period -= 1;
        ApplyGameSpeed();
        g.m_period += 1;
        break;
    case 3:
        // Phase 2 leaves m_period one ahead, so it is taken back to the period just played before
        // the after-game work and the last repaint.
        g.m_period -= 1;
        CGameDayHooks::AfterGame(g);
        g.m_phase = 4;
        ApplyGameSpeed();
        FinishGame();
        break;
    default: FinishGame(); break;
    }
}

// Also runs without a window: m_gameFinished is set before the early return because it ends the
// loop in PlayOutUnwatched. With a window, Exit appears and takes the focus, and the dialog stays
// up unless an exit was asked for earlier.
void CWatchedGameDlg::FinishGame() {
    StopTimer();
    m_game.m_gameFinished = 1;
    if (!m_bWindowOpen) return;
    Show(IDOK, true);
    Show(IDC_CALL_PLAY, false);
    Show(IDC_PENALTY_CHOICE, false);
    Show(IDC_CALL_OWN_PLAYS, false);
    Enable(IDC_PAUSE, false);
    if (UserPlays()) Enable(IDC_CALL_OWN_PLAYS, false);
    if (CWnd* exit = GetDlgItem(IDOK)) GotoDlgCtrl(exit);
    if (m_game.m_exitRequested == 1) EndDialog(IDCANCEL);
}

void CWatchedGameDlg::ApplyGameSpeed() {
    if (m_bWindowOpen) {
        const int interval = IntervalOfPosition(m_speed.GetPos());
        // The timer is reset only on a change of speed and only while it runs. The step before may
        // have stopped it to wait for the user, and restarting it would carry the game past that
        // point.
        if (interval != m_game.m_timerMs) {
            m_game.m_timerMs = interval;
            if (m_bTimerRunning) StartTimer(interval);
        }
    }
    ShowStep();
}

void CWatchedGameDlg::ShowStep() {
    if (!m_bWindowOpen) return;
    CGameWindowDlg& g = m_game;
    CScoreboard::PickWelcomeMessage(g);
    CScoreboard::CenterMarqueeText(g);
    m_scoreboard.m_nMarqueeColor = CLeagueLogic::RandomRange(0, 3);
    m_scoreboard.Invalidate(FALSE);
    const char* text = g.m_playText;
    // The introduction stays on screen until the kickoff. The first text after it is joined to the
    // introduction and shown once; from then on m_playText stands alone.
    if (g.m_introPending == 1 && g.m_kickedOff == 1) {
        APPEND(g.m_introText, g.m_playText);
        g.m_introPending = 0;
        text = g.m_introText;
    } else if (g.m_introPending == 1) {
        text = g.m_introText;
    }
    // The text comes in the colour of the side that has the ball.
    m_playByPlay.SetWindowText("");
    AppendStyledPiece(m_playByPlay, 0, text, false, g.m_possession == 0 ? kHomeText : kVisitorText);
    m_playByPlay.SetSel(0, 0);
}

void CWatchedGameDlg::StartTimer(int ms) {
    if (!m_bWindowOpen) return;
    // Setting the same timer id again replaces the running timer, so a new speed needs no
    // KillTimer first. The lower bound keeps a negative interval from turning into a huge unsigned
    // one.
    SetTimer(kStepTimer, static_cast<UINT>(std::max(ms, 1)));
    m_bTimerRunning = true;
}

void CWatchedGameDlg::StopTimer() {
    if (m_bWindowOpen) KillTimer(kStepTimer);
    m_bTimerRunning = false;
}

// Does nothing once the window is closed or when the control is missing, as does Enable, so hook
// calls need no check of their own.
void CWatchedGameDlg::Show(int id, bool show) {
    if (CWnd* c = m_bWindowOpen ? GetDlgItem(id) : nullptr) c->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CWatchedGameDlg::Enable(int id, bool enable) {
    if (CWnd* c = m_bWindowOpen ? GetDlgItem(id) : nullptr) c->EnableWindow(enable ? TRUE : FALSE);
}

// ---- the engine's hooks ----------------------------------------------------------------------

void CWatchedGameDlg::ShowCallPlay(CGameWindowDlg&, bool show) {
    Show(IDC_CALL_PLAY, show);
    // The keyboard goes where the game waits: Enter or Space makes the call.
    if (show && m_bWindowOpen) GotoDlgCtrl(GetDlgItem(IDC_CALL_PLAY));
}

// A request to disable goes through as it is, while a request to enable can be overruled, so
// callers may ask without checking what the game waits for.
void CWatchedGameDlg::EnablePause(CGameWindowDlg& g, bool enable) {
    // While a try or a penalty choice waits, nothing but its own button may move the game on.
    Enable(IDC_PAUSE, enable && g.m_userTryPending != 1 && g.m_penaltyPending == 0);
}

void CWatchedGameDlg::KillStepTimer(CGameWindowDlg&) { StopTimer(); }

void CWatchedGameDlg::StartStepTimer(CGameWindowDlg&, int intervalMs) {
    // A paused game stays paused even when the engine asks for ticks; OnPause starts the timer
    // itself on resuming.
    if (m_game.m_paused == 1) return;
    StartTimer(intervalMs);
}

// OnPenaltyChoice takes these settings back, so a control locked here has to be released there.
void CWatchedGameDlg::ShowPenaltyChoice(CGameWindowDlg&) {
    StopTimer();
    Show(IDC_PENALTY_CHOICE, true);
    Enable(IDC_CALL_OWN_PLAYS, false);
    Enable(IDC_PAUSE, false);
    if (m_bWindowOpen) GotoDlgCtrl(GetDlgItem(IDC_PENALTY_CHOICE));
}

void CWatchedGameDlg::Repaint(CGameWindowDlg&) { ShowStep(); }

// Reached from the engine while OnInitDialog is still running, after the controls were bound. The
// box is first unticked and locked, and opened again only when the user has a team in this game.
void CWatchedGameDlg::StartWatchedGame(CGameWindowDlg& g) {
    Show(IDC_PENALTY_CHOICE, false);
    Show(IDC_CALL_PLAY, false);
    Show(IDOK, false);
    m_callOwnPlays.SetCheck(BST_UNCHECKED);
    Enable(IDC_CALL_OWN_PLAYS, false);
    const ColorScheme colors = g.m_pColorScheme ? *g.m_pColorScheme : ColorScheme{};
    m_playByPlay.SetReadOnly(TRUE);
    m_playByPlay.SetBackgroundColor(FALSE, colors.stripe2);
    if (UserPlays()) {
        Enable(IDC_CALL_OWN_PLAYS, true);
        // SetCheck sends no click, so OnCallOwnPlays does not run and m_userCallsPlays has to be
        // set by hand.
        m_callOwnPlays.SetCheck(BST_CHECKED);
        g.m_userCallsPlays = 1;
    }
    g.m_stadiumPicture = CLeagueLogic::RandomRange(0, 3);
    CScoreboard::SetColors(g);
    m_scoreboard.LoadPictures();
    g.m_phase = 0;
    m_speed.SetRange(0, 10);
    m_speed.SetPos(PositionOfInterval(g.m_timerMs));
    StartTimer(g.m_timerMs);
    // The title names side 1 first, then side 0, joined by " at ", or by " vs " on a neutral site.
    SetWindowText((std::string(g.m_sideName[1]) + (g.m_neutralSite ? " vs " : " at ") + g.m_sideName[0]).c_str());
    ShowStep();
}

// ---- the window ------------------------------------------------------------------------------

void CWatchedGameDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLAY_BY_PLAY, m_playByPlay);
    DDX_Control(dx, IDC_CALL_OWN_PLAYS, m_callOwnPlays);
    DDX_Control(dx, IDC_GAME_SPEED, m_speed);
}

BOOL CWatchedGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Has to be set before the engine starts further down; otherwise Show, Enable and StartTimer
    // would ignore the calls from StartWatchedGame and the game would get no ticks.
    m_bWindowOpen = true;
    SetUpSchemeButtons(*this, m_buttons, kButtonIds, 4, m_game.m_pColorScheme);
    m_brushes.Make(m_game.m_pColorScheme);
    m_scoreboard.SubclassDlgItem(IDC_SCOREBOARD, this);
    m_scoreboard.m_pGame = &m_game;
    // The board is a picture: its control takes the picture's size whatever the font's units.
    CRect board;
    m_scoreboard.GetWindowRect(&board);
    ScreenToClient(&board);
    m_scoreboard.MoveWindow(board.left, board.top, CScoreboard::kWidth, CScoreboard::kHeight);
    // The hooks must be in place before the engine's OnInitDialog, which calls back into them.
    // DoModal later reads this pointer to tell whether the start was reached.
    m_game.m_hooks = this;
    m_game.m_watched = 1;
    m_game.OnInitDialog();
    GotoDlgCtrl(GetDlgItem(IDC_PAUSE));
    // FALSE keeps the focus on Pause; TRUE would let the dialog manager give it to the default
    // control.
    return FALSE;
}

HBRUSH CWatchedGameDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null brush means the scheme does not answer for this control, and the base class colours
    // it.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CWatchedGameDlg::OnDestroy() {
    // Stopping comes first, since StopTimer calls KillTimer only while m_bWindowOpen is set.
    StopTimer();
    m_bWindowOpen = false;
    CDialog::OnDestroy();
    m_brushes.Release();
}

void CWatchedGameDlg::OnTimer(UINT_PTR id) {
    if (id != kStepTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // A tick queued before the timer was stopped does not step a game that waits.
    if (m_bTimerRunning) Step();
}

// The common way out for Exit, Escape and the close box. A finished game closes at once; in a
// running one the first request is noted and later ones are ignored, and FinishGame ends the
// dialog when the game is over.
void CWatchedGameDlg::RequestExit() {
    if (m_game.m_gameFinished == 1) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_game.m_exitRequested == 1) return;
    m_game.m_logic.ShowMessage("Simulation will be halted after the current game completes.", "Exit Simulation", 0);
    // Set only after the message returns, so a FinishGame that runs beneath it leaves the dialog
    // open and the check that follows has to close it.
    m_game.m_exitRequested = 1;
    // The clock steps the game on while the message is up: when the game ended meanwhile,
    // nothing is left to wait for.
    if (m_game.m_gameFinished == 1) {
        EndDialog(IDCANCEL);
        return;
    }
    Enable(IDOK, false);
}

void CWatchedGameDlg::OnClose() { RequestExit(); }
// Escape arrives here; the base class would end the dialog in the middle of the game.
void CWatchedGameDlg::OnCancel() { RequestExit(); }

// Enter reaches this too: during the game, while Exit is hidden, it does nothing.
void CWatchedGameDlg::OnOK() {
    CWnd* exit = GetDlgItem(IDOK);
    if (m_game.m_gameFinished == 0 && exit && !exit->IsWindowVisible()) return;
    RequestExit();
}

void CWatchedGameDlg::OnPause() {
    if (m_game.m_gameFinished == 1) return;
    if (m_game.m_paused == 1) {
        // The slider may have been moved during the pause, when no step was there to read it.
        m_game.m_timerMs = IntervalOfPosition(m_speed.GetPos());
        m_game.m_paused = 0;
        SetDlgItemText(IDC_PAUSE, "Pause");
        StartTimer(m_game.m_timerMs);
    } else {
        StopTimer();
        m_game.m_paused = 1;
        SetDlgItemText(IDC_PAUSE, "Resume");
    }
}

void CWatchedGameDlg::OnCallPlay() {
    // A click counts only while the engine waits for a call. The bridge lives for this one call,
    // so it is handed the depth chart callback anew.
    if (m_game.m_userCallPending != 1) return;
    CCallPlay bridge(m_game, this);
    bridge.m_recommendDepthChart = m_recommendDepthChart;
    bridge.Run();
    ShowStep();
}

void CWatchedGameDlg::OnCallOwnPlays() {
    CGameWindowDlg& g = m_game;
    // Ticking the box just sets the flag for the plays to come. Unticking may also have to release
    // a play the engine already waits at, which the rest of the method does.
    if (m_callOwnPlays.GetCheck() == BST_CHECKED) {
        g.m_userCallsPlays = 1;
        return;
    }
    LeaveCallsToTheCoaches();
    if (g.m_userCallPending != 1) {
        EnablePause(g, true);
        return;
    }
    if (UserPlays()) Show(IDC_CALL_PLAY, false);
    // A waiting snap runs on the next tick with the coaches' calls; its series lines were
    // written when the engine stopped for it.
    if (g.m_phase != 4 && !FinishWaitingKickOrTry()) {
        EnablePause(g, true);
        StartTimer(g.m_timerMs);
    }
    ApplyGameSpeed();
}

void CWatchedGameDlg::OnPenaltyChoice() {
    if (m_game.m_penaltyPending < 1) return;
    Show(IDC_PENALTY_CHOICE, false);
    Enable(IDC_CALL_OWN_PLAYS, true);
    ChoosePenalty(m_game, this);
    // Comes after the choice, because EnablePause refuses while m_penaltyPending is not 0.
    EnablePause(m_game, true);
    ShowStep();
}

void CWatchedGameDlg::OnLogSetFocus() {
    // The text is only for reading, so the selection is dropped and the caret hidden whenever the
    // control gets the focus.
    m_playByPlay.SetSel(-1, -1);
    m_playByPlay.HideCaret();
}
