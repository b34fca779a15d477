#pragma once
// CWatchedGameDlg: the window of a game somebody watches. It holds no game state of its own:
// the game is the CGameWindowDlg the opener built and set up, whose engine it steps one step per
// tick of its timer, with a speed slider, Pause, the "Call Your Team's Plays" box, the painted
// scoreboard and the play-by-play text. When the user calls his team's plays the engine stops
// before each of them and Call Play opens the play-calling screens; a foul the user may accept
// or decline shows Penalty Choice. After the final whistle the window stays open until Exit;
// closing it during the game asks to stop the simulation after this game, and the game plays
// on to its end. The window is the engine's hooks while it runs.
//
// A quick game never builds this window (CGameWindowDlg::DoModal plays it through at once).
#include <functional>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "engine/GameWindowDlg.h"
#include "gameday/GameFiles.h"
#include "gameday/Scoreboard.h"
#include "gameday/ScreenScheme.h"
#include "platform/Button.h"
#include "platform/Dialog.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"

class CWatchedGameDlg : public CDialog, public CGameDayHooks {
public:
    enum { IDD = 218 };
    enum {
        IDC_PAUSE = 1049,
        IDC_CALL_PLAY = 1050,
        IDC_PENALTY_CHOICE = 1051,
        IDC_GAME_SPEED = 1524,
        IDC_SCOREBOARD = 1525,
        IDC_CALL_OWN_PLAYS = 1527,
        IDC_PLAY_BY_PLAY = 1528,
    };
    static constexpr UINT kStepTimer = 1354;
    // The play-by-play's colours: the side in possession's.
    static constexpr COLORREF kHomeText = RGB(143, 15, 31), kVisitorText = RGB(47, 47, 255);

    CWatchedGameDlg(CGameWindowDlg& game, CWnd* parent = nullptr);
    ~CWatchedGameDlg() override;
    static const DialogTemplate& Template();

    // The in-game depth chart's scout recommendation (the computer coach, a later folder).
    std::function<void(int team)> m_recommendDepthChart;

    // ---- rules ----
    // Slider positions 0-10 and step intervals: 0 steps every 100 ms, 1-6 every 500 ms times
    // the position, 7-10 every second times the position.
    static int IntervalOfPosition(int position);
    static int PositionOfInterval(int ms);

    // Runs the game window; a game the run leaves unfinished (the window closed under it) is
    // played to its end without it, so that its result always counts.
    INT_PTR DoModal() override;
    // One tick of the step timer.
    void Step();
    CGameWindowDlg& Game() { return m_game; }
    bool StepTimerRunning() const { return m_bTimerRunning; }

    // ---- the engine's hooks ----
    void ShowCallPlay(CGameWindowDlg&, bool show) override;
    void EnablePause(CGameWindowDlg&, bool enable) override;
    void KillStepTimer(CGameWindowDlg&) override;
    void StartStepTimer(CGameWindowDlg&, int intervalMs) override;
    void ShowPenaltyChoice(CGameWindowDlg&) override;
    void Repaint(CGameWindowDlg&) override;
    void StartWatchedGame(CGameWindowDlg&) override;

    CScoreboardView m_scoreboard;
    CRichEditCtrl m_playByPlay;
    CSliderCtrl m_speed;
    CButton m_callOwnPlays;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnClose();
    afx_msg void OnPause();
    afx_msg void OnCallPlay();
    afx_msg void OnCallOwnPlays();
    afx_msg void OnPenaltyChoice();
    afx_msg void OnLogSetFocus();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyGameSpeed();
    void ShowStep();
    void FinishGame();
    void RequestExit();
    void PlayOutUnwatched();
    // The user's calls go to the coaches: the box's state, and the words of the play at hand.
    void LeaveCallsToTheCoaches();
    // A kickoff or try the engine waits at is played at once with the coaches' calls; false
    // when it waits at a snap (which the next step runs).
    bool FinishWaitingKickOrTry();
    void StartTimer(int ms);
    void StopTimer();
    void Show(int id, bool show);
    void Enable(int id, bool enable);
    bool UserPlays() const { return m_game.m_userTeamIsSide0 == 1 || m_game.m_userTeamIsSide1 == 1; }

    CGameWindowDlg& m_game;
    CMarrBtn m_buttons[4];
    SchemeBrushes m_brushes;
    bool m_bWindowOpen = false;
    bool m_bTimerRunning = false;
};
