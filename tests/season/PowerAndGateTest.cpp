/*
 * Checks the power ratings, the weather and the gate money by setting up a small league and
 * comparing results with figures worked out by hand. Each test builds its own SeasonFixture and
 * hands its logic to a calculator, which reads the league when it is called, so a test can change
 * grades, stages or stadiums between calls. The results are read from the calculator's own tables.
 * Weather and gate share one set of conditions, while gate money waits in a pending pair, one
 * entry per team, until it is booked into the season history. Tests that draw at random seed the
 * generator first, so that they repeat.
 */
#include "league/PowerRatings.h"
#include "season/WeatherAndGate.h"
#include "league/Random.h"
#include "SeasonFixture.h"

#include <gtest/gtest.h>

// With no results the balance of better and worse opponents is 0, and (0 + 32) x 100 / 64 gives
// 50, the middle of the scale.
TEST(PowerRatings, WithoutGamesEveryResultsRatingIsFifty) {
    SeasonFixture f;
    CPowerRatings p(f.logic);
    p.ComputePowerRatings();
    for (int t = 0; t < 32; ++t) EXPECT_EQ(p.ResultsRating(t), 50);
}

TEST(PowerRatings, SecondMeetingAndAgeing) {
    struct Case {
        int first, second, expected;
    } cases[] = {{200, 105, 153}, {150, 153, 151}};
    // The plain means are 152.5 and 151.5, yet 153 and 151 are expected: each lands on the side
    // away from 152, the even grade. Cutting both halves, or rounding both up, would fail one of
    // the two cases.
    for (const Case& c : cases) {
        SeasonFixture f;
        f.Result(5, 0, 1, 1, 0);
        f.Result(6, 0, 1, 1, 0);
        f.Cell(0, 5).SetGrade(c.first);
        f.Cell(0, 6).SetGrade(c.second);
        CPowerRatings p(f.logic);
        p.ComputePowerRatings();
        EXPECT_EQ(p.m_table[0][1], c.expected);
    }
    // The first of sixteen games is pulled halfway to even; the latest stays as it was.
    SeasonFixture f;
    // A different opponent each week keeps every game in its own table entry. A grade of 252 is
    // 100 above the even 152, so half of the lead leaves the oldest game at 152 + 50 = 202.
    for (int k = 0; k < 16; ++k) {
        f.Result(5 + k, 0, 1 + k, 1, 0);
        f.Cell(0, 5 + k).SetGrade(252);
    }
    CPowerRatings p(f.logic);
    p.ComputePowerRatings();
    EXPECT_EQ(p.m_table[0][1], 202);
    EXPECT_EQ(p.m_table[0][16], 252);
}

TEST(PowerRatings, RatingsAndDerivedStandingsStayInRange) {
    for (uint32_t seed : {7u, 8u, 9u}) {
        SeedRandom(seed);
        SeasonFixture f;
        f.RandomSeason();
        for (int t = 0; t < 32; ++t)
            for (int w = 5; w < 21; ++w) f.Cell(t, w).SetGrade(CLeagueLogic::RandomRange(3, 301));
        CPowerRatings p(f.logic);
        p.ComputePowerRatings();
        // The limits 1 and 98 are what (score + 32) x 100 / 64 gives for scores of -31 and 31, the
        // worst and best balance against 31 opponents.
        for (int a = 0; a < 32; ++a) {
            EXPECT_GE(p.ResultsRating(a), 1);
            EXPECT_LE(p.ResultsRating(a), 98);
            for (int b = 0; b < 32; ++b) {
                const int v = p.m_table[a][b];
                // Zero entries are passed over, so the range of Standing is checked for filled
                // entries only.
                if (v == 0) continue;
                EXPECT_GE(CPowerRatings::Standing(v), 1);
                EXPECT_LE(CPowerRatings::Standing(v), 303);
            }
        }
    }
    // A team better than everybody directly rates 98.
    SeasonFixture f;
    for (int o = 1; o < 32; ++o) {
        const int w = 5 + (o - 1) % 17;
        f.Cell(0, w).SetOpponent(o);
    }
    CPowerRatings p(f.logic);
    for (int o = 1; o < 32; ++o) p.m_table[0][o] = 200;
    // A standing above 152 counts one point. All 31 opponents count here, so (31 + 32) x 100 / 64
    // = 6300 / 64, cut to 98; 100 cannot be reached.
    int score = 0;
    for (int o = 1; o < 32; ++o) score += CPowerRatings::Standing(p.m_table[0][o]) > 152;
    EXPECT_EQ((score + 32) * 100 / 64, 98);
}

