// Team prestige from the all-time counters of the team record.
#include "ai/TeamPrestige.h"

#include <algorithm>

int RawTeamPrestige(const TeamRecord& team) {
    const long long wins = team.RegularSeasonWins();
    int raw = 0;
    if (wins > 0) {
        const long long playoffWins = team.PlayoffWins();
        const long long games = wins + team.RegularSeasonLosses() + playoffWins;
        raw = static_cast<int>(std::min<long long>(100, (100 * wins + 200 * playoffWins) / games));
    }
    return raw + 5 * team.PlayoffAppearances() + 2 * team.ChampionshipGames() + 10 * team.Championships();
}

void ComputeTeamPrestige(const CLeagueLogic& logic, TeamPrestige& out) {
    const int teams = std::clamp(static_cast<int>(logic.m_pLeagueState->TeamCount()), 0, 32);
    int raw[32] = {};
    int best = 0;
    for (int t = 0; t < teams; ++t) {
        raw[t] = RawTeamPrestige(logic.m_pTeams[t]);
        best = std::max(best, raw[t]);
    }
    for (int t = 0; t < teams; ++t) out.value[t] = best >= 1 ? static_cast<int>(raw[t] * 100LL / best) : 50;
}
