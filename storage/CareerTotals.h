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
#include <iterator>
#include <utility>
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

namespace CareerLineWords {
constexpr int kLongest[] = {kStatPassLong, kStatRushLong, kStatReceivingLong, kStatFieldGoalLong, kStatPuntLong};
using Longest = std::make_index_sequence<std::size(kLongest)>;

// Four words added, which the compiler makes one vector add: the tables never overlap.
inline void AddFour(int32_t* __restrict totals, const int32_t* __restrict words) {
    totals[0] += words[0];
    totals[1] += words[1];
    totals[2] += words[2];
    totals[3] += words[3];
}
template <int First, size_t... Step>
inline void AddSteps(int32_t* __restrict totals, const int32_t* __restrict words, std::index_sequence<Step...>) {
    (AddFour(totals + First + 4 * static_cast<int>(Step), words + First + 4 * static_cast<int>(Step)), ...);
}
template <size_t... K>
inline void TakeBest(int32_t* kept, const int32_t* totals, const int32_t* words, std::index_sequence<K...>) {
    ((kept[K] = std::max(totals[kLongest[K]], words[kLongest[K]])), ...);
}
template <int First, int End, size_t... K>
inline void PutBest(int32_t* totals, const int32_t* kept, std::index_sequence<K...>) {
    ((kLongest[K] >= First && kLongest[K] < End ? void(totals[kLongest[K]] = kept[K]) : void()), ...);
}
}  // namespace CareerLineWords

// Adds the words First..End-1 of a game line to totals, which hold a whole line's words: the
// longest-play statistics among them keep the best, the others add up. The bounds are
// constants of each caller, so the sum is spelt out as a few vector adds with no loop.
template <int First, int End>
inline void AddLineWords(int32_t* __restrict totals, const PlayerSeasonLine& line) {
    using namespace CareerLineWords;
    constexpr size_t kSteps = static_cast<size_t>(End - First) / 4;
    const int32_t* __restrict words = line.w;
    // The bests are taken before the adds change the totals.
    int32_t kept[std::size(kLongest)];
    TakeBest(kept, totals, words, Longest());
    AddSteps<First>(totals, words, std::make_index_sequence<kSteps>());
    for (int w = First + 4 * static_cast<int>(kSteps); w < End; ++w) totals[w] += words[w];
    PutBest<First, End>(totals, kept, Longest());
}

// Every player's career totals at once, for the record books: over all teams, and over his
// games for the team he is with now (all teams again when he is with none). Each archive is
// opened once; one that is missing or damaged shows its message once and is left out.
struct EveryCareerTotals {
    std::vector<PlayerSeasonLine> allTeams;
    std::vector<PlayerSeasonLine> ownTeam;
};
void LoadEveryCareerTotals(CLeagueLogic& logic, EveryCareerTotals& out);

// The parts of those totals, for a reader that walks the players itself. The current season:
// the player's lines summed into allTeams, those with the team he is with now into ownTeam;
// false, both left zero, when his lines lie outside the table.
bool CurrentSeasonTotals(const CLeagueLogic& logic, int player, PlayerSeasonLine& allTeams, PlayerSeasonLine& ownTeam);
// The archived seasons, only for the players who have one: row[player] is his line in the two
// tables, -1 without an archived season. ownTeam counts the team he is with now, whatever it is.
struct ArchivedCareerTotals {
    std::vector<int> row;
    std::vector<PlayerSeasonLine> allTeams;
    std::vector<PlayerSeasonLine> ownTeam;
};
void LoadArchivedCareerTotals(CLeagueLogic& logic, ArchivedCareerTotals& out);
