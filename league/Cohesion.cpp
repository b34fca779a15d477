// Team cohesion: units whose depth-chart players have been together longer
// rate higher; the most cohesive team of each unit rates 100.
#include "league/Cohesion.h"
#include "league/LeagueLogic.h"

#include <algorithm>

#include "league/PlayerIdIndex.h"

namespace {

struct CohesionSlot {
    int slot;
    int unit;  // 0 passing, 1 offensive line, 2 defensive front, 3 secondary
    int offset;
    int multiplier;
};

constexpr CohesionSlot kCohesionSlots[] = {
    {0, 0, 7, 4},  {11, 0, 7, 2}, {12, 0, 7, 1}, {13, 0, 7, 2}, {14, 0, 7, 1}, {1, 0, 5, 1},  {3, 0, 5, 2},
    {4, 0, 5, 1},  {15, 1, 7, 5}, {17, 1, 7, 5}, {19, 1, 7, 7}, {21, 1, 7, 5}, {23, 1, 7, 5}, {6, 1, 5, 2},
    {7, 1, 5, 1},  {8, 1, 5, 2},  {9, 1, 5, 1},  {16, 1, 5, 1}, {18, 1, 5, 1}, {20, 1, 5, 1}, {49, 2, 7, 8},
    {35, 2, 5, 4}, {36, 2, 5, 1}, {37, 2, 5, 4}, {38, 2, 5, 2}, {39, 2, 5, 4}, {41, 2, 5, 4}, {43, 2, 5, 2},
    {44, 2, 5, 2}, {45, 2, 5, 2}, {46, 2, 5, 2}, {47, 2, 5, 4}, {48, 2, 5, 1}, {50, 2, 5, 1}, {51, 2, 5, 2},
    {53, 2, 5, 4}, {59, 3, 7, 6}, {55, 3, 5, 3}, {56, 3, 5, 3}, {57, 3, 5, 1}, {58, 3, 5, 1}, {60, 3, 5, 1},
    {61, 3, 5, 3},
};

static_assert(sizeof kCohesionSlots / sizeof kCohesionSlots[0] == StageCohesion::kSlots, "the slots cohesion reads");

// One team's weighted years together by unit, scaled by its camp minutes. `joined(player)` gives
// a player's year joined.
template <typename Joined>
void TeamSums(const CLeagueLogic& L, const PlayerIdIndex& ids, int t, int year, Joined&& joined, long long sums[4]) {
    const TeamRecord& team = L.m_pTeams[t];
    // A player listed in several slots is credited once per slot; an id that no player holds,
    // or only players who joined before 1800, credits nothing.
    for (const CohesionSlot& s : kCohesionSlots) {
        const int id = team.DepthSlot(s.slot);
        if (id == 0) continue;
        ids.ForEach(id, [&](int player) {
            const int j = joined(player);
            if (j > 1799) sums[s.unit] += static_cast<long long>(year + s.offset - j) * s.multiplier;
        });
    }
    const int c = static_cast<int>(team.CampMinutes(6) / 1.6);
    int f = c <= 100 ? 100 - (100 - c) / 6 : 100 + (c - 100) / 6;
    f = std::clamp(f, 86, 115);
    for (int unit = 0; unit < 4; ++unit) sums[unit] = sums[unit] * f / 100;
}

// Each unit scaled against the league's most cohesive team.
void SetCohesion(CLeagueLogic& L, int teams, const long long (*sums)[4]) {
    for (int unit = 0; unit < 4; ++unit) {
        long long best = 0;
        for (int t = 0; t < teams; ++t) best = std::max(best, sums[t][unit]);
        for (int t = 0; t < teams; ++t)
            L.m_pTeams[t].SetCohesion(unit, best > 0 ? static_cast<int>(sums[t][unit] * 100 / best) : 0);
    }
}

int TeamCount(const CLeagueLogic& L) { return std::min(L.m_pLeagueState->TeamCount(), 32); }

}  // namespace

void CLeagueLogic::UpdateTeamCohesion() {
    // Each depth-chart slot finds its players by id through the index.
    const PlayerIdIndex ids(*this);
    const int teams = TeamCount(*this), year = m_pLeagueState->Year();
    long long sums[32][4] = {};
    for (int t = 0; t < teams; ++t)
        TeamSums(
            *this, ids, t, year, [this](int player) { return m_pPlayers[player].YearJoined(); }, sums[t]);
    SetCohesion(*this, teams, sums);
}

StageCohesion::StageCohesion(const CLeagueLogic& logic)
    : m_readBy(static_cast<size_t>(logic.m_pCounts->Players())) {}

void StageCohesion::Forget(int player) {
    if (static_cast<size_t>(player) < m_readBy.size()) m_forgotten |= m_readBy[static_cast<size_t>(player)];
}

void StageCohesion::Update(CLeagueLogic& L, const PlayerIdIndex& ids) {
    const int teams = TeamCount(L), year = L.m_pLeagueState->Year();
    if (year != m_year || teams != m_teams) {
        for (Kept& k : m_kept) k.known = false;
        m_year = year;
        m_teams = teams;
    }
    long long sums[32][4];
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = L.m_pTeams[t];
        Kept& k = m_kept[t];
        bool same = k.known && (m_forgotten >> t & 1u) == 0 && k.camp == team.CampMinutes(6);
        for (int s = 0; s < kSlots && same; ++s) same = k.ids[s] == team.DepthSlot(kCohesionSlots[s].slot);
        if (!same) {
            std::fill(k.sums, k.sums + 4, 0);
            TeamSums(
                L, ids, t, year,
                [&](int player) {
                    if (static_cast<size_t>(player) < m_readBy.size()) m_readBy[static_cast<size_t>(player)] |= 1u << t;
                    return L.m_pPlayers[player].YearJoined();
                },
                k.sums);
            k.camp = team.CampMinutes(6);
            for (int s = 0; s < kSlots; ++s) k.ids[s] = team.DepthSlot(kCohesionSlots[s].slot);
            k.known = true;
        }
        std::copy(k.sums, k.sums + 4, sums[t]);
    }
    m_forgotten = 0;
    SetCohesion(L, teams, sums);
}
