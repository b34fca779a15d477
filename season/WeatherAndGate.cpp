/*
 * Sets the coming week's power ratings and weather, then turns one game's weather, records and
 * city figures into attendance and gate money. PrepareNextWeek has to run before a game's gate is
 * computed, because the gate reads the weather stored in the schedule. ComputeHomeGate and
 * ComputeNeutralGate leave the crowd in m_conditions and each team's share in m_pending, and
 * BookGate then adds those shares to the season history. m_conditions is also where MakeWeather
 * leaves its draw for PrepareNextWeek.
 */
#include "season/WeatherAndGate.h"

#include <algorithm>

#include "ai/TeamPlayers.h"
#include "season/FranchiseBusiness.h"
#include "league/PowerRatings.h"

namespace {

// The demand-weighted share of each tier of a stadium, per hundred general seats, in 1/10000.
constexpr int kTierShare[4] = {36, 26, 15, 23};

int RoundedShare(long long general, int share) { return static_cast<int>((general * share + 5000) / 10000); }

}  // namespace

int CWeatherAndGate::ComparedCities() const {
    return std::clamp(static_cast<int>(m_logic.m_pSettings->CityCount()), 0, kComparedCities);
}

int CWeatherAndGate::TeamCount() const {
    return std::clamp(static_cast<int>(m_logic.m_pLeagueState->TeamCount()), 0, 32);
}

void CWeatherAndGate::PrepareNextWeek() {
    CPowerRatings power(m_logic);
    power.ComputePowerRatings();
    const int n = TeamCount();
    for (int t = 0; t < n; ++t)
        m_logic.m_pTeams[t].SetPowerRating(power.BlendPowerRating(power.ResultsRating(t), power.StarterStrength(t)));

    // Stage 1 is schedule cell 0. Outside the schedule only the ratings are updated.
    const int cell = m_logic.m_pLeagueState->Stage() - 1;
    if (cell < 0 || cell >= ScheduleEntry::kWeeks) return;
    for (int t = 0; t < n; ++t) {
        ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(t, cell)];
        const int o = e.Opponent();
        if (o >= ScheduleEntry::kNoGame || o < 0 || o >= n) continue;
        // A game sits in two teams' cells but must be drawn once. A home game is taken from the
        // visitor's cell (site 1), with the opponent as the home team; a neutral game is taken
        // from the lower team's cell, and site - 2 is the city.
        if (e.Site() == 1) MakeWeather(o, 0);
        else if (e.Site() >= 2 && t < o) MakeWeather(m_logic.m_pSchedule[ScheduleEntry::Index(o, cell)].Site() - 2, 1);
        else continue;
        const int code = ScheduleEntry::WeatherCode(m_conditions.Temperature(), m_conditions.WeatherKind());
        e.SetWeather(code);
        m_logic.m_pSchedule[ScheduleEntry::Index(o, cell)].SetWeather(code);
    }
}

void CWeatherAndGate::MakeWeather(int where, int neutral) {
    const int k = std::clamp(m_logic.m_pLeagueState->Stage() - 6, 0, 15);
    // The September weight runs from 100 at stage 6 down to 0 at stage 21: at stage 12, k is 6 and
    // p is 100 - 40 = 60.
    const int p = 100 - k * 667 / 100;
    int city = neutral ? where : static_cast<int>(m_logic.m_pTeams[where].City());
    city = std::clamp(city, 0, std::max(0, static_cast<int>(m_logic.m_pSettings->CityCount()) - 1));
    const CityRecord& c = m_logic.m_pCities[city];
    const int sepHigh = c.Climate(CityRecord::kSeptemberHigh), sepLow = c.Climate(CityRecord::kSeptemberLow);
    const int sepHumidity = c.Climate(CityRecord::kSeptemberHumidity);
    const int decHigh = c.Climate(CityRecord::kDecemberHigh), decLow = c.Climate(CityRecord::kDecemberLow);
    const int decHumidity = c.Climate(CityRecord::kDecemberHumidity);
    const int snowyDays = c.Climate(CityRecord::kSnowyDays), stormyDays = c.Climate(CityRecord::kStormyDays);

    const int dH = std::max(0, sepHigh - decHigh), dL = std::max(0, sepLow - decLow);
    // The range slides from September's to December's figures. With September at 75/55, December
    // at 45/30 and p at 60, it runs from 25 + 15 = 40 to 59 + 18 = 77.
    int temperature = CLeagueLogic::RandomRange(decLow - 5 + dL * p / 100, decHigh + 14 + dH * p / 100);
    // The humidity moves from September's to December's as the season goes on.
    const int h = (sepHumidity * p + decHumidity * (100 - p)) / 100;
    const int roll = CLeagueLogic::RandomRange(h - 40, h + 40);
    int kind = 0;
    // The roll can pass 84 only with a humidity of 45 or more. Kind 1 is tried before snow, so
    // between 32 and 35 degrees a roll above 84 gives kind 1 and leaves snow the rolls from 71 to
    // 84.
    if (roll > 84 && temperature >= 32) {
        kind = 1;
        if (temperature > 69) {
            temperature -= 12;
            if (CLeagueLogic::RandomRange(0, 100) < stormyDays * 100 / 160) kind = 2;
        }
    }
    // Snow: the chance grows with the city's snowy days, three points a day.
    if (roll > 70 && kind == 0 && temperature < 36 && CLeagueLogic::RandomRange(0, 100) < std::min(95, snowyDays * 3))
        kind = 3;
    // Stadium types above 1 replace the draw with a fixed 68 and kind 0. For a neutral game the
    // argument is a city, not a team, so this lookup must be skipped.
    if (!neutral && m_logic.m_pTeams[where].StadiumType() > 1) {
        temperature = 68;
        kind = 0;
    }
    m_conditions.SetTemperature(temperature);
    m_conditions.SetWeatherKind(kind);
}

