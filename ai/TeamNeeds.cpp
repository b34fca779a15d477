// What a roster lacks, as the team's own scouts see it: the one group a trade should bring, the
// strength of every unit against the league, the weakest starter and reserve a free agent could
// replace, and how much a team's weighted depth changes when players come and go.
//
// Ratings are the scouted 0-100 values; on equal ratings the first player in player order is
// taken, which never changes a sum.
#include "ai/ComputerManager.h"
#include "league/ScoutedRatings.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr int kGroups = 16;

// By position group 1-16 (index 0 unused).
constexpr int kNeededCount[17] = {0, 2, 2, 1, 2, 3, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};
constexpr int kStarters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};
constexpr int kReservesNeeded[17] = {0, 2, 2, 1, 2, 3, 1, 2, 2, 0, 0, 2, 2, 2, 2, 3, 2};
constexpr int kPayThreshold[17] = {0, 12, 7, 3, 4, 7, 5, 5, 7, 1, 1, 7, 5, 7, 7, 7, 4};  // minimum-salary units
constexpr int kDepthCounted[17] = {0, 3, 4, 2, 2, 5, 2, 4, 4, 1, 1, 4, 4, 2, 3, 4, 4};
constexpr int kStartersCounted[17] = {0, 1, 2, 1, 1, 3, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};
constexpr int kStarterWeight[17] = {0, 8, 6, 2, 3, 5, 3, 5, 7, 1, 1, 7, 6, 4, 4, 5, 3};
constexpr int kMaxDepth = 5;

// Units 0-13 of the needs table: the groups without punters and kickers.
constexpr int kUnitGroup[TeamNeedsTable::kUnits] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16};

constexpr int kQuarterback = 1, kFullback = 3, kTightEnd = 4, kCenter = 6, kTackle = 8;
constexpr int kPunter = 9, kKicker = 10, kDefensiveTackle = 12, kInsideLinebacker = 13, kSafety = 16;

bool ValidGroup(int g) { return g >= 1 && g <= kGroups; }

bool ThreeManLine(const CLeagueLogic& L, int t) { return L.m_pTeams[t].FourThreeFront() == 0; }

int StartersOf(const CLeagueLogic& L, int t, int g) {
    return g == kInsideLinebacker && ThreeManLine(L, t) ? 2 : kStarters[g];
}

int ReservesNeededOf(const CLeagueLogic& L, int t, int g) {
    return g == kDefensiveTackle && ThreeManLine(L, t) ? 1 : kReservesNeeded[g];
}

int TeamCount(const CLeagueLogic& L) { return std::clamp(L.m_pLeagueState->TeamCount(), 0, 32); }

// The highest values of a group, kept in descending order; later equal values go behind.
struct TopValues {
    int value[kMaxDepth];
    int count = 0;
    void Add(int v) {
        int at = count;
        while (at > 0 && value[at - 1] < v) --at;
        if (at >= kMaxDepth) return;
        for (int k = std::min(count, kMaxDepth - 1); k > at; --k) value[k] = value[k - 1];
        value[at] = v;
        count = std::min(count + 1, kMaxDepth);
    }
};

}  // namespace

int TeamNeedsTable::GroupOfUnit(int u) { return u >= 0 && u < kUnits ? kUnitGroup[u] : 0; }

int CComputerManager::TeamTradeNeed(int t) const {
    const CLeagueLogic& L = m_logic;
    const TeamScoutView scout(L, t);
    long long sum[17] = {};
    int count[17] = {};
    int bestQuarterback = 0;
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() != t || p.ContractYears() <= 0 || !ValidGroup(g)) continue;
        const int r = scout.Rating(i);
        ++count[g];
        sum[g] += r;
        if (g == kQuarterback) bestQuarterback = std::max(bestQuarterback, r);
    }
    // A missing player counts as a poor one.
    for (int g = 2; g <= kGroups; ++g) {
        if (count[g] >= kNeededCount[g]) continue;
        sum[g] += 35LL * (kNeededCount[g] - count[g]);
        count[g] = kNeededCount[g];
    }
    // Only the starting quarterback matters, and a team without a good one needs one first.
    sum[kQuarterback] = bestQuarterback - 10;
    count[kQuarterback] = 1;

    int need = kTackle;
    long long lowest = 999;
    for (int g = 1; g <= kGroups; ++g) {
        if (g == kPunter || g == kKicker) continue;
        const long long average = sum[g] / count[g];
        if (average < lowest) {
            lowest = average;
            need = g;
        }
    }
    return need;
}

