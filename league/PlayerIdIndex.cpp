/*
 * Builds the id lookup in one of two forms, chosen by how widely the ids are spread; ForEach reads
 * m_dense to know which one was filled, and a league without players leaves both empty, so a
 * lookup calls nothing.
 */
#include "league/PlayerIdIndex.h"

#include "league/LeagueLogic.h"

PlayerIdIndex::PlayerIdIndex(const CLeagueLogic& logic) {
    const int players = logic.m_pCounts ? std::max(0, logic.m_pCounts->Players()) : 0;
    if (players == 0) return;
    int lowest = INT_MAX, highest = INT_MIN;
    for (int i = 0; i < players; ++i) {
        lowest = std::min(lowest, logic.m_pPlayers[i].Id());
        highest = std::max(highest, logic.m_pPlayers[i].Id());
    }
    const long long span = static_cast<long long>(highest) - lowest + 1;
    // The table may span four slots per player plus 1,024: 2,000 players allow 9,024 ids.
    m_dense = span <= 4LL * players + 1024;
    if (m_dense) {
        m_lowest = lowest;
        m_first.assign(static_cast<size_t>(span), -1);
        m_next.assign(static_cast<size_t>(players), -1);
        for (int i = players - 1; i >= 0; --i) {  // backwards, so that each chain runs in league order
            int& first = m_first[static_cast<size_t>(static_cast<long long>(logic.m_pPlayers[i].Id()) - lowest)];
            m_next[static_cast<size_t>(i)] = first;
            first = i;
        }
        return;
    }
    m_byId.reserve(static_cast<size_t>(players));
    for (int i = 0; i < players; ++i) m_byId.emplace_back(logic.m_pPlayers[i].Id(), i);
    std::sort(m_byId.begin(), m_byId.end());
}
