// Contract demands and the offers computer teams make to free agents.
#include "league/LeagueLogic.h"

#include <algorithm>

namespace {

// By position 1-27: Top, Mid, Low, High (tenths of the minimum-salary unit),
// base rating R, veteran experience V, contract-length bias L (tenths of a year).
struct PositionScale {
    int top, mid, low, high, base, veteran, lengthBias;
};
constexpr PositionScale kScale[28] = {
    {10, 10, 10, 10, 450, 10, 0},   {172, 50, 25, 307, 435, 12, 6}, {110, 66, 22, 183, 445, 6, 7},
    {44, 14, 14, 72, 460, 8, 3},    {62, 36, 18, 102, 462, 8, 0},   {119, 84, 21, 220, 455, 8, 5},
    {95, 40, 15, 176, 455, 8, 5},   {108, 32, 16, 212, 442, 11, 7}, {75, 29, 15, 156, 445, 11, 5},
    {72, 14, 14, 138, 450, 11, 0},  {73, 27, 14, 152, 445, 11, 5},  {84, 28, 15, 165, 442, 11, 7},
    {24, 10, 10, 34, 469, 12, 1},   {30, 11, 11, 51, 467, 12, 2},   {103, 60, 20, 210, 440, 10, 3},
    {108, 41, 19, 235, 443, 9, 7},  {108, 41, 19, 235, 443, 9, 7},  {108, 41, 19, 235, 443, 9, 7},
    {103, 60, 20, 210, 440, 10, 3}, {78, 45, 16, 190, 453, 9, 3},   {77, 45, 16, 188, 453, 9, 3},
    {82, 45, 16, 200, 453, 9, 3},   {77, 45, 16, 188, 453, 9, 3},   {78, 45, 16, 190, 453, 9, 3},
    {113, 60, 20, 228, 444, 9, 6},  {111, 60, 20, 226, 444, 9, 6},  {69, 32, 16, 152, 451, 10, 2},
    {67, 32, 16, 150, 451, 10, 2},
};

// Starters per position group 1-16.
constexpr int kStarters[17] = {1, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2, 2, 2};

constexpr int kVeteranRaise[7] = {100, 105, 110, 112, 112, 112, 112};
constexpr int kYoungRaise[7] = {100, 125, 156, 187, 220, 253, 285};

// Market factor by free-agency week (sub-stage 0-21).
constexpr int kMarket[22] = {119, 116, 113, 110, 108, 106, 104, 103, 102, 101, 101,
                             100, 100, 100, 99,  99,  99,  99,  98,  98,  98,  98};

// Incentive code by group 1-16 and level 1-3.
constexpr int kIncentive[17][3] = {
    {0, 0, 0},    {1, 2, 3},    {4, 5, 6},    {10, 11, 12}, {7, 8, 9},    {7, 8, 9},
    {10, 11, 12}, {10, 11, 12}, {10, 11, 12}, {13, 13, 13}, {14, 14, 15}, {16, 17, 18},
    {16, 17, 18}, {19, 20, 21}, {19, 20, 21}, {22, 23, 24}, {22, 23, 24},
};

// Rookie scale by draft round: value per year T (a range when low < high),
// contract length range (tenths of a year), salary part range.
struct RookieScale {
    int valueLow, valueHigh, yearsLow, yearsHigh, salaryLow, salaryHigh;
};
constexpr RookieScale kRookie[8] = {
    {10, 10, 10, 20, 10, 10},  // any other round
    {68, 90, 43, 60, 23, 33}, {30, 37, 34, 49, 12, 18}, {23, 28, 30, 45, 10, 12}, {15, 21, 26, 41, 10, 10},
    {14, 14, 24, 39, 10, 10}, {12, 12, 22, 37, 10, 10}, {11, 11, 20, 35, 10, 10},
};

bool IsKicker(int group) { return group == 9 || group == 10; }

// The player's own view of his rating: his overall with a fixed noise of his hidden words.
int PerceivedRating(const PlayerRecord& p) {
    int perceived = p.Overall() + 4;
    const long long noise = static_cast<long long>(p.Hidden(1)) * p.Hidden(2);
    if ((noise % 43) % 2 != 0) perceived += static_cast<int>(noise % 13);
    else perceived -= static_cast<int>(noise % 13);
    return perceived;
}

// The market's percentage for a player out of contract: high early in free agency, lower in
// the season and before training camp.
int MarketFactor(const LeagueState& ls, int yearsLeft, bool inSeason) {
    if (yearsLeft != 0) return 100;
    const int phase = ls.Phase();
    if (phase == kPhaseFreeAgency) return kMarket[std::clamp(ls.SubStage(), 0, 21)];
    if (inSeason) return 93;
    if (phase == kPhaseBeforeTrainingCamp) return 96;
    return 100;
}

// The role he prices himself at, from his starts and games of last season.
struct Role {
    int star = 0, starter = 0, backup = 0;
};
Role DemandRole(const PlayerRecord& p, const LeagueState& ls, int group, int perceived, bool inSeason, int rivals,
                int freeAgentRivals) {
    const PositionScale& scale = kScale[p.Position() >= 1 && p.Position() <= 27 ? p.Position() : 0];
    const int starters = kStarters[group];
    const int yearsLeft = p.ContractYears();
    int star = 0, starter = 0, backup = 0;
    const int starts = p.GamesStartedLastSeason();
    const int games = p.GamesPlayedLastSeason();
    if (p.CareerGamesStarted() > 23 || perceived > 475) starter = 1;
    if (IsKicker(group)) {
        if (games >= 13) star = 1, starter = 0;
        else if (games > 8) starter = 1;
    } else if (group == 3 || group == 4 || group == 6 || group == 7 || group == 8 || group == 15 || group == 16) {
        if (starts >= 9) star = 1, starter = 0;
        else if (starts >= 4) starter = 1;
        else if (starts == 3 || (games > 10 && starter == 0)) backup = 1;
    } else {
        if (starts >= 8) star = 1, starter = 0;
        else if (starts >= 3 || games >= 13) starter = 1;
        else if ((starts > 0 || games > 8) && starter == 0) backup = 1;
    }
    if (star && perceived < scale.base) star = 0, starter = 1, backup = 0;
    // A veteran out of contract in the season asks a step lower.
    if (inSeason && yearsLeft == 0 && ls.Stage() >= kStageFirstRegular && p.Experience() > 4) {
        if (starter) starter = 0, backup = 1;
        if (star) star = 0, starter = 1;
    }
    if (yearsLeft == 0) {
        if (star && rivals > 21 * starters) star = 0, starter = 1;
        if (ls.Phase() == kPhaseFreeAgency && starter && perceived > 510 && freeAgentRivals <= starters)
            star = 1, starter = 0;
    }
    if (p.Designation() == 2) star = 1, starter = 0, backup = 0;
    Role role;
    role.star = star, role.starter = starter, role.backup = backup;
    return role;
}

// Value per year and salary part (tenths of the minimum-salary unit) and length in years.
struct DemandTerms {
    int value = 10, salaryPart = 10, years = 1;
};

// A player in his first two years asks by his draft round's rookie scale.
DemandTerms RookieTerms(const PlayerRecord& p, const LeagueState& ls, int player, int perceived) {
    int round = p.DraftRound();
    if (round < 1 || round > 7 || (p.Team() > ls.TeamCount() && p.GamesPlayedLastSeason() < 5)) round = 0;
    const RookieScale& r = kRookie[round];
    const int k = std::min(perceived - 380, 180) * 10 / 18;
    DemandTerms t;
    t.value = r.valueLow + k * (r.valueHigh - r.valueLow) / 100;
    t.years = (r.yearsLow + (r.yearsHigh - r.yearsLow) * (player % 80) / 80) / 10;
    t.salaryPart = r.salaryLow + (r.salaryHigh - r.salaryLow) * (player % 75) / 75;
    return t;
}

// A veteran asks within his role's band of his position's scale: a star by how few rivals he
// has, the others by his rating against the position's base.
DemandTerms VeteranTerms(const PlayerRecord& p, const LeagueState& ls, int player, const PositionScale& scale,
                         int group, const Role& role, int perceived, int rivals) {
    const int starters = kStarters[group];
    const int exp = p.Experience();
    const int star = role.star, starter = role.starter, backup = role.backup;
    int mid = 10, high = 10, low = 10;
    if (star) {
        mid = scale.top, high = scale.high, low = scale.mid;
    } else if (starter) {
        mid = scale.mid;
        high = IsKicker(group) ? scale.top : static_cast<int>(scale.mid * 1.6);
        low = scale.low;
    } else if (backup) {
        mid = scale.low;
        high = std::min(static_cast<int>(scale.low * 1.6), scale.mid);
        low = 10;
    }
    if (p.Popularity() < 75) {
        mid = mid * 95 / 100;
        high = high * 94 / 100;
        low = low * 96 / 100;
    }
    mid = std::min(mid, high);
    low = std::min(low, mid);

    DemandTerms t;
    if (star) {
        int x = starters > 1 ? rivals / 2 : rivals;
        x = std::max(32 - x, -20);
        if (x <= 16) {
            const int f = x <= 0 ? 2 * x + 40 : static_cast<int>(x * 3.8) + 40;
            t.value = mid - (mid - low) * (100 - f) / 100;
        } else {
            const int f = x < 28 ? static_cast<int>((x - 17) * 5.2) : (x - 28) * 9 + 64;
            t.value = mid + (high - mid) * f / 100;
        }
    } else {
        const int b = scale.base + 20;
        if (perceived == b) {
            t.value = mid;
        } else if (perceived > b) {
            const int f = std::min(100, (perceived - b) * 100 / 120);
            t.value = mid + (high - mid) * f / 100;
        } else {
            const int f = std::min(100, b - perceived);
            t.value = mid - (mid - low) * f / 100;
        }
    }

    int lo = 15, hi = 20;
    if (star) lo = scale.lengthBias + 31, hi = scale.lengthBias + 56;
    if (starter && !star) lo = scale.lengthBias / 2 + 16, hi = scale.lengthBias / 2 + 35;
    if (backup && !starter) lo = scale.lengthBias / 2 + 10, hi = scale.lengthBias / 2 + 28;
    if (p.Popularity() > 69) lo += 5, hi += 5;
    t.years = (lo + (hi - lo) * (player % 80) / 80) / 10;
    if (ls.Year() - p.BirthYear() >= 31) t.years = std::min(t.years, 3);
    if (exp > scale.veteran + 2) t.years = std::min(t.years, 2);
    t.salaryPart = std::max(10, t.value * (79 - 2 * exp + player % 6) / 100);
    return t;
}

// He asks at least a year beyond the contract he still has (its length when three or more
// years are left), one year only when signed in the season from outside the league, seven at most.
int LengthAgainstContract(int years, int yearsLeft, bool inSeasonOutsider) {
    years = std::max(years, yearsLeft < 3 ? yearsLeft + 1 : yearsLeft);
    if (inSeasonOutsider) years = 1;
    return std::min(years, 7);
}

// The difficulty prices the user's own players: cheaper at the lowest level, dearer at the highest.
void PriceForDifficulty(int difficulty, int& bonusPart, int& salaryPart) {
    if (difficulty == 0) {
        bonusPart = static_cast<int>(bonusPart * 0.9);
        if (salaryPart > 15) salaryPart = static_cast<int>(salaryPart * 0.9);
    } else if (difficulty == 2) {
        bonusPart = static_cast<int>(bonusPart * 1.3);
        if (salaryPart > 10) salaryPart = static_cast<int>(salaryPart * 1.3);
    }
}

}  // namespace

