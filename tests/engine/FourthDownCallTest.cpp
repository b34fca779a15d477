// The computer's fourth-down choice between a punt, a field goal and going for it: the punt
// lines, the kicker's bonus, the field-goal range and its base, the go-for-it divisor, and the
// short kick that is turned into a try for the first down after all.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

enum Choice { kGo = 0, kPunt = 1, kFieldGoal = 2 };

struct FourthDown {
    const char* name;
    int period, margin, yardsToGoal, toGo, kickingPower, goForIt;
    Choice choice;
};

// Side 0 has the ball `yardsToGoal` from the goal line it attacks (spot 0), ten minutes left in
// the period, `margin` points ahead. Every situation of its game plan carries the same go-for-it
// percentage and every player the same place-kicking power, so the depth chart's kicker has it.
// The call is made many times on one fixture, each with fresh draws: each case is chosen so that
// its choice does not depend on them.
void ExpectChoice(const FourthDown& c) {
    SCOPED_TRACE(c.name);
    GameFixture f(31);
    CGameWindowDlg& g = f.g();
    for (int s = 0; s < 10; ++s) f.teams[0].w[38 * s + 32] = c.goForIt;
    for (PlayerRecord& p : f.players) p.w[120] = c.kickingPower;
    for (int k = 0; k < 150; ++k) {
        f.Situation(0, c.yardsToGoal, 4, c.toGo, c.period, 10, 0);
        g.m_score[0] = c.margin > 0 ? c.margin : 0;
        g.m_score[1] = c.margin < 0 ? -c.margin : 0;
        g.SetPlayingTimePolicy();
        g.m_playKind = 0;
        g.CallOffensivePlay();
        ASSERT_EQ(g.m_playKind, static_cast<int>(c.choice)) << "call " << k;
    }
}

}  // namespace

// With no appetite for going for it the coach always kicks: a field goal inside the range, the
// short yardage try after all when the range is missed by little, else a punt. Power 400 is a
// bonus of 0 and a range of 34; power 660 a bonus of (660 - 400) / 26 = 10 and a range of 44.
TEST(FourthDownCall, KickingChoicesWithoutAGamble) {
    const FourthDown cases[] = {
        {"33 yards out, range 34: field goal", 1, 0, 33, 1, 400, 0, kFieldGoal},
        {"34 yards out, range 34: short of it, fourth and 1 is tried", 1, 0, 34, 1, 400, 0, kGo},
        {"37 yards out, fourth and 4: tried", 1, 0, 37, 4, 400, 0, kGo},
        {"37 yards out, fourth and 5: punt", 1, 0, 37, 5, 400, 0, kPunt},
        {"38 yards out, fourth and 1: punt", 1, 0, 38, 1, 400, 0, kPunt},
        {"bonus 10: 43 yards out on fourth and 3 is a field goal", 1, 0, 43, 3, 660, 0, kFieldGoal},
        {"bonus 10: 43 yards out on fourth and 4 is a punt", 1, 0, 43, 4, 660, 0, kPunt},
        {"bonus 10: 42 yards out on fourth and 4 is a field goal", 1, 0, 42, 4, 660, 0, kFieldGoal},
        {"power 425 is bonus 25/26 = 0: 34 yards out is short", 1, 0, 34, 1, 425, 0, kGo},
        {"power 426 is bonus 1, range 35: 34 yards out is a field goal", 1, 0, 34, 1, 426, 0, kFieldGoal},
        // Ahead by 8 before the fourth quarter the base is 28 + b / 2 for a bonus below 4.
        {"ahead by 8, bonus 0, range 28: 27 yards out is a field goal", 1, 8, 27, 1, 400, 0, kFieldGoal},
        {"ahead by 8, bonus 0, range 28: 28 yards out is tried", 1, 8, 28, 1, 400, 0, kGo},
        {"ahead by 7 the base stays 34: 28 yards out is a field goal", 1, 7, 28, 1, 400, 0, kFieldGoal},
        {"a weak leg is no negative bonus: power 374, range 28", 1, 8, 27, 1, 374, 0, kFieldGoal},
        // Ahead in the fourth quarter: bonus 3 (power 478) gives base 29, range 32; bonus 4
        // (power 504) base 31, range 35. Ahead late, a missed range is never tried.
        {"fourth quarter, ahead by 1, range 32: 31 yards out is a field goal", 4, 1, 31, 1, 478, 0, kFieldGoal},
        {"fourth quarter, ahead by 1, range 32: 32 yards out is a punt", 4, 1, 32, 1, 478, 0, kPunt},
        {"fourth quarter, ahead by 1, range 35: 34 yards out is a field goal", 4, 1, 34, 1, 504, 0, kFieldGoal},
        {"fourth quarter, ahead by 1, range 35: 35 yards out is a punt", 4, 1, 35, 1, 504, 0, kPunt},
        {"fourth quarter, tied, range 34: 35 yards out is tried", 4, 0, 35, 1, 400, 0, kGo},
    };
    for (const FourthDown& c : cases) ExpectChoice(c);
}

