// A franchise's prestige: its all-time winning share, playoff wins counting double, plus its
// playoff appearances, championship games and titles; scaled so that the most prestigious
// franchise has 100. A league in which no team has any result yet rates every team 50.
#include "ai/ComputerManager.h"

#include <algorithm>

TeamPrestige CComputerManager::ComputeTeamPrestige() const {
    const CLeagueLogic& L = m_logic;
    const int teams = std::clamp(L.m_pLeagueState->TeamCount(), 0, 32);
    long long raw[32] = {};
    long long highest = 0;
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = L.m_pTeams[t];
        const long long wins = team.RegularSeasonWins();
        long long r = 0;
        if (wins > 0) {
            const long long playoffWins = team.PlayoffWins();
            r = (100 * wins + 200 * playoffWins) / (wins + team.RegularSeasonLosses() + playoffWins);
            r = std::min(r, 100LL);
        }
        r += 5LL * team.PlayoffAppearances() + 2LL * team.ChampionshipGames() + 10LL * team.Championships();
        raw[t] = r;
        highest = std::max(highest, r);
    }
    TeamPrestige prestige;
    for (int t = 0; t < teams; ++t) prestige.value[t] = highest >= 1 ? static_cast<int>(raw[t] * 100 / highest) : 50;
    return prestige;
}
