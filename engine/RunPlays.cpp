// Resolution of one running play: carrier, blocks, defenders, yards, fumble and penalty.
#include "engine/GameWindowDlg.h"
#include "engine/PassMatchup.h"
#include "engine/TeamWords.h"

#include <algorithm>

namespace {
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Blocker weights by run type: base LT LG C RG RT, FB weight, no-FB adds, TE weight, TE adds, no-TE adds.
struct BlockRow {
    int base[5];
    int fb;
    int noFb[5];
    int te;
    int teAdd[5];
    int noTe[5];
};
constexpr BlockRow kBlock[8] = {
    {{30, 25, 17, 8, 4}, 4, {1, 1, 1, 1, 0}, 6, {2, 1, 1, 1, 1}, {3, 3, 2, 2, 2}},
    {{24, 24, 17, 8, 7}, 8, {2, 2, 2, 1, 1}, 6, {1, 2, 1, 1, 1}, {3, 3, 2, 2, 2}},
    {{21, 23, 17, 13, 8}, 12, {3, 3, 2, 2, 2}, 4, {0, 1, 1, 0, 0}, {2, 1, 1, 1, 1}},
    {{12, 19, 21, 15, 10}, 15, {3, 3, 3, 3, 3}, 4, {0, 0, 0, 0, 0}, {1, 1, 0, 1, 1}},
    {{10, 15, 21, 19, 12}, 15, {3, 3, 3, 3, 3}, 4, {0, 0, 0, 0, 0}, {1, 1, 0, 1, 1}},
    {{8, 13, 17, 23, 21}, 12, {2, 2, 2, 3, 3}, 4, {0, 0, 1, 1, 0}, {1, 1, 1, 1, 2}},
    {{7, 8, 17, 24, 24}, 8, {1, 1, 2, 2, 2}, 6, {1, 1, 1, 2, 1}, {2, 2, 2, 3, 3}},
    {{4, 8, 17, 25, 30}, 4, {0, 1, 1, 1, 1}, 6, {1, 1, 1, 1, 2}, {2, 2, 2, 3, 3}},
};

// The seven blocker weights (LT LG C RG RT, FB, TE) of each run type with and without a
// fullback and a tight end, put together from kBlock once.
struct BlockWeights {
    int w[7];
};
constexpr BlockWeights MakeBlockWeights(const BlockRow& row, bool hasFb, bool hasTe) {
    BlockWeights b{};
    for (int i = 0; i < 5; ++i) {
        b.w[i] = row.base[i];
        if (!hasFb) b.w[i] += row.noFb[i];
        b.w[i] += hasTe ? row.teAdd[i] : row.noTe[i];
    }
    b.w[5] = hasFb ? row.fb : 0;
    b.w[6] = hasTe ? row.te : 0;
    return b;
}
struct BlockWeightTable {
    BlockWeights byType[8][2][2];  // [run type][has fullback][has tight end]
};
constexpr BlockWeightTable MakeBlockWeightTable() {
    BlockWeightTable t{};
    for (int type = 0; type < 8; ++type)
        for (int fb = 0; fb < 2; ++fb)
            for (int te = 0; te < 2; ++te) t.byType[type][fb][te] = MakeBlockWeights(kBlock[type], fb == 1, te == 1);
    return t;
}

constexpr BlockWeightTable kBlockWeights = MakeBlockWeightTable();

const int kTackle43[8][11] = {{2, 6, 12, 15, 3, 14, 20, 1, 8, 10, 9},  {3, 8, 13, 12, 6, 14, 16, 1, 8, 10, 9},
                              {5, 9, 13, 10, 8, 16, 14, 2, 4, 10, 9},  {5, 11, 13, 7, 11, 15, 13, 3, 3, 10, 9},
                              {7, 13, 11, 5, 13, 15, 11, 3, 3, 10, 9}, {10, 13, 9, 6, 13, 15, 8, 5, 2, 10, 9},
                              {12, 13, 8, 3, 16, 14, 6, 8, 1, 10, 9},  {15, 12, 6, 2, 20, 14, 3, 8, 1, 10, 9}};
const int kTackle34[8][11] = {{2, 7, 13, 3, 11, 16, 20, 1, 8, 10, 9},  {4, 9, 11, 4, 11, 17, 19, 1, 7, 10, 9},
                              {7, 11, 11, 5, 13, 17, 13, 2, 4, 10, 9}, {7, 12, 9, 8, 13, 16, 10, 3, 3, 10, 9},
                              {9, 12, 7, 10, 16, 13, 8, 3, 3, 10, 9},  {10, 11, 5, 13, 17, 13, 5, 5, 2, 10, 9},
                              {11, 9, 4, 17, 17, 11, 4, 7, 1, 10, 9},  {13, 7, 2, 20, 16, 11, 3, 8, 1, 10, 9}};

// Mean / spread in tenths of a yard by down (1-4), to-go bucket and run type.
const int kMean[4][4][8][2] = {{{{7, 11}, {6, 10}, {5, 9}, {5, 8}, {5, 8}, {5, 8}, {6, 9}, {6, 10}},
                                {{30, 36}, {26, 34}, {23, 29}, {22, 27}, {22, 27}, {22, 26}, {26, 31}, {28, 34}},
                                {{51, 72}, {45, 68}, {39, 57}, {38, 55}, {38, 54}, {38, 53}, {45, 62}, {48, 68}},
                                {{49, 51}, {43, 48}, {38, 41}, {37, 39}, {36, 38}, {36, 37}, {43, 44}, {46, 48}}},
                               {{{40, 59}, {35, 55}, {30, 47}, {29, 45}, {29, 44}, {29, 43}, {35, 51}, {37, 55}},
                                {{48, 67}, {42, 63}, {37, 53}, {36, 51}, {36, 50}, {36, 49}, {42, 58}, {45, 63}},
                                {{51, 74}, {45, 69}, {39, 59}, {38, 56}, {38, 55}, {38, 54}, {45, 63}, {48, 69}},
                                {{57, 62}, {50, 58}, {44, 49}, {42, 47}, {42, 46}, {42, 45}, {50, 53}, {53, 58}}},
                               {{{39, 72}, {34, 68}, {30, 58}, {29, 55}, {29, 54}, {29, 52}, {34, 61}, {36, 57}},
                                {{63, 87}, {55, 82}, {48, 69}, {47, 66}, {47, 65}, {46, 63}, {55, 75}, {58, 82}},
                                {{72, 65}, {63, 61}, {55, 52}, {54, 51}, {54, 50}, {53, 47}, {63, 56}, {67, 61}},
                                {{78, 58}, {68, 55}, {59, 47}, {58, 44}, {58, 44}, {57, 43}, {68, 50}, {72, 55}}},
                               {{{24, 35}, {21, 33}, {19, 28}, {18, 27}, {18, 27}, {18, 26}, {21, 30}, {23, 33}},
                                {{50, 57}, {44, 54}, {38, 46}, {37, 44}, {37, 43}, {37, 41}, {44, 49}, {46, 54}},
                                {{15, 50}, {13, 47}, {11, 40}, {10, 38}, {10, 37}, {10, 36}, {13, 43}, {14, 47}},
                                {{55, 44}, {48, 42}, {42, 35}, {41, 34}, {41, 33}, {41, 32}, {48, 38}, {51, 42}}}};

// A camp section's practice time as a factor, per cent (95-105).
int CampFactor(int c) {
    const int f = c < 101 ? 100 - (100 - c) / 8 : (c - 100) / 8 + 100;
    return Clamp(f, 95, 105);
}

struct PenaltyRange {
    int code;
    bool offence;
    int factor;
    int multiplier;
};
const PenaltyRange kFirstRanges[] = {{1, true, 1, 243}, {2, true, 1, 16},  {3, true, 1, 177}, {5, true, 1, 22},
                                     {9, true, 1, 12},  {17, true, 1, 11}, {20, true, 1, 52}, {24, true, 1, 4},
                                     {27, true, 1, 2},  {30, true, 1, 4},  {34, true, 1, 4}};
const PenaltyRange kSecondRanges[] = {{6, false, 3, 5},   {10, false, 3, 89}, {11, false, 3, 43}, {21, false, 3, 9},
                                      {31, false, 3, 17}, {33, false, 3, 3},  {15, true, 2, 13},  {16, true, 2, 4},
                                      {18, true, 2, 1},   {19, true, 2, 3},   {15, false, 4, 13}, {16, false, 4, 25},
                                      {18, false, 4, 5},  {19, false, 4, 16}};

// A run's penalty tendencies, T1-T4, from the offence's and the defence's preference words,
// and where the last penalty range ends for them (the one value between the two lists
// included). The words hold for a game, so the odds of the last set seen from each side are
// kept, keyed by the words themselves.
struct RunPenaltyOdds {
    std::int32_t words[4] = {-1, -1, -1, -1};
    int factor[5] = {};  // 0, T1, T2, T3, T4, by the ranges' factor number
    int end = 0;
    bool tiled = false;  // no range of negative width: the ranges tile 0..end
    bool set = false;
};
const RunPenaltyOdds& OddsForRun(const std::int32_t* offWords, const std::int32_t* defWords, int possession) {
    static RunPenaltyOdds kept[2];
    RunPenaltyOdds& k = kept[possession & 1];
    const std::int32_t words[4] = {offWords[TeamWord::Preference(1)], offWords[TeamWord::Preference(0)],
                                   defWords[TeamWord::Preference(2)], defWords[TeamWord::Preference(0)]};
    if (k.set && words[0] == k.words[0] && words[1] == k.words[1] && words[2] == k.words[2] &&
        words[3] == k.words[3])
        return k;
    k.factor[0] = 0;
    for (int i = 0; i < 4; ++i) {
        k.words[i] = words[i];
        k.factor[i + 1] = static_cast<int>(words[i] / 2.5) + 30;
    }
    int end = 1;
    for (const PenaltyRange& pr : kFirstRanges) end += k.factor[pr.factor] * pr.multiplier / 50;
    for (const PenaltyRange& pr : kSecondRanges) end += k.factor[pr.factor] * pr.multiplier / 50;
    k.end = end;
    k.tiled = k.factor[1] >= 0 && k.factor[2] >= 0 && k.factor[3] >= 0 && k.factor[4] >= 0;
    k.set = true;
    return k;
}
}  // namespace

