// The computer's chance, in per cent, of faking a punt or a field goal: a share of the
// go-for-it percentage, shut off deep in the own end, in routs, late in the game and in a close
// second half, cut by the yards to go; a punt's chance is also cut when ahead or far behind.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/KickHelpers.h"

TEST(FakeKickChance, PuntAndFieldGoal) {
    struct Case {
        const char* name;
        int yardsToGoal, margin, period, minutes, toGo;
        int punt, fieldGoal;
    };
    // A go-for-it percentage of 800 starts both chances at 800 / 8 = 100.
    const Case cases[] = {
        {"70 yards out, tied, fourth and 2", 70, 0, 1, 10, 2, 100, 100},
        {"71 yards out: no fake", 71, 0, 1, 10, 2, 0, 0},
        {"ahead by 1: a punt's chance / 5", 50, 1, 1, 10, 2, 20, 100},
        {"ahead by 13", 50, 13, 1, 10, 2, 20, 100},
        {"ahead by 14: no fake", 50, 14, 1, 10, 2, 0, 0},
        {"behind by 20", 50, -20, 1, 10, 2, 100, 100},
        {"behind by 21: a punt's chance / 5", 50, -21, 1, 10, 2, 20, 100},
        {"behind by 27", 50, -27, 1, 10, 2, 20, 100},
        {"behind by 28: no fake", 50, -28, 1, 10, 2, 0, 0},
        {"fourth quarter with 3 minutes", 50, -4, 4, 3, 2, 100, 100},
        {"fourth quarter with 2 minutes: no fake", 50, -4, 4, 2, 2, 0, 0},
        {"overtime: no fake", 50, -4, 5, 10, 2, 0, 0},
        {"second quarter, tied", 50, 0, 2, 10, 2, 100, 100},
        {"third quarter, tied: no fake", 50, 0, 3, 10, 2, 0, 0},
        {"third quarter, behind by 3: no fake", 50, -3, 3, 10, 2, 0, 0},
        {"third quarter, behind by 4", 50, -4, 3, 10, 2, 100, 100},
        {"third quarter, ahead by 1", 50, 1, 3, 10, 2, 20, 100},
        {"3 to go: 100 / 3", 50, 0, 1, 10, 3, 33, 33},
        {"6 to go: 100 / 3", 50, 0, 1, 10, 6, 33, 33},
        {"7 to go: 100 / 3 / 2", 50, 0, 1, 10, 7, 16, 16},
        {"15 to go: 100 / 3 / 2", 50, 0, 1, 10, 15, 16, 16},
        {"16 to go: 100 / 3 / 2 / 2", 50, 0, 1, 10, 16, 8, 8},
        {"ahead by 1 with 7 to go: 100 / 5 / 3 / 2 = 3", 50, 1, 1, 10, 7, 3, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        for (int side = 0; side < 2; ++side) {
            // Side 0 attacks spot 0, side 1 spot 100.
            f.Situation(side, side == 0 ? c.yardsToGoal : 100 - c.yardsToGoal, 4, c.toGo, c.period, c.minutes, 0);
            g.m_score[side] = c.margin > 0 ? c.margin : 0;
            g.m_score[1 - side] = c.margin < 0 ? -c.margin : 0;
            g.m_goForItPercent = 800;
            EXPECT_EQ(kicks::FakeChance(g, true), c.punt) << "punt by side " << side;
            EXPECT_EQ(kicks::FakeChance(g, false), c.fieldGoal) << "field goal by side " << side;
        }
    }
}
