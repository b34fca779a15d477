#include "ai/DepthChartWords.h"

#include <algorithm>

namespace {

// Slot kinds of slots 0-62, in the order of the chart.
constexpr int kSlotKind[DepthWord::kSlots] = {
    1,  1,  1,  // quarterbacks
    2,  2,  2,  // running backs
    3,  3,  // fullbacks
    4,  4,  4,  // tight ends
    5,  5,  5,  5,  // flankers, split ends
    8,  8,  7,  7,  6,  6,  7,  7,  8, 8,  // LT, LG, C, RG, RT
    18, 18, 18,  // situational backs
    9,  10, 10,  // punter, field goals, kickoffs
    17, 17, 17, 17,  // returners
    11, 11, 12, 12, 12, 12, 11, 11,  // ends and tackles
    11, 12, 12, 11,  // passing-situation front
    14, 14, 13, 13, 13, 13, 14, 14,  // linebackers
    15, 15, 15, 15,  // corners, nickel, dime
    16, 16, 16, 16,  // safeties
};

}  // namespace

int DepthSlotKind(int word) {
    const int s = word - DepthWord::kFirst;
    return s >= 0 && s < DepthWord::kSlots ? kSlotKind[s] : 0;
}

bool PlayersInIdOrder(const CLeagueLogic& logic) {
    const PlayerRecord* const all = logic.m_pPlayers;
    const int players = logic.m_pCounts->Players();
    if (players < 2) return true;
    int previous = all[0].Id();
    for (int i = 1; i < players; ++i) {
        const int id = all[i].Id();
        if (id < previous) return false;
        previous = id;
    }
    return true;
}

void ResolveDepthChart(const CLeagueLogic& logic, int team, bool teamOnly, int index[DepthWord::kSlots]) {
    ResolveDepthChart(logic, team, teamOnly, index, PlayersInIdOrder(logic));
}

void ResolveDepthChart(const CLeagueLogic& logic, int team, bool teamOnly, int index[DepthWord::kSlots],
                       bool playersInIdOrder) {
    const TeamRecord& rec = logic.m_pTeams[team];
    const PlayerRecord* const all = logic.m_pPlayers;
    const int players = logic.m_pCounts->Players();
    for (int s = 0; s < DepthWord::kSlots; ++s) index[s] = -1;

    // Players are mostly kept in the order of their ids: then each slot's player is found by a
    // binary search over the league; the last player holding an id (of the team, when asked)
    // wins, as the look-up by id does.
    if (playersInIdOrder) {
        // Ids mostly run without gaps from the first player's: the player at the id's own place is
        // tried before the search, and the end of the id's run is the same either way.
        const long long lowest = players > 0 ? all[0].Id() : 0;
        for (int s = 0; s < DepthWord::kSlots; ++s) {
            const int id = rec.DepthSlot(s);
            if (id == 0) continue;
            const long long place = id - lowest;
            const PlayerRecord* hi;
            if (place >= 0 && place < players && all[place].Id() == id) {
                hi = all + place + 1;
                while (hi != all + players && hi->Id() == id) ++hi;
            } else {
                hi = std::upper_bound(all, all + players, id, [](int v, const PlayerRecord& p) { return v < p.Id(); });
            }
            for (const PlayerRecord* p = hi; p != all && (p - 1)->Id() == id; --p) {
                if (!teamOnly || (p - 1)->Team() == team) {
                    index[s] = static_cast<int>(p - 1 - all);
                    break;
                }
            }
        }
        return;
    }

    // Otherwise sorted (id, slot) pairs; each player is then looked up by binary search.
    struct Pair {
        int id, slot;
    };
    Pair pairs[DepthWord::kSlots];
    int n = 0;
    for (int s = 0; s < DepthWord::kSlots; ++s) {
        const int id = rec.DepthSlot(s);
        if (id != 0) pairs[n++] = {id, s};
    }
    if (n == 0) return;
    std::sort(pairs, pairs + n, [](const Pair& a, const Pair& b) { return a.id < b.id; });
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = all[i];
        if (teamOnly && p.Team() != team) continue;
        const int id = p.Id();
        const Pair* it = std::lower_bound(pairs, pairs + n, id, [](const Pair& a, int v) { return a.id < v; });
        for (; it != pairs + n && it->id == id; ++it) index[it->slot] = i;
    }
}
