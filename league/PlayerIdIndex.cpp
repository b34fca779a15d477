#include "league/PlayerIdIndex.h"

#include "league/LeagueLogic.h"

PlayerIdIndex::PlayerIdIndex(const CLeagueLogic& logic) {
    const int players = logic.m_pCounts ? logic.m_pCounts->Players() : 0;
    m_byId.reserve(static_cast<size_t>(std::max(players, 0)));
    for (int i = 0; i < players; ++i) m_byId.emplace_back(logic.m_pPlayers[i].Id(), i);
    if (!std::is_sorted(m_byId.begin(), m_byId.end()))  // players mostly keep the order of their ids
        std::sort(m_byId.begin(), m_byId.end());
}
