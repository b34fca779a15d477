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

// The kind of a fake once it is on: the user's call decides for his side (1 a run, anything else
// a pass); the computer runs now and then on short yardage and always passes from 8 yards to go
// on a punt, from 14 on a field goal.
TEST(FakeKickChance, RunOrPass) {
    struct Case {
        const char* name;
        bool punt;
        int toGo, userFake;  // userFake 0: the computer's fake
        bool runs, passes;
    };
    const Case cases[] = {
        {"punt, 2 to go", true, 2, 0, true, true},
        {"punt, 7 to go", true, 7, 0, true, true},
        {"punt, 8 to go", true, 8, 0, false, true},
        {"field goal, 2 to go", false, 2, 0, true, true},
        {"field goal, 7 to go", false, 7, 0, true, true},
        {"field goal, 13 to go", false, 13, 0, true, true},
        {"field goal, 14 to go", false, 14, 0, false, true},
        {"the user's fake run", true, 20, 1, true, false},
        {"the user's fake pass", false, 1, 2, false, true},
        {"the user's other value", true, 1, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        int runs = 0, passes = 0;
        for (int k = 0; k < 600; ++k) {
            f.Situation(0, 40, 4, c.toGo);
            g.m_userCallThisPlay = 1;  // the fake is on already
            g.m_userCalledOffense = c.userFake != 0 ? 1 : 0;
            g.m_fakeKick = c.userFake != 0 ? c.userFake : 1;
            ClearBlock(g.m_pendingPenalty);
            int fake;
            if (c.punt) {
                g.PlayPunt();
                fake = g.m_puntResult.fake;
            } else {
                g.PlayFieldGoal();
                fake = g.m_fieldGoalResult.fake;
            }
            ASSERT_TRUE(fake == 1 || fake == 2) << fake;
            ASSERT_EQ(g.m_passCall, fake == 2 ? 1 : 0);
            (fake == 1 ? runs : passes) += 1;
        }
        EXPECT_EQ(runs > 0, c.runs) << runs;
        EXPECT_EQ(passes > 0, c.passes) << passes;
    }
}
