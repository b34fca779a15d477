// Contract restructuring by the computer teams, and the trade values of
// players and draft picks.
#include "league/LeagueLogic.h"

#include <algorithm>

#include "league/TransactionLog.h"

namespace {

// The limits are salaries in tenths of the minimum salary unit, veteran is a number of seasons,
// and the weights multiply the value in tenths.
struct TradeScale {
    int limitA, limitB, veteran, goodWeight, otherWeight;
};
// By position group 1-16.
constexpr TradeScale kTrade[17] = {
    {0, 0, 99, 0, 0},     {173, 25, 12, 70, 25}, {110, 22, 6, 40, 20}, {44, 14, 8, 9, 9},    {62, 18, 8, 9, 9},
    {107, 21, 8, 30, 20}, {72, 14, 11, 9, 9},    {74, 15, 11, 27, 20}, {96, 16, 11, 36, 25}, {24, 10, 12, 4, 3},
    {30, 11, 12, 4, 3},   {103, 20, 10, 38, 25}, {108, 19, 9, 34, 24}, {80, 16, 9, 26, 21},  {78, 16, 9, 24, 20},
    {112, 20, 9, 28, 20}, {68, 16, 10, 11, 15},
};

// s is the 1-based place in the round. In round 1 the two slopes meet: place 10 gives 190000 -
// 100000 = 90000 and place 11 gives 107600 - 17600 = 90000.
int DraftPickValueInDraft(int round, int s) {
    switch (round) {
    case 1:
        if (s == 1) return 350000;
        if (s == 2) return 260000;
        if (s == 3) return 190000;
        if (s <= 10) return 190000 - 10000 * s;
        return 107600 - 1600 * s;
    case 2: return 48000 - 600 * s;
    case 3: return 25000 - 200 * s;
    case 4: return 17000 - 110 * s;
    case 5: return 13000 - 95 * s;
    case 6: return 9500 - 83 * s;
    case 7: return 6500 - 83 * s;
    default: return 0;
    }
}

// Only round 1 differs from the values in the draft: place 1 is worth 210000 instead of 350000,
// place 10 is worth 120000 instead of 90000.
int DraftPickValueProjected(int round, int s) {
    if (round != 1) return DraftPickValueInDraft(round, s);
    if (s == 1) return 210000;
    if (s == 2) return 190000;
    if (s == 3) return 170000;
    if (s <= 10) return 160000 - 4000 * s;
    return 100000 - 1000 * s;
}

}  // namespace

// Turns salary above the minimum into a bonus spread over a longer contract, for players the
// computer teams rate well enough to keep.
void CLeagueLogic::RestructureComputerContracts() {
    LeagueState& ls = *m_pLeagueState;
    const int teams = std::min(ls.TeamCount(), 32);
    const int players = m_pCounts->Players();
    const int minUnit = MinSalary(0);
    for (int t = 0; t < teams; ++t) {
        if (t == ls.UserTeam()) continue;
        for (int i = 0; i < players; ++i) {
            PlayerRecord& p = m_pPlayers[i];
            if (p.Team() != t || p.Designation() != 0 || p.ContractYears() <= 0) continue;
            int weeksOut = p.WeeksOut();
            // A value of 1000 or more carries an offset on top of the weeks: 1003 counts as 3.
            if (weeksOut >= 1000) weeksOut -= 1000;
            if (weeksOut >= 10) continue;
            const int c = ScoutedRating(t, i);
            if (!(c >= 50 || (c >= 37 && p.PositionGroup() == kGroupQB))) continue;
            const int e = p.Experience();
            const int minimum = MinSalary(e);
            if (p.Salary(0) <= minimum + 4 * minUnit) continue;

            // The demand lands in DemandSalary, which is not local and is reworked in place below,
            // so no other demand may be computed before the contract is written.
            ComputeContractDemand(i);
            const int first = DemandSalary[0];
            DemandSalary[0] = minimum;
            const int excess = std::max(0, p.Salary(0) - minimum);
            const int n = DemandYears();
            const int extra = n - p.ContractYears();
            // With a salary of 500, a minimum of 100, 2 years left and 4 demanded, the excess is
            // 400 and the bonus 400 + 480 = 880, or 220 a year.
            const int bonus = excess + static_cast<int>(extra * excess * 0.6);
            if (n > 1) {
                // The first year's cut to the minimum is handed to the later years: a cut of 300
                // over 4 years adds 100 to each of the other three.
                const int step = (first - minimum) / (n - 1);
                for (int y = 1; y < n; ++y) DemandSalary[y] += step;
            }
            if (n < 1) continue;  // nothing to spread the bonus over
            long long total = bonus;
            for (int y = 0; y < n; ++y) total += DemandSalary[y];
            const int perYear = bonus / n;
            // The yearly bonus must stay below 65% of the excess, and the contract must grow by
            // two years or more. For an excess of 400 the limit is 260, so 220 passes. Nothing on
            // the player has changed before this point.
            if (!(perYear < static_cast<int>((p.Salary(0) - minimum) * 0.65) && extra >= 2)) continue;

            p.SetContractYears(n);
            p.SetYearLastContract(ls.Year());
            for (int y = 0; y < 7; ++y) p.SetSalary(y, y < n ? DemandSalary[y] : 0);
            for (int y = 0; y < n; ++y) {
                // Added to the bonus already charged to that year, so earlier bonus money stays on
                // the books.
                p.SetBonus(y, p.Bonus(y) + perYear);
                p.SetClause(y, 0);
            }
            if (m_pCounts->SeasonHistories() > 0) {
                SeasonHistoryRecord& h = m_pSeasonHistories[0];
                h.SetSigningBonuses(t, h.SigningBonuses(t) + bonus);
            }
            TransactionFields entry;
            entry.kind = kTxnRenegotiated;
            entry.team = t;
            entry.group = p.PositionGroup();
            entry.years = n;
            entry.amount = static_cast<int>(total);
            RecordPlayerTransaction(*this, i, entry);
        }
    }
}

