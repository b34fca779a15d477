/*
 * Builds the playoff bracket one round at a time in the league's schedule. SchedulePlayoffRound
 * acts on the current stage: at the wild card it has FixSeeds rank the teams and store seeds and
 * ranks in the league state, and later rounds read those words back. From the second round on, the
 * pairings come from the scores in the previous round's schedule cells, so a round must be played
 * before the next one is scheduled. Along the way it credits playoff appearances and notes in the
 * newest history record how far a team has come.
 */
#include "season/PlayoffSchedule.h"

#include <algorithm>

#include "season/Standings.h"
#include "season/WeatherAndGate.h"

namespace {
// A cell lies one below its stage: Pair writes cell + 1, here 23, as the stage.
constexpr int kWildCardCell = 22;
}

// Anything but exactly twelve seeded teams counts as not stored, so an incomplete set is worked
// out afresh.
bool CPlayoffSchedule::SeedsStored() const {
    int seeded = 0;
    for (int t = 0; t < 32; ++t) seeded += (*m_logic.m_pLeagueState)[kSeedWord + t] > 0;
    return seeded == 2 * kSeeds;
}

void CPlayoffSchedule::FixSeeds() {
    // Cleared first: the ranking below must flip its own coins, not reuse older ranks.
    LeagueState& ls = *m_logic.m_pLeagueState;
    for (int t = 0; t < 32; ++t) {
        ls[kSeedWord + t] = 0;
        ls[kRankWord + t] = 0;
    }
    CStandings standings(m_logic);
    standings.m_nRegularSeason = 1;
    standings.ComputeStandings();
    const int n = std::min(32, static_cast<int>(ls.TeamCount()));
    int count[3] = {};
    // Walking the ranks upward hands out the seeds in order within a conference. If ranks 1, 2 and
    // 4 are in conference 2 and rank 3 in conference 1, the former get seeds 1, 2 and 3 and the
    // latter seed 1. Teams without a seed still get their rank stored.
    for (int rank = 1; rank <= n; ++rank)
        for (int t = 0; t < n; ++t) {
            if (standings.m_table[t].LeagueRank() != rank) continue;
            ls[kRankWord + t] = rank;
            const int c = m_logic.m_pSettings->Conference(t) == 2 ? 2 : 1;
            if (count[c] < kSeeds) ls[kSeedWord + t] = ++count[c];
        }
}

// The caller's array needs seven elements: seeds use indexes 1-6, and index 0 stays -1.
void CPlayoffSchedule::Seeds(int conference, int* seeds) const {
    std::fill(seeds, seeds + kSeeds + 1, -1);
    const LeagueState& ls = *m_logic.m_pLeagueState;
    for (int t = 0; t < 32; ++t) {
        const int s = ls[kSeedWord + t];
        const int c = m_logic.m_pSettings->Conference(t) == 2 ? 2 : 1;
        if (c == conference && s >= 1 && s <= kSeeds) seeds[s] = t;
    }
}

void CPlayoffSchedule::Pair(int cell, int home, int away, int site) {
    for (int side = 0; side < 2; ++side) {
        const int t = side == 0 ? home : away;
        ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(t, cell)];
        e.SetStage(cell + 1);
        // Without a site the home team gets 0 and the away team 1; a given site is written to both
        // entries.
        e.SetSite(site >= 0 ? site : side);
        e.SetOpponent(side == 0 ? away : home);
    }
}

// Equal scores are a win for neither team.
bool CPlayoffSchedule::Won(int team, int cell) const {
    const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(team, cell)];
    return e.PointsFor() > e.PointsAgainst();
}

// Adds to running totals, so it may run once per team and season; the wild-card round calls it for
// all six seeds, including the two that sit the round out.
void CPlayoffSchedule::Appearance(int team) {
    m_logic.m_pTeams[team][TeamRecord::kPlayoffAppearances] += 1;
    for (int i = 0; i < m_logic.m_pCounts->Coaches(); ++i)
        if (m_logic.m_pCoaches[i].Team() == team)
            m_logic.m_pCoaches[i].SetPlayoffAppearances(m_logic.m_pCoaches[i].PlayoffAppearances() + 1);
    for (int i = 0; i < m_logic.m_pCounts->Scouts(); ++i)
        if (m_logic.m_pScouts[i].Team() == team)
            m_logic.m_pScouts[i].SetPlayoffAppearances(m_logic.m_pScouts[i].PlayoffAppearances() + 1);
}

