// Kickoffs, free kicks after a safety and onside kicks: the kick, the return, the fouls,
// the text, the clock and the result.
#include "engine/GameWindowDlg.h"
#include "engine/KickHelpers.h"

using namespace spots;
using namespace kicks;

namespace {

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Only fills the log line, with the kicking side first whatever the score. The caller writes it
// out.
void ScoreLine(CGameWindowDlg& g, int kicker) {
    if (!g.m_buildText) return;
    const int receiver = 1 - kicker;
    SET_TEXT(g.m_logLine, "\r\nScore: ");
    APPEND(g.m_logLine, g.m_sideName[kicker]);
    APPEND(g.m_logLine, " ");
    APPEND_INT(g.m_logLine, g.m_score[kicker]);
    APPEND(g.m_logLine, ", ");
    APPEND(g.m_logLine, g.m_sideName[receiver]);
    APPEND(g.m_logLine, " ");
    APPEND_INT(g.m_logLine, g.m_score[receiver]);
    APPEND(g.m_logLine, ".\r\n");
}

// The code is read before the penalty is enforced. A code of 1 leaves another kickoff pending and
// skips ApplyKickoffResult, so neither possession nor return credits come from this kick.
void KickoffTail(CGameWindowDlg& g) {
    const int w = g.m_kickoffResult.penaltyCode;
    if (w >= 1) g.EnforcePenalty();
    if (w == 1) {
        g.m_kickoffPending = 1;
        return;
    }
    g.ApplyKickoffResult();
}

// A foul on an onside kick always leads to another kickoff, and the recovery is not applied.
void OnsideTail(CGameWindowDlg& g) {
    if (g.m_onsideResult.penaltyCode >= 1) {
        g.EnforcePenalty();
        g.m_kickoffPending = 1;
        return;
    }
    g.ApplyOnsideKickResult();
}

// The computer's onside decision; the first rule that holds calls it.
bool ComputerOnside(CGameWindowDlg& g, int M) {
    CLeagueLogic& L = g.m_logic;
    const bool q4 = g.m_period == 4;
    const int m = g.m_minutes, s = g.m_seconds;
    // The draw stands first in the condition, so it is used up even when the score rules the kick
    // out. Moving it behind the other tests would shift the random sequence that follows. The odds
    // are about two in three.
    if (L.RandomRange(0, 2) < 2 && Between(M, -22, -15) && q4 && m < 6) return true;
    if (L.RandomRange(0, 4) < 4 && Between(M, -14, -8) && q4 && m < 3) return true;
    const int to = g.m_timeOuts[g.m_possession];
    // Behind by 1 to 7, the choice depends on the clock and the time-outs left. At 1:45 with one
    // time-out the answer is yes, with two it is no; below 1:30 the time-outs no longer matter.
    if (Between(M, -7, -1) && q4 && m < 3 && (to == 0 || (to == 1 && m < 2) || m == 0 || (m == 1 && s < 30)))
        return true;
    // This also gives a second chance to a side behind by 15 to 22 that failed the first draw.
    // Here the draw comes last and is made only when score and clock fit.
    return M <= -15 && q4 && m < 12 && L.RandomRange(0, 99) < 13;
}

}  // namespace

void CGameWindowDlg::ExecuteKickoff() {
    PlayKickoff();
    // PlayKickoff returns early with this flag set, before a normal kick is played, but with the
    // units lined up and the texts cleared. PlayOnsideKick does neither itself and relies on that.
    if (m_kickoffResult.onside == 1) {
        ExecuteOnsideKick();
        return;
    }
    // When PenaltyBranch returns false the play stops here, and ResumeKickoffAfterPenalty runs the
    // same tail once the decision is made.
    if (!PenaltyBranch(2)) return;
    KickoffTail(*this);
}

void CGameWindowDlg::ResumeKickoffAfterPenalty() {
    PrintPenaltyDecision(m_kickoffResult.penaltyCode);
    KickoffTail(*this);
    FinishAfterPenaltyChoice();
}

void CGameWindowDlg::ExecuteOnsideKick() {
    PlayOnsideKick();
    if (!PenaltyBranch(3)) return;
    OnsideTail(*this);
}

void CGameWindowDlg::ResumeOnsideKickAfterPenalty() {
    PrintPenaltyDecision(m_onsideResult.penaltyCode);
    OnsideTail(*this);
    FinishAfterPenaltyChoice();
}

