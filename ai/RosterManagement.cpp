// Computer roster management: every roster kept inside fixed bounds per position group, filled
// with free agents at the league minimum.
#include "ai/ComputerManager.h"
#include "league/ScoutedRatings.h"
#include "ai/TeamPlayers.h"
#include "ai/TransactionLog.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kGroups = 16;

// Per group 1-16: essential minimum, low maximum, high maximum, able-to-play minimum. Defensive
// tackles and inside linebackers take the second set with a three-man line.
struct Bounds {
    // The essential minimum is filled even on a tight budget. The low or high maximum caps both
    // releases and signings, and the last figure counts only players fit to play.
    int essential, lowMax, highMax, able;
};
// Entry 0 is a blank so that group numbers 1-16 index the table directly.
constexpr Bounds kBounds[17] = {
    {0, 0, 0, 0}, {3, 3, 4, 2}, {3, 4, 4, 2}, {2, 2, 2, 1}, {2, 3, 3, 3}, {4, 5, 6, 4},
    {2, 2, 3, 2}, {3, 4, 4, 3}, {4, 4, 5, 3}, {1, 1, 1, 1}, {1, 1, 1, 1}, {4, 4, 5, 3},
    {3, 4, 4, 3}, {2, 3, 3, 2}, {4, 4, 5, 3}, {5, 5, 6, 3}, {3, 4, 4, 3},
};
// One player moves from group 12 to group 13: the tackles' maximum drops from 4 to 3 and the
// inside linebackers' rises from 3 to 4.
constexpr Bounds kThreeManTackles = {2, 3, 3, 2};
constexpr Bounds kThreeManInside = {3, 4, 4, 3};

constexpr int kLongInjuryList = 10;

// Values from 1,000 up carry an offset on top of the weeks, so 1,014 means 14 weeks left, as does
// plain 14.
int WeeksLeft(int weeksOut) { return weeksOut >= 1000 ? weeksOut - 1000 : weeksOut; }

bool ValidGroup(int g) { return g >= 1 && g <= kGroups; }

}  // namespace

int CComputerManager::TeamUnderContract(int t) const {
    int n = 0;
    const int players = m_logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_logic.m_pPlayers[i];
        n += p.Team() == t && p.ContractYears() > 0;
    }
    return n;
}

// Gives the count from the roster list instead of a walk over all players. The team is still
// tested, so a listed player who now belongs elsewhere is not counted.
int CComputerManager::TeamUnderContract(int t, const TeamPlayers& roster) const {
    int n = 0;
    for (int i : roster) {
        const PlayerRecord& p = m_logic.m_pPlayers[i];
        n += p.Team() == t && p.ContractYears() > 0;
    }
    return n;
}

// Turns a contract player into a free agent and charges his bonus to the club. The bonus shares
// and contract years must be read before the lines that clear them. The caller's TeamPlayers list
// is not touched, so a caller holding one must report the release to it.
void CComputerManager::ReleasePlayer(int player, int t, bool laterSharesOnlyWhenYearsLeft) {
    CLeagueLogic& L = m_logic;
    PlayerRecord& p = L.m_pPlayers[player];
    TransactionFields f;
    f.kind = kTxnReleased;
    f.team = t;
    f.group = p.PositionGroup();
    RecordPlayerTransaction(L, player, f);

    // BestFreeAgent accepts only grudges below 3, so a player who had none is out of this team's
    // reach as long as the added 3 stand.
    p.SetGrudge(t, p.Grudge(t) + 3);
    p.SetTeam(kTeamFreeAgent);
    p.SetUniformNumber(0);
    p.SetAttitude(0);
    p.SetYearJoined(0);
    p.SetYearLastContract(0);
    LeagueState& ls = *L.m_pLeagueState;
    ls.SetDeadMoney(t, 0, ls.DeadMoney(t, 0) + p.Bonus(0));
    if (L.m_pCounts->SeasonHistories() > 0 && L.m_pSeasonHistories != nullptr)
        L.m_pSeasonHistories[0][1133 + t] += p.Bonus(0);
    int later = 0;
    for (int k = 1; k < PlayerRecord::kContractYearCount; ++k) later += p.Bonus(k);
    // This year's share goes to slot 0 and all later shares together to slot 1: shares of 400, 300
    // and 200 charge 400 now and 500 next. With the flag set, a player in his last contract year
    // leaves the later shares uncharged.
    if (!laterSharesOnlyWhenYearsLeft || p.ContractYears() > 1) ls.SetDeadMoney(t, 1, ls.DeadMoney(t, 1) + later);
    p.SetContractYears(0);
    for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) {
        p.SetSalary(k, 0);
        p.SetBonus(k, 0);
        p.SetClause(k, 0);
    }
    p.SetDesignation(0);
    p.SetRosterStatus(kRosterActive);
}

