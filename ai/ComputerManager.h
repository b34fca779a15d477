#pragma once
// The computer general managers' roster work: keeping each position group inside its bounds,
// minimum-salary and full-demand signings, releases, injured reserve, getting under the cap
// and choosing the 46 players who dress. Works through a rules object whose block pointers the
// caller has filled; every move by a club is written to the transaction log.
#include "ai/StaffHiring.h"
#include "league/LeagueLogic.h"

class TeamPlayers;

// Need scores of every team by unit: index u (0-13, the groups QB, RB, FB, TE, WR, C, G, T, DE,
// DT, ILB, OLB, CB, S) the starters, 14 + u the reserves. A lower score is a greater need.
struct TeamNeedsTable {
    static constexpr int kUnits = 14;
    static constexpr int kScores = 28;
    int score[32][kScores] = {};
    // Position group 1-16 of unit u.
    static int GroupOfUnit(int u);

    // One team's players of one position group as its scout rates them: the two best ratings
    // (the most any unit starts), and the sum and count of all.
    struct Unit {
        int best[2] = {};
        int ranked = 0;
        long long sum = 0;
        int count = 0;
        void Add(int rating);
    };
    static constexpr int kGroupSlots = 17;  // a team's units by position group 1-16; 0 unused
    // The scores of every unit from every team's units (units[t][g]), each scaled against the
    // league, written to the rows asked for (rows[t]; null: team t's row is not wanted).
    static void Score(const CLeagueLogic& L, int teams, const Unit* const* units, int* const* rows);
};

// For every team and group 1-16, the scouted rating 0-100 of the player who fills the group's
// last starting place and of the one who fills its last needed reserve place (0 when empty).
struct FreeAgencyNeeds {
    int starter[32][17] = {};
    int reserve[32][17] = {};
};

class CComputerManager {
public:
    explicit CComputerManager(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kModeSeason = 0;  // regular season and playoffs
    static constexpr int kModePreseason = 2;  // exhibition, end of training camp, new game

    // Injured reserve (in season), releases above each group's maximum, minimum-salary
    // signings up to it, signings until every group can field enough players, then (in the
    // preseason) releases to fit the cap and, always, the active roster.
    void AiManageRoster(int team, int mode);
    // The same with the team's players already listed; the list follows the signings.
    void AiManageRoster(int team, int mode, TeamPlayers& roster);
    // The free agent of a group the team would sign, or -1. ignoreBudget 1 skips the first,
    // budgeted search. Changes nothing.
    int FindBestFreeAgent(int group, int team, int ignoreBudget);
    // The same with the team's players already listed.
    int FindBestFreeAgent(int group, int team, int ignoreBudget, const TeamPlayers& roster);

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

    // ---- Rules: team needs and player value (ai/TeamNeeds.cpp) ----
    // The group 1-16 (never a punter or kicker) the team most needs, for trade offers.
    int TeamTradeNeed(int team) const;
    // Every team's starter and reserve strength by unit, scaled against the league.
    void ComputeTeamNeeds(TeamNeedsTable& needs) const;
    // Every team's weakest starter and weakest needed reserve by group.
    void ComputeFreeAgencyNeeds(FreeAgencyNeeds& needs) const;
    // The change of the team's weighted depth when up to five players arrive and up to five
    // leave (a player index; -1 or 9999 for none).
    int PlayerValueToTeam(int team, const int arriving[5], const int leaving[5]) const;
    // The same for one arriving player and nobody leaving (a re-signing).
    int PlayerValueToTeam(int team, int arriving) const;
    // ---- end rules: team needs ----

    // ---- Rules: team prestige (ai/TeamPrestige.cpp) ----
    // Every team's prestige 0-100 from its all-time results, the best team 100.
    TeamPrestige ComputeTeamPrestige() const;
    // ---- end rules: team prestige ----

    // ---- Rules: contract decisions (ai/ContractDecisions.cpp) ----
    // Each computer club (the user's too when his scouts fill the roster) re-signs up to three
    // of its own players whose contracts have run out.
    void AiSignFreeAgents();
    // As free agency begins, computer clubs cut veterans whose value has fallen below what the
    // market offers at their position.
    void AiReleaseBeforeFreeAgency();
    // The scouted rating below which a club lets a veteran of a group go: from the group's
    // veterans on the market (their number and average overall rating) and its starters.
    static int ReleaseThreshold(int veterans, int averageOverall, int starters, int teams);
    // A computer club with cap room may name a veteran whose contract ran out its franchise
    // player.
    void AiFranchiseDesignations();
    // Every club over the cap loses one draft pick.
    void ForfeitPicksOverCap();
    // ---- end rules: contract decisions ----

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
    int TeamUnderContract(int team, const TeamPlayers& roster) const;
    // The search of FindBestFreeAgent with the team's players under contract and cap room known.
    // The free agents are taken from the roster's list when one is given.
    int BestFreeAgent(int group, int team, int ignoreBudget, int underContract, long long capRoom,
                      const TeamPlayers* roster);
    void ReleaseToFitCap(int team, TeamPlayers& roster);
    void ChooseActiveRoster(int team, const TeamPlayers& roster);
    CLeagueLogic& m_logic;
};
