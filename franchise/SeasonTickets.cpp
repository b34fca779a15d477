// Season-ticket sales and the gate inputs of the coming season.
#include "franchise/SeasonTickets.h"

#include <algorithm>

#include "franchise/CityMarket.h"

namespace {
enum Section { kUpper, kEndZone, kMezzanine, kSidelines, kClub, kBoxes };

// Percent of a section sold at value ratio r: the band formulas of the five seat sections.
int SectionSold(int section, int r, int high, int base) {
    struct Band {
        int riseDivisor;  // above 100
        int lowFloor;  // lowest ratio of the lower band
    };
    constexpr Band kBands[5] = {{4, 46}, {5, 36}, {4, 21}, {4, 16}, {3, 6}};
    const Band& b = kBands[section];
    int sold;
    if (r > 200) sold = high;
    else if (r >= 101) sold = base + (r - 100) / b.riseDivisor;
    else if (r >= b.lowFloor) {
        const int gap = 100 - r;
        switch (section) {
        case kUpper: sold = base - static_cast<int>(gap / 1.5); break;
        case kEndZone: sold = base - gap / 2; break;
        case kMezzanine: sold = base - gap * 2 / 5; break;
        case kSidelines: sold = base - gap / 3; break;
        default: sold = base - gap * 2 / 7; break;
        }
    } else {
        sold = 0;
    }
    return std::clamp(sold, 0, 100);
}

int BoxesSold(int r, int age, int halfLoyalty) {
    int sold;
    if (r > 200) sold = 100;
    else if (r >= 101) sold = age + halfLoyalty + r - 70;
    else if (r >= 26) sold = static_cast<int>((age + halfLoyalty) / 1.5) + r / 2 - 20;
    else if (r >= 9) sold = (age + halfLoyalty) / 2 + r / 3 - 15;
    else sold = 0;
    return std::clamp(sold, 0, 100);
}

// The share of the seats sold that go as season tickets, per cent: it rises with the fans'
// loyalty, and prices far above what the market bears (value ratio under 50) push it up.
int SeasonShare(int loyalty, const int ratio[6]) {
    int q;
    if (loyalty > 90) q = (loyalty - 90) / 2 + 95;
    else if (loyalty >= 76) q = loyalty + 5;
    else if (loyalty >= 60) q = (loyalty - 59) / 2 + 72;
    else if (loyalty >= 36) q = (loyalty - 35) / 3 + 64;
    else q = 63;
    constexpr int kPush[5] = {32, 23, 14, 21, 10};
    int push = 0;
    for (int i = kUpper; i <= kClub; ++i)
        if (ratio[i] < 50) push += kPush[i];
    push = std::min(push, 100);
    if (q < 100) q = std::min(q + (100 - q) * push / 100, 100);
    return q;
}

int CityCount(const CLeagueLogic& logic) {
    return std::clamp(logic.m_pSettings->CityCount(), 0, UniverseSettings::kMaxCities);
}
}  // namespace

SeasonTicketSale ComputeSeasonTicketSale(const CLeagueLogic& logic, int team) {
    CityPercentiles pct;
    ComputeCityPercentiles(logic.m_pCities, CityCount(logic), pct);
    return ComputeSeasonTicketSale(logic, team, pct);
}

