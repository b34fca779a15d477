// Onside kicks: when the receiving team puts its hands team on the field, when the computer's
// kicking team kicks onside without a draw, and the ten yards the ball must travel before the
// kicking team may keep it.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

// A kickoff by `kicker` from `spot` in the fourth quarter (unless told), `margin` points ahead.
void SetUpKickoff(GameFixture& f, int kicker, int spot, int margin, int period, int minutes, int seconds) {
    CGameWindowDlg& g = f.g();
    f.Situation(kicker, spot, 1, 10, period, minutes, seconds);
    g.m_kickoffPending = 1;
    g.m_score[kicker] = margin > 0 ? margin : 0;
    g.m_score[1 - kicker] = margin < 0 ? -margin : 0;
    g.m_userCalledOffense = g.m_userCalledDefense = 0;
    ClearBlock(g.m_pendingPenalty);
}

}  // namespace

// The hands team comes out in the fourth quarter: behind by 15 to 22 under 6 minutes, by 8 to
// 14 or by 1 to 7 under 3 minutes. The kicking team's call is the user's deep kick, so that only
// the receiving side's choice is tested.
TEST(OnsideKick, HandsTeam) {
    struct Case {
        const char* name;
        int margin, period, minutes, expect;
    };
    const Case cases[] = {
        {"behind by 15 with 5 minutes", -15, 4, 5, 1}, {"behind by 15 with 6 minutes", -15, 4, 6, 0},
        {"behind by 22 with 5 minutes", -22, 4, 5, 1}, {"behind by 23 with 5 minutes", -23, 4, 5, 0},
        {"behind by 14 with 2 minutes", -14, 4, 2, 1}, {"behind by 14 with 3 minutes", -14, 4, 3, 0},
        {"behind by 8 with 2 minutes", -8, 4, 2, 1},   {"behind by 7 with 2 minutes", -7, 4, 2, 1},
        {"behind by 1 with 2 minutes", -1, 4, 2, 1},   {"tied with 2 minutes", 0, 4, 2, 0},
        {"behind by 7 with 3 minutes", -7, 4, 3, 0},   {"third quarter, behind by 10", -10, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        SetUpKickoff(f, 0, 70, c.margin, c.period, c.minutes, 0);
        g.m_userCalledOffense = 1;
        g.m_userKickType = 0;
        g.PlayKickoff();
        EXPECT_EQ(g.m_expectOnside, c.expect);
        EXPECT_EQ(g.m_kickoffResult.onside, 0);
    }
    // The user's return call decides for his side.
    GameFixture f;
    SetUpKickoff(f, 0, 70, 0, 1, 10, 0);
    f.g().m_userCalledOffense = f.g().m_userCalledDefense = 1;
    f.g().m_userReturnType = 1;
    f.g().PlayKickoff();
    EXPECT_EQ(f.g().m_expectOnside, 1);
}

// Behind by 1 to 7 in the last three minutes the computer kicks onside without a draw once its
// time-outs cannot stop the clock often enough: none left, one left under 2 minutes, under a
// minute, or 1:29 and less. The ball must lie strictly between the 20s: never on the free kick
// after a safety.
TEST(OnsideKick, ComputerCallsItLateAndClose) {
    struct Case {
        const char* name;
        int kicker, spot, margin, minutes, seconds, timeOuts, expect;
    };
    const Case cases[] = {
        {"behind by 1, 2:00, no time-out", 0, 70, -1, 2, 0, 0, 1},
        {"behind by 7, 2:00, no time-out", 0, 70, -7, 2, 0, 0, 1},
        {"tied, 2:00, no time-out", 0, 70, 0, 2, 0, 0, 0},
        {"behind by 3, 3:00, no time-out", 0, 70, -3, 3, 0, 0, 0},
        {"behind by 3, 2:00, one time-out", 0, 70, -3, 2, 0, 1, 0},
        {"behind by 3, 1:45, one time-out", 0, 70, -3, 1, 45, 1, 1},
        {"behind by 3, 1:30, two time-outs", 0, 70, -3, 1, 30, 2, 0},
        {"behind by 3, 1:29, two time-outs", 0, 70, -3, 1, 29, 2, 1},
        {"behind by 3, 0:50, three time-outs", 0, 70, -3, 0, 50, 3, 1},
        {"behind by 3, 2:00, three time-outs", 0, 70, -3, 2, 0, 3, 0},
        {"side 1 from its 21", 1, 21, -3, 0, 50, 3, 1},
        {"side 1 from its 20 (free kick)", 1, 20, -3, 0, 50, 3, 0},
        {"side 0 from its 21", 0, 79, -3, 0, 50, 3, 1},
        {"side 0 from its 20 (free kick)", 0, 80, -3, 0, 50, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        SetUpKickoff(f, c.kicker, c.spot, c.margin, 4, c.minutes, c.seconds);
        g.m_timeOuts[c.kicker] = c.timeOuts;
        g.PlayKickoff();
        EXPECT_EQ(g.m_kickoffResult.onside, c.expect);
    }
}

// The kicking team may keep the ball only when it went 10 yards or more: a kick of exactly 10
// yards can be its own, a shorter one never is.
TEST(OnsideKick, TenYardsBeforeTheKickersMayRecover) {
    GameFixture f(9);
    CGameWindowDlg& g = f.g();
    int ownAtTen = 0, shortKicks = 0;
    for (int k = 0; k < 4000; ++k) {
        SetUpKickoff(f, 1, 30, 0, 1, 10, 0);
        g.m_userCalledOffense = 1;
        g.m_userKickType = 1;
        g.ExecuteKickoff();
        const OnsideKickResult& ok = g.m_onsideResult;
        if (ok.penaltyCode != 0) continue;
        const int distance = ok.spotAfter - ok.spotBefore;  // side 1 kicks toward spot 100
        if (distance < 10) {
            ++shortKicks;
            EXPECT_EQ(ok.ownRecovery, 0) << distance;
            EXPECT_EQ(g.m_possession, 0);
        }
        if (distance == 10 && ok.ownRecovery) ++ownAtTen;
    }
    EXPECT_GT(shortKicks, 0);
    EXPECT_GT(ownAtTen, 0);
}