void CGameWindowDlg::PlayKickoff() {
    KickoffResult& kr = m_kickoffResult;
    CLeagueLogic& L = m_logic;
    const int K = m_possession, R = 1 - K;
    const int M = m_score[K] - m_score[R];

    // These two values survive the clearing because an onside call leaves before they are set
    // again below.
    const int keepDown = kr.downAfter, keepToGo = kr.toGoAfter;
    ClearBlock(kr);
    kr.downAfter = keepDown;
    kr.toGoAfter = keepToGo;
    kr.kickingSide = kr.possessionAfter = K;
    kr.runoffBefore = m_pendingRunoff;
    kr.spotBefore = kr.spotAfter = m_ballSpot;

    AssignKickoffUnit();
    AssignKickReturnUnit();
    MarkGameParticipants();

    m_logLine[0] = 0;
    m_playText[0] = 0;
    m_untimedDown = 0;
    m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
    m_clockEvent = 0;
    kr.seriesMark = 2;
    m_kickoffPending = 0;
    m_kickedOff = 1;

    // The receiving team's hands team.
    if (m_userCalledDefense == 0) {
        const bool q4 = m_period == 4;
        // The same margins and minutes as in ComputerOnside, without its odds or time-outs.
        // Expecting an onside kick halves the mean and spread of a normal return, but cuts the
        // kickers' chance of recovering an onside one.
        m_expectOnside = q4 &&
                ((Between(M, -22, -15) && m_minutes < 6) || (Between(M, -14, -8) && m_minutes < 3) ||
                 (Between(M, -7, -1) && m_minutes < 3))
            ? 1
            : 0;
    } else {
        m_expectOnside = m_userReturnType;
    }

    bool onside = false;
    // A user's call is final either way. The computer tries an onside kick only from spots 21 to
    // 79, which rules out a free kick from the 20.
    if (m_userCalledOffense == 1) onside = m_userKickType == 1;
    else if (m_ballSpot > 20 && m_ballSpot < 80) onside = ComputerOnside(*this, M);
    if (onside) {
        kr.onside = 1;
        return;
    }

    m_down = kr.downAfter = 1;
    m_toGo = kr.toGoAfter = 10;
    const int Pk = PenaltyFactor(*this, K), Pr = PenaltyFactor(*this, R);
    // With a team word of 50 the factor is 50 * 10 / 25 + 30 = 50, and 50 * 7 / 50 gives 7 chances
    // in 1000.
    if (L.RandomRange(0, 999) < Pk * 7 / 50) {
        AssessPenalty(K, 56);
        kr.penaltyCode = 56;
    }

    if (m_period == 1 && m_minutes == 15) StartLog(*this, "\r\n");
    else ScoreLine(*this, K);
    WriteLogLine();

    // Distance; a ball past the goal line lands in the end zone (negative yards to the goal).
    const int kickSpot = m_ballSpot;
    const int r = L.RandomRange(0, 999);
    const int H = GetEffectiveRating(0, 0, kAttrKickoffHangTime);
    int distance;
    bool touchback = false;
    const int toGoal = ToGoal(kickSpot, K);
    // The high kick: about 71 to 79 yards, as both sides of the bell are capped at one band of 4.
    // Past the goal line it is a touchback at once.
    if (r < H + 22) {
        distance = L.RandomBell(75, 4, 1, 1);
        if (distance > toGoal) touchback = true;
        if (distance - toGoal > 9) distance = toGoal + 9;
    } else {
        const int D = GetEffectiveRating(0, 0, kAttrKickoffDistance);
        distance = L.RandomBell(D / 31 + 62, 7, 2, 2);
        // An ordinary kick is a certain touchback only when more than 9 yards deep. From 65 yards
        // out, 76 yards is cut to 74, which keeps the landing spot inside the end zone.
        if (distance - toGoal > 9) {
            touchback = true;
            distance = toGoal + 9;
        }
    }
    StartLog(*this, "");
    LogRef(*this, K, m_offenseLineup[0]);
    Log(*this, " kicked off ");
    LogInt(*this, distance);
    Log(*this, " yards from the ");
    LogSpot(*this, kickSpot);
    ShowLog(*this);

    // The landing spot stays unclamped, because a return from the end zone is measured from where
    // the ball came down.
    const int landing = Forward(kickSpot, K, distance);
    kr.spotAfter = landing;
    m_ballSpot = Clamp(landing, 0, 100);
    // A ball five or more yards deep is still downed about two times in three.
    if (!touchback && (landing < -4 || landing > 104) && L.RandomRange(0, 2) != 1) touchback = true;

    if (touchback) {
        Log(*this, ". Touchback.\r\n");
        Show(*this, ". Touchback.\r\n");
        kr.spotAfter = K == 0 ? 20 : 80;
        kr.possessionAfter = R;
        WriteLogLine();
        // Leaving here skips the return and the clock, so a touchback runs no time off.
        return;
    }
    Log(*this, ".\r\n");
    Show(*this, ".\r\n");
    WriteLogLine();

    // The return.
    const int returnerSlot = L.RandomRange(0, 99) < 70 ? 10 : 9;
    kr.returner = returnerSlot;
    const int returnerEntry = m_defenseLineup[returnerSlot];
    const int a = GetEffectiveRating(1, returnerSlot, kAttrKickReturns) * 4 / 5;
    const int f = GetEffectiveRating(1, returnerSlot, kAttrAvoidFumbles) * 4 / 5;
    const int C = ComputeCoverageEdge();
    const int T = ComputeSpecialTeamsEdge(1);
    // With a = 100, C = 40 and T = 100 the mean is (5 + 18 - 2) * 100 / 100 = 21 and the spread 1
    // + 6 - 1 = 6. If an onside kick was expected they become 10 and 3, and the spread is then
    // raised to 4.
    int mean = Clamp(((a / 20 + 18) - C / 20) * T / 100, 12, 40);
    int spread = a / 100 + 6 - T / 100;
    if (m_expectOnside == 1) {
        mean /= 2;
        spread /= 2;
    }
    if (spread < 4) spread = 4;
    // A ball caught in the end zone is brought out at least to the 11.
    const bool inEndZone = ToGoal(landing, K) <= 0;
    int yards = inEndZone ? DrawReturnYards(mean, spread, landing, R, 11) : L.RandomLongUpperTail(mean, spread);
    // One draw decides breakaway, fumble and foul through separate bands, so changing a limit can
    // make them overlap. With a = 70 a breakaway needs 0 to 5; with f = 80 a fumble needs 101 to
    // 119.
    const int q = L.RandomRange(0, 999);
    bool touchdown;
    const int end = ReturnEnd(landing, R, q < a / 14 + 1, yards, touchdown);
    bool fumble = q > 100 && q < (200 - f) / 9 + 107;
    // With Pr = 50 the limits are 254 and 266: code 52 takes 201 to 253, code 53 takes 254 to 265,
    // and the four single values from 266 to 269 take the rest.
    const int L1 = 200 + Pr * 54 / 50, L2 = L1 + Pr * 12 / 50;
    int foul = 0, foulSide = R;
    if (q > 200 && q < L1) foul = 52;
    else if (q >= L1 && q < L2) foul = 53;
    else if (q == L2) foul = 57;
    else if (q == L2 + 1) foul = 59;
    else if (q == L2 + 2) foul = 60;
    else if (q == L2 + 3) foul = 61;
    else if (q > 300 && q < 300 + Pk * 3 / 50) {
        foul = 54;
        foulSide = K;
    }
    // A fumble or touchdown cancels a foul on the return. A foul already called on the kick also
    // displaces it, so the result carries one code at most.
    if (fumble) foul = 0;
    if (touchdown) {
        foul = 0;
        fumble = false;
    }
    if (kr.penaltyCode == 0) kr.penaltyCode = foul;
    else foul = 0;

    ReturnSentence(*this, R, returnerEntry, yards, touchdown, end);
    kr.returnYards = yards;
    kr.returnTouchdown = touchdown ? 1 : 0;
    kr.spotAfter = end;
    int holder = R;
    if (!touchdown) {
        int tackler = m_likelyTackler;
        // Slot 0, the kicker, makes the tackle only on returns of 40 yards or more.
        if (tackler == 0 && yards < 40) tackler = 1;
        kr.tackler = tackler;
        TackleSentence(*this, K, m_offenseLineup[tackler]);
    }
    Log(*this, "\r\n");
    WriteLogLine();

    if (fumble) {
        holder = ReturnFumble(*this, kr, end, ReturnFumbleOdds{9, 31, false});
        // The order matters: when the kickers recover and score, 12 must replace 13.
        if (kr.kickersRecovered) kr.driveResult = 13;
        if (kr.fumbleReturnTouchdown) kr.driveResult = 12;
    }
    if (touchdown) kr.driveResult = 12;

    m_logLine[0] = 0;
    // Code 54 is against the kicking side: it is marked from the end of the play and the returner
    // keeps his credit.
    if (foul == 54) {
        m_ballSpot = Clamp(kr.spotAfter, 0, 100);
        FlagFoulOnReturn(*this, K, 54, holder);
    } else if (foul > 0) {
        kr.returner = 0;
        // The foul happens somewhere in the first half of the return: on a 24-yard return, 0 to 12
        // yards past the landing spot. A negative return gives 0, because RandomRange returns its
        // low end when the range is reversed.
        m_foulSpot = Clamp(Forward(landing, R, L.RandomRange(0, yards / 2)), 1, 99);
        FlagFoulOnReturn(*this, foulSide, foul, holder);
    }

    kr.possessionAfter = holder;
    m_ballSpot = Clamp(kr.spotAfter, 0, 100);
    // Inside the 10 the goal line is the line to gain, so a ball 6 yards out makes it 6 to go.
    if (ToGoal(m_ballSpot, holder) < 10) m_toGo = ToGoal(m_ballSpot, holder);
    kr.toGoAfter = m_toGo;

    m_pendingRunoff = 0;
    const bool scored = kr.returnTouchdown || kr.fumbleReturnTouchdown;
    const bool longClock =
        m_period == 1 || m_period == 3 || (m_period == 2 && m_minutes >= 2) || (m_period == 4 && m_minutes >= 5);
    // A score, a recovery by the kickers, the last two minutes of the half, the last five of the
    // fourth period and overtime all use the short runoff.
    if (!scored && !kr.kickersRecovered && longClock) RunClock(L.RandomRange(19, 37));
    else RunClock(L.RandomRange(6, 10));
    m_clockStopped = 1;
}

