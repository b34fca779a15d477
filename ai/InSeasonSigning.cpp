// Replacing a player by a better free agent paid his full contract demand: the in-season move
// of one club, and the search for a starting quarterback after the draft.
#include "ai/ComputerManager.h"
#include "league/ScoutedRatings.h"
#include "ai/TransactionLog.h"

#include <algorithm>

namespace {

// Group adjustments of the weakest-group choice: kickers must be much weaker to be replaced.
constexpr int kGroupAdjust[17] = {0, 25, 0, 0, 0, 0, 0, 0, 0, 50, 50, 0, 0, 0, 0, 0, 0};

// A player's demand copied out of the league object, with the yearly bonus share, the first-year
// cost and the total value derived from it.
struct Demand {
    int salary[7];
    int bonus, years, share, firstYear, total;
};

Demand ContractAtDemand(CLeagueLogic& L, int player) {
    L.ComputeContractDemand(player);
    Demand d{};
    d.bonus = L.DemandBonus;
    for (int k = 0; k < 7; ++k) {
        d.salary[k] = L.DemandSalary[k];
        d.years += d.salary[k] > 0;
    }
    // A bonus of 100 over three years gives a share of 33; with salaries of 200, 220 and 240 the
    // first year costs 233 and the total is 760. Without a paid year the whole bonus is the share,
    // which avoids dividing by zero.
    d.share = d.years > 0 ? d.bonus / d.years : d.bonus;
    d.firstYear = d.salary[0] + d.share;
    d.total = d.bonus;
    for (int k = 0; k < d.years; ++k) d.total += d.salary[k];
    return d;
}

// Writes the contract without testing the cap, so callers that care must compare the first-year
// cost beforehand.
void SignAtDemand(CLeagueLogic& L, int t, int player, const Demand& d) {
    PlayerRecord& p = L.m_pPlayers[player];
    const int year = L.m_pLeagueState->Year();
    for (int k = 0; k < 7; ++k) p.SetSalary(k, d.salary[k]);
    for (int k = 0; k < d.years; ++k) p.SetBonus(k, p.Bonus(k) + d.share);
    p.SetYearJoined(year);
    p.SetYearLastContract(year);
    p.SetAttitude(0);
    p.SetContractYears(d.years);
    if (L.m_pCounts->SeasonHistories() > 0 && L.m_pSeasonHistories != nullptr)
        L.m_pSeasonHistories[0][845 + t] += d.bonus;
    // A player who already has a club only gets the new contract; number, team and transaction are
    // for free agents.
    if (p.IsFreeAgent()) {
        p.SetUniformNumber(L.PickUniformNumber(p.PositionGroup(), t));
        p.SetTeam(t);
        TransactionFields f;
        f.kind = kTxnSignedFreeAgent;
        f.team = t;
        f.group = p.PositionGroup();
        f.years = d.years;
        f.amount = d.total;
        RecordPlayerTransaction(L, player, f);
    }
}

}  // namespace

// Returns 1 when the cap stops the signing, with the player's contract unchanged, and 0 once he is
// signed. A first-year cost equal to the cap room still fits.
int CComputerManager::SignFreeAgentAtDemand(int t, int player, int ignoreCap) {
    const Demand d = ContractAtDemand(m_logic, player);
    if (ignoreCap != 1 && d.firstYear > m_logic.CapRoom(t)) return 1;
    SignAtDemand(m_logic, t, player, d);
    return 0;
}