void CWeatherAndGate::ReadWeather(int visitor, int cell) {
    const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(visitor, cell)];
    m_conditions.SetTemperature(e.Temperature());
    m_conditions.SetWeatherKind(e.WeatherKind());
}

void CWeatherAndGate::SplitSeats(int seats, int boxes, int clubSeats, int* u) {
    // Seats are in hundreds of places and a box takes 25, so this is in single places. With 600
    // seats, 90 boxes and 40 club seats it is 53750; the tiers round to 194, 140, 81 and 124 and
    // the sum is 601, so the first tier gives back 1 to keep the total at 600.
    const long long general = static_cast<long long>(seats) * 100 - boxes * 25LL - clubSeats * 100LL;
    for (int k = 0; k < 4; ++k) u[k] = RoundedShare(general, kTierShare[k]);
    u[4] = clubSeats;
    const int sum = u[0] + u[1] + u[2] + u[3] + clubSeats + boxes / 4;
    u[0] += seats - sum;
}

void CWeatherAndGate::FinishConditions(const long long* attendance, const long long* capacity) {
    int total = 0;
    for (int k = 0; k < GameDayConditions::kTiers; ++k) {
        // From word 2 on, attendance and capacity alternate by tier, in hundreds. The total adds
        // the truncated figures, so it agrees with the tiers.
        m_conditions[2 + 2 * k] = static_cast<int32_t>(attendance[k] / 100);
        m_conditions[3 + 2 * k] = static_cast<int32_t>(capacity[k] / 100);
        total += m_conditions[2 + 2 * k];
    }
    m_conditions.SetAttendance(total);
    m_conditions[1] = 0;
}

