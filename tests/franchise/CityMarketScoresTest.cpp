// City market scores worked by hand over five cities and two teams: the wants-franchise score
// from the six scaled attributes and the crowding by nearby teams, the economic percentiles,
// each team's market factor and its six default ticket prices.
#include <gtest/gtest.h>

#include "franchise/CityMarket.h"
#include "league/LeagueBlocks.h"

namespace {

struct CityRow {
    int population, growth, income, poverty, competition, trend, latitude, longitude;
};

// Scaled (0-100 between the extremes):
//   city  pop growth income poverty comp trend
//   0       0     0      0      50    66     0   team 0's home
//   1      50   100     50     100    33    50   team 1's home
//   2     100    50     25       0     0   100   free, far from both
//   3      25    25    100      25   100    25   free, 30 miles from city 1
//   4      50    50     50      50    50    50   free, 200 miles from city 0
const CityRow kCities[] = {
    {100, 100, 300, 100, 50, 0, 3000, 9000},  {300, 120, 500, 140, 30, 10, 3000, 20000},
    {500, 110, 400, 60, 10, 20, 6000, 30000}, {200, 105, 700, 80, 70, 5, 3000, 20051},
    {300, 110, 500, 100, 40, 10, 3000, 9339},
};

struct Universe {
    LeagueBlocks b;
    CLeagueLogic logic;
    Universe() {
        b.NewGame();
        b.state->SetYear(2010);
        b.state->SetSalaryCap(7550);
        b.state->SetTeamCount(2);
        b.state->SetUserTeam(0);
        const int n = sizeof kCities / sizeof kCities[0];
        b.cities.assign(n, CityRecord{});
        b.cityNames.assign(n, CityNameSlot{});
        for (int c = 0; c < n; ++c) {
            const CityRow& r = kCities[c];
            CityRecord& city = b.cities[c];
            city.Clear();
            city.SetPopulation(r.population);
            city.SetGrowth(r.growth);
            city.SetIncome(r.income);
            city.SetPoverty(r.poverty);
            city.SetCompetition(r.competition);
            city.SetTrend(r.trend);
            city.SetLatitude(r.latitude);
            city.SetLongitude(r.longitude);
        }
        b.settings->SetCityCount(n);
        TeamRecord& t0 = b.teams[0];
        t0.SetCity(0), t0.SetFanLoyalty(60), t0.SetStadiumCondition(3), t0.SetStadiumOpened(2000);
        t0.SetClubSeats(50), t0.SetLuxuryBoxes(100);
        TeamRecord& t1 = b.teams[1];
        t1.SetCity(1), t1.SetFanLoyalty(40), t1.SetStadiumCondition(5), t1.SetStadiumOpened(1930);
        t1.SetClubSeats(0), t1.SetLuxuryBoxes(80);
        t1.SetTicketPrice(4, 7);  // no club seats: the old price stays
        logic.Attach(b);
    }
    std::vector<int> Wants() const {
        std::vector<int> w;
        for (const CityRecord& c : b.cities) w.push_back(c.WantsFranchise());
        return w;
    }
    std::vector<int> Prices(int t) const {
        std::vector<int> p;
        for (int k = 0; k < 6; ++k) p.push_back(b.teams[t].TicketPrice(k));
        return p;
    }
};

// Raw desire (6 pop + 2 growth + 2 income + 2 (100 - poverty) + 2 (100 - comp) + 5 trend) / 20:
//   city 2: (600 + 100 + 50 + 200 + 200 + 500) / 20 = 82, crowding -5;
//   city 3: (150 + 50 + 200 + 150 + 0 + 125) / 20 = 33, team 1 within 50 miles: crowding
//           1 + 3 + 5 - 5 = 4, divided by trunc(4 x 0.75) = 3: 11;
//   city 4: (300 + 100 + 100 + 100 + 100 + 250) / 20 = 47, team 0 at 200 miles: crowding -4,
//           undivided.
// Spread over 0 (the teams' cities) to 82.
TEST(CityMarketScores, WantsFranchiseFromScaledAttributesAndCrowding) {
    Universe u;
    UpdateCityMarkets(u.logic, 0);
    EXPECT_EQ(u.Wants(), (std::vector<int>{0, 0, 100, 1100 / 82, 4700 / 82}));
    // An accepted move takes its destination off the market; the team still crowds from home.
    u.b.teams[1].SetMoveState(1);
    u.b.teams[1].SetMoveCity(4);
    UpdateCityMarkets(u.logic, 0);
    EXPECT_EQ(u.Wants(), (std::vector<int>{0, 0, 100, 1100 / 82, 0}));
    // Only submitted: still on the market.
    u.b.teams[1].SetMoveState(2);
    UpdateCityMarkets(u.logic, 0);
    EXPECT_EQ(u.Wants()[4], 4700 / 82);
}

// Ranks, highest value first, ties to the lower index (N = 5, a rank step is 20):
//   income 300, 500, 400, 700, 500: ranks 5, 2, 4, 1, 3 -> (6 - rank) x 20 = 20, 80, 40, 100, 60
//   poverty 100, 140, 60, 80, 100:  ranks 2, 1, 5, 4, 3 -> rank x 20 = 40, 20, 100, 80, 60
//   competition 50, 30, 10, 70, 40: ranks 2, 4, 5, 1, 3 -> 40, 80, 100, 20, 60
TEST(CityMarketScores, EconomicPercentilesFromRanks) {
    Universe u;
    CityPercentiles p;
    ComputeCityPercentiles(u.b.cities.data(), 5, p);
    EXPECT_EQ((std::vector<int>(p.income, p.income + 5)), (std::vector<int>{20, 80, 40, 100, 60}));
    EXPECT_EQ((std::vector<int>(p.poverty, p.poverty + 5)), (std::vector<int>{40, 20, 100, 80, 60}));
    EXPECT_EQ((std::vector<int>(p.competition, p.competition + 5)), (std::vector<int>{40, 80, 100, 20, 60}));
}

// Team 0: economy 5 x 20 + 2 x 40 + 3 x 40 = 300, step 700 / 40 + 23 = 40, 7550 / 40 = 188,
// loyalty 60 -> 80: 150, condition Good 104: m = 156.
//   upper 156 x (60 / 2.5 + 80) / 100 = 162; end zone e = trunc(104 x 1.3) = 135: 210;
//   mezzanine trunc(156 x 1.75) = 273; sidelines s = trunc((20 / 2.5 + 80) x 2.2) = 193: 301;
//   club k = 80 x 193 / 40 = 386: 602; boxes g = (100 - 10) / 2 = 45, x = 45 x 386 / 100 = 173: 269.
// Team 1: economy 5 x 80 + 2 x 20 + 3 x 80 = 680, step 320 / 40 + 23 = 31, 7550 / 31 = 243,
// loyalty 40 -> the floor 75: 182, condition Excellent 130: m = 236.
//   upper trunc(80 / 2.5) + 80 = 112: 264; end zone trunc(88 x 1.3) = 114: 269; mezzanine 413;
//   sidelines trunc(112 x 2.2) = 246: 580; no club seats: 7 stays; k = 75 x 246 / 40 = 461;
//   boxes of an 80-year-old stadium g = 40 / 2 = 20, x = 92: 217.
TEST(CityMarketScores, MarketFactorsAndDefaultPrices) {
    Universe u;
    UpdateCityMarkets(u.logic, 0);
    EXPECT_EQ(u.b.teams[0].MarketFactor(), 156);
    EXPECT_EQ(u.b.teams[1].MarketFactor(), 236);
    EXPECT_EQ(u.Prices(0), (std::vector<int>{162, 210, 273, 301, 602, 269}));
    EXPECT_EQ(u.Prices(1), (std::vector<int>{264, 269, 413, 580, 7, 217}));
}

TEST(CityMarketScores, StadiumConditionAndLoyaltyScaleTheMarketFactor) {
    const struct {
        int condition, loyalty, factor;
        const char* worked;
    } cases[] = {
        {0, 60, 97, "188 x 80 / 100 = 150; x 65 / 100"},
        {1, 60, 126, "x 84"},
        {2, 60, 144, "x 96"},
        {4, 60, 172, "x 115"},
        {5, 60, 195, "x 130"},
        {3, 55, 146, "loyalty 55 -> 75: 141; x 104"},
        {3, 40, 146, "loyalty 40 -> the floor 75 too"},
        {3, 90, 214, "loyalty 90 -> 110: 206; x 104"},
        {3, 56, 147, "loyalty 56 -> 76: 142; x 104"},
    };
    Universe u;
    for (const auto& c : cases) {
        u.b.teams[0].SetStadiumCondition(c.condition);
        u.b.teams[0].SetFanLoyalty(c.loyalty);
        UpdateCityMarkets(u.logic, 0);
        EXPECT_EQ(u.b.teams[0].MarketFactor(), c.factor) << c.worked;
    }
}

TEST(CityMarketScores, TheUserKeepsHisPricesOnRequestButNotHisMarketFactor) {
    Universe u;
    for (int k = 0; k < 6; ++k) u.b.teams[0].SetTicketPrice(k, k + 1);
    u.b.teams[0].SetMarketFactor(1);
    UpdateCityMarkets(u.logic, 1);
    EXPECT_EQ(u.b.teams[0].MarketFactor(), 156);
    EXPECT_EQ(u.Prices(0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(u.Prices(1), (std::vector<int>{264, 269, 413, 580, 7, 217})) << "the computer's team is priced anew";
}

}  // namespace
