// The computer general managers' yearly contract decisions: re-signing their own players whose
// contracts ran out, cutting fading veterans before free agency, naming franchise players, and
// the league taking a draft pick from every club over the cap.
//
// Money is in $10,000; "unit" is the minimum-salary unit. Clubs judge players with their own
// scouts' ratings; ties go to the first player in player order.
#include "ai/ComputerManager.h"
#include "ai/ComputerTrades.h"
#include "ai/TransactionLog.h"
#include "league/ScoutedRatings.h"

#include <algorithm>

namespace {

// Position groups run from 1 to 16, so the tables indexed by group have 17 entries and leave entry
// 0 unused.
constexpr int kGroups = 16;
constexpr int kQuarterback = 1;
// A club's list stops filling at this size, so further players in player order are not looked at.
constexpr int kMaxCandidates = 100;
// This counts attempts rather than signings: a player turned down on value or money still uses up
// a round.
constexpr int kReSigningsPerClub = 3;
constexpr int kFranchiseCandidates = 5;

// Starters per group 1-16, for the market a veteran is measured against.
constexpr int kStarters[17] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};

// Forfeited picks are taken from the third round first, then the second, the first and the late
// rounds.
constexpr int kForfeitRounds[7] = {3, 2, 1, 4, 5, 6, 7};

bool ValidGroup(int g) { return g >= 1 && g <= kGroups; }

// The clamp keeps a club number inside the 32-entry budget table, whatever count the league state
// holds.
int TeamCount(const CLeagueLogic& L) { return std::clamp(L.m_pLeagueState->TeamCount(), 0, 32); }

}  // namespace

