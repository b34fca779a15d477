#pragma once
// The league's players by id, for a rule that looks many ids up in a row (the starters of every
// team's depth chart, before every game): one walk over the league, then each id is found
// without a walk. It holds while nobody joins or leaves the league and no id changes.
//
// Ids are mostly a dense run (a new league numbers its players in order), and are then found
// through a table indexed by the id, chained through the players sharing one; ids spread wide
// are kept sorted and found by a binary search.
#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

class CLeagueLogic;

class PlayerIdIndex {
public:
    explicit PlayerIdIndex(const CLeagueLogic& logic);

    // Calls f(player) for every player holding the id, in league order.
    template <typename F>
    void ForEach(int id, F&& f) const {
        if (m_dense) {
            const long long slot = static_cast<long long>(id) - m_lowest;
            if (slot < 0 || slot >= static_cast<long long>(m_first.size())) return;
            for (int p = m_first[static_cast<size_t>(slot)]; p >= 0; p = m_next[static_cast<size_t>(p)]) f(p);
            return;
        }
        auto it = std::lower_bound(m_byId.begin(), m_byId.end(), std::make_pair(id, INT_MIN));
        for (; it != m_byId.end() && it->first == id; ++it) f(it->second);
    }

private:
    bool m_dense = false;
    int m_lowest = 0;  // the lowest id
    std::vector<int> m_first;  // by id - m_lowest: the first player holding it, -1 none
    std::vector<int> m_next;  // by player: the next player holding his id, -1 none
    std::vector<std::pair<int, int>> m_byId;  // ids spread wide: id, player; by id, then league order
};