// Signs for one year without testing the budget or the roster size; the callers decide that. A
// caller with a TeamPlayers list must add him to it afterwards.
void CComputerManager::SignAtMinimum(int player, int t) {
    CLeagueLogic& L = m_logic;
    PlayerRecord& p = L.m_pPlayers[player];
    const int salary = L.MinSalary(p.Experience());
    TransactionFields f;
    f.kind = kTxnSignedFreeAgent;
    f.team = t;
    f.group = p.PositionGroup();
    f.years = 1;
    f.amount = salary;
    RecordPlayerTransaction(L, player, f);
    // The number is picked before he joins, so his old number does not block itself.
    const int number = L.PickUniformNumber(p.PositionGroup(), t);
    const int year = L.m_pLeagueState->Year();
    p.SetTeam(t);
    p.SetContractYears(1);
    p.SetYearJoined(year);
    p.SetYearLastContract(year);
    p.SetAttitude(0);
    p.SetSalary(0, salary);
    p.SetUniformNumber(number);
}

int CComputerManager::FindBestFreeAgent(int g, int t, int ignoreBudget) {
    const int n = TeamUnderContract(t);
    return BestFreeAgent(g, t, ignoreBudget, n, m_logic.CapRoom(t), nullptr);
}

int CComputerManager::FindBestFreeAgent(int g, int t, int ignoreBudget, const TeamPlayers& roster) {
    const int n = TeamUnderContract(t, roster);
    return BestFreeAgent(g, t, ignoreBudget, n, m_logic.CapRoomAmong(t, roster.begin(), roster.size()), &roster);
}

