#pragma once
// Team cohesion over a run of games (the games of a stage). Before every game the cohesion of
// every team is worked out anew, reading the year joined of every depth chart's players: records
// scattered over the league and seldom still in the cache. Yet between two games only the
// players of the sides just prepared move, and only those sides' charts change. So each team's
// sums are kept with the chart, camp minutes and years they were worked out from: a team's are
// worked out again when its chart or camp minutes differ, or when the caller forgets one of the
// players they read (the sides' players after a game's preparation).
#include <cstdint>
#include <vector>

class CLeagueLogic;
class PlayerIdIndex;

class StageCohesion {
public:
    explicit StageCohesion(const CLeagueLogic& logic);

    // The player's year joined may have changed: the sums that read it are worked out again.
    void Forget(int player);
    // Every team's cohesion as CLeagueLogic::UpdateTeamCohesion sets it, the players found
    // through `ids`.
    void Update(CLeagueLogic& logic, const PlayerIdIndex& ids);

    static constexpr int kSlots = 43;  // the depth-chart slots cohesion reads

private:
    struct Kept {
        bool known = false;
        std::int32_t camp = 0;  // camp minutes the sums were scaled by
        std::int32_t ids[kSlots] = {};  // the chart's ids in the cohesion slots
        long long sums[4] = {};
    };
    int m_year = 0, m_teams = 0;  // of the kept sums
    Kept m_kept[32];
    std::uint32_t m_forgotten = 0;  // teams whose sums read a forgotten player's year
    std::vector<std::uint32_t> m_readBy;  // by player: the teams whose kept sums read his year
};
