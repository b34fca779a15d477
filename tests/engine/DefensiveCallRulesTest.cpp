// The computer defence's late-game codes and its blitz counts: the prevent packages of a late
// lead and at the end of the half, the short-yardage codes that make it expect nothing, and the
// blitz frequency and multiple-blitz words at the edges where the count no longer depends on a
// draw.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "GameFixture.h"

namespace {

// Side 0 has the ball `yardsToGoal` from the goal it attacks; the defence (side 1) leads by
// `defenceLead`. Every defensive situation of side 1's team expects a run `runPercent` per cent
// of the time, blitzes by `blitz` and sends several by `multiple`.
void CallDefence(GameFixture& f, int period, int minutes, int seconds, int defenceLead, int yardsToGoal, int down,
                 int toGo, int runPercent, int blitz = 0, int multiple = 0,
                 std::initializer_list<std::pair<int, int>> words = {}) {
    CGameWindowDlg& g = f.g();
    for (int s = 0; s < 10; ++s) {
        int* plan = &f.teams[1].w[524 + 34 * s];
        for (int k = 0; k < 16; ++k) plan[k] = runPercent;
        plan[26] = blitz;
        plan[27] = multiple;
        for (const auto& w : words) plan[w.first] = w.second;
    }
    f.Situation(0, yardsToGoal, down, toGo, period, minutes, seconds);
    g.m_score[1] = defenceLead > 0 ? defenceLead : 0;
    g.m_score[0] = defenceLead < 0 ? -defenceLead : 0;
    g.SetPlayingTimePolicy();
    g.m_offenseLineup[0] = g.CurrentPasser();
    g.m_playKind = 0;
    g.AssignOffense();
    g.CallDefensivePlay();
}

}  // namespace

TEST(DefensiveCallRules, LateCodes) {
    enum Expect { kRunDefence, kPassDefence, kNothingExpected, kPrevent3, kPrevent2 };
    struct Case {
        const char* name;
        int period, minutes, seconds, lead, yardsToGoal, down, toGo, runPercent;
        Expect expect;
    };
    const Case cases[] = {
        {"fourth quarter, 2:59, ahead by 14", 4, 2, 59, 14, 50, 1, 10, 100, kPrevent3},
        {"fourth quarter, 3:00, ahead by 14", 4, 3, 0, 14, 50, 1, 10, 100, kRunDefence},
        {"fourth quarter, 2:00, ahead by 13", 4, 2, 0, 13, 50, 1, 10, 100, kRunDefence},
        {"fourth quarter, 0:40, ahead by 1", 4, 0, 40, 1, 50, 1, 10, 100, kPrevent2},
        {"fourth quarter, 0:40, tied", 4, 0, 40, 0, 50, 1, 10, 100, kRunDefence},
        {"fourth quarter, 2:00, ahead by 14, 8 yards out", 4, 2, 0, 14, 8, 1, 8, 100, kRunDefence},
        {"fourth quarter, 2:00, ahead by 14, 9 yards out", 4, 2, 0, 14, 9, 1, 9, 100, kPrevent3},
        {"end of the half, 0:29", 2, 0, 29, -7, 40, 1, 10, 100, kPrevent2},
        {"end of the half, 0:30", 2, 0, 30, -7, 40, 1, 10, 100, kRunDefence},
        {"end of the half, 1:10", 2, 1, 10, -7, 40, 1, 10, 100, kRunDefence},
        {"third and 2", 1, 10, 0, 0, 50, 3, 2, 0, kNothingExpected},
        {"third and 3", 1, 10, 0, 0, 50, 3, 3, 0, kPassDefence},
        {"second and 1", 1, 10, 0, 0, 50, 2, 1, 0, kPassDefence},
        {"fourth quarter, 1:59, behind by 1", 4, 1, 59, -1, 50, 1, 10, 0, kNothingExpected},
        {"fourth quarter, 2:00, behind by 1", 4, 2, 0, -1, 50, 1, 10, 0, kPassDefence},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        for (int k = 0; k < 30; ++k) {
            CallDefence(f, c.period, c.minutes, c.seconds, c.lead, c.yardsToGoal, c.down, c.toGo, c.runPercent);
            switch (c.expect) {
            case kRunDefence:
                ASSERT_EQ(g.m_defensiveEmphasis, 0);
                ASSERT_EQ(g.m_personnel, 0);
                ASSERT_EQ(g.m_passAggressive, 0);  // no pass expected: no chance
                break;
            case kPassDefence:
                ASSERT_EQ(g.m_defensiveEmphasis, 1);
                ASSERT_EQ(g.m_runAggressive, 0);
                break;
            case kNothingExpected:
                ASSERT_EQ(g.m_defensiveEmphasis, 0);
                ASSERT_EQ(g.m_personnel, 0);
                ASSERT_EQ(g.m_runAggressive, 0);
                ASSERT_EQ(g.m_passAggressive, 0);
                break;
            case kPrevent3:
                ASSERT_EQ(g.m_defensiveEmphasis, 1);
                ASSERT_TRUE(g.m_personnel == 2 || g.m_personnel == 3) << g.m_personnel;
                ASSERT_EQ(g.m_runAggressive, 0);
                break;
            case kPrevent2:
                ASSERT_EQ(g.m_defensiveEmphasis, 1);
                ASSERT_TRUE(g.m_personnel == 1 || g.m_personnel == 2) << g.m_personnel;
                ASSERT_EQ(g.m_passAggressive, 1);
                break;
            }
        }
    }
}