// The gamble: a draw over 0..99 below the go-for-it percentage over the divisor. Fourth and 1 or
// 2 at 50 yards out, beyond the range, is tried when the gamble is taken and punted when not, so
// a percentage whose quotient is 100 always goes and one whose quotient is 0 never does.
TEST(FourthDownCall, GoForItDivisor) {
    const FourthDown cases[] = {
        {"fourth and 2, tied: divisor 3, 300 / 3 = 100", 1, 0, 50, 2, 400, 300, kGo},
        {"ahead by 8: divisor 3, 300 / 3 = 100", 1, 8, 50, 2, 400, 300, kGo},
        {"ahead by 9: divisor 20, 19 / 20 = 0", 1, 9, 50, 2, 400, 19, kPunt},
        {"behind by 9: divisor 3 / 2 = 1, 100 / 1", 1, -9, 50, 2, 400, 100, kGo},
        {"behind by 24: divisor 1", 1, -24, 50, 2, 400, 100, kGo},
        {"tied 42 yards out: divisor 20, 19 / 20 = 0", 1, 0, 42, 2, 400, 19, kPunt},
        {"tied 43 yards out: divisor 3, 300 / 3 = 100", 1, 0, 43, 2, 400, 300, kGo},
        {"behind by 4, 40 yards out: divisor 3", 1, -4, 40, 2, 400, 300, kGo},
        {"65 yards out the gamble stands", 1, 0, 65, 1, 400, 2000, kGo},
        {"66 yards out is always a punt", 1, 0, 66, 1, 400, 2000, kPunt},
        // In the fourth quarter, behind by 3 or less, the coach kicks whatever the gamble.
        {"fourth quarter, behind by 3: kick, and 50 yards out a punt", 4, -3, 50, 2, 400, 2000, kPunt},
        {"fourth quarter, behind by 4: the gamble stands", 4, -4, 50, 2, 400, 2000, kGo},
    };
    for (const FourthDown& c : cases) ExpectChoice(c);
}

// Behind by 10 with a minute left, fourth down at midfield: the coach must pass, as deep as the
// yards to go: type 1 (0-4 yards) up to 4 to go, 2 (5-8) up to 7, 3 (9-12) up to 10, 4 (13-18) up
// to 16, 5 (19-26) up to 24, 6 (27-39) up to 36, 7 (40+) beyond.
TEST(FourthDownCall, MustPassByTheYardsToGo) {
    const struct {
        int toGo, type;
    } cases[] = {{1, 1},  {4, 1},  {5, 2},  {7, 2},  {8, 3},  {10, 3}, {11, 4},
                 {16, 4}, {17, 5}, {24, 5}, {25, 6}, {36, 6}, {37, 7}, {45, 7}};
    GameFixture f(5);
    CGameWindowDlg& g = f.g();
    for (const auto& c : cases) {
        for (int k = 0; k < 20; ++k) {
            f.Situation(0, 50, 4, c.toGo, 4, 1, 0);
            g.m_score[0] = 7;
            g.m_score[1] = 17;
            g.SetPlayingTimePolicy();
            g.m_playKind = 0;
            g.CallOffensivePlay();
            ASSERT_EQ(g.m_playKind, 0) << "fourth and " << c.toGo;
            ASSERT_EQ(g.m_passCall, 1) << "fourth and " << c.toGo;
            EXPECT_EQ(g.m_playType, c.type) << "fourth and " << c.toGo;
            EXPECT_EQ(g.m_obviousPass, 1) << "fourth and " << c.toGo;
        }
    }
}
