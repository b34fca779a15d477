#pragma once
// The league's players by id, for a rule that looks many ids up in a row (the starters of every
// team's depth chart): one walk over the league, then a binary search per id in place of a walk
// per id. It holds while nobody joins or leaves the league and no id changes.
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
        auto it = std::lower_bound(m_byId.begin(), m_byId.end(), std::make_pair(id, INT_MIN));
        for (; it != m_byId.end() && it->first == id; ++it) f(it->second);
    }

private:
    std::vector<std::pair<int, int>> m_byId;  // id, player index; by id, then league order
};
