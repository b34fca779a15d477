#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameFixture.h"
#include "engine/PassMatchup.h"
#include "league/Random.h"

namespace {

// A called pass of the given type from the situation, with the computer's personnel and defence.
void SetUpPass(GameFixture& f, int type, int possession = 0, int spot = 50, int down = 1, int toGo = 10) {
    CGameWindowDlg& g = f.g();
    f.Situation(possession, spot, down, toGo);
    g.m_playKind = 0;
    g.m_passCall = 1;
    g.m_playType = type;
    g.m_formation = 3;
    g.AssignOffensivePersonnel();
    g.AssignDefensivePersonnel();
    g.m_playType = type;
    g.m_passCall = 1;
    g.FormatPlayHeader();
}

std::string Text(const char* s) { return std::string(s); }

}  // namespace

// Over many throws the outcomes keep their shares: mostly completions and incompletions, a few
// sacks, scrambles and interceptions; a spike never becomes anything but an incompletion.
TEST(PassResolution, OutcomeSharesAndSpikes) {
    GameFixture f(11);
    CGameWindowDlg& g = f.g();
    int n = 0, complete = 0, sacks = 0, scrambles = 0, picks = 0;
    for (int k = 0; k < 4000; ++k) {
        SetUpPass(f, 1 + k % 6);
        ClearBlock(g.m_passResult);
        g.ResolvePass();
        const PassResult& pr = g.m_passResult;
        if (pr.penaltyCode == 1 || pr.penaltyCode == 11 || pr.penaltyCode == 20 || pr.penaltyCode == 33) continue;
        ++n;
        complete += pr.complete;
        sacks += pr.sack;
        scrambles += pr.scramble;
        picks += pr.intercepted;
        ASSERT_GE(pr.target, 1);
        ASSERT_LE(pr.target, 5);
        ASSERT_GE(g.m_ballSpot, 0);
        ASSERT_LE(g.m_ballSpot, 100);
    }
    EXPECT_GT(complete * 100 / n, 35);
    EXPECT_LT(complete * 100 / n, 80);
    EXPECT_GT(sacks * 1000 / n, 10);
    EXPECT_LT(sacks * 1000 / n, 150);
    EXPECT_GT(scrambles, 0);
    EXPECT_GT(picks * 1000 / n, 5);
    EXPECT_LT(picks * 1000 / n, 80);

    for (int k = 0; k < 2000; ++k) {
        SetUpPass(f, 8);
        ClearBlock(g.m_passResult);
        g.ResolvePass();
        const PassResult& pr = g.m_passResult;
        EXPECT_EQ(pr.complete + pr.sack + pr.scramble + pr.intercepted, 0);
        EXPECT_TRUE(pr.penaltyCode == 0 || pr.penaltyCode == 1 || pr.penaltyCode == 11 || pr.penaltyCode == 33)
            << pr.penaltyCode;
        EXPECT_EQ(pr.pressure + pr.tightCoverage + pr.receiverOpen, 0);
    }
}

// A draw r falls in the first interval whose end passes it; empty intervals never hold one, and
// a draw at or past the total (a total of 0 draws 0) is held by none.
TEST(PassResolution, RunningWeightsFindTheIntervalOfADraw) {
    RunningWeights<5> few;
    const int fewWeights[5] = {0, 3, 0, 2, 0};
    for (int i = 0; i < 5; ++i) few.Add(i, fewWeights[i]);
    const int expected[6] = {1, 1, 1, 3, 3, 5};  // r = 0-5
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(few.IndexOf(r), expected[r]) << "r " << r;

    const int cases[][11] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9},  {0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0},
        {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5},  {0, 0, 0, 0, 179, 160, 150, 60, 60, 0, 0},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  {0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0}};
    for (const auto& weights : cases) {
        RunningWeights<11> running;
        for (int i = 0; i < 11; ++i) running.Add(i, weights[i]);
        for (int r = 0; r <= running.total; ++r) {
            int holder = 11, end = 0;
            for (int i = 0; i < 11 && holder == 11; ++i)
                if (r < (end += weights[i])) holder = i;
            EXPECT_EQ(running.IndexOf(r), holder) << "r " << r << " of total " << running.total;
        }
    }
}

