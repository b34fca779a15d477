// The city-economy rating of a franchise's value: each of the five economic words of the
// team's city rescaled 0-100 between the lowest and the highest city of the universe,
// population, growth and income for it, poverty and entertainment competition (averaged)
// against it; a word that every city shares rates 50.
#include <gtest/gtest.h>

#include "league/FranchiseValues.h"
#include "season/SeasonFixture.h"

namespace {

struct Economy {
    int population, growth, income, poverty, competition;
};

void SetCity(CityRecord& c, const Economy& e) {
    c.SetPopulation(e.population);
    c.SetGrowth(e.growth);
    c.SetIncome(e.income);
    c.SetPoverty(e.poverty);
    c.SetCompetition(e.competition);
}

// Ranges over the four cities: population 100-1100, growth 80-180, income 100-1100,
// poverty 40-440, competition 1-101.
const Economy kCities[] = {
    {100, 80, 100, 40, 1},  // the bottom of every range
    {1100, 180, 1100, 440, 101},  // the top of every range
    {400, 120, 200, 120, 61},  // 30, 40, 10; poverty 20 -> 80, competition 60 -> 40
    {465, 81, 1099, 439, 3},  // 36, 1, 99; poverty 99 -> 1, competition 2 -> 98
};

TEST(CityEconomyRating, EachWordRescaledBetweenTheCitiesAndBlended) {
    SeasonFixture f(0, 4);
    for (int c = 0; c < 4; ++c) SetCity(f.cities[c], kCities[c]);
    const struct {
        int city, economy;
        const char* worked;
    } cases[] = {
        {0, 25, "(0 + 0 + 0 + (100 + 100) / 2) / 4"},
        {1, 75, "(100 + 100 + 100 + (0 + 0) / 2) / 4"},
        {2, 35, "(30 + 40 + 10 + (80 + 40) / 2) / 4"},
        {3, 46, "(36 + 1 + 99 + (1 + 98) / 2) / 4 = 185 / 4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CityEconomyRating(f.logic, c.city), c.economy) << "city " << c.city << ": " << c.worked;
}

TEST(CityEconomyRating, AWordEveryCitySharesRatesTheMiddle) {
    SeasonFixture f(0, 4);
    for (int c = 0; c < 4; ++c) {
        Economy e = kCities[c];
        e.competition = 30;  // competition rates 50 everywhere, so 100 - 50 against
        SetCity(f.cities[c], e);
    }
    EXPECT_EQ(CityEconomyRating(f.logic, 2), (30 + 40 + 10 + (80 + 50) / 2) / 4);
    EXPECT_EQ(CityEconomyRating(f.logic, 0), (0 + 0 + 0 + (100 + 50) / 2) / 4);
    // Every word shared: the middle all through.
    for (int c = 0; c < 4; ++c) SetCity(f.cities[c], kCities[2]);
    EXPECT_EQ(CityEconomyRating(f.logic, 3), 50);
    // Only the universe's cities count: a city beyond the count does not widen a range.
    SetCity(f.cities[3], kCities[1]);
    f.settings->SetCityCount(3);
    EXPECT_EQ(CityEconomyRating(f.logic, 1), 50);
}

TEST(CityEconomyRating, TheFranchiseValueRatesTheTeamsOwnCity) {
    SeasonFixture f(0, 4);
    for (int c = 0; c < 4; ++c) SetCity(f.cities[c], kCities[c]);
    for (int t = 0; t < 32; ++t) {
        f.teams[t].SetCity(0);
        f.teams[t].SetMarketFactor(50);  // one market for all: stadium 50
        f.teams[t].SetFanLoyalty(30);  // support 0
    }
    f.teams[5].SetCity(2);
    f.teams[6].SetCity(1);
    f.state->SetSalaryCap(100);
    ComputeFranchiseValues(f.logic);
    auto value = [&](int t, int economy) {
        return ScaledFranchiseBlend(f.logic.m_nRosterStrength[t] + 0 + economy + 2 * 50) * 100 / 10;
    };
    EXPECT_EQ(f.histories[0].FranchiseValue(5), value(5, 35));
    EXPECT_EQ(f.histories[0].FranchiseValue(6), value(6, 75));
    EXPECT_EQ(f.histories[0].FranchiseValue(0), value(0, 25));
}

}  // namespace
