#pragma once
// The staff hiring period after the season rollover: three weeks (sub-stages 1-3 of the staff
// hiring phase) in which every team hires, keeps or replaces its head coach and its lead scout,
// and an end (sub-stage 4). The user's team makes its offers from the profile screens; when a
// week ends the computer teams make theirs and the men without a contract decide; at the end
// every team still without a coach or a scout under contract is given one. Offers and the
// hired-this-period flags live in the staff records, so the period survives closing the screen
// and saving the game.
//
// CStaffHiringPeriod is the period's rules over the staff blocks of the rules object it is
// given; the offers and profile screens and the autoplay harness all act through it.
#include "league/LeagueLogic.h"

enum class StaffKind { kCoach, kScout };

// What ending a week does, by the sub-stage the week ends into (2, 3 or 4).
struct StaffWeekTerms {
    int percentLo, percentHi;  // a computer offer: per cent of the man's asking price
    int yearsLo, yearsHi;  // a computer offer: contract years
    int capDivisor;  // a man considers offers of at least the salary cap (word 116) / this
    int minimumYears;  // ... for at least this many years
    int chance;  // per cent: he takes his best offer
};

class CStaffHiringPeriod {
public:
    static constexpr int kFirstWeek = 1;
    static constexpr int kLastWeek = 3;
    static constexpr int kEnded = 4;  // the sub-stage once the period is over

    explicit CStaffHiringPeriod(CLeagueLogic& logic);

    static const StaffWeekTerms& Terms(StaffKind kind, int newSubStage);
    // A computer team looks for a new man when its present one scores below this.
    static int HiringBar(StaffKind kind, int newSubStage);
    // The user's offer must be above this ($10,000): the salary cap / 13 for a coach, / 108 for
    // a scout.
    int UserOfferFloor(StaffKind kind) const;

    int Count(StaffKind kind) const;
    // A team's score of a man, with one random draw; 400 (coach) or 500 (scout) more when his
    // team word names the team, also when his contract with it has run out.
    int Score(StaffKind kind, int man, int team) const;
    int ScoreCoach(int coach, int team) const { return Score(StaffKind::kCoach, coach, team); }
    int ScoreScout(int scout, int team) const { return Score(StaffKind::kScout, scout, team); }
    // The man a team is given at the period's end: the best-scoring free man above 0 (the first
    // of equal scores), else the last free man in index order; -1 when no man is free.
    int Choose(StaffKind kind, int team) const;
    int ChooseCoach(int team) const { return Choose(StaffKind::kCoach, team); }
    int ChooseScout(int team) const { return Choose(StaffKind::kScout, team); }

    // Whether the team has a man of the kind under contract.
    bool HasStaff(StaffKind kind, int team) const;
    // The highest salary offered to the man by any team (0 when none).
    int HighestOffer(StaffKind kind, int man) const;

    // Ends the week: the sub-stage moves on, the computer teams make their offers, the scouts
    // and then the coaches decide; when the period ends with it, every team without a coach
    // or a scout under contract is given one.
    void EndStage();
    // Closing the screen after the period's end: every offer and hired flag is cleared, and a
    // man whose contract ran out leaves his former team.
    void EndPeriod();

    // Who a signing frees: the team's present men of the kind (a computer signing, the signing
    // man too when his run-out contract was with that team), the same unless the signing man
    // is already on the team (the user's signing), or nobody (a hire at the period's end).
    enum class Release { kTeamsMen, kUnlessHisTeam, kNobody };
    // The man signs with the team: team word, salary, contract years, hired flag, his offers
    // cleared, and the hire recorded in the transaction log.
    void Sign(StaffKind kind, int man, int team, int salary, int years, Release release);

    // The user's offer of `salary` to a man, judged in the order the profile screen answers.
    enum class OfferAnswer {
        kAlreadyHired,  // the user's team hired a man of this kind in this period
        kAlreadyYours,  // he works for the user's team under contract
        kRetired,
        kPendingElsewhere,  // the user's team has an offer out to another man of this kind
        kRejected,  // below the best offer or the floor (or he is under contract elsewhere)
        kPending,  // weeks 1 and 2: the offer waits for the week's end
        kAcceptable,  // week 3 and later: he signs once the user confirms
    };
    OfferAnswer JudgeUserOffer(StaffKind kind, int man, int salary) const;
    // A pending offer of the user's team (a second one to the same man replaces the first).
    void MakeUserOffer(StaffKind kind, int man, int salary, int years);
    void WithdrawUserOffer(StaffKind kind, int man);
    // The user's confirmed offer: he signs with the user's team at once.
    void AcceptUserOffer(StaffKind kind, int man, int salary, int years);

private:
    template <class Staff>
    void ComputerOffer(Staff* men, int count, int team, int w);
    template <class Staff>
    void Decide(Staff* men, int count, int w);
    template <class Staff>
    void SignMan(Staff* men, int count, int man, int team, int salary, int years, Release release);

    CLeagueLogic& m_logic;
};
