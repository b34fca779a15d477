// The score-margin and clock bounds of each game-plan situation, held at every edge: which of
// the three bounds a situation opens, the lowest and highest value each one takes, and the
// message a value one beyond an edge gets. The screens of both sides share these ranges.
#include <gtest/gtest.h>

#include <string>

#include "teamplan/SituationBounds.h"

namespace {

struct Range {
    bool open;
    int lo, hi;
};
constexpr Range kShut{false, 0, 0};

std::string RangeMessage(const char* which, const Range& r) {
    return std::string("The ") + which + " point value must range from " + std::to_string(r.lo) + " to " +
        std::to_string(r.hi);
}

TEST(SituationBoundRanges, EachSituationOpensItsBoundsWithTheirEdges) {
    const char* const kMinutes = "The minutes remaining must range from 0 to 15";
    const struct {
        int situation;
        Range from, to, minutes;
    } cases[] = {
        {kSituationNormal, {true, -99, 0}, {true, 0, 99}, kShut},
        {kSituationLead, {true, 1, 99}, kShut, kShut},
        {kSituationFourthQuarterLead, {true, 1, 99}, kShut, {true, 0, 15}},
        {kSituationFourthQuarter, {true, -99, 0}, {true, 0, 99}, {true, 0, 15}},
        {kSituationDeficit, {true, -99, -1}, {true, -99, -1}, kShut},
        {kSituationLargeDeficit, kShut, {true, -99, -1}, kShut},
        {kSituationFourthQuarterDeficit, kShut, {true, -99, -1}, {true, 0, 15}},
        {kSituationRedZone, kShut, kShut, kShut},
        {kSituationInsideThree, kShut, kShut, kShut},
        {kSituationOwnSix, kShut, kShut, kShut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("situation " + std::to_string(c.situation));
        // The ranges the screens open and close their fields by.
        const BoundRange from = LeadFromRange(c.situation), to = LeadToRange(c.situation),
                         clock = MinutesRange(c.situation);
        EXPECT_EQ(from.open, c.from.open);
        EXPECT_EQ(to.open, c.to.open);
        EXPECT_EQ(clock.open, c.minutes.open);

        // Values the other bounds take while one is probed: all inside, lead from at its lowest
        // and lead to at its highest, so that the order of the two never decides.
        const int fromOk = c.from.open ? c.from.lo : 500, toOk = c.to.open ? c.to.hi : -500;
        const int minutesOk = c.minutes.open ? c.minutes.lo : 99;
        const struct {
            const char* what;
            Range range;
            std::string message;
            int field;
        } bounds[] = {
            {"lead from", c.from, RangeMessage("first", c.from), 0},
            {"lead to", c.to, RangeMessage("second", c.to), 1},
            {"minutes", c.minutes, kMinutes, 2},
        };
        for (const auto& b : bounds) {
            auto failure = [&](int v) {
                int values[3] = {fromOk, toOk, minutesOk};
                values[b.field] = v;
                return FirstBoundFailure(c.situation, values[0], values[1], values[2]);
            };
            if (!b.range.open) {
                // A closed bound is never checked, whatever its word holds.
                EXPECT_EQ(failure(-500), "") << b.what;
                EXPECT_EQ(failure(500), "") << b.what;
                continue;
            }
            EXPECT_EQ(failure(b.range.lo), "") << b.what << " at " << b.range.lo;
            EXPECT_EQ(failure(b.range.hi), "") << b.what << " at " << b.range.hi;
            EXPECT_EQ(failure(b.range.lo - 1), b.message) << b.what << " at " << b.range.lo - 1;
            EXPECT_EQ(failure(b.range.hi + 1), b.message) << b.what << " at " << b.range.hi + 1;
        }
    }
}

TEST(SituationBoundRanges, LeadFromAboveLeadToIsRefusedWhereBothAreOpen) {
    const char* const kOrder = "The first point value must be lower than the second point value";
    const struct {
        int situation, from, to;
        const char* message;
    } cases[] = {
        {kSituationNormal, 0, 0, ""},  // equal bounds pass
        {kSituationFourthQuarter, 0, 0, ""},
        {kSituationDeficit, -1, -1, ""},
        {kSituationDeficit, -1, -2, kOrder},  // elsewhere lead from ends at or below where lead to starts
        {kSituationDeficit, -99, -1, ""},
        {kSituationLead, 99, -500, ""},  // lead to is closed: no order to keep
        {kSituationLargeDeficit, 500, -99, ""},  // lead from is closed
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstBoundFailure(c.situation, c.from, c.to, 0), c.message)
            << "situation " << c.situation << ", " << c.from << " to " << c.to;
}

}  // namespace