// Searches up to three times, each time less strictly: healthy and affordable, then healthy with
// under two years of experience, then anyone in the group. The last two ignore the budget, so the
// result may cost more than the team has. Returns -1 when no candidate scores above 0.
int CComputerManager::BestFreeAgent(int g, int t, int ignoreBudget, int n, long long capRoom,
                                    const TeamPlayers* roster) {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const bool inSeason = ls.Phase() < kPhaseEndSeason && ls.Stage() >= kStageFirstRegular;
    // Money is held back for the places still to fill: with 50 under contract, 2 places in season
    // and 9 otherwise. A roster beyond the limit holds back nothing.
    const int openSpots = std::max(0, (inSeason ? 52 : 59) - n);
    // With a room of 5,000, 2 open places and a unit of 300, 4,400 is left, and the player's
    // minimum salary must be below that. The cast keeps the product from overflowing an int.
    const long long budget = capRoom - static_cast<long long>(openSpots) * ls.MinimumSalaryUnit();

    // The group's free agents without a grudge, found in one walk; each search below picks
    // among them in table order.
    std::vector<int> candidates;
    candidates.reserve(64);
    auto consider = [&](int i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() == kTeamFreeAgent && p.PositionGroup() == g && p.Grudge(t) < 3) candidates.push_back(i);
    };
    if (roster != nullptr) {
        for (int i : roster->FreeAgents()) consider(i);
    } else {
        const int players = L.m_pCounts->Players();
        for (int i = 0; i < players; ++i) consider(i);
    }
    const TeamScoutView scout(L, t);
    auto search = [&](auto accept, auto score) {
        // Starting at 0 and replacing only on a higher score means a score of 0 is never chosen
        // and the first of equal players stays.
        int best = -1, top = 0;
        for (int i : candidates) {
            if (!accept(L.m_pPlayers[i])) continue;
            const int v = score(i);
            if (v > top) {
                top = v;
                best = i;
            }
        }
        return best;
    };
    int best = -1;
    // Future counts one and a half times here: a current 40 with a future 50 scores 40 + 75 = 115.
    // An ignoreBudget of 1 skips this search and goes straight to the looser ones.
    if (ignoreBudget != 1)
        best = search([&](const PlayerRecord& p) { return p.WeeksOut() == 0 && L.MinSalary(p.Experience()) < budget; },
                      [&](int i) {
                          int current = 0, future = 0;
                          scout.Ratings(i, &current, &future);
                          return current + static_cast<int>(1.5 * future);
                      });
    if (best < 0)
        best = search([](const PlayerRecord& p) { return p.WeeksOut() == 0 && p.Experience() < 2; },
                      [&](int i) { return scout.Rating(i); });
    if (best < 0) best = search([](const PlayerRecord&) { return true; }, [&](int i) { return scout.Rating(i); });
    return best;
}

void CComputerManager::AiManageRoster(int t, int mode) {
    TeamPlayers roster(m_logic, t);
    AiManageRoster(t, mode, roster);
}

