// Punts: the fake, the fouls before the snap, the block, the distance, the fair catch, the
// return with its fouls and fumble, the text, the clock and the result.
#include "engine/GameWindowDlg.h"
#include "engine/KickHelpers.h"

using namespace spots;
using namespace kicks;

namespace {

// Codes the return draws against the returning side. PlayPunt gives these a foul spot somewhere
// along the return; code 41, against the kicking side, has its own branch there.
bool IsReturnFoul(int code) { return code == 44 || code == 45 || code == 50 || code == 62 || code == 63 || code == 64; }

// A foul by the return team before the snap replays the down: accepting it on top of the
// punt would hand the ball over and walk the yards off against the wrong team.
bool DefensiveFoulBeforeSnap(const CGameWindowDlg& g) {
    // PlayPunt leaves penaltyPossession with the kicking side only when a foul came before the
    // snap; on a punt without one it hands it to the other side. That is what tells the two kinds
    // of foul apart here.
    const PuntResult& p = g.m_puntResult;
    return p.penaltyPossession == p.kickingSide && g.m_pendingPenalty.defensiveFoul == 1;
}

// Settles the play from penaltyCode: 0 applies the punt alone, 1 enforces the penalty and leaves
// the punt out, and 2 does both. w is a reference, so turning 2 into 1 changes the stored code
// that later readers see.
void PuntTail(CGameWindowDlg& g) {
    int& w = g.m_puntResult.penaltyCode;
    if (w == 2 && DefensiveFoulBeforeSnap(g)) w = 1;
    // Enforcement comes before the result: with a penalty on the play, ApplyPuntResult takes
    // m_ballSpot as it stands and works out the yards to go from it.
    if (w > 0) g.EnforcePenalty();
    if (w != 1) g.ApplyPuntResult();
}

}  // namespace

namespace kicks {

// The computer's fake: run or pass, set in m_playType by the play choosers.
void CallFake(CGameWindowDlg& g, int& fake, int smallOdds, int midOdds, int largeOdds) {
    CLeagueLogic& L = g.m_logic;
    bool run;
    // For a user's call the choice is already in m_fakeKick: 1 runs, any other value passes.
    // Otherwise one value of the range means a run, so larger odds mean fewer runs. PlayPunt
    // passes 5, 12 and 0; the 0 switches off the long-yardage case, so with 8 or more to go the
    // computer's fake punt is a pass.
    if (g.m_userCalledOffense == 1) run = g.m_fakeKick == 1;
    else if (g.m_toGo < 3) run = L.RandomRange(0, smallOdds) == 1;
    else if (g.m_toGo < 8) run = L.RandomRange(0, midOdds) == 1;
    else if (largeOdds > 0 && g.m_toGo < 14) run = L.RandomRange(0, largeOdds) == 1;
    else run = false;
    if (run) {
        g.ChooseRunType();
        fake = 1;
    } else {
        g.ChoosePassType();
        fake = 2;
    }
}

// Per cent chance of a fake, compared with a 0-99 draw in PlayPunt. M is the lead of the side with
// the ball, negative when it trails. The cuts add up in whole numbers: a go-for-it setting of 80
// starts at 10, 7 yards to go makes it 10 / 3 = 3, then 3 / 2 = 1, and 16 to go brings it down to
// 0.
int FakeChance(const CGameWindowDlg& g, bool divideWhenAhead) {
    const int side = g.m_possession;
    const int M = g.m_score[side] - g.m_score[1 - side];
    int chance = g.m_goForItPercent / 8;
    if (ToGoal(g.m_ballSpot, side) > 70) chance = 0;
    if (M >= 14 || M <= -28) chance = 0;
    if (divideWhenAhead && (M > 0 || M <= -21)) chance /= 5;
    if (g.m_period >= 5 || (g.m_period == 4 && g.m_minutes < 3)) chance = 0;
    // From the third period on, a side that is level or behind by up to 3 does not risk a fake.
    if (g.m_period >= 3 && M <= 0 && M >= -3) chance = 0;
    if (g.m_toGo > 2) chance /= 3;
    if (g.m_toGo > 6) chance /= 2;
    if (g.m_toGo > 15) chance /= 2;
    return chance;
}

}  // namespace kicks

// PlayPunt must run first, as it also decides on the fake. A fake leaves here as an ordinary run
// or pass and never reaches the punt's penalty or result steps. When PenaltyBranch returns false
// the tail is not run here; ResumePuntAfterPenalty runs the same tail.
void CGameWindowDlg::ExecutePunt() {
    PlayPunt();
    if (m_puntResult.fake == 1 || m_puntResult.fake == 2) {
        FakeSentence(*this, "They fake the punt.\r\n");
        if (m_puntResult.fake == 1) ExecuteRunPlay();
        else ExecutePassPlay();
        return;
    }
    if (!PenaltyBranch(4)) return;
    PuntTail(*this);
}

