#pragma once
// A user at a watched game, played through the real screens headless: he answers every stop of
// the engine (kickoffs, snaps, tries, penalty choices) with a call made on the screen it opens,
// mostly his own and now and then the coach's, a time-out or Escape; and the window's clock,
// advanced one step at a time, with the game time of every period counted as it ends.
#include <random>
#include <string>

#include "gameday/WatchedGameDlg.h"

struct WatchCaller {
    explicit WatchCaller(unsigned seed) : rng(seed) {}

    std::mt19937 rng;
    int gameTime = 0;  // seconds the finished periods ran
    int ticks = 0;
    // What the user did.
    int kickCalls = 0, defenseCalls = 0, offenseCalls = 0, coachCalls = 0, timeOuts = 0;
    int described = 0, depthCharts = 0, accepted = 0, declined = 0, closedPenalties = 0;
    int stops = 0;  // stops of the engine for the user
    // Every call the user's team made of its own: each is a stop answered.
    bool everyStopAnswered = true;

    int Roll(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    // Answers the stop the window waits at; false when it waits for nothing.
    bool Answer(CWatchedGameDlg& w);
    // One tick of the window's clock.
    void Tick(CWatchedGameDlg& w);
    // Plays the window's game to its end, answering every stop. False when it did not end.
    bool PlayToTheEnd(CWatchedGameDlg& w, int maxActions = 30000);

private:
    bool m_periodCounted = false;
    void CountPeriod(const CGameWindowDlg& g);
};
