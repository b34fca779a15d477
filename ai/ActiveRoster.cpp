// The last steps of a computer club's roster work: under the cap in the preseason, and the 46
// players who dress for games.
#include "ai/ComputerManager.h"
#include "league/ScoutedRatings.h"
#include "ai/TeamPlayers.h"

#include <algorithm>

namespace {

constexpr int kActiveLimit = 46;
constexpr int kSurplusRoom = 80;
constexpr int kMaxRows = 128;

// Players of each group who stay active before any of the group may be sent inactive.
constexpr int kActiveQuota[17] = {0, 3, 3, 2, 2, 4, 2, 3, 3, 1, 1, 3, 2, 2, 3, 4, 3};

}  // namespace

void CComputerManager::ReleaseToFitCap(int t) {
    TeamPlayers roster(m_logic, t);
    ReleaseToFitCap(t, roster);
}

void CComputerManager::ReleaseToFitCap(int t, TeamPlayers& roster) {
    CLeagueLogic& L = m_logic;
    long long room = L.CapRoomAmong(t, roster.begin(), roster.size());
    if (room >= 0) return;
    const TeamScoutView scout(L, t);
    for (int i : roster) {
        if (room >= 0) break;
        const PlayerRecord& inactive = L.m_pPlayers[i];
        if (inactive.Team() != t || inactive.RosterStatus() != kRosterInactive) continue;
        // The whole group of the inactive player is searched for the least valuable man.
        const int g = inactive.PositionGroup();
        int worst = -1, low = 0;
        for (int j : roster) {
            const PlayerRecord& p = L.m_pPlayers[j];
            if (p.Team() != t || p.PositionGroup() != g) continue;
            int current = 0, future = 0;
            scout.Ratings(j, &current, &future);
            int v = current + future;
            if ((p.DraftRound() == 1 || p.DraftRound() == 2) && p.Experience() < 3) v += 50;
            if (worst < 0 || v < low) {
                low = v;
                worst = j;
            }
        }
        if (worst < 0) continue;
        room += L.m_pPlayers[worst].Salary(0);
        ReleasePlayer(worst, t, true);
        roster.Released(worst);
    }
}

void CComputerManager::ChooseActiveRoster(int t) { ChooseActiveRoster(t, TeamPlayers(m_logic, t)); }

void CComputerManager::ChooseActiveRoster(int t, const TeamPlayers& roster) {
    CLeagueLogic& L = m_logic;
    int quota[17];
    std::copy(kActiveQuota, kActiveQuota + 17, quota);
    if (L.m_pTeams[t].FourThreeFront() == 0) quota[13] = 3;  // a three-man line keeps a third inside linebacker
    else quota[12] = 3;  // a four-man line a third tackle

    struct Row {
        int player, group, value;
        bool taken;
    };
    Row rows[kMaxRows];
    int n = 0, count[17] = {};
    for (int i : roster) {
        PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t || p.RosterStatus() == kRosterInjuredReserve || p.RosterStatus() == kRosterSuspended)
            continue;
        p.SetRosterStatus(kRosterActive);
        if (n == kMaxRows) continue;
        int value = p.Overall();
        switch (L.InjuryStatus(i)) {
        case kStatusQuestionable: value /= 2; break;
        case kStatusDoubtful: value = 2; break;
        case kStatusOut: value = 0; break;
        default: break;
        }
        const int g = p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS ? p.PositionGroup() : 0;
        rows[n++] = {i, g, value, false};
        ++count[g];
    }

    // Players above their group's quota, weakest first within each group.
    struct Surplus {
        int row;
        bool marked;
    };
    Surplus surplus[kSurplusRoom];
    int s = 0;
    for (int g = 1; g <= 16; ++g) {
        for (int k = quota[g]; k < count[g] && s < kSurplusRoom; ++k) {
            int worst = -1;
            for (int r = 0; r < n; ++r)
                if (rows[r].group == g && !rows[r].taken && (worst < 0 || rows[r].value < rows[worst].value)) worst = r;
            rows[worst].taken = true;
            surplus[s++] = {worst, false};
        }
    }

    // The weakest of the surplus go inactive until 46 remain active.
    for (int k = kActiveLimit; k < n; ++k) {
        int pick = -1;
        for (int e = 0; e < s; ++e)
            if (!surplus[e].marked && (pick < 0 || rows[surplus[e].row].value < rows[surplus[pick].row].value))
                pick = e;
        if (pick < 0) break;
        surplus[pick].marked = true;
        L.m_pPlayers[rows[surplus[pick].row].player].SetRosterStatus(kRosterInactive);
    }
}
