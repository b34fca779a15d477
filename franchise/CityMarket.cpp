// City market scores, market factors and default ticket prices.
#include "franchise/CityMarket.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr int kConditionFactor[6] = {65, 84, 96, 104, 115, 130};

// Rank 1 for the highest value, ties to the lowest index.
void Rank(const CityRecord* cities, int n, int word, int* rank) {
    bool done[UniverseSettings::kMaxCities] = {};
    for (int r = 1; r <= n; ++r) {
        int pick = -1;
        for (int c = 0; c < n; ++c)
            if (!done[c] && (pick < 0 || cities[c][word] > cities[pick][word])) pick = c;
        done[pick] = true;
        rank[pick] = r;
    }
}

// A city with a team, or the destination of an accepted move, is off the market.
void MarkOccupiedCities(const TeamRecord* teams, int teamCount, int n, bool* occupied) {
    auto validCity = [n](int c) { return c >= 0 && c < n; };
    for (int t = 0; t < teamCount; ++t) {
        if (validCity(teams[t].City())) occupied[teams[t].City()] = true;
        if (teams[t].MoveState() == 1 && validCity(teams[t].MoveCity())) occupied[teams[t].MoveCity()] = true;
    }
}

// What makes a city want a team: population, growth, income, poverty, competition and trend,
// each scaled to 0-100 between the lowest and the highest city.
constexpr int kDesireAttributes = 6;
constexpr int kDesireWords[kDesireAttributes] = {CityRecord::kPopulation, CityRecord::kGrowth,      CityRecord::kIncome,
                                                 CityRecord::kPoverty,    CityRecord::kCompetition, CityRecord::kTrend};

void NormaliseDesireAttributes(const CityRecord* cities, int n,
                               int norm[kDesireAttributes][UniverseSettings::kMaxCities]) {
    for (int a = 0; a < kDesireAttributes; ++a) {
        const int word = kDesireWords[a];
        int hi = -999999, lo = 999999;
        for (int c = 0; c < n; ++c) hi = std::max(hi, cities[c][word]), lo = std::min(lo, cities[c][word]);
        const int range = hi - lo;
        for (int c = 0; c < n; ++c) norm[a][c] = range == 0 ? 0 : (cities[c][word] - lo) * 100 / range;
    }
}

// How crowded city c's market is by the teams' current home cities: every team within 250
// (scaled degrees) counts once, within 100 three times more, within 50 five times more.
int Crowding(const CityRecord* cities, int n, const TeamRecord* teams, int teamCount, int c) {
    int within50 = 0, within100 = 0, within250 = 0;
    for (int t = 0; t < teamCount; ++t) {
        const int h = teams[t].City();
        if (h == c || h < 0 || h >= n) continue;
        const int a = static_cast<int>(std::abs(cities[h].Latitude() - cities[c].Latitude()) * 0.71);
        const int b = static_cast<int>(std::abs(cities[h].Longitude() - cities[c].Longitude()) * 0.59);
        const long long d = 1LL * a * a + 1LL * b * b;
        within50 += d < 2500;
        within100 += d < 10000;
        within250 += d < 62500;
    }
    return within250 + 3 * within100 + 5 * within50 - 5;
}

// A free city's desire for a team from its scaled attributes (poverty and competition count
// against it), divided down where other teams crowd it.
int RawDesire(const int norm[kDesireAttributes][UniverseSettings::kMaxCities], int c, int crowding) {
    int score = (6 * norm[0][c] + 2 * norm[1][c] + 2 * norm[2][c] + 2 * (100 - norm[3][c]) + 2 * (100 - norm[4][c]) +
                 5 * norm[5][c]) /
        20;
    if (crowding >= 2) score /= static_cast<int>(crowding * 0.75);
    return score;
}

