#pragma once
// Season-ticket sales: once a year, before a season begins, every team's stadium is split into
// seating sections, its prices are set against what its market bears, and the share of each
// section sold, the seats sold and the season-ticket share become the coming season's gate
// inputs (word 11 of the team's schedule entries 0-7). The user is told his sales by mail.
#include <string>
#include "league/LeagueLogic.h"

// What one team sold: seats in hundreds, season-ticket share and the six percentages.
struct SeasonTicketSale {
    int seatsSold = 0;  // hundreds
    int seasonShare = 0;  // percent of the seats sold
    int percentSold[6] = {};  // upper deck, end zone, mezzanine, sidelines, club seats, boxes
};

// The sale of one team (no record changed). The second form takes the cities' percentiles
// already worked out, as a sale of every team does once for all of them.
SeasonTicketSale ComputeSeasonTicketSale(const CLeagueLogic& logic, int team);
struct CityPercentiles;
SeasonTicketSale ComputeSeasonTicketSale(const CLeagueLogic& logic, int team, const CityPercentiles& pct);
// A count of hundreds as the sales mail writes it: 523 -> "52,300", 5 -> "500", 0 -> zeroText.
std::string HundredsText(int value, const char* zeroText);
// Sells every team's tickets, stores the gate inputs and mails the user "Season Ticket Sales".
void SellSeasonTickets(CLeagueLogic& logic);
