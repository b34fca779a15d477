// The defence's game-plan situation, read from its own plan by its own margin, and the
// offence's tendencies looked up by down and distance bucket.
#include <gtest/gtest.h>

#include "GameFixture.h"

// Lead bounds of the fixture's plans (both teams, both plans): normal -7..7, leading 8+, trailing
// -14..-8, trailing big -15 and less; fourth quarter: leading 1+, normal -3..0, trailing -1 and
// less, each under 5 minutes. The defending team's own plan (side 1) has its normal range end at
// 4 and its leading start at 5.
TEST(SituationTendency, DefenceByItsOwnPlanAndMargin) {
    struct Case {
        const char* name;
        int spot, period, minutes, defenceLead;
        int defence, offence;
    };
    // Side 0 has the ball and attacks spot 0.
    const Case cases[] = {
        {"defence ahead by 6: leading by its own plan", 50, 1, 10, 6, 1, 0},
        {"defence ahead by 4", 50, 1, 10, 4, 0, 0},
        {"defence behind by 10: trailing", 50, 1, 10, -10, 4, 1},
        {"defence behind by 8: trailing, not normal", 50, 1, 10, -8, 4, 1},
        {"defence behind by 15: trailing big", 50, 1, 10, -15, 5, 1},
        {"offence 21 yards out: no red zone", 21, 1, 10, 0, 0, 0},
        {"offence 20 yards out: own red zone", 20, 1, 10, 0, 7, 7},
        {"offence 3 yards out: own 3-yard line", 3, 3, 10, 20, 8, 8},
        {"offence 94 yards out: opponent's 6", 94, 1, 10, 0, 9, 9},
        {"offence 93 yards out", 93, 1, 10, 0, 0, 0},
        {"fourth quarter, defence ahead by 3 with 4 minutes", 50, 4, 4, 3, 2, 6},
        {"fourth quarter, defence ahead by 3 with 5 minutes", 50, 4, 5, 3, 0, 0},
        {"fourth quarter at the 2, defence behind by 1, late", 2, 4, 1, -1, 6, 2},
        {"overtime, defence tied with 10 minutes", 50, 5, 10, 0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        CGameWindowDlg& g = f.g();
        f.teams[1].w[524 + 34 * 0 + 32] = 4;
        f.teams[1].w[524 + 34 * 1 + 31] = 5;
        f.Situation(0, c.spot, 1, 10, c.period, c.minutes, 0);
        g.m_score[1] = c.defenceLead > 0 ? c.defenceLead : 0;
        g.m_score[0] = c.defenceLead < 0 ? -c.defenceLead : 0;
        EXPECT_EQ(g.GetDefensiveSituation(), c.defence);
        EXPECT_EQ(g.GetOffensiveSituation(), c.offence);
    }
}

// The run percentage of the situation's plan: word 4 x (down - 1) + bucket, buckets 1-2, 3-7,
// 8-10 and 11 or more yards to go; the go-for-it, fullback and reverse words come along.
TEST(SituationTendency, RunPercentByDownAndDistance) {
    struct Case {
        int down, toGo, word;
    };
    const Case cases[] = {{1, 1, 0},  {1, 2, 0},  {1, 3, 1},  {1, 7, 1},  {1, 8, 2},  {1, 10, 2},
                          {1, 11, 3}, {2, 1, 4},  {2, 20, 7}, {3, 9, 10}, {4, 2, 12}, {4, 99, 15}};
    GameFixture f;
    CGameWindowDlg& g = f.g();
    const int s = 7;  // the red zone: side 0 at the 15
    for (int w = 0; w < 16; ++w) f.teams[0].w[38 * s + w] = 20 + w;
    f.teams[0].w[38 * s + 32] = 61;
    f.teams[0].w[38 * s + 33] = 17;
    f.teams[0].w[38 * s + 34] = 44;
    for (const Case& c : cases) {
        f.Situation(0, 15, c.down, c.toGo);
        ASSERT_EQ(g.GetOffensiveSituation(), s);
        g.LookUpOffensiveTendency(s);
        EXPECT_EQ(g.m_runPercent, 20 + c.word) << c.down << " and " << c.toGo;
        EXPECT_EQ(g.m_goForItPercent, 61);
        EXPECT_EQ(g.m_fullbackRunPercent, 17);
        EXPECT_EQ(g.m_reversePercent, 44);
    }
    // Always a run at 100 per cent, always a pass at 0.
    for (int k = 0; k < 200; ++k) {
        f.teams[0].w[38 * s] = 100;
        f.Situation(0, 15, 1, 1);
        EXPECT_EQ(g.LookUpOffensiveTendency(s), 0);
        f.teams[0].w[38 * s] = 0;
        EXPECT_EQ(g.LookUpOffensiveTendency(s), 1);
    }
}
