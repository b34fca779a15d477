// Field goals: the fake, the fouls before the snap, the block with its recovery and return,
// the success model, the miss, the text, the clock and the result.
#include "engine/GameWindowDlg.h"
#include "engine/KickHelpers.h"

using namespace spots;
using namespace kicks;

namespace {

// Ends the play on both the direct and the resumed path: a result carrying a penalty code goes to
// EnforcePenalty, one without is applied at once.
void FieldGoalTail(CGameWindowDlg& g) {
    if (g.m_fieldGoalResult.penaltyCode >= 1) g.EnforcePenalty();
    else g.ApplyFieldGoalResult();
}

// Success value (per mille) of a kick of D yards before the kicker's rating.
int BaseSuccess(int D) {
    // Each band counts down from its far end: 20 yards gives 961, 39 gives 731, 40 gives 756, 57
    // gives 461. The bands do not join smoothly, because the caller adds a different rating term
    // from 40 yards on.
    if (D < 30) return (29 - D) * 5 + 916;
    if (D < 40) return (39 - D) * 20 + 731;
    if (D < 50) return (49 - D) * 25 + 531;
    if (D < 58) return (57 - D) * 15 + 461;
    if (D < 70) return 200;
    return 0;
}

}  // namespace

// PlayFieldGoal decides the outcome and leaves it in m_fieldGoalResult; this method then routes it
// to a run or pass for a fake, or through the penalty step to the tail.
void CGameWindowDlg::ExecuteFieldGoal() {
    PlayFieldGoal();
    if (m_fieldGoalResult.fake == 1 || m_fieldGoalResult.fake == 2) {
        FakeSentence(*this, "They fake the field goal.\r\n");
        if (m_fieldGoalResult.fake == 1) ExecuteRunPlay();
        else ExecutePassPlay();
        return;
    }
    // On false the tail must not run here: ResumeFieldGoalAfterPenalty runs it once the penalty is
    // decided, and a second run would count the kick twice.
    if (!PenaltyBranch(1)) return;
    FieldGoalTail(*this);
}

// Works from the m_fieldGoalResult that PlayFieldGoal filled, so that block must stay untouched
// until the penalty choice is made.
void CGameWindowDlg::ResumeFieldGoalAfterPenalty() {
    PrintPenaltyDecision(m_fieldGoalResult.penaltyCode);
    FieldGoalTail(*this);
    FinishAfterPenaltyChoice();
}

