// Where a kickoff comes down and what follows: never more than 9 yards deep in the end zone; a
// ball that comes down in the field or on the goal line is always returned; one caught in the
// end zone is returned at least to the 11; a touchback is spotted at the receiving side's 20.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameFixture.h"

TEST(KickoffDepth, DepthReturnsAndTouchbacks) {
    GameFixture f(29);
    CGameWindowDlg& g = f.g();
    int deepest = -100, endZoneReturns = 0, fieldReturns = 0, touchbacks = 0;
    for (int k = 0; k < 4000; ++k) {
        const int K = k % 2, R = 1 - K;
        const int toGoal = 62 + k % 20;  // kicks from 62 to 81 yards out
        f.Situation(K, K == 0 ? toGoal : 100 - toGoal, 1, 10);
        g.m_kickoffPending = 1;
        g.m_userCalledOffense = g.m_userCalledDefense = 0;
        ClearBlock(g.m_pendingPenalty);
        g.ExecuteKickoff();
        const KickoffResult& kr = g.m_kickoffResult;
        ASSERT_EQ(kr.onside, 0);
        const std::string text(g.m_playText);
        const size_t at = text.find(" kicked off ");
        ASSERT_NE(at, std::string::npos) << text;
        const int distance = std::stoi(text.substr(at + 12));
        const int depth = distance - toGoal;  // yards past the receiving side's goal line
        SCOPED_TRACE(testing::Message() << "kick " << k << ": " << distance << " yards from " << toGoal << " out");
        EXPECT_LE(depth, 9);
        deepest = std::max(deepest, depth);
        const bool touchback = text.find("Touchback") != std::string::npos;
        if (touchback) {
            ++touchbacks;
            EXPECT_GT(depth, 0) << "a touchback comes down past the goal line";
            if (kr.penaltyCode == 0) {
                EXPECT_EQ(g.m_ballSpot, K == 0 ? 20 : 80);
                EXPECT_EQ(g.m_possession, R);
            }
            continue;
        }
        if (kr.penaltyCode != 0) continue;  // a return foul credits no return
        EXPECT_GT(kr.returner, 0);
        if (depth <= 0) ++fieldReturns;
        if (depth >= 0 && !kr.returnTouchdown && !kr.fumble) {
            ++endZoneReturns;
            // The end of the return, as yards from the receiving side's goal line.
            const int end = R == 1 ? kr.spotAfter : 100 - kr.spotAfter;
            EXPECT_GE(end, 11);
            EXPECT_EQ(end, kr.returnYards - depth);
        }
    }
    EXPECT_EQ(deepest, 9);
    EXPECT_GT(endZoneReturns, 20);
    EXPECT_GT(fieldReturns, 20);
    EXPECT_GT(touchbacks, 20);
}
