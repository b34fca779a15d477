// Pass play, second stage: the gain, the foul flagged on the play and the outcome (sack,
// scramble, interception, completion or incompletion, with fumbles and returns).
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"
#include "engine/PassMatchup.h"
#include "engine/PlaySpots.h"

#include <initializer_list>

using namespace spots;

namespace {

// How the ball came loose. It selects the odds for who recovers, whether a flagged foul survives,
// and whether a fourth-down recovery may be advanced.
enum FumbleVariant { kSackFumble, kScrambleFumble, kCatchFumble };

// One foul's share of a draw from 0 to 9999. Its width is scale times weight over 50, so at scale
// 50 the weight is the width itself: code 1 then takes 243 of the 10000 values, or 2.43 percent.
struct Band {
    int code, offence, scale, weight;
};

// Scales: 0 PO (offensive fouls), 1 PX (offensive personal fouls), 2 PD (defensive fouls),
// 3 PY (defensive personal fouls).
const Band kOffenceBands[] = {{1, 1, 0, 243}, {2, 1, 0, 16},  {3, 1, 0, 177}, {5, 1, 0, 22},
                              {7, 1, 0, 20},  {9, 1, 0, 12},  {12, 1, 0, 15}, {13, 1, 0, 2},
                              {14, 1, 0, 40}, {17, 1, 0, 11}, {20, 1, 0, 52}, {22, 1, 0, 2},
                              {24, 1, 0, 4},  {27, 1, 0, 2},  {30, 1, 0, 4},  {34, 1, 0, 4}};
// These follow the first table after a gap of one value, which DrawPenalty gives to code 26 or 28.
// The offence field says whose foul it is, since this table mixes both sides.
const Band kLaterBands[] = {{4, 0, 2, 105}, {6, 0, 2, 50},  {8, 0, 2, 110}, {10, 0, 2, 89}, {11, 0, 2, 43},
                            {21, 0, 2, 9},  {23, 0, 2, 20}, {31, 0, 2, 17}, {33, 0, 2, 3},  {15, 1, 1, 13},
                            {16, 1, 1, 4},  {18, 1, 1, 1},  {19, 1, 1, 3},  {15, 0, 3, 13}, {16, 0, 3, 25},
                            {18, 0, 3, 5},  {19, 0, 3, 16}};

// Where the last band ends for these scales: with no band of negative width the bands tile
// 0..end, and a draw at or past the end flags no foul, as most plays draw. The scales hold for a
// game, so the ends of the last two sets seen (one a side) are kept.
int BandsEnd(const int scale[4], bool fourthDown) {
    struct Kept {
        int scale[4];
        bool fourthDown;
        int end;
    };
    // The -1 entries mark empty places. They cannot match, because DrawPenalty asks only when all
    // four scales are 0 or more.
    static Kept kept[2] = {{{-1, -1, -1, -1}, false, 0}, {{-1, -1, -1, -1}, false, 0}};
    static int next = 0;
    for (const Kept& k : kept)
        if (k.fourthDown == fourthDown && k.scale[0] == scale[0] && k.scale[1] == scale[1] && k.scale[2] == scale[2] &&
            k.scale[3] == scale[3])
            return k.end;
    // This sum must follow the band loops in DrawPenalty exactly, including the missing code 14 on
    // fourth down and the extra 1 between the tables. With all scales at 50 it gives 626 + 1 + 526
    // = 1153, or 1113 on fourth down.
    int end = 0;
    for (const Band& b : kOffenceBands)
        if (b.code != 14 || !fourthDown) end += scale[b.scale] * b.weight / 50;
    end += 1;
    for (const Band& b : kLaterBands) end += scale[b.scale] * b.weight / 50;
    kept[next] = {{scale[0], scale[1], scale[2], scale[3]}, fourthDown, end};
    // Flips between 0 and 1, so the entry replaced is the one stored longer ago.
    next ^= 1;
    return end;
}

// Takes back the flagged foul if its code is among those that cannot go with the outcome just
// drawn. Other codes stay flagged for PlayPass to assess.
void Drop(PassResult& pr, std::initializer_list<int> codes) {
    for (int c : codes)
        if (pr.penaltyCode == c) {
            pr.penaltyCode = 0;
            pr.penaltySide = 0;
        }
}

// Returns a lineup slot of the recovering side. Most cases favour some slots by a first draw and
// send what is left to a wider second draw.
int RecovererSlot(CGameWindowDlg& g, FumbleVariant v, bool offence, const PassResult& pr) {
    CLeagueLogic& L = g.m_logic;
    if (offence) {
        if (v == kSackFumble) {
            int s = L.RandomRange(0, 10);
            // Slots 3, 4 and 5 are redrawn, so they do not come out of this case. The passer in
            // slot 0 gets two chances in eleven.
            if (s == 3) s = 0;
            else if (s == 4) s = L.RandomRange(1, 2);
            else if (s == 5) s = L.RandomRange(6, 10);
            return s;
        }
        if (v == kScrambleFumble) return L.RandomRange(0, 10);
        int s = L.RandomRange(1, 6);
        // After a gain of more than 10 the leftover share goes to the receiver himself; on shorter
        // gains it is spread over the whole lineup.
        if (s == 6) s = pr.gain <= 10 ? L.RandomRange(0, 10) : pr.target;
        return s;
    }
    if (v == kSackFumble) {
        // Slots 0 to 3 each have a direct chance of one in five, plus a small share of the last
        // fifth, which is spread over all eleven.
        int s = L.RandomRange(0, 4);
        return s == 4 ? L.RandomRange(0, 10) : s;
    }
    if (v == kScrambleFumble) {
        int s = L.RandomRange(0, 6);
        return s > 3 ? L.RandomRange(0, 10) : s;
    }
    int s = L.RandomRange(3, 10);
    if (s == 3) s = pr.gain < 10 ? L.RandomRange(0, 10) : pr.coverDefender;
    return s;
}

// The ball carrier fumbles at m_ballSpot; the recovering side may advance it.
void Fumble(CGameWindowDlg& g, FumbleVariant v) {
    PassResult& pr = g.m_passResult;
    CLeagueLogic& L = g.m_logic;
    pr.fumble = 1;
    // A fumble on a sack or scramble cancels the flagged foul; one after a catch leaves it
    // standing.
    if (v != kCatchFumble) {
        pr.penaltyCode = 0;
        pr.penaltySide = 0;
    }
    pr.fumbleLost = L.RandomRange(0, 999) < 457 ? 1 : 0;
    int ret = L.RandomLongUpperTail(10, 5);
    int r3 = L.RandomRange(0, 999);
    const bool lateInHalf = (g.m_period == 2 || g.m_period >= 4) && g.m_minutes < 2;
    // 100 falls in the range that gives no return. An offence that keeps the ball therefore cannot
    // advance it in the last two minutes of a half, nor after a sack on fourth down.
    if (!pr.fumbleLost && (lateInHalf || (v == kSackFumble && g.m_down == 4))) r3 = 100;
    bool touchdown = false;
    // About 4 percent of recoveries go all the way. 200 is longer than the field and is cut to the
    // real distance further down.
    if (r3 < 41) {
        touchdown = true;
        ret = 200;
    }
    // Values 51 to 699 mean no advance. Those from 41 to 50 and from 700 up keep the drawn return,
    // unless it is negative.
    if ((r3 >= 51 && r3 <= 699) || ret < 0) {
        ret = 0;
        touchdown = false;
    }
    const bool offence = !pr.fumbleLost;
    pr.fumbleRecoverer = RecovererSlot(g, v, offence, pr);
    // On offence only slots 1 to 5 may run with a recovered ball; anyone else just falls on it,
    // even if a touchdown was drawn.
    if (offence && (pr.fumbleRecoverer < 1 || pr.fumbleRecoverer > 5)) {
        ret = 0;
        touchdown = false;
    }
    const int side = offence ? g.m_possession : 1 - g.m_possession;
    const int toGoal = ToGoal(g.m_ballSpot, side);
    // Reaching the goal is enough: with 30 to go, a return of 35 is stored as 30 and scores. If
    // toGoal is already 0, a return of 0 scores too.
    if (touchdown || ret >= toGoal) {
        pr.fumbleReturnTouchdown = 1;
        ret = toGoal;
        g.m_ballSpot = GoalLine(side);
    } else {
        g.m_ballSpot = Forward(g.m_ballSpot, side, ret);
    }
    pr.fumbleReturnYards = ret;
    if (ret > 0 && !pr.fumbleReturnTouchdown) pr.fumbleTackler = L.RandomRange(0, 10);
}

// A passer whose own side keeps the ball in its end zone is down there: the play is the safety,
// and the loose ball his side fell on without moving it is no fumble.
void SafetyInOwnEndZone(PassResult& pr) {
    pr.safety = 1;
    // Without a fumble only the safety flag is needed. With one, its fields are cleared so that
    // PlayPass adds no fumble sentence to the safety.
    if (!pr.fumble) return;
    pr.fumble = pr.fumbleLost = pr.fumbleReturnYards = pr.fumbleReturnTouchdown = 0;
    pr.fumbleRecoverer = pr.fumbleTackler = 0;
}

// The flagged foul of the play; sets the foul spot of the spot fouls.
void DrawPenalty(CGameWindowDlg& g) {
    PassResult& pr = g.m_passResult;
    CLeagueLogic& L = g.m_logic;
    const int O = g.m_possession, D = 1 - O;
    // Both spot distances are drawn before it is known whether a foul needs them, so every play
    // uses the same number of draws here.
    const int tri = L.RandomTriangular(0, 8);
    const int bell = L.RandomBell(7, 4, 1, 2);
    const int r = L.RandomRange(0, 9999);
    // A preference of 50 gives 50 * 10 / 25 + 30 = 50, the neutral scale; 0 gives 30 and 100 gives
    // 70.
    const int scale[4] = {g.TW(g.OffenseTeam(), TeamWord::Preference(2)) * 10 / 25 + 30,
                          g.TW(g.OffenseTeam(), TeamWord::Preference(1)) * 10 / 25 + 30,
                          g.TW(g.DefenseTeam(), TeamWord::Preference(3)) * 10 / 25 + 30,
                          g.TW(g.DefenseTeam(), TeamWord::Preference(1)) * 10 / 25 + 30};
    // A shortcut with the same result as walking the bands. It holds only while no width is
    // negative, hence the tests on the scales.
    if (scale[0] >= 0 && scale[1] >= 0 && scale[2] >= 0 && scale[3] >= 0 && r >= BandsEnd(scale, g.m_down >= 4)) return;
    int code = 0, offence = 0, start = 0;
    for (const Band& b : kOffenceBands) {
        int width = scale[b.scale] * b.weight / 50;
        // A width of 0 makes the later bands move down to fill the room, so it does not leave a
        // gap.
        if (b.code == 14 && g.m_down >= 4) width = 0;
        if (!code && r >= start && r < start + width) {
            code = b.code;
            offence = 1;
        }
        // Keeps adding after a hit too, because the tests below need the end of the whole table.
        // At scale 50, code 1 covers 0 to 242, code 2 covers 243 to 258 and code 3 starts at 259.
        start += width;
    }
    if (!code && r == start) {
        // The choice rests on the scale, not on a draw: at scale 50 start is 626, remainder 2,
        // giving 28; on fourth down it is 586, remainder 1, giving 26.
        code = start % 3 == 1 ? 26 : 28;
        offence = 1;
    }
    start += 1;
    for (const Band& b : kLaterBands) {
        int width = scale[b.scale] * b.weight / 50;
        if (!code && r >= start && r < start + width) {
            code = b.code;
            offence = b.offence;
        }
        start += width;
    }
    if (!code) return;
    pr.penaltyCode = code;
    pr.penaltySide = offence ? O : D;
    if (code == 3) g.m_foulSpot = Back(g.m_ballSpot, O, tri);
    if (code == 14) g.m_foulSpot = Back(g.m_ballSpot, O, bell);
    // Uses the drawn gain before it is cut at the goal, so a gain of 100 needs the clamp to stay
    // on the field. The gain must be drawn before this function is called.
    if (code == 8) g.m_foulSpot = Clamp(Forward(g.m_ballSpot, O, pr.gain), 1, 99);
}

// Weather factor of the interception chance.
int InterceptionWeather(const CGameWindowDlg& g) {
    // A percentage applied to the interception rate. The first flag that is set decides, so rain
    // comes before storm, snow, cold and heat.
    if (g.m_rainGame) return 85;
    if (g.m_stormGame) return 84;
    if (g.m_snowGame) return 83;
    if (g.m_coldGame) return 80;
    if (g.m_hotGame) return 83;
    return 86;
}

void Sack(CGameWindowDlg& g, const PassMatchup& m) {
    PassResult& pr = g.m_passResult;
    CLeagueLogic& L = g.m_logic;
    const int O = g.m_possession, snap = g.m_ballSpot;
    Drop(pr, {7, 8, 12, 13, 14, 22, 23});
    pr.sackYards = Clamp(L.RandomHeavyTail(66, 29, 0, 0), 1, 16);
    pr.sack = 1;
    int r2 = L.RandomRange(0, 999);
    int spot = Back(snap, O, pr.sackYards);
    // Five times in six, a sack of more than 5 yards that would end in the end zone stops one yard
    // short of it. Side 0 on 94, sacked for 8, is down on 99 for a loss of 5.
    if (pr.sackYards > 5 && InOwnEndZone(spot, O) && L.RandomRange(0, 5) != 3) {
        spot = O == 0 ? 99 : 1;
        pr.sackYards = ToOwnGoal(snap, O) - 1;
    }
    if (InOwnEndZone(spot, O)) spot = OwnGoalLine(O);
    // endSpot keeps the place of the sack, while Fumble below may move m_ballSpot on from it.
    pr.endSpot = g.m_ballSpot = spot;
    const int af = PasserRating(m, kAttrAvoidFumbles);
    const int h = (200 - af) / 2;
    if (g.m_rainGame && r2 > h - 1 && r2 < h + 10) {
        g.m_rainEffect = 1;
        r2 -= 11;
    }
    if (g.m_snowGame && r2 > h - 1 && r2 < h + 15) {
        g.m_snowEffect = 1;
        r2 -= 16;
    }
    if (g.m_stormGame && r2 > h - 1 && r2 < h + 20) {
        g.m_windEffect = 1;
        r2 -= 21;
    }
    // With a rating of 150 the limit is 50 / 3 + 85 = 101, so about one sack in ten brings a
    // fumble.
    if (r2 < (200 - af) / 3 + 85) Fumble(g, kSackFumble);
    // Tested after the fumble, since a ball lost in the end zone belongs to the defence and is no
    // safety. The loss is then set to the distance to the goal line.
    if (!(pr.fumble && pr.fumbleLost) && InOwnEndZone(g.m_ballSpot, O)) {
        SafetyInOwnEndZone(pr);
        pr.sackYards = ToOwnGoal(snap, O);
    }
}

void Scramble(CGameWindowDlg& g, const PassMatchup& m) {
    PassResult& pr = g.m_passResult;
    CLeagueLogic& L = g.m_logic;
    const int O = g.m_possession, snap = g.m_ballSpot;
    Drop(pr, {7, 8, 12, 13, 14, 22, 23});
    // A rating of 150 is neutral. A rating of 180 adds 5 to the mean here and 4 to the spread in
    // the next line.
    const int mean = 53 + (PasserRating(m, kAttrHoleRecognition) - 150) / 6;
    const int spread = 63 + (PasserRating(m, kAttrElusiveness) - 150) * 2 / 15;
    pr.scrambleYards = L.RandomHeavyTail(mean, spread - 20, 0, 55);
    pr.scramble = 1;
    const int r2 = L.RandomRange(0, 999);
    int spot = Forward(snap, O, pr.scrambleYards);
    if (InFarEndZone(spot, O)) {
        pr.touchdown = 1;
        // Cuts the run to the distance actually left, so the narration does not report yards
        // beyond the goal line.
        pr.gain = pr.scrambleYards = ToGoal(snap, O);
        spot = GoalLine(O);
    }
    if (InOwnEndZone(spot, O)) spot = OwnGoalLine(O);
    pr.endSpot = g.m_ballSpot = spot;
    if (!pr.touchdown && r2 < (200 - PasserRating(m, kAttrAvoidFumbles)) / 9 + 9) Fumble(g, kScrambleFumble);
    if (!(pr.fumble && pr.fumbleLost) && InOwnEndZone(g.m_ballSpot, O)) SafetyInOwnEndZone(pr);
}

void Interception(CGameWindowDlg& g, const PassMatchup& m, int distance) {
    PassResult& pr = g.m_passResult;
    CLeagueLogic& L = g.m_logic;
    const int O = g.m_possession;
    pr.penaltyCode = 0;
    pr.penaltySide = 0;
    pr.ballDefender = m.odds.interceptionCandidate;
    pr.intercepted = 1;
    int spot = Forward(g.m_ballSpot, O, distance);
    // A ball picked off in the passer's own end zone scores at once, with no return; one in the
    // far end zone is a touchback. On side 0's pass the other side then starts from 20, as its own
    // goal is at spot 0.
    if (InOwnEndZone(spot, O)) {
        pr.interceptReturnTouchdown = 1;
        spot = OwnGoalLine(O);
    } else if (InFarEndZone(spot, O)) {
        pr.interceptTouchback = 1;
        spot = O == 0 ? 20 : 80;
    }
    pr.endSpot = g.m_ballSpot = spot;
    if (spot < 1 || spot > 99 || pr.interceptTouchback || pr.interceptReturnTouchdown) return;
    const int c = L.RandomRange(0, 99), t = L.RandomRange(0, 1);
    // The intended receiver makes the tackle whenever there is no return, and at least half the
    // time otherwise.
    pr.interceptTackler = (t == 0 || c < 20) ? pr.target : L.RandomRange(0, 10);
    if (c < 20) return;
    int ret = L.RandomLongUpperTail(18, 20);
    if (ret < 0) return;
    int hp = Clamp(g.GetEffectiveRating(1, pr.ballDefender, kAttrPuntReturns) * 12 / 10, 0, 300);
    // A value of 300 gives one chance in three of a return all the way, and 0 gives one in eight.
    // 100 is enough to reach the goal from any spot on the field.
    if (L.RandomRange(0, (300 - hp) / 60 + 2) == 1) ret = 100;
    const int D = 1 - O;
    const int toGoal = ToGoal(spot, D);
    if (ret >= toGoal) {
        pr.interceptReturnTouchdown = 1;
        ret = toGoal;
        g.m_ballSpot = GoalLine(D);
    } else {
        g.m_ballSpot = Forward(spot, D, ret);
    }
    pr.interceptReturnYards = ret;
}

}  // namespace