int CLeagueLogic::DemandYears() const {
    int years = 0;
    for (int s : DemandSalary)
        if (s > 0) ++years;
    return years;
}

void CLeagueLogic::ClearContractFields() {
    std::fill(DemandSalary, DemandSalary + 7, 0);
    DemandBonus = DemandFirstYearCost = DemandRivals = DemandFreeAgentRivals = 0;
    DemandTeamRivals = DemandTeamPeers = DemandFirstYearCapCost = DemandIncentive = 0;
}

void CLeagueLogic::ComputeContractDemand(int player) { ComputeContractDemand(player, nullptr, 0); }

void CLeagueLogic::ComputeContractDemand(int player, const int* mates, int mateCount) {
    const PlayerRecord& p = m_pPlayers[player];
    const LeagueState& ls = *m_pLeagueState;
    const int pos = p.Position() >= 1 && p.Position() <= 27 ? p.Position() : 0;
    const int group = p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS ? p.PositionGroup() : 0;
    const PositionScale& scale = kScale[pos];
    const int exp = p.Experience();
    const int yearsLeft = p.ContractYears();
    const int phase = ls.Phase();
    const bool inSeason = phase >= kPhasePreseason && phase <= kPhaseAfterDeadline;

    // The fields are this call's outputs; the rival counts are part of them.
    ClearContractFields();
    const int perceived = PerceivedRating(p);
    CountDemandRivals(player, perceived, mates, mateCount);
    const int unit = MinSalary(0);
    const int market = MarketFactor(ls, yearsLeft, inSeason);
    const Role role = DemandRole(p, ls, group, perceived, inSeason, DemandRivals, DemandFreeAgentRivals);

    DemandTerms terms = exp < 2 ? RookieTerms(p, ls, player, perceived)
                                : VeteranTerms(p, ls, player, scale, group, role, perceived, DemandRivals);
    int bonusPart = std::max(0, terms.value - terms.salaryPart);
    int salaryPart = terms.salaryPart;
    const int years = LengthAgainstContract(terms.years, yearsLeft, inSeason && p.Team() > 48);
    if (p.Team() == ls.UserTeam()) PriceForDifficulty(ls.Difficulty(), bonusPart, salaryPart);

    // The money: the bonus over the whole length, then each year's salary with its raise.
    DemandBonus = static_cast<int>(static_cast<long long>(bonusPart / 10) * unit * years * market / 102);
    const int* raise = exp > scale.veteran ? kVeteranRaise : kYoungRaise;
    for (int i = 0; i < years; ++i) {
        long long salary = static_cast<long long>(salaryPart) * raise[i] * unit / 1000;
        salary = salary * market / 102;
        DemandSalary[i] = static_cast<int>(std::max<long long>(salary, MinSalary(exp + i)));
    }
    DemandFirstYearCost = DemandBonus + DemandSalary[0];
    DemandFirstYearCapCost = (years > 0 ? DemandBonus / years : DemandBonus) + DemandSalary[0];
}

