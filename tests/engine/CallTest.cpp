#include <gtest/gtest.h>

#include "GameFixture.h"

TEST(Situations, Classifiers) {
    struct Case {
        int spot, period, minutes, score0, score1;
        int offense;
    };
    const Case cases[] = {
        {50, 1, 10, 0, 0, kSituationNormal},           {50, 1, 10, 0, 10, kSituationDeficit},
        {50, 1, 10, 0, 20, kSituationLargeDeficit},    {21, 1, 10, 0, 0, kSituationNormal},
        {20, 1, 10, 0, 0, kSituationRedZone},          {2, 3, 10, 0, 30, kSituationInsideThree},
        {2, 4, 3, 10, 0, kSituationFourthQuarterLead}, {93, 1, 10, 0, 0, kSituationNormal},
        {94, 1, 10, 0, 0, kSituationOwnSix},           {50, 5, 14, 0, 0, kSituationFourthQuarter},
    };
    for (const Case& c : cases) {
        GameFixture f;
        auto& g = f.g();
        f.Situation(0, c.spot, 1, 10, c.period, c.minutes, 0);
        g.m_score[0] = c.score0;
        g.m_score[1] = c.score1;
        EXPECT_EQ(g.GetOffensiveSituation(), c.offense) << c.spot << " " << c.period;
    }
    // A margin inside both the normal and the trailing ranges is the trailing situation.
    GameFixture f;
    f.teams[0].w[38 * 4 + 35] = -7;
    f.teams[0].w[38 * 4 + 36] = -1;
    f.Situation(0, 50, 1, 10);
    f.g().m_score[1] = 3;
    EXPECT_EQ(f.g().GetOffensiveSituation(), kSituationDeficit);
}

TEST(OffensiveCall, FormationsFollowThePasserAndTheGamePlan) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.m_runPercent = 50;  // band 3
    // The first passer runs the pro formation only, the second the weak one only; the goal-line
    // formation, always open, has no odds.
    const int qb1 = g.Depth(0, kQB1), qb2 = g.Depth(0, kQB2);
    QuarterbackRecord& q1 = f.quarterbacks[static_cast<size_t>(f.players[g.m_roster[qb1][kPlayer]].w[237])];
    QuarterbackRecord& q2 = f.quarterbacks[static_cast<size_t>(f.players[g.m_roster[qb2][kPlayer]].w[237])];
    for (int k = 0; k < 17; ++k) {
        q1.w[19 + k] = k == 3 ? 1 : 0;
        q2.w[19 + k] = k == 6 ? 1 : 0;
    }
    f.teams[0].w[380 + 8 * 17 + 3] = 0;
    const struct { int passer, formation; } cases[] = {{qb1, 3}, {qb2, 6}, {qb1, 3}};
    for (const auto& c : cases) {
        g.m_offenseLineup[0] = c.passer;
        g.ChooseFormation();
        EXPECT_EQ(g.m_formation, c.formation);
    }
    // A new game reads the plan anew: the goal-line formation now takes every snap of the band.
    f.teams[0].w[380 + 8 * 17 + 3] = 1000;
    f.teams[0].w[380 + 8 * 3 + 3] = 0;
    g.ResetGameState();
    f.Situation(0, 50, 1, 10);
    g.m_runPercent = 50;
    g.m_offenseLineup[0] = qb1;
    g.ChooseFormation();
    EXPECT_EQ(g.m_formation, 17);
}

TEST(OffensiveCall, ClockAndFourthDownDecisions) {
    {
        // Up by one in the last minute, the defence out of time-outs: kneel on early downs...
        GameFixture f;
        auto& g = f.g();
        f.Situation(0, 60, 2, 10, 4, 0, 40);
        g.m_score[0] = 21;
        g.m_score[1] = 20;
        g.m_timeOuts[1] = 0;
        g.CallOffensivePlay();
        EXPECT_EQ(g.m_playType, 8);
        EXPECT_EQ(g.m_passCall, 0);
        // ...but never from the own 3-yard line or closer.
        f.Situation(0, 97, 2, 10, 4, 0, 40);
        g.CallOffensivePlay();
        EXPECT_NE(g.m_playType, 8);
    }
    for (unsigned seed = 1; seed < 30; ++seed) {
        // Fourth and 10 at midfield in a close first half: always a punt.
        GameFixture f(seed);
        auto& g = f.g();
        f.Situation(0, 50, 4, 10, 1, 10, 0);
        g.CallOffensivePlay();
        EXPECT_EQ(g.m_playKind, 1);
        // Fourth and 1 at the opponent's 35, leading by 7, a kicker of no bonus: go for it.
        f.Situation(1, 65, 4, 1, 1, 10, 0);
        g.m_score[1] = 7;
        for (auto& p : f.players) p.w[120] = 400;
        g.CallOffensivePlay();
        EXPECT_EQ(g.m_playKind, 0);
        g.m_score[1] = 0;
    }
}

TEST(OffensiveCall, PasserIsSetEvenAfterAKick) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.SetPlayingTimePolicy();
    g.m_playKind = 2;  // the previous play was a field goal
    g.m_offenseLineup[0] = g.Depth(1, kPlaceKickerRole);
    g.CallOffensivePlay();
    EXPECT_EQ(g.m_offenseLineup[0], g.Depth(0, kQB1));
}

TEST(OffensiveCall, PassTypeLimits) {
    GameFixture f;
    auto& g = f.g();
    for (int k = 24; k < 32; ++k) f.teams[0].w[38 * kSituationRedZone + k] = k == 30 ? 1000 : 0;
    f.Situation(0, 12, 3, 8);
    g.ChoosePassType();
    EXPECT_EQ(g.m_playType, 3);  // type 6 cut to 4 by the distance, to 3 by third and 8
}

TEST(DefensiveCall, ShortYardageAndBlitzRules) {
    for (unsigned seed = 1; seed < 60; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        f.Situation(0, 50, 3, 1);
        g.SetPlayingTimePolicy();
        g.m_offenseLineup[0] = g.CurrentPasser();
        g.m_playKind = 0;
        g.AssignOffense();
        g.CallDefensivePlay();
        EXPECT_EQ(g.m_personnel, 0);
        EXPECT_EQ(g.m_runAggressive, 0);
        EXPECT_EQ(g.m_defensiveEmphasis, 0);
        EXPECT_EQ(g.m_doubleTeam, 0);
        EXPECT_EQ(g.m_blitzer[3], 0);  // a 4-3 front never sends the weak inside linebacker
        EXPECT_FALSE(g.m_blitzer[0] && g.m_blitzer[1]);
        EXPECT_FALSE(g.m_blitzer[4] && g.m_blitzer[5]);
        EXPECT_LE(g.m_blitzCount, 3);
        EXPECT_GE(g.m_defenseRead, 0);
    }
}
