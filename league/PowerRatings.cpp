/*
 * Turns the grades of the regular season into a table of team against team, stretches it over
 * chains of common opponents and reduces each row to one results rating. ComputePowerRatings first
 * fills the direct cells and the opponent lists, because ForwardPass and BackwardPass both walk
 * those lists. Each cell packs weight, level and standing into one integer, and zero means no
 * link. StarterStrength does not use the table but reads the depth chart, and BlendPowerRating
 * mixes the two numbers by stage. ResultsRating has a meaningful value only after
 * ComputePowerRatings has run.
 */
#include "league/PowerRatings.h"

#include <algorithm>

namespace {

// Starter slots of the depth chart with their weights (4-3 front, 3-4 front).
struct StarterSlot {
    int slot;
    int weight43;
    int weight34;
};
// Slot 39 counts only in the 4-3 and slot 51 only in the 3-4. Both weight columns add up to 110,
// but StarterStrength divides by the weight it actually found, so empty slots do not lower the
// result.
constexpr StarterSlot kStarterSlots[] = {
    {0, 20, 20}, {3, 6, 6},  {6, 2, 2},  {8, 2, 2},  {11, 3, 3}, {12, 1, 1}, {13, 3, 3}, {15, 6, 6}, {17, 4, 4},
    {19, 2, 2},  {21, 4, 4}, {23, 5, 5}, {28, 1, 1}, {29, 1, 1}, {35, 6, 6}, {37, 5, 6}, {39, 5, 0}, {41, 6, 6},
    {47, 4, 4},  {49, 6, 5}, {51, 0, 5}, {53, 4, 4}, {55, 4, 4}, {56, 4, 4}, {59, 3, 3}, {61, 3, 3},
};

}  // namespace

// The clamp keeps loops over teams inside the arrays of kMaxTeams rows.
int CPowerRatings::TeamCount() const {
    return std::clamp(static_cast<int>(m_logic.m_pLeagueState->TeamCount()), 0, kMaxTeams);
}

void CPowerRatings::ComputePowerRatings() {
    const int n = TeamCount();
    for (auto& row : m_table) std::fill(row, row + kMaxTeams + 1, 0);
    std::fill(m_opponentCount, m_opponentCount + kMaxTeams, 0);

    for (int a = 0; a < n; ++a) {
        // Direct results; a second meeting takes the mean of the two.
        for (int week = ScheduleEntry::kFirstRegularWeek; week < ScheduleEntry::kFirstPlayoffWeek; ++week) {
            const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(a, week)];
            const int b = e.Opponent();
            // The opponent is checked before it is used as an index, and 17 is the room in a row
            // of m_opponents.
            if (!e.Played() || b < 0 || b >= n || b == a || m_opponentCount[a] >= 17) continue;
            // A rematch enters the opponent a second time, so the ageing below and both passes
            // visit that opponent twice.
            m_opponents[a][m_opponentCount[a]++] = b;
            int& cell = m_table[a][b];
            if (cell == 0) {
                cell = e.Grade();
            } else {
                const int sum = cell + e.Grade();
                // Halves round away from even (152): a sum of 305 gives 153, while 303 gives 151.
                cell = sum % 2 != 0 && sum > 303 ? (sum + 1) / 2 : sum / 2;
            }
        }
        // Older results count less: each is pulled toward even by its age in games.
        for (int k = m_opponentCount[a] - 1, age = 0; k >= 0; --k, ++age) {
            int& cell = m_table[a][m_opponents[a][k]];
            // The latest game has age 0 and stays as it is. A cell of 212 at age 5 gives 300, plus
            // 15 for rounding, and 315 / 30 = 10 takes it to 202.
            int d = (cell - kEven) * age;
            d += d > 0 ? 15 : -15;
            cell -= d / 30;
        }
    }
    // Each pass builds level p + 1 from level p, so the levels must run upward; the folding then
    // runs downward. Neither pass rewrites a direct result, since they write only at level 1 or
    // above.
    for (int p = 0; p <= 6; ++p) ForwardPass(p);
    for (int p = 6; p >= 2; --p) BackwardPass(p);

    for (int a = 0; a < n; ++a) {
        int score = 0;
        for (int b = 0; b < kMaxTeams; ++b) {
            const int v = m_table[a][b];
            if (v == 0) continue;
            score += Standing(v) > kEven ? 1 : Standing(v) < kEven ? -1 : 0;
        }
        // Maps the balance of better and worse standings to a percentage. With 32 teams, 31 better
        // gives 63 * 100 / 64 = 98, and 31 worse gives 1.
        m_table[a][kMaxTeams] = n > 0 ? (score + n) * 100 / (2 * n) : 0;
    }
}

