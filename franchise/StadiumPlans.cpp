// The computer clubs' stadium plans. A club asks for a new stadium or a renovation by a roll
// against two thresholds that grow with its stadium's age; the plan's size and options are
// drawn, its cost follows from the units it adds and the market, and the club puts up to 40% of
// the cost itself. The county's likely answer is set at once from that contribution, the fans'
// loyalty, the public's support and what is left for the public to pay. A club that once asked
// for a stadium becomes free to plan a move in a later year, more likely the older its stadium.
#include "franchise/StadiumPlans.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kLeaseYears = 15;  // no plan for a younger stadium
constexpr int kMoveAge = 25;  // no move from a younger stadium
constexpr int kOldStadium = 40;  // above this age the thresholds rise
constexpr int kRenovationYears = 3, kConstructionYears = 5;
constexpr int kMostBoxes = 399;
constexpr int kFullCapacity = 800;  // hundreds of seats: a renovation adds none beyond
constexpr int kParkingSurcharge = 150, kTurfSurcharge = 120, kMoveSurcharge = 250;  // cost units
constexpr int kMoveCandidates = 10;
constexpr int kMostStadiumChance = 90, kMostMoveChance = 65;  // per cent
constexpr int kLeastSupport = 10;  // below it the public turns every stadium down

// Odds out of 10 that a new stadium's plan renovates a turf or parking lot in condition 0-3.
constexpr int kRenovationOdds[4] = {10, 9, 5, 2};

constexpr int kNewStadiumBase[4] = {1050, 900, 1000, 1300};  // by stadium type

struct Thresholds {
    int newStadium, renovation;  // a roll below the first builds, above the second renovates
};
Thresholds PlanThresholds(int age) { return age > kOldStadium ? Thresholds{30, 35} : Thresholds{18, 25}; }

int Age(const TeamRecord& team, int year) { return year - team.StadiumOpened(); }

// A turf or parking lot in poor condition may be renewed with a new stadium.
int DrawRenovation(int condition) {
    if (condition >= 4) return 0;
    return CLeagueLogic::RandomRange(0, 9) < kRenovationOdds[std::max(condition, 0)] ? 1 : 0;
}

// The contribution percentage drawn for a plan of `millions` and the contribution it gives in
// $100,000.
struct Contribution {
    int percent = 0;
    int amount = 0;
};
Contribution DrawContribution(int millions) {
    Contribution c;
    if (millions <= 0) return c;
    c.percent = CLeagueLogic::RandomRange(0, 40);
    c.amount = c.percent * millions / 10;
    return c;
}

// A stadium built new, at home or in another city: its type, size and builder.
struct NewStadium {
    int type, seats, boxes, clubSeats;  // seats and club seats in hundreds
    int qualityBuilder;
};
NewStadium DrawNewStadium() {
    NewStadium s;
    s.type = CLeagueLogic::RandomRange(0, 3);
    s.seats = CLeagueLogic::RandomRange(500, 800);
    s.boxes = CLeagueLogic::RandomRange(80, 190);
    s.clubSeats = CLeagueLogic::RandomRange(80, 220);
    s.qualityBuilder = CLeagueLogic::RandomRange(0, 4) < 2 ? 1 : 0;
    return s;
}

void PlanNewStadium(TeamRecord& team, int year) {
    team.SetPlanKind(kPlanNewStadium);
    team.SetPlannedStadiumYear(year + kConstructionYears);
    const NewStadium s = DrawNewStadium();
    team.SetPlannedStadium(0, s.seats);
    team.SetPlannedStadium(1, s.boxes);
    team.SetPlannedStadium(2, s.clubSeats);
    team.SetPlannedStadium(3, s.type);
    team.SetHighQualityBuilder(s.qualityBuilder);
    team.SetRenovateTurf(DrawRenovation(team.TurfCondition()));
    team.SetRenovateParking(DrawRenovation(team.ParkingCondition()));
}

void PlanRenovation(TeamRecord& team, int year) {
    team.SetPlanKind(kPlanRenovation);
    team.SetPlannedStadiumYear(year + kRenovationYears);
    const int seats = team.Seats(), boxes = team.LuxuryBoxes();
    team.SetPlannedStadium(0, seats < kFullCapacity ? CLeagueLogic::RandomRange(seats + 50, seats + 200) : seats);
    team.SetPlannedStadium(
        1, CLeagueLogic::RandomRange(std::min(boxes + 50, kMostBoxes), std::min(boxes + 150, kMostBoxes)));
    team.SetPlannedStadium(2, team.ClubSeats());
    team.SetPlannedStadium(3, team.StadiumType());
    team.SetHighQualityBuilder(CLeagueLogic::RandomRange(0, 6) < 2 ? 1 : 0);
}

// Prices the plan just drawn, submits it and sets its chance of approval.
void SubmitStadiumPlan(TeamRecord& team) {
    const bool renovation = team.PlanKind() == kPlanRenovation;
    int units;
    if (renovation) {
        units = StadiumCostRule::CostUnits(team.PlannedStadium(0) - team.Seats(), 0,
                                           team.PlannedStadium(1) - team.LuxuryBoxes(),
                                           StadiumCostRule::kRenovationBase, 0);
    } else {
        const int surcharges = kParkingSurcharge * team.RenovateParking() + kTurfSurcharge * team.RenovateTurf();
        units = StadiumCostRule::CostUnits(team.PlannedStadium(0), team.PlannedStadium(2), team.PlannedStadium(1),
                                           StadiumCostRule::NewStadiumBase(team.PlannedStadium(3)), surcharges);
    }
    const int millions = StadiumCostRule::Cost(units, team.MarketFactor(), team.HighQualityBuilder() == 1) / 100;
    const Contribution c = DrawContribution(millions);
    team.SetStadiumPlan(kPlanSubmitted);
    team.SetPlannedStadium(4, c.amount);

    const int penalty = StadiumCostRule::Penalty(millions - c.amount / 10, team.MarketFactor());
    const int chance =
        c.percent * 2 / 3 + 2 * (team.FanLoyalty() / 10) + team.PublicSupport() / 2 - penalty + (renovation ? 5 : 0);
    int approval;
    if (team.PublicSupport() < kLeastSupport) approval = 0;
    else if (chance > 99) approval = kMostStadiumChance;
    else approval = std::clamp(CLeagueLogic::RandomRange(chance - 10, chance + 10), 0, kMostStadiumChance);
    team.SetProposalChance(approval);
    team.SetMayMove(1);
}