// Budgets are fixed for every club first. Each club then lists its own players without contract
// years, ranks them by value and makes up to three offers, each offer lowering the budget the next
// one sees.
void CComputerManager::AiSignFreeAgents() {
    CLeagueLogic& L = m_logic;
    LeagueState& ls = *L.m_pLeagueState;
    const int teams = TeamCount(L);
    const long long unit = ls.MinimumSalaryUnit();

    // What each club may spend: its cap room less what it keeps for its draft picks and the rest
    // of the market, which early in free agency is most of it.
    long long budget[32] = {};
    for (int t = 0; t < teams; ++t) {
        long long b = L.CapRoom(t);
        if (ls.Phase() == kPhaseFreeAgency) {
            b -= unit * L.DraftPickPoints(t, -1, -1);
            // With a unit of 30, cap room of 3000, 20 draft pick points and a draw of 40, the
            // budget is 3000 - 600 - 1200 = 1200.
            b -= unit * (ls.SubStage() < 10 ? CLeagueLogic::RandomRange(35, 50) : CLeagueLogic::RandomRange(14, 25));
        } else {
            b -= unit * CLeagueLogic::RandomRange(6, 14);
        }
        // A club whose reserve exceeds its room gets 0, and since a contract must cost less than
        // the budget it then signs nobody.
        budget[t] = std::max(0LL, b);
    }

    const int players = L.m_pCounts->Players();
    const bool userToo = L.m_pSettings != nullptr && L.m_pSettings->ScoutsFillRoster() == 1;
    for (int t = 0; t < teams; ++t) {
        if (t == ls.UserTeam() && !userToo) continue;
        const TeamScoutView scout(L, t);
        struct Candidate {
            int player;
            int value;
            bool taken;
        };
        Candidate candidates[kMaxCandidates];
        int n = 0;
        for (int i = 0; i < players && n < kMaxCandidates; ++i) {
            const PlayerRecord& p = L.m_pPlayers[i];
            if (p.Team() != t || p.ContractYears() != 0 || p.Experience() >= 5 || p.WeeksOut() >= 15) continue;
            // A quarterback stays on the list however low his rating; other groups need more than
            // 24.
            if (scout.Rating(i) <= 24 && p.PositionGroup() != kQuarterback) continue;
            int value = PlayerValueToTeam(t, i);
            // Popularity counts in full once it passes 50, so the value jumps: 50 adds nothing and
            // 51 adds 306.
            if (p.Popularity() > 50) value += 6 * p.Popularity();
            if (p.PositionGroup() == kQuarterback) value += 500;
            candidates[n++] = {i, value, false};
        }

        for (int round = 0; round < std::min(n, kReSigningsPerClub); ++round) {
            int best = -1;
            for (int k = 0; k < n; ++k)
                if (!candidates[k].taken && candidates[k].value > -100 &&
                    (best < 0 || candidates[k].value > candidates[best].value))
                    best = k;
            if (best < 0) break;
            // He is marked before the value and money tests, so a refused player is not picked
            // again in the next round.
            candidates[best].taken = true;
            // Values from -99 to -50 can be picked but get no offer. The players left rank no
            // higher, so the remaining rounds sign nobody either.
            if (candidates[best].value <= -50) continue;

            const int player = candidates[best].player;
            PlayerRecord& p = L.m_pPlayers[player];
            // The demand is left in DemandSalary and DemandBonus of the league object, so it has
            // to be read before another player's demand is computed.
            L.ComputeContractDemand(player);
            int salary[7];
            // One percentage covers all the salaries of the contract, while the bonus is paid as
            // demanded.
            const int q = CLeagueLogic::RandomRange(86, 98);
            int years = 0;
            long long total = L.DemandBonus;
            for (int k = 0; k < 7; ++k) {
                salary[k] = static_cast<int>(static_cast<long long>(L.DemandSalary[k]) * q / 100);
                // The discount may not push a paid year below the minimum for the experience he
                // will have by then. A year demanded at 0 stays 0 and does not count as a contract
                // year.
                if (salary[k] > 0) salary[k] = std::max(salary[k], L.MinSalary(p.Experience() + k));
                years += salary[k] > 0;
                total += salary[k];
            }
            const int bonus = L.DemandBonus;
            // The first year costs its salary plus one year's share of the bonus: a demand of 200
            // at 90 per cent with a bonus of 90 over three years gives 180 + 30 = 210.
            const long long cost = salary[0] + (years > 0 ? bonus / years : 0);
            // The club must be left with more than 8 units unless the contract costs under 2. With
            // a unit of 30, a cost of 210 fits a budget of 500 (290 left, over 240) but not one of
            // 400 (190 left).
            if (!(cost < budget[t] && (budget[t] - cost > 8 * unit || cost < 2 * unit))) continue;

            p.SetDesignation(0);
            p.SetYearLastContract(ls.Year());
            for (int k = 0; k < 7; ++k) p.SetSalary(k, salary[k]);
            // The new share is added to whatever bonus is still booked for that year, so older
            // bonus money keeps counting.
            for (int k = 0; k < years; ++k) p.SetBonus(k, p.Bonus(k) + bonus / years);
            p.SetContractYears(years);
            // Only the first-year cost is deducted, because the budget covers this year's cap
            // alone.
            budget[t] -= cost;
            if (L.m_pCounts->SeasonHistories() > 0 && L.m_pSeasonHistories != nullptr)
                L.m_pSeasonHistories[0].SetSigningBonuses(t, L.m_pSeasonHistories[0].SigningBonuses(t) + bonus);
            TransactionFields f;
            f.kind = p.Experience() < 4 ? kTxnNewContract : kTxnResignedUnrestricted;
            f.team = t;
            f.group = p.PositionGroup();
            f.years = years;
            f.amount = static_cast<int>(total);
            RecordPlayerTransaction(L, player, f);
        }
    }
}