SeasonTicketSale ComputeSeasonTicketSale(const CLeagueLogic& logic, int team, const CityPercentiles& pct) {
    const TeamRecord& t = logic.m_pTeams[team];
    const LeagueState& state = *logic.m_pLeagueState;
    const int n = CityCount(logic);
    const int h = t.City() >= 0 && t.City() < n ? t.City() : 0;
    const int pInc = pct.income[h], pPov = pct.poverty[h], pComp = pct.competition[h];
    const int loyalty = t.FanLoyalty(), m = t.MarketFactor();
    const int capacity = t.Seats(), boxes = t.LuxuryBoxes(), club = t.ClubSeats();

    // Seats of each section, in hundreds; the upper deck absorbs the rounding.
    const int general = capacity * 100 - 25 * boxes - club * 100;
    int upper = static_cast<int>(general * 0.0036 + 0.5);
    const int endZone = static_cast<int>(general * 0.0026 + 0.5);
    const int mezzanine = static_cast<int>(general * 0.0015 + 0.5);
    const int sidelines = static_cast<int>(general * 0.0023 + 0.5);
    const int total = upper + endZone + mezzanine + sidelines + club + boxes / 4;
    upper += capacity - total;

    // What the market bears for each seat kind, the yardstick of its price.
    const int s = static_cast<int>((pInc / 2 + 75) * 2.2);
    const int k = std::max(loyalty + 20, 75) * s / 40;
    const int g = std::max(100 - (state.Year() - t.StadiumOpened()), 40) / 2;
    const int reference[6] = {
        m * ((100 - pPov) / 2 + 75) / 100,
        m * static_cast<int>(((100 - pComp) / 2 + 75) * 1.3) / 100,
        static_cast<int>(m * 1.75),
        m * s / 100,
        m * k / 100,
        m * (g * k / 100) / 100,
    };

    // Value ratio of each seat kind, what the market bears in per cent of the price; a price of 0
    // or less is the cheapest case.
    int ratio[6];
    for (int i = 0; i < 6; ++i) {
        const int price = t.TicketPrice(i);
        ratio[i] = price <= 0 ? 300 : static_cast<int>(1LL * reference[i] * 100 / price);
    }

    // Percent sold of each section.
    SeasonTicketSale sale;
    const int high = std::min(loyalty + 25, 100), base = std::min(loyalty + 5, 100);
    for (int i = kUpper; i <= kClub; ++i) sale.percentSold[i] = SectionSold(i, ratio[i], high, base);
    const int age = std::max((100 - (state.Year() - t.StadiumOpened())) / 2, 0);
    sale.percentSold[kBoxes] = BoxesSold(ratio[kBoxes], age, loyalty / 2);

    // Seats sold, in hundreds.
    const int* p = sale.percentSold;
    sale.seatsSold = upper * p[kUpper] / 100 + endZone * p[kEndZone] / 100 + mezzanine * p[kMezzanine] / 100 +
        sidelines * p[kSidelines] / 100 + club * p[kClub] / 100 + boxes * p[kBoxes] / 400;

    sale.seasonShare = SeasonShare(loyalty, ratio);
    return sale;
}

std::string HundredsText(int value, const char* zeroText) {
    if (value <= 0) return zeroText;
    std::string text;
    if (value > 9) text = std::to_string(value / 10) + ",";
    text += std::to_string(value % 10) + "00";
    return text;
}

void SellSeasonTickets(CLeagueLogic& logic) {
    LeagueState& state = *logic.m_pLeagueState;
    const int teamCount = std::clamp(state.TeamCount(), 0, 32);
    CityPercentiles pct;  // no sale changes a city
    ComputeCityPercentiles(logic.m_pCities, CityCount(logic), pct);
    for (int t = 0; t < teamCount; ++t) {
        const SeasonTicketSale sale = ComputeSeasonTicketSale(logic, t, pct);
        ScheduleEntry* row = logic.m_pSchedule + ScheduleEntry::Index(t, 0);
        row[0].SetTicketDemand(sale.seatsSold);
        row[1].SetTicketDemand(sale.seasonShare);
        for (int i = 0; i < 6; ++i) row[2 + i].SetTicketDemand(sale.percentSold[i]);
        if (t != state.UserTeam()) continue;

        const TeamRecord& team = logic.m_pTeams[t];
        const int city = team.City();
        const char* name = city >= 0 && city < logic.m_pSettings->CityCount() && logic.m_pCityNames
            ? logic.m_pCityNames[city].c_str()
            : "";
        const int sold = sale.seatsSold * sale.seasonShare / 100;
        const std::string body = std::string(name) + " sold " + HundredsText(sold, "no") +
            " season tickets for the season out of a capacity of " + HundredsText(team.Seats(), "0") + ".";
        logic.ComposeMail("Director of Operations", "Season Ticket Sales", body);
        logic.PostMail();
    }
}
