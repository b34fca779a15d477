// Resolution of one running play: carrier, blocks, defenders, yards, fumble and penalty.
#include "engine/GameWindowDlg.h"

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
const BlockRow kBlock[8] = {
    {{30, 25, 17, 8, 4}, 4, {1, 1, 1, 1, 0}, 6, {2, 1, 1, 1, 1}, {3, 3, 2, 2, 2}},
    {{24, 24, 17, 8, 7}, 8, {2, 2, 2, 1, 1}, 6, {1, 2, 1, 1, 1}, {3, 3, 2, 2, 2}},
    {{21, 23, 17, 13, 8}, 12, {3, 3, 2, 2, 2}, 4, {0, 1, 1, 0, 0}, {2, 1, 1, 1, 1}},
    {{12, 19, 21, 15, 10}, 15, {3, 3, 3, 3, 3}, 4, {0, 0, 0, 0, 0}, {1, 1, 0, 1, 1}},
    {{10, 15, 21, 19, 12}, 15, {3, 3, 3, 3, 3}, 4, {0, 0, 0, 0, 0}, {1, 1, 0, 1, 1}},
    {{8, 13, 17, 23, 21}, 12, {2, 2, 2, 3, 3}, 4, {0, 0, 1, 1, 0}, {1, 1, 1, 1, 2}},
    {{7, 8, 17, 24, 24}, 8, {1, 1, 2, 2, 2}, 6, {1, 1, 1, 2, 1}, {2, 2, 2, 3, 3}},
    {{4, 8, 17, 25, 30}, 4, {0, 1, 1, 1, 1}, 6, {1, 1, 1, 1, 2}, {2, 2, 2, 3, 3}},
};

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

struct PenaltyRange {
    int code;
    bool offence;
    int factor;
    int multiplier;
};
}  // namespace