void CGameWindowDlg::ResumePuntAfterPenalty() {
    // Printed before PuntTail, which may turn a code of 2 into 1.
    PrintPenaltyDecision(m_puntResult.penaltyCode);
    PuntTail(*this);
    FinishAfterPenaltyChoice();
}

// Plays the punt into m_puntResult, writing its text and running the clock on the way. Score,
// statistics and the final possession wait for ApplyPuntResult, because a penalty may still cancel
// the punt. K is the kicking side and R the returning side throughout.
void CGameWindowDlg::PlayPunt() {
    PuntResult& p = m_puntResult;
    CLeagueLogic& L = m_logic;
    const int K = m_possession, R = 1 - K;

    // Both units must be in place before any rating is read: offense slot 0 is the punter, and
    // defense slot 10 the returner.
    AssignPuntUnit();
    AssignPuntReturnUnit();

    ClearBlock(p);
    p.downBefore = p.downAfter = m_down;
    p.toGoBefore = p.toGoAfter = m_toGo;
    p.spotBefore = p.spotAfter = m_ballSpot;
    p.kickingSide = p.possessionAfter = p.penaltyPossession = K;
    p.runoffBefore = m_pendingRunoff;

    // The draw is made only when the user is not calling this play; a fake already set in
    // m_fakeKick goes ahead either way.
    if (m_userCallThisPlay == 0 && L.RandomRange(0, 99) < FakeChance(*this, true)) m_fakeKick = 1;
    if (m_fakeKick != 0) {
        CallFake(*this, p.fake, 5, 12, 0);
        return;
    }

    // Fouls before the snap; the punt is played all the same.
    const int Pk = PenaltyFactor(*this, K), Pr = PenaltyFactor(*this, R);
    const int r0 = L.RandomRange(0, 999);
    // Running limits on one draw of 0-999. With both factors at 50 they are 6, 8, 12 and 20: 0-5
    // is code 48 on the kicking side, 6-7 code 42, 8-11 code 43 and 12-19 code 10 on the returning
    // side.
    const int t1 = Pk * 6 / 50, t2 = t1 + Pr * 2 / 50, t3 = t2 + Pr * 4 / 50, t4 = t3 + Pr * 8 / 50;
    int preSnap = 0, preSide = R;
    if (r0 < t1) {
        preSnap = 48;
        preSide = K;
    } else if (r0 < t2) preSnap = 42;
    else if (r0 < t3) preSnap = 43;
    else if (r0 < t4) preSnap = 10;
    if (preSnap) {
        AssessPenalty(preSide, preSnap);
        p.penaltyCode = preSnap;
    } else {
        // With no foul before the snap, a later one belongs to the return, so down, distance and
        // penalty possession are already those of the receiving side's first and ten.
        m_down = 1;
        m_toGo = 10;
        p.penaltyPossession = R;
    }

    p.seriesMark = 2;
    const int rb = L.RandomRange(0, 999);
    LogRef(*this, K, m_offenseLineup[0]);
    Log(*this, " punted ");
    p.driveResult = 1;

    const int snap = p.spotBefore;
    int power = GetEffectiveRating(0, 0, kAttrPuntingPower) / 25;
    const int h = GetEffectiveRating(0, 0, kAttrPuntHangTime) / 2 - 50;
    const int c = GetEffectiveRating(0, 0, kAttrDirectionalPunting) / 25;
    // Yards left to the goal line after a typical punt. Under 10, the punter takes something off,
    // and more the better his directional rating: with 3 left, c = 4 takes off 7 / 7 = 1 yard and
    // c = 10 takes off 7. For ratings of 0-250 c is at most 10, so the divisor stays above 0.
    const int aim = ToGoal(Forward(snap, K, 36 + power), K);
    if (aim < 10) power -= (10 - aim) / (11 - c);

    const int C = ComputeCoverageEdge();
    const int T = ComputeSpecialTeamsEdge(1);
    // Block odds in thousandths, lowered by the coverage edge and scaled by the special-teams
    // edge: C = 100 and T = 150 give 8 * 150 / 100 = 12. After a foul before the snap no block is
    // possible.
    if (rb < (10 - C / 50) * T / 100 && preSnap == 0) {
        const int back = L.RandomBell(12, 4, 3, 3);
        int rest = Back(snap, K, back);
        const bool endZoneBall = ToOwnGoal(rest, K) <= 0;
        // A ball knocked to the goal line or behind it is placed on the line; endZoneBall then
        // decides between a safety and a touchdown.
        if (endZoneBall) rest = OwnGoalLine(K);
        const int k = L.RandomRange(0, 3);
        p.blocker = L.RandomRange(0, 9);
        Log(*this, "and it was blocked by ");
        LogRef(*this, R, m_defenseLineup[p.blocker]);
        Log(*this, ".\r\n");
        LogLineToTextAfterHeader(*this);
        WriteLogLine();
        // One value of the four lets the kicking side recover; the other three give the ball to
        // the returning side.
        if (k == 0) {
            const int rec = L.RandomRange(0, 1);
            StartLog(*this, "");
            LogRef(*this, K, m_offenseLineup[rec]);
            Log(*this, " recovered the ball ");
            if (endZoneBall) {
                Log(*this, "in the end zone for a safety.\r\n");
                p.safety = 1;
                p.driveResult = 7;
                p.spotAfter = rest;
                ShowLog(*this);
                WriteLogLine();
                RunClock(L.RandomRange(5, 9));
                m_pendingRunoff = 0;
            } else {
                Log(*this, "at the ");
                LogSpot(*this, rest);
                Log(*this, ".\r\n");
                p.spotAfter = rest;
                // The ball goes over to the returning side even though the kicking side fell on
                // it.
                p.possessionAfter = R;
                p.downAfter = 1;
                p.toGoAfter = ToGoFor(rest, R);
                ShowLog(*this);
                WriteLogLine();
                m_pendingRunoff = 0;
                RunClock(L.RandomRange(5, 10));
            }
        } else {
            const int rec = L.RandomRange(0, 9);
            StartLog(*this, "");
            LogRef(*this, R, m_defenseLineup[rec]);
            Log(*this, " recovered the ball ");
            bool touchdown = false;
            int yards = 0;
            if (endZoneBall) {
                Log(*this, "in the end zone for a touchdown.\r\n");
                touchdown = true;
                p.blockEndZoneTouchdown = 1;
                p.spotAfter = rest;
            } else {
                Log(*this, "at the ");
                LogSpot(*this, rest);
                yards = L.RandomLongUpperTail(0, 20);
                if (yards < 0) yards = 0;
                const int dist = ToGoal(rest, R);
                // The return is cut at the goal line: 15 yards drawn with 12 to go is a 12-yard
                // touchdown.
                if (yards >= dist) {
                    yards = dist;
                    touchdown = true;
                    p.blockReturnTouchdown = 1;
                    p.blockReturnYards = yards;
                }
                if (yards == 0 && !touchdown) {
                    Log(*this, ".\r\n");
                } else {
                    Log(*this, " and returned the ball ");
                    LogYards(*this, yards);
                    Log(*this, touchdown ? " for a touchdown!\r\n" : ".\r\n");
                }
                p.spotAfter = Forward(rest, R, yards);
            }
            ShowLog(*this);
            WriteLogLine();
            // The recoverer is stored only for a touchdown, where ApplyPuntResult credits him with
            // the points. Otherwise the next series is set up from spotAfter, which must be set by
            // now.
            if (touchdown) p.blockRecoverer = rec;
            else {
                p.downAfter = 1;
                p.toGoAfter = ToGoFor(p.spotAfter, R);
            }
            p.possessionAfter = R;
            m_pendingRunoff = 0;
            RunClock(L.RandomRange(7, 10));
        }
        m_clockStopped = 1;
        return;
    }

    // Distance.
    int d = L.RandomBell(power + 37, 8, 2, 2);
    const int toGoal = ToGoal(snap, K);
    const bool touchback = d >= toGoal;
    // The distance stops at the goal line, so a touchback counts only the yards to it.
    if (touchback) d = toGoal;
    LogInt(*this, d);
    Log(*this, " yards from the ");
    LogSpot(*this, snap);
    const int landing = Forward(snap, K, d);
    p.spotAfter = m_ballSpot = landing;
    p.distance = d;
    const int landingToGoal = ToGoal(landing, K);
    // Judged where the ball lands, before any return. A touchback lands with 0 to go and so does
    // not count.
    p.insideTwenty = landingToGoal > 0 && landingToGoal < 20 ? 1 : 0;
    p.possessionAfter = R;
    p.downAfter = 1;
    if (touchback) {
        Log(*this, ". Touchback.\r\n");
        LogLineToTextAfterHeader(*this);
        p.spotAfter = K == 0 ? 20 : 80;
        p.toGoAfter = 10;
        WriteLogLine();
        m_pendingRunoff = 0;
        RunClock(L.RandomRange(5, 7));
        m_clockStopped = 1;
        return;
    }
    Log(*this, ".\r\n");
    LogLineToTextAfterHeader(*this);
    WriteLogLine();

    // The return.
    p.returner = 10;
    const int returnerEntry = m_defenseLineup[10];
    const int a = Clamp(GetEffectiveRating(1, 10, kAttrPuntReturns) * 4 / 5 + h, 0, 200);
    const int f = GetEffectiveRating(1, 10, kAttrAvoidFumbles) * 4 / 5;
    int r = L.RandomRange(0, 999);
    // Short punts push the draw down toward the fair catch below 275: at 38 yards any draw under
    // 575 gets there, at 30 yards any under 775.
    if (d < 40) r -= 300;
    if (d < 33) r -= 200;
    bool fairCatch = false;
    if (r < 275) {
        if (landing >= 6 && landing <= 94) {
            // A low draw on a punt of 49 yards or more becomes 470, past the out-of-bounds band,
            // so the ball is returned. One landing within 6 yards of a goal line becomes 280,
            // which is downed.
            if (d < 49) fairCatch = true;
            else r = 470;
        } else {
            r = 280;
        }
    }
    // Close to the goal line the ball is mostly left alone: the new draw of 300-420 is downed up
    // to 370 and out of bounds above it. Draws above 456 are returned.
    if ((landing < 8 || landing > 92) && L.RandomRange(0, 5) != 1) {
        r = L.RandomRange(300, 420);
        fairCatch = false;
    }
    const bool downed = !fairCatch && r >= 275 && r <= 370;
    const bool outOfBounds = !fairCatch && r >= 371 && r <= 456;
    int holder = R;
    if (fairCatch || downed || outOfBounds) {
        StartLog(*this, "");
        if (fairCatch) {
            LogRef(*this, R, returnerEntry);
            Log(*this, " called for a fair catch at the ");
        } else {
            Log(*this, downed ? "The ball was downed at the " : "The ball was marked out of bounds at the ");
        }
        LogSpot(*this, landing);
        Log(*this, ".\r\n");
        p.returner = 0;
        p.tackler = 0;
        ShowLog(*this);
        WriteLogLine();
        if (fairCatch && L.RandomRange(0, 999) < Pk * 7 / 50) {
            p.penaltyCode = 47;
            m_ballSpot = Clamp(p.spotAfter, 0, 100);
            FlagFoulOnReturn(*this, K, 47, R);
        }
    } else {
        const int mean = Clamp(a / 40 + 3 - C / 20, 2, 16);
        int spread = a / 100 + 6;
        if (spread < 4) spread = 4;
        // The return is brought out at least to the 2.
        int yards = DrawReturnYards(mean, spread, landing, R, 2);
        // One draw settles the long return, the fumble and the foul in separate bands. With a =
        // 160 the first is 0-8; with f = 150 a fumble is 51-91, as (200 - 150) / 5 + 82 = 92.
        const int q = L.RandomRange(0, 999);
        bool touchdown;
        const int end = ReturnEnd(landing, R, q < a / 20 + 1, yards, touchdown);
        bool fumble = !touchdown && q > 50 && q < (200 - f) / 5 + 82;
        int foul = 0, foulSide = R;
        if (preSnap == 0 && !fumble) {
            // Foul bands start above 200, clear of the fumbles. With Pr = 50 the limits are 268,
            // 273, 305 and 308, so 201-267 is code 44, 308 is code 63 and 309 is code 64.
            const int L1 = 200 + Pr * 68 / 50, L2 = L1 + Pr * 5 / 50, L3 = L2 + Pr * 32 / 50, L4 = L3 + Pr * 3 / 50;
            if (q > 200 && q < L1) foul = 44;
            else if (q >= L1 && q < L2) foul = 45;
            else if (q >= L2 && q < L3) foul = 50;
            else if (q >= L3 && q < L4) foul = 62;
            else if (q == L4) foul = 63;
            else if (q == L4 + 1) foul = 64;
            else if (q == 400 || q == 401) {
                foul = 41;
                foulSide = K;
            }
        }
        if (touchdown) {
            foul = 0;
            p.penaltyCode = 0;
        }
        if (foul) p.penaltyCode = foul;
        p.returnYards = yards;
        ReturnSentence(*this, R, returnerEntry, yards, touchdown, end);
        if (foul == 0 || foul == 41) {
            p.spotAfter = end;
            m_ballSpot = Clamp(end, 0, 100);
            if (!touchdown) {
                p.tackler = m_likelyTackler;
                TackleSentence(*this, K, m_offenseLineup[p.tackler]);
            }
        }
        Log(*this, "\r\n");
        WriteLogLine();

        // The side holding the ball after a fumble decides possession and yards to go below. A
        // fumble rules out a foul, so a return foul is always flagged with the returning side
        // still holding.
        if (fumble) holder = ReturnFumble(*this, p, end, ReturnFumbleOdds{10, 51, true});
        p.returnTouchdown = touchdown ? 1 : 0;

        if (foul == 41) {
            m_ballSpot = Clamp(p.spotAfter, 0, 100);
            FlagFoulOnReturn(*this, K, 41, holder);
        } else if (IsReturnFoul(foul)) {
            p.returner = 0;
            // The foul falls anywhere from the landing spot to the end of the return, kept off
            // both goal lines. The ball is set to the end of the return only after the flag.
            m_foulSpot = Clamp(Forward(landing, R, L.RandomRange(0, yards)), 1, 99);
            FlagFoulOnReturn(*this, foulSide, foul, holder);
            p.spotAfter = end;
            m_ballSpot = Clamp(end, 0, 100);
        }
    }
    p.possessionAfter = holder;
    p.downAfter = 1;
    p.toGoAfter = ToGoFor(Clamp(p.spotAfter, 0, 100), holder);

    m_pendingRunoff = 0;
    RunClock(L.RandomRange(7, 11));
    m_clockStopped = 1;
}