// Lower when the market is thin (few replacements per starting place), higher when it is
// crowded.
int CComputerManager::ReleaseThreshold(int veterans, int averageOverall, int starters, int teams) {
    // An average of 35 is neutral; the bonus for a strong market stops at 10, reached at 55.
    const int base = std::clamp((averageOverall - 35) / 2, -5, 10);
    const int slots = std::max(1, starters * 10 * teams);
    const int supply = veterans > 0 ? veterans * 100 / slots : slots;
    int adjustment = 0;
    if (supply < 40) adjustment = 10 + (40 - supply) / 8;
    else if (supply < 50) adjustment = 10;
    else if (supply < 60) adjustment = 5;
    else if (supply < 70) adjustment = 0;
    else if (supply < 90) adjustment = -5;
    else adjustment = -10;
    return static_cast<int>((base - adjustment) / 1.2) + 29;
}

// All thresholds are worked out before the first release, so the players cut by one club do not
// change the yardstick for the clubs after it.
void CComputerManager::AiReleaseBeforeFreeAgency() {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const int teams = TeamCount(L);
    const int unit = ls.MinimumSalaryUnit();
    const int players = L.m_pCounts->Players();

    // The market: veterans whose contracts ran out, by group.
    long long sum[17] = {};
    int count[17] = {};
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        // Only designation 1 with more than four years' experience and an overall rating above 24
        // counts as market supply.
        if (p.Designation() != 1 || p.Experience() <= 4 || p.Overall() <= 24 || !ValidGroup(g)) continue;
        ++count[g];
        sum[g] += p.Overall();
    }
    int threshold[17] = {};
    for (int g = 1; g <= kGroups; ++g)
        threshold[g] =
            ReleaseThreshold(count[g], count[g] > 0 ? static_cast<int>(sum[g] / count[g]) : 0, kStarters[g], teams);

    for (int t = 0; t < teams; ++t) {
        if (t == ls.UserTeam()) continue;
        const TeamScoutView scout(L, t);
        for (int i = 0; i < players; ++i) {
            PlayerRecord& p = L.m_pPlayers[i];
            const int g = p.PositionGroup();
            if (p.Team() != t || p.Designation() != 0 || p.ContractYears() <= 0 || !ValidGroup(g)) continue;
            // Reaching the group's threshold or having a future rating of 50 or more is enough to
            // stay; both are the club's own scouts' view.
            if (scout.Rating(i) >= threshold[g] || scout.FutureRating(i) >= 50) continue;
            int later = 0;
            if (p.ContractYears() > 1)
                for (int k = 1; k < PlayerRecord::kContractYearCount; ++k) later += p.Bonus(k);
            // Bonus booked for later years is set against this year's salary. Later bonuses of 80
            // and a salary of 200 give -120, which speaks for cutting him.
            const int net = later - p.Salary(0);
            // Cheap to keep: most of his money is already paid out as bonus.
            if (net > 3 * unit && p.Salary(0) <= L.MinSalary(p.Experience()) + 20) continue;
            const bool earlyPick = p.DraftRound() >= 1 && p.DraftRound() <= 3;
            // Picks from rounds 1 to 3 and players in their first two years are spared whatever
            // the sums say; for others the net must stay under 10 units.
            if (net < 10 * unit && !earlyPick && p.Experience() > 2) {
                ReleasePlayer(i, t, true);
                p.SetDesignation(1);
            }
        }
    }
}

