// The franchises' books and business at a season's end.
#include "season/FranchiseBusiness.h"

#include <algorithm>
#include <cstdlib>

namespace {

int Draw(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

constexpr int kConditions = 6;  // 0 poor .. 5 excellent
constexpr int kParkingShare[kConditions] = {40, 75, 90, 110, 125, 160};
constexpr int kStadiumShare[kConditions] = {25, 55, 85, 115, 150, 200};
constexpr int kDriftingCities = 169;
constexpr int kRegions = 9;
constexpr int kLastTrainingRating = 12;  // coach ratings 4-12 pay for training

// Holds a stored condition to 0-5, so that it can index the two share tables.
int Condition(int value) { return std::clamp(value, 0, kConditions - 1); }

// At most 32, the number of team slots WriteBalanceSheets resets in a history record.
int Teams(const CLeagueLogic& logic) { return std::clamp(static_cast<int>(logic.m_pLeagueState->TeamCount()), 0, 32); }

// Without a name table, or for a city outside it, the name is empty and the mail text can still be
// put together.
std::string CityName(const CLeagueLogic& logic, int city) {
    if (!logic.m_pCityNames || city < 0 || city >= logic.m_pSettings->CityCount()) return "";
    return logic.m_pCityNames[city].c_str();
}

void Mail(CLeagueLogic& logic, const char* subject, const std::string& body) {
    logic.ComposeMail("Quorvane Football", subject, body);
    logic.PostMail();
}

// The last staff member in table order with the team, or null.
template <class Staff>
const Staff* LastOfTeam(const Staff* staff, int count, int team) {
    // The scan goes on after a match, so a later record replaces an earlier one.
    const Staff* found = nullptr;
    for (int i = 0; i < count; ++i)
        if (staff[i].Team() == team) found = &staff[i];
    return found;
}

// Fills the team's lines of history record 0. The ticket, suite, salary and bonus lines are read
// for the profit but not written here, so they must be in the record beforehand.
void WriteBalanceSheet(CLeagueLogic& logic, int t) {
    SeasonHistoryRecord& h = logic.m_pSeasonHistories[0];
    TeamRecord& team = logic.m_pTeams[t];
    const LeagueState& state = *logic.m_pLeagueState;
    const long long market = team.MarketFactor();
    const long long age = state.Year() - team.StadiumOpened();

    long long homeGames = 0, attendance = 0;
    for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
        const ScheduleEntry& e = logic.m_pSchedule[ScheduleEntry::Index(t, w)];
        // Away games and games not played count in neither the sum nor the divisor. A team without
        // a played home game gets an average of 0 instead of a division by zero.
        if (!e.AtHome() || !e.Played()) continue;
        ++homeGames;
        attendance += e.Attendance();
    }
    const int average = homeGames > 0 ? static_cast<int>(attendance / homeGames) : 0;
    h.SetAttendance(t, average);
    team.SetLastSeasonAttendance(average);
    h.SetStadiumSeats(t, team.Seats());

    // The first two weeks' entries carry the season-ticket figures: week 0 the base, week 1 a
    // percentage of it. A base of 600 and a share of 75 give 450 season tickets.
    const ScheduleEntry& base = logic.m_pSchedule[ScheduleEntry::Index(t, 0)];
    const ScheduleEntry& share = logic.m_pSchedule[ScheduleEntry::Index(t, 1)];
    const int seasonTickets =
        static_cast<int>(static_cast<long long>(base.TicketDemand()) * share.TicketDemand() / 100);
    team.SetSeasonTicketsSold(seasonTickets);

    // This percentage raises concessions and lowers maintenance. The upkeep factor below is (200 -
    // 25) / 3 + 66 = 124 for condition 0, but 66 for condition 5.
    const int stadiumShare = kStadiumShare[Condition(team.StadiumCondition())];
    // The products are formed in 64 bits and divided late, then narrowed when stored. For parking,
    // an attendance of 5000, a market factor of 100 and condition 3 give 5000 * 100 * 110 / 90000
    // = 611.
    auto set = [&](BalanceSheetLine line, long long v) { h.SetTeamTable(line, t, static_cast<int32_t>(v)); };
    set(kLineParking, attendance * market * kParkingShare[Condition(team.ParkingCondition())] / 90000);
    set(kLineConcessions, attendance * (seasonTickets / 50 + 50) * market / 30000 * stadiumShare / 100);
    set(kLineAdvertising, (200 - age) * market * team.FanLoyalty() / 300);
    set(kLineTelevision, static_cast<long long>(state.SalaryCap()) * 4);
    // The payment depends on the kind of plan: a contribution of 30 costs 99 for kind 1 (99.9 cut
    // to a whole number) and 60 otherwise.
    if (team.StadiumPlan() == 1) {
        const int contribution = team.PlannedStadium(4);
        if (team.PlanKind() == 1) set(kLineStadiumPayments, static_cast<long long>(contribution * 3.33));
        else set(kLineStadiumPayments, 2LL * contribution);
    }
    set(kLineMaintenance, (age + 100) * market * ((200 - stadiumShare) / 3 + 66) / 800);
    if (const ScoutRecord* scout = LastOfTeam(logic.m_pScouts, logic.m_pCounts->Scouts(), t))
        set(kLineScouting, 45LL * scout->Salary());
    if (const CoachRecord* coach = LastOfTeam(logic.m_pCoaches, logic.m_pCounts->Coaches(), t)) {
        set(kLineCoaching, 7LL * coach->Salary());
        long long ratings = 0;
        for (int w = CoachRecord::kRating; w <= kLastTrainingRating; ++w) ratings += (*coach)[w];
        set(kLineTraining, ratings * market / 20);
    }
    // Reads the lines back from the record, so the profit has to come after all the other lines
    // are set.
    auto line = [&](BalanceSheetLine k) { return static_cast<long long>(h.TeamTable(k, t)); };
    set(kLineProfit,
        line(kLineTelevision) + line(kLineTickets) + line(kLineSuites) + line(kLineConcessions) + line(kLineParking) +
            line(kLineAdvertising) - line(kLineSalaries) - line(kLineBonuses) - line(kLineTraining) -
            line(kLineCoaching) - line(kLineScouting) - line(kLineMaintenance) - line(kLineStadiumPayments));
    h.SetSeasonEndMarketFactor(t, team.MarketFactor());
    h.SetSeasonTicketsSold(t, seasonTickets);
    h.SetSeasonStartSeats(t, team.Seats());
}

// Leaves the results unbounded; MoveFansByPlace clamps them once its last drift is applied.
void ApplyFanDrift(TeamRecord& team, const FanDrift& d) {
    team.SetFanLoyalty(team.FanLoyalty() + Draw(d.loyaltyLo, d.loyaltyHi));
    team.SetPublicSupport(team.PublicSupport() + Draw(d.supportLo, d.supportHi));
}

// Moves a city on by one year. Growth is centred on 100, and its distance from 100 is the
// population change in thousandths: 5000 people at growth 120 become 5100, at 90 they become 4950.
// Growth and trend are read before they are replaced, so the other figures follow the old values.
void DriftCity(CityRecord& city, int regionalTrend) {
    const int growth = city.Growth();
    const int g = std::abs(growth - 100);
    const int change = static_cast<int>(static_cast<long long>(city.Population()) * g / 1000);
    int population = std::max(4, growth < 100 ? city.Population() - change : city.Population() + change);
    // A value past its limit is drawn again from a band inside the limit, not pinned to it, so
    // that cities at the cap still differ. Poverty, growth, competition and trend work the same
    // way below.
    if (population > 30000) population = Draw(28000, 30000);
    city.SetPopulation(population);

    const int h = growth < 100 ? -(g / 10) : g / 10;
    int poverty = city.Poverty() + std::clamp(Draw(h - 2, h + 2), -5, 5);
    if (poverty > 500) poverty = Draw(480, 500);
    else if (poverty < 40) poverty = Draw(40, 50);
    city.SetPoverty(poverty);

    const int trend = city.Trend();
    int y = Draw(trend - 10, trend + 10);
    // Growth already above 104 rises by at most 5, and growth below 105 falls by at most 5. With
    // growth 150 and trend 20 the draw of 10-30 is cut to 5, giving 155.
    if (y > 5 && growth > 104) y = 5;
    if (y < -5 && growth < 105) y = -5;
    int newGrowth = growth + y;
    if (newGrowth > 170) newGrowth = Draw(130, 170);
    else if (newGrowth < 80) newGrowth = Draw(80, 105);
    city.SetGrowth(newGrowth);

    city.SetIncome(std::clamp(city.Income() + std::clamp(Draw(trend - 5, trend + 15), -7, 28), 100, 30000));

    const int e = trend / 10;
    int competition = city.Competition() + std::clamp(Draw(e - 4, e + 4), -3, 3);
    if (competition > 99) competition = Draw(85, 99);
    else if (competition < 1) competition = Draw(1, 12);
    city.SetCompetition(competition);

    // The division cuts toward zero, so the region pulls gently: a regional trend of 20, the most
    // DriftRegionalTrends allows, gives 2 and a draw of 0-4.
    const int r = static_cast<int>(regionalTrend / 6.7);
    int newTrend = trend + Draw(r - 2, r + 2);
    if (newTrend > 25) newTrend = Draw(18, 25);
    else if (newTrend < -25) newTrend = Draw(-25, -18);
    city.SetTrend(newTrend);
}

// Puts the finished plan into effect for a new building (kind 2) or a renovation. Meanwhile x
// gathers the public support the work costs, which is settled at the end.
void CompleteStadium(CLeagueLogic& logic, int t) {
    TeamRecord& team = logic.m_pTeams[t];
    const bool builder = team.HighQualityBuilder() == 1;
    int x = 0;
    team.SetStadiumType(team.PlannedStadium(3));
    // Must be compared before the planned seats overwrite the old ones. Work that leaves the
    // capacity unchanged starts with a cost of 17.
    if (team.Seats() == team.PlannedStadium(0)) x = 17;
    team.SetSeats(team.PlannedStadium(0));
    team.SetLuxuryBoxes(team.PlannedStadium(1));
    team.SetClubSeats(team.PlannedStadium(2));
    const bool renovation = team.PlanKind() == 1;
    if (team.PlanKind() == 2) {
        x = 0;
        team.SetFanLoyalty(team.FanLoyalty() + Draw(5, 12));
        team.SetStadiumOpened(team.PlannedStadiumYear());
        const int v = builder ? 5 : 4;
        team.SetStadiumCondition(Draw(v - 1, v));
        team.SetTurfCondition(v);
        team.SetParkingCondition(v);
    } else {
        team.SetFanLoyalty(team.FanLoyalty() + Draw(1, 7));
        const int rise = builder ? Draw(3, 4) : Draw(1, 3);
        if (builder) x += 10;
        // A renovation improves on the present condition and is capped at 5, whereas a new
        // building above replaces the condition outright.
        team.SetStadiumCondition(std::min(5, team.StadiumCondition() + rise));
        if (team.RenovateTurf() == 1) {
            x += 6;
            team.SetTurfCondition(builder ? 5 : 4);
        }
        if (team.RenovateParking() == 1) {
            x += 4;
            team.SetParkingCondition(builder ? 5 : 4);
        }
    }
    // The mail is written after the new seats and boxes are stored, because its text reads them
    // from the team.
    if (t == logic.m_pLeagueState->UserTeam()) {
        const std::string boxes = std::to_string(team.LuxuryBoxes());
        if (renovation)
            Mail(logic, "Stadium Renovation",
                 "Renovations on your team's stadium have just been\r\ncompleted. The capacity of the stadium is now " +
                     SeatsText(team.Seats()) + "\r\nand it has " + boxes + " luxury boxes.\r\n");
        else
            Mail(logic, "New Stadium",
                 "Construction of a new stadium for your team has just\r\nbeen completed. The capacity of the new "
                 "stadium is " +
                     SeatsText(team.Seats()) + "\r\nand it has " + boxes + " luxury boxes.\r\n");
    }
    // Loyalty has only risen here, so an upper bound is enough.
    team.SetFanLoyalty(std::min(100, static_cast<int>(team.FanLoyalty())));
    // A renovation with unchanged seats, the better builder, new turf and new parking costs 17 +
    // 10 + 6 + 4 = 37, so support of 60 falls to 23. A cost of 0, as after a new stadium, sets
    // support to 0.
    team.SetPublicSupport(x > 0 ? std::max(0, team.PublicSupport() - x) : 0);
    for (int w : {1255, 1256, 1257, 1259, 1260, 1261, 1262, 1263, 1266}) team[w] = 0;
}

}  // namespace

