// Ticket prices, seating sections and the stadium facts of the ticket-price screen.
#include "franchise/TicketPrices.h"

#include <algorithm>

#include "franchise/FranchiseTexts.h"

namespace {
constexpr const char* kInvalidPrice = "Invalid Price";
constexpr const char* kFreeTickets =
    "The league frowns upon general managers giving tickets away. Please select a reasonable price";
}  // namespace

CTicketPriceSheet::CTicketPriceSheet(const int prices[kSeatKinds], bool hasClubSeats, bool hasBoxes)
    : m_hasClubSeats(hasClubSeats), m_hasBoxes(hasBoxes) {
    std::copy(prices, prices + kSeatKinds, m_prices);
}

// An empty Refusal means all six texts passed. Nothing is rolled back after a refusal, so a caller
// whose prices must stay untouched has to try the texts on a copy.
CTicketPriceSheet::Refusal CTicketPriceSheet::Enter(const std::string texts[kSeatKinds]) {
    for (int k = 0; k < kSeatKinds; ++k) {
        const TypedNumber n = ReadTypedNumber(texts[k]);
        if (n.result != TypedNumber::kOk) return {kInvalidPrice, "Please select a valid price"};
        long long price = n.value;
        bool required = true;
        switch (k) {
        case kBoxPrice:
            // The box price is kept in thousands of dollars, and both limits apply to what is kept.
            price /= 1000;
            // The division truncates: a typed 250,500 is kept as 250, and 999 becomes 0, which the
            // check below the switch refuses when the stadium has boxes. 9,999,999 becomes 9999
            // and passes; 10,000,000 becomes 10000 and is refused.
            if (price > 9999)
                return {kInvalidPrice,
                        "Please select a valid price for the box. Prices of more than $9,999,000 are excessive."};
            required = m_hasBoxes;
            break;
        case kClubSeatPrice:
            if (price > 999999)
                return {kInvalidPrice, "Please select a valid price. Prices of more than $999,900 are excessive."};
            required = m_hasClubSeats;
            break;
        default:
            if (price > 9999)
                return {kInvalidPrice,
                        "Please select a valid price for the ticket. Prices of more than $9,999 are excessive."};
            break;
        }
        // A stadium without club seats or boxes may carry 0 for them; requiring a price there
        // would stop the user on an edit he cannot use.
        if (required && price < 1) return {kInvalidPrice, kFreeTickets};
        m_prices[k] = static_cast<int>(price);
    }
    return {};
}

void CTicketPriceSheet::Step(int kind, bool up) {
    if (kind < 0 || kind >= kSeatKinds) return;
    // At 9999 or more a step up does nothing, and at 1 or less a step down does nothing. A club
    // seat price typed as 12000 can only be stepped down, first to 11999.
    int& price = m_prices[kind];
    // A price typed above the spin's range stays reachable downward.
    if (up ? price < kMaxStepped : price > 1) price += up ? 1 : -1;
}

void StadiumSections(const TeamRecord& team, int sections[4]) {
    // Counted in single seats: the seat and club seat words are in hundreds, and a box takes 25
    // seats. With 680, 120 boxes and 50 this gives 68000 - 3000 - 5000 = 60000, and the sections
    // come to 216, 156, 90 and 138 hundreds.
    const int general = team.Seats() * 100 - 25 * team.LuxuryBoxes() - team.ClubSeats() * 100;
    constexpr double kShare[4] = {0.0036, 0.0026, 0.0015, 0.0023};
    for (int s = 0; s < 4; ++s) sections[s] = static_cast<int>(general * kShare[s] + 0.5);
}

int RelativeToLeague(const LeagueBlocks& blocks, int team, int word) {
    const int teams = std::clamp(blocks.state->TeamCount(), 0, static_cast<int>(blocks.teams.size()));
    int hi = 0, lo = 999999;
    for (int t = 0; t < teams; ++t) {
        hi = std::max(hi, static_cast<int>(blocks.teams[static_cast<size_t>(t)][word]));
        lo = std::min(lo, static_cast<int>(blocks.teams[static_cast<size_t>(t)][word]));
    }
    // Equal words throughout the league leave no span to divide by, and an empty league leaves hi
    // below lo; both give 0. With words from 20 to 70, a team at 45 gets 25 * 100 / 50 = 50.
    if (hi - lo <= 0 || team < 0 || team >= teams) return 0;
    return (blocks.teams[static_cast<size_t>(team)][word] - lo) * 100 / (hi - lo);
}

std::string PlanStatusText(const TeamRecord& team) {
    std::string text;
    const bool renovation = team.PlanKind() == 1;
    if (team.StadiumPlan() == 0) text = "No stadium construction or renovation plan in place";
    if (team.StadiumPlan() == 2)
        text =
            renovation ? "Stadium renovation plan has been submitted" : "Stadium construction plan has been submitted";
    if (team.StadiumPlan() == 1)
        text = std::string(renovation ? "Stadium renovation to be completed in "
                                      : "Stadium construction to be completed in ") +
            std::to_string(team.PlannedStadiumYear());
    if (team.MoveState() == 2) text = "Plan to move team has been submitted";
    if (team.MoveState() == 1) text = "Plan to move team in " + std::to_string(team.MoveYear()) + " has been accepted";
    return text;
}

int SeasonAttendance(const LeagueBlocks& blocks, int team) {
    long long sum = 0;
    int games = 0;
    for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
        const size_t at = static_cast<size_t>(ScheduleEntry::Index(team, w));
        if (at >= blocks.schedule.size()) break;
        const ScheduleEntry& e = blocks.schedule[at];
        // Weeks that fail either test stay out of both the sum and the count, so they do not pull
        // the average down.
        if (e.Site() != 0 || e.Grade() <= 0) continue;
        sum += e.Attendance();
        ++games;
    }
    return games > 0 ? static_cast<int>(sum / games) : 0;
}
