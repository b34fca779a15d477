#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"

namespace {

void Kickoff(GameFixture& f, int kicker, int spot) {
    CGameWindowDlg& g = f.g();
    f.Situation(kicker, spot, 1, 10);
    g.m_kickoffPending = 1;
    g.m_userCalledOffense = g.m_userCalledDefense = 0;
    ClearBlock(g.m_pendingPenalty);
}

void Kick(GameFixture& f, int kind, int possession, int spot, int down, int toGo) {
    f.Situation(possession, spot, down, toGo);
    f.KickSnap(kind);
}

}  // namespace

// Kickoffs: a touchback puts the ball on the receiving side's 20 and takes no time; every
// kickoff leaves the ball on the field with first down.
TEST(Kickoffs, TouchbacksReturnsAndSpots) {
    GameFixture f(21);
    CGameWindowDlg& g = f.g();
    int touchbacks = 0, returns = 0;
    for (int k = 0; k < 2000; ++k) {
        const int kicker = k % 2;
        Kickoff(f, kicker, kicker == 0 ? 70 : 30);
        g.m_minutes = 10;
        g.m_seconds = 0;
        g.ExecuteKickoff();
        const KickoffResult& kr = g.m_kickoffResult;
        ASSERT_EQ(kr.onside, 0);
        ASSERT_GE(g.m_ballSpot, 0);
        ASSERT_LE(g.m_ballSpot, 100);
        if (kr.penaltyCode == 0 && kr.returner == 0 && !kr.returnTouchdown) {
            ++touchbacks;
            EXPECT_EQ(g.m_ballSpot, kicker == 0 ? 20 : 80);
            EXPECT_EQ(g.m_possession, 1 - kicker);
            EXPECT_EQ(g.m_minutes * 60 + g.m_seconds, 600);
        }
        if (kr.returner > 0 && kr.penaltyCode == 0 && !kr.returnTouchdown && !kr.fumble) {
            ++returns;
            EXPECT_EQ(g.m_possession, 1 - kicker);
            EXPECT_EQ(g.m_down, 1);
            // The kicker himself tackles only on long returns.
            if (kr.returnYards < 40) {
                EXPECT_NE(kr.tackler, 0);
            }
        }
    }
    EXPECT_GT(touchbacks, 50);
    EXPECT_GT(returns, 500);
}

// The free kick after a safety is never an onside kick of the computer's; the user may call one,
// and a kick shorter than 10 yards always goes to the receiving side.
TEST(Kickoffs, OnsideKicks) {
    GameFixture f(4);
    CGameWindowDlg& g = f.g();
    for (int k = 0; k < 300; ++k) {
        Kickoff(f, 0, 80);  // a free kick, trailing late
        g.m_period = 4;
        g.m_minutes = 1;
        g.m_score[0] = 0;
        g.m_score[1] = 5;
        g.ExecuteKickoff();
        ASSERT_EQ(g.m_kickoffResult.onside, 0);
    }
    int own = 0;
    for (int k = 0; k < 500; ++k) {
        Kickoff(f, 1, 30);
        g.m_userCalledOffense = 1;
        g.m_userKickType = 1;
        g.ExecuteKickoff();
        const OnsideKickResult& ok = g.m_onsideResult;
        ASSERT_EQ(g.m_kickoffResult.onside, 1);
        if (g.m_pendingPenalty.code == 40 || g.m_pendingPenalty.code == 58) {
            EXPECT_EQ(ok.ownRecovery, 0);
            EXPECT_EQ(g.m_kickoffPending, 1);  // the computer accepts: the kick is repeated
            continue;
        }
        if (ok.ownRecovery) {
            ++own;
            EXPECT_GE(ok.spotAfter - ok.spotBefore, 10);
            EXPECT_EQ(g.m_possession, 1);
            EXPECT_EQ(g.m_driveResult, 13);
        } else {
            EXPECT_EQ(g.m_possession, 0);
        }
    }
    EXPECT_GT(own, 50);
}

// Punts: a touchback is spotted at the 20; fair catches, downed balls and balls out of bounds
// credit no return; a return never ends behind the returner's 1.
TEST(Punts, DistancesCatchesAndReturns) {
    GameFixture f(8);
    CGameWindowDlg& g = f.g();
    int fairCatches = 0, touchbacks = 0, blocks = 0;
    for (int k = 0; k < 3000; ++k) {
        const int side = k % 2;
        Kick(f, 1, side, side == 0 ? 45 + k % 50 : 55 - k % 50, 4, 7);
        g.ExecutePunt();
        const PuntResult& p = g.m_puntResult;
        ASSERT_EQ(p.fake, 0);
        ASSERT_GE(g.m_ballSpot, 0);
        ASSERT_LE(g.m_ballSpot, 100);
        ASSERT_GE(g.m_down, 1);
        ASSERT_LE(g.m_down, 4);
        if (p.blocker || p.safety || p.blockReturnTouchdown || p.blockEndZoneTouchdown) ++blocks;
        if (p.penaltyCode != 0 || p.fumble || p.returnTouchdown) continue;
        const std::string text(g.m_playText);
        if (text.find("fair catch") != std::string::npos) {
            ++fairCatches;
            EXPECT_EQ(p.returner, 0);
            EXPECT_LT(p.distance, 49);
        }
        if (text.find("Touchback") != std::string::npos) {
            ++touchbacks;
            EXPECT_EQ(g.m_ballSpot, side == 0 ? 20 : 80);
            EXPECT_EQ(p.distance, side == 0 ? p.spotBefore : 100 - p.spotBefore);
        }
    }
    EXPECT_GT(fairCatches, 20);
    EXPECT_GT(touchbacks, 20);
    EXPECT_GT(blocks, 0);
}

