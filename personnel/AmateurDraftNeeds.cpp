// A team's row of the needs table during a draft, from units kept per team. The arithmetic is
// the needs table's own, step for step, so the row is the same to the last point.
#include "personnel/AmateurDraftNeeds.h"

#include <algorithm>
#include <climits>

#include "league/ScoutedRatings.h"

namespace {

// Starters by position group 1-16; an inside linebacker behind a three-man line has two.
constexpr int kStarters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};
constexpr int kFullback = 3, kTightEnd = 4, kCenter = 6, kQuarterback = 1, kInsideLinebacker = 13;

int StartersOf(const CLeagueLogic& L, int t, int g) {
    return g == kInsideLinebacker && L.m_pTeams[t].FourThreeFront() == 0 ? 2 : kStarters[g];
}

int TeamCount(const CLeagueLogic& L) { return std::clamp(L.m_pLeagueState->TeamCount(), 0, 32); }

}  // namespace

void DraftTeamNeeds::Forget(int team) {
    if (team >= 0 && team < static_cast<int>(m_teams.size())) m_teams[static_cast<size_t>(team)].known = false;
}

const DraftTeamNeeds::Team& DraftTeamNeeds::TeamUnits(int team) {
    Team& kept = m_teams[static_cast<size_t>(team)];
    if (kept.known) return kept;
    for (Unit& u : kept.unit) u = Unit();
    // A player who stayed with the team is judged as before: only arrivals are rated.
    m_before.swap(kept.members);
    kept.members.clear();
    kept.known = true;
    const TeamScoutView scout(m_logic, team);
    const int players = m_logic.m_pCounts->Players();
    size_t before = 0;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_logic.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() != team || g < 1 || g >= kGroupSlots) continue;
        while (before < m_before.size() && m_before[before].player < i) ++before;
        if (before < m_before.size() && m_before[before].player == i) kept.members.push_back(m_before[before]);
        else kept.members.push_back({i, scout.Rating(i), scout.FutureRating(i)});
        const int r = kept.members.back().current;
        Unit& u = kept.unit[g];
        if (u.ranked < 2) {
            u.best[u.ranked++] = r;
            if (u.ranked == 2 && u.best[1] > u.best[0]) std::swap(u.best[0], u.best[1]);
        } else if (r > u.best[0]) {
            u.best[1] = u.best[0];
            u.best[0] = r;
        } else if (r > u.best[1]) {
            u.best[1] = r;
        }
        u.sum += r;
        ++u.count;
    }
    return kept;
}

const std::vector<DraftTeamNeeds::Member>& DraftTeamNeeds::Members(int team) {
    static const std::vector<Member> kNone;
    const int teams = TeamCount(m_logic);
    if (static_cast<int>(m_teams.size()) != teams) m_teams.assign(static_cast<size_t>(teams), Team());
    if (team < 0 || team >= teams) return kNone;
    return TeamUnits(team).members;
}

void DraftTeamNeeds::Row(int team, int row[TeamNeedsTable::kScores]) {
    std::fill(row, row + TeamNeedsTable::kScores, 0);
    const int teams = TeamCount(m_logic);
    if (static_cast<int>(m_teams.size()) != teams) m_teams.assign(static_cast<size_t>(teams), Team());
    if (team < 0 || team >= teams) return;
    for (int t = 0; t < teams; ++t) TeamUnits(t);

    for (int k = 0; k < TeamNeedsTable::kUnits; ++k) {
        const int g = TeamNeedsTable::GroupOfUnit(k);
        long long starter[32] = {}, reserve[32] = {};
        for (int t = 0; t < teams; ++t) {
            const Unit& u = m_teams[static_cast<size_t>(t)].unit[g];
            const int taken = std::min(u.ranked, StartersOf(m_logic, t, g));
            long long top = 0;
            for (int j = 0; j < taken; ++j) top += u.best[j];
            starter[t] = top;
            reserve[t] = u.count > taken ? (u.sum - top) / (u.count - taken) : 0;
        }
        // Scaled against the league: alike teams stand in the middle, a league without a rated
        // player shows the greatest need everywhere.
        auto scale = [&](const long long* value, int offset) {
            long long hi = LLONG_MIN, lo = LLONG_MAX;
            for (int t = 0; t < teams; ++t) hi = std::max(hi, value[t]), lo = std::min(lo, value[t]);
            long long v = 0;
            if (hi > 0) v = hi == lo ? 50 : (value[team] - lo) * 100 / (hi - lo);
            return static_cast<int>(v) + offset;
        };
        int& starters = row[k];
        int& reserves = row[TeamNeedsTable::kUnits + k];
        starters = scale(starter, 0);
        reserves = scale(reserve, 30);
        if (g == kFullback || g == kTightEnd || g == kCenter) {
            starters += 20;
            reserves += 20;
        }
        if (g == kQuarterback) reserves += 15;
        if (g == kInsideLinebacker) {
            starters -= 10;
            reserves -= 5;
        }
    }
}
