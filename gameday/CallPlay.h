#pragma once
// The Call Play bridge: when the user calls his team's plays, the engine stops before each snap,
// kickoff and try of his team and the game window's Call Play button runs this. It picks the
// screen the situation needs (Kickoff or Kick Return, Select Defense, Select Offense), copies the
// situation, rosters, depth charts and lineups into it, runs it, then takes a time-out or runs
// the clock that was pending before the snap, copies the user's call into the game and lets the
// engine finish the play. "Have Coach Call Play" (or Escape) on any screen leaves the call to
// the computer coach of the user's side, as in a game the user does not call.
#include <functional>
#include <string>

#include "engine/GameWindowDlg.h"

class CWnd;
class CSelectDefenseDlg;
class CSelectOffenseDlg;

class CCallPlay {
public:
    CCallPlay(CGameWindowDlg& game, CWnd* parent) : m_g(game), m_parent(parent) {}

    // The in-game depth chart's scout recommendation (the computer coach of a later folder).
    std::function<void(int team)> m_recommendDepthChart;

    // The Call Play button: one call, or nothing when the engine is not waiting for one.
    void Run();

    // "Third and 4 on the Awayton 35", "First and 10 on the 50"; before a try "Conversion
    // Attempt".
    static std::string SituationText(const CGameWindowDlg& g, bool isTry);
    struct ClockFlags {
        int running;  // run-off is pending before the snap
        int expires;  // the pending run-off ends the period
        int twoMinuteWarning;  // the pending run-off reaches the two-minute warning
    };
    static ClockFlags ClockFlagsOf(const CGameWindowDlg& g);

    // What the bridge does before the user's defence or offence screen runs: the game's steps
    // before the call (the computer offence's call; the remembered formation's lineup; a try's
    // spot) and the screen's inputs.
    void PrepareDefense(CSelectDefenseDlg& dlg);
    void PrepareOffense(CSelectOffenseDlg& dlg);

private:
    int UserSide() const;
    void Kickoff();
    void Defend();
    void Attack();
    // A time-out called by a side on a screen, or wished by the computer: no play this time.
    void TakeTimeOut(int side);
    // The computer side's time-out it wished for (with the clock running): true when taken.
    bool ComputersTimeOut(int side);
    ClockFlags m_flags{};
    int m_margin = 0, m_goal = 0;  // the offence's lead and distance to the goal before the call
    // The run-off pending before the snap. True when the play may still run (false: the period
    // ended, or the clock stopped at the two-minute warning).
    bool RunPendingClock();
    // The call is not run: the engine stops for it again at the next step.
    void AskAgain();
    void Continue();

    CGameWindowDlg& m_g;
    CWnd* m_parent;
};
