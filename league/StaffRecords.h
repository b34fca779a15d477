#pragma once
// Head coaches (124 words), lead scouts (119 words) and player agents (7 words). Names are
// library ids: the first-name and last-name libraries give the texts.
#include "league/WordRecord.h"

constexpr int kNoTeam = 99;

// Scouting areas of words 4-12 (coaches and scouts alike).
enum ScoutingArea {
    kAreaQuarterbacks,
    kAreaRunningBacks,
    kAreaReceivers,
    kAreaOffensiveLine,
    kAreaKickers,
    kAreaDefensiveLine,
    kAreaLinebackers,
    kAreaSecondary,
    kAreaYoungTalent,
};

struct CoachRecord : WordRecord<124> {
    QRV_WORD(LastNameId, 0)
    QRV_WORD(FirstNameId, 1)
    QRV_WORD(Team, 2)  // 99 none
    QRV_WORD(Salary, 3)
    QRV_WORDS(Rating, 4)  // Rating(ScoutingArea)
    QRV_WORD(Motivation, 13)
    QRV_WORD(Discipline, 14)
    QRV_WORD(OffensivePlaycalling, 15)
    QRV_WORD(DefensivePlaycalling, 16)
    QRV_WORD(InjuryAvoidance, 17)
    QRV_WORD(Drawn, 18)
    QRV_WORD(Age, 19)
    QRV_WORDS(Regard, 20)
    QRV_WORD(Wins, 52)
    QRV_WORD(Losses, 53)
    QRV_WORD(Ties, 54)
    QRV_WORD(PlayoffAppearances, 55)
    QRV_WORD(Championships, 56)
    QRV_WORD(Retired, 57)
    QRV_WORD(Hired, 58)
    QRV_WORD(ContractYears, 59)
    QRV_WORDS(OfferedSalary, 60)  // by team t; saved as wide values
    QRV_WORDS(OfferedYears, 92)

    bool Employed() const { return Team() != kNoTeam; }
    void WithdrawOffer(int t) {
        SetOfferedSalary(t, 0);
        SetOfferedYears(t, 0);
    }
    // The ratings a coach is priced by (the scouting areas to the injury avoidance), weighted
    // to the areas teams pay most for; the asking salaries scale with it.
    long long Worth() const {
        int sum = 0;
        for (int n = kRating; n <= kInjuryAvoidance; ++n) sum += w[n];
        return (sum + 5 * Rating(kAreaYoungTalent) + 5 * Rating(kAreaQuarterbacks) + 2 * Rating(kAreaRunningBacks) +
                2 * Rating(kAreaDefensiveLine) + Rating(kAreaOffensiveLine) + Rating(kAreaLinebackers) + Motivation() +
                OffensivePlaycalling() + DefensivePlaycalling() + InjuryAvoidance()) /
            50;
    }
};

struct ScoutRecord : WordRecord<119> {
    QRV_WORD(LastNameId, 0)
    QRV_WORD(FirstNameId, 1)
    QRV_WORD(Team, 2)
    QRV_WORD(Salary, 3)
    QRV_WORDS(Rating, 4)
    QRV_WORD(Drawn, 13)
    QRV_WORD(Age, 14)
    QRV_WORDS(Regard, 15)
    QRV_WORD(Wins, 47)
    QRV_WORD(Losses, 48)
    QRV_WORD(Ties, 49)
    QRV_WORD(PlayoffAppearances, 50)
    QRV_WORD(Championships, 51)
    QRV_WORD(Retired, 52)
    QRV_WORD(Hired, 53)
    QRV_WORD(ContractYears, 54)
    QRV_WORDS(OfferedSalary, 55)
    QRV_WORDS(OfferedYears, 87)

    bool Employed() const { return Team() != kNoTeam; }
    void WithdrawOffer(int t) {
        SetOfferedSalary(t, 0);
        SetOfferedYears(t, 0);
    }
    // The scouting ratings a scout is priced by, weighted as a coach's are.
    long long Worth() const {
        int sum = 0;
        for (int area = kAreaQuarterbacks; area <= kAreaYoungTalent; ++area) sum += Rating(area);
        return (sum + 3 * Rating(kAreaYoungTalent) + 3 * Rating(kAreaQuarterbacks) + Rating(kAreaRunningBacks) +
                Rating(kAreaOffensiveLine) + Rating(kAreaDefensiveLine) + Rating(kAreaLinebackers)) /
            25;
    }
};

struct AgentRecord : WordRecord<7> {
    QRV_WORD(LastNameId, 0)
    QRV_WORD(FirstNameId, 1)
    QRV_WORD(Weight, 2)  // 1-8
    QRV_WORD(Age, 3)
    QRV_WORD(Clients, 4)
    QRV_WORD(Rank, 5)
};

static_assert(sizeof(CoachRecord) == 124 * 4, "coach record layout");
static_assert(sizeof(ScoutRecord) == 119 * 4, "scout record layout");
static_assert(sizeof(AgentRecord) == 7 * 4, "agent record layout");
