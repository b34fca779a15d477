#pragma once
// How a team values a free player when a new league drafts its whole pool (the dispersal draft
// and the preference draft): the team's preferences, the need by position group, the score of a
// candidate and the choice of a pick; and the draft's running state (drafted counts per team and
// group, the rookie contract table). Each draft keeps its own CDraftRules for the time it runs.
#include <cstdint>
#include <vector>
#include "league/LeagueLogic.h"
#include "storage/RookieContracts.h"

// A team's 14 draft preference values: eight position-group weights (0-100, totalling 400),
// then reserves/starters, potential/experience, loyalty, run/pass defence, run/pass blocking and
// fan popularity (0-20 each). 50 and 10 are neutral.
struct DraftPreferences {
    static constexpr int kValues = 14;
    static constexpr int kWeights = 8;
    static constexpr int kWeightTotal = 400;
    // The weights by preference group (PreferenceGroup).
    enum Weight {
        kQuarterbacks,
        kRunningBacks,
        kReceivers,
        kOffensiveLine,
        kKickers,
        kDefensiveLine,
        kLinebackers,
        kSecondary,
    };
    static_assert(kSecondary == kWeights - 1, "eight weights");
    enum Trait {
        kStarters = 8,
        kExperience = 9,
        kLoyalty = 10,
        kPassDefense = 11,
        kPassBlocking = 12,
        kPopularity = 13,
    };
    int32_t v[kValues] = {50, 50, 50, 50, 50, 50, 50, 50, 10, 10, 10, 10, 10, 10};

    int32_t& operator[](int i) { return v[i]; }
    int32_t operator[](int i) const { return v[i]; }
    int WeightSum() const;
};

// Preference group 0-7 (quarterbacks, running backs, receivers, offensive linemen, kickers,
// defensive linemen, linebackers, secondary) of a position group 1-16; -1 outside.
int PreferenceGroup(int positionGroup);

// What a team wants of each position group, the same in both drafts.
struct DraftGroupNeed {
    int starterValue, backupValue, depthValue;
    int starters, backups, rosterLimit;  // thresholds on the players already drafted
};
// The row of a position group 1-16 (group 0 and others: a row that takes nobody).
const DraftGroupNeed& DraftNeedOf(int positionGroup);

// A computer team's preferences: weights around 50 that total exactly 400, traits 7-13.
void RandomDraftPreferences(DraftPreferences& prefs);

class CDraftRules {
public:
    static constexpr int kTeams = 32;
    static constexpr int kRounds = 53;
    static constexpr int kNoPick = -1;

    // The rules read and write the blocks whose pointers the logic holds.
    explicit CDraftRules(CLeagueLogic& logic);

    // Builds the contract table from the cap of this moment and clears the drafted counts.
    void Start();
    // Every player becomes a free agent without number, draft record or contract.
    void ResetDraftPool();

    // A free player whose group the team has not filled to its roster limit.
    bool IsCandidate(int team, int player) const;
    int ScoreDraftCandidate(int team, int player, const DraftPreferences& prefs) const;
    // The best-scoring candidate, the lowest record index on a tie; kNoPick when none.
    int ChooseDraftPick(int team, const DraftPreferences& prefs) const;
    // A whole draft run by these rules promises that the pool's records hold still between
    // picks (SignDraftedPlayer alone changes them, and only the drafted man's). A candidate's
    // value before the need factor then stays what it was, and each team's candidates are
    // valued once, ranked by group; a pick looks at the best free man of each group in place
    // of scoring the whole pool. Start() forgets the rankings.
    void ValueCandidatesOnce() { m_valueOnce = true; }
    // Puts the player on the team with his rookie contract for the round; the first overall pick
    // goes into the current season's history.
    void SignDraftedPlayer(int player, int team, int round, bool firstOverall);

    int Drafted(int team, int positionGroup) const { return m_drafted[team][positionGroup]; }
    const CRookieContractScale& Contracts() const { return m_contracts; }

private:
    int PositionFit(int team, int player, const DraftPreferences& prefs, int f97) const;
    int CandidateValue(int team, int player, const DraftPreferences& prefs) const;  // before the need
    int NeedValue(int team, int group, const DraftPreferences& prefs) const;
    int ChooseFromBoard(int team, const DraftPreferences& prefs) const;
    void RecordFirstPick(int player, int team);

    // One team's candidates, ranked in each position group by value (highest first, the lower
    // record index first on a tie), with the preferences they were valued under.
    struct Board {
        bool built = false;
        DraftPreferences prefs;
        std::vector<int> value;  // by player
        std::vector<int> ranked[17];  // players of the group
        size_t next[17] = {};  // the ranked players before it are drafted
    };

    CLeagueLogic& m_logic;
    CRookieContractScale m_contracts;
    int m_drafted[kTeams][17] = {};
    bool m_valueOnce = false;
    mutable Board m_boards[kTeams];
};
