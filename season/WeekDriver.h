#pragma once
// The week driver: plays the games of the current stage one by one through the game window,
// keeps the league's books for each result (team, coach and scout counters, the schedule
// cells, payroll, head to head, the season's game rows, the gate money and the two index files
// of the saved game), and once every game of the stage has been played moves the stage on and
// runs the after-stage steps: the injury course, the playoff round, the weekly leaders and
// records, the random computer moves, the next stage's power ratings and weather, and at the
// end the championship wrap-up.
//
// The week scoreboard drives it; the autoplay harness and the benchmarks drive it headless.
#include <functional>
#include <string>

#include "league/LeagueLogic.h"
#include "season/WeatherAndGate.h"

class CGameDayHooks;
class CGameWindowDlg;
class CWnd;
struct RecordBook;
struct WeekPerformanceEntry;
struct PlayCall;
class TeamPlayers;
class LeagueLists;
class PlayerIdIndex;
class StageCohesion;

class CWeekDriver {
public:
    explicit CWeekDriver(CLeagueLogic& logic);

    // The rules object must be bound with Attach: each game window is bound to the same
    // blocks.

    // Screen state shared with the scoreboard.
    int m_nWatch = 0;  // 0 no game shown, 1 the user's team, 2 every game
    CWnd* m_pParentWnd = nullptr;  // the window a shown game's window opens over
    int m_nGameSpeed = 3000;
    bool m_bStopRequest = false;
    bool m_bSeasonComplete = false;
    int m_nLastWinner = -1;
    int m_nLastMvp = -1;
    // The last game's index-file results, for the scoreboard's row.
    std::string m_logNumber, m_boxNumber, m_title;
    bool m_bLogWritten = false, m_bBoxWritten = false;

    CWeatherAndGate m_gate;

    // Called with each finished game's window before its result is booked (the autoplay
    // harness checks the game there); empty in the program.
    std::function<void(const CGameWindowDlg&)> m_afterGame;

    // The current stage's game of team A as the listed (first) team; true when it was played.
    bool PlayGame(int teamA);
    // Whether team t is the listed side of its game in the schedule cell.
    bool ListedSide(int t, int cell) const;
    // Every unplayed game of the current stage, in team order; then, when none is left
    // unplayed, the stage moves on. False when the stop request ended the run.
    bool PlayStage();
    // True when no game of the current stage is left unplayed.
    bool StageFinished() const;
    // Stage + 1 and the after-stage steps; the wrap-up at 27.
    void FinishStage();
    // The stage's power ratings and weather when its games have none yet (as on opening).
    void PrepareIfNeeded();

    // "Week 03, 2004 -- ABC 07, at XYZ 21".
    static std::string GameTitle(int stage, int year, const char* visitorAbbrev, int visitorPoints,
                                 const char* homeAbbrev, int homePoints);
    static std::string WeekLabel(int stage, int year);
    // Game score values of the home and visiting team for a result.
    static void ScoreValues(int homePoints, int visitorPoints, int& home, int& visitor);

    std::string IndexPath(const char* extension) const;

private:
    // The steps of one game. PrepareSides is false when the user's check stopped the run;
    // RunGame when the game was abandoned.
    // The sides' lists (B's, then A's) are made once the user's side is prepared, unless the
    // caller `listed` them already (the user's preparation then follows them too), and follow
    // the computer's signings and releases: they dress the sides too.
    bool PrepareSides(int A, int B, TeamPlayers (&lists)[2], bool listed);
    std::string GameLocation(int A, int B, bool neutral) const;
    void SetUpWindow(CGameWindowDlg& g, CGameDayHooks& hooks, int A, int B, bool neutral);
    void DressSides(CGameWindowDlg& g, int A, int B, const TeamPlayers (&lists)[2]) const;
    bool RunGame(CGameWindowDlg& g);
    void IndexGameFiles(const CGameWindowDlg& g, int stage, int A, int B, int P0, int P1);
    void BookScheduleCells(int A, int B, int P0, int P1, int week);
    // Payroll (from the sides' lists: nobody joins or leaves a team during its game), head to
    // head and the season's game row.
    void BookSeasonBooks(int A, int B, int P0, int P1, int stage, bool neutral, const TeamPlayers (&lists)[2]);
    int CoachOf(int team) const;
    int ScoutOf(int team) const;
    void BookResult(int A, int B, int P0, int P1, int stage);
    void IndexGame(bool log, const std::string& number, int stage, int B, int A);

    CLeagueLogic& m_logic;
    const PlayerIdIndex* m_pPlayerIds = nullptr;  // while a stage's games are played
    bool m_bPlayersInIdOrder = false;  // PlayersInIdOrder, kept likewise for a stage's games
    LeagueLists* m_pStageLists = nullptr;  // every team's list, kept likewise
    StageCohesion* m_pCohesion = nullptr;  // the teams' cohesion sums, kept likewise
};
