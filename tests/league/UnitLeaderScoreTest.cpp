// A unit leader's score: leadership times the factor of his experience (capped at 8 years) over
// ten. A first player of the unit with leadership 100 scores ten times his factor; a later one
// with 4 years (factor 100) scores ten times his leadership, and must score strictly more to
// lead, so he leads at leadership factor + 1 and not at factor.
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(UnitLeaderScore, ExperienceFactor) {
    const struct {
        int experience, factor;
    } cases[] = {
        {0, 28}, {1, 46}, {2, 64}, {3, 82}, {4, 100}, {5, 109}, {6, 118}, {7, 127}, {8, 136}, {12, 136},
    };
    for (const auto& c : cases) {
        for (int challenger : {c.factor, c.factor + 1}) {
            SCOPED_TRACE(std::to_string(c.experience) + " years against leadership " + std::to_string(challenger));
            RulesFixture f(2);
            for (int i = 0; i < 2; ++i) {
                f.P(i).SetTeam(6);
                f.P(i).SetPositionGroup(i == 0 ? kGroupRB : kGroupFB);  // one backfield
            }
            f.P(0).SetExperience(c.experience);
            f.P(0).SetLeadership(100);
            f.P(1).SetExperience(4);
            f.P(1).SetLeadership(challenger);
            EXPECT_EQ(challenger == c.factor ? 0 : 1, f.logic.FindUnitLeader(6, kGroupFB));
        }
    }
}