// Rivals of his group, as he sees them: better players in the league, among the free agents and
// on his own team, and the regular starters of his team he counts as peers.
void CLeagueLogic::CountDemandRivals(int player, int perceived, const int* mates, int mateCount) {
    const PlayerRecord& p = m_pPlayers[player];
    const int players = m_pCounts->Players();
    auto count = [&](int q) {
        if (q == player || q < 0 || q >= players) return;
        const PlayerRecord& other = m_pPlayers[q];
        if (other.PositionGroup() != p.PositionGroup()) return;
        const int shown = other.Overall() + static_cast<int>((static_cast<long long>(p.Hidden(2)) * 13 * q) % 17);
        if (perceived < shown) {
            ++DemandRivals;
            if (other.Team() == kTeamFreeAgent) ++DemandFreeAgentRivals;
            if (other.Team() == p.Team()) ++DemandTeamRivals;
        }
        if (perceived < shown + 10 && other.Team() == p.Team() && other.GamesStartedLastSeason() > 8) ++DemandTeamPeers;
    };
    if (mates) {
        for (int k = 0; k < mateCount; ++k) count(mates[k]);
        return;
    }
    for (int q = 0; q < players; ++q) count(q);
}

void CLeagueLogic::ComputeTeamOffer(int team, int player) {
    const PlayerRecord& p = m_pPlayers[player];
    const int group = p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroupS ? p.PositionGroup() : 0;
    const int c = ScoutedRating(team, player);
    const int r = RandomRange(35, 85);
    int years = DemandYears();
    DemandRivals = 0;
    DemandIncentive = 0;

    int level = 0;
    if (years > 2) {
        if (c >= 20 && c < 50 && RandomRange(0, 7) == 1) {
            level = 1;
            if (RandomRange(0, 9) < 3) level = 2;
        }
        if (c >= 50 && RandomRange(0, 4) == 1) {
            level = 1;
            if (RandomRange(0, 9) < 4) {
                level = 2;
                if (RandomRange(0, 9) < 4) level = 3;
            }
        }
    }
    int incentive = 100;
    if (level == 1) incentive = RandomRange(91, 95);
    else if (level == 2) incentive = RandomRange(93, 97);
    else if (level == 3) incentive = RandomRange(94, 98);
    const int code = level > 0 && group > 0 ? kIncentive[group][level - 1] : 0;

    if (c * 5 + 250 > p.Overall() && RandomRange(0, 2) == 1 && years < 7 && years > 0) {
        DemandSalary[years] = static_cast<int>(DemandSalary[years - 1] * 1.3);
        DemandBonus += DemandBonus / years;
        ++years;
    }

    DemandBonus = static_cast<int>(static_cast<long long>(DemandBonus) * (168 - r) / 100);
    DemandBonus = static_cast<int>(static_cast<long long>(DemandBonus) * incentive / 100);
    DemandIncentive = code;
    for (int i = 0; i < years; ++i) {
        long long salary = static_cast<long long>(DemandSalary[i]) * (r + 32) / 100;
        salary = salary * incentive / 100;
        DemandSalary[i] = static_cast<int>(std::max<long long>(salary, MinSalary(p.Experience() + i)));
    }
    DemandFirstYearCost = DemandBonus + DemandSalary[0];
    DemandFirstYearCapCost = (years > 0 ? DemandBonus / years : DemandBonus) + DemandSalary[0];
}
