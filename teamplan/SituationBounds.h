#pragma once
// The score-margin bounds of the game plan's situations. Each situation plan (offensive or
// defensive) carries a lead-from and a lead-to bound, points from -99 to 99, and the minutes
// left in the fourth quarter below which it applies, 0-15. Which bounds a situation uses, and
// their ranges, are fixed by the situation; the others keep what they hold and are shown as
// "-". When the user stores one situation's bounds, its neighbours' bounds follow so that the
// margins stay contiguous; a neighbour's bound never leaves its own situation's range.
#include <string>

#include "league/TeamRecord.h"

struct BoundRange {
    bool open;  // the situation uses this bound
    int lo, hi;
};

BoundRange LeadFromRange(int situation);
BoundRange LeadToRange(int situation);
BoundRange MinutesRange(int situation);

// The bounds' checks on OK, in order: lead from, lead to, from above to (situations with both),
// minutes. The first failure's text (title "Invalid Point Value"), or "".
std::string FirstBoundFailure(int situation, int leadFrom, int leadTo, int minutes);
constexpr const char* kBoundTitle = "Invalid Point Value";

// Where the bounds lie in the team record: the plans of situation s start at base + stride x s.
struct PlanBoundWords {
    int base, stride;
    int from, to, minutes;  // fields of a plan; the plan's other fields come before them
};
constexpr PlanBoundWords kOffensiveBounds{TeamRecord::kOffensivePlan, TeamRecord::kOffensivePlanSize, 35, 36, 37};
constexpr PlanBoundWords kDefensiveBounds{TeamRecord::kDefensivePlan, TeamRecord::kDefensivePlanSize, 31, 32, 33};

// What the screens tell the user of the situation's precedence.
const char* SituationExplanation(int situation);

// After the bounds of `situation` were stored: the neighbouring situations' bounds are moved
// next to them (the trailing plans below the normal one, the leading plans above it, each
// fourth-quarter plan next to the normal fourth-quarter one), each held to its own range.
void AdjoinNeighbourBounds(TeamRecord& team, int situation, const PlanBoundWords& words);