// A foul by the return team before the snap replays the down: the punting team keeps the ball,
// no punt and no return are credited.
TEST(Punts, DefensiveFoulBeforeTheSnapReplaysTheDown) {
    GameFixture f(12);
    CGameWindowDlg& g = f.g();
    int found = 0;
    for (int k = 0; k < 20000 && found < 10; ++k) {
        Kick(f, 1, 0, 60, 4, 8);
        const int punter = g.Depth(0, kPunterRole);
        const int punts = g.m_roster[punter][kPunts];
        int returns = 0;
        for (int e = 46; e < 92; ++e) returns += g.m_roster[e][kPuntReturns];
        g.ExecutePunt();
        const int code = g.m_pendingPenalty.code;
        if (!(code == 10 || code == 42 || code == 43) || g.m_puntResult.penaltyPossession != 0) continue;
        if (g.m_puntResult.penaltyCode == 0) continue;  // declined: the punt stands
        ++found;
        EXPECT_EQ(g.m_possession, 0) << code;
        EXPECT_EQ(g.m_roster[punter][kPunts], punts) << code;
        int after = 0;
        for (int e = 46; e < 92; ++e) after += g.m_roster[e][kPuntReturns];
        EXPECT_EQ(after, returns);
        EXPECT_EQ(g.m_down, code == 43 ? 1 : 4);
        EXPECT_EQ(g.m_ballSpot, code == 43 ? 45 : 55);
    }
    EXPECT_EQ(found, 10);
}

// Field goals: 70 yards or more never succeed; a blocked kick never leaves the field, even from
// deep in the kicking team's own end.
TEST(FieldGoals, SuccessAndBlocks) {
    GameFixture f(14);
    CGameWindowDlg& g = f.g();
    int good = 0, blocked = 0;
    for (int k = 0; k < 2000; ++k) {
        Kick(f, 2, 1, 45, 4, 5);  // 55 yards to the goal: a 72-yard kick
        g.ExecuteFieldGoal();
        if (g.m_fieldGoalResult.penaltyCode == 0) {
            EXPECT_EQ(g.m_fieldGoalResult.good, 0);
        }
    }
    for (int k = 0; k < 1000; ++k) {
        Kick(f, 2, 0, 15, 4, 5);  // a 32-yard kick
        g.ExecuteFieldGoal();
        good += g.m_fieldGoalResult.good;
    }
    EXPECT_GT(good, 700);
    for (int k = 0; k < 40000 && blocked < 20; ++k) {
        const int side = k % 2;
        Kick(f, 2, side, side == 0 ? 97 : 3, 4, 10);
        g.ExecuteFieldGoal();
        const FieldGoalResult& fg = g.m_fieldGoalResult;
        if (!fg.blocked) continue;
        ++blocked;
        EXPECT_GE(fg.spotAfter, 0);
        EXPECT_LE(fg.spotAfter, 100);
        EXPECT_GE(g.m_ballSpot, 1);
        EXPECT_LE(g.m_ballSpot, 99);
        EXPECT_EQ(g.m_possession, 1 - side);
    }
    EXPECT_EQ(blocked, 20);
}

// An accepted foul wipes out the kick, also a good one: no points, no attempt charged.
TEST(FieldGoals, AcceptedFoulWipesOutTheKick) {
    GameFixture f(15);
    CGameWindowDlg& g = f.g();
    int found = 0;
    for (int k = 0; k < 20000 && found < 5; ++k) {
        Kick(f, 2, 0, 20, 4, 6);
        g.m_score[0] = g.m_score[1] = 0;
        const int kicker = g.Depth(0, kPlaceKickerRole);
        const int attempts = g.m_roster[kicker][kFieldGoalsAttempted];
        g.ExecuteFieldGoal();
        if (g.m_fieldGoalResult.penaltyCode < 1) continue;
        ++found;
        EXPECT_EQ(g.m_score[0], 0);
        EXPECT_EQ(g.m_roster[kicker][kFieldGoalsAttempted], attempts);
        EXPECT_EQ(g.m_possession, 0);
    }
    EXPECT_EQ(found, 5);
}
