// City market scores and season-ticket sales.
#include <gtest/gtest.h>
#include "franchise/CityMarket.h"
#include "franchise/SeasonTickets.h"
#include "league/LeagueBlocks.h"

namespace {
// Sets up a one-team league and checks the city scores and the season-ticket sale worked out from
// it. Each test builds its own Market, and the attached logic updates its blocks in place.
// UpdateCityMarkets runs first, writing scores, market factor and prices; the ticket test then
// replaces the prices, computes the sale and checks that SellSeasonTickets stores the same total
// and mails it.
struct Market {
    LeagueBlocks b;
    CLeagueLogic logic;
    explicit Market(int cities) {
        b.NewGame();
        b.state->SetYear(2010);
        b.state->SetSalaryCap(755);
        b.state->SetTeamCount(1);
        b.state->SetUserTeam(0);
        b.cities.assign(cities, CityRecord{});
        b.cityNames.assign(cities, CityNameSlot{});
        for (int c = 0; c < cities; ++c) {
            b.cities[c].Clear();
            // Population and income both rise by 1 per city, so the last city tops both ranges.
            b.cities[c].SetPopulation(100 + c);
            b.cities[c].SetIncome(300 + c);
            b.cities[c].SetLatitude(3000);
            b.cities[c].SetLongitude(9000 + 2000 * c);  // far apart
            b.cityNames[c].Set("Tolland");
        }
        b.settings->SetCityCount(cities);
        TeamRecord& t = b.teams[0];
        t.SetCity(0);
        t.SetFanLoyalty(60);
        t.SetStadiumCondition(3);
        t.SetStadiumOpened(2000);
        t.SetSeats(700);
        t.SetLuxuryBoxes(99);
        t.SetClubSeats(100);
        logic.Attach(b);
    }
};
}  // namespace

TEST(CityMarkets, OccupiedCitiesScoreZeroAndCrowdingDivides) {
    Market m(3);
    // City 2 sits 30 miles from the team's city 0: crowding 5 + 3 + 1 - 5 = 4, divided by 3.
    m.b.cities[2].SetLongitude(9000 + static_cast<int>(30 / 0.59) + 1);
    UpdateCityMarkets(m.logic, 0);
    EXPECT_EQ(m.b.cities[0].WantsFranchise(), 0);
    // City 2 leads in population and income, but its divided score leaves city 1 highest, and the
    // highest is stretched to 100.
    EXPECT_EQ(m.b.cities[1].WantsFranchise(), 100);
    EXPECT_GT(m.b.teams[0].MarketFactor(), 0);
    EXPECT_GT(m.b.teams[0].TicketPrice(5), 0);
    // The user's prices stay with keepUserPrices.
    m.b.teams[0].SetTicketPrice(0, 1);
    UpdateCityMarkets(m.logic, 1);
    EXPECT_EQ(m.b.teams[0].TicketPrice(0), 1);
}

TEST(SeasonTickets, SectionsAndMailText) {
    EXPECT_EQ(HundredsText(523, "no"), "52,300");
    EXPECT_EQ(HundredsText(5, "no"), "500");
    EXPECT_EQ(HundredsText(0, "no"), "no");
    EXPECT_EQ(HundredsText(654, "0"), "65,400");
    Market m(2);
    // Must precede the zero prices below: with 0 as the second argument it would overwrite them.
    UpdateCityMarkets(m.logic, 0);
    // Prices of 0 sell the loyal share H of every section and all boxes.
    for (int i = 0; i < 6; ++i) m.b.teams[0].SetTicketPrice(i, 0);
    const SeasonTicketSale sale = ComputeSeasonTicketSale(m.logic, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(sale.percentSold[i], 85);
    EXPECT_EQ(sale.percentSold[5], 100);
    // Sections 208 (upper deck after the rounding), 150, 86, 132, club 100, boxes 99.
    EXPECT_EQ(sale.seatsSold, 208 * 85 / 100 + 150 * 85 / 100 + 86 * 85 / 100 + 132 * 85 / 100 + 85 + 99 / 4);
    SellSeasonTickets(m.logic);
    EXPECT_EQ(m.b.schedule[0].TicketDemand(), sale.seatsSold);
    const MailSlot mail = m.b.state->Mail(0);
    EXPECT_EQ(mail.subject, "Season Ticket Sales");
    EXPECT_NE(mail.body.find("Tolland sold "), std::string::npos);
    EXPECT_NE(mail.body.find(" season tickets for the season out of a capacity of 70,000."), std::string::npos);
}
