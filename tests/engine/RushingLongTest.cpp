// A ball carrier's long run of the game: his first carry sets it whatever it gained, a loss
// included; later carries raise it only.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {
// A kneel-down by side 0's passer (a loss as a rule) or a run of `type`, at midfield.
const RunResult& Carry(GameFixture& f, int type) {
    CGameWindowDlg& g = f.g();
    f.Situation(0, 50, 1, 10, 1, 10, 0);
    f.RunSnap(type);
    g.m_runResult = RunResult{};
    g.ExecuteRunPlay();
    return g.m_runResult;
}
}  // namespace

TEST(RushingLong, FirstCarrySetsItLaterCarriesRaiseIt) {
    int checked = 0;
    for (unsigned seed = 1; seed < 200 && checked < 5; ++seed) {
        GameFixture f(seed);
        CGameWindowDlg& g = f.g();
        const int first = Carry(f, 8).yards;
        if (first >= 0) continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", first carry " << first);
        const GameRosterEntry& passer = g.Entry(g.m_offenseLineup[0]);
        ASSERT_EQ(passer[kRushAttempts], 1);
        EXPECT_EQ(passer[kRushLong], first);
        // A second carry: the long is the larger of the two.
        const int second = Carry(f, 8).yards;
        ASSERT_EQ(passer[kRushAttempts], 2);
        EXPECT_EQ(passer[kRushLong], second > first ? second : first);
        EXPECT_EQ(passer[kRushYards], first + second);
    }
    EXPECT_EQ(checked, 5);
}