// The cities without a team that most want one, best first (ties to the lower index), at most ten.
std::vector<int> MoveCandidates(const CLeagueLogic& logic) {
    const int cities = std::clamp(logic.m_pSettings->CityCount(), 0, UniverseSettings::kMaxCities);
    std::vector<int> order;
    if (logic.m_pCities == nullptr) return order;
    for (int c = 0; c < cities; ++c)
        if (logic.m_pCities[c].WantsFranchise() > 0) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return logic.m_pCities[a].WantsFranchise() > logic.m_pCities[b].WantsFranchise();
    });
    if (order.size() > kMoveCandidates) order.resize(kMoveCandidates);
    return order;
}

// A move to one of the candidates, priced and submitted with its chance of approval. With fewer
// than ten candidates the destination is drawn among those there are.
void PlanMove(const CLeagueLogic& logic, TeamRecord& team, int year, const std::vector<int>& candidates) {
    team.SetMoveState(kPlanSubmitted);
    team.SetMoveYear(year + kConstructionYears);
    const NewStadium s = DrawNewStadium();
    team.SetMoveStadium(0, s.seats);
    team.SetMoveStadium(1, s.boxes);
    team.SetMoveStadium(2, s.clubSeats);
    team.SetMoveStadium(3, s.type);
    team.SetHighQualityBuilder(s.qualityBuilder);
    team.SetRenovateTurf(1);
    team.SetRenovateParking(1);
    const int destination = candidates[CLeagueLogic::RandomRange(0, static_cast<int>(candidates.size()) - 1)];
    team.SetMoveCity(destination);

    const int units =
        StadiumCostRule::CostUnits(s.seats, s.clubSeats, s.boxes, StadiumCostRule::MoveBase(s.type), kMoveSurcharge);
    const int millions = StadiumCostRule::Cost(units, team.MarketFactor(), team.HighQualityBuilder() == 1) / 100;
    const Contribution c = DrawContribution(millions);
    team.SetMoveStadium(4, c.amount);
    const int penalty = StadiumCostRule::Penalty(millions - c.amount / 10, team.MarketFactor());
    const int chance = (2 * c.percent + 3 * logic.m_pCities[destination].WantsFranchise()) / 5 - penalty;
    team.SetMoveChance(std::clamp(CLeagueLogic::RandomRange(chance - 5, chance + 5), 0, kMostMoveChance));
}

}  // namespace

int StadiumCostRule::NewStadiumBase(int type) { return kNewStadiumBase[std::clamp(type, 0, 3)]; }

int StadiumCostRule::CostUnits(int addedSeats, int addedClubSeats, int addedBoxes, int base, int surcharges) {
    int units = addedSeats + addedClubSeats + 3 * addedBoxes;
    if (units > 0) units += base;
    return units + surcharges;
}

int StadiumCostRule::Cost(int units, int marketFactor, bool qualityBuilder) {
    const long long cost = static_cast<long long>(units) * marketFactor * (qualityBuilder ? 11 : 6) / 14;
    return static_cast<int>(std::clamp<long long>(cost, -2000000000LL, 2000000000LL));
}

int StadiumCostRule::Penalty(int publicMillions, int marketFactor) {
    const int x = marketFactor > 0 ? publicMillions / marketFactor : 0;
    if (x > 20) return x + 10;
    if (x >= 11) return x + 5;
    return x;
}

void PlanComputerStadiums(CLeagueLogic& logic) {
    const LeagueState& state = *logic.m_pLeagueState;
    const int year = state.Year(), user = state.UserTeam();
    const int teams = std::clamp(state.TeamCount(), 0, TeamRecord::kTeams);

    for (int t = 0; t < teams; ++t) {
        TeamRecord& team = logic.m_pTeams[t];
        if (t == user || team.StadiumPlan() == kPlanApproved || team.MoveState() > kPlanNone) continue;
        const int age = Age(team, year);
        if (age < kLeaseYears) continue;
        const Thresholds limits = PlanThresholds(age);
        const int roll = CLeagueLogic::RandomRange(0, 99);
        if (roll < limits.newStadium) PlanNewStadium(team, year);
        else if (roll > limits.renovation) PlanRenovation(team, year);
        else continue;
        SubmitStadiumPlan(team);
    }

    const std::vector<int> candidates = MoveCandidates(logic);
    for (int t = 0; t < teams; ++t) {
        TeamRecord& team = logic.m_pTeams[t];
        if (t == user || team.MoveState() == kPlanApproved || team.MayMove() == 0 ||
            team.StadiumPlan() == kPlanSubmitted)
            continue;
        const int age = Age(team, year);
        if (age < kMoveAge) continue;
        const int a = std::max(100 - age, 10);
        if (CLeagueLogic::RandomRange(0, a + 52) != 2) continue;
        // Without a city that wants a team there is nowhere to go.
        if (candidates.empty()) continue;
        PlanMove(logic, team, year, candidates);
    }
}