// Settles the whole play in m_passResult. The order of the steps is also their priority: a foul
// that stops play comes before a sack, then scramble, interception and completion, and the first
// that applies returns.
void DrawPassOutcome(CGameWindowDlg& g, PassMatchup& m) {
    PassResult& pr = g.m_passResult;
    PassOdds& o = m.odds;
    CLeagueLogic& L = g.m_logic;
    const int O = g.m_possession;
    // Any other type skips the sack, scramble and interception and cannot be complete, so it ends
    // as an incompletion.
    const bool throwable = m.type <= 7;

    // Step 1: the gain.
    const int farEnd = (o.airMin + o.airRange) / 10;
    pr.gain = L.RandomHeavyTail(o.gainMean, o.gainSpread, o.gainLowTail, o.gainHighTail);
    if (pr.gain < -5) pr.gain = -5;
    // The air figures are in tenths of a yard: a minimum of 80 and a range of 40 put farEnd at 12.
    // With gainRoll 1 the gain may not pass it.
    if (o.gainRoll == 1 && pr.gain > farEnd) pr.gain = farEnd;
    // Saved before the bonus and the breakaway, which are runs after the catch and must not move
    // the place of an interception.
    const int interceptionDistance = pr.gain;
    if (o.gainRoll == 2 && pr.gain < farEnd) {
        if (L.RandomRange(0, o.bigGainOdds) == 1) pr.gain += L.RandomRange(5, 100);
        else pr.gain += L.RandomRange(3, 13);
    }
    bool breakaway = false;
    // A value of 32 gives 20 in 1000, or 2 percent. A gain of 100 passes the goal line from any
    // spot, so a completed breakaway scores.
    if (L.RandomRange(0, 999) < o.breakaway * 10 / 16) {
        pr.gain = 100;
        breakaway = true;
    }
    const int air = L.RandomRange(o.airMin, o.airMin + o.airRange);
    // Holds the length of the throw for now; the real yards after the catch replace it once the
    // pass is complete.
    pr.afterCatchYards = air / 10;
    if (o.gainRoll == 1 && !breakaway && pr.gain < 60) pr.afterCatchYards = pr.gain;
    const int airDistance = pr.afterCatchYards;

    // Step 2: the penalty.
    DrawPenalty(g);
    if (m.type == 8 && pr.penaltyCode != 1 && pr.penaltyCode != 11 && pr.penaltyCode != 33) {
        pr.penaltyCode = 0;
        pr.penaltySide = 0;
    }
    const int code = pr.penaltyCode;
    // These fouls stop play before it develops: no outcome is set and the ball stays where it is.
    if (code == 1 || code == 11 || code == 20 || code == 33) return;

    // Step 3: the first roll; a throw-away near the own goal line replaces the sack.
    const int r = L.RandomRange(0, 999);
    int sackChance = Quotient(o.sackChance * 95, 100);  // the odds hold it at 10-200
    // The second draw is made only when the first roll already means a sack within five yards of
    // the passer's own goal. With sackChance at 0, the same roll can still land in the scramble
    // band.
    if ((O == 0 && g.m_ballSpot > 94 && r < sackChance && L.RandomRange(0, 7) != 2) ||
        (O == 1 && g.m_ballSpot < 6 && r < sackChance && L.RandomRange(0, 6) != 2)) {
        sackChance = 0;
        g.m_throwAwayForSafety = 1;
    }

    // Steps 4 and 5: sack or scramble.
    if (r < sackChance && throwable) {
        Sack(g, m);
        return;
    }
    // The same roll as for the sack: the scramble band starts where the sack band ends.
    if (r >= sackChance && r < sackChance + o.scrambleChance && throwable) {
        Scramble(g, m);
        return;
    }

    // Step 6: interception.
    int roll = L.RandomRange(0, 999);
    // One roll serves two bands, interceptions from 0 up to rate and completions right after it.
    // In rain an odds value of 30 gives 30 * 85 / 100 = 25.
    const int rate = o.interceptionRate * InterceptionWeather(g) / 100;
    if (roll < rate && throwable) {
        Interception(g, m, interceptionDistance);
        return;
    }

    // Step 7: completion or incompletion.
    if (m.type == 0) Drop(pr, {7, 8, 14});
    // None of the weights is negative: the target's hands are at most 250, the passer's depth
    // value at most 300, and the cover defender's and rusher's values were worked out, 300 or more.
    RunningWeights<6> kindWeights;
    kindWeights.Add(0, Quotient((370 - m.hands) * 19, 10));
    kindWeights.Add(1, Quotient((300 - m.passerDepth) * 28, 10));
    kindWeights.Add(2, Quotient(m.coverage[pr.coverDefender] * 23, 10));
    kindWeights.Add(3, Quotient(m.rushTechnique[pr.rusher] * 7, 10));
    kindWeights.Add(4, Quotient((m.rushTechnique[pr.rusher] + 80) * 18, 10));
    kindWeights.Add(5, 50);
    // The kind of miss is drawn before it is known whether the pass is caught, because it also
    // changes the completion window below.
    int kind = kindWeights.Draw(5);
    // The last assignment wins: pressure outranks tight coverage, which outranks the throw-away.
    if (g.m_throwAwayForSafety) kind = 1;
    if (pr.tightCoverage > 0) kind = 2;
    if (pr.pressure > 0) kind = 4;
    pr.incompletionKind = kind;
    if (kind == 3 || kind == 4) Drop(pr, {7, 8});
    if (kind != 1 && kind != 4) Drop(pr, {14});

    // Weather at the edge of the completion band: cold and heat slow the defender (a roll just
    // beyond the band moves into it), snow and wind spoil the throw (a roll just inside moves out).
    const int W = rate + o.completionWindow;
    // A roll of W to W + 2 becomes W - 5 to W - 3. The heat test works the same way with a shift
    // of 10.
    if (g.m_coldGame && roll >= W && roll <= W + 2) {
        g.m_coldEffect = 1;
        roll -= 5;
    }
    if (g.m_hotGame && roll >= W && roll <= W + 7) {
        g.m_heatEffect = 1;
        roll -= 10;
    }
    if (g.m_snowGame && roll >= W - 11 && roll <= W - 1) {
        g.m_snowEffect = 1;
        roll += 21;
    }
    // Moves the roll to between W + 20 and W + 40, well clear of the band's edge.
    if (g.m_stormGame && roll >= W - 21 && roll <= W - 1) {
        g.m_windEffect = 1;
        roll += 41;
    }

    int window = o.completionWindow;
    // A target who adjusts well saves some bad throws: 180 widens the window by 5, and 120 narrows
    // it by 5.
    if (kind == 1) window += (TargetRating(m, kAttrAdjustToBall) - 150) / 6;
    if (kind <= 2) {
        const int routeRunning = TargetRating(m, kAttrRouteRunning);
        // Weak route running only takes away: 110 costs 5, while a rating above 150 adds nothing.
        if (routeRunning < 150) window += (routeRunning - 150) / 8;
    }

    const bool complete = roll >= rate && roll < rate + window && !g.m_throwAwayForSafety && throwable;
    // A weather sentence goes only with the outcome it describes.
    if (complete) g.m_snowEffect = g.m_windEffect = 0;
    else g.m_coldEffect = g.m_heatEffect = 0;
    if (!complete) return;

    Drop(pr, {8, 14});
    pr.complete = 1;
    const int snap = g.m_ballSpot;
    const int spot = Forward(snap, O, pr.gain);
    if (InFarEndZone(spot, O)) {
        pr.touchdown = 1;
        pr.gain = ToGoal(snap, O);
    } else if (InOwnEndZone(spot, O)) {
        pr.safety = 1;
        pr.gain = -ToOwnGoal(snap, O);
    }
    // Gain minus air distance: a gain of 18 on a throw of 11 leaves 7. A catch that stops short of
    // the air distance leaves 0.
    pr.afterCatchYards = airDistance < pr.gain ? pr.gain - airDistance : 0;
    if (pr.afterCatchYards < 0) pr.afterCatchYards = 0;
    // Leaves before the ball is moved, so a scoring play cannot also bring a fumble or go out of
    // bounds.
    if (pr.touchdown || pr.safety) return;
    g.m_ballSpot = pr.endSpot = spot;
    if (L.RandomRange(0, 999) < Quotient(300 - TargetRating(m, kAttrAvoidFumbles), 30) + 6) Fumble(g, kCatchFumble);
    // The draw comes first in the test, so it is made after a fumble too, but a fumbled ball is
    // not marked out of bounds.
    if (L.RandomRange(0, 999) < o.outOfBoundsChance && !pr.fumble) pr.outOfBounds = 1;
}