void CGameWindowDlg::PlayOnsideKick() {
    OnsideKickResult& ok = m_onsideResult;
    CLeagueLogic& L = m_logic;
    const int K = m_possession, R = 1 - K;
    const int q = L.RandomRange(0, 999);
    const int distance = L.RandomLongUpperTail(12, 2);
    const int C = ComputeCoverageEdge();
    const int T = ComputeSpecialTeamsEdge(0);
    // With C = 38 and T = 100 the base is 31, giving 39 per cent against a surprised side and 28
    // against one that expects the kick.
    int chance = (C / 38 + 30) * T / 100 + (m_expectOnside == 1 ? -3 : 8);

    ClearBlock(ok);
    ok.kickingSide = K;
    ok.runoffBefore = m_pendingRunoff;
    ok.spotBefore = m_ballSpot;
    const int Pk = PenaltyFactor(*this, K);
    bool outOfBounds = false;
    if (q < Pk * 150 / 50) {
        AssessPenalty(K, 40);
        ok.penaltyCode = 40;
        outOfBounds = true;
        m_onsideOutOfBounds = 1;
    } else if (q > 500 && q < 500 + Pk * 40 / 50) {
        AssessPenalty(K, 58);
        ok.penaltyCode = 58;
    }
    // The kickers can keep the ball only after a clean kick of at least 10 yards. Otherwise it
    // goes to the receivers.
    if (ok.penaltyCode == 0 && L.RandomRange(0, 99) < chance && distance >= 10) ok.ownRecovery = 1;

    ScoreLine(*this, K);
    WriteLogLine();
    StartLog(*this, "");
    LogRef(*this, K, m_offenseLineup[0]);
    Log(*this, " kicked off (onside) ");
    LogInt(*this, distance);
    Log(*this, " yards from the ");
    LogSpot(*this, ok.spotBefore);
    ok.spotAfter = Clamp(Forward(ok.spotBefore, K, distance), 1, 99);
    if (outOfBounds) {
        Log(*this, " and out of bounds.");
    } else {
        Log(*this, ". ");
        // The recovering player is drawn for the text only and is not stored. The draw is an
        // argument, so it is made even when no text is wanted, and the random sequence stays the
        // same.
        if (ok.ownRecovery) LogRef(*this, K, m_offenseLineup[L.RandomRange(1, 10)]);
        else LogRef(*this, R, m_defenseLineup[L.RandomRange(0, 10)]);
        Log(*this, " recovered the kick.");
    }
    Log(*this, "\r\n");
    ShowLog(*this);
    WriteLogLine();
    ok.possessionAfter = ok.ownRecovery ? K : R;

    m_pendingRunoff = 0;
    RunClock(L.RandomRange(4, 8));
    m_clockStopped = 1;
}

