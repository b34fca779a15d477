// The crowd and the gate of a game, worked through by hand. At the home team's stadium: the
// seating tiers cut from the general seats (Upper Deck taking the rounding), the demand from
// the stage, both records and the popular players, the home market against the other cities,
// the season tickets' fill of each tier, and the receipts split 85 to 15.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "season/WeatherAndGate.h"

namespace {

TEST(HomeGate, TiersDemandFillAndMoneyOfOneGame) {
    SeasonFixture f(3, 169);
    f.state->SetStage(10);  // a regular-season week: demand starts at 50
    TeamRecord& home = f.teams[0];
    home.SetSeats(705);        // 70,500 seats
    home.SetLuxuryBoxes(162);  // 4,050 seats
    home.SetClubSeats(48);     // 4,800 seats
    const int prices[6] = {30, 40, 55, 75, 150, 2000};
    for (int k = 0; k < 6; ++k) home.SetTicketPrice(k, prices[k]);
    // Season tickets: share 40 %, tier figures 90 70 100 50 100 33.
    const int tiers[6] = {90, 70, 100, 50, 100, 33};
    f.Cell(0, 1).SetTicketDemand(40);
    for (int k = 0; k < 6; ++k) f.Cell(0, 2 + k).SetTicketDemand(tiers[k]);
    // Home 2-1, visitor 1-2.
    f.Result(5, 0, 8, 21, 7), f.Result(6, 0, 9, 14, 10), f.Result(7, 0, 10, 3, 17);
    f.Result(5, 1, 11, 20, 10), f.Result(6, 1, 12, 0, 10), f.Result(7, 1, 13, 6, 9);
    f.Schedule(9, 1, 0);
    // One popular active player counts; one inactive, and one exactly at 75, do not.
    f.P(0).SetTeam(1), f.P(0).SetPopularity(80);
    f.P(1).SetTeam(0), f.P(1).SetPopularity(90), f.P(1).SetRosterStatus(kRosterInactive);
    f.P(2).SetTeam(0), f.P(2).SetPopularity(75);
    // The market: 100 cities above the home city on word 3, 50 on word 4.
    f.cities[0].SetPoverty(10), f.cities[0].SetCompetition(5);
    for (int c = 1; c <= 100; ++c) f.cities[c].SetPoverty(20);
    for (int c = 1; c <= 50; ++c) f.cities[c].SetCompetition(9);

    CWeatherAndGate g(f.logic);
    g.ComputeHomeGate(0, 1, 9);

    // General seats 70500 - 4050 - 4800 = 61650: Upper Deck 221.94 -> 222, End Zone 160.29 -> 160,
    // Mezzanine 92.475 -> 92, Sidelines 141.795 -> 142; with 48 + 162 / 4 they make 704, so
    // Upper Deck takes one more: 223.
    const int capacity[6] = {223, 160, 92, 142, 48, 40};
    // Demand 50 + 3 - 6 + 5 + 12 - 5 = 59; market 15000 / 338 = 44, ((44 - 50) / 3 + 100) x 110
    // / 100 = 107; 59 x 107 / 100 = 63. Base fill (63 x 60 + 50) / 100 = 38, and each tier
    // 38 + Q x 40 / 100: 74 66 78 58 78 51. Attendance (fill x seats + 50) / 100:
    // 16502 10560 7176 8236 3744 2066 (51 x 4050 = 206550), cut to hundreds.
    const int attendance[6] = {165, 105, 71, 82, 37, 20};
    int sum = 0;
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(g.m_conditions.TierCapacity(k), capacity[k]) << "tier " << k;
        EXPECT_EQ(g.m_conditions.TierAttendance(k), attendance[k]) << "tier " << k;
        sum += attendance[k];
    }
    EXPECT_EQ(g.m_conditions.Attendance(), sum);
    EXPECT_EQ(g.m_conditions.Capacity(), 705);
    // Receipts (16502 x 30 + 10560 x 40 + 7176 x 55 + 8236 x 75 + 3744 x 150) / 1000 = 2491:
    // the home team 2491 x 85 / 1000 = 211, the visitor 2491 x 15 / 1000 = 37; the boxes
    // 2000 x 2066 / 1000 = 4132, all the home team's.
    EXPECT_EQ(g.m_pending[0].team, 0);
    EXPECT_EQ(g.m_pending[0].tickets, 211);
    EXPECT_EQ(g.m_pending[0].boxes, 4132);
    EXPECT_EQ(g.m_pending[1].team, 1);
    EXPECT_EQ(g.m_pending[1].tickets, 37);
    EXPECT_EQ(g.m_pending[1].boxes, 0);
}

