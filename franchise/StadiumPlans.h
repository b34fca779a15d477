#pragma once
// Stadium plans. When free agency begins, each computer club whose stadium has outlived its
// 15-year lease may ask its county for a renovation or a new stadium; a club that has asked
// before, and has no request before the voters this year, may plan a move to one of the cities
// that most want a team. A plan is priced in cost units,
// submitted with the club's contribution and its chance of approval, and decided by the county
// vote after the amateur draft (franchise/CountyVote.h). The user's own proposals are priced by
// the same rule.
#include "league/LeagueLogic.h"

enum StadiumPlanState { kPlanNone = 0, kPlanApproved = 1, kPlanSubmitted = 2 };
enum StadiumPlanKind { kPlanRenovation = 1, kPlanNewStadium = 2 };

struct StadiumCostRule {
    static constexpr int kRenovationBase = 450;
    static constexpr int kMoveExtra = 750;  // a move's base over a new stadium's of the same type
    // Base of a new stadium by type 0-3 (grass, turf, dome, retractable roof).
    static int NewStadiumBase(int type);
    static int MoveBase(int type) { return NewStadiumBase(type) + kMoveExtra; }
    // Cost units: the seats and club seats added (hundreds) and three for each box added; the
    // base joins only when that comes out above 0; then the surcharges.
    static int CostUnits(int addedSeats, int addedClubSeats, int addedBoxes, int base, int surcharges);
    // Cost in $10,000 of that many units in a market; a high-quality builder costs nearly twice.
    static int Cost(int units, int marketFactor, bool qualityBuilder);
    // The voters' reluctance to pay `publicMillions` in a market: the millions per point of market
    // factor, more above 10 and above 20 (0 in a market without a factor).
    static int Penalty(int publicMillions, int marketFactor);
};

// The computer clubs' plans for the year: renovations and new stadiums first, then moves. The
// user's club is left to him.
void PlanComputerStadiums(CLeagueLogic& logic);