// The working values of one run's resolution, handed from step to step.
struct RunWork {
    int type = 3;  // run type 0-7; a kneel-down counts as an inside run left of centre
    bool kneel = false, endRun = false, outside = false;
    int offTeam = 0, defTeam = 0;
    // The arrays are filled whole by the first steps (the lineups, ratings and tackle widths),
    // which every run takes before anything reads them, so they start unset.
    int RD[11];  // run defence of the eleven defenders
    int RB[7];  // run blocking: the line, the fullback, the tight end
    int carrierEntry = -1;
    int C[6];  // carrier words 95-100, keyed
    int CF = 0;  // carrier's ball security, keyed
    int fbSlot = 2, teSlot = 3;
    int B = 0;  // blocking score
    int S = 0;  // defence score
    // The tackle widths as running totals, and the engaged defender's (each width and 100).
    RunningWeights<11> tackle, engage;
    int sumWp = 0;
    int V = 0, K = 0, K0 = 0, P = 0, E = 0, Dt = 0;  // carrier and line terms
    int L = 0;  // odds (per thousand) of a long run
    int G = 0;  // spread term of formation and call
    int M = 0, Wsp = 0;  // mean and spread, tenths of a yard
    int R = 0;  // defence's read of the offence
    // The two lineups rated once for the play (the side's terms hold still through it) and the
    // talent edge of their players.
    EntryFacts* off[11];
    EntryFacts* def[11];
    int talentEdge = 0;
};

