#pragma once
// Team cohesion over a run of games (the games of a stage): before every game the cohesion of
// every team reads the year joined of every depth chart's players, records scattered over the
// league and seldom still in the cache. Those years are read once and kept here; the caller
// forgets the players whose year joined may have changed since (the sides' players after a
// game's preparation), so that each is read afresh.
#include <vector>

class CLeagueLogic;
class PlayerIdIndex;

class CohesionYears {
public:
    explicit CohesionYears(const CLeagueLogic& logic);

    // The player's year joined as his record holds it.
    int YearJoined(int player);
    // The player's year joined is read from his record when next asked.
    void Forget(int player);
    void ForgetAll();

private:
    const CLeagueLogic& m_logic;
    std::vector<int> m_year;  // by player
    std::vector<unsigned char> m_known;  // by player: m_year holds his record's year
};

// Every team's cohesion as CLeagueLogic::UpdateTeamCohesion sets it, the players found through
// `ids` and their years joined through `years`.
void UpdateTeamCohesion(CLeagueLogic& logic, const PlayerIdIndex& ids, CohesionYears& years);