// Makes at most one exchange: it finds the club's weakest position group, then its most expendable
// player there and the best free agent of that group, and swaps them if the gain and the cap
// allow.
void CComputerManager::AiInSeasonSigning(int t) {
    CLeagueLogic& L = m_logic;
    const int players = L.m_pCounts->Players();
    const TeamScoutView scout(L, t);

    long long sum[17] = {};
    int count[17] = {};
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() == t && p.RosterStatus() != kRosterInjuredReserve && g >= 1 && g <= 16) {
            sum[g] += scout.Rating(i);
            ++count[g];
        }
    }
    int weakest = 15, low = 999;
    for (int g = 1; g <= 16; ++g) {
        // The adjustment makes a group look stronger than it is: quarterbacks averaging 30 count
        // as 55. A group without available players averages 0, and if it is chosen the search
        // below finds nobody to release and the club does nothing.
        const int average = (count[g] > 0 ? static_cast<int>(sum[g] / count[g]) : 0) + kGroupAdjust[g];
        if (average < low) {
            low = average;
            weakest = g;
        }
    }

    int release = -1, releaseKeep = 999;
    int signing = -1, signingRating = 0;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.PositionGroup() != weakest) continue;
        if (p.Team() == t && p.RosterStatus() != kRosterInjuredReserve) {
            int keep = scout.Rating(i) + scout.FutureRating(i);
            // Recent first and second round picks are hard to displace: ratings of 20 and 35 give
            // 55, raised to 105.
            if (p.Experience() < 3 && (p.DraftRound() == 1 || p.DraftRound() == 2)) keep += 50;
            if (keep < releaseKeep) {
                releaseKeep = keep;
                release = i;
            }
        } else if (p.IsFreeAgent()) {
            const int r = scout.Rating(i);
            if (r > signingRating) {
                signingRating = r;
                signing = i;
            }
        }
    }
    if (release < 0 || signing < 0) return;
    // The player's current and future ratings together, plus 20, are set against the free agent's
    // current rating alone. With 15 and 20 the newcomer needs at least 55, and his future rating
    // may not be lower.
    if (releaseKeep + 20 > signingRating || scout.FutureRating(release) > scout.FutureRating(signing)) return;
    const Demand d = ContractAtDemand(L, signing);
    // The cap is tested as if the released player were already gone, before anything changes, so a
    // refusal leaves the roster as it was.
    if (d.firstYear > L.CapRoomAfterTrade(t, release, -1, -1, -1, -1, -1, -1, -1, -1, -1)) return;
    ReleasePlayer(release, t, true);
    SignAtDemand(L, t, signing, d);
}

// Clubs without a contracted quarterback rated above 29 by their own scouts sign the best free
// agent found, even over the cap.
void CComputerManager::AiFindStartingQuarterback() {
    CLeagueLogic& L = m_logic;
    const int teams = std::min(L.m_pLeagueState->TeamCount(), TeamRecord::kTeams);
    const int user = L.m_pLeagueState->UserTeam();
    const bool userToo = L.m_pSettings != nullptr && L.m_pSettings->ScoutsFillRoster() == 1;
    const int players = L.m_pCounts->Players();
    for (int t = 0; t < teams; ++t) {
        if (t == user && !userToo) continue;
        // Every quarterback under contract is listed (the list has no fixed size).
        bool hasStarter = false;
        const TeamScoutView scout(L, t);
        int listed = 0, weakest = -1, weakestValue = 0;
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& p = L.m_pPlayers[i];
            if (p.Team() != t || p.PositionGroup() != kGroupQB || p.ContractYears() <= 0) continue;
            const int current = scout.Rating(i);
            const int value = current + scout.FutureRating(i);
            hasStarter = hasStarter || current > 29;
            ++listed;
            // The weakest is judged on current and future rating together, so a poor but promising
            // quarterback can outlast a slightly better veteran.
            if (weakest < 0 || value < weakestValue) {
                weakestValue = value;
                weakest = i;
            }
        }
        if (hasStarter) continue;
        const int p = FindBestFreeAgent(1, t, 1);
        if (p < 0) continue;
        // The final 1 skips the cap test, so the signing cannot be refused and the result needs no
        // check.
        SignFreeAgentAtDemand(t, p, 1);
        // The count was taken before the signing: a club with three quarterbacks goes to four and
        // back to three, while one with two or fewer keeps them all.
        if (listed > 2) {
            ReleasePlayer(weakest, t, true);
            L.m_pPlayers[weakest].SetDesignation(1);
        }
    }
}