// Works in a fixed order: injured reserve, releases, signings up to the maximum, signings for fit
// players, then the cap and the active roster. Each step counts on the moves before it, so every
// release and signing must also be reported to the roster list, from which cap room and contract
// counts are taken.
void CComputerManager::AiManageRoster(int t, int mode, TeamPlayers& roster) {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const TeamScoutView scout(L, t);
    const int unit = ls.MinimumSalaryUnit();
    // Computed anew on each call, because every release and signing below changes the room.
    auto capRoom = [&] { return L.CapRoomAmong(t, roster.begin(), roster.size()); };

    Bounds bounds[17];
    // A copy, so that the three-man figures apply to this team and this call only.
    std::copy(kBounds, kBounds + 17, bounds);
    if (L.m_pTeams[t].FourThreeFront() == 0) {
        bounds[12] = kThreeManTackles;
        bounds[13] = kThreeManInside;
    }
    // The low maxima hold throughout the season. In the preseason they hold only if the room
    // cannot cover twice the minimum unit for each place up to 60: with 50 under contract and a
    // unit of 300, that is 6,000. Other modes use the high maxima.
    bool tight = mode == kModeSeason;
    if (mode == kModePreseason) {
        const long long room = capRoom() - static_cast<long long>(60 - TeamUnderContract(t, roster)) * 2 * unit;
        tight = room < 0;
    }
    int maximum[17];
    for (int g = 0; g <= kGroups; ++g) maximum[g] = tight ? bounds[g].lowMax : bounds[g].highMax;

    // Long injuries: players who cannot play for twelve weeks or more.
    struct Injured {
        int player, weeks;
    };
    Injured longInjured[17][kLongInjuryList];
    int longCount[17] = {}, available[17] = {};
    for (int i : roster) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() != t || p.RosterStatus() == kRosterInjuredReserve || p.RosterStatus() == kRosterSuspended ||
            !ValidGroup(g))
            continue;
        // Only players out for twelve weeks or more drop from the available count; one who is out
        // for a shorter time still counts. Beyond ten in a group, the long injured are left off
        // the list but are not counted as available either.
        if (L.InjuryStatus(i) == kStatusOut && WeeksLeft(p.WeeksOut()) >= 12) {
            if (longCount[g] < kLongInjuryList) longInjured[g][longCount[g]++] = {i, WeeksLeft(p.WeeksOut())};
        } else {
            ++available[g];
        }
    }
    if (mode == kModeSeason) {
        for (int g = 1; g <= kGroups; ++g) {
            if (available[g] >= bounds[g].able) continue;
            int pick = -1, longest = -1;
            for (int k = 0; k < longCount[g]; ++k) {
                // A count of 666 is never picked, however short the group is. Among the rest the
                // longest injury wins, and the first listed wins a tie.
                if (longInjured[g][k].weeks != 666 && longInjured[g][k].weeks > longest) {
                    longest = longInjured[g][k].weeks;
                    pick = longInjured[g][k].player;
                }
            }
            if (pick < 0) continue;
            // At most one player per group moves in a call. His new status keeps him out of the
            // roster rows below, so his place opens for a signing. A quick case for group 1 in
            // season: one fit player is below the 2 required, so the injured one moves and the
            // count falls from 2 to 1.
            L.m_pPlayers[pick].SetRosterStatus(kRosterInjuredReserve);
            TransactionFields f;
            f.kind = kTxnInjuredReserve;
            f.team = t;
            f.group = g;
            RecordPlayerTransaction(L, pick, f);
        }
    }

    // The roster list, valued by the team's scouts.
    struct Row {
        int player, group, experience, current, future;
        bool released;
    };
    Row rows[128];
    int n = 0, count[17] = {};
    const int year = ls.Year();
    for (int i : roster) {
        // The table holds 128 rows; players after that are neither counted nor considered for
        // release.
        if (n == 128) break;
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() != t || p.RosterStatus() == kRosterInjuredReserve || p.RosterStatus() == kRosterSuspended ||
            !ValidGroup(g))
            continue;
        rows[n++] = {i, g, p.Experience(), 0, 0, false};
        ++count[g];
    }

    // Keepers: the best prospect of the key groups is hard to let go.
    const struct {
        // The bonus is added to the current value, so in the releases it weighs one and a half
        // times for a player with under three years of experience: 150 becomes 225.
        int group, bonus;
    } kKeepers[7] = {{1, 250}, {2, 250}, {8, 150}, {5, 150}, {14, 150}, {12, 150}, {11, 150}};

    // The scouts value only the players compared below (a scouted rating draws nothing): those
    // of a group above its maximum, which the releases weigh. A keeper's bonus counts only there
    // too, so the keeper of a group within its maximum is not looked for.
    for (int r = 0; r < n; ++r) {
        Row& row = rows[r];
        if (count[row.group] > maximum[row.group]) {
            scout.Ratings(row.player, &row.current, &row.future);
            const PlayerRecord& p = L.m_pPlayers[row.player];
            const int round = p.DraftRound();
            // Recent high picks are protected: 50 points for rounds 1-3 of this year's draft, 30
            // for rounds 1-2 of last year's. The two cannot add up, since they need different
            // draft years.
            if (round >= 1 && round <= 3 && p.YearDrafted() == year) row.current += 50;
            if (round >= 1 && round <= 2 && p.YearDrafted() == year - 1) row.current += 30;
        }
    }
    for (const auto& keeper : kKeepers) {
        if (count[keeper.group] <= maximum[keeper.group]) continue;
        // A prospect needs a future value above 0 to get the bonus; otherwise nobody in the group
        // does.
        int best = -1, top = 0;
        for (int r = 0; r < n; ++r) {
            if (rows[r].group == keeper.group && rows[r].future > top) {
                top = rows[r].future;
                best = r;
            }
        }
        if (best >= 0) rows[best].current += keeper.bonus;
    }

    // Releases above each group's maximum.
    for (int g = 1; g <= kGroups; ++g) {
        // Lets go of one player at a time, the lowest keep value first, until the group fits its
        // maximum. On equal values the earlier row goes.
        while (count[g] > maximum[g]) {
            int worst = -1, low = 0;
            for (int r = 0; r < n; ++r) {
                const Row& row = rows[r];
                if (row.group != g || row.released) continue;
                // From three years of experience on, current and future count alike; before that,
                // current weighs three times as much as future. Current 60 and future 40 give 100
                // for the veteran and (180 + 40) / 2 = 110 for the younger player.
                const int keep = row.experience >= 3 ? row.current + row.future : (3 * row.current + row.future) / 2;
                if (worst < 0 || keep < low) {
                    low = keep;
                    worst = r;
                }
            }
            if (worst < 0) break;
            // The row is only marked, not removed, so the indices of the other rows stay valid.
            rows[worst].released = true;
            ReleasePlayer(rows[worst].player, t, false);
            roster.Released(rows[worst].player);
            --count[g];
        }
    }

    // Minimum-salary signings up to each group's maximum, groups in random order.
    int order[kGroups];
    for (int k = 0; k < kGroups; ++k) order[k] = k + 1;
    // A shuffle that swaps each place with itself or a later one, so every order can come up. The
    // order matters because each signing uses up room that later groups would have had.
    for (int k = 0; k < kGroups - 1; ++k) std::swap(order[k], order[CLeagueLogic::RandomRange(k, kGroups - 1)]);
    for (int g : order) {
        for (int attempt = count[g]; attempt < maximum[g]; ++attempt) {
            int total = 0;
            for (int h = 1; h <= kGroups; ++h) total += count[h];
            // Twice the minimum unit is set aside for each place up to 53: a total of 50 and a
            // unit of 300 need 1,800, and any room below that makes the budget tight.
            const int open = std::max(0, 53 - total);
            const long long room = capRoom();
            const bool budgetTight = room - static_cast<long long>(open) * 2 * unit < 0;
            // A tight budget with the group's essentials met signs nobody, whoever the search finds.
            if (budgetTight && count[g] >= bounds[g].essential) break;
            // Nothing changed since the room was counted: the search is given it.
            const int p = BestFreeAgent(g, t, 0, TeamUnderContract(t, roster), room, &roster);
            if (p < 0) break;
            const int m = L.MinSalary(L.m_pPlayers[p].Experience());
            // Needed again after the search, which may return a player above the budget. A group
            // short of its essential minimum signs him whatever he costs; otherwise the budget
            // must be loose and his salary must fit.
            if (!((m <= L.RoomForSigning && !budgetTight) || count[g] < bounds[g].essential)) break;
            SignAtMinimum(p, t);
            roster.Joined(p);
            ++count[g];
        }
    }

    // Signings until every group has enough players able to play.
    int able[17] = {};
    // Counts everyone under contract, including injured reserve and suspended players, who are
    // left out of the able count. The able count is taken afresh because the counts above include
    // players too hurt to play.
    int underContract = 0;
    for (int i : roster) {
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t) continue;
        underContract += p.ContractYears() > 0;
        if (p.RosterStatus() != kRosterInjuredReserve && p.RosterStatus() != kRosterSuspended &&
            ValidGroup(p.PositionGroup()) && L.InjuryStatus(i) < kStatusOut)
            ++able[p.PositionGroup()];
    }
    for (int g = 1; g <= kGroups; ++g) {
        for (int attempt = able[g]; attempt < bounds[g].able; ++attempt) {
            // The break leaves only this group, but the total never falls in this loop, so every
            // later group stops here as well.
            if (underContract >= 53) break;
            // Unlike the loop above, nothing is tested against the room after this search: whoever
            // it finds is signed.
            const int p = FindBestFreeAgent(g, t, 0, roster);
            if (p < 0) break;
            SignAtMinimum(p, t);
            roster.Joined(p);
            ++able[g];
            ++underContract;
        }
    }

    // Comes after the signings because they add salary to the cap. The active roster is chosen
    // last, from the players who are left.
    if (mode == kModePreseason) ReleaseToFitCap(t, roster);
    ChooseActiveRoster(t, roster);
}
