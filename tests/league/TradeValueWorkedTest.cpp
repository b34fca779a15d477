// A player's trade value to a club worked by hand from the club's scouted current and future
// ratings c and f: the salary limits of his group, the veteran's cut, the young player's weight on
// his future, the square-like growth and the weights of a good and another player (a left tackle
// more). Guards: limits 74 and 15 (salary x 10 / unit 25), veterans from 11 years, weights 27 and
// 20; tackles: weights 36 and 25, a left tackle 5 and 3 more.
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(TradeValueWorked, ByRatingsSalaryExperienceAndPosition) {
    const struct {
        const char* name;
        int group, position, attributes, experience, salary;
        int c, f;  // as team 2's scout sees him (every attribute the same; no scout)
        int value;
    } cases[] = {
        // a = 49, b = 46: v = (49 + 46) / 2 = 47, 47 x trunc(7.05) = 329; x 27 / 10.
        {"good guard", kGroupG, 8, 550, 5, 0, 69, 66, 888},
        // Young: (49 + 3 x 46) / 4 = 46, 46 x 6 = 276; x 27 / 10 = 745.
        {"good young guard", kGroupG, 8, 550, 2, 0, 69, 66, 745},
        // Other player (c < 40, f < 55): a 17, b 16: v 16 x 2 = 32; x 20 / 10.
        {"other guard", kGroupG, 8, 470, 5, 0, 37, 36, 64},
        // Salary 185: s = 74 at the limit, a and b below 60: 39, 36: v 37 x 5 = 185; x 27 / 10 = 499.
        {"dear good guard", kGroupG, 8, 550, 5, 185, 69, 66, 499},
        {"good guard just under the limit", kGroupG, 8, 550, 5, 184, 69, 66, 888},
        // a 29, b 26 both below 40 at the limit: -1, -4: nothing.
        {"dear fair guard", kGroupG, 8, 500, 5, 185, 49, 46, 0},
        // Under the limit: (29 + 26) / 2 = 27, 27 x 4 = 108; x 27 / 10 = 291.
        {"fair guard", kGroupG, 8, 500, 5, 184, 49, 46, 291},
        // Salary 38: s = 15, the lower limit, with b 16 below 25: a and b fall by 30: nothing.
        {"other guard at the lower limit", kGroupG, 8, 470, 5, 38, 37, 36, 0},
        {"other guard under the lower limit", kGroupG, 8, 470, 5, 37, 37, 36, 64},
        // A good guard with b = 21 below 25 at the lower limit: nothing; under it a 23, b 21:
        // v 22 x trunc(3.3) = 66; x 27 / 10 = 178.
        {"good guard at the lower limit", kGroupG, 8, 485, 5, 38, 43, 41, 0},
        {"good guard under the lower limit", kGroupG, 8, 485, 5, 37, 43, 41, 178},
        // In his fourth season a player still counts his future three times: 745 as at two years.
        {"good guard in his fourth season", kGroupG, 8, 550, 3, 0, 69, 66, 745},
        {"good guard in his fifth season", kGroupG, 8, 550, 4, 0, 69, 66, 888},
        // Eleven years: a 34, b 26: v 30 x 4 = 120; x 27 / 10 = 324.
        {"veteran guard", kGroupG, 8, 550, 11, 0, 69, 66, 324},
        {"guard a year short of a veteran", kGroupG, 8, 550, 10, 0, 69, 66, 888},
        // Tackles: 329 x 41 / 10 (left), x 36 / 10 (right); others 32 x 28 / 10, x 25 / 10.
        {"good left tackle", kGroupT, 7, 550, 5, 0, 69, 66, 1348},
        {"good right tackle", kGroupT, 11, 550, 5, 0, 69, 66, 1184},
        {"other left tackle", kGroupT, 7, 470, 5, 0, 37, 36, 89},
        {"other right tackle", kGroupT, 11, 470, 5, 0, 37, 36, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RulesFixture f(1);
        PlayerRecord& p = f.P(0);
        p.SetTeam(2);
        p.SetPositionGroup(c.group);
        p.SetPosition(c.position);
        p.SetExperience(c.experience);
        p.SetCurrentPositionExperience(100);
        p.SetHidden(2, 100);
        p.SetSalary(0, c.salary);
        for (int w = 95; w <= 131; ++w) p[w] = c.attributes;
        ASSERT_EQ(c.c, f.logic.ScoutedRating(2, 0));
        ASSERT_EQ(c.f, f.logic.ScoutedFutureRating(2, 0));
        EXPECT_EQ(c.value, f.logic.PlayerTradeValue(2, 0));
    }
}
