// Team cohesion: units whose depth-chart players have been together longer
// rate higher; the most cohesive team of each unit rates 100.
#include "league/LeagueLogic.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace {

struct CohesionSlot {
    int slot;
    int unit;  // 0 passing, 1 offensive line, 2 defensive front, 3 secondary
    int offset;
    int multiplier;
};

constexpr CohesionSlot kSlots[] = {
    {0, 0, 7, 4},  {11, 0, 7, 2}, {12, 0, 7, 1}, {13, 0, 7, 2}, {14, 0, 7, 1}, {1, 0, 5, 1},  {3, 0, 5, 2},
    {4, 0, 5, 1},  {15, 1, 7, 5}, {17, 1, 7, 5}, {19, 1, 7, 7}, {21, 1, 7, 5}, {23, 1, 7, 5}, {6, 1, 5, 2},
    {7, 1, 5, 1},  {8, 1, 5, 2},  {9, 1, 5, 1},  {16, 1, 5, 1}, {18, 1, 5, 1}, {20, 1, 5, 1}, {49, 2, 7, 8},
    {35, 2, 5, 4}, {36, 2, 5, 1}, {37, 2, 5, 4}, {38, 2, 5, 2}, {39, 2, 5, 4}, {41, 2, 5, 4}, {43, 2, 5, 2},
    {44, 2, 5, 2}, {45, 2, 5, 2}, {46, 2, 5, 2}, {47, 2, 5, 4}, {48, 2, 5, 1}, {50, 2, 5, 1}, {51, 2, 5, 2},
    {53, 2, 5, 4}, {59, 3, 7, 6}, {55, 3, 5, 3}, {56, 3, 5, 3}, {57, 3, 5, 1}, {58, 3, 5, 1}, {60, 3, 5, 1},
    {61, 3, 5, 3},
};

}  // namespace

void CLeagueLogic::UpdateTeamCohesion() {
    const int teams = std::min(m_pLeagueState->TeamCount(), 32);
    const int year = m_pLeagueState->Year();
    const int players = m_pCounts->Players();
    long long sums[32][4] = {};

    // The players who count (joined after 1799), by id: each depth-chart slot then finds its
    // players by a search in place of a walk over the whole league. Runs before every game.
    std::vector<std::pair<int, int>> joined;  // id, year joined
    joined.reserve(static_cast<size_t>(std::max(players, 0)));
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.YearJoined() > 1799) joined.emplace_back(p.Id(), p.YearJoined());
    }
    if (!std::is_sorted(joined.begin(), joined.end()))  // players mostly keep the order of their ids
        std::sort(joined.begin(), joined.end());

    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = m_pTeams[t];
        // A player listed in several slots is credited once per slot; an id
        // that no player holds credits nothing.
        for (const CohesionSlot& s : kSlots) {
            const int id = team.DepthSlot(s.slot);
            if (id == 0) continue;
            auto it = std::lower_bound(joined.begin(), joined.end(), std::make_pair(id, INT_MIN));
            for (; it != joined.end() && it->first == id; ++it)
                sums[t][s.unit] += static_cast<long long>(year + s.offset - it->second) * s.multiplier;
        }
        const int c = static_cast<int>(team.CampMinutes(6) / 1.6);
        int f = c <= 100 ? 100 - (100 - c) / 6 : 100 + (c - 100) / 6;
        f = std::clamp(f, 86, 115);
        for (long long& sum : sums[t]) sum = sum * f / 100;
    }

    for (int unit = 0; unit < 4; ++unit) {
        long long best = 0;
        for (int t = 0; t < teams; ++t) best = std::max(best, sums[t][unit]);
        for (int t = 0; t < teams; ++t)
            m_pTeams[t].SetCohesion(unit, best > 0 ? static_cast<int>(sums[t][unit] * 100 / best) : 0);
    }
}