// Moves the result into the game state, then credits score and statistics. With no penalty
// everything comes from the punt; with one that changes possession, the new side gets a first down
// at the ball's present spot. In any other case possession, down and spot stay as they are.
void CGameWindowDlg::ApplyPuntResult() {
    PuntResult& p = m_puntResult;
    const int K = p.kickingSide, R = 1 - K;
    m_marqueeHead[0] = m_marqueeBody[0] = 0;
    if (p.penaltyCode == 0) {
        m_possession = p.possessionAfter;
        m_down = p.downAfter;
        m_toGo = p.toGoAfter;
        m_ballSpot = Clamp(p.spotAfter, 0, 100);
        if (p.driveResult > 0) m_driveResult = p.driveResult;
        m_seriesMark = p.seriesMark;
    } else if (m_pendingPenalty.changeOfPossession == 1) {
        m_possession = m_pendingPenalty.newPossession;
        m_down = 1;
        m_toGo = ToGoFor(m_ballSpot, m_possession);
        if (p.driveResult > 0) m_driveResult = p.driveResult;
        m_seriesMark = p.seriesMark;
    }

    // A slot outside 0-10 falls back to slot 0, so the lineup is never read out of bounds.
    auto retE = [&](int slot) -> GameRosterEntry& { return Entry(m_defenseLineup[slot < 0 || slot > 10 ? 0 : slot]); };

    // The safety and the blocked-punt touchdown return early, so neither adds to the punter's
    // figures below.
    if (p.safety) {
        ScoringPrefix(*this, R);
        Box(*this, "Safety, blocked punt covered in end zone.\r\n");
        WriteScoringLine(*this);
        AddPoints(*this, R, 2);
        SetUpSafetyKick();
        return;
    }
    if (p.blockEndZoneTouchdown || p.blockReturnTouchdown) {
        ScoringPrefix(*this, R);
        AppendFullName(*this, m_defenseLineup[p.blockRecoverer]);
        Box(*this, " ");
        if (p.blockEndZoneTouchdown) {
            Box(*this, "recovered blocked punt in end zone.\r\n");
        } else {
            BoxInt(*this, p.blockReturnYards);
            Box(*this, " blocked punt return.\r\n");
        }
        WriteScoringLine(*this);
        AddPoints(*this, R, 6);
        m_totals[R][kTotTouchdowns] += 1;
        retE(p.blockRecoverer)[kMiscTouchdowns] += 1;
        retE(p.blockRecoverer)[kPoints] += 6;
        // The scoring side must have possession before its conversion is run.
        m_possession = R;
        RunConversion();
        return;
    }

    GameRosterEntry& punter = Entry(m_offenseLineup[0]);
    punter[kPunts] += 1;
    // Gross distance from the line of scrimmage to the landing spot; return yards are not taken
    // off.
    punter[kPuntYards] += p.distance;
    if (p.distance > punter[kPuntLong]) punter[kPuntLong] = p.distance;
    if (p.insideTwenty) punter[kPuntsInside20] += 1;
    CreditReturn(*this, p, ReturnStatWords{kPuntReturns, kPuntReturnYards, kPuntReturnTouchdowns});
    ScoreReturnTouchdown(*this, p, " punt return.\r\n");
}