void TeamNeedsTable::Unit::Add(int r) {
    if (ranked < 2) {
        best[ranked++] = r;
        if (ranked == 2 && best[1] > best[0]) std::swap(best[0], best[1]);
    } else if (r > best[0]) {
        best[1] = best[0];
        best[0] = r;
    } else if (r > best[1]) {
        best[1] = r;
    }
    sum += r;
    ++count;
}

void TeamNeedsTable::Score(const CLeagueLogic& L, int teams, const Unit* const* units, int* const* rows) {
    for (int k = 0; k < kUnits; ++k) {
        const int g = kUnitGroup[k];
        long long starter[32] = {}, reserve[32] = {};
        for (int t = 0; t < teams; ++t) {
            const Unit& u = units[t][g];
            const int taken = std::min(u.ranked, StartersOf(L, t, g));
            long long top = 0;
            for (int j = 0; j < taken; ++j) top += u.best[j];
            starter[t] = top;
            reserve[t] = u.count > taken ? (u.sum - top) / (u.count - taken) : 0;
        }
        // Scaled against the league. When every team is alike there is nothing to scale: each
        // stands in the middle; when no team has a rated player each shows the greatest need.
        auto scale = [&](const long long* value, int slot, int offset) {
            long long hi = LLONG_MIN, lo = LLONG_MAX;
            for (int t = 0; t < teams; ++t) hi = std::max(hi, value[t]), lo = std::min(lo, value[t]);
            for (int t = 0; t < teams; ++t) {
                if (!rows[t]) continue;
                long long v = 0;
                if (hi > 0) v = hi == lo ? 50 : (value[t] - lo) * 100 / (hi - lo);
                rows[t][slot] = static_cast<int>(v) + offset;
            }
        };
        scale(starter, k, 0);
        scale(reserve, kUnits + k, 30);
        // Fullbacks, tight ends and centres matter less; a reserve quarterback less still; an
        // inside linebacker more.
        for (int t = 0; t < teams; ++t) {
            int* s = rows[t];
            if (!s) continue;
            if (g == kFullback || g == kTightEnd || g == kCenter) {
                s[k] += 20;
                s[kUnits + k] += 20;
            }
            if (g == kQuarterback) s[kUnits + k] += 15;
            if (g == kInsideLinebacker) {
                s[k] -= 10;
                s[kUnits + k] -= 5;
            }
        }
    }
}

void CComputerManager::ComputeTeamNeeds(TeamNeedsTable& needs) const {
    const CLeagueLogic& L = m_logic;
    const int teams = TeamCount(L);
    std::vector<TeamScoutView> scouts;
    scouts.reserve(static_cast<size_t>(teams));
    for (int t = 0; t < teams; ++t) scouts.emplace_back(L, t);

    std::vector<TeamNeedsTable::Unit> units(static_cast<size_t>(teams) * TeamNeedsTable::kGroupSlots);
    const TeamNeedsTable::Unit* teamUnits[32] = {};
    int* rows[32] = {};
    for (int t = 0; t < teams; ++t) {
        teamUnits[t] = &units[static_cast<size_t>(t) * TeamNeedsTable::kGroupSlots];
        rows[t] = needs.score[t];
    }
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int t = p.Team(), g = p.PositionGroup();
        if (t < 0 || t >= teams || !ValidGroup(g)) continue;
        units[static_cast<size_t>(t) * TeamNeedsTable::kGroupSlots + static_cast<size_t>(g)].Add(
            scouts[static_cast<size_t>(t)].Rating(i));
    }
    TeamNeedsTable::Score(L, teams, teamUnits, rows);
}