// A club with more than 30 units of cap room may keep one veteran on a one-year contract.
// Candidates are ranked by overall rating, not by the scouts' view.
void CComputerManager::AiFranchiseDesignations() {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const int teams = TeamCount(L);
    const long long unit = ls.MinimumSalaryUnit();
    const int players = L.m_pCounts->Players();
    for (int t = 0; t < teams; ++t) {
        if (t == ls.UserTeam() || L.CapRoom(t) <= 30 * unit) continue;
        // The club's best veterans whose contracts ran out, best first.
        int candidate[kFranchiseCandidates];
        int n = 0;
        for (; n < kFranchiseCandidates; ++n) {
            int best = -1;
            for (int i = 0; i < players; ++i) {
                const PlayerRecord& p = L.m_pPlayers[i];
                if (p.Team() != t || p.Designation() != 1 || p.Experience() <= 4) continue;
                // Each pass skips those already listed, which yields the top five in order without
                // sorting the player table.
                if (std::find(candidate, candidate + n, i) != candidate + n) continue;
                if (best < 0 || p.Overall() > L.m_pPlayers[best].Overall()) best = i;
            }
            if (best < 0) break;
            candidate[n] = best;
        }
        if (n == 0) continue;
        // Draws beyond the list are repeated: with two candidates, only 0 or 1 ends the loop. The
        // empty list must be ruled out beforehand, or it would not end.
        int pick = CLeagueLogic::RandomRange(0, 4);
        while (pick >= n) pick = CLeagueLogic::RandomRange(0, 4);
        // Having a candidate is not enough; the club goes ahead only on a draw of 1.
        if (CLeagueLogic::RandomRange(0, 3) != 1) continue;

        const int player = candidate[pick];
        PlayerRecord& p = L.m_pPlayers[player];
        p.SetDesignation(2);
        TransactionFields f;
        f.kind = kTxnFranchiseDesignated;
        f.team = t;
        f.group = p.PositionGroup();
        RecordPlayerTransaction(L, player, f);
        p.SetContractYears(1);
        // The designation costs goodwill: loyalty 20 with a draw of 30 ends at 0, and his grudge
        // against this club grows by 2.
        p.SetLoyalty(std::max(0, p.Loyalty() - CLeagueLogic::RandomRange(15, 40)));
        p.SetGrudge(t, p.Grudge(t) + 2);
        // Paid as the five best-paid players of his position this season.
        int top[5] = {};
        int found = 0;
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& q = L.m_pPlayers[i];
            if (q.PositionGroup() != p.PositionGroup() || q.Salary(0) <= 0) continue;
            // The list stays sorted from highest to lowest. With 900, 700, 500, 300, 100 listed, a
            // salary of 600 moves up to place 2, pushes 500 and 300 down and drops 100.
            int at = std::min(found, 5);
            while (at > 0 && top[at - 1] < q.Salary(0)) --at;
            if (at >= 5) continue;
            for (int k = std::min(found, 4); k > at; --k) top[k] = top[k - 1];
            top[at] = q.Salary(0);
            found = std::min(found + 1, 5);
        }
        long long paid = 0;
        for (int k = 0; k < found; ++k) paid += top[k];
        // The average is over the salaries found, so a position with fewer than five paid players
        // is not diluted by zeros.
        p.SetSalary(0, found > 0 ? static_cast<int>(paid / found) : 0);
    }
}

// Each club over the cap loses at most one pick. Round comes before year, so a third-round pick
// two drafts away goes before this year's second-round pick.
void CComputerManager::ForfeitPicksOverCap() {
    CLeagueLogic& L = m_logic;
    LeagueState& ls = *L.m_pLeagueState;
    const int teams = TeamCount(L);
    for (int t = 0; t < teams; ++t) {
        if (L.CapRoom(t) >= 0) continue;
        bool taken = false;
        for (int r : kForfeitRounds) {
            for (int ahead = 0; ahead < 3 && !taken; ++ahead) {
                for (int s = 0; s < teams && !taken; ++s) {
                    const int club = ls.DraftOrder(0, s);
                    // The test is on who owns the pick now, so picks acquired from other clubs can
                    // be taken too. Rounds count from 1 here but from 0 in the owner table.
                    if (club < 0 || club >= 32 || ls.PickOwner(ahead, r - 1, club) != t) continue;
                    ls.SetPickOwner(ahead, r - 1, club, LeagueState::kPickForfeited);
                    RecordPickTransaction(ls, kTxnLostPick, t, 0, r, CComputerTrades::PickYear(ls, ahead));
                    taken = true;
                }
            }
            if (taken) break;
        }
    }
}