// Squares a blend of current and future rating, then applies the group's weight. Ratings 60 and 70
// in a second season, with no deduction, give a 40 and b 50, so v is 190 / 4 = 47, then 47 x 7 =
// 329; a weight of 70 makes it 2303.
int CLeagueLogic::PlayerTradeValue(int team, int player) const {
    const PlayerRecord& p = m_pPlayers[player];
    const int group = p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS ? p.PositionGroup() : 0;
    const TradeScale& scale = kTrade[group];
    const int c = ScoutedRating(team, player);
    const int f = ScoutedFutureRating(team, player);
    const bool good = !(c < 40 && f < 55);
    int a = c - 20, b = f - 20;
    const int unit = m_pLeagueState->MinimumSalaryUnit();
    const int s = unit != 0 ? p.Salary(0) * 10 / unit : 0;
    if (s >= scale.limitA && a < 40 && b < 40) {
        a -= 30, b -= 30;
    } else {
        if (s >= scale.limitA && a < 60 && b < 60) a -= 10, b -= 10;
        // Tests b after the cut above, so the order counts: at limitA, a 45 and b 30 first become
        // 35 and 20, then 5 and -10.
        if (s >= scale.limitB && b < 25) a -= 30, b -= 30;
    }
    if (p.Experience() >= scale.veteran) a -= 15, b -= 20;
    long long v = p.Experience() < 4 ? (a + 3 * b) / 4 : (a + b) / 2;
    // Must come before the squaring, where a negative v would turn positive: -20 x -3 is 60.
    v = std::max<long long>(v, 0);
    v = v * static_cast<long long>(v * 0.15);
    int w = good ? scale.goodWeight : scale.otherWeight;
    if (p.Position() == 7) w += good ? 5 : 3;
    return static_cast<int>(v * w / 10);
}

// The code packs years ahead, round less one and team: 1205 is next year's round 3 pick of team 5.
int CLeagueLogic::PickTradeValue(int code) const {
    const LeagueState& ls = *m_pLeagueState;
    const int ahead = code / 1000;
    const int round = (code / 100) % 10 + 1;
    const int team = code % 100;
    const int teams = std::min(ls.TeamCount(), 32);

    // A team not found in the draft order counts as place 15.
    int slot = 15;
    for (int i = 0; i < teams; ++i) {
        if (ls.DraftOrder(0, i) == team) {
            slot = i + 1;
            break;
        }
    }

    int value;
    if ((ls.Phase() == kPhaseFreeAgency || ls.Phase() == kPhaseAmateurDraft) && ahead == 0) {
        value = DraftPickValueInDraft(round, slot);
    } else {
        static const int kByRound[8] = {0, 150000, 43000, 24000, 17000, 12000, 9000, 6500};
        value = round >= 1 && round <= 7 ? kByRound[round] : 0;
        if (m_pCounts->SeasonHistories() > 1 && round >= 1 && round <= 7) {
            // Project the next draft order from the last finished season:
            // the key is the team's losses, and the fewer, the later it picks.
            const SeasonHistoryRecord& last = m_pSeasonHistories[1];
            int key[32] = {};
            int projected[32];
            std::fill(projected, projected + 32, 15);
            for (int r = 0; r < 32; ++r) {
                const int t = last.Standings(r, 0);
                // The clamp keeps each key within the 0-16 the loop below visits; a team missing
                // from the standings keeps key 0 and is placed among the last.
                if (t >= 0 && t < 32) key[t] = std::clamp(last.Standings(r, 2), 0, 16);
            }
            int next = teams;
            for (int k = 0; k <= 16; ++k) {
                // Teams with equal losses share the latest place of their group. Of 32 teams, one
                // with 2 losses gets 32, two with 3 both get 31, and the next group starts at 29.
                const int start = next;
                for (int t = 0; t < teams; ++t) {
                    if (key[t] == k) {
                        projected[t] = start;
                        --next;
                    }
                }
            }
            const int s = team >= 0 && team < 32 ? std::max(projected[team], 1) : 15;
            value = DraftPickValueProjected(round, s);
        }
    }
    if (ahead == 1) value = static_cast<int>(value * 0.97);
    else if (ahead == 2) value = static_cast<int>(value * 0.96);
    return value;
}