void CComputerManager::ComputeFreeAgencyNeeds(FreeAgencyNeeds& needs) const {
    const CLeagueLogic& L = m_logic;
    const int teams = TeamCount(L);
    const int unit = std::max(1, static_cast<int>(L.m_pLeagueState->MinimumSalaryUnit()));
    // Two starting places and five reserve places per team and group, filled in player order.
    struct Places {
        int starter[2];
        int starters = 0;
        int reserve[5];
        int reserves = 0;
    };
    std::vector<Places> places(static_cast<size_t>(teams) * 17);
    std::vector<TeamScoutView> scouts;
    scouts.reserve(static_cast<size_t>(teams));
    for (int t = 0; t < teams; ++t) scouts.emplace_back(L, t);
    const int players = L.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int t = p.Team(), g = p.PositionGroup();
        if (t < 0 || t >= teams || !ValidGroup(g) || p.Designation() == 1) continue;
        int pay = p.Salary(0) > 0 ? p.Salary(0) / unit : 0;
        if (pay < kPayThreshold[g]) pay = 0;
        const int r = scouts[static_cast<size_t>(t)].Rating(i);
        Places& at = places[static_cast<size_t>(t) * 17 + static_cast<size_t>(g)];
        // A starter is paid like one or plainly good enough.
        if (r > 19 && (pay > 0 || r > 29) && at.starters < 2) at.starter[at.starters++] = r;
        else if (at.reserves < 5) at.reserve[at.reserves++] = r;
    }
    // The n-th highest of the places holding a rating, or 0 when fewer than n do.
    auto nth = [](int* value, int count, int n) {
        std::sort(value, value + count, [](int a, int b) { return a > b; });
        int held = 0;
        for (int k = 0; k < count; ++k) held += value[k] > 0;
        return n >= 1 && held >= n ? value[n - 1] : 0;
    };
    for (int t = 0; t < 32; ++t)
        for (int g = 0; g <= kGroups; ++g) needs.starter[t][g] = needs.reserve[t][g] = 0;
    for (int t = 0; t < teams; ++t) {
        for (int g = 1; g <= kGroups; ++g) {
            Places& at = places[static_cast<size_t>(t) * 17 + static_cast<size_t>(g)];
            needs.starter[t][g] = nth(at.starter, at.starters, StartersOf(L, t, g));
            const int m = ReservesNeededOf(L, t, g);
            needs.reserve[t][g] = m == 0 ? needs.starter[t][g] : nth(at.reserve, at.reserves, m);
        }
    }
}

int CComputerManager::PlayerValueToTeam(int t, const int arriving[5], const int leaving[5]) const {
    const CLeagueLogic& L = m_logic;
    const int players = L.m_pCounts->Players();
    const TeamScoutView scout(L, t);
    auto valid = [players](int i) { return i >= 0 && i < players; };
    auto named = [&](const int* list, int i) { return std::find(list, list + 5, i) != list + 5; };

    // Roster value of a set: each group's depth places filled best first, 200 for an empty one.
    auto value = [&](const TopValues* top) {
        long long total = 0;
        for (int g = 1; g <= kGroups; ++g) {
            for (int j = 0; j < kDepthCounted[g]; ++j) {
                const long long v = j < top[g].count ? top[g].value[j] : 200;
                if (j < kStartersCounted[g]) {
                    total += g == kQuarterback ? v * 12 : v * kStarterWeight[g];
                } else {
                    const bool light = g == kFullback || g == kTightEnd || g == kCenter || g == kSafety;
                    total += light ? static_cast<long long>(v * 1.4) : v * 2;
                }
            }
        }
        return total;
    };
    auto place = [&](TopValues* top, int i) {
        const int g = L.m_pPlayers[i].PositionGroup();
        if (ValidGroup(g)) top[g].Add(static_cast<int>(2.4 * scout.Rating(i)) + 200);
    };

    TopValues before[17], after[17];
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t || p.ContractYears() == 0) continue;
        place(before, i);
        if (!named(leaving, i) && !named(arriving, i)) place(after, i);
    }
    // Each arriving player counts once, whatever his team or contract.
    for (int k = 0; k < 5; ++k) {
        const int i = arriving[k];
        if (valid(i) && std::find(arriving, arriving + k, i) == arriving + k) place(after, i);
    }
    return static_cast<int>(value(after) - value(before));
}

int CComputerManager::PlayerValueToTeam(int t, int arriving) const {
    const int in[5] = {arriving, 9999, 9999, 9999, 9999};
    const int out[5] = {9999, 9999, 9999, 9999, 9999};
    return PlayerValueToTeam(t, in, out);
}
