// The try after a touchdown: where it is snapped, and the computer's choice between the kick and
// the two-point play by the margin and the period. (Its credits are among the scoring credits.)
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameFixture.h"

namespace {

// The touchdown by `side` on third and 7 leaves the ball in the end zone and the side a point
// ahead in the fourth quarter: a try the computer plays for two.
void AfterTouchdown(GameFixture& f, int side) {
    CGameWindowDlg& g = f.g();
    f.Situation(side, side == 0 ? 0 : 100, 3, 7, 4, 6, 30);
    g.m_score[side] = 14;
    g.m_score[1 - side] = 13;
}

}  // namespace

// The ball is spotted two yards from the goal line the scoring side attacks: the 2 for side 0,
// the 98 for side 1, whether the computer or the user calls the try and whether it is a run or a
// pass.
TEST(TryRules, TheTryIsSnappedTwoYardsOut) {
    enum Caller { kComputer, kUserScored, kUserDefends };
    struct Case {
        const char* name;
        int side;
        bool pass;
        Caller caller;
        int spot;
    };
    const Case cases[] = {
        {"computer's run by side 0", 0, false, kComputer, 2},
        {"computer's run by side 1", 1, false, kComputer, 98},
        {"computer's pass by side 0", 0, true, kComputer, 2},
        {"computer's pass by side 1", 1, true, kComputer, 98},
        {"user's run by side 0", 0, false, kUserScored, 2},
        {"user's pass by side 1", 1, true, kUserScored, 98},
        {"computer's run against the user by side 0", 0, false, kUserDefends, 2},
        {"computer's pass against the user by side 1", 1, true, kUserDefends, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.teams[0].w[268] = f.teams[1].w[268] = c.pass ? 0 : 100;  // the red zone's run share
        AfterTouchdown(f, c.side);
        if (c.caller == kComputer) {
            g.RunConversion();
        } else {
            // The engine stops for the user's call; the call is made; the try is played.
            const int user = c.caller == kUserScored ? c.side : 1 - c.side;
            g.m_userCallsPlays = 1;
            g.m_watched = 1;
            g.m_userTeamIsSide0 = user == 0 ? 1 : 0;
            g.m_userTeamIsSide1 = user == 1 ? 1 : 0;
            g.RunConversion();
            ASSERT_EQ(g.m_userTryPending, 1);
            if (c.caller == kUserScored) {
                g.m_userCalledOffense = 1;
                g.m_playKind = 0;
                g.m_passCall = c.pass ? 1 : 0;
                g.m_playType = c.pass ? 1 : 3;
                g.m_formation = 3;
            }
            g.AssignOffensivePersonnel();  // as the play-calling screens do for a try
            g.ContinueConversionAfterCall();
        }
        const bool passed = g.m_passResult.possessionBefore == c.side && g.m_passResult.spotBefore == c.spot;
        const bool ran = g.m_runResult.possessionBefore == c.side && g.m_runResult.spotBefore == c.spot;
        EXPECT_EQ(passed, c.pass);
        EXPECT_EQ(ran, !c.pass);
        EXPECT_EQ(g.m_kickoffPending, 1);  // then the scoring side kicks off, first and 10 from its 30
        EXPECT_EQ(g.m_ballSpot, c.side == 0 ? 70 : 30);
        EXPECT_EQ(g.m_down, 1);
        EXPECT_EQ(g.m_toGo, 10);
    }
}

// The margin is the scoring side's lead with the touchdown's six points. The computer always kicks
// but at a few margins; there it goes for two at once late in the game and, earlier, only when the
// random vetoes let it: one chance in three and one in eight in the first half, the one in eight in
// the third quarter (for the trailing margins of the second row one in four).
TEST(TryRules, TheComputerGoesForTwoAtTheseMarginsOnly) {
    struct Row {
        std::set<int> margins;
        double share[4];  // of tries played for two, in periods 1-4
    };
    const Row rows[] = {
        {{5, 12, -2, 1}, {7.0 / 12, 7.0 / 12, 7.0 / 8, 1}},
        {{-18, -26, -25, -17, -12}, {0, 0, 3.0 / 4, 1}},
        {{-10, -13, -5}, {0, 0, 0, 1}},
    };
    GameFixture f;
    CGameWindowDlg& g = f.g();
    for (int margin = -30; margin <= 30; ++margin) {
        for (int period = 1; period <= 4; ++period) {
            double expected = 0;
            for (const Row& row : rows)
                if (row.margins.count(margin)) expected = row.share[period - 1];
            SCOPED_TRACE("margin " + std::to_string(margin) + " in period " + std::to_string(period));
            const bool certain = expected == 0 || expected == 1;
            const int tries = certain ? 40 : 2000;
            f.Situation(0, 0, 1, 10, period, 8, 0);
            g.m_score[0] = 30 + margin;
            g.m_score[1] = 30;
            int goes = 0;
            for (int t = 0; t < tries; ++t) goes += g.ComputerGoesForTwo();
            if (certain) {
                EXPECT_EQ(goes, expected == 1 ? tries : 0);
            } else {
                EXPECT_NEAR(static_cast<double>(goes) / tries, expected, 0.05);
            }
        }
    }
}
