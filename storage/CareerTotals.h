#pragma once
// Career totals of a player: his statistics over his whole career, or over his games for one
// team, from his 16 game lines of the current season and from the season archives of the save
// (one file per finished season, K.<year>, each a table of 59-value game lines).
//
//   CCareerTotals totals;
//   totals.Load(logic, player, 99);        // 99: all teams; 0-31: games for that team
//   totals.m_total.Stat(kStatRushYards); totals.m_gamesByTeam[t];
//
// The longest-play statistics (IsLongestStat) keep the career's best game, the others add up.
// The games-by-team counts cover every team he played for, whatever team was asked for.
#include <algorithm>
#include <vector>

#include "league/LeagueLogic.h"
#include "league/PlayerRecord.h"

class CCareerTotals {
public:
    static constexpr int kAllTeams = 99;

    PlayerSeasonLine m_total{};
    int m_gamesByTeam[32] = {};

    // Reads the player's lines through the rules object's block pointers and the current save
    // path. A missing or damaged archive shows its message once and ends the reading: the
    // totals then hold what was added before it.
    void Load(CLeagueLogic& logic, int player, int team);

    // Adds one game line under the team filter.
    void AddLine(const PlayerSeasonLine& line, int team);
    void Clear();
};

// Adds the words first..end-1 of a game line to totals, which hold a whole line's words: the
// longest-play statistics among them keep the best, the others add up. Inline, so that the
// bounds of each caller are constants: the sum is then a few vector adds.
inline void AddLineWords(int32_t* __restrict totals, const PlayerSeasonLine& line, int first, int end) {
    constexpr int kLongest[] = {kStatPassLong, kStatRushLong, kStatReceivingLong, kStatFieldGoalLong, kStatPuntLong};
    int32_t kept[5];
    for (int k = 0; k < 5; ++k) kept[k] = std::max(totals[kLongest[k]], line[kLongest[k]]);
    // Four words a step, which the compiler makes one vector add: the tables never overlap.
    const int32_t* __restrict words = line.w;
    int w = first;
    for (; w + 4 <= end; w += 4) {
        totals[w] += words[w];
        totals[w + 1] += words[w + 1];
        totals[w + 2] += words[w + 2];
        totals[w + 3] += words[w + 3];
    }
    for (; w < end; ++w) totals[w] += words[w];
    for (int k = 0; k < 5; ++k)
        if (kLongest[k] >= first && kLongest[k] < end) totals[kLongest[k]] = kept[k];
}

// Every player's career totals at once, for the record books: over all teams, and over his
// games for the team he is with now (all teams again when he is with none). Each archive is
// opened once; one that is missing or damaged shows its message once and is left out.
struct EveryCareerTotals {
    std::vector<PlayerSeasonLine> allTeams;
    std::vector<PlayerSeasonLine> ownTeam;
};
void LoadEveryCareerTotals(CLeagueLogic& logic, EveryCareerTotals& out);
