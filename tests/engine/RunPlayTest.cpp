#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameFixture.h"
#include "league/Random.h"

TEST(RunResolution, GoalLinesAndLossLimits) {
    int touchdowns = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        int type = seed % 8;
        f.Situation(1, 98, 1, 2);
        f.RunSnap(type);
        g.ResolveRun();
        const RunResult& r = g.m_runResult;
        if (r.touchdown) {
            ++touchdowns;
            EXPECT_EQ(r.yards, 2);
        }
        bool endRun = type == 0 || type == 7;
        if (!r.touchdown) {
            EXPECT_GE(r.yards, endRun ? -12 : -3);
        }
        EXPECT_GE(r.carrier, 0);
        EXPECT_LE(r.carrier, 5);
        EXPECT_GE(r.tackler, 0);
        EXPECT_LE(r.tackler, 10);
    }
    EXPECT_GT(touchdowns, 0);
}

TEST(RunResolution, SafetyOrDownedAtTheOne) {
    int safeties = 0, downed = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        f.Situation(0, 99, 1, 10);
        f.RunSnap(3);
        g.ResolveRun();
        const RunResult& r = g.m_runResult;
        if (r.penaltyCode == 1 || r.penaltyCode == 11 || r.penaltyCode == 20 || r.penaltyCode == 33) continue;
        if (r.safety) {
            ++safeties;
            EXPECT_EQ(r.penaltyCode, 0);
        }
        if (!r.safety && !r.fumble && r.endSpot == 99 && r.yards == 0) ++downed;
        if (!r.safety) {
            EXPECT_LE(r.endSpot, 99);
        }
    }
    EXPECT_GT(safeties, 0);
    EXPECT_GT(downed, safeties);  // downed at the one eight times in nine
}

TEST(RunResolution, KneelDownIsQuietAndSafe) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        f.Situation(0, 50, 1, 10, 4, 0, 30);
        f.RunSnap(8);
        g.m_runResult = RunResult{};
        g.ExecuteRunPlay();
        const RunResult& r = g.m_runResult;
        EXPECT_EQ(r.carrier, 0);
        EXPECT_EQ(r.fumble, 0);
        EXPECT_EQ(r.penaltyCode, 0);
        EXPECT_LE(r.yards, 3);
        EXPECT_GE(r.keyBlockerDrawn, 1);  // weighed as an inside run: never read past the table
        EXPECT_LE(r.keyBlockerDrawn, 10);
        EXPECT_EQ(g.Entry(g.m_offenseLineup[0])[kRushAttempts], 1);
        EXPECT_EQ(g.m_rushByDirection[0][3][0], 1);
        EXPECT_EQ(g.m_marqueeHead[0], 0);
        for (int s = 0; s < 11; ++s) EXPECT_EQ(g.Entry(g.m_defenseLineup[s])[kTackles], 0);
        g.CheckInjuries();  // never after a kneel-down
        EXPECT_EQ(std::string(g.m_playText).find("injured"), std::string::npos);
    }
}

// The yardage draw weighs its tails with the carrier's power and breakaway, not with the
// teams' foul tendencies: those only decide the penalty, so a run without a flag gains the same
// whatever they are.
TEST(RunResolution, FoulTendenciesLeaveTheYardageAlone) {
    int compared = 0;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        int yards[2] = {}, code[2] = {};
        const int tendency[2] = {20, 80};
        for (int k = 0; k < 2; ++k) {
            GameFixture f(seed);
            for (TeamRecord& t : f.teams) t.w[1232] = t.w[1233] = tendency[k];
            f.Situation(seed % 2, 50, 1 + seed % 3, 10);
            f.RunSnap(seed % 8);
            f.g().ResolveRun();
            yards[k] = f.g().m_runResult.yards;
            code[k] = f.g().m_runResult.penaltyCode;
        }
        if (code[0] != 0 || code[1] != 0) continue;
        ++compared;
        ASSERT_EQ(yards[0], yards[1]) << "seed " << seed;
    }
    EXPECT_GT(compared, 300);
}

// Third- and fourth-down figures count the distance at the snap, even when a foul enforced on
// top of the run has changed it: 3rd and 4, a run of 5 is a conversion.
TEST(RunPlay, DownFiguresUseTheDistanceAtTheSnap) {
    for (int down : {3, 4}) {
        GameFixture f(3);
        auto& g = f.g();
        f.Situation(1, 40, down, 4);
        f.RunSnap(3);
        RunResult& r = g.m_runResult;
        ClearBlock(r);
        r.downBefore = down;
        r.toGoBefore = 4;
        r.spotBefore = 40;
        r.possessionBefore = 1;
        r.yards = 5;
        r.penaltyCode = 2;  // enforced on top: the offence's foul moved the chains back
        g.m_down = 1;
        g.m_toGo = 25;
        g.ApplyRunResult();
        const int* T = g.m_totals[1];
        SCOPED_TRACE("down " + std::to_string(down));
        EXPECT_EQ(T[down == 3 ? kTotThirdDownPlays : kTotFourthDownPlays], 1);
        EXPECT_EQ(T[down == 3 ? kTotThirdDownConversions : kTotFourthDownConversions], 1);
        EXPECT_EQ(T[kTotThirdDownYardsToGo], down == 3 ? 4 : 0);
    }
}

