#pragma once
// The scouts' search: the twenty players the user's scouts rate best among those that fit the
// user's criteria (a position group, a range of experience, free agents or other teams'
// players under contract, a range of salary or of contract request), by current value or by
// future potential.
#include <string>
#include <vector>

#include "league/LeagueLogic.h"

struct ScoutingCriteria {
    enum Source { kFreeAgents, kCurrentRosters };
    enum Rank { kCurrentValue, kFuturePotential };
    static constexpr int kAmountItems = 20;  // the amounts; the upper box adds "Infinite"
    static constexpr int kInfinite = kAmountItems;
    static constexpr int kMaxExperience = 24;

    int group = 0;  // 0 any, else the position group 1-16
    int fromExperience = 0;
    int toExperience = kMaxExperience;
    int source = kCurrentRosters;
    int rank = kCurrentValue;
    int fromAmount = 0;  // items of the amount boxes
    int toAmount = kInfinite;
};

class CScoutingSearch {
public:
    static constexpr int kResults = 20;

    explicit CScoutingSearch(CLeagueLogic& logic) : m_logic(logic) {}

    // The minimum-salary unit the amounts count in, in $10,000: the league's. A new league
    // stores its unit only once its dispersal draft is over, and the draft's roster screen opens
    // the search: until then it is the unit the cap gives (a first-year minimum salary), and the
    // league's own word is left as it is.
    static int AmountUnit(const CLeagueLogic& logic);
    // Amount item k of the boxes in $10,000 as it is shown: the minimum-salary unit times 1, 2,
    // 3, 4, 6, 8, ..., 36.
    static int ShownAmount(int item, int unit);
    // The bounds the items stand for: the lowest item means no lower bound; "Infinite" 9999
    // units.
    static int LowerBound(int item, int unit);
    static int UpperBound(int item, int unit);

    // Whether a player is on one of the league's teams (below the team count).
    bool OnTeam(int player) const;
    // What the amount boxes compare: the current salary of a player under contract with a
    // team, else (a free agent, or a veteran of five years or more whose contract has run out)
    // his request, the first-year cap cost of what he would demand.
    int Amount(int player);
    // Whether the player fits the criteria (position, experience, source, amount, in order).
    bool Qualifies(int player, const ScoutingCriteria& criteria);
    // The value the user's scouts give him under the criteria's ranking, 0-100.
    int RankingValue(int player, const ScoutingCriteria& criteria) const;
    // Up to twenty fitting players with a value above 0, best first; on equal values the lower
    // player index first.
    std::vector<int> Search(const ScoutingCriteria& criteria);

private:
    CLeagueLogic& m_logic;
};