void CWeatherAndGate::ComputeHomeGate(int H, int V, int c, const TeamPlayers* lists) {
    const TeamRecord& home = m_logic.m_pTeams[H];
    ReadWeather(V, c);

    int u[5];
    SplitSeats(home.Seats(), home.LuxuryBoxes(), home.ClubSeats(), u);

    int wins[2] = {}, losses[2] = {};
    const int sides[2] = {H, V};
    for (int s = 0; s < 2; ++s)
        for (int week = 0; week < ScheduleEntry::kWeeks; ++week) {
            const ScheduleEntry& e = m_logic.m_pSchedule[ScheduleEntry::Index(sides[s], week)];
            if (!e.Played()) continue;
            wins[s] += e.PointsFor() > e.PointsAgainst();
            losses[s] += e.PointsFor() < e.PointsAgainst();
        }

    const int stage = m_logic.m_pLeagueState->Stage();
    // Demand starts at 20, 50 or 100 by part of the season. A regular game with a 6-4 visitor, two
    // popular players and a 7-3 home team comes to 50 + 6 + 10 + 27 = 93.
    int d = stage <= kStageLastExhibition ? 20 : stage <= kStageLastRegular ? 50 : 100;
    d += 3 * wins[1] - 3 * losses[1];
    auto popular = [&](const PlayerRecord& p) { return p.RosterStatus() == kRosterActive && p.Popularity() > 75; };
    if (lists) {
        for (int s = 0; s < 2; ++s)
            for (int i : lists[s]) {
                const PlayerRecord& p = m_logic.m_pPlayers[i];
                if (p.Team() == sides[s] && popular(p)) d += 5;
            }
    } else {
        const int players = m_logic.m_pCounts->Players();
        for (int i = 0; i < players; ++i) {
            const PlayerRecord& p = m_logic.m_pPlayers[i];
            if ((p.Team() == H || p.Team() == V) && popular(p)) d += 5;
        }
    }
    d += 6 * wins[0] - 5 * losses[0];
    d = std::clamp(d, 0, 120);

    // The market: how the home city's figures compare with the other cities'.
    const int cities = ComparedCities();
    const int m = home.City();
    int g3 = 0, g4 = 0;
    if (m >= 0 && m < static_cast<int>(m_logic.m_pSettings->CityCount())) {
        for (int i = 0; i < cities; ++i) {
            g3 += m_logic.m_pCities[i].Poverty() > m_logic.m_pCities[m].Poverty();
            g4 += m_logic.m_pCities[i].Competition() > m_logic.m_pCities[m].Competition();
        }
    }
    // The factor is 92 when no city has more poverty or competition and 110 at a combined count of
    // 169. A home city outside the settings' range keeps both counts at 0 and gets 92.
    const int f = (((g3 + g4) * 100 / 338 - 50) / 3 + 100) * 110 / 100;
    d = std::min(100, d * f / 100);

    const ScheduleEntry* cells = &m_logic.m_pSchedule[ScheduleEntry::Index(H, 0)];
    // The home team's cells carry ticket demand: cell 1 the weight, cells 2-7 one figure per tier.
    // With demand at 93, a weight of 40 and a tier figure of 90, base is 56 and the tier fills to
    // 56 + 36 = 92 percent.
    const int share = cells[1].TicketDemand();
    const int base = (d * (100 - share) + 50) / 100;
    long long capacity[6] = {u[0] * 100LL, u[1] * 100LL, u[2] * 100LL,
                             u[3] * 100LL, u[4] * 100LL, home.LuxuryBoxes() * 25LL};
    long long attendance[6];
    for (int k = 0; k < 6; ++k) {
        const int fill = std::min(100, base + cells[2 + k].TicketDemand() * share / 100);
        attendance[k] = (fill * capacity[k] + 50) / 100;
    }
    m_conditions.SetCapacity(home.Seats());

    long long receipts = 0;
    for (int k = 0; k < 5; ++k) receipts += attendance[k] * home.TicketPrice(k);
    receipts /= 1000;
    // Seat money is split 85 to 15 between home and visitor; box money goes to the home team
    // alone.
    m_pending[0] = {H, receipts * 85 / 1000, home.TicketPrice(5) * attendance[5] / 1000};
    m_pending[1] = {V, receipts * 15 / 1000, 0};

    FinishConditions(attendance, capacity);
}

