#pragma once
// What the week scoreboard does with the two rosters just before a game: the computer's
// preparation of a side (injury replacements, roster management, depth chart, game plan) and
// the check that refuses a game of the user's team while his roster or depth chart breaks the
// league's game-day rules. Works on the scoreboard's rules object and its block pointers.
#include "league/LeagueLogic.h"

class PlayerIdIndex;
class TeamPlayers;

class CGameDayRoster {
public:
    explicit CGameDayRoster(CLeagueLogic& logic) : m_logic(logic) {}

    // Names the first fault of the user's roster or depth chart in a message and sets the stop
    // request. Players who are no longer active members of the team leave the depth chart
    // whatever is reported.
    void CheckUserRoster(int team);
    // Signs a minimum-salary free agent for each active player out for the rest of the season
    // with no healthy reserve behind him, and puts the hurt player on injured reserve.
    void AiPrepareGameRoster(int team);

    // The computer's preparation of one side before its game, in the order the week driver
    // runs it: injury replacements, roster management (preseason mode in the exhibition
    // weeks), depth chart and game plan.
    void PrepareComputerSide(int team);
    // The same with the team's list (TeamPlayers) made by the caller, which follows the
    // signings and releases, and whether the player table is in id order (PlayersInIdOrder).
    // A caller that holds the league's players by id (the games of a stage) passes the index.
    void PrepareComputerSide(int team, TeamPlayers& roster, bool playersInIdOrder, const PlayerIdIndex* ids = nullptr);
    // The user's side, as far as his options ask (fill roster, reset depth chart, reset plan),
    // with the team's list when the caller made it (it then follows the signings and releases).
    void PrepareUserSide(int team, TeamPlayers* roster = nullptr);
    // Whether the user's side is checked before his game (not when the coaches and the scouts
    // both look after it).
    bool UserSideChecked() const;

    // The game's stop request: set by a failed check, cleared by the scoreboard.
    bool m_bStopRequest = false;

private:
    int ManagementMode() const;
    void AiPrepareGameRoster(int team, TeamPlayers& roster);
    CLeagueLogic& m_logic;
};