// A fumble the offence recovers may be advanced in the second period as in the first; only the
// last two minutes of a half (and fourth down) keep it where it fell.
TEST(RunResolution, OffensiveFumbleReturnsOnlyStopLateInAHalf) {
    struct Case {
        int period, minutes;
        bool advanced;
    } cases[] = {{1, 10, true}, {2, 10, true}, {2, 1, false}, {4, 1, false}, {5, 1, false}};
    for (const Case& c : cases) {
        int recoveries = 0, advanced = 0;
        GameFixture f(1);
        for (PlayerRecord& p : f.players) p.w[110] = 375;  // butterfingers all round
        f.g().m_stormGame = 1;
        for (unsigned seed = 1; seed <= 4000; ++seed) {
            SeedRandom(seed);
            f.Situation(1, 40, 1, 10, c.period, c.minutes);
            f.RunSnap(3);
            f.g().ResolveRun();
            const RunResult& r = f.g().m_runResult;
            if (!r.fumble || r.fumbleLost) continue;
            ++recoveries;
            advanced += r.fumbleReturnYards > 0;
        }
        SCOPED_TRACE("period " + std::to_string(c.period) + ", " + std::to_string(c.minutes) + " minutes");
        EXPECT_GT(recoveries, 20);
        if (c.advanced) EXPECT_GT(advanced, 0);
        else EXPECT_EQ(advanced, 0);
    }
}

TEST(RunPlay, FourthDownShortTurnsTheBallOver) {
    int checked = 0;
    for (unsigned seed = 1; seed <= 300 && checked < 5; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        f.Situation(1, 40, 4, 15);
        f.RunSnap(3);
        g.ExecuteRunPlay();
        const RunResult& r = g.m_runResult;
        if (r.penaltyCode != 0 || r.fumble || r.touchdown || r.yards >= 15) continue;
        ++checked;
        EXPECT_EQ(g.m_possession, 0);
        EXPECT_EQ(g.m_down, 1);
        EXPECT_EQ(g.m_driveResult, kDriveDowns);
        EXPECT_NE(std::string(g.m_playText).find("The ball goes over on downs.\r\n"), std::string::npos);
        EXPECT_EQ(g.m_totals[1][kTotFourthDownPlays], 1);
        EXPECT_EQ(g.m_totals[1][kTotFourthDownConversions], 0);
    }
    EXPECT_GT(checked, 0);
}

TEST(RunPlay, TouchdownScoresAndSetsUpTheKickoff) {
    int scored = 0;
    for (unsigned seed = 1; seed <= 200 && scored < 3; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        f.Situation(0, 1, 1, 1, 2, 8, 0);
        f.RunSnap(4);
        g.ExecuteRunPlay();
        if (!g.m_runResult.touchdown || g.m_runResult.penaltyCode != 0) continue;
        ++scored;
        EXPECT_GE(g.m_score[0], 6);
        EXPECT_LE(g.m_score[0], 8);
        EXPECT_EQ(g.m_periodPoints[0][2], g.m_score[0]);
        EXPECT_EQ(g.m_kickoffPending, 1);
        EXPECT_EQ(g.m_ballSpot, 70);
        EXPECT_EQ(g.m_driveResult, kDriveTouchdown);
        EXPECT_NE(std::string(g.m_playText).find(" and a touchdown!"), std::string::npos);
    }
    EXPECT_GT(scored, 0);
}

TEST(Tries, ComputerTwoPointDecision) {
    struct Case {
        int margin, period;
        bool alwaysGo;
        bool neverGo;
    };
    const Case cases[] = {{1, 4, true, false},  {-2, 4, true, false},  {7, 4, false, true},  {-5, 4, true, false},
                          {-5, 3, false, true}, {-12, 4, true, false}, {-10, 3, false, true}};
    for (const Case& c : cases) {
        int go = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            GameFixture f(seed);
            auto& g = f.g();
            f.Situation(0, 2, 1, 10, c.period, 5, 0);
            g.m_score[0] = 20 + c.margin;
            g.m_score[1] = 20;
            go += g.ComputerGoesForTwo();
        }
        if (c.alwaysGo) {
            EXPECT_EQ(go, 40) << c.margin;
        }
        if (c.neverGo) {
            EXPECT_EQ(go, 0) << c.margin;
        }
    }
}