void CWeatherAndGate::ComputeNeutralGate(int H, int V, int c) {
    const int cities = ComparedCities();
    const ScheduleEntry& vc = m_logic.m_pSchedule[ScheduleEntry::Index(V, c)];
    const int n = std::clamp(static_cast<int>(vc.Site()) - 2, 0, std::max(0, cities - 1));
    ReadWeather(V, c);
    const int T = m_conditions.Temperature(), K = m_conditions.WeatherKind();

    int d = c <= 4 ? 80 : c <= 22 ? 100 : c <= 25 ? 130 : 160;
    const int a = m_logic.m_pTeams[V].FanLoyalty() * 100 / 80;
    const int b = m_logic.m_pTeams[H].FanLoyalty() * 100 / 80;
    // The more loyal following weighs three times as much: loyalties of 80 and 60 become 100 and
    // 75 and give 93.
    const int interest = (75 * std::max(a, b) + 25 * std::min(a, b)) / 100;
    d -= K == 3 ? 14 : K == 2 ? 8 : K == 1 ? 5 : 0;
    if (T > 80) d -= (T - 80) * 7 / 10;
    // The cold penalties add up: at 20 degrees this one takes 12 and the next another 12.
    if (T < 50) d -= (50 - T) * 4 / 10;
    if (T < 30) d -= (30 - T) * 12 / 10;
    // A bitter day can cost more than the whole demand: nobody comes, nobody pays back.
    d = std::clamp(d * interest / 100, 0, 100);

    // The stadium: the home team's of that city, or one sized by the city's market.
    int seats = 0, boxes = 0, clubSeats = 0;
    bool found = false;
    // Without a team in the city, found stays false even if it has a venue class, and the stadium
    // is sized below.
    if (m_logic.m_pCities[n].VenueClass() > 0) {
        const int teams = TeamCount();
        for (int t = 0; t < teams; ++t)
            if (m_logic.m_pTeams[t].City() == n) {
                seats = m_logic.m_pTeams[t].Seats();
                boxes = m_logic.m_pTeams[t].LuxuryBoxes();
                clubSeats = m_logic.m_pTeams[t].ClubSeats();
                found = true;
            }
    }
    if (!found) {
        int r = 0;
        for (int i = 0; i < cities; ++i) r += m_logic.m_pCities[i].Population() < m_logic.m_pCities[n].Population();
        // The size comes from the city's position, not from a draw, so it repeats while the city's
        // figures stay the same. With s at 100 and a range of 750 to 900, seats are 750 + 50 = 800
        // and boxes (750 + 500) / 10 = 125.
        const int s = m_logic.m_pCities[n].Latitude() + m_logic.m_pCities[n].Longitude();
        int lo = 500, hi = 700;
        if (r > 140) lo = 750, hi = 900;
        else if (r > 110) lo = 650, hi = 800;
        else if (r > 80) lo = 600, hi = 800;
        else if (r > 50) lo = 550, hi = 750;
        // Keeps the remainder from going negative for a negative position, which would push seats
        // below the range.
        auto mod = [](long long x, int m) { return static_cast<int>(((x % m) + m) % m); };
        seats = lo + mod(17LL * s, hi - lo);
        boxes = (lo + mod(13LL * s, seats)) / 10;
        clubSeats = 0;
    }

    int u[5];
    SplitSeats(seats, boxes, clubSeats, u);
    long long capacity[6] = {u[0] * 100LL, u[1] * 100LL, u[2] * 100LL, u[3] * 100LL, u[4] * 100LL, boxes * 25LL};
    long long attendance[6];
    long long seatsSold = 0;
    for (int k = 0; k < 6; ++k) {
        attendance[k] = (d * capacity[k] + 50) / 100;
        if (k < 5) seatsSold += attendance[k];
    }
    m_conditions.SetCapacity(seats);

    const int teams = std::max(1, TeamCount());
    long long sidelines = 0, boxPrice = 0;
    for (int t = 0; t < TeamCount(); ++t) {
        sidelines += m_logic.m_pTeams[t].TicketPrice(3);
        boxPrice += m_logic.m_pTeams[t].TicketPrice(5);
    }
    const long long P = sidelines * 3 / teams;
    // Both teams are given the same amounts, unlike the split of a home game.
    const long long tickets = seatsSold * P / 20000;
    const long long boxMoney = 2 * (boxPrice / teams) * attendance[5] / 1000;
    m_pending[0] = {H, tickets, boxMoney};
    m_pending[1] = {V, tickets, boxMoney};

    FinishConditions(attendance, capacity);
}

// Adds to what each team has already taken and resets the entry, so that a game's money is not
// booked again. It has to run before the next gate is computed, which overwrites m_pending.
void CWeatherAndGate::BookGate() {
    SeasonHistoryRecord& history = m_logic.m_pSeasonHistories[0];
    for (PendingMoney& p : m_pending) {
        if (p.team < 0 || p.team >= 32) continue;
        history.SetTeamTable(kLineTickets, p.team,
                             history.TeamTable(kLineTickets, p.team) + static_cast<int32_t>(p.tickets));
        history.SetTeamTable(kLineSuites, p.team,
                             history.TeamTable(kLineSuites, p.team) + static_cast<int32_t>(p.boxes));
        p = PendingMoney{};
    }
}

int CWeatherAndGate::PickNeutralCity(int region) {
    const int cities = ComparedCities();
    int chosen[100], count = 0;
    for (int i = 0; i < cities && count < 100; ++i)
        if (m_logic.m_pCities[i].VenueClass() == 0 && m_logic.m_pCities[i].Region() == region) chosen[count++] = i;
    // With no free city in the region the search widens to all regions. The caller has to be ready
    // for -1 when that finds none either.
    if (count == 0)
        for (int i = 0; i < cities && count < 100; ++i)
            if (m_logic.m_pCities[i].VenueClass() == 0) chosen[count++] = i;
    if (count == 0) return -1;
    return chosen[CLeagueLogic::RandomRange(0, count - 1)];
}