// Strength is the weighted mean of the starters' overall ratings above 440, held between 1 and 99:
// 540 would give 100 and is held at 99, 430 would give -10 and is held at 1, and 490 gives 50.
TEST(PowerRatings, StarterStrengthAndBlend) {
    SeasonFixture f(30);
    for (int i = 0; i < 30; ++i) {
        f.P(i).SetId(i + 1);
        f.P(i).SetOverall(540);
    }
    const int slots[] = {0,  3,  6,  8,  11, 12, 13, 15, 17, 19, 21, 23, 28,
                         29, 35, 37, 39, 41, 47, 49, 51, 53, 55, 56, 59, 61};
    // The depth chart names players by id, not by index, so slot k gets k + 1. The last four of
    // the thirty players stay off the chart.
    for (int k = 0; k < 26; ++k) f.teams[0].SetDepthSlot(slots[k], k + 1);
    CPowerRatings p(f.logic);
    EXPECT_EQ(p.StarterStrength(0), 99);
    for (int i = 0; i < 30; ++i) f.P(i).SetOverall(430);
    EXPECT_EQ(p.StarterStrength(0), 1);
    EXPECT_EQ(p.StarterStrength(1), 1);  // nobody in the depth chart
    for (int i = 0; i < 30; ++i) f.P(i).SetOverall(490);
    EXPECT_EQ(p.StarterStrength(0), 50);

    // The blend moves from the second figure to the first as the season goes on: stage 7 takes
    // only the 40, stage 8 half of each, stage 10 three quarters of the 60, and by stage 12 it is
    // two points short of 60.
    struct Case {
        int stage, expected;
    } cases[] = {{7, 40}, {8, 50}, {10, 55}, {12, 58}};
    for (const Case& c : cases) {
        f.state->SetStage(c.stage);
        EXPECT_EQ(p.BlendPowerRating(60, 40), c.expected) << c.stage;
    }
}

// Every starter at 480 (40 above the mark of 440) but one at 590: the strength is
// (40 x 110 + 110 x w) / 110 = 40 + w, w that starter's weight (of 110 in either front).
TEST(PowerRatings, EachStarterSlotWeighsByItsRoleAndFront) {
    const int slots[26] = {0,  3,  6,  8,  11, 12, 13, 15, 17, 19, 21, 23, 28,
                           29, 35, 37, 39, 41, 47, 49, 51, 53, 55, 56, 59, 61};
    // Both rows add up to 110 and differ only at slots 37, 39, 49 and 51. Slot 51 weighs nothing
    // in the 4-3 and slot 39 nothing in the 3-4, so raising that player must leave the strength at
    // 40.
    const int fourThree[26] = {20, 6, 2, 2, 3, 1, 3, 6, 4, 2, 4, 5, 1, 1, 6, 5, 5, 6, 4, 6, 0, 4, 4, 4, 3, 3};
    const int threeFour[26] = {20, 6, 2, 2, 3, 1, 3, 6, 4, 2, 4, 5, 1, 1, 6, 6, 0, 6, 4, 5, 5, 4, 4, 4, 3, 3};
    SeasonFixture f(26);
    for (int k = 0; k < 26; ++k) {
        f.P(k).SetId(k + 1);
        f.teams[0].SetDepthSlot(slots[k], k + 1);
    }
    CPowerRatings p(f.logic);
    for (const int front : {1, 0}) {
        f.teams[0].SetFourThreeFront(front);
        for (int k = 0; k < 26; ++k) {
            for (int i = 0; i < 26; ++i) f.P(i).SetOverall(i == k ? 590 : 480);
            const int weight = front ? fourThree[k] : threeFour[k];
            EXPECT_EQ(p.StarterStrength(0), 40 + weight) << (front ? "4-3" : "3-4") << " front, slot " << slots[k];
        }
    }
}

namespace {
// Fills only the climate figures these tests need; one humidity serves both September and
// December.
void Climate(CityRecord& c, int sepHigh, int sepLow, int decHigh, int decLow, int humidity, int snow, int storms) {
    c[5] = sepHigh, c[6] = sepLow, c[7] = humidity;
    c[8] = decHigh, c[9] = decLow, c[10] = humidity;
    c[12] = snow, c[13] = storms;
}
}  // namespace

TEST(Weather, DomesAreFairAndTemperaturesFollowTheSeason) {
    SeedRandom(3);
    SeasonFixture f;
    Climate(f.cities[0], 80, 60, 40, 20, 90, 30, 150);
    CWeatherAndGate g(f.logic);
    f.teams[0].SetStadiumType(2);
    for (int k = 0; k < 200; ++k) {
        g.MakeWeather(0, 0);
        EXPECT_EQ(g.m_conditions.Temperature(), 68);
        EXPECT_EQ(g.m_conditions.WeatherKind(), 0);
    }
    f.teams[0].SetStadiumType(0);
    int storms = 0;
    // Stages 1 and 6 must follow the September figures, 21 and 26 the December ones. Draws are
    // random, so each stage is tried 500 times against its outer limits.
    for (int stage : {1, 6, 21, 26}) {
        f.state->SetStage(stage);
        const bool early = stage <= 6;
        for (int k = 0; k < 500; ++k) {
            g.MakeWeather(0, 0);
            const int t = g.m_conditions.Temperature(), kind = g.m_conditions.WeatherKind();
            // September: 80 + 14 + 40 high, 15 + 40 low; December: 40 + 14 high, 15 low.
            EXPECT_LE(t, early ? 134 : 54);
            EXPECT_GE(t, early ? 55 - 12 : 15);
            // Weather of kind 1 must not come up below freezing, 32 degrees Fahrenheit.
            if (kind == 1) {
                EXPECT_GE(t, 32);
            }
            storms += kind == 2;
        }
    }
    EXPECT_GT(storms, 0);
    // A neutral site is never a dome.
    f.state->SetStage(6);
    int notDome = 0;
    for (int k = 0; k < 50; ++k) {
        g.MakeWeather(0, 1);
        notDome += g.m_conditions.Temperature() != 68;
    }
    EXPECT_GT(notDome, 0);
}

