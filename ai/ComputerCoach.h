#pragma once
// The computer coaches: depth chart, game plan, defensive scheme and position changes of one
// team. Works through a rules object whose block pointers the caller has filled; every
// operation takes a team index, changes that team's records in place and reports nothing.
//
// Coaches judge players with their own club's scouted ratings (0-100), never with the stored
// overall ratings; ties go to the first player in player-table order.
#include "league/LeagueLogic.h"

class PlayerIdIndex;
class TeamPlayers;

class CComputerCoach {
public:
    explicit CComputerCoach(CLeagueLogic& logic) : m_logic(logic) {}

    // Fills the 63 depth-chart slots, the playing time, the formation personnel and the
    // finesse-run shares from the team's healthy active players.
    void AutoDepthChart(int team);
    // The same with the team's players already listed.
    void AutoDepthChart(int team, const TeamPlayers& roster);
    // The game plan by situation, formation use and team-wide tendencies, fitted to the own
    // starters and to the next opponent's. kPlanKeepRunPercents keeps the run percentages
    // of the normal, leading and trailing situations; kPlanEverything recommends everything.
    void AutoGamePlan(int team, int mode);
    // The same for a caller that knows whether the player table is in id order (PlayersInIdOrder).
    void AutoGamePlan(int team, int mode, bool playersInIdOrder);
    // The same for a caller that holds the league's players by id (the games of a stage): the
    // charts' players are found through the index.
    void AutoGamePlan(int team, int mode, const PlayerIdIndex& ids);

    // 3-4 (word 865 = 0) when the two best tackles clearly outrate the three best inside
    // linebackers, else 4-3.
    void ChooseDefensiveFront(int team);
    // Moves tackles and inside linebackers to the positions of the team's front.
    void AdaptPositionsToScheme(int team);
    // Swaps left and right starters who each play the other side's position.
    void AlignDepthChartSides(int team);
    // Moves every listed starter to the position of his slot.
    void MatchStarterPositions(int team);
    // Moves a player to position 1-27, re-rates him for it and appends the change-log line.
    void ChangePlayerPosition(int player, int position);

    // ---- Training camp (ai/TrainingCamp.cpp) ----
    // Every computer club's camp schedule (team words 1286-1292) from the default day and its
    // style; then, after a league's first year, loyalty, position experience and the
    // quarterbacks' formations of every club's players, by their club's schedule.
    void RunTrainingCamp();
    // Per cent applied to a player's loyalty by his club's minutes at team functions (94-107;
    // the default 160 minutes give 100).
    static int CampLoyaltyFactor(int teamFunctionMinutes);
    // A quarterback's film-room factor from his club's film minutes (60-140; 150 minutes give 100).
    static int CampFilmFactor(int filmMinutes);
    // The position experience a player gains at camp, 5-9, fixed by his hidden values and the year.
    static int CampExperienceGain(const PlayerRecord& player, int year);
    // ---- end training camp ----

    // The opponent of the team's next unplayed game, or -1 when none is scheduled.
    int NextOpponent(int team) const;

    // The change log of this universe folder; "" (no log) when there is no folder.
    static std::string ChangeLogPath(const std::string& universeFolder);

private:
    // AutoGamePlan, the charts' players found through `ids` when given.
    void Plan(int team, int mode, bool playersInIdOrder, const PlayerIdIndex* ids);
    CLeagueLogic& m_logic;
};
