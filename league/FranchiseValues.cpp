// Franchise values of the season just finished.
#include "league/FranchiseValues.h"

#include <algorithm>

namespace {

constexpr int kLowStart = 999999;  // the lowest of a range starts here, the highest at 0
// Bonuses of an approved stadium plan: to the league's market range, and to the team's own
// stadium rating.
constexpr int kRangeRenovation = 6, kRangeNewStadium = 14;
constexpr int kOwnRenovation = 9, kOwnNewStadium = 16;

// A bonus needs plan state 1 and kind 1 or 2. The caller passes the two amounts, so one test
// serves both the league range and the team's own rating.
int PlanBonus(const TeamRecord& team, int renovation, int newStadium) {
    if (team.StadiumPlan() != 1) return 0;
    if (team.PlanKind() == 1) return renovation;
    if (team.PlanKind() == 2) return newStadium;
    return 0;
}

int CityCount(const CLeagueLogic& logic) { return std::max(0, static_cast<int>(logic.m_pSettings->CityCount())); }

}  // namespace

int CityEconomyRating(const CLeagueLogic& logic, int city) {
    const int cities = CityCount(logic);
    if (city < 0 || city >= cities) return 50;
    int c[5];
    for (int k = 0; k < 5; ++k) {
        int hi = 0, lo = kLowStart;
        for (int i = 0; i < cities; ++i) {
            hi = std::max(hi, static_cast<int>(logic.m_pCities[i][k]));
            lo = std::min(lo, static_cast<int>(logic.m_pCities[i][k]));
        }
        // Places the city between the league's lowest and highest: 1050 in a range of 1000 to 1200
        // gives 25. The long long factor keeps the product from overflowing an int.
        c[k] = hi <= lo ? 50 : static_cast<int>((logic.m_pCities[city][k] - lo) * 100LL / (hi - lo));
    }
    // Both count against the city, so they are reversed and then share one quarter of the mean:
    // 80, 60, 70, 20 and 60 become 80, 60, 70 and (80 + 40) / 2 = 60, which gives 67.
    c[3] = 100 - c[3];
    c[4] = 100 - c[4];
    c[3] = (c[3] + c[4]) / 2;
    return std::clamp((c[0] + c[1] + c[2] + c[3]) / 4, 0, 100);
}

int FanSupportRating(int fanLoyalty) { return std::clamp(static_cast<int>((fanLoyalty - 30) * 1.42), 0, 99); }

// The two branches meet without a jump: 249 gives 499 and 250 gives 500.
int ScaledFranchiseBlend(int blend) { return blend < 250 ? blend + 250 : 2 * blend; }

void ComputeFranchiseValues(CLeagueLogic& logic) {
    const int teams = std::clamp(static_cast<int>(logic.m_pLeagueState->TeamCount()), 0, 32);
    int highest = 0, lowest = kLowStart;
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = logic.m_pTeams[t];
        const int m = team.MarketFactor() + PlanBonus(team, kRangeRenovation, kRangeNewStadium);
        highest = std::max(highest, m);
        lowest = std::min(lowest, m);
    }
    // Has to run before the loop below reads m_nRosterStrength.
    logic.ComputeRosterStrengths();
    SeasonHistoryRecord& season = logic.m_pSeasonHistories[0];
    const long long cap = logic.m_pLeagueState->SalaryCap();
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = logic.m_pTeams[t];
        const int economy = CityEconomyRating(logic, team.City());
        const int support = FanSupportRating(team.FanLoyalty());
        int stadium = 50;
        if (highest - lowest > 0) {
            // With a range of 40 to 80, a renovating team at 60 gets (20 + 9) * 100 / 40 = 72. The
            // own bonus is larger than the one in the range, so a top team can pass 100 and needs
            // the clamp.
            const int s = team.MarketFactor() - lowest + PlanBonus(team, kOwnRenovation, kOwnNewStadium);
            stadium = std::clamp(s * 100 / (highest - lowest), 0, 99);
        }
        const int blend = logic.m_nRosterStrength[t] + support + economy + 2 * stadium;
        // The product is 64-bit because cap is, and the division comes last: a blend of 300
        // becomes 600, hence 60 times the cap.
        season.SetFranchiseValue(t, static_cast<int>(ScaledFranchiseBlend(blend) * cap / 10));
    }
}