// The steps are called from here alone: flattened into the run, they share its registers and
// frame instead of each saving and restoring its own (some sixteen calls a run).
__attribute__((flatten)) void CGameWindowDlg::ResolveRun() {
    RunResult& rr = m_runResult;
    m_coldEffect = m_heatEffect = m_rainEffect = m_windEffect = m_snowEffect = m_defensePrepared = 0;
    ClearBlock(rr);
    rr.downBefore = rr.downAfter = m_down;
    rr.toGoBefore = rr.toGoAfter = m_toGo;
    rr.spotBefore = rr.spotAfter = m_ballSpot;
    rr.possessionBefore = rr.possessionAfter = m_possession;
    rr.runoffBefore = m_pendingRunoff;

    RunWork w;
    w.kneel = m_playType == 8;
    w.type = w.kneel ? 3 : (m_playType >= 0 && m_playType <= 7 ? m_playType : 3);
    w.endRun = w.type == 0 || w.type == 7;
    w.outside = w.endRun || w.type == 1 || w.type == 6;
    w.offTeam = m_sideTeam[m_possession];
    w.defTeam = m_sideTeam[1 - m_possession];

    const int offenceTalent = RateLineup(0, w.off);
    w.talentEdge = TalentEdge(offenceTalent, RateLineup(1, w.def));

    // The order of the steps is the order of the random draws: it must not change.
    RateRunDefenders(w);
    RateRunBlockers(w);
    ChooseBallCarrier(w);
    KeyOnCarrier(w);
    RateBallCarrier(w);
    ScoreRunBlocking(w);
    ScoreRunDefence(w);
    CarrierAndLineTerms(w);
    DrawRunDefenders(w);
    RoomToRun(w);
    FormationAndCallTerms(w);
    RunContests(w);
    RunMeanAndSpread(w);
    if (DrawRunPenalty(w)) return;  // a foul before the snap: no play
    DrawRunYards(w);
    if (SettleGoalLines(w)) return;  // a safety
    if (DrawRunFumble(w)) return;

    // Out of bounds.
    if (!rr.touchdown) {
        const int r = m_logic.RandomRange(0, 999);
        if ((w.endRun && r < 70) || ((w.type == 1 || w.type == 6) && r < 34) || (!w.outside && rr.yards > 5 && r < 20))
            rr.outOfBounds = 1;
    }
}

void CGameWindowDlg::RateRunDefenders(RunWork& w) {
    auto dGroup = [this](int s) { return Group(m_defenseLineup[s]); };
    auto dPos = [this](int s) { return Position(m_defenseLineup[s]); };
    const int front = TW(w.defTeam, TeamWord::kFourThreeFront);
    // A man out of his position or group defends the run less well: the cuts are taken from
    // his rating, which is then held at 0.
    int cut[11] = {};
    if (dGroup(0) != kGroupDE) cut[0] += 35;
    if (dPos(0) != 14) cut[0] += 15;
    if (front == 0 && dGroup(2) != kGroupDE) cut[2] += 35;
    if (front == 0 && dPos(2) != 18) cut[2] += 15;
    if (front == 1 && dGroup(3) != kGroupDE) cut[3] += 35;
    if (front == 1 && dPos(3) != 18) cut[3] += 15;
    if (front == 0 && dPos(3) != 19) cut[3] += 15;
    if ((front == 0 && dPos(4) != 20) || (front == 1 && dPos(4) != 19)) cut[4] += 15;
    if ((front == 0 && dPos(5) != 22) || (front == 1 && dPos(5) != 21)) cut[5] += 15;
    if (dPos(6) != 23) cut[6] += 15;
    if (dGroup(6) != kGroupCB && m_personnel >= 1 && m_personnel <= 3) cut[6] += 25;
    if (dGroup(7) != kGroupCB) cut[7] += 25;
    if (dGroup(8) != kGroupCB) cut[8] += 25;
    if (dGroup(9) != kGroupS) cut[9] += 25;
    for (int s = 0; s < 11; ++s) {
        const int v = w.def[s]->Rated(kAttrRunDefense) - cut[s];
        w.RD[s] = v < 0 ? 0 : v;
    }
}

void CGameWindowDlg::RateRunBlockers(RunWork& w) {
    auto oGroup = [this](int s) { return Group(m_offenseLineup[s]); };
    auto oPos = [this](int s) { return Position(m_offenseLineup[s]); };
    // A lineman out of his place blocks less well: the cuts are taken from his rating, which is
    // then held at 0.
    int cut[5] = {};
    if (oGroup(6) != kGroupT) cut[0] += 35;
    if (oPos(6) != 7) cut[0] += 25;
    if (oGroup(10) != kGroupT) cut[4] += 45;
    if (oPos(10) != 11) cut[4] += 10;
    if (oGroup(7) == kGroupC) cut[1] += 20;
    if (oPos(7) != 8) cut[1] += 10;
    if (oGroup(9) == kGroupC) cut[3] += 20;
    if (oPos(9) != 10) cut[3] += 10;
    int* RB = w.RB;
    for (int i = 0; i < 5; ++i) {
        const int v = w.off[6 + i]->Rated(kAttrRunBlocking) - cut[i];
        RB[i] = v < 0 ? 0 : v;
    }
    // A back or end who is not a fullback or tight end adds no blocking (a rating is never
    // below 0, so only the missing man is held at 0).
    RB[5] = oGroup(2) != kGroupFB ? 0 : w.off[2]->Rated(kAttrRunBlocking);
    RB[6] = oGroup(3) >= 5 ? 0 : w.off[3]->Rated(kAttrRunBlocking);
}

