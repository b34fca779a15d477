#pragma once
// The few places where the engine touches the game window. A quick game leaves the hooks
// at these empty defaults; the game-day library installs its own for a watched game.
#include <vector>

class CGameWindowDlg;

class CGameWindowHooks {
public:
    virtual ~CGameWindowHooks() = default;
    // The engine stops before a call: hide/show Call Play, disable/enable Pause, stop the step timer.
    virtual void ShowCallPlay(CGameWindowDlg&, bool /*show*/) {}
    virtual void EnablePause(CGameWindowDlg&, bool /*enable*/) {}
    virtual void KillStepTimer(CGameWindowDlg&) {}
    virtual void StartStepTimer(CGameWindowDlg&, int /*intervalMs*/) {}
    // A foul whose choice belongs to the user: show Penalty Choice, disable the check box.
    virtual void ShowPenaltyChoice(CGameWindowDlg&) {}
    // Repaint after a step (ApplyGameSpeed of the window).
    virtual void Repaint(CGameWindowDlg&) {}
    // The two text files and their header lines (created before the coin toss).
    virtual void OpenGameFiles(CGameWindowDlg&) {}
    virtual void WriteWeatherLine(CGameWindowDlg&, const char* /*line*/) {}
    // A watched game: buttons, timer 1354, slider and caption once the toss is made.
    virtual void StartWatchedGame(CGameWindowDlg&) {}
    // Post-game work of the game-day library (most valuable player, statistics, box score).
    virtual void AfterGame(CGameWindowDlg&) {}
    // Every player of both sides in table order (repeats and players who left may be among
    // them), when the caller listed them: the game's start-up then walks them in place of the
    // league. Null: the league is walked.
    virtual const std::vector<int>* SidePlayers() const { return nullptr; }
};
