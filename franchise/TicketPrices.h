#pragma once
// The rules of the ticket-price screen without the screen: the user's six working prices and
// how typed prices are taken, the stadium's seating sections, every team's fan loyalty and
// public support against the league's, the state of its stadium plans and its attendance.
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"

// Seat kinds in price-word order: upper deck, end zone, mezzanine and sidelines per game in
// dollars, club seats per season in dollars, luxury boxes per season in thousands of dollars.
enum SeatKind { kUpperDeck, kEndZone, kMezzanine, kSidelines, kClubSeatPrice, kBoxPrice, kSeatKinds };

class CTicketPriceSheet {
public:
    static constexpr int kMaxStepped = 9999;  // a spin moves no price past 1 .. 9,999 units

    struct Refusal {
        std::string title;
        std::string text;
        explicit operator bool() const { return !title.empty(); }
    };

    CTicketPriceSheet(const int prices[kSeatKinds], bool hasClubSeats, bool hasBoxes);

    int Price(int kind) const { return m_prices[kind]; }
    // The six edits as typed, in seat-kind order. Each price that passes is taken at once (a
    // box price typed in dollars is kept in thousands); the first one refused stops the
    // reading, and it and those after it keep their last prices.
    Refusal Enter(const std::string texts[kSeatKinds]);
    // One spin step: a dollar (a thousand for a box), up adds; never past 1 .. 9,999 units.
    void Step(int kind, bool up);

private:
    int m_prices[kSeatKinds];
    bool m_hasClubSeats, m_hasBoxes;
};

// The four general sections in hundreds (upper deck, end zone, mezzanine, sidelines): 36, 26,
// 15 and 23 percent of the seats that are neither club seats nor boxes, each rounded.
void StadiumSections(const TeamRecord& team, int sections[4]);
// A team's word (fan loyalty, public support) 0-100 between the league's smallest and largest.
int RelativeToLeague(const LeagueBlocks& blocks, int team, int word);
// What the team's stadium plans stand at (a move outweighs a stadium plan).
std::string PlanStatusText(const TeamRecord& team);
// The average attendance in hundreds of the home games already played this season (0 when
// none was).
int SeasonAttendance(const LeagueBlocks& blocks, int team);