void CGameWindowDlg::ChooseBallCarrier(RunWork& w) {
    RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    const int type = w.type;
    int wt[6];
    // The passer's scrambling, from the record taken with his facts when he is a quarterback
    // with one; anyone else in his slot is looked up.
    int sc = 0;
    if (const std::int32_t* record = w.off[0]->quarterback) {
        sc = record[QuarterbackRecord::kScrambleFrequency] - 375;
    } else {
        const int qbPlayer = ValidEntry(m_offenseLineup[0]) ? m_roster[m_offenseLineup[0]][kPlayer] : -1;
        sc = HasQuarterbackRecord(qbPlayer) ? QW(qbPlayer, QuarterbackRecord::kScrambleFrequency) - 375 : 0;
    }
    wt[0] = (sc >= 75 && m_finesseRun != 1) ? (sc - 100) / 5 : 0;
    const int F = m_fullbackRunPercent;
    wt[2] = F >= 50 ? 3 * F : static_cast<int>(F * 1.6);
    wt[3] = 0;
    wt[4] = wt[5] = static_cast<int>(m_reversePercent / 1.5);
    wt[1] = 1000 - (wt[0] + wt[2] + wt[3] + wt[4] + wt[5]);
    const int f = m_formation;
    if (f == 1 || f == 4 || f == 7 || f == 10 || f == 17) wt[5] = 0;
    if (f == 17) wt[4] = 0;
    if (f >= 12 && f <= 16) wt[2] = 0;
    if (f == 16) wt[1] = 0;
    if (!(type == 6 || type == 7 || f == 2 || f == 5 || f == 14)) wt[5] = 0;
    if (!(type == 0 || type == 1)) wt[4] = 0;
    if (w.outside) {
        wt[2] = wt[2] - 10 < 0 ? 0 : wt[2] - 10;
    } else {
        const int t3 = w.off[2]->Rated(kAttrThirdDownRunning);
        if (t3 > 50 && m_down >= 3 && wt[2] >= 1) wt[2] += (t3 - 50) / 40;
        const int p = w.off[2]->Rated(kAttrPowerInside);
        if (p > 50 && m_toGo < 3 && wt[2] >= 1) wt[2] += (p - 50) / 35;
    }
    if (RR(0, 149) > w.off[1]->Rated(kAttrEndurance)) wt[1] = wt[1] - 16 < 0 ? 0 : wt[1] - 16;
    int total = 0;
    for (int v : wt) total += v;
    const int r = RR(0, total - 1);
    int carrier = 0, run = 0;
    for (int s = 0; s < 6; ++s) {
        run += wt[s];
        if (run < r) ++carrier;
    }
    rr.carrier = carrier > 5 ? 5 : carrier;
    if (w.kneel) rr.carrier = 0;
}

void CGameWindowDlg::KeyOnCarrier(RunWork& w) {
    RunResult& rr = m_runResult;
    m_keyLevel = 0;
    if (m_userCalledOffense == 1 && !w.kneel) rr.carrier = Clamp(m_callRunner, 0, 5);
    w.carrierEntry = m_offenseLineup[rr.carrier];
    const int carries = ValidEntry(w.carrierEntry) ? m_roster[w.carrierEntry][kRushAttempts] : 0;
    if (m_userCalledOffense == 1 && !w.kneel) {
        // The user's runner: the defence keys on him by his share of his usual load.
        int A = w.off[rr.carrier]->Rated(kAttrEndurance);
        const int g = Group(w.carrierEntry);
        if (g == kGroupRB) A = A / 11;
        else if (g == kGroupFB) A = A / 25;
        else if (g == kGroupWR) A = 3;
        if (A < 0) A = 0;
        if (m_period <= 2) A /= 2;
        const int p = A > 0 ? carries * 100 / A : 200;
        if (p < 50 || carries == 0) m_keyLevel = 0;
        else if (p < 75) m_keyLevel = 1;
        else if (p < 95) m_keyLevel = 2;
        else if (p < 130) m_keyLevel = 3;
        else m_keyLevel = 4;
    } else {
        const int e = w.off[rr.carrier]->Rated(kAttrEndurance);
        const int T = e >= 125 ? (e - 125) / 11 + 20 : 20 - (125 - e) / 8;
        if (carries >= T) m_keyLevel = 1;
        if (carries > T + 1) m_keyLevel = 2;
        if (carries > T + 4) m_keyLevel = 3;
        if (carries > T + 8) m_keyLevel = 4;
    }
}

void CGameWindowDlg::RateBallCarrier(RunWork& w) {
    EntryFacts& carrier = *w.off[m_runResult.carrier];
    int* C = w.C;
    for (int i = 0; i < 6; ++i) C[i] = carrier.Rated(kAttrBreakawaySpeed + i);
    int CF = carrier.Rated(kAttrAvoidFumbles);
    if (Group(m_offenseLineup[8]) != kGroupC) CF -= 30;
    const int cg = Group(w.carrierEntry);
    if (cg >= 3) {
        C[3] -= 50;
        C[0] -= 50;
        C[5] -= 20;
    }
    if (cg == kGroupFB) {
        C[2] += 40;
        C[4] -= 20;
    }
    static const double kKeyDiv[5] = {1.0, 1.3, 2.1, 2.9, 3.8};
    for (int i = 0; i < 6; ++i) {
        int& v = C[i];
        v = v < 0 ? 0 : v;
        if (m_keyLevel > 0) v = static_cast<int>(v / kKeyDiv[m_keyLevel]);
    }
    CF = CF < 0 ? 0 : CF;
    if (m_keyLevel > 0) CF = static_cast<int>(CF / kKeyDiv[m_keyLevel]);
    w.CF = CF;
}

