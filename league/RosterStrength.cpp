// Roster strength: the summed ratings of a team's best starters, and the
// league-wide 0-100 scale the screens show.
#include "league/LeagueLogic.h"

#include <climits>

namespace {

// Starters counted per position group 1-16 (kickers and punters do not count).
constexpr int kStarters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 0, 0, 2, 2, 1, 2, 2, 2};
// Size of the local arrays in RosterStrength; once that many players of a team are collected,
// later records are not looked at.
constexpr int kMaxConsidered = 100;

}  // namespace

// Collects the team's players, then takes the best remaining ones group by group.
int CLeagueLogic::RosterStrength(int team) const {
    int rating[kMaxConsidered];
    int group[kMaxConsidered];
    bool taken[kMaxConsidered] = {};
    int n = 0;
    const int players = m_pCounts->Players();
    for (int i = 0; i < players && n < kMaxConsidered; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() != team || p.Designation() == 1) continue;
        rating[n] = p.Overall();
        group[n] = p.PositionGroup();
        ++n;
    }

    long long sum = 0;
    int found = 0;
    for (int g = 1; g <= 16; ++g) {
        for (int k = 0; k < kStarters[g]; ++k) {
            int best = -1;
            for (int j = 0; j < n; ++j) {
                if (taken[j] || group[j] != g) continue;
                // On equal ratings the earlier record wins.
                if (best < 0 || rating[j] > rating[best]) best = j;
            }
            // A group that is short of players adds nothing more, while the divisor below stays
            // the same, so gaps lower the strength.
            if (best < 0) break;
            taken[best] = true;
            ++found;
            sum += (g == 1 ? 3LL : 1LL) * rating[best];
        }
    }
    if (found == 0) return 0;
    // 22 starters, with the quarterback counted three times, make 24 shares. If all are rated 500,
    // this gives 125 and the function returns 100.
    long long strength = sum / 24 - 375;
    if (strength > 250) strength = 250;
    if (strength < 0) strength = 0;
    return static_cast<int>(strength * 4 / 5);  // strength / 1.25
}

void CLeagueLogic::ComputeRosterStrengths() {
    const int teams = m_pLeagueState->TeamCount() > 32 ? 32 : m_pLeagueState->TeamCount();
    const int year = m_pLeagueState->Year();
    const int phase = m_pLeagueState->Phase();
    const bool offSeason = phase >= kPhaseBeforeFreeAgency && phase != kPhaseBeforeTrainingCamp;
    // In the league's first year every team may be new, so none is left out of the scale then.
    const bool leagueHasAged = year != m_pSettings->FirstSeason(0);

    int s[32] = {};
    int lowest = INT_MAX, highest = INT_MIN;
    for (int t = 0; t < teams; ++t) {
        s[t] = RosterStrength(t);
        // A team founded this year has no roster yet during the off-season;
        // it would flatten everybody else's scale.
        const bool newTeam = m_pSettings->FirstSeason(t) == year && leagueHasAged && offSeason;
        if (newTeam) continue;
        if (s[t] < lowest) lowest = s[t];
        if (s[t] > highest) highest = s[t];
    }
    // Happens when no team was counted; without it the subtraction below would overflow.
    if (lowest > highest) lowest = highest = 0;
    int range = highest - lowest;
    if (range < 1) range = 1;
    for (int t = 0; t < 32; ++t) {
        if (t >= teams) {
            m_nRosterStrength[t] = 0;
            continue;
        }
        int diff = s[t] - lowest;
        // The weakest team therefore scores slightly above 0. With strengths from 60 to 100, it
        // gets 100 / 40 = 2 and a team at 90 gets 75. If all are equal, each gets 100.
        if (diff < 1) diff = 1;
        int scaled = diff * 100 / range;
        // A new team was left out of the range, so its own strength can lie above the highest.
        if (scaled > 100) scaled = 100;
        if (scaled < 0) scaled = 0;
        m_nRosterStrength[t] = scaled;
    }
}