// The last digit becomes the hundreds and the rest the thousands, so 70 reads "7,000".
std::string SeatsText(int hundreds) {
    return std::to_string(hundreds / 10) + "," + std::to_string(hundreds % 10) + "00";
}

void WriteBalanceSheets(CLeagueLogic& logic) {
    SeasonHistoryRecord& h = logic.m_pSeasonHistories[0];
    // Marks all 32 slots first; the loop after it overwrites those of real teams, and slots
    // without a team keep -1.
    for (int t = 0; t < 32; ++t) h.SetAttendance(t, -1);
    for (int t = 0; t < Teams(logic); ++t) WriteBalanceSheet(logic, t);
}

// Better places draw from higher bands: slot 3 loses 3-5 loyalty, slot 23 gains 0-3 loyalty and
// 2-7 support.
FanDrift FanDriftOfSlot(int slot) {
    if (slot <= 5) return {-5, -3, -8, -4};
    if (slot <= 10) return {-4, -1, -6, -2};
    if (slot <= 15) return {-3, 0, -5, 1};
    if (slot <= 20) return {-1, 2, -1, 5};
    if (slot <= 25) return {0, 3, 2, 7};
    if (slot <= 29) return {1, 4, 4, 9};
    return {3, 6, 6, 11};
}

// Each pass handles two teams that usually differ: team i for its stadium and move, then the team
// in draft slot i for its final place. That is why loyalty is clamped in both halves.
void MoveFansByPlace(CLeagueLogic& logic) {
    const int teams = Teams(logic);
    const LeagueState& state = *logic.m_pLeagueState;
    for (int i = 0; i < teams; ++i) {
        // The stadium's own pull on the fans, and a move's cost to them.
        TeamRecord& own = logic.m_pTeams[i];
        int loyalty = own.FanLoyalty();
        if (own.StadiumType() == 0) loyalty += Draw(0, 1);
        else if (own.StadiumType() == 3) loyalty += Draw(0, 2);
        if (own.MoveState() == 1) loyalty -= Draw(5, 15);
        own.SetFanLoyalty(std::clamp(loyalty, 25, 100));

        const int t = state.DraftOrder(0, i);
        // A draft entry that names no team of the league is passed over.
        if (t < 0 || t >= teams) continue;
        TeamRecord& team = logic.m_pTeams[t];
        const bool last = i == teams - 1;
        // In a league of 32 the last slot takes the champion's drift alone. In a smaller one it
        // takes both: with 30 teams, slot 29 draws 1-4 loyalty and then 5-8 more.
        if (!last || i <= 30) ApplyFanDrift(team, FanDriftOfSlot(i));
        if (last) ApplyFanDrift(team, kChampionDrift);
        team.SetFanLoyalty(std::clamp(static_cast<int>(team.FanLoyalty()), 25, 100));
        team.SetPublicSupport(std::clamp(static_cast<int>(team.PublicSupport()), 0, 100));
    }
}