void CGameWindowDlg::ResolveRun() {
    RunResult& rr = m_runResult;
    m_coldEffect = m_heatEffect = m_rainEffect = m_windEffect = m_snowEffect = m_defensePrepared = 0;
    ClearBlock(rr);
    rr.downBefore = rr.downAfter = m_down;
    rr.toGoBefore = rr.toGoAfter = m_toGo;
    rr.spotBefore = rr.spotAfter = m_ballSpot;
    rr.possessionBefore = rr.possessionAfter = m_possession;
    rr.runoffBefore = m_pendingRunoff;

    const bool kneel = m_playType == 8;
    int type = kneel ? 3 : (m_playType >= 0 && m_playType <= 7 ? m_playType : 3);
    const bool endRun = type == 0 || type == 7;
    const bool outside = endRun || type == 1 || type == 6;
    const int offTeam = m_sideTeam[m_possession], defTeam = m_sideTeam[1 - m_possession];
    auto ER = [this](int row, int slot, int attr) { return GetEffectiveRating(row, slot, attr); };
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    auto dGroup = [this](int s) { return Group(m_defenseLineup[s]); };
    auto dPos = [this](int s) { return Position(m_defenseLineup[s]); };
    auto oGroup = [this](int s) { return Group(m_offenseLineup[s]); };
    auto oPos = [this](int s) { return Position(m_offenseLineup[s]); };

    // Step 2: run defence.
    const int front = TW(defTeam, 865);
    int RD[11];
    for (int s = 0; s < 11; ++s) RD[s] = ER(1, s, 121);
    if (dGroup(0) != kGroupDE) RD[0] -= 35;
    if (dPos(0) != 14) RD[0] -= 15;
    if (front == 0 && dGroup(2) != kGroupDE) RD[2] -= 35;
    if (front == 0 && dPos(2) != 18) RD[2] -= 15;
    if (front == 1 && dGroup(3) != kGroupDE) RD[3] -= 35;
    if (front == 1 && dPos(3) != 18) RD[3] -= 15;
    if (front == 0 && dPos(3) != 19) RD[3] -= 15;
    if ((front == 0 && dPos(4) != 20) || (front == 1 && dPos(4) != 19)) RD[4] -= 15;
    if ((front == 0 && dPos(5) != 22) || (front == 1 && dPos(5) != 21)) RD[5] -= 15;
    if (dPos(6) != 23) RD[6] -= 15;
    if (dGroup(6) != kGroupCB && m_personnel >= 1 && m_personnel <= 3) RD[6] -= 25;
    if (dGroup(7) != kGroupCB) RD[7] -= 25;
    if (dGroup(8) != kGroupCB) RD[8] -= 25;
    if (dGroup(9) != kGroupS) RD[9] -= 25;
    for (int& v : RD) v = v < 0 ? 0 : v;

    // Step 3: run blocking.
    int RB[7];
    for (int i = 0; i < 5; ++i) RB[i] = ER(0, 6 + i, 111);
    RB[5] = oGroup(2) != kGroupFB ? -25 : ER(0, 2, 111);
    RB[6] = oGroup(3) >= 5 ? -25 : ER(0, 3, 111);
    if (oGroup(6) != kGroupT) RB[0] -= 35;
    if (oPos(6) != 7) RB[0] -= 25;
    if (oGroup(10) != kGroupT) RB[4] -= 45;
    if (oPos(10) != 11) RB[4] -= 10;
    if (oGroup(7) == kGroupC) RB[1] -= 20;
    if (oPos(7) != 8) RB[1] -= 10;
    if (oGroup(9) == kGroupC) RB[3] -= 20;
    if (oPos(9) != 10) RB[3] -= 10;
    for (int& v : RB) v = v < 0 ? 0 : v;

    // Step 4: ball carrier.
    int wt[6];
    {
        int qbPlayer = ValidEntry(m_offenseLineup[0]) ? m_roster[m_offenseLineup[0]][kPlayer] : -1;
        int sc = HasQuarterbackRecord(qbPlayer) ? QW(qbPlayer, 6) - 375 : 0;
        wt[0] = (sc >= 75 && m_finesseRun != 1) ? (sc - 100) / 5 : 0;
        int F = m_fullbackRunPercent;
        wt[2] = F >= 50 ? 3 * F : static_cast<int>(F * 1.6);
        wt[3] = 0;
        wt[4] = wt[5] = static_cast<int>(m_reversePercent / 1.5);
        wt[1] = 1000 - (wt[0] + wt[2] + wt[3] + wt[4] + wt[5]);
        int f = m_formation;
        if (f == 1 || f == 4 || f == 7 || f == 10 || f == 17) wt[5] = 0;
        if (f == 17) wt[4] = 0;
        if (f >= 12 && f <= 16) wt[2] = 0;
        if (f == 16) wt[1] = 0;
        if (!(type == 6 || type == 7 || f == 2 || f == 5 || f == 14)) wt[5] = 0;
        if (!(type == 0 || type == 1)) wt[4] = 0;
        if (outside) {
            wt[2] = wt[2] - 10 < 0 ? 0 : wt[2] - 10;
        } else {
            int t3 = ER(0, 2, 97);
            if (t3 > 50 && m_down >= 3 && wt[2] >= 1) wt[2] += (t3 - 50) / 40;
            int p = ER(0, 2, 96);
            if (p > 50 && m_toGo < 3 && wt[2] >= 1) wt[2] += (p - 50) / 35;
        }
        if (RR(0, 149) > ER(0, 1, 130)) wt[1] = wt[1] - 16 < 0 ? 0 : wt[1] - 16;
        int total = 0;
        for (int w : wt) total += w;
        int r = RR(0, total - 1);
        int carrier = 0, run = 0;
        for (int s = 0; s < 6; ++s) {
            run += wt[s];
            if (run < r) ++carrier;
        }
        rr.carrier = carrier > 5 ? 5 : carrier;
        if (kneel) rr.carrier = 0;
    }

    // Step 5: how much the defence keys on the carrier.
    m_keyLevel = 0;
    if (m_userCalledOffense == 1 && !kneel) rr.carrier = Clamp(m_callRunner, 0, 5);
    int carrierEntry = m_offenseLineup[rr.carrier];
    int carries = ValidEntry(carrierEntry) ? m_roster[carrierEntry][kRushAttempts] : 0;
    if (m_userCalledOffense == 1 && !kneel) {
        int A = ER(0, rr.carrier, 130);
        int g = Group(carrierEntry);
        if (g == kGroupRB) A = A / 11;
        else if (g == kGroupFB) A = A / 25;
        else if (g == kGroupWR) A = 3;
        if (A < 0) A = 0;
        if (m_period <= 2) A /= 2;
        int p = A > 0 ? carries * 100 / A : 200;
        if (p < 50 || carries == 0) m_keyLevel = 0;
        else if (p < 75) m_keyLevel = 1;
        else if (p < 95) m_keyLevel = 2;
        else if (p < 130) m_keyLevel = 3;
        else m_keyLevel = 4;
    } else {
        int e = ER(0, rr.carrier, 130);
        int T = e >= 125 ? (e - 125) / 11 + 20 : 20 - (125 - e) / 8;
        if (carries >= T) m_keyLevel = 1;
        if (carries > T + 1) m_keyLevel = 2;
        if (carries > T + 4) m_keyLevel = 3;
        if (carries > T + 8) m_keyLevel = 4;
    }

    // Step 6: carrier ratings.
    const RatedSlot carrier = RateSlot(0, rr.carrier);
    int C[6];
    for (int i = 0; i < 6; ++i) C[i] = carrier.Rate(95 + i);  // C95..C100
    int CF = carrier.Rate(110);
    if (oGroup(8) != kGroupC) CF -= 30;
    int cg = Group(carrierEntry);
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
    for (int& v : C) {
        v = v < 0 ? 0 : v;
        if (m_keyLevel > 0) v = static_cast<int>(v / kKeyDiv[m_keyLevel]);
    }
    CF = CF < 0 ? 0 : CF;
    if (m_keyLevel > 0) CF = static_cast<int>(CF / kKeyDiv[m_keyLevel]);
    const int C95 = C[0], C96 = C[1], C97 = C[2], C98 = C[3], C99 = C[4], C100 = C[5];

    // Step 7: penalty factors.
    const int T1 = static_cast<int>(TW(offTeam, 1232) / 2.5) + 30;
    const int T2 = static_cast<int>(TW(offTeam, 1231) / 2.5) + 30;
    const int T3 = static_cast<int>(TW(defTeam, 1233) / 2.5) + 30;
    const int T4 = static_cast<int>(TW(defTeam, 1231) / 2.5) + 30;

    // Step 8: blocking score.
    int fbSlot = 2, teSlot = 3;
    bool hasFb = false, hasTe = false;
    for (int s = 1; s <= 5; ++s) {
        if (s == rr.carrier) continue;
        if (oGroup(s) == kGroupFB) {
            hasFb = true;
            fbSlot = s;
        }
        if (oGroup(s) == kGroupTE) {
            hasTe = true;
            teSlot = s;
        }
    }
    // A kneel-down weighs its blockers as the run it counts as (an inside run left of centre).
    const BlockRow& row = kBlock[type];
    int w[7];
    for (int i = 0; i < 5; ++i) w[i] = row.base[i];
    w[5] = hasFb ? row.fb : 0;
    w[6] = hasTe ? row.te : 0;
    for (int i = 0; i < 5; ++i) {
        if (!hasFb) w[i] += row.noFb[i];
        w[i] += hasTe ? row.teAdd[i] : row.noTe[i];
    }
    int B = 0;
    for (int i = 0; i < 7; ++i) B += w[i] * RB[i];
    B /= 100;
    if (kneel) B = 100;  // step 9

    // Step 10: key blocker.
    {
        int K[7], sum = 0;
        for (int i = 0; i < 7; ++i) {
            K[i] = w[i] * (RB[i] + 150) / 100;
            sum += K[i];
        }
        int r = RR(0, sum - 1);
        int k = 0, run = 0;
        for (int i = 0; i < 7; ++i) {
            run += K[i];
            if (run < r) ++k;
        }
        if (k > 6) k = 6;
        m_keyBlockerIndex = k;
        rr.keyBlocker = k <= 4 ? k + 6 : k == 5 ? fbSlot : teSlot;
    }
    const int kIdx = m_keyBlockerIndex;

    // Step 11: blocking adjustments.
    B = B * (TW(offTeam, 1283) + 18) / 100;
    auto camp = [](int c) {
        int f = c < 101 ? 100 - (100 - c) / 8 : (c - 100) / 8 + 100;
        return Clamp(f, 95, 105);
    };
    B = Clamp(camp(static_cast<int>(TW(offTeam, 1287) / 1.4)) * B / 100, 0, 250);

    // Step 12: tackle weights and defence score.
    const int(*tab)[11] = m_fourThreeFront == 1 ? kTackle43 : kTackle34;
    int W[11], Wp[11];
    int S = 0;
    for (int s = 0; s < 11; ++s) {
        W[s] = tab[type][s];
        S += RD[s] * W[s];
    }
    S /= 100;
    S = S * (TW(defTeam, 1284) + 18) / 100;
    S = camp(static_cast<int>(TW(defTeam, 1289) / 1.8)) * S / 100;
    int sumWp = 0;
    for (int s = 0; s < 11; ++s) {
        Wp[s] = (RD[s] + 150) * W[s] / 10;
        sumWp += Wp[s];
    }

    // Step 13: carrier factors.
    int H = Clamp(C98, 0, 250);
    if (m_down >= 3 && m_toGo < 3) H = Clamp(C97, 0, 250);
    int V = H / 5 + 100;
    int K = Clamp(static_cast<int>(C95 / 1.25), 0, 200) / 4 + 25;
    const int K0 = K;
    int P = Clamp(static_cast<int>((outside ? C100 : C96) / 1.25), 0, 200) / 4 + 25;
    int E = Clamp(static_cast<int>(C99 / 1.25), 0, 200) / 5 - 20;

    // Step 14: blocking term.
    int b = static_cast<int>((B - 125) / 1.8);
    P += b;
    b = m_finesseRun == 1 ? static_cast<int>(b * 1.2) : static_cast<int>(b * 0.85);
    b = endRun ? static_cast<int>(b * 0.9) : !outside ? static_cast<int>(b * 1.1) : b;
    V += b / 2;

    // Step 15: defence term.
    int Dt = (Clamp(static_cast<int>(S / 1.25), 0, 200) - 100) / 3;
    K -= static_cast<int>(Dt / 1.8);

    // Step 16: defenders drawn (rule B).
    auto pickB = [&](int r, const int* widths, int add) {
        int run = 0;
        for (int s = 0; s < 11; ++s) {
            int before = run;
            run += widths[s] + add;
            if (before <= r && run > r) return s;
        }
        return 5;
    };
    rr.tackler = pickB(RR(0, sumWp - 1), Wp, 0);
    rr.assistDefender = pickB(RR(0, sumWp - 1), Wp, 0);
    rr.assisted = (RR(0, 99) < 53 && rr.assistDefender != rr.tackler) ? 1 : 0;
    rr.engagedDefender = pickB(RR(0, sumWp + 441), Wp, 100);

    // Step 17: tackler term.
    int t = (Clamp(RD[rr.tackler], 0, 250) - 125);
    t = static_cast<int>(t / 2.5);
    if (m_finesseRun == 1 && endRun) t = static_cast<int>(t * 1.2);
    if (!outside && m_finesseRun != 1) t = static_cast<int>(t * 0.85);
    V -= Clamp((3 * t + 5 * Dt) / 8, -70, 70);

    // Step 18: room to run.
    int n = m_defenseRead;
    if (m_personnel == 1) n -= 1;
    if (m_personnel == 2 || m_personnel == 3) n -= 2;
    if (m_personnel == 4) n += 2;
    if (RR(0, 99) < static_cast<int>(ER(0, 0, 11) * 1.2) / 10) n -= 1;
    if (RR(0, 99) < static_cast<int>(ER(1, rr.tackler, 127) * 1.2) / 7) n += 1;
    if (n < 0) n = 0;
    int L = n == 0 ? 3 : n == 1 ? 2 : n <= 3 ? 1 : 0;
    if (L > 1) L += (K0 - 50) / 8;

    // Step 19: formation.
    int G = 0;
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

    // Step 20: the call.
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

    // Step 21: familiarity.
    const int R = m_defenseRead;
    if (R >= 3) V -= 40 * R + 60;
    else if (R == 1) V -= 30;
    else if (R == 2) V -= 60;
    if (R > 3) m_defensePrepared = 1;
    if (R > 6) m_defensePrepared = 2;
    V = Clamp(V, -100, 280);
    if (R > 3) G -= 2 * R;

    // Step 22: base mean and spread.
    int down = Clamp(m_down, 1, 4);
    int bucket = m_toGo < 3 ? 0 : m_toGo <= 7 ? 1 : m_toGo <= 10 ? 2 : 3;
    int M = kMean[down - 1][bucket][type][0];
    int Wsp = kMean[down - 1][bucket][type][1];

    // Step 23: contests.
    int diff = K - RD[rr.tackler];
    if (diff >= -19) {
        int chance = diff >= 50 ? static_cast<int>((diff - 50) / 6.1) + 7 : (diff + 20) / 10;
        if (RR(0, 99) < chance && rr.tackler != rr.engagedDefender) {
            if (rr.engagedDefender == rr.assistDefender) rr.assisted = 0;
            rr.moveLevel = 1;
            int tmp = rr.tackler;
            rr.tackler = rr.engagedDefender;
            rr.engagedDefender = tmp;
            L = static_cast<int>(L * 1.2);
            if (RR(0, 2) == 1 && diff > 100) {
                rr.moveLevel = 2;
                L = static_cast<int>(L * 1.1);
            }
        }
    }
    if (rr.moveLevel == 0) {
        diff = RB[kIdx] - RD[rr.tackler];
        if (diff > -20) {
            int chance = diff >= 50 ? static_cast<int>((diff - 50) / 5.5) + 4 : (diff + 20) / 20;
            if (RR(0, 99) < chance && rr.tackler != rr.engagedDefender) {
                if (rr.engagedDefender == rr.assistDefender) rr.assisted = 0;
                rr.keyBlockLevel = 1;
                rr.blockedDefender = rr.tackler;
                rr.tackler = rr.engagedDefender;
                L = static_cast<int>(L * 1.2);
                if (RR(0, 2) == 1 && diff > 100) {
                    rr.keyBlockLevel = 2;
                    L = static_cast<int>(L * 1.1);
                }
            }
        }
    }
    if (rr.moveLevel == 0 && rr.keyBlockLevel == 0) {
        diff = RD[rr.engagedDefender] - RB[kIdx];
        if (diff > -20) {
            int chance = diff >= 50 ? static_cast<int>((diff - 50) / 5.5) + 4 : (diff + 20) / 20;
            if (RR(0, 99) < chance) {
                rr.shedLevel = 1;
                rr.beatenBlocker = rr.keyBlocker;
                L = static_cast<int>(L / 1.4);
                if (RR(0, 2) == 1 && diff > 100) {
                    rr.shedLevel = 2;
                    L = static_cast<int>(L / 1.2);
                }
            }
        }
    }

    // Step 24: mean and spread.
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

    // Step 25: weather.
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

    // Step 26: contest shifts.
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

    // Step 27: kneel-down and line size.
    if (kneel) {
        M = -10;
        Wsp = 2;
    }
    M += ComputeTalentEdge() / 8;

    // Step 28: penalty.
    int r = RR(0, 7999);
    if (kneel) {
        r = 9000;
        rr.assisted = 0;
    }
    {
        static const PenaltyRange first[] = {{1, true, 1, 243}, {2, true, 1, 16},  {3, true, 1, 177}, {5, true, 1, 22},
                                             {9, true, 1, 12},  {17, true, 1, 11}, {20, true, 1, 52}, {24, true, 1, 4},
                                             {27, true, 1, 2},  {30, true, 1, 4},  {34, true, 1, 4}};
        static const PenaltyRange second[] = {
            {6, false, 3, 5},   {10, false, 3, 89}, {11, false, 3, 43}, {21, false, 3, 9}, {31, false, 3, 17},
            {33, false, 3, 3},  {15, true, 2, 13},  {16, true, 2, 4},   {18, true, 2, 1},  {19, true, 2, 3},
            {15, false, 4, 13}, {16, false, 4, 25}, {18, false, 4, 5},  {19, false, 4, 16}};
        const int factor[5] = {0, T1, T2, T3, T4};
        int start = 0, code = 0;
        bool offence = true;
        for (const PenaltyRange& pr : first) {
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
        for (const PenaltyRange& pr : second) {
            int width = factor[pr.factor] * pr.multiplier / 50;
            if (code == 0 && r >= start && r < start + width) {
                code = pr.code;
                offence = pr.offence;
            }
            start += width;
        }
        if (code) {
            rr.penaltyCode = code;
            rr.penaltySide = offence ? m_possession : 1 - m_possession;
            if (code == 3) m_foulSpot = m_ballSpot;
        }
    }
    if (rr.penaltyCode == 1 || rr.penaltyCode == 11 || rr.penaltyCode == 20 || rr.penaltyCode == 33) return;

    // Step 29: yardage.
    // The carrier's power weighs the lower tail (a strong runner falls forward) and his
    // breakaway the upper one.
    int yards = m_logic.RandomHeavyTail(M, Wsp, P, K);
    if (!kneel && RR(0, 999) < L) {
        if (RR(0, 8) != 1) yards += RR(10, 50);
        else yards = 100;
    }
    if (!endRun) {
        if (yards < -3) yards = -3;
    } else if (yards < -5) yards = -5 - (-5 - yards) / 4;
    if (yards < -12) yards = -12;
    if (yards < 5) {
        rr.moveLevel = 0;
        rr.keyBlockLevel = 0;
    }
    if (yards > 3) rr.shedLevel = 0;
    rr.yards = yards;

    // Step 30: goal lines.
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
    if (rr.safety) {
        rr.penaltyCode = 0;
        return;
    }

    // Step 31: fumble.
    r = RR(0, 999);
    int cf = Clamp(static_cast<int>(CF / 1.25), 0, 200);
    if (!kneel) {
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
    if (rr.penaltyCode == 0 && !kneel && !rr.touchdown && r >= 101 && r < (200 - cf) / 11 + 106) {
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
        return;
    }

    // Step 32: out of bounds.
    if (!rr.touchdown) {
        r = RR(0, 999);
        if ((endRun && r < 70) || ((type == 1 || type == 6) && r < 34) || (!outside && rr.yards > 5 && r < 20))
            rr.outOfBounds = 1;
    }
}
