#pragma once
// The computer general managers' roster work: keeping each position group inside its bounds,
// minimum-salary and full-demand signings, releases, injured reserve, getting under the cap
// and choosing the 46 players who dress. Works through a rules object whose block pointers the
// caller has filled; every move by a club is written to the transaction log.
#include "league/LeagueLogic.h"

class CComputerManager {
public:
    explicit CComputerManager(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kModeSeason = 0;  // regular season and playoffs
    static constexpr int kModePreseason = 2;  // exhibition, end of training camp, new game

    // Injured reserve (in season), releases above each group's maximum, minimum-salary
    // signings up to it, signings until every group can field enough players, then (in the
    // preseason) releases to fit the cap and, always, the active roster.
    void AiManageRoster(int team, int mode);
    // The free agent of a group the team would sign, or -1. ignoreBudget 1 skips the first,
    // budgeted search. Changes nothing.
    int FindBestFreeAgent(int group, int team, int ignoreBudget);

    // Releases inactive players' weakest group-mates until the team is under the cap or its
    // inactive players run out.
    void ReleaseToFitCap(int team);
    // Everybody who can be active is; then the weakest players beyond the per-group quotas go
    // inactive until 46 remain.
    void ChooseActiveRoster(int team);

    // Between stages: replaces the weakest player of the weakest group by a clearly better free
    // agent paid his demand, when the cap allows.
    void AiInSeasonSigning(int team);
    // After the draft: a club without a quarterback its scouts rate above 29 signs the best
    // free-agent quarterback whatever its cap.
    void AiFindStartingQuarterback();
    // Signs a free agent at his contract demand; 1 when refused for lack of cap room, else 0.
    int SignFreeAgentAtDemand(int team, int player, int ignoreCap);

    // Releasing a player from a club: the log entry, his grudge, dead money, the contract
    // cleared. Later bonus shares go to next season's dead money; with laterSharesOnlyWhenYearsLeft
    // only when more than one contract year was left.
    void ReleasePlayer(int player, int team, bool laterSharesOnlyWhenYearsLeft);
    // A one-year contract at the league minimum for his experience, with its log entry.
    void SignAtMinimum(int player, int team);

    // ---- Expansion exposure (ai/ExpansionExposure.cpp) ----
    // Leaves five of the team's players exposed to the expansion draft (designation 5): the
    // cheapest to lose by the team's own scouts, at most one new one per position group, never
    // a punter or a kicker. The user's team keeps the players he exposed himself and only its
    // open places are filled; another team's earlier choice is undone first. Fewer than five
    // when the team has too few candidates.
    void ChooseExpansionExposure(int team);
    static constexpr int kExposedPerTeam = 5;
    // ---- end expansion exposure ----

private:
    int TeamUnderContract(int team) const;
    CLeagueLogic& m_logic;
};