// The same seed resolves the same pass.
TEST(PassResolution, Reproducible) {
    PassResult first{}, second{};
    for (PassResult* out : {&first, &second}) {
        GameFixture f(3);
        SetUpPass(f, 4);
        SeedRandom(77);
        f.g().ResolvePass();
        *out = f.g().m_passResult;
    }
    EXPECT_EQ(0, std::memcmp(&first, &second, sizeof first));
}

// Near its own goal line the passer throws the ball away instead of taking most sacks, and a
// completion or sack never leaves the ball outside the field.
TEST(PassResolution, OwnGoalLine) {
    GameFixture f(5);
    CGameWindowDlg& g = f.g();
    int throwAways = 0, safeties = 0;
    for (int k = 0; k < 3000; ++k) {
        SetUpPass(f, 2, 0, 97, 2, 8);
        ClearBlock(g.m_passResult);
        g.ResolvePass();
        const PassResult& pr = g.m_passResult;
        if (g.m_throwAwayForSafety) {
            ++throwAways;
            EXPECT_EQ(pr.sack, 0);
            EXPECT_EQ(pr.complete, 0);
            if (!pr.intercepted && !pr.scramble) {
                EXPECT_EQ(pr.incompletionKind, 1);
            }
        }
        safeties += pr.safety;
        ASSERT_GE(g.m_ballSpot, 0);
        ASSERT_LE(g.m_ballSpot, 100);
        if (pr.sack && !pr.safety && !pr.fumble) {
            EXPECT_LE(g.m_ballSpot, 99);
        }
    }
    EXPECT_GT(throwAways, 0);
    EXPECT_GT(safeties, 0);
}

// A passer brought down in his own end zone, or whose side falls on his loose ball there, has
// given up a safety and nothing else: no fumble is recorded or told.
TEST(PassResolution, ASafetyInTheEndZoneIsNoFumble) {
    GameFixture f(8);
    CGameWindowDlg& g = f.g();
    for (int e = 0; e < 92; ++e) {
        PlayerRecord& p = f.players[g.m_roster[e][kPlayer]];
        p.w[112] = 380;  // the linemen cannot hold anybody
        p.w[110] = 380;  // nor the passer the ball
        p.w[122] = p.w[126] = 620;
    }
    int sackSafeties = 0;
    for (int k = 0; k < 6000; ++k) {
        SeedRandom(k + 1);
        SetUpPass(f, 2, 0, 99, 2, 8);
        g.m_playText[0] = g.m_logLine[0] = 0;
        ClearBlock(g.m_pendingPenalty);
        g.PlayPass();
        const PassResult& pr = g.m_passResult;
        if (!pr.safety) continue;
        sackSafeties += pr.sack;
        ASSERT_EQ(pr.fumble, 0) << "throw " << k;
        ASSERT_EQ(Text(g.m_playText).find("fumbled"), std::string::npos) << g.m_playText;
    }
    EXPECT_GT(sackSafeties, 20);
}

// Outside the last minutes of the two halves the clock keeps running after a catch out of
// bounds (the run-off is charged); overtime is not the end of a half.
TEST(PassNarrative, OutOfBoundsStopsTheClockOnlyLateInAHalf) {
    struct Case {
        int period, minutes;
        bool stops;
    } cases[] = {{2, 1, true}, {4, 4, true}, {5, 4, false}, {3, 4, false}};
    for (const Case& c : cases) {
        GameFixture f(4);
        CGameWindowDlg& g = f.g();
        int checked = 0;
        for (int k = 0; k < 3000 && checked < 10; ++k) {
            SetUpPass(f, 1, 1, 40, 1, 10);
            g.m_period = c.period;
            g.m_minutes = c.minutes;
            ClearBlock(g.m_pendingPenalty);
            g.PlayPass();
            const PassResult& pr = g.m_passResult;
            if (!pr.complete || pr.intercepted || !pr.outOfBounds || pr.touchdown || pr.fumble || pr.penaltyCode)
                continue;
            ++checked;
            SCOPED_TRACE("period " + std::to_string(c.period));
            EXPECT_EQ(g.m_clockStopped, c.stops ? 1 : 0);
        }
        EXPECT_EQ(checked, 10) << "period " << c.period;
    }
}