// A team's market factor from its city's economy, its fans' loyalty and its stadium's
// condition, and from it the default price of each seating section it has.
void PriceTeamMarket(TeamRecord& team, const CityPercentiles& pct, const LeagueState& state, bool keepPrices) {
    const int h = team.City();
    const int economy = std::clamp(5 * pct.income[h] + 2 * pct.poverty[h] + 3 * pct.competition[h], 0, 1000);
    const int step = (1000 - economy) / 40 + 23;
    const int loyaltyFloor = std::max(team.FanLoyalty() + 20, 75);
    int m = state.SalaryCap() / step;
    m = loyaltyFloor * m / 100;
    m = kConditionFactor[std::clamp(team.StadiumCondition(), 0, 5)] * m / 100;
    team.SetMarketFactor(m);
    if (keepPrices) return;

    team.SetTicketPrice(0, m * (static_cast<int>((100 - pct.poverty[h]) / 2.5) + 80) / 100);
    const int e = static_cast<int>((static_cast<int>((100 - pct.competition[h]) / 2.5) + 80) * 1.3);
    team.SetTicketPrice(1, m * e / 100);
    team.SetTicketPrice(2, static_cast<int>(m * 1.75));
    const int s = static_cast<int>((static_cast<int>(pct.income[h] / 2.5) + 80) * 2.2);
    team.SetTicketPrice(3, m * s / 100);
    const int k = loyaltyFloor * s / 40;
    if (team.ClubSeats() > 0) team.SetTicketPrice(4, m * k / 100);
    const int g = std::max(100 - (state.Year() - team.StadiumOpened()), 40) / 2;
    const int x = g * k / 100;
    if (team.LuxuryBoxes() > 0) team.SetTicketPrice(5, m * x / 100);
}
}  // namespace

void ComputeCityPercentiles(const CityRecord* cities, int count, CityPercentiles& out) {
    const int n = std::clamp(count, 0, UniverseSettings::kMaxCities);
    if (n == 0) return;
    int income[UniverseSettings::kMaxCities], poverty[UniverseSettings::kMaxCities],
        competition[UniverseSettings::kMaxCities];
    Rank(cities, n, CityRecord::kIncome, income);
    Rank(cities, n, CityRecord::kPoverty, poverty);
    Rank(cities, n, CityRecord::kCompetition, competition);
    for (int c = 0; c < n; ++c) {
        out.income[c] = (n + 1 - income[c]) * 100 / n;
        out.poverty[c] = poverty[c] * 100 / n;
        out.competition[c] = competition[c] * 100 / n;
    }
}

void UpdateCityMarkets(CLeagueLogic& logic, int keepUserPrices) {
    CityRecord* cities = logic.m_pCities;
    TeamRecord* teams = logic.m_pTeams;
    const LeagueState& state = *logic.m_pLeagueState;
    const int n = std::clamp(logic.m_pSettings->CityCount(), 0, UniverseSettings::kMaxCities);
    const int teamCount = std::clamp(state.TeamCount(), 0, 32);
    if (n == 0 || !cities || !teams) return;

    bool occupied[UniverseSettings::kMaxCities] = {};
    MarkOccupiedCities(teams, teamCount, n, occupied);
    int norm[kDesireAttributes][UniverseSettings::kMaxCities];
    NormaliseDesireAttributes(cities, n, norm);
    int raw[UniverseSettings::kMaxCities];
    for (int c = 0; c < n; ++c) raw[c] = occupied[c] ? 0 : RawDesire(norm, c, Crowding(cities, n, teams, teamCount, c));

    // The wants-franchise score spreads the raw desire over 0-100 between its extremes.
    const int hi = *std::max_element(raw, raw + n), lo = *std::min_element(raw, raw + n);
    for (int c = 0; c < n; ++c) cities[c].SetWantsFranchise(hi == lo ? 0 : (raw[c] - lo) * 100 / (hi - lo));

    CityPercentiles pct;
    ComputeCityPercentiles(cities, n, pct);
    for (int t = 0; t < teamCount; ++t) {
        if (teams[t].City() < 0 || teams[t].City() >= n) continue;
        // The user's own prices stand when he asks to keep them; his market factor still moves.
        const bool keepPrices = keepUserPrices != 0 && t == state.UserTeam();
        PriceTeamMarket(teams[t], pct, state, keepPrices);
    }
}