void CGameWindowDlg::ScoreRunBlocking(RunWork& w) {
    RunResult& rr = m_runResult;
    bool hasFb = false, hasTe = false;
    for (int s = 1; s <= 5; ++s) {
        if (s == rr.carrier) continue;
        const int g = Group(m_offenseLineup[s]);
        if (g == kGroupFB) {
            hasFb = true;
            w.fbSlot = s;
        }
        if (g == kGroupTE) {
            hasTe = true;
            w.teSlot = s;
        }
    }
    // The blocking score, and each blocker's chance to be the key blocker by weight and rating.
    // Weights and ratings are never negative, so the sums are divided unsigned.
    const int* wt = kBlockWeights.byType[w.type][hasFb][hasTe].w;
    int B = 0;
    int K[7], sum = 0;
    for (int i = 0; i < 7; ++i) {
        const int rb = w.RB[i];
        B += wt[i] * rb;
        K[i] = Quotient(wt[i] * (rb + 150), 100);
        sum += K[i];
    }
    B = Quotient(B, 100);
    if (w.kneel) B = 100;

    // The key blocker, drawn by those chances.
    const int r = m_logic.RandomRange(0, sum - 1);
    int k = 0, run = 0;
    for (int i = 0; i < 7; ++i) {
        run += K[i];
        if (run < r) ++k;
    }
    if (k > 6) k = 6;
    m_keyBlockerIndex = k;
    rr.keyBlocker = k <= 4 ? k + 6 : k == 5 ? w.fbSlot : w.teSlot;

    // The line's cohesion and its camp's running practice.
    B = B * (TW(w.offTeam, TeamWord::kOffensiveLineCohesion) + 18) / 100;
    B = Clamp(CampFactor(static_cast<int>(TW(w.offTeam, TeamWord::kCampRunning) / 1.4)) * B / 100, 0, 250);
    w.B = B;
}

void CGameWindowDlg::ScoreRunDefence(RunWork& w) {
    const int(*tab)[11] = m_fourThreeFront == 1 ? kTackle43 : kTackle34;
    const int* W = tab[w.type];
    // The defence's score and each defender's tackle width, from one walk over the eleven; the
    // ratings are held at 0 and the table's widths are positive, so they divide unsigned.
    // The draws of the tackler and the engaged defender take the widths as running totals,
    // which this walk makes as it goes.
    int S = 0;
    for (int s = 0; s < 11; ++s) {
        const int rd = w.RD[s];
        S += rd * W[s];
        const int wp = Quotient((rd + 150) * W[s], 10);
        w.tackle.Add(s, wp);
        w.engage.Add(s, wp + 100);
    }
    w.sumWp = w.tackle.total;
    S = Quotient(S, 100);
    S = S * (TW(w.defTeam, TeamWord::kDefensiveFrontCohesion) + 18) / 100;
    S = CampFactor(static_cast<int>(TW(w.defTeam, TeamWord::kCampDefense) / 1.8)) * S / 100;
    w.S = S;
}

void CGameWindowDlg::CarrierAndLineTerms(RunWork& w) {
    const int C95 = w.C[0], C96 = w.C[1], C97 = w.C[2], C98 = w.C[3], C99 = w.C[4], C100 = w.C[5];
    int H = Clamp(C98, 0, 250);
    if (m_down >= 3 && m_toGo < 3) H = Clamp(C97, 0, 250);
    w.V = H / 5 + 100;
    w.K = Clamp(static_cast<int>(C95 / 1.25), 0, 200) / 4 + 25;
    w.K0 = w.K;
    w.P = Clamp(static_cast<int>((w.outside ? C100 : C96) / 1.25), 0, 200) / 4 + 25;
    w.E = Clamp(static_cast<int>(C99 / 1.25), 0, 200) / 5 - 20;

    // The blocking term.
    int b = static_cast<int>((w.B - 125) / 1.8);
    w.P += b;
    b = m_finesseRun == 1 ? static_cast<int>(b * 1.2) : static_cast<int>(b * 0.85);
    b = w.endRun ? static_cast<int>(b * 0.9) : !w.outside ? static_cast<int>(b * 1.1) : b;
    w.V += b / 2;

    // The defence term.
    w.Dt = (Clamp(static_cast<int>(w.S / 1.25), 0, 200) - 100) / 3;
    w.K -= static_cast<int>(w.Dt / 1.8);
}

void CGameWindowDlg::DrawRunDefenders(RunWork& w) {
    RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    // The weights are never negative (ratings are held at 0 and above), so the running totals
    // never fall and the slot a draw falls in is found by halving them, with no branch on the
    // draw; past the last total it is slot 5 (the defence score made the totals).
    const RunningWeights<11>& tackle = w.tackle;
    const RunningWeights<11>& engage = w.engage;
    auto slotOf = [](int i) { return i < 11 ? i : 5; };
    rr.tackler = slotOf(tackle.IndexOf(RR(0, w.sumWp - 1)));
    rr.assistDefender = slotOf(tackle.IndexOf(RR(0, w.sumWp - 1)));
    rr.assisted = (RR(0, 99) < 53 && rr.assistDefender != rr.tackler) ? 1 : 0;
    rr.engagedDefender = slotOf(engage.IndexOf(RR(0, w.sumWp + 441)));

    // The tackler's term.
    int t = (Clamp(w.RD[rr.tackler], 0, 250) - 125);
    t = static_cast<int>(t / 2.5);
    if (m_finesseRun == 1 && w.endRun) t = static_cast<int>(t * 1.2);
    if (!w.outside && m_finesseRun != 1) t = static_cast<int>(t * 0.85);
    w.V -= Clamp((3 * t + 5 * w.Dt) / 8, -70, 70);
}