// A championship game at a city without a team: demand by the round, the two clubs' fans and
// the day's weather, a stadium sized by the city's market, and the money shared alike from the
// league's average prices.
TEST(NeutralGate, DemandStadiumAndSharedMoneyOfOneGame) {
    struct Case {
        int smallerCities, temperature, kind;
        int seats, upperDeck, attendance, tickets, boxes;
        const char* why;
    } cases[] = {
        // i = (75 x 90 + 25 x 75) / 100 = 86 (loyalties 72 and 60, x 100 / 80). Rain -5, 25 degrees
        // -(25 x 0.4) - (5 x 1.2): d = 130 - 21 = 109, x 86 / 100 = 93. 81 smaller cities:
        // 600 + (17 x 5555) mod 200 = 635 seats, boxes (600 + (13 x 5555) mod 635) / 10 = 106.
        // Upper Deck 220 (219.06 + 1 of the rounding), filled (93 x 22000 + 50) / 100 = 20460.
        // Tickets 56637 seats x 183 / 20000 = 518; boxes 2 x 1010 x 2465 / 1000 = 4979.
        {81, 25, 1, 635, 204, 588, 518, 4979, "a cold wet day, 81 smaller cities"},
        // Storm -8, 95 degrees -(15 x 0.7): d = 112, x 86 / 100 = 96. 80 smaller cities:
        // 550 + 35 = 585 seats, boxes (550 + 260) / 10 = 81; Upper Deck 203, 19488 seats.
        {80, 95, 2, 585, 194, 559, 496, 3926, "a hot stormy day, 80 smaller cities"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SeasonFixture f(0, 169);
        const int city = 35;  // no team plays there
        f.cities[city].SetPopulation(100);
        f.cities[city].SetLatitude(1234), f.cities[city].SetLongitude(4321);
        int smaller = 0;
        for (int i = 0; i < 169; ++i)
            if (i != city) f.cities[i].SetPopulation(smaller++ < c.smallerCities ? 50 : 200);
        for (int t = 0; t < 32; ++t) {
            f.teams[t].SetTicketPrice(3, t == 5 ? 92 : 60);      // Sidelines: 3 x 1952 / 32 = 183
            f.teams[t].SetTicketPrice(5, t == 6 ? 1320 : 1000);  // boxes: 32320 / 32 = 1010
        }
        f.teams[0].SetFanLoyalty(72);
        f.teams[1].SetFanLoyalty(60);
        f.Schedule(25, 1, 0, 2 + city);
        f.Cell(1, 25).SetWeather(ScheduleEntry::WeatherCode(c.temperature, c.kind));
        CWeatherAndGate g(f.logic);
        g.ComputeNeutralGate(0, 1, 25);
        EXPECT_EQ(g.m_conditions.Capacity(), c.seats);
        EXPECT_EQ(g.m_conditions.TierAttendance(0), c.upperDeck);
        EXPECT_EQ(g.m_conditions.Attendance(), c.attendance);
        EXPECT_EQ(g.m_conditions.Temperature(), c.temperature);
        EXPECT_EQ(g.m_conditions.WeatherKind(), c.kind);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(g.m_pending[side].tickets, c.tickets) << "side " << side;
            EXPECT_EQ(g.m_pending[side].boxes, c.boxes) << "side " << side;
        }
    }
}

}  // namespace
