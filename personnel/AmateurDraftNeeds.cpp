// A team's row of the needs table during a draft, from units kept per team, scored by the needs
// table's own rule, so the row is the same to the last point.
#include "personnel/AmateurDraftNeeds.h"

#include <algorithm>

#include "league/ScoutedRatings.h"

namespace {

int TeamCount(const CLeagueLogic& L) { return std::clamp(L.m_pLeagueState->TeamCount(), 0, 32); }

}  // namespace

void DraftTeamNeeds::Forget(int team) {
    if (team >= 0 && team < static_cast<int>(m_teams.size())) m_teams[static_cast<size_t>(team)].known = false;
}

const DraftTeamNeeds::Team& DraftTeamNeeds::TeamUnits(int team) {
    Team& kept = m_teams[static_cast<size_t>(team)];
    if (kept.known) return kept;
    for (TeamNeedsTable::Unit& u : kept.unit) u = TeamNeedsTable::Unit();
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
        if (p.Team() != team || g < 1 || g >= TeamNeedsTable::kGroupSlots) continue;
        while (before < m_before.size() && m_before[before].player < i) ++before;
        if (before < m_before.size() && m_before[before].player == i) kept.members.push_back(m_before[before]);
        else kept.members.push_back({i, scout.Rating(i), scout.FutureRating(i)});
        kept.unit[g].Add(kept.members.back().current);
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
    const TeamNeedsTable::Unit* units[32] = {};
    int* rows[32] = {};
    for (int t = 0; t < teams; ++t) units[t] = TeamUnits(t).unit;
    rows[team] = row;
    TeamNeedsTable::Score(m_logic, teams, units, rows);
}
