// A field goal's length, what a good kick credits and where a missed one leaves the ball: the
// kick is the yards to the goal line plus 17; a miss gives the defence the ball at the spot of
// the kick, 7 yards behind the line, but never inside its own 20; a kick shorter than 40 yards
// that misses goes wide.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"

TEST(FieldGoalSpot, LengthCreditsAndTheMissedKicksSpot) {
    GameFixture f(23);
    CGameWindowDlg& g = f.g();
    int good = 0, missed = 0, missedInsideTheTwenty = 0;
    for (int k = 0; k < 3000; ++k) {
        const int K = k % 2;
        const int yardsToGoal = 3 + k % 45;
        f.Situation(K, K == 0 ? yardsToGoal : 100 - yardsToGoal, 4, 5);
        g.m_score[0] = g.m_score[1] = 0;
        f.KickSnap(2);
        const int kicker = g.Depth(K, kPlaceKickerRole);
        const GameRosterEntry before = g.m_roster[kicker];
        g.ExecuteFieldGoal();
        const FieldGoalResult& fg = g.m_fieldGoalResult;
        if (fg.penaltyCode != 0 || fg.blocked) continue;
        const int D = yardsToGoal + 17;
        SCOPED_TRACE(testing::Message() << "kick " << k << " by side " << K << ", " << D << " yards");
        const std::string text(g.m_playText);
        EXPECT_NE(text.find("attempted a " + std::to_string(D) + " yard field goal"), std::string::npos) << text;
        const GameRosterEntry& after = g.m_roster[kicker];
        EXPECT_EQ(after[kFieldGoalsAttempted], before[kFieldGoalsAttempted] + 1);
        if (fg.good) {
            ++good;
            EXPECT_EQ(fg.distance, D);
            EXPECT_EQ(after[kFieldGoalsMade], before[kFieldGoalsMade] + 1);
            EXPECT_EQ(after[kPoints], before[kPoints] + 3);
            EXPECT_EQ(after[kFieldGoalLong], std::max(before[kFieldGoalLong], D));
            EXPECT_EQ(g.m_score[K], 3);
            EXPECT_EQ(g.m_kickoffPending, 1);
            continue;
        }
        ++missed;
        EXPECT_EQ(after[kFieldGoalsMade], before[kFieldGoalsMade]);
        EXPECT_EQ(g.m_score[K], 0);
        EXPECT_EQ(g.m_possession, 1 - K);
        EXPECT_EQ(g.m_down, 1);
        EXPECT_EQ(g.m_toGo, 10);
        // The spot of the kick, seven yards behind the line, as yards from the defence's goal line.
        const int kickSpot = 100 - (yardsToGoal + 7);
        EXPECT_EQ(g.m_ballSpot, K == 0 ? std::max(100 - kickSpot, 20) : std::min(kickSpot, 80));
        if (100 - kickSpot < 20) ++missedInsideTheTwenty;
        if (D < 40) {
            EXPECT_NE(text.find("and missed wide to the"), std::string::npos) << text;
        }
    }
    EXPECT_GT(good, 100);
    EXPECT_GT(missed, 20);
    EXPECT_GT(missedInsideTheTwenty, 0);
}