void CGameWindowDlg::RoomToRun(RunWork& w) {
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    int n = m_defenseRead;
    if (m_personnel == 1) n -= 1;
    if (m_personnel == 2 || m_personnel == 3) n -= 2;
    if (m_personnel == 4) n += 2;
    if (RR(0, 99) < static_cast<int>(w.off[0]->Rated(QuarterbackRecord::kReadDefense) * 1.2) / 10) n -= 1;
    if (RR(0, 99) < static_cast<int>(w.def[m_runResult.tackler]->Rated(kAttrPlayDiagnosis) * 1.2) / 7) n += 1;
    if (n < 0) n = 0;
    w.L = n == 0 ? 3 : n == 1 ? 2 : n <= 3 ? 1 : 0;
    if (w.L > 1) w.L += (w.K0 - 50) / 8;
}

void CGameWindowDlg::FormationAndCallTerms(RunWork& w) {
    int V = w.V, G = 0;
    const int type = w.type;
    const bool endRun = w.endRun, outside = w.outside;
    const int f = m_formation;
    const bool right = m_strengthRight == 1;
    const bool leftSide = type == 0 || type == 1, rightSide = type == 6 || type == 7;
    if (f <= 2) {
        V += endRun ? 4 : (type == 1 || type == 6) ? 13 : 22;
        if (f == 1) {
            V += 15;
            G -= 10;
        }
        if (f == 2) {
            V -= 25;
            G += 8;
        }
    } else if (f <= 5) {
        V += endRun ? -5 : -15;
        if (f == 4) {
            V += 15;
            G -= 10;
        }
        if (f == 5) {
            V -= 25;
            G += 8;
        }
    } else if (f <= 8) {
        if (leftSide) V += right ? 13 : -4;
        else if (rightSide) V += right ? -4 : 13;
        else V += 2;
        if (f == 7) {
            V += 15;
            G -= 10;
        }
        if (f == 8) {
            V -= 25;
            G += 8;
        }
    } else if (f <= 11) {
        if (outside) V += right ? -10 : 20;
        else V += 2;
        if (f == 10) {
            V += 15;
            G -= 10;
        }
        if (f == 11) {
            V -= 25;
            G += 8;
        }
    } else if (f <= 16) {
        if (outside) V += right ? -22 : 10;
        else V -= 10;
        if (f == 13) {
            V += 15;
            G -= 10;
        }
        if (f == 14) {
            V -= 10;
            G += 5;
        }
        if (f == 15) {
            V -= 40;
            G += 5;
        }
        if (f == 16) {
            V -= 75;
            G += 10;
        }
    } else if (f == 17) {
        if (leftSide) {
            if (right) V -= 5;
            else {
                V += 3;
                G -= 2;
            }
        } else if (rightSide) {
            if (right) {
                V += 3;
                G -= 2;
            } else V -= 5;
        } else {
            V += 2;
            G -= 5;
        }
        G -= 15;
    }

    // The call.
    if (m_shotgun == 1) {
        V -= 35;
        G += 5;
    }
    if (m_finesseRun == 1) G += endRun ? 16 : 8;
    if (m_personnel == 4) {
        V -= 60;
        G -= 12;
    }
    if (m_personnel == 3) {
        V += 70;
        G += 15;
    }
    if (m_personnel == 2) {
        V += 45;
        G += 8;
    }
    if (m_personnel == 1) {
        V += 25;
        G += 5;
    }
    if (m_coverage == 4) {
        V += 10;
        G += 4;
    }
    if (m_coverage == 3) {
        V += 4;
        G += 2;
    }
    if (m_coverage == 1) V += 2;
    if (m_coverage == 0) {
        V -= 4;
        G -= 2;
    }
    if (m_defensiveEmphasis == 0) {
        V -= 20;
        G -= 4;
    }
    if (m_defensiveEmphasis == 1) {
        V += 20;
        G += 4;
    }
    if (m_runAggressive) {
        V -= 35;
        G -= 5;
    }
    if (m_passAggressive) {
        V += 35;
        G += 5;
    }
    if (m_keyLevel == 1) V -= 20;
    if (m_keyLevel == 2) V -= 50;

    // How well the defence has read the offence.
    const int R = m_defenseRead;
    w.R = R;
    if (R >= 3) V -= 40 * R + 60;
    else if (R == 1) V -= 30;
    else if (R == 2) V -= 60;
    if (R > 3) m_defensePrepared = 1;
    if (R > 6) m_defensePrepared = 2;
    V = Clamp(V, -100, 280);
    if (R > 3) G -= 2 * R;
    w.V = V;
    w.G = G;
}