TEST(Gate, TiersAddUpAndTheHomeTeamTakesEightyFivePerCent) {
    SeasonFixture f;
    for (int seats : {600, 650, 733, 801}) {
        f.teams[0].SetSeats(seats);
        f.teams[0].SetLuxuryBoxes(150);
        f.teams[0].SetClubSeats(70);
        for (int k = 0; k < 6; ++k) f.teams[0].SetTicketPrice(k, 50 + 10 * k);
        // Sold out: every season ticket sold.
        f.Cell(0, 1).SetTicketDemand(100);
        for (int k = 2; k <= 7; ++k) f.Cell(0, k).SetTicketDemand(100);
        f.Schedule(5, 1, 0);
        CWeatherAndGate g(f.logic);
        g.ComputeHomeGate(0, 1, 5);
        int capacity = 0;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(g.m_conditions.TierAttendance(k), g.m_conditions.TierCapacity(k));
            capacity += g.m_conditions.TierCapacity(k);
        }
        EXPECT_EQ(g.m_conditions.Capacity(), seats);
        EXPECT_EQ(g.m_conditions.Attendance(), capacity);
        // Seats are counted in hundreds and each of the six tiers loses less than one unit when
        // cut, so the tiers together fall short by at most 6.
        EXPECT_LE(seats - capacity, 6);  // only the cutting of each tier to hundreds
        EXPECT_EQ(g.m_pending[0].team, 0);
        EXPECT_EQ(g.m_pending[1].team, 1);
        // The split is tested on the sum of both shares, with 1 allowed for rounding; box money is
        // not split at a home game and goes to the home team alone.
        const long long total = g.m_pending[0].tickets + g.m_pending[1].tickets;
        EXPECT_NEAR(g.m_pending[0].tickets, total * 85 / 100, 1);
        EXPECT_GT(g.m_pending[0].boxes, 0);
        EXPECT_EQ(g.m_pending[1].boxes, 0);
    }
}

TEST(Gate, MoneyIsBookedOnceAndANeutralSiteSharesIt) {
    SeasonFixture f;
    for (int t = 0; t < 32; ++t) {
        f.teams[t].SetFanLoyalty(80);
        f.teams[t].SetTicketPrice(3, 60);
        f.teams[t].SetTicketPrice(5, 900);
    }
    f.Schedule(25, 1, 0, 2 + 35);  // city 35 has no team
    f.Cell(1, 25).SetWeather(ScheduleEntry::WeatherCode(-40, 3));
    CWeatherAndGate g(f.logic);
    g.ComputeNeutralGate(0, 1, 25);
    EXPECT_EQ(g.m_conditions.Attendance(), 0);  // too cold for anybody, but never below 0
    f.Cell(1, 25).SetWeather(ScheduleEntry::WeatherCode(60, 0));
    g.ComputeNeutralGate(0, 1, 25);
    EXPECT_GT(g.m_conditions.Attendance(), 0);
    EXPECT_EQ(g.m_pending[0].tickets, g.m_pending[1].tickets);
    EXPECT_EQ(g.m_pending[0].boxes, g.m_pending[1].boxes);
    g.BookGate();
    const int once = f.histories[0][717 + 0];
    EXPECT_GT(once, 0);
    EXPECT_EQ(f.histories[0][717 + 1], once);
    // Booking must use the pending money up: a second call with no new gate computed in between
    // may not add to the history.
    g.BookGate();
    EXPECT_EQ(f.histories[0][717 + 0], once);
}

TEST(Gate, NeutralCitiesAreTeamlessCitiesOfTheRegionWithinTheRealCities) {
    SeedRandom(5);
    SeasonFixture f(0, 40);  // fewer cities than the 169 the draw may look at
    CWeatherAndGate g(f.logic);
    for (int k = 0; k < 300; ++k) {
        // The range is asserted before the city is looked up, since an index of 40 or more would
        // read past the fixture's cities.
        const int c = g.PickNeutralCity(1);
        ASSERT_GE(c, 32);
        ASSERT_LT(c, 40);
        EXPECT_EQ(f.cities[c].Region(), 1);
    }
    // A region without a teamless city falls back on any teamless city.
    const int c = g.PickNeutralCity(7);
    EXPECT_GE(c, 32);
    // With every city in venue class 1 none is left to draw, not even by the fallback, and the
    // answer is -1, which must not be used as an index.
    for (auto& city : f.cities) city.SetVenueClass(1);
    EXPECT_EQ(g.PickNeutralCity(1), -1);
}