// The narration of whole pass plays stays inside its buffers, even with the longest names.
TEST(PassNarrative, TextsAreBounded) {
    GameFixture f(9);
    CGameWindowDlg& g = f.g();
    for (LastNameSlot& n : f.lastNames) n.Set("Abcdefghijklmnopqrst");
    g.m_stormGame = g.m_coldGame = 1;
    for (int k = 0; k < 3000; ++k) {
        SetUpPass(f, k % 9, k % 2, 10 + k % 80, 1 + k % 4, 1 + k % 15);
        g.m_playText[0] = 0;
        g.m_defensePrepared = 1;
        ClearBlock(g.m_pendingPenalty);
        g.PlayPass();
        ASSERT_LT(std::strlen(g.m_playText), sizeof g.m_playText);
        ASSERT_LT(std::strlen(g.m_logLine), sizeof g.m_logLine);
        const PassResult& pr = g.m_passResult;
        // The play's own down: a play short of the line to gain adds a down.
        if (!(pr.fumble && pr.fumbleLost) && !pr.intercepted && pr.penaltyCode == 0) {
            int net = pr.sack ? pr.fumbleReturnYards - pr.sackYards
                : pr.scramble ? pr.scrambleYards + pr.fumbleReturnYards
                : pr.complete ? (pr.fumble ? pr.gain + pr.fumbleReturnYards : pr.gain)
                              : 0;
            if (net < pr.toGoBefore) EXPECT_EQ(pr.downAfter, pr.downBefore + 1);
            else EXPECT_EQ(pr.downAfter, 1);
        }
    }
}

// A false start stops the pass before anything is narrated; the play takes no time late in a half.
TEST(PassNarrative, DeadBallFoulEndsThePlay) {
    GameFixture f(1);
    CGameWindowDlg& g = f.g();
    int found = 0;
    for (int k = 0; k < 5000 && found < 3; ++k) {
        SetUpPass(f, 3, 0, 50, 2, 7);
        g.m_period = 4;
        g.m_minutes = 2;
        g.m_seconds = 30;
        g.m_playText[0] = 0;
        ClearBlock(g.m_pendingPenalty);
        g.PlayPass();
        if (g.m_passResult.penaltyCode != 1) continue;
        ++found;
        EXPECT_STREQ(g.m_playText, "");
        EXPECT_EQ(g.m_minutes * 60 + g.m_seconds, 150);
        EXPECT_EQ(g.m_passResult.complete + g.m_passResult.sack + g.m_passResult.scramble, 0);
    }
    EXPECT_EQ(found, 3);
}