// Links a to the opponents of the teams it is linked to at level p, one level further out.
void CPowerRatings::ForwardPass(int p) {
    const int n = TeamCount();
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            const int c = m_table[a][b];
            if (c <= 0 || Level(c) != p) continue;
            for (int k = 0; k < m_opponentCount[b]; ++k) {
                const int o = m_opponents[b][k];
                if (o == a) continue;
                const int x = m_table[a][o], y = m_table[b][o];
                if (x > 0 && Level(x) == p + 1) {
                    // A second route to o is averaged in, with the weights counting the routes
                    // already merged. With both weights 0 and standings 180, 160 and 170, this is
                    // (180 + 160 + 1 + 170) / 3 = 170, stored with weight 1.
                    const int h = Weight(x) + Weight(c) + 3;
                    m_table[a][o] = (Weight(x) + Weight(c) + 1) * 10000 + (p + 1) * 1000 +
                        ((Weight(c) + 1) * Standing(c) + Standing(y) + h / 2 + (Weight(x) + 1) * Standing(x)) / h;
                } else if (x == 0) {
                    // The first route adds the two margins over even: 180 and 160 give 188. The
                    // clamp keeps the standing above 0 and out of the level digit.
                    const int r = std::clamp(Standing(c) + Standing(y) - kEven, 1, 303);
                    m_table[a][o] = (p + 1) * 1000 + r;
                }
            }
        }
    }
}

// Folds the longer chains back into the shorter links they pass through.
void CPowerRatings::BackwardPass(int p) {
    const int n = TeamCount();
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            const int c = m_table[a][b];
            if (c <= 0 || Level(c) != p) continue;
            for (int k = 0; k < m_opponentCount[b]; ++k) {
                const int o = m_opponents[b][k];
                const int x = m_table[a][o];
                // Only links exactly one level shorter take in the longer chain.
                if (o == a || x <= 0 || Level(x) != p - 1) continue;
                const int h = Weight(x) + 3;
                m_table[a][o] = (Weight(x) + 1) * 10000 + (p - 1) * 1000 +
                    (Standing(c) + Standing(m_table[b][o]) + h / 2 + (Weight(x) + 1) * Standing(x)) / h;
            }
        }
    }
}

int CPowerRatings::StarterStrength(int team) const {
    const TeamRecord& t = m_logic.m_pTeams[team];
    const bool threeFour = t.FourThreeFront() == 0;
    if (!m_ids) m_ids = std::make_unique<PlayerIdIndex>(m_logic);
    // A player in several slots counts once per slot, as does every player holding the id.
    long long sum = 0, totalWeight = 0;
    for (const StarterSlot& s : kStarterSlots) {
        const int weight = threeFour ? s.weight34 : s.weight43;
        const int id = t.DepthSlot(s.slot);
        // An empty slot, or one the front does not use, adds neither rating nor weight.
        if (weight == 0 || id == 0) continue;
        m_ids->ForEach(id, [&](int player) {
            sum += static_cast<long long>(weight) * m_logic.m_pPlayers[player].Overall();
            totalWeight += weight;
        });
    }
    // An average rating of 500 gives 60. With no starter found the 0 is raised to 1 by the clamp.
    const long long strength = totalWeight > 0 ? (sum - 440 * totalWeight) / totalWeight : 0;
    return static_cast<int>(std::clamp<long long>(strength, 1, 99));
}

// With results 80 and starters 60, the rating moves from 60 through 70 and 75 to 78 as the stages
// pass.
int CPowerRatings::BlendPowerRating(int a, int b) const {
    const int stage = m_logic.m_pLeagueState->Stage();
    if (stage <= 7) return b;
    if (stage <= 9) return (a + b) / 2;
    if (stage <= 11) return (3 * a + b) / 4;
    return (9 * a + b) / 10;
}
