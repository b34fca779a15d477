// How the business world moves on at a season's end: the fans' loyalty and public support by
// the place a team finished and by its stadium, the cities' population, poverty, growth,
// income, entertainment competition and trend, and the regions' trends. Each draw is held to
// its hand-worked range over many seeds, both ends of it reached; a clamp that makes the
// result certain is a range of one value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "league/Random.h"
#include "season/FranchiseBusiness.h"
#include "season/SeasonFixture.h"

namespace {

constexpr int kSeeds = 200;

struct Range {
    int lo, hi;
    bool ends = true;  // false: a sum of draws whose joint extremes this generator may never give
};

// Seeds far apart: the generator's first draws after seeds 1, 2, 3 ... are close together.
uint32_t Spread(int seed) { return static_cast<uint32_t>(seed) * 2654435761u; }

// The lowest and highest of the values seen over the seeds.
struct Seen {
    int lo = 1 << 30, hi = -(1 << 30);
    void Add(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Both ends of a narrow range are reached over the seeds; a wide one (a fresh draw of
// hundreds of values) is only held within.
void ExpectRange(const Seen& seen, Range r, const std::string& what) {
    if (!r.ends || r.hi - r.lo > 50) {
        EXPECT_GE(seen.lo, r.lo) << what << ": the lowest";
        EXPECT_LE(seen.hi, r.hi) << what << ": the highest";
        return;
    }
    EXPECT_EQ(seen.lo, r.lo) << what << ": the lowest";
    EXPECT_EQ(seen.hi, r.hi) << what << ": the highest";
}

TEST(SeasonEndDrift, FansByFinalPlaceAtEachEdgeOfTheTable) {
    const struct {
        int slot;
        FanDrift d;
    } rows[] = {
        {0, {-5, -3, -8, -4}}, {5, {-5, -3, -8, -4}}, {6, {-4, -1, -6, -2}}, {10, {-4, -1, -6, -2}},
        {11, {-3, 0, -5, 1}},  {15, {-3, 0, -5, 1}},  {16, {-1, 2, -1, 5}},  {20, {-1, 2, -1, 5}},
        {21, {0, 3, 2, 7}},    {25, {0, 3, 2, 7}},    {26, {1, 4, 4, 9}},    {29, {1, 4, 4, 9}},
        {30, {3, 6, 6, 11}},
    };
    for (const auto& r : rows) {
        const FanDrift d = FanDriftOfSlot(r.slot);
        EXPECT_EQ((std::vector<int>{d.loyaltyLo, d.loyaltyHi, d.supportLo, d.supportHi}),
                  (std::vector<int>{r.d.loyaltyLo, r.d.loyaltyHi, r.d.supportLo, r.d.supportHi}))
            << "slot " << r.slot;
    }
    EXPECT_EQ((std::vector<int>{kChampionDrift.loyaltyLo, kChampionDrift.loyaltyHi, kChampionDrift.supportLo,
                                kChampionDrift.supportHi}),
              (std::vector<int>{5, 8, 10, 15}));
}

// Team s finishes in draft slot s (0 the worst); loyalty 60 and support 50 before.
TEST(SeasonEndDrift, FansByPlaceStadiumAndMoveInLeaguesOfEachSize) {
    const struct {
        int teams, team, stadiumType, move;
        Range loyalty, support;
        const char* worked;
    } cases[] = {
        {32, 0, 2, 0, {55, 57}, {42, 46}, "a dome: slot 0 alone"},
        {32, 1, 0, 0, {55, 58}, {42, 46}, "grass: + RR(0, 1)"},
        {32, 2, 3, 0, {55, 59}, {42, 46}, "retractable roof: + RR(0, 2)"},
        {32, 3, 1, 0, {55, 57}, {42, 46}, "turf: nothing of its own"},
        {32, 4, 2, 1, {40, 52}, {42, 46}, "an approved move: - RR(5, 15)"},
        {32, 30, 2, 0, {63, 66}, {56, 61}, "the runner-up's row"},
        {32, 31, 2, 0, {65, 68}, {60, 65}, "the champion's change alone"},
        {20, 19, 2, 0, {64, 70}, {59, 70, false}, "the last of 20: row 16-20 and the champion's"},
        {20, 18, 2, 0, {59, 62}, {49, 55}, "slot 18 of 20"},
    };
    for (const auto& c : cases) {
        Seen loyalty, support;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            SeedRandom(Spread(seed));
            SeasonFixture f;
            f.state->SetTeamCount(c.teams);
            for (int s = 0; s < 32; ++s) {
                f.state->SetDraftOrder(0, s, s);
                f.teams[s].SetFanLoyalty(60);
                f.teams[s].SetPublicSupport(50);
                f.teams[s].SetStadiumType(2);
            }
            f.teams[c.team].SetStadiumType(c.stadiumType);
            f.teams[c.team].SetMoveState(c.move);
            MoveFansByPlace(f.logic);
            loyalty.Add(f.teams[c.team].FanLoyalty());
            support.Add(f.teams[c.team].PublicSupport());
        }
        ExpectRange(loyalty, c.loyalty, std::string("loyalty, ") + c.worked);
        ExpectRange(support, c.support, std::string("support, ") + c.worked);
    }
}

TEST(SeasonEndDrift, FansStayWithinTheirBounds) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SeedRandom(Spread(seed));
        SeasonFixture f;
        for (int s = 0; s < 32; ++s) {
            f.state->SetDraftOrder(0, s, s);
            f.teams[s].SetStadiumType(2);
        }
        f.teams[0].SetFanLoyalty(26), f.teams[0].SetPublicSupport(3);  // the worst team
        f.teams[31].SetFanLoyalty(97), f.teams[31].SetPublicSupport(95);  // the champion
        MoveFansByPlace(f.logic);
        EXPECT_EQ(f.teams[0].FanLoyalty(), 25);
        EXPECT_EQ(f.teams[0].PublicSupport(), 0);
        EXPECT_EQ(f.teams[31].FanLoyalty(), 100);
        EXPECT_EQ(f.teams[31].PublicSupport(), 100);
    }
}

struct CityBefore {
    int population, growth, income, poverty, competition, trend, region;
};
struct CityAfter {
    Range population, poverty, growth, income, competition, trend;
};
struct CityCase {
    const char* name;
    CityBefore before;
    CityAfter after;
};

// Regions: 0 with trend 0, 1 with trend 20 (r = 2), 2 with trend -20 (r = -2).
const CityCase kCityCases[] = {
    // c = 2000 x 20 / 1000; h = 2; y RR(-10, 10) cut to 5 above 104; z RR(-5, 15); w RR(-4, 4) to -3..3
    {"growing", {2000, 120, 500, 200, 50, 0, 0}, {{2040, 2040}, {200, 204}, {110, 125}, {495, 515}, {47, 53}, {-2, 2}}},
    // falls by 40; h = -2; y raised to -5 below 105 gives 75-90, below 80 RR(80, 105)
    {"shrinking", {2000, 80, 500, 200, 50, 0, 0}, {{1960, 1960}, {196, 200}, {80, 105}, {495, 515}, {47, 53}, {-2, 2}}},
    // c = 100; h = 10, x RR(8, 12) kept at 5; growth 190-205 above 170 becomes RR(130, 170)
    {"booming", {1000, 200, 500, 200, 50, 0, 0}, {{1100, 1100}, {205, 205}, {130, 170}, {495, 515}, {47, 53}, {-2, 2}}},
    // falls by 100; x kept at -5; growth -5..10 below 80 becomes RR(80, 105)
    {"collapsing", {1000, 0, 500, 200, 50, 0, 0}, {{900, 900}, {195, 195}, {80, 105}, {495, 515}, {47, 53}, {-2, 2}}},
    {"poverty ceiling",
     {1000, 200, 500, 498, 50, 0, 0},
     {{1100, 1100}, {480, 500}, {130, 170}, {495, 515}, {47, 53}, {-2, 2}}},
    {"poverty floor", {1000, 0, 500, 42, 50, 0, 0}, {{900, 900}, {40, 50}, {80, 105}, {495, 515}, {47, 53}, {-2, 2}}},
    // 29900 + 598 above 30000 becomes RR(28000, 30000)
    {"population ceiling",
     {29900, 120, 500, 200, 50, 0, 0},
     {{28000, 30000}, {200, 204}, {110, 125}, {495, 515}, {47, 53}, {-2, 2}}},
    // h = 5, x RR(3, 7) kept at most 5; y RR(15, 35) cut to 5; z RR(20, 40) kept at most 28;
    // e = 2, w RR(-2, 6) to -2..3, above 99 RR(85, 99); trend 23-27, above 25 RR(18, 25)
    {"hot trend, growth 150",
     {1000, 150, 500, 200, 98, 25, 0},
     {{1050, 1050}, {203, 205}, {155, 155}, {520, 528}, {85, 99}, {18, 25}}},
    // growth not above 104: y uncut
    {"hot trend, growth 104",
     {1000, 104, 500, 200, 50, 25, 0},
     {{1004, 1004}, {198, 202}, {119, 139}, {520, 528}, {48, 53}, {18, 25}}},
    // y RR(-35, -15) raised to -5; z RR(-30, -10) kept at -7, income at least 100; e = -2, w
    // RR(-6, 2) to -3..2, below 1 RR(1, 12); trend -27..-23, below -25 RR(-25, -18)
    {"cold trend, growth 104",
     {1000, 104, 103, 200, 1, -25, 0},
     {{1004, 1004}, {198, 202}, {99, 99}, {100, 100}, {1, 12}, {-25, -18}}},
    // growth not below 105: y unraised, 70-90, below 80 RR(80, 105)
    {"cold trend, growth 105",
     {1000, 105, 500, 200, 50, -25, 0},
     {{1005, 1005}, {198, 202}, {80, 105}, {493, 493}, {47, 52}, {-25, -18}}},
    // 20 / 6.7 cut to 2: trend RR(0, 4)
    {"rising region",
     {1000, 100, 500, 200, 50, 0, 1},
     {{1000, 1000}, {198, 202}, {95, 110}, {495, 515}, {47, 53}, {0, 4}}},
    // -20 / 6.7 cut toward zero to -2: trend RR(-4, 0)
    {"falling region",
     {1000, 100, 500, 200, 50, 0, 2},
     {{1000, 1000}, {198, 202}, {95, 110}, {495, 515}, {47, 53}, {-4, 0}}},
};

TEST(SeasonEndDrift, CitiesDriftWithinTheirHandWorkedRanges) {
    constexpr int kCases = sizeof kCityCases / sizeof kCityCases[0];
    constexpr int kCopies = 13, kCitySeeds = 40;  // 169 cities, the most that drift
    Seen seen[kCases][6];
    for (int seed = 1; seed <= kCitySeeds; ++seed) {
        SeedRandom(Spread(seed));
        SeasonFixture f(0, kCases * kCopies);
        f.state->SetRegionalTrend(0, 0);
        f.state->SetRegionalTrend(1, 20);
        f.state->SetRegionalTrend(2, -20);
        for (int i = 0; i < kCases * kCopies; ++i) {
            const CityBefore& c = kCityCases[i % kCases].before;
            CityRecord& city = f.cities[i];
            city.SetPopulation(c.population);
            city.SetGrowth(c.growth);
            city.SetIncome(c.income);
            city.SetPoverty(c.poverty);
            city.SetCompetition(c.competition);
            city.SetTrend(c.trend);
            city.SetRegion(c.region);
        }
        DriftCities(f.logic);
        for (int i = 0; i < kCases * kCopies; ++i) {
            const CityRecord& city = f.cities[i];
            const int values[6] = {city.Population(), city.Poverty(),     city.Growth(),
                                   city.Income(),     city.Competition(), city.Trend()};
            for (int k = 0; k < 6; ++k) seen[i % kCases][k].Add(values[k]);
        }
    }
    const char* fields[6] = {"population", "poverty", "growth", "income", "competition", "trend"};
    for (int i = 0; i < kCases; ++i) {
        const CityCase& c = kCityCases[i];
        const CityAfter& a = c.after;
        const Range ranges[6] = {a.population, a.poverty, a.growth, a.income, a.competition, a.trend};
        for (int k = 0; k < 6; ++k) ExpectRange(seen[i][k], ranges[k], std::string(c.name) + ", " + fields[k]);
    }
}

TEST(SeasonEndDrift, OnlyTheFirst169CitiesDriftAndRegionsStayWithinBounds) {
    Seen regions[3];
    for (int seed = 1; seed <= kSeeds; ++seed) {
        SeedRandom(Spread(seed));
        SeasonFixture f(0, 170);
        for (int c : {168, 169}) {
            f.cities[c].SetPopulation(2000);
            f.cities[c].SetGrowth(120);
        }
        const int before[] = {19, -20, 0};
        for (int r = 0; r < 3; ++r) f.state->SetRegionalTrend(r, before[r]);
        DriftCities(f.logic);
        DriftRegionalTrends(f.logic);
        EXPECT_EQ(f.cities[168].Population(), 2040);
        EXPECT_EQ(f.cities[169].Population(), 2000) << "beyond the drifting cities";
        for (int r = 0; r < 3; ++r) regions[r].Add(f.state->RegionalTrend(r));
    }
    ExpectRange(regions[0], {16, 20}, "19 + RR(-3, 3), at most 20");
    ExpectRange(regions[1], {-20, -17}, "-20 + RR(-3, 3), at least -20");
    ExpectRange(regions[2], {-3, 3}, "0 + RR(-3, 3)");
}

}  // namespace