void CPlayoffSchedule::Reached(int team, int round) { m_logic.m_pSeasonHistories[0].SetPlayoffResult(team, round); }

void CPlayoffSchedule::SchedulePlayoffRound(CWeatherAndGate& gate) {
    const int stage = m_logic.m_pLeagueState->Stage();
    if (stage < kStageWildCard || stage > kStageChampionship) return;
    // Seeds of an older save that kept none are worked out again from the standings.
    if (stage == kStageWildCard || !SeedsStored()) FixSeeds();
    const LeagueState& ls = *m_logic.m_pLeagueState;

    if (stage == kStageChampionship) {
        int champions[2], found = 0;
        for (int t = 0; t < 32 && found < 2; ++t) {
            // A team's entry must be a real game of that stage before its score counts. The scan
            // goes by team number, so the lower-numbered winner becomes champions[0], the home
            // side.
            const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(t, kStageConferenceFinal - 1)];
            if (e.Stage() == kStageConferenceFinal && e.HasGame() && Won(t, kStageConferenceFinal - 1))
                champions[found++] = t;
        }
        if (found < 2) return;
        const int homeCity = m_logic.m_pTeams[champions[0]].City();
        int city = gate.PickNeutralCity(m_logic.m_pCities[homeCity].Region());
        if (city < 0) city = homeCity;  // no city without a team at all: the first champion's city
        // The offset of 2 keeps a city number, even city 0, apart from the plain home and away
        // sites 0 and 1.
        Pair(kStageChampionship - 1, champions[0], champions[1], city + 2);
        for (int t : champions) {
            Reached(t, 4);
            m_logic.m_pTeams[t][TeamRecord::kChampionshipGames] += 1;
        }
        return;
    }

    for (int conference = 1; conference <= 2; ++conference) {
        int S[kSeeds + 1];
        Seeds(conference, S);
        // A conference with a seed missing gets no games, because -1 would be used as a team index
        // below.
        if (std::count(S + 1, S + kSeeds + 1, -1) > 0) continue;
        if (stage == kStageWildCard) {
            Pair(kWildCardCell, S[3], S[6]);
            Pair(kWildCardCell, S[4], S[5]);
            for (int k = 1; k <= kSeeds; ++k) {
                Appearance(S[k]);
                Reached(S[k], 1);
            }
        } else if (stage == kStageConferenceSemifinal) {
            const int w36 = Won(S[3], kWildCardCell) ? S[3] : S[6];
            const int w45 = Won(S[4], kWildCardCell) ? S[4] : S[5];
            // The first seed meets the lowest seed left.
            if (ls[kSeedWord + w45] < ls[kSeedWord + w36]) {
                Pair(kStageConferenceSemifinal - 1, S[1], w36);
                Pair(kStageConferenceSemifinal - 1, S[2], w45);
            } else {
                Pair(kStageConferenceSemifinal - 1, S[1], w45);
                Pair(kStageConferenceSemifinal - 1, S[2], w36);
            }
            for (int t : {S[1], S[2], w36, w45}) Reached(t, 2);
        } else {
            const int cell = kStageConferenceSemifinal - 1;
            // Seeds 1 and 2 played in different semifinals, so following these two finds both
            // winners. The opponent is read from the schedule because it depended on the wild-card
            // results.
            auto survivor = [&](int seed) {
                return Won(seed, cell)
                    ? seed
                    : static_cast<int>(m_logic.m_pSchedule[ScheduleEntry::Index(seed, cell)].Opponent());
            };
            const int v1 = survivor(S[1]), v2 = survivor(S[2]);
            if (v1 < 0 || v1 >= 32 || v2 < 0 || v2 >= 32) continue;
            // The team with the better stored league rank is at home.
            if (ls[kRankWord + v1] <= ls[kRankWord + v2]) Pair(kStageConferenceFinal - 1, v1, v2);
            else Pair(kStageConferenceFinal - 1, v2, v1);
            Reached(v1, 3);
            Reached(v2, 3);
        }
    }
}
