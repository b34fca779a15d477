// Rookie contract table, the yearly raises, and what drafting does to a player's record.
#include "storage/RookieContracts.h"

#include <algorithm>

#include "storage/DraftValuation.h"

// Turns the salary cap into a table of contract terms by round and writes those terms into drafted
// players' records. Build must run before the scale is read, since the rows otherwise hold their
// defaults. SignDraftedPlayer then combines a row with the yearly raises, updates the team's count
// by position group and passes the first overall pick on to the season history.
const int kRookieRaisePercent[7] = {100, 125, 156, 195, 243, 303, 378};

namespace {
// Divisors in hundredths (a bonus divisor of 0: no bonus), and the contract lengths, for the
// rounds from `first` on.
struct RoundBand {
    int first;
    int salaryDivisor;
    int bonusDivisor;
    int minYears, maxYears;
};
constexpr RoundBand kBands[] = {
    {1, 156, 208, 4, 6},     {2, 208, 313, 3, 5},   {3, 250, 313, 3, 5},   {4, 313, 313, 3, 5},
    {5, 347, 417, 3, 5},     {6, 391, 446, 3, 5},   {7, 417, 500, 3, 5},   {8, 481, 625, 2, 4},
    {9, 568, 781, 2, 4},     {10, 625, 833, 2, 4},  {11, 625, 1250, 2, 4}, {12, 694, 1250, 2, 4},
    {14, 735, 1786, 2, 4},   {16, 781, 3125, 2, 4}, {18, 893, 6250, 2, 3}, {20, 1042, 6250, 2, 3},
    {22, 1250, 12500, 2, 3}, {24, 1420, 0, 2, 3},   {39, 1420, 0, 1, 2},
};
}  // namespace

void CRookieContractScale::Build(int salaryCap) {
    for (int r = 1; r <= kRounds; ++r) {
        const RoundBand* band = &kBands[0];
        // The last band starting at or before the round wins, so the table must stay in ascending
        // order. Round 13 uses the band of 12, and rounds 40-53 that of 39.
        for (const RoundBand& b : kBands)
            if (r >= b.first) band = &b;
        // Whole-number arithmetic on the divisors' hundredths gives the exact truncated quotient.
        RookieContractRow& row = m_rows[r];
        // A cap of 600 gives round 1 a salary of 60000 / 156 = 384 and a bonus of 60000 / 208 =
        // 288.
        row.salary = salaryCap * 100 / band->salaryDivisor;
        row.bonus = band->bonusDivisor > 0 ? salaryCap * 100 / band->bonusDivisor : 0;
        row.minYears = band->minYears;
        row.maxYears = band->maxYears;
    }
    m_rows[0] = m_rows[1];
}

const RookieContractRow& CRookieContractScale::Round(int round) const { return m_rows[std::clamp(round, 1, kRounds)]; }

int CRookieContractScale::Salary(int round, int year) const {
    // Multiplying before dividing keeps the precision: a salary of 384 in year 2 is 384 * 156 /
    // 100 = 599.
    return Round(round).salary * kRookieRaisePercent[std::clamp(year, 0, 6)] / 100;
}

void CDraftRules::SignDraftedPlayer(int player, int team, int round, bool firstOverall) {
    PlayerRecord& p = m_logic.m_pPlayers[player];
    const int year = m_logic.m_pLeagueState->Year();
    p.SetTeam(team);
    p.SetUniformNumber(m_logic.PickUniformNumber(p.PositionGroup(), team));
    p.SetYearJoined(year);
    p.SetYearLastContract(year);
    const RookieContractRow& row = m_contracts.Round(round);
    const int years = CLeagueLogic::RandomRange(row.minYears, row.maxYears);
    p.SetContractYears(years);
    p.SetDraftRound(round);
    p.SetDraftingTeam(team);
    p.SetYearDrafted(year);
    // The bonus is the same each year while the salary rises. The second bound keeps the writes
    // within the record's contract years.
    for (int y = 0; y < years && y < PlayerRecord::kContractYearCount; ++y) {
        p.SetBonus(y, row.bonus);
        p.SetSalary(y, m_contracts.Salary(round, y));
    }
    const int group = p.PositionGroup();
    // Groups outside 1-16 are not counted.
    if (group >= 1 && group <= 16) ++m_drafted[team][group];
    if (firstOverall) RecordFirstPick(player, team);
}

void CDraftRules::RecordFirstPick(int player, int team) {
    if (!m_logic.m_pSeasonHistories) return;
    RecordFirstOverallPick(m_logic.m_pSeasonHistories[0], m_logic.m_pPlayers[player], m_logic.m_pLastNames[player],
                           m_logic.m_pFirstNames[player], team);
}

void RecordFirstOverallPick(SeasonHistoryRecord& h, const PlayerRecord& p, const LastNameSlot& last,
                            const FirstNameSlot& first, int team) {
    // A longer name is cut where the history's field ends.
    const int lastLen = std::clamp(p.LastNameLength(), 0, std::min(18, last.Length()));
    const int firstLen = std::clamp(p.FirstNameLength(), 0, std::min(15, first.Length()));
    // Writing all 19 words clears any longer name left there. A 20-letter name keeps 18 letters,
    // and word 18 is the closing 0.
    for (int k = 0; k < 19; ++k) h.SetFirstPickLastNameChar(k, k < lastLen ? static_cast<signed char>(last.c[k]) : 0);
    for (int k = 0; k < 16; ++k)
        h.SetFirstPickFirstNameChar(k, k < firstLen ? static_cast<signed char>(first.c[k]) : 0);
    h.SetFirstPickCollege(p.College());
    h.SetFirstPickTeam(team);
    h.SetFirstPickGroup(p.PositionGroup());
}
