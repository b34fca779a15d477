// Where a punt comes down and what the punter is credited with: a punt that reaches the goal
// line is a touchback of exactly the yards to it, spotted at the 20 in 5 to 7 seconds; one that
// comes to rest strictly between the goal line and the 20 counts inside the 20, one on the 20
// does not.
#include <gtest/gtest.h>

#include "GameFixture.h"

TEST(PuntSpot, InsideTheTwentyAndTouchbacks) {
    GameFixture f(17);
    CGameWindowDlg& g = f.g();
    int onTheTwenty = 0, justInside = 0, touchbacks = 0;
    for (int k = 0; k < 6000; ++k) {
        const int K = k % 2;
        const int yardsToGoal = 45 + k % 20;  // the punt's mean is about 57 yards
        f.Situation(K, K == 0 ? yardsToGoal : 100 - yardsToGoal, 4, 9);
        f.KickSnap(1);
        const int punter = g.Depth(K, kPunterRole);
        const GameRosterEntry before = g.m_roster[punter];
        g.ExecutePunt();
        const PuntResult& p = g.m_puntResult;
        if (p.penaltyCode != 0 || p.distance == 0) continue;  // a flag or a blocked punt
        SCOPED_TRACE(testing::Message() << "punt " << k << " of " << p.distance << " yards, " << yardsToGoal
                                        << " to the goal");
        const int restsAt = yardsToGoal - p.distance;  // yards from the return team's goal line
        ASSERT_GE(restsAt, 0);
        const GameRosterEntry& after = g.m_roster[punter];
        EXPECT_EQ(after[kPunts], before[kPunts] + 1);
        EXPECT_EQ(after[kPuntYards], before[kPuntYards] + p.distance);
        const bool inside = restsAt >= 1 && restsAt <= 19;
        EXPECT_EQ(p.insideTwenty, inside ? 1 : 0);
        EXPECT_EQ(after[kPuntsInside20], before[kPuntsInside20] + (inside ? 1 : 0));
        if (restsAt == 20) ++onTheTwenty;
        if (restsAt == 19) ++justInside;
        if (restsAt == 0) {
            ++touchbacks;
            EXPECT_EQ(g.m_possession, 1 - K);
            EXPECT_EQ(g.m_ballSpot, K == 0 ? 20 : 80);
            EXPECT_EQ(g.m_down, 1);
            EXPECT_EQ(g.m_toGo, 10);
            const int elapsed = 600 - (g.m_minutes * 60 + g.m_seconds);
            EXPECT_GE(elapsed, 5);
            EXPECT_LE(elapsed, 7);
        }
    }
    EXPECT_GT(onTheTwenty, 0);
    EXPECT_GT(justInside, 0);
    EXPECT_GT(touchbacks, 0);
}