// One blitzer when a draw is below trunc(0.62 x blitz word): never at 0, always at 162 (100);
// a second below multiple x 40 / 100, a third below that less 15: always three from 288 (115
// and 100). A run-aggressive call sends nobody.
TEST(DefensiveCallRules, BlitzCounts) {
    struct Case {
        const char* name;
        int blitz, multiple, count;
    };
    const Case cases[] = {
        {"no blitz", 0, 290, 0}, {"one blitzer", 162, 0, 1}, {"three blitzers", 162, 288, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        for (int k = 0; k < 100; ++k) {
            CallDefence(f, 1, 10, 0, 0, 50, 2, 10, 0, c.blitz, c.multiple);  // a pass expected
            ASSERT_EQ(g.m_blitzCount, c.count);
            int flags = 0;
            for (int b : g.m_blitzer) flags += b;
            ASSERT_EQ(flags, c.count);
        }
        for (int k = 0; k < 30; ++k) {
            CallDefence(f, 1, 10, 0, 0, 50, 2, 10, 100, c.blitz, c.multiple);  // a run expected
            if (g.m_runAggressive) {
                ASSERT_EQ(g.m_blitzCount, 0);
            } else {
                ASSERT_EQ(g.m_blitzCount, c.count);
            }
        }
    }
}

// Double coverage when a pass is expected and fewer than two blitz: a setting w of 50 or more
// gives the chance trunc((w - 50) x 1.5) + 25 against a draw over 0..105, below 50 w / 2; 104
// always doubles (106), 0 never. The first receiver is slot 4 and the second slot 5, the other
// way round when the corners follow the receivers (setting 1) and slot 5 runs the better routes.
TEST(DefensiveCallRules, DoubleCoverage) {
    struct Case {
        const char* name;
        int first, second, orientation, flankerRoutes, splitEndRoutes, runPercent;
        int kind, slot;
    };
    const Case cases[] = {
        {"first receiver always", 104, 0, 0, 500, 500, 0, 1, 4},
        {"second receiver always", 0, 104, 0, 500, 500, 0, 2, 5},
        {"never", 0, 0, 0, 500, 500, 0, 0, 0},
        {"a run expected: never", 104, 104, 0, 500, 500, 100, 0, 0},
        {"by receiver, the split end runs better: first is slot 5", 104, 0, 1, 400, 600, 0, 1, 5},
        {"by receiver, the split end runs better: second is slot 4", 0, 104, 1, 400, 600, 0, 2, 4},
        {"by receiver, the flanker runs better", 104, 0, 1, 600, 400, 0, 1, 4},
        {"by side, the split end runs better", 104, 0, 0, 400, 600, 0, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        for (int s = 0; s < 10; ++s) {
            int* plan = &f.teams[1].w[524 + 34 * s];
            plan[28] = c.orientation;
            plan[29] = c.first;
            plan[30] = c.second;
        }
        for (auto& p : f.players) {
            if (p.w[5] == 5) p.w[103] = c.flankerRoutes;
            if (p.w[5] == 6) p.w[103] = c.splitEndRoutes;
        }
        for (int k = 0; k < 300; ++k) {
            CallDefence(f, 1, 10, 0, 0, 50, 2, 10, c.runPercent);
            ASSERT_EQ(g.m_doubleTeam, c.kind);
            ASSERT_EQ(g.m_doubleTeamSlot, c.slot);
        }
    }
}

// Packages and pass aggressiveness against an expected pass. On third or fourth down with 3 or
// more to go nickel comes below nickel x 140 / 100, then dime below dime x 65 / 100; otherwise
// below nickel x 75 / 100 and dime x 25 / 100. Aggressive below the pass setting / 2.5, plus 20 in
// nickel and 40 in dime. Settings whose odds reach 100 or stay at 0 leave nothing to the draws.
TEST(DefensiveCallRules, PackagesAndPassAggressiveness) {
    struct Case {
        const char* name;
        int down, toGo, nickel, dime, aggressive;
        int personnel, passAggressive;  // -1: left to a draw
    };
    const Case cases[] = {
        {"third and 5, nickel 72: 100", 3, 5, 72, 0, 0, 1, -1},
        {"third and 5, nickel 72, aggressive 200: 80 + 20", 3, 5, 72, 0, 200, 1, 1},
        {"third and 5, dime 154: 100", 3, 5, 0, 154, 150, 2, 1},
        {"second and 5: nickel 72 is 54", 2, 5, 72, 0, 250, -1, 1},
        {"first and 10, nickel 134: 100", 1, 10, 134, 0, 0, 1, -1},
        {"first and 10, dime 400: 100", 1, 10, 0, 400, 150, 2, 1},
        {"first and 10, base, aggressive 250: 100", 1, 10, 0, 0, 250, 0, 1},
        {"first and 10, base, aggressive 0: never", 1, 10, 0, 0, 0, 0, 0},
        {"fourth and 3, nickel 72, aggressive 150: 60 + 20", 4, 3, 72, 0, 150, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        bool sawPersonnel[4] = {}, sawAggressive[2] = {};
        for (int k = 0; k < 300; ++k) {
            CallDefence(f, 1, 10, 0, 0, 50, c.down, c.toGo, 0, 0, 0, {{17, c.nickel}, {18, c.dime}, {25, c.aggressive}});
            ASSERT_EQ(g.m_defensiveEmphasis, 1);
            ASSERT_LE(g.m_personnel, 2);
            sawPersonnel[g.m_personnel] = true;
            sawAggressive[g.m_passAggressive] = true;
            if (c.personnel >= 0) {
                ASSERT_EQ(g.m_personnel, c.personnel);
            }
            if (c.passAggressive >= 0) {
                ASSERT_EQ(g.m_passAggressive, c.passAggressive);
            }
        }
        if (c.personnel < 0) {
            EXPECT_TRUE(sawPersonnel[0] && sawPersonnel[1]) << "left to the draw";
        }
        if (c.passAggressive < 0) {
            EXPECT_TRUE(sawAggressive[0] && sawAggressive[1]) << "left to the draw";
        }
    }
}

// The coverage: the first of the running sums of the five weights that exceeds a draw over
// 0..99, four-deep when none does.
TEST(DefensiveCallRules, CoverageFromTheWeights) {
    struct Case {
        int weights[5];
        int coverage;
    };
    const Case cases[] = {{{100, 0, 0, 0, 0}, 0}, {{0, 100, 0, 0, 0}, 1}, {{0, 0, 100, 0, 0}, 2},
                          {{0, 0, 0, 100, 0}, 3}, {{0, 0, 0, 0, 100}, 4}, {{0, 0, 0, 0, 0}, 4},
                          {{0, 60, 40, 0, 0}, -1}};
    for (const Case& c : cases) {
        GameFixture f;
        CGameWindowDlg& g = f.g();
        bool seen[5] = {};
        for (int k = 0; k < 200; ++k) {
            CallDefence(f, 1, 10, 0, 0, 50, 1, 10, 50, 0, 0,
                        {{19, c.weights[0]}, {20, c.weights[1]}, {21, c.weights[2]}, {22, c.weights[3]},
                         {23, c.weights[4]}});
            if (c.coverage >= 0) {
                ASSERT_EQ(g.m_coverage, c.coverage) << c.weights[0] << " " << c.weights[1] << " " << c.weights[2];
            }
            seen[g.m_coverage] = true;
        }
        if (c.coverage < 0) {
            EXPECT_TRUE(seen[1] && seen[2] && !seen[0] && !seen[3] && !seen[4]);
        }
    }
}
