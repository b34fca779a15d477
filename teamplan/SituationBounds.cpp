/*
 * Keeps the limits of each situation's point spread and minutes, checks values entered against
 * them, and moves neighbouring spreads so that they still meet after an edit. Checking and moving
 * both take their limits from the same range functions. The edited bounds have to be in the team
 * record before AdjoinNeighbourBounds runs, because it reads them from there and writes the
 * neighbours through Bounds, which clamps.
 */
#include "teamplan/SituationBounds.h"

#include <algorithm>

namespace {

// Marks a bound the situation does not have; its zeros are not limits, so test open before using
// lo or hi.
constexpr BoundRange kClosed{false, 0, 0};
// Indexed by situation number, as are kLeadTo and kExplanations, so the three must keep the same
// order. Situations 1 and 2 have just this lower bound, 5 and 6 just the upper one.
constexpr BoundRange kLeadFrom[kGamePlanSituations] = {
    {true, -99, 0}, {true, 1, 99}, {true, 1, 99}, {true, -99, 0}, {true, -99, -1},
    kClosed,        kClosed,       kClosed,       kClosed,        kClosed,
};
constexpr BoundRange kLeadTo[kGamePlanSituations] = {
    {true, 0, 99},   kClosed,         kClosed, {true, 0, 99}, {true, -99, -1},
    {true, -99, -1}, {true, -99, -1}, kClosed, kClosed,       kClosed,
};

constexpr const char* kBeforeLastQuarter =
    "This situation is superceded by the fourth quarter and the yardage situations.";
constexpr const char* kLastQuarter =
    "This situation is used in all fourth quarter situations within this point spread.";
constexpr const char* kFieldPosition = "This situation is superceded by the fourth quarter situations.";
constexpr const char* kBackedUp =
    "This situation is superceded by the fourth quarter situations when trailing in the game.";
const char* const kExplanations[kGamePlanSituations] = {
    kBeforeLastQuarter, kBeforeLastQuarter, kLastQuarter,   kLastQuarter,   kBeforeLastQuarter,
    kBeforeLastQuarter, kLastQuarter,       kFieldPosition, kFieldPosition, kBackedUp,
};

bool Valid(int situation) { return situation >= 0 && situation < kGamePlanSituations; }

std::string RangeText(const char* what, const BoundRange& r) {
    return std::string("The ") + what + " point value must range from " + std::to_string(r.lo) + " to " +
        std::to_string(r.hi);
}

// The bounds of the situation plans of one side of the game plan, each write held to the
// bound's range.
class Bounds {
public:
    // The team is held by reference and must outlive this object; the word layout is copied.
    Bounds(TeamRecord& team, const PlanBoundWords& words) : m_team(team), m_words(words) {}
    int From(int s) const { return m_team[Word(s, m_words.from)]; }
    int To(int s) const { return m_team[Word(s, m_words.to)]; }
    // The clamp can stop a value short of where the neighbour ends: a range ending at -1 turns a
    // requested 0 into -1.
    void SetFrom(int s, int v) { m_team[Word(s, m_words.from)] = Held(LeadFromRange(s), v); }
    void SetTo(int s, int v) { m_team[Word(s, m_words.to)] = Held(LeadToRange(s), v); }

private:
    // With base 100, stride 20 and field 3, situation 2 is at word 143.
    int Word(int s, int field) const { return m_words.base + m_words.stride * s + field; }
    // A closed range has no limits to apply, so the value is stored as given.
    static int Held(const BoundRange& r, int v) { return r.open ? std::clamp(v, r.lo, r.hi) : v; }
    TeamRecord& m_team;
    PlanBoundWords m_words;
};

}  // namespace

const char* SituationExplanation(int situation) { return Valid(situation) ? kExplanations[situation] : ""; }

BoundRange LeadFromRange(int situation) { return Valid(situation) ? kLeadFrom[situation] : kClosed; }

BoundRange LeadToRange(int situation) { return Valid(situation) ? kLeadTo[situation] : kClosed; }

// The three fourth-quarter situations alone have a clock bound.
BoundRange MinutesRange(int situation) {
    const bool open = situation == kSituationFourthQuarterLead || situation == kSituationFourthQuarter ||
        situation == kSituationFourthQuarterDeficit;
    return open ? BoundRange{true, 0, 15} : kClosed;
}

// Reports one failure at a time, in the order of the fields; closed bounds are skipped, so their
// arguments may hold anything.
std::string FirstBoundFailure(int situation, int leadFrom, int leadTo, int minutes) {
    const BoundRange from = LeadFromRange(situation), to = LeadToRange(situation), clock = MinutesRange(situation);
    if (from.open && (leadFrom < from.lo || leadFrom > from.hi)) return RangeText("first", from);
    if (to.open && (leadTo < to.lo || leadTo > to.hi)) return RangeText("second", to);
    // Comparing the two makes sense only when the situation has both.
    if (from.open && to.open && leadFrom > leadTo)
        return "The first point value must be lower than the second point value";
    // The limits are written out in this text, so it must change along with MinutesRange.
    if (clock.open && (minutes < clock.lo || minutes > clock.hi))
        return "The minutes remaining must range from 0 to 15";
    // Empty means that nothing failed.
    return "";
}

void AdjoinNeighbourBounds(TeamRecord& team, int situation, const PlanBoundWords& words) {
    Bounds b(team, words);
    constexpr int kNormal = kSituationNormal, kLead = kSituationLead, kLead4 = kSituationFourthQuarterLead,
                  kNormal4 = kSituationFourthQuarter, kTrail = kSituationDeficit, kTrailBig = kSituationLargeDeficit,
                  kTrail4 = kSituationFourthQuarterDeficit;
    // The fourth-quarter plans adjust one another and never touch the other four, and no case
    // changes the bounds of the edited plan itself.
    switch (situation) {
    case kNormal:
        b.SetTo(kTrail, b.From(kNormal) - 1);
        // If normal now starts at -3, the deficit plan ends at -4. Had it started at -2 it would
        // be inside out, so it shrinks to the single value -4 and the large deficit is moved to
        // end at -5.
        if (b.From(kTrail) > b.To(kTrail)) {
            b.SetFrom(kTrail, b.To(kTrail));
            b.SetTo(kTrailBig, b.From(kTrail) - 1);
        }
        b.SetFrom(kLead, b.To(kNormal) + 1);
        break;
    case kLead: b.SetTo(kNormal, b.From(kLead) - 1); break;
    case kLead4: b.SetTo(kNormal4, b.From(kLead4) - 1); break;
    case kNormal4:
        b.SetTo(kTrail4, b.From(kNormal4) - 1);
        b.SetFrom(kLead4, b.To(kNormal4) + 1);
        break;
    case kTrail:
        b.SetFrom(kNormal, b.To(kTrail) + 1);
        b.SetTo(kTrailBig, b.From(kTrail) - 1);
        break;
    case kTrailBig:
        b.SetFrom(kTrail, b.To(kTrailBig) + 1);
        // The same push in the other direction: a large deficit ending at -2 makes the deficit
        // plan start at -1, and if that plan ended at -3 its end is raised to -1 and normal starts
        // at 0.
        if (b.From(kTrail) > b.To(kTrail)) {
            b.SetTo(kTrail, b.From(kTrail));
            b.SetFrom(kNormal, b.To(kTrail) + 1);
        }
        break;
    case kTrail4: b.SetFrom(kNormal4, b.To(kTrail4) + 1); break;
    default: break;  // the field-position situations have no bounds
    }
}