void CGameWindowDlg::RunContests(RunWork& w) {
    RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    const int kIdx = m_keyBlockerIndex;
    int diff = w.K - w.RD[rr.tackler];
    if (diff >= -19) {
        int chance = diff >= 50 ? static_cast<int>((diff - 50) / 6.1) + 7 : (diff + 20) / 10;
        if (RR(0, 99) < chance && rr.tackler != rr.engagedDefender) {
            if (rr.engagedDefender == rr.assistDefender) rr.assisted = 0;
            rr.moveLevel = 1;
            int tmp = rr.tackler;
            rr.tackler = rr.engagedDefender;
            rr.engagedDefender = tmp;
            w.L = static_cast<int>(w.L * 1.2);
            if (RR(0, 2) == 1 && diff > 100) {
                rr.moveLevel = 2;
                w.L = static_cast<int>(w.L * 1.1);
            }
        }
    }
    if (rr.moveLevel == 0) {
        diff = w.RB[kIdx] - w.RD[rr.tackler];
        if (diff > -20) {
            int chance = diff >= 50 ? static_cast<int>((diff - 50) / 5.5) + 4 : (diff + 20) / 20;
            if (RR(0, 99) < chance && rr.tackler != rr.engagedDefender) {
                if (rr.engagedDefender == rr.assistDefender) rr.assisted = 0;
                rr.keyBlockLevel = 1;
                rr.blockedDefender = rr.tackler;
                rr.tackler = rr.engagedDefender;
                w.L = static_cast<int>(w.L * 1.2);
                if (RR(0, 2) == 1 && diff > 100) {
                    rr.keyBlockLevel = 2;
                    w.L = static_cast<int>(w.L * 1.1);
                }
            }
        }
    }
    if (rr.moveLevel == 0 && rr.keyBlockLevel == 0) {
        diff = w.RD[rr.engagedDefender] - w.RB[kIdx];
        if (diff > -20) {
            int chance = diff >= 50 ? static_cast<int>((diff - 50) / 5.5) + 4 : (diff + 20) / 20;
            if (RR(0, 99) < chance) {
                rr.shedLevel = 1;
                rr.beatenBlocker = rr.keyBlocker;
                w.L = static_cast<int>(w.L / 1.4);
                if (RR(0, 2) == 1 && diff > 100) {
                    rr.shedLevel = 2;
                    w.L = static_cast<int>(w.L / 1.2);
                }
            }
        }
    }
}

void CGameWindowDlg::RunMeanAndSpread(RunWork& w) {
    const RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    const bool outside = w.outside, kneel = w.kneel;
    const int type = w.type, V = w.V, E = w.E, G = w.G, R = w.R;
    int down = Clamp(m_down, 1, 4);
    const int bucket = DistanceBucket(m_toGo);
    int M = kMean[down - 1][bucket][type][0];
    int Wsp = kMean[down - 1][bucket][type][1];
    int a = M * 25 / 36 + 18;
    int sdiv = a >= 1 ? 340 / a : 0;
    if (sdiv < 1) sdiv = 1;
    int shift = (V - 118) / sdiv;
    M += shift;
    Wsp += E + G;
    if (shift < 0) Wsp += shift / 2;
    if (m_score[m_possession] - m_score[1 - m_possession] > 25) {
        M /= 2;
        Wsp /= 2;
    }
    if (Wsp < 10) Wsp = 10;
    if (R == 3 || R == 4) M = M * 2 / 3;
    else if (R == 5 || R == 6) M = M / 2;
    else if (R == 7 || R == 8) M = M * 2 / 7;
    else if (R >= 9) M = M / 5;

    // The weather.
    if (m_rainGame) {
        M -= outside ? 6 : 1;
        if (RR(0, outside ? 30 : 90) == 1) m_rainEffect = 1;
    }
    if (m_stormGame) {
        M -= outside ? 15 : 7;
        if (RR(0, outside ? 12 : 33) == 1) m_windEffect = 1;
    }
    if (m_snowGame) {
        M -= outside ? 11 : 6;
        if (RR(0, outside ? 25 : 50) == 1) m_snowEffect = 1;
    }
    if (m_hotGame) {
        M -= outside ? 1 : 2;
        if (RR(0, outside ? 150 : 125) == 1) m_heatEffect = 1;
    }
    if (m_coldGame) {
        M += outside ? 4 : -5;
        if (RR(0, outside ? 75 : 70) == 1) m_coldEffect = 1;
    }

    // What the contests won or lost.
    if (rr.moveLevel >= 1) {
        M += 15;
        Wsp += 5;
        if (rr.moveLevel == 2) {
            M += 15;
            Wsp += 10;
        }
    }
    if (rr.keyBlockLevel >= 1) {
        M += 10;
        Wsp += 2;
        if (rr.keyBlockLevel == 2) {
            M += 10;
            Wsp += 8;
        }
    }
    if (rr.shedLevel >= 1) {
        M -= 10;
        Wsp -= 5;
        if (rr.shedLevel == 2) {
            M -= 10;
            Wsp -= 10;
        }
    }

    // A kneel-down; the talent on the field.
    if (kneel) {
        M = -10;
        Wsp = 2;
    }
    M += w.talentEdge / 8;
    w.M = M;
    w.Wsp = Wsp;
}

bool CGameWindowDlg::DrawRunPenalty(RunWork& w) {
    RunResult& rr = m_runResult;
    int r = m_logic.RandomRange(0, 7999);
    if (w.kneel) {
        r = 9000;
        rr.assisted = 0;
    }
    {
        // Each team's penalty tendencies, kept while the teams' words hold.
        const RunPenaltyOdds& odds = OddsForRun(TeamWords(w.offTeam), TeamWords(w.defTeam), m_possession);
        const int* const factor = odds.factor;
        int start = 0, code = 0;
        bool offence = true;
        // With no range of negative width the ranges tile 0..end: a draw at or past the end,
        // as most plays draw, flags no foul.
        const bool noFoul = odds.tiled && r >= odds.end;
        if (!noFoul) {
            for (const PenaltyRange& pr : kFirstRanges) {
                int width = factor[pr.factor] * pr.multiplier / 50;
                if (r >= start && r < start + width) {
                    code = pr.code;
                    offence = pr.offence;
                }
                start += width;
            }
            int E11 = start;  // one value: cut block or clipping
            if (code == 0 && r == E11) {
                code = (E11 % 3 == 1) ? 26 : 28;
                offence = true;
            }
            start = E11 + 1;
            for (const PenaltyRange& pr : kSecondRanges) {
                int width = factor[pr.factor] * pr.multiplier / 50;
                if (code == 0 && r >= start && r < start + width) {
                    code = pr.code;
                    offence = pr.offence;
                }
                start += width;
            }
        }
        if (code) {
            rr.penaltyCode = code;
            rr.penaltySide = offence ? m_possession : 1 - m_possession;
            if (code == 3) m_foulSpot = m_ballSpot;
        }
    }
    return rr.penaltyCode == 1 || rr.penaltyCode == 11 || rr.penaltyCode == 20 || rr.penaltyCode == 33;
}

