// Which players a club leaves unprotected for the expansion draft. Each candidate is valued at
// what losing him would cost: his rating and prospects as the club's scouts see them, a bias by
// position group (a club parts more easily with a quarterback or a tackle than with a tight
// end), less what his salary frees. The lowest values go first, one per position group, so
// that no club loses a whole unit; punters and kickers are never offered.
#include "ai/ComputerManager.h"
#include "league/ScoutedRatings.h"

#include <vector>

namespace {

constexpr int kGroups = 16;
constexpr int kPunter = 9, kKicker = 10;

// Value bias by position group 1-16 (QB .. S); punters and kickers are never candidates.
constexpr int kExposureBias[kGroups + 1] = {0, 14, 11, -2, -6, -2, 3, 8, 10, 0, 0, 10, 10, 3, 3, 10, 1};

// The salary relief of losing a player: his salary in minimum-salary units less 5%, truncated;
// beyond 20 units only half of the rest counts.
int SalaryRelief(int salary, int unit) {
    if (unit <= 0) return 0;
    int relief = static_cast<int>(static_cast<long long>(salary) * 95 / (100LL * unit));
    if (relief > 20) relief = (relief - 20) / 2 + 20;
    return relief;
}

}  // namespace

void CComputerManager::ChooseExpansionExposure(int team) {
    CLeagueLogic& L = m_logic;
    const LeagueState& ls = *L.m_pLeagueState;
    const int players = L.m_pCounts->Players();
    const bool userTeam = team == ls.UserTeam();

    int kept = 0;
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != team || !p.IsExposed()) continue;
        if (userTeam) ++kept;
        else p.SetDesignation(kDesignationNone);
    }

    struct Candidate {
        int player, group, value;
    };
    std::vector<Candidate> candidates;
    const TeamScoutView scout(L, team);
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = L.m_pPlayers[i];
        const int g = p.PositionGroup();
        if (p.Team() != team || p.Designation() != kDesignationNone || g < 1 || g > kGroups || g == kPunter ||
            g == kKicker)
            continue;
        const int value = (scout.Rating(i) + scout.FutureRating(i)) / 2 + kExposureBias[g] -
            SalaryRelief(p.Salary(0), ls.MinimumSalaryUnit());
        candidates.push_back({i, g, value});
    }

    bool groupTaken[kGroups + 1] = {};
    for (int place = kept; place < kExposedPerTeam; ++place) {
        const Candidate* lowest = nullptr;
        for (const Candidate& c : candidates)
            if (!groupTaken[c.group] && (lowest == nullptr || c.value < lowest->value)) lowest = &c;
        if (lowest == nullptr) break;
        L.m_pPlayers[lowest->player].SetDesignation(kDesignationExposed);
        groupTaken[lowest->group] = true;
    }
}