TEST(Tries, ComputerDecidedTryUsesTheComputersLineup) {
    GameFixture f;
    auto& g = f.g();
    // Side 1 scored to lead by one late; its user asked the coach to decide the try.
    f.Situation(1, 100, 1, 10, 4, 5, 0);
    g.m_score[1] = 21;
    g.m_score[0] = 20;
    g.SetPlayingTimePolicy();
    for (int s = 0; s < 6; ++s) g.m_lastUserSkillPlayers[s] = s;  // remembered entries of side 0
    g.m_userTeamIsSide1 = 1;
    g.m_userCallsPlays = 1;
    g.m_watched = 1;
    g.m_userCalledOffense = 0;
    g.m_playKind = 2;
    g.ContinueConversionAfterCall();
    for (int s = 0; s < 11; ++s) EXPECT_EQ(g.EntrySide(g.m_offenseLineup[s]), 1) << s;
    for (int s = 0; s < 11; ++s) EXPECT_EQ(g.EntrySide(g.m_defenseLineup[s]), 0) << s;
    EXPECT_NE(std::string(g.m_playText).find("Conversion Attempt: AWY"), std::string::npos);
    EXPECT_EQ(g.m_kickoffPending, 1);
    EXPECT_EQ(g.m_ballSpot, 30);
}

TEST(Tries, ExtraPointIsCreditedToTheKicker) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 0, 1, 10, 2, 5, 0);
    g.m_score[0] = 6;
    g.SetPlayingTimePolicy();
    g.RunConversion();
    int kicker = g.Depth(0, kPlaceKickerRole);
    EXPECT_EQ(g.m_roster[kicker][kExtraPointsAttempted], 1);
    EXPECT_EQ(g.m_score[0], 6 + g.m_roster[kicker][kExtraPointsMade]);
    EXPECT_EQ(g.m_ballSpot, 70);
    EXPECT_EQ(g.m_kickoffPending, 1);
}

TEST(Injuries, EveryGameWeighsItsPlayersAsTheyStand) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    f.RunSnap(3);
    g.CheckInjuries();  // the fixture's players are seldom hurt
    // By the next game every player has been hurt thousands of times: its first play hurts one.
    for (auto& p : f.players) p.w[PlayerRecord::kCareerInjuries] = 5000;
    g.ResetGameState();
    f.Situation(0, 50, 1, 10);
    f.RunSnap(3);
    g.m_playText[0] = 0;
    g.CheckInjuries();
    EXPECT_NE(std::string(g.m_playText).find("was injured"), std::string::npos);
}

// The injury check keeps an upper bound of every dressed player's injury word to pass over quiet
// plays; a man it hurts gains a career injury (and maybe a worse type), which must lift the bound
// past his new word, or later plays would be passed over that could hurt someone.
TEST(Injuries, TheKeptBoundStaysAboveTheHurtMansNewWord) {
    int raised = 0;
    for (unsigned seed = 1; seed <= 50 && raised < 3; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        for (auto& p : f.players) p.w[PlayerRecord::kCareerInjuries] = 5000;
        f.Situation(0, 50, 1, 10);
        f.RunSnap(3);
        g.CheckInjuries();
        bool hurt = false;
        for (auto& p : f.players) hurt |= p.w[PlayerRecord::kCareerInjuries] == 5001;
        if (!hurt) continue;
        ++raised;
        EXPECT_GT(g.LargestInjuryWord(), 5000);
        EXPECT_GE(g.m_injuryWordBound, g.LargestInjuryWord());
    }
    EXPECT_GT(raised, 0);
}

TEST(Injuries, UnknownInjuryTypesAreNotReadPastTheCatalogue) {
    int injuries = 0;
    for (unsigned seed = 1; seed <= 3000 && injuries < 5; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        for (auto& p : f.players) {
            p.w[16] = 99;
            p.w[15] = 40;
        }
        f.Situation(0, 50, 1, 10);
        f.RunSnap(3);
        g.m_playText[0] = 0;
        g.CheckInjuries();
        if (std::string(g.m_playText).find("was injured") == std::string::npos) continue;
        ++injuries;
        bool recorded = false;
        for (auto& p : f.players)
            if (p.w[16] != 99) {
                recorded = true;
                EXPECT_GE(p.w[16], 1);
                EXPECT_LE(p.w[16], 3);
            }
        EXPECT_TRUE(recorded || std::string(g.m_playText).find("toughing it out") != std::string::npos);
    }
    EXPECT_GT(injuries, 0);
}
