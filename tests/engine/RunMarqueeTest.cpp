// The scoreboard's line after a run: a gain of 10 yards or more always shows the carrier with
// his attempts and yards; a run of no gain or a loss shows the tackler with his tackles (and
// tackles for a loss), or nothing.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"

TEST(RunMarquee, CarrierAndTacklerLines) {
    int carrierLines = 0, tacklerLines = 0, quietLosses = 0;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        GameFixture f(seed);
        CGameWindowDlg& g = f.g();
        const int O = seed % 2, D = 1 - O;
        f.Situation(O, 50, 1, 10);
        f.RunSnap(seed % 8);
        g.m_runResult = RunResult{};
        g.ExecuteRunPlay();
        const RunResult& r = g.m_runResult;
        if (r.penaltyCode != 0 || r.fumble) continue;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << r.yards << " yards");
        const GameRosterEntry& C = g.m_roster[g.m_offenseLineup[r.carrier]];
        const GameRosterEntry& T = g.m_roster[g.m_defenseLineup[r.tackler]];
        char name[21];
        const std::string head(g.m_marqueeHead), body(g.m_marqueeBody);
        const std::string carrierBody = std::string(",") + g.m_sideAbbrev[O] + "," + std::to_string(C[kRushAttempts]) +
                                        "-" + std::to_string(C[kRushYards]) + " yds";
        std::string tacklerBody = std::string(",") + g.m_sideAbbrev[D] + "," + std::to_string(T[kTackles]) + " tck";
        if (T[kTacklesForLoss] > 0) tacklerBody += "," + std::to_string(T[kTacklesForLoss]) + " tfl";
        if (r.yards >= 10 || (r.touchdown && !head.empty())) {
            ++carrierLines;
            EXPECT_EQ(head, g.LastName(C[kPlayer], name));
            EXPECT_EQ(body, carrierBody);
            EXPECT_EQ(g.m_marqueeShown, 1);
        } else if (r.yards <= 0) {
            if (head.empty()) {
                ++quietLosses;
                EXPECT_TRUE(body.empty());
                continue;
            }
            ++tacklerLines;
            EXPECT_EQ(head, g.LastName(T[kPlayer], name));
            EXPECT_EQ(body, tacklerBody);
        }
    }
    EXPECT_GT(carrierLines, 10);
    EXPECT_GT(tacklerLines, 5);
    EXPECT_GT(quietLosses, 0);
}
