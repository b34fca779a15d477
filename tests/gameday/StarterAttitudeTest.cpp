// A player who expects to start and did: his discontent falls by 1 below 5, else by 2, and is
// then kept within 0..7. A receiver who expected to start, did not, and was targeted more than
// twice is calmer by 1.
#include <gtest/gtest.h>

#include "PostGameFixture.h"

TEST(StarterAttitude, ExpectedStartersAfterTheGame) {
    struct Case {
        const char* name;
        int position;
        bool started;
        int targets, before, after;
    };
    const Case cases[] = {
        {"starter at 0", 1, true, 0, 0, 0},        {"starter at 1", 1, true, 0, 1, 0},
        {"starter at 4", 1, true, 0, 4, 3},        {"starter at 5", 1, true, 0, 5, 3},
        {"starter at 9", 1, true, 0, 9, 7},        {"starter at 10: 8, kept at 7", 1, true, 0, 10, 7},
        {"receiver on the bench, 3 targets", 5, false, 3, 5, 4},
        {"receiver on the bench at 0, 3 targets", 5, false, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostGameFixture f;
        CGameWindowDlg& g = f.g();
        const int e = f.EntryAt(0, c.position);
        f.Player(e).SetWeeklyLeader(1);  // expects to start
        f.Player(e).SetAttitude(c.before);
        g.m_roster[e][kAppearedFlag] = 1;
        g.m_roster[e][kStartedFlag] = c.started ? 1 : 0;
        g.m_roster[e][kTargets] = c.targets;
        g.UpdateLeagueAfterGame();
        EXPECT_EQ(f.Player(e).Attitude(), c.after);
    }
}