void DriftCities(CLeagueLogic& logic) {
    const int cities = std::min(kDriftingCities, static_cast<int>(logic.m_pSettings->CityCount()));
    const LeagueState& state = *logic.m_pLeagueState;
    for (int c = 0; c < cities; ++c) {
        CityRecord& city = logic.m_pCities[c];
        // The region is clamped because it indexes the nine regional trends.
        DriftCity(city, state.RegionalTrend(std::clamp(static_cast<int>(city.Region()), 0, kRegions - 1)));
    }
}

void DriftRegionalTrends(CLeagueLogic& logic) {
    LeagueState& state = *logic.m_pLeagueState;
    for (int r = 0; r < kRegions; ++r)
        state.SetRegionalTrend(r, std::clamp(state.RegionalTrend(r) + Draw(-3, 3), -20, 20));
}

void KeepUpStadiums(CLeagueLogic& logic) {
    const int year = logic.m_pLeagueState->Year();
    for (int t = 0; t < Teams(logic); ++t) {
        TeamRecord& team = logic.m_pTeams[t];
        // Each part loses one step when its draw hits 1, and stops at 0. Wear comes before
        // completion, so work finished this year is not worn in the same pass.
        if (Draw(0, 12) == 1) team.SetTurfCondition(std::max(0, team.TurfCondition() - 1));
        if (Draw(0, 18) == 1) team.SetParkingCondition(std::max(0, team.ParkingCondition() - 1));
        if (Draw(0, 30) == 1) team.SetStadiumCondition(std::max(0, team.StadiumCondition() - 1));
        if (team.StadiumPlan() == 1 && team.PlannedStadiumYear() == year) CompleteStadium(logic, t);
    }
}

