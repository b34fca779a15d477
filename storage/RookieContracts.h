#pragma once
// Rookie contracts of the new league's initial draft: salary, bonus and length by round, built
// from the salary cap when a draft starts, and the yearly raises of the salary.
#include "league/PlayerRecord.h"
#include "league/SeasonHistoryRecord.h"
#include "league/TextSlot.h"

// Percent of the first-year salary paid in contract year 1-7.
extern const int kRookieRaisePercent[7];

struct RookieContractRow {
    int salary = 0;  // first-year salary, $10,000
    int bonus = 0;  // bonus share of every contract year, $10,000
    int minYears = 1;
    int maxYears = 1;
};

class CRookieContractScale {
public:
    static constexpr int kRounds = 53;

    // Salary and bonus of each round: the cap ($100,000) divided by the round's divisors,
    // truncated, taken directly in $10,000.
    void Build(int salaryCap);
    // Round 1-53; a round outside is held to the nearest one.
    const RookieContractRow& Round(int round) const;
    // Salary of contract year y (0-6) of a round's contract.
    int Salary(int round, int year) const;

private:
    RookieContractRow m_rows[kRounds + 1];
};

// The first overall pick in a season's history: his last name (18 characters at most) and first
// name (15), one character a word with a 0 word behind each, his college, team and group.
void RecordFirstOverallPick(SeasonHistoryRecord& history, const PlayerRecord& player, const LastNameSlot& last,
                            const FirstNameSlot& first, int team);
