// The scouts' search. Every candidate's test, amount and value are worked out once; the
// results are the highest values with the earlier player first on a tie, as twenty passes of
// "take the best one left" would find them.
#include "roster/ScoutingSearch.h"

#include <algorithm>

namespace {
constexpr int kUnlimitedUnits = 9999;
constexpr int kFirstDoubledItem = 4;  // from here the amounts step by two units
constexpr int kFreeAgentVeteran = 5;  // years after which a run-out contract frees a player
}  // namespace

// The stored unit wins when it is above 0; otherwise the minimum salary at 0 years of experience
// stands in, so amounts and bounds don't collapse to 0.
int CScoutingSearch::AmountUnit(const CLeagueLogic& logic) {
    const int stored = logic.m_pLeagueState->MinimumSalaryUnit();
    return stored > 0 ? stored : logic.MinSalary(0);
}

// Items 0-3 give 1 to 4 units, later ones 2k - 2: item 4 gives 6 units and item 19 gives 36. The
// clamp turns an item outside the list into its nearest end.
int CScoutingSearch::ShownAmount(int item, int unit) {
    const int k = std::clamp(item, 0, ScoutingCriteria::kAmountItems - 1);
    return (k < kFirstDoubledItem ? k + 1 : 2 * k - 2) * unit;
}

// Item 0 is shown as one unit but bounds at 0, so a player costing less than one unit still
// passes.
int CScoutingSearch::LowerBound(int item, int unit) { return item <= 0 ? 0 : ShownAmount(item, unit); }

// The open end is a large finite amount, so Qualifies can compare it like any other bound.
int CScoutingSearch::UpperBound(int item, int unit) {
    return item >= ScoutingCriteria::kInfinite ? kUnlimitedUnits * unit : ShownAmount(item, unit);
}

bool CScoutingSearch::OnTeam(int player) const {
    const int team = m_logic.m_pPlayers[player].Team();
    return team >= 0 && team < m_logic.m_pLeagueState->TeamCount();
}

// Not const, because a demand is computed into the shared rules object: the cost must be read
// straight after the call, before another player's demand replaces it.
int CScoutingSearch::Amount(int player) {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const bool freeVeteran = p.Experience() >= kFreeAgentVeteran && p.Designation() == kDesignationExpired;
    if (OnTeam(player) && !freeVeteran) return p.Salary(0);
    m_logic.ComputeContractDemand(player);
    return m_logic.DemandFirstYearCapCost;
}

// The amount comes last because it may need a whole contract demand computed; the cheaper tests
// drop most mismatches first.
bool CScoutingSearch::Qualifies(int player, const ScoutingCriteria& c) {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    if (c.group != 0 && p.PositionGroup() != c.group) return false;
    if (p.Experience() < c.fromExperience || p.Experience() > c.toExperience) return false;
    const bool onTeam = OnTeam(player);
    const bool expired = p.Designation() == kDesignationExpired;
    if (c.source == ScoutingCriteria::kCurrentRosters) {
        if (!onTeam || p.Team() == m_logic.m_pLeagueState->UserTeam() || expired || p.ContractYears() <= 0)
            return false;
    } else {
        // Players on no team pass here unless they are in the draft pool or retired; one still
        // listed with a team passes when his contract is expired and he has at least five years.
        if (p.Team() == kTeamDraftPool || p.Team() >= kTeamRetiredFrom) return false;
        if (onTeam && !(expired && p.Experience() >= kFreeAgentVeteran)) return false;
    }
    const int unit = AmountUnit(m_logic);
    const int amount = Amount(player);
    return amount >= LowerBound(c.fromAmount, unit) && amount <= UpperBound(c.toAmount, unit);
}

int CScoutingSearch::RankingValue(int player, const ScoutingCriteria& c) const {
    const int user = m_logic.m_pLeagueState->UserTeam();
    return c.rank == ScoutingCriteria::kFuturePotential ? m_logic.ScoutedFutureRating(user, player)
                                                        : m_logic.ScoutedRating(user, player);
}

std::vector<int> CScoutingSearch::Search(const ScoutingCriteria& c) {
    struct Candidate {
        int value;
        int player;
    };
    std::vector<Candidate> found;
    const int players = m_logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        if (!Qualifies(i, c)) continue;
        const int value = RankingValue(i, c);
        if (value > 0) found.push_back({value, i});
    }
    // Candidates were added in rising player index, and the stable sort keeps that order among
    // equal values. A plain sort would not guarantee the tie rule.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    std::vector<int> result;
    for (size_t k = 0; k < found.size() && k < static_cast<size_t>(kResults); ++k) result.push_back(found[k].player);
    return result;
}