void CGameWindowDlg::DrawRunYards(RunWork& w) {
    RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    // The carrier's power weighs the lower tail (a strong runner falls forward) and his
    // breakaway the upper one.
    int yards = m_logic.RandomHeavyTail(w.M, w.Wsp, w.P, w.K);
    if (!w.kneel && RR(0, 999) < w.L) {
        if (RR(0, 8) != 1) yards += RR(10, 50);
        else yards = 100;
    }
    if (!w.endRun) {
        if (yards < -3) yards = -3;
    } else if (yards < -5) yards = -5 - (-5 - yards) / 4;
    if (yards < -12) yards = -12;
    if (yards < 5) {
        rr.moveLevel = 0;
        rr.keyBlockLevel = 0;
    }
    if (yards > 3) rr.shedLevel = 0;
    rr.yards = yards;
}

bool CGameWindowDlg::SettleGoalLines(RunWork&) {
    RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    int end = m_possession == 1 ? m_ballSpot + rr.yards : m_ballSpot - rr.yards;
    if (m_possession == 1 && end > 99) {
        rr.touchdown = 1;
        rr.yards = 100 - m_ballSpot;
    }
    if (m_possession == 0 && end < 1) {
        rr.touchdown = 1;
        rr.yards = m_ballSpot;
    }
    rr.endSpot = end;
    if (rr.touchdown) {
        int c = rr.penaltyCode;
        if (c == 15 || c == 16 || c == 18 || c == 19) rr.penaltyCode = 0;
    }
    if (m_possession == 0 && rr.endSpot > 99) {
        rr.safety = 1;
        rr.yards = rr.yards + rr.endSpot - 100;
        if (rr.yards < 0 && RR(0, 8) != 2) {
            rr.yards += 1;
            rr.endSpot = 99;
            rr.safety = 0;
        }
    } else if (m_possession == 1 && rr.endSpot < 1) {
        rr.safety = 1;
        rr.yards = rr.yards - rr.endSpot;
        if (rr.yards < 0 && RR(0, 8) != 2) {
            rr.yards += 1;
            rr.endSpot = 1;
            rr.safety = 0;
        }
    }
    if (rr.safety) rr.penaltyCode = 0;
    return rr.safety != 0;
}

bool CGameWindowDlg::DrawRunFumble(RunWork& w) {
    RunResult& rr = m_runResult;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    int r = RR(0, 999);
    const int cf = Clamp(static_cast<int>(w.CF / 1.25), 0, 200);
    if (!w.kneel) {
        if ((r == 99 || r == 100) && m_rainGame) {
            m_rainEffect = 1;
            r = 101;
        }
        if (r >= 97 && r <= 100 && m_snowGame) {
            m_snowEffect = 1;
            r = 101;
        }
        if (r >= 95 && r <= 100 && m_stormGame) {
            m_windEffect = 1;
            r = 101;
        }
    }
    if (rr.penaltyCode == 0 && !w.kneel && !rr.touchdown && r >= 101 && r < (200 - cf) / 11 + 106) {
        rr.fumble = 1;
        rr.fumbleLost = RR(0, 999) < 505 ? 1 : 0;
        int ret = m_logic.RandomLongUpperTail(10, 5);
        int q = RR(0, 999);
        rr.fumbleRecoverer = RR(0, 10);
        bool offenseRec = rr.fumbleLost == 0;
        if (q < 41 &&
            (!offenseRec || (rr.fumbleRecoverer != 0 && rr.fumbleRecoverer != rr.carrier && rr.fumbleRecoverer < 7))) {
            rr.fumbleReturnTouchdown = 1;
            ret = 200;
        }
        if (q >= 51 && q <= 699) ret = 0;
        // The offence falls on the ball without advancing it late in a half (the last two
        // minutes of the second period, of the fourth and of overtime) and on fourth down.
        const bool lateInHalf = (m_period == 2 || m_period >= 4) && m_minutes < 2;
        if (offenseRec && (rr.fumbleRecoverer == 0 || rr.fumbleRecoverer >= 6 || m_down == 4 || lateInHalf)) {
            ret = 0;
            rr.fumbleReturnTouchdown = 0;
        }
        int recSide = offenseRec ? m_possession : 1 - m_possession;
        int spot = recSide == 1 ? rr.endSpot + ret : rr.endSpot - ret;
        if (recSide == 1 && spot > 99) {
            rr.fumbleReturnTouchdown = 1;
            ret -= spot - 100;
            spot = 100;
        }
        if (recSide == 0 && spot < 1) {
            rr.fumbleReturnTouchdown = 1;
            ret -= 0 - spot;
            spot = 0;
        }
        if (ret < 0) ret = 0;
        m_ballSpot = spot;
        rr.fumbleReturnYards = ret;
        if (ret >= 1 && !rr.fumbleReturnTouchdown) rr.fumbleTackler = RR(0, 10);
        return true;
    }
    return false;
}