// Settles the kick and writes its text and clock time, but leaves score, statistics, down and
// possession to ApplyFieldGoalResult. K is the kicking side and R the other.
void CGameWindowDlg::PlayFieldGoal() {
    FieldGoalResult& fg = m_fieldGoalResult;
    CLeagueLogic& L = m_logic;
    const int K = m_possession, R = 1 - K;

    ClearBlock(fg);
    // The after-values start as the present situation, so a path that returns early, such as a
    // foul before the kick, hands back the same down, distance and spot.
    fg.kickingSide = fg.possessionAfter = K;
    fg.downBefore = fg.downAfter = m_down;
    fg.toGoBefore = fg.toGoAfter = m_toGo;
    fg.spotBefore = fg.spotAfter = m_ballSpot;
    fg.runoffAfter = m_pendingRunoff;

    // A fake is drawn only when the user did not call this play; the draw of 0-99 makes FakeChance
    // a percentage.
    if (m_userCallThisPlay == 0 && L.RandomRange(0, 99) < FakeChance(*this, false)) m_fakeKick = 2;
    if (m_fakeKick != 0) {
        CallFake(*this, fg.fake, 2, 5, 12);
        return;
    }

    const int Pk = PenaltyFactor(*this, K), Pr = PenaltyFactor(*this, R);
    const int r0 = L.RandomRange(0, 999);
    // Running thresholds per mille, scaled by each side's penalty factor. With both factors at 50
    // they are 5, 7, 18, 22 and 30, so a draw of 6 gives code 42 against R and a draw of 30 or
    // more gives no foul.
    const int t1 = Pk * 5 / 50, t2 = t1 + Pr * 2 / 50, t3 = t2 + Pk * 11 / 50, t4 = t3 + Pr * 4 / 50,
              t5 = t4 + Pr * 8 / 50;
    int preSnap = 0, side = R;
    if (r0 < t1) {
        preSnap = 20;
        side = K;
    } else if (r0 < t2) preSnap = 42;
    else if (r0 < t3) {
        preSnap = 1;
        side = K;
    } else if (r0 < t4) preSnap = 43;
    else if (r0 < t5) preSnap = 10;
    if (preSnap) {
        AssessPenalty(side, preSnap);
        fg.penaltyCode = preSnap;
        if (preSnap == 20 || preSnap == 1) return;  // the kick is never attempted
    }

    const int snap = m_ballSpot;
    const int D = ToGoal(snap, K) + 17;
    // This one draw serves both the block and the kick. Blocks take its lowest values, which would
    // otherwise have been the surest successes.
    const int r = L.RandomRange(0, 999);
    LogRef(*this, K, m_offenseLineup[0]);
    Log(*this, " attempted a ");
    LogInt(*this, D);
    Log(*this, " yard field goal ");
    const int acc = GetEffectiveRating(0, 0, kAttrKickingAccuracy) * 100 / 114;
    int pow = GetEffectiveRating(0, 0, kAttrPlaceKickingPower) * 100 / 114;
    // Mark 2 makes RunPlay log a possession heading before the next series. The drive result set
    // below stands for a miss or a block, and a good kick replaces it.
    fg.seriesMark = 2;
    fg.driveResult = 10;
    m_rainEffect = m_windEffect = m_snowEffect = 0;

    const int C = ComputeCoverageEdge();
    const int T = ComputeSpecialTeamsEdge(1);
    // With C at 0 and T at 100 the limit is 10, a one per cent chance; C at 100 lowers it to 8. A
    // kick with a foul before the snap is never blocked.
    if (r < (10 - C / 50) * T / 100 && preSnap == 0) {
        fg.blocked = 1;
        // A ball knocked back past the kicking team's goal line is spotted at its 1: the spot
        // never leaves the field.
        int rest = Back(snap, K, L.RandomBell(11, 4, 3, 3));
        if (ToOwnGoal(rest, K) < 1) rest = K == 0 ? 99 : 1;
        const int k = L.RandomRange(0, 3);
        fg.blocker = L.RandomRange(0, 10);
        Log(*this, "and it was blocked by ");
        LogRef(*this, R, m_defenseLineup[fg.blocker]);
        Log(*this, ".\r\n");
        LogLineToTextAfterHeader(*this);
        WriteLogLine();
        StartLog(*this, "");
        // One block in four is recovered by the kicking side, yet the ball still goes over to R at
        // that spot with a first down.
        if (k == 0) {
            fg.recoverer = L.RandomRange(0, 1);
            LogRef(*this, K, m_offenseLineup[fg.recoverer]);
            Log(*this, " recovered the ball at the ");
            LogSpot(*this, rest);
            Log(*this, ".\r\n");
            fg.spotAfter = rest;
            ShowLog(*this);
            WriteLogLine();
            fg.possessionAfter = R;
            fg.downAfter = 1;
            fg.toGoAfter = ToGoFor(rest, R);
            fg.runoffAfter = 0;
            RunClock(L.RandomRange(5, 8));
        } else {
            fg.recoverer = L.RandomRange(0, 9);
            LogRef(*this, R, m_defenseLineup[fg.recoverer]);
            Log(*this, " recovered the ball at the ");
            LogSpot(*this, rest);
            int yards = L.RandomLongUpperTail(0, 20);
            if (yards < 0) yards = 0;
            const int dist = ToGoal(rest, R);
            // A return is cut off at the goal line: a draw of 15 with 12 yards to go becomes a
            // 12-yard touchdown.
            if (yards >= dist) {
                yards = dist;
                fg.blockReturnTouchdown = 1;
            }
            fg.blockReturnYards = yards;
            if (yards == 0 && !fg.blockReturnTouchdown) {
                Log(*this, ".\r\n");
            } else {
                Log(*this, " and returned the ball ");
                LogInt(*this, yards);
                Log(*this, fg.blockReturnTouchdown ? " yards for a touchdown!\r\n" : " yards.\r\n");
            }
            fg.spotAfter = Forward(rest, R, yards);
            ShowLog(*this);
            WriteLogLine();
            fg.runoffAfter = 0;
            RunClock(L.RandomRange(8, 11));
            fg.possessionAfter = R;
            if (!fg.blockReturnTouchdown) {
                fg.downAfter = 1;
                fg.toGoAfter = ToGoFor(fg.spotAfter, R);
            }
        }
        m_clockStopped = 1;
        return;
    }

    fg.runoffAfter = 0;
    RunClock(L.RandomRange(5, 8));
    m_clockStopped = 1;
    const int base = BaseSuccess(D);
    int S;
    // Short kicks depend on accuracy, and a surplus counts double: 120 adds 10, while 100 takes
    // off 5. The cap of 986 still leaves rolls of 993 and above as misses.
    if (D < 40) {
        int a1 = acc / 2 - 55;
        if (a1 > 0) a1 *= 2;
        S = base + a1;
        if (S > 986) S = 986;
    } else {
        // Long kicks depend on power: 120 adds 7. The result replaces pow, so the miss test
        // further down reads this adjusted figure for long kicks and the scaled rating for short
        // ones.
        pow = pow * 2 / 3 - 73;
        S = base + pow;
        if (S > 900) S = 900;
        if (D < 70 && S < 50) S = 50;
    }
    int roll = r;
    // Weather turns narrow successes into misses. With S at 700 a kick is good below 707; rain
    // moves rolls 701-706 up by 7, out of reach. Storm and snow do the same over wider ranges, and
    // a roll once moved is too high for the later tests.
    if (m_rainGame && roll > S && roll < S + 7) {
        roll += 7;
        m_rainEffect = 1;
    }
    if (m_stormGame && roll > S - 15 && roll < S + 7) {
        roll += 22;
        m_windEffect = 1;
    }
    if (m_snowGame && roll > S - 25 && roll < S + 7) {
        roll += 32;
        m_snowEffect = 1;
    }

    // Possession stays with the kicking side here, because SetUpKickoff later spots the ball for
    // the side in possession.
    if (roll < S + 7 && D < 70) {
        fg.good = 1;
        Log(*this, "and succeeded.\r\n");
        fg.driveResult = 8;
        fg.distance = D;
        fg.downAfter = 1;
        fg.toGoAfter = 10;
        LogLineToTextAfterHeader(*this);
        WriteLogLine();
        return;
    }
    const int q = L.RandomRange(0, 99);
    const char* miss;
    if (D < pow / 15 + 44) {
        miss = q < 50 ? "and missed wide to the left.\r\n" : "and missed wide to the right.\r\n";
    } else {
        // The chance of falling short grows with distance: 30 per cent at 45 yards, 50 at 50, and
        // a flat 80 from 56 on.
        const int shortChance = D < 56 ? D * 4 - 150 : 80;
        if (q < shortChance) miss = "and missed short of the crossbar.\r\n";
        else miss = L.RandomRange(1, 2) == 1 ? "and missed wide to the left.\r\n" : "and missed wide to the right.\r\n";
    }
    Log(*this, miss);
    LogLineToTextAfterHeader(*this);
    if (m_rainEffect) Show(*this, "He appeared to lose his footing on the wet field.\r\n");
    if (m_snowEffect) Show(*this, "He could not find his footing on the snowy field.\r\n");
    if (m_windEffect) Show(*this, "The wind certainly played havoc with that kick.\r\n");
    WriteLogLine();
    // The other side takes over seven yards behind the snap, but no nearer its own goal than its
    // 20. Side 0 defends the goal at 100, so its limit is 80, and side 1's is 20.
    int spot = Back(snap, K, 7);
    if (R == 0 && spot > 80) spot = 80;
    if (R == 1 && spot < 20) spot = 20;
    fg.spotAfter = spot;
    fg.possessionAfter = R;
    fg.downAfter = 1;
    fg.toGoAfter = ToGoFor(spot, R);
}

