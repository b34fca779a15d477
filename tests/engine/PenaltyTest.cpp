/*
 * Puts a foul on a hand-built play and checks what the engine makes of it, from the assessment to
 * the accept or decline decision. A test sets the game situation and the play's result block, and
 * AssessPenalty turns them into the pending penalty and its text. EnforcePenalty then applies that
 * penalty to the game, while StagePendingPenalty and DecidePenalty leave a verdict in the play's
 * result. Whatever the assessment reads, such as the foul spot, the clock and the ball, must be
 * set before it runs. Side 0 attacks toward spot 0 and side 1 toward spot 100.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameFixture.h"

int PenaltyTableSize();
bool PenaltyCodeExists(int code);

namespace {
// A run snapped from the situation, flagged with the given foul, as the narrative would see it.
void Flag(GameFixture& f, int possession, int spot, int down, int toGo, int side, int code, int endSpot = -1) {
    auto& g = f.g();
    f.Situation(possession, spot, down, toGo, 1, 10, 0);
    g.m_playKind = 0;
    g.m_passCall = 0;
    ClearBlock(g.m_runResult);
    g.m_runResult.spotBefore = spot;
    g.m_runResult.possessionBefore = possession;
    // The play is taken to have changed neither down nor distance, so a personal foul, which is
    // enforced on top of the play, starts from the same numbers as the snap.
    g.m_runResult.downAfter = down;
    g.m_runResult.toGoAfter = toGo;
    g.m_runResult.possessionAfter = possession;
    // Spot 0 is a goal line and a valid end spot, so only a negative value means that the ball
    // stays at the snap.
    if (endSpot >= 0) g.m_ballSpot = endSpot;
    g.AssessPenalty(side, code);
}
}  // namespace

TEST(Penalties, FiftySevenCodesEachEnforceWithinTheField) {
    EXPECT_EQ(PenaltyTableSize(), 57);
    // These 13 gaps in 1 to 70 leave the 57 codes of the table.
    for (int code : {25, 35, 36, 37, 38, 39, 51, 55, 65, 66, 67, 68, 69}) EXPECT_FALSE(PenaltyCodeExists(code));
    for (int code = 1; code <= 70; ++code) {
        if (!PenaltyCodeExists(code)) continue;
        for (int spot : {2, 50, 98}) {
            for (int side = 0; side < 2; ++side) {
                GameFixture f;
                // Set ahead of Flag, which assesses the foul at once; spot fouls are measured from
                // here.
                f.g().m_foulSpot = spot;
                Flag(f, 0, spot, 2, 7, side, code);
                f.g().EnforcePenalty();
                // Spots 0 and 100 are the goal lines, so even a foul at the 2 or the 98 has to
                // leave the ball in the field of play.
                EXPECT_GE(f.g().m_ballSpot, 1) << code;
                EXPECT_LE(f.g().m_ballSpot, 99) << code;
                EXPECT_LT(std::strlen(f.g().m_penaltyText), sizeof f.g().m_penaltyText);
            }
        }
    }
}

TEST(Penalties, AcceptedOutcomes) {
    struct Case {
        int possession, spot, down, toGo, side, code, endSpot;
        int spot2, down2, toGo2, firstDown;
    };
    const Case cases[] = {
        // Offside on first and 10 at side 1's own 30: first and 5 five yards on.
        {1, 30, 1, 10, 0, 10, -1, 35, 1, 5, 0},
        // A 5-yard defensive foul with 4 to go: first and 10.
        {1, 40, 3, 4, 0, 10, -1, 45, 1, 10, 1},
        // Inside the 10 the first down is goal to go.
        {1, 88, 2, 4, 0, 10, -1, 93, 1, 7, 1},
        // 15 yards with the ball 8 yards from the goal: half the distance, 4 yards.
        {0, 8, 1, 8, 1, 16, -1, 4, 1, 4, 0},
        // A 10-yard offensive foul from the offence's own 6: 3 yards.
        {1, 6, 1, 10, 1, 5, -1, 3, 1, 13, 0},
        // Offside on a run snapped 3 yards from the goal: walked off from the snap spot, 1 yard.
        {0, 3, 1, 3, 1, 10, 0, 2, 1, 2, 0},
    };
    for (const Case& c : cases) {
        GameFixture f;
        Flag(f, c.possession, c.spot, c.down, c.toGo, c.side, c.code, c.endSpot);
        const PendingPenalty& p = f.g().m_pendingPenalty;
        EXPECT_EQ(p.acceptedSpot, c.spot2) << c.code << " at " << c.spot;
        EXPECT_EQ(p.acceptedDown, c.down2) << c.code << " at " << c.spot;
        EXPECT_EQ(p.acceptedToGo, c.toGo2) << c.code << " at " << c.spot;
        // The personal foul at the 8 expects 0 although it is first and 4 afterwards: the play
        // itself already left a first down, so the penalty did not give it.
        EXPECT_EQ(p.firstDownByPenalty, c.firstDown) << c.code << " at " << c.spot;
    }
}

TEST(Penalties, UntimedDownOnlyAfterAnAcceptedDefensiveFoulAtTheEndOfAHalf) {
    struct Case {
        const char* name;
        int period, side, code;
        bool untimed;
    };
    const Case cases[] = {{"defensive offside at the end of the half", 2, 1, 10, true},
                          {"defensive offside at the end of the fourth quarter", 4, 1, 10, true},
                          {"defensive offside at the end of overtime", 5, 1, 10, true},
                          {"defensive offside at the end of the first quarter", 1, 1, 10, false},
                          {"defensive offside at the end of the third quarter", 3, 1, 10, false},
                          {"offensive illegal formation at the end of the game", 4, 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        auto& g = f.g();
        Flag(f, 0, 40, 2, 5, c.side, c.code);
        g.m_period = c.period;
        g.m_minutes = g.m_seconds = 0;
        // Flag assessed the foul with 10:00 left in the first quarter. The untimed down depends on
        // period and clock, so the foul is assessed again at 0:00.
        g.AssessPenalty(c.side, c.code);
        EXPECT_EQ(g.m_pendingPenalty.untimedDown, c.untimed ? 1 : 0);
        g.EnforcePenalty();
        g.CheckEndOfPeriod();
        EXPECT_EQ(g.m_phase == 2, !c.untimed) << c.period;
        // An untimed down shows as one second on the clock, which keeps the period from ending.
        EXPECT_EQ(g.m_seconds, c.untimed ? 1 : 0);
    }
}

TEST(Penalties, HoldingInTheOwnEndZoneIsASafety) {
    GameFixture f;
    auto& g = f.g();
    // Side 0's own goal line is at 100. The foul spot makes the safety, not the ball, which lies
    // at 98.
    g.m_foulSpot = 100;
    Flag(f, 0, 96, 1, 10, 0, 3, 98);
    EXPECT_EQ(g.m_pendingPenalty.safety, 1);
    EXPECT_NE(std::string(g.m_penaltyText).find("Safety called on penalty in end zone"), std::string::npos);
    g.EnforcePenalty();
    EXPECT_EQ(g.m_score[1], 2);
    EXPECT_EQ(g.m_kickoffPending, 1);
    // The free kick is from side 0's own 20, which is 100 - 20 = 80.
    EXPECT_EQ(g.m_ballSpot, 80);
}

TEST(Penalties, ComputerDecisions) {
    {
        // An offensive foul on a touchdown run: the defence voids the play.
        GameFixture f;
        Flag(f, 0, 5, 1, 5, 0, 5);
        // Before the decision penaltyCode holds the foul's code; afterwards it holds the verdict:
        // 0 declined, 1 accepted in place of the play, 2 enforced on top of it.
        f.g().m_runResult.penaltyCode = 5;
        f.g().m_runResult.touchdown = 1;
        f.g().StagePendingPenalty(5);
        f.g().DecidePenalty(5);
        EXPECT_EQ(f.g().m_runResult.penaltyCode, 1);
    }
    {
        // Offside on a run that gained 20: the offence declines.
        GameFixture f;
        Flag(f, 1, 30, 1, 10, 0, 10);
        auto& r = f.g().m_runResult;
        r.penaltyCode = 10;
        // Declining leaves first and 10 at the 50; accepting would give only first and 5 at the
        // 35.
        r.spotAfter = 50;
        r.downAfter = 1;
        r.toGoAfter = 10;
        f.g().StagePendingPenalty(5);
        f.g().DecidePenalty(5);
        EXPECT_EQ(r.penaltyCode, 0);
    }
    {
        // A personal foul by the defence after a first-down run is enforced on top of it.
        GameFixture f;
        auto& r = f.g().m_runResult;
        f.Situation(1, 40, 3, 5, 1, 10, 0);
        // Filled by hand because Flag would copy third and 5 into the result, while this run has
        // to end in a first down.
        ClearBlock(r);
        r.spotBefore = 40;
        r.possessionBefore = 1;
        r.possessionAfter = 1;
        r.downAfter = 1;
        r.toGoAfter = 10;
        r.spotAfter = 52;
        f.g().m_ballSpot = 52;
        f.g().AssessPenalty(0, 16);
        // 15 yards from the end of the run at 52, not from the snap at 40.
        EXPECT_EQ(f.g().m_pendingPenalty.acceptedSpot, 67);
        EXPECT_EQ(f.g().m_pendingPenalty.acceptedDown, 1);
        EXPECT_EQ(f.g().m_pendingPenalty.acceptedToGo, 10);
        r.penaltyCode = 16;
        f.g().StagePendingPenalty(5);
        f.g().DecidePenalty(5);
        EXPECT_EQ(r.penaltyCode, 2);
    }
    {
        GameFixture f;
        // No foul is assessed here: the decision gets only the flags of a re-kick foul by the
        // kicking side. The argument 2 goes with the kickoff result, as 5 does with the run.
        f.g().m_kickoffResult.penaltyCode = 56;
        f.g().m_pendingPenalty.offensiveFoul = 1;
        f.g().m_pendingPenalty.reKick = 1;
        f.g().DecidePenalty(2);
        EXPECT_EQ(f.g().m_kickoffResult.penaltyCode, 1);
    }
}

TEST(Penalties, EjectionTextStaysInItsBufferAndTheEjectedPlayerIsOut) {
    int ejections = 0;
    // Whether a foul brings an ejection varies with the seed, so seeds are tried until three have
    // turned up.
    for (unsigned seed = 1; seed < 400 && ejections < 3; ++seed) {
        GameFixture f(seed);
        auto& g = f.g();
        // Wide names and a four-letter abbreviation make the texts long, to strain the buffers
        // checked below.
        std::snprintf(g.m_sideAbbrev[0], 5, "WWWW");
        for (auto& n : f.lastNames) n.Set("Wwwwwwwwwwwwwwwwwww");
        f.Situation(0, 50, 1, 10);
        g.SetPlayingTimePolicy();
        g.CallOffensivePlay();
        // Whatever play was called, it is turned into a run before the line-ups are picked.
        g.m_playKind = 0;
        g.m_passCall = 0;
        g.AssignOffensivePersonnel();
        g.AssignDefensivePersonnel();
        g.AssessPenalty(0, 15);
        if (std::string(g.m_penaltyText).find("was ejected") == std::string::npos) continue;
        ++ejections;
        int out = 0;
        // An ejection sets the player's condition to 0, and exactly one of the eleven may have it.
        for (int s = 0; s < 11; ++s) out += g.m_roster[g.m_offenseLineup[s]][kCondition] == 0;
        EXPECT_EQ(out, 1);
        g.PrintPenaltyDecision(1);
        EXPECT_LT(std::strlen(g.m_playText), sizeof g.m_playText);
        // The ejected player is never picked again.
        for (int k = 0; k < 20; ++k) {
            g.AssignOffensivePersonnel();
            for (int s = 1; s < 11; ++s) EXPECT_GT(g.m_roster[g.m_offenseLineup[s]][kCondition], 0);
        }
    }
    // Without this the test would pass even if no seed had produced an ejection.
    EXPECT_GT(ejections, 0);
}