void MoveFranchises(CLeagueLogic& logic) {
    const int year = logic.m_pLeagueState->Year();
    for (int t = 0; t < Teams(logic); ++t) {
        TeamRecord& team = logic.m_pTeams[t];
        if (team.MoveState() != 1 || team.MoveYear() != year) continue;
        const int city = team.MoveCity();
        // Sent before the city is changed, since the text takes the old city from the team. Every
        // move is announced, not only the user's.
        Mail(logic, "Franchise Move",
             std::string("The ") + logic.m_pSettings->Nickname(t) + " are leaving " + CityName(logic, team.City()) +
                 " and moving to " + CityName(logic, city) + " this season, to play in a brand new stadium.\r\n");
        team.SetSeats(team.MoveStadium(0));
        team.SetLuxuryBoxes(team.MoveStadium(1));
        team.SetClubSeats(team.MoveStadium(2));
        team.SetStadiumType(team.MoveStadium(3));
        team.SetStadiumOpened(year);
        team.SetCity(city);
        const int v = team.HighQualityBuilder() == 1 ? 5 : 4;
        team.SetStadiumCondition(Draw(v - 1, v));
        team.SetTurfCondition(v);
        team.SetParkingCondition(v);
        // The new city's wish for a team replaces the old loyalty: 80 gives 70-90. A city outside
        // the table counts as 0 and ends at the floor of 35.
        const int desire =
            city >= 0 && city < logic.m_pSettings->CityCount() ? logic.m_pCities[city].WantsFranchise() : 0;
        team.SetFanLoyalty(std::clamp(desire + Draw(-10, 10), 35, 95));
        team.SetPublicSupport(0);
        for (int w = 1265; w <= 1275; ++w) team[w] = 0;
    }
}

// The order matters. Cities drift on the regional trends as they stood before this year's change,
// and the fans' reaction comes before a move sets loyalty and support anew.
void RunSeasonEndBusiness(CLeagueLogic& logic) {
    MoveFansByPlace(logic);
    DriftCities(logic);
    DriftRegionalTrends(logic);
    KeepUpStadiums(logic);
    MoveFranchises(logic);
}