// Applying a pass: the statistics of the players and the side, and the mended faults.
TEST(PassResult, Statistics) {
    GameFixture f(2);
    CGameWindowDlg& g = f.g();
    auto prepare = [&](int down, int toGo) {
        SetUpPass(f, 3, 0, 40, down, toGo);
        ClearBlock(g.m_passResult);
        PassResult& pr = g.m_passResult;
        pr.downBefore = pr.downAfter = down;
        pr.toGoBefore = pr.toGoAfter = toGo;
        pr.spotBefore = pr.spotAfter = 40;
        pr.target = 4;
        pr.coverDefender = 7;
        pr.rusher = 0;
        pr.secondRusher = 3;
        pr.blocker = 6;
        std::memset(g.m_totals, 0, sizeof g.m_totals);
        g.m_score[0] = g.m_score[1] = 0;
        return &pr;
    };
    {
        // An interception returned for a touchdown is a touchdown of the intercepting side.
        PassResult* pr = prepare(2, 6);
        pr->intercepted = 1;
        pr->ballDefender = 9;
        pr->interceptReturnTouchdown = 1;
        pr->interceptReturnYards = 60;
        pr->driveResult = 6;
        g.ApplyPassResult();
        EXPECT_GE(g.m_score[1], 6);  // six, and the try after it
        EXPECT_LE(g.m_score[1], 8);
        EXPECT_EQ(g.m_totals[1][kTotTouchdowns], 1);
        EXPECT_EQ(g.m_totals[0][kTotTouchdowns], 0);
        EXPECT_EQ(g.m_totals[0][kTotInterceptionsThrown], 1);
        EXPECT_EQ(g.Entry(g.m_defenseLineup[9])[kInterceptionTouchdowns], 1);
        EXPECT_EQ(g.m_kickoffPending, 1);  // the try is done and the kickoff set up
    }
    {
        // Third-down figures use the distance at the snap, not the one an enforcement left.
        PassResult* pr = prepare(3, 5);
        pr->complete = 1;
        pr->gain = 7;
        g.m_ballSpot = 33;
        g.m_toGo = 10;  // a 5-yard offensive foul enforced on top
        pr->firstDownByPenalty = 0;
        g.ApplyPassResult();
        EXPECT_EQ(g.m_totals[0][kTotThirdDownPlays], 1);
        EXPECT_EQ(g.m_totals[0][kTotThirdDownYardsToGo], 5);
        EXPECT_EQ(g.m_totals[0][kTotThirdDownConversions], 1);
    }
    {
        // A shared sack: half a sack each and an assist for the second rusher.
        PassResult* pr = prepare(1, 10);
        const int r1 = g.m_defenseLineup[0], r2 = g.m_defenseLineup[3];
        const int before1 = g.Entry(r1)[kSacksTenths], before2 = g.Entry(r2)[kSacksTenths];
        pr->sack = 1;
        pr->sackYards = 7;
        pr->sharedSack = 1;
        g.m_ballSpot = 47;
        g.ApplyPassResult();
        EXPECT_EQ(g.Entry(r1)[kSacksTenths] - before1, 5);
        EXPECT_EQ(g.Entry(r2)[kSacksTenths] - before2, 5);
        EXPECT_EQ(g.m_totals[0][kTotTimesSacked], 1);
        EXPECT_EQ(g.m_totals[0][kTotPassAttempts], 0);
        EXPECT_EQ(g.m_down, 2);
        EXPECT_EQ(g.m_toGo, 17);
    }
    {
        // A spike is a pass attempt of the passer and the side, but no target and no usage.
        PassResult* pr = prepare(1, 10);
        g.m_playType = 8;
        const int qb = g.m_offenseLineup[0], rc = g.m_offenseLineup[4];
        const int targets = g.Entry(rc)[kTargets], attempts = g.Entry(qb)[kPassAttempts];
        int uses = 0;
        for (int t = 0; t < 8; ++t) uses += g.m_passDistanceUses[0][t];
        g.ApplyPassResult();
        (void)pr;
        EXPECT_EQ(g.Entry(qb)[kPassAttempts], attempts + 1);
        EXPECT_EQ(g.Entry(rc)[kTargets], targets);
        EXPECT_EQ(g.m_totals[0][kTotPassAttempts], 1);
        int after = 0;
        for (int t = 0; t < 8; ++t) after += g.m_passDistanceUses[0][t];
        EXPECT_EQ(after, uses);
    }
    {
        // A fourth-down incompletion turns the ball over on downs.
        PassResult* pr = prepare(4, 3);
        pr->incompletionKind = 2;
        g.m_playText[0] = 0;
        g.ApplyPassResult();
        EXPECT_EQ(g.m_possession, 1);
        EXPECT_EQ(g.m_down, 1);
        EXPECT_EQ(g.m_driveResult, 2);
        EXPECT_NE(Text(g.m_playText).find("The ball goes over on downs."), std::string::npos);
        EXPECT_EQ(g.m_totals[0][kTotFourthDownPlays], 1);
        EXPECT_EQ(g.m_totals[0][kTotFourthDownConversions], 0);
    }
    {
        // A completion to the 6 for a first down leaves first and goal from the 6.
        PassResult* pr = prepare(2, 4);
        pr->complete = 1;
        pr->gain = 34;
        g.m_ballSpot = 6;
        g.ApplyPassResult();
        EXPECT_EQ(g.m_down, 1);
        EXPECT_EQ(g.m_toGo, 6);
        EXPECT_EQ(g.m_totals[0][kTotFirstDowns], 1);
    }
    {
        // An interception in the end zone credits nobody with a tackle.
        PassResult* pr = prepare(1, 10);
        pr->intercepted = 1;
        pr->interceptTouchback = 1;
        pr->interceptTackler = 4;
        g.m_ballSpot = 20;
        int tackles = 0;
        for (int s = 0; s < 11; ++s) tackles += g.Entry(g.m_offenseLineup[s])[kTackles];
        g.ApplyPassResult();
        int after = 0;
        for (int s = 0; s < 11; ++s) after += g.Entry(g.m_offenseLineup[s])[kTackles];
        EXPECT_EQ(after, tackles);
        EXPECT_EQ(g.m_possession, 1);
    }
}