void CGameWindowDlg::ApplyFieldGoalResult() {
    FieldGoalResult& fg = m_fieldGoalResult;
    // The kicking side comes from the result, since m_possession is overwritten a few lines below.
    const int K = fg.kickingSide, R = 1 - K;
    m_marqueeHead[0] = m_marqueeBody[0] = 0;
    m_down = fg.downAfter;
    m_toGo = fg.toGoAfter;
    m_ballSpot = Clamp(fg.spotAfter, 0, 100);
    m_possession = fg.possessionAfter;
    m_pendingRunoff = fg.runoffAfter;
    m_driveResult = fg.driveResult;
    m_seriesMark = fg.seriesMark;

    GameRosterEntry& kicker = Entry(m_offenseLineup[0]);
    kicker[kFieldGoalsAttempted] += 1;
    if (fg.blockReturnTouchdown) {
        // The recoverer indexes the defence here, because the touchdown flag is set only when side
        // R recovers the block.
        const int scorer = m_defenseLineup[fg.recoverer];
        ScoringPrefix(*this, R);
        AppendFullName(*this, scorer);
        Box(*this, " ");
        BoxInt(*this, fg.blockReturnYards);
        Box(*this, " blocked field goal return.\r\n");
        WriteScoringLine(*this);
        AddPoints(*this, R, 6);
        m_totals[R][kTotTouchdowns] += 1;
        Entry(scorer)[kMiscTouchdowns] += 1;
        Entry(scorer)[kPoints] += 6;
        RunConversion();
        return;
    }
    if (fg.good) {
        ScoringPrefix(*this, K);
        AppendFullName(*this, m_offenseLineup[0]);
        Box(*this, " ");
        BoxInt(*this, fg.distance);
        Box(*this, " field goal.\r\n");
        WriteScoringLine(*this);
        kicker[kFieldGoalsMade] += 1;
        kicker[kPoints] += 3;
        if (fg.distance > kicker[kFieldGoalLong]) kicker[kFieldGoalLong] = fg.distance;
        AddPoints(*this, K, 3);
        SetUpKickoff();
    }
}
