// Rookie contracts: length, bonus and salary by round and slot, incentive and raises.
#include "personnel/AmateurDraftContract.h"

// Rows are picked by raiseTable and columns by contract year from 0. Each entry is a percentage of
// the first-year salary itself, not of the year before, and row 0 rises fastest.
const int kRookieRaiseTable[4][PlayerRecord::kContractYearCount] = {
    {100, 160, 215, 275, 350, 430, 520},
    {100, 155, 202, 258, 329, 405, 488},
    {100, 151, 194, 240, 311, 388, 461},
    {100, 145, 188, 235, 300, 352, 440},
};

namespace {

// Incentive codes by position group 1-16 at levels 1-3 (the codes every contract uses:
// 1-3 passing yards, 4-6 rushing yards, 7-9 receiving yards, 10-12 key run blocks, 13 punts,
// 14-15 field goals, 16-18 sacks, 19-21 tackles, 22-24 interceptions).
constexpr int kIncentiveCodes[17][3] = {
    {0, 0, 0},    {1, 2, 3},    {4, 5, 6},    {10, 11, 12}, {7, 8, 9},    {7, 8, 9},
    {10, 11, 12}, {10, 11, 12}, {10, 11, 12}, {13, 13, 13}, {14, 14, 15}, {16, 17, 18},
    {16, 17, 18}, {19, 20, 21}, {19, 20, 21}, {22, 23, 24}, {22, 23, 24},
};

int RR(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

// First-round factors by slot: the bonus centres on M x (k - 1) .. M x (k + 1) a year, the
// salary on M x f / 10.
struct FirstRoundBand {
    int lastSlot, k, f;
};
constexpr FirstRoundBand kFirstRound[] = {
    {3, 11, 30}, {6, 7, 26}, {11, 5, 25}, {17, 4, 24}, {24, 3, 22}, {32, 2, 20},
};

// The slot lowers the draw, which makes early picks sign for longer. A draw of 79 gives 6 years at
// slot 5 (79 - 50 = 29), 5 years at slot 15 (59) and 4 years at slot 25 (79).
void DrawFirstRound(RookieContract& c, int slot, int m) {
    int y = RR(0, 99);
    if (slot <= 10) y -= 30;
    if (slot <= 20) y -= 20;
    c.years = y < 30 ? 6 : y < 65 ? 5 : y < 87 ? 4 : 3;
    // Starting from the last band gives a slot beyond the table that band instead of none.
    const FirstRoundBand* band = &kFirstRound[sizeof kFirstRound / sizeof kFirstRound[0] - 1];
    // The first match wins, so the bands must stay sorted by lastSlot.
    for (const FirstRoundBand& b : kFirstRound)
        if (slot <= b.lastSlot) {
            band = &b;
            break;
        }
    // The yearly amount is drawn first and then multiplied, so the total divides evenly by the
    // years when it is written. With m = 30 at slot 1 it is 300 to 360 a year.
    c.bonus = RR(m * (band->k - 1), m * (band->k + 1)) * c.years;
    const int centre = m * band->f / 10;
    c.salary[0] = RR(centre - 1, centre + 11);
}

void DrawLaterRound(RookieContract& c, int round, int slot, int m) {
    const int x = RR(0, 9);
    switch (round) {
    case 2: c.years = x < 2 ? 5 : x < 8 ? 4 : 3; break;
    case 3: c.years = x < 6 ? 4 : 3; break;
    case 4: c.years = x < 1 ? 4 : x < 8 ? 3 : 2; break;
    case 5: c.years = x < 6 ? 3 : 2; break;
    case 6: c.years = x < 4 ? 3 : 2; break;
    default: c.years = x < 7 ? 3 : 2; break;
    }
    // The minimum stands for rounds 3 and later; only round 2 draws over it below.
    c.salary[0] = m;
    switch (round) {
    case 2:
        if (slot <= 15) {
            c.bonus = RR(m * 16 / 10, 2 * m) * c.years;
            c.salary[0] = RR(m * 15 / 10, m * 19 / 10);
        } else {
            c.bonus = RR(m * 13 / 10, m * 17 / 10) * c.years;
            c.salary[0] = RR(m * 12 / 10, m * 16 / 10);
        }
        break;
    case 3: c.bonus = RR(m, m * 14 / 10) * c.years; break;
    case 4: c.bonus = RR(m / 3, m / 2) * c.years; break;
    case 5: c.bonus = RR(m / 6, m / 4) * c.years; break;
    // The division comes first and drops the remainder: m = 30 gives 3 a year.
    case 6: c.bonus = m / 9 * c.years; break;
    default: c.bonus = 1; break;
    }
}

// Later hits overwrite earlier ones, so the highest level drawn wins. Rounds after the second stay
// at 0.
int DrawIncentiveLevel(int round, int slot) {
    int level = 0;
    if (round == 1) {
        if (RR(0, 2) == 1) level = 1;
        if (RR(0, 9) < 4) level = 2;
        if (slot <= 9 && RR(0, 9) < 4) level = 3;
    } else if (round == 2) {
        if (RR(0, 4) == 1) level = 1;
        if (RR(0, 9) < 3) level = 2;
    }
    return level;
}

}  // namespace

int RookieMinimumSalary(int salaryCap) { return salaryCap * 10 / 300; }

// The range check guards the lookup: levels start at 1 while the columns start at 0.
int RookieIncentiveCode(int group, int level) {
    return group >= 1 && group <= 16 && level >= 1 && level <= 3 ? kIncentiveCodes[group][level - 1] : 0;
}

RookieContract DrawRookieContract(int round, int slot, int group, int m) {
    RookieContract c;
    if (round <= 1) DrawFirstRound(c, slot, m);
    else DrawLaterRound(c, round, slot, m);
    const int level = DrawIncentiveLevel(round, slot);
    c.incentive = RookieIncentiveCode(group, level);
    // Without an incentive level only the two steeper raise tables can come up.
    c.raiseTable = level == 0 ? RR(0, 1) : RR(0, 3);
    // A first-year salary of 40 under table 2 pays 40 * 194 / 100 = 77 in the third year.
    for (int j = 1; j < c.years; ++j) c.salary[j] = c.salary[0] * kRookieRaiseTable[c.raiseTable][j] / 100;
    return c;
}

void SignRookieContract(CLeagueLogic& logic, int round, int slot, int player, int team) {
    PlayerRecord& p = logic.m_pPlayers[player];
    const RookieContract c =
        DrawRookieContract(round, slot, p.PositionGroup(), RookieMinimumSalary(logic.m_pLeagueState->SalaryCap()));
    p.SetContractYears(c.years);
    // Every contract year is written, also those past the end, so nothing of an earlier contract
    // remains.
    for (int y = 0; y < PlayerRecord::kContractYearCount; ++y) {
        p.SetSalary(y, c.salary[y]);
        p.SetBonus(y, y < c.years ? c.bonus / c.years : 0);
        p.SetClause(y, 0);
    }
    // This must follow the loop, which clears all clauses.
    p.SetClause(c.years - 1, c.incentive);
    if (logic.m_pSeasonHistories && team >= 0 && team < 32) {
        SeasonHistoryRecord& season = logic.m_pSeasonHistories[0];
        season.SetSigningBonuses(team, season.SigningBonuses(team) + c.bonus);
    }
}