void CGameWindowDlg::ApplyOnsideKickResult() {
    m_marqueeHead[0] = m_marqueeBody[0] = 0;
    m_possession = m_onsideResult.possessionAfter;
    m_ballSpot = m_onsideResult.spotAfter;
    if (m_onsideResult.ownRecovery) m_driveResult = 13;
}

void CGameWindowDlg::ApplyKickoffResult() {
    const KickoffResult& kr = m_kickoffResult;
    m_marqueeHead[0] = m_marqueeBody[0] = 0;
    if (kr.penaltyCode == 0) {
        m_possession = kr.possessionAfter;
        m_ballSpot = Clamp(kr.spotAfter, 0, 100);
        if (kr.driveResult > 0) m_driveResult = kr.driveResult;
        m_seriesMark = kr.seriesMark;
    } else if (m_pendingPenalty.changeOfPossession == 1) {
        m_possession = m_pendingPenalty.newPossession;
        m_down = 1;
        m_toGo = ToGoFor(m_ballSpot, m_possession);
        if (kr.driveResult > 0) m_driveResult = kr.driveResult;
        m_seriesMark = kr.seriesMark;
    }

    // Credits come first because they read the lineup rows of the kick, while a touchdown goes
    // straight on to the try.
    CreditReturn(*this, kr, ReturnStatWords{kKickReturns, kKickReturnYards, kKickReturnTouchdowns});
    ScoreReturnTouchdown(*this, kr, " kickoff return.\r\n");
}
