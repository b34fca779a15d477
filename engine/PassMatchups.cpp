// Pass play, first stage: the target, the defenders and blockers involved, three one-on-one
// contests and the odds the outcome is drawn from.
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"
#include "engine/PassMatchup.h"

#include <cstdint>
#include <initializer_list>

namespace {

// Defensive positions (roster word 66).
enum : int {
    kPosLT = 7,
    kPosLG = 8,
    kPosRG = 10,
    kPosRT = 11,
    kPosLDE = 14,
    kPosRDE = 18,
    kPosSLB = 19,
    kPosSILB = 20,
    kPosMLB = 21,
    kPosWILB = 22,
    kPosWLB = 23
};

// Role weights by pass type: halfback, fullback, tight end, first and second wide receiver.
constexpr int kRoleWeights[8][5] = {{18, 30, 12, 19, 21}, {10, 17, 20, 26, 27}, {7, 11, 24, 35, 41}, {4, 4, 21, 34, 37},
                                    {1, 1, 17, 39, 42},   {1, 0, 10, 43, 46},   {1, 0, 6, 45, 48},   {1, 0, 4, 43, 50}};

// The target weight of a receiver slot 1-5 by pass row and the position group of who stands
// there: the role weights moved toward the backs on short throws (the wide receivers never below
// 1), a back, tight end or wide receiver weighed by his role (a wide receiver in the first three
// slots by three quarters of the first one's), anyone else by the slot's own role. Worked out
// ahead, as every pass weighs its five receivers.
constexpr int kGroupCount = kGroupS + 1;  // position groups 0-16
struct TargetWeights {
    int weight[8][6][kGroupCount];  // by row, slot (0 unused) and group
    constexpr TargetWeights() : weight() {
        for (int row = 0; row < 8; ++row) {
            int rw[5] = {};
            for (int k = 0; k < 5; ++k) rw[k] = kRoleWeights[row][k];
            const int toBacks = row <= 1 ? 0 : row <= 3 ? 1 : 2;
            const int add[3][5] = {{18, 20, 0, -19, -19}, {6, 6, 0, -6, -6}, {4, 0, 0, -2, -2}};
            for (int k = 0; k < 5; ++k) rw[k] += add[toBacks][k];
            for (int k = 3; k < 5; ++k) rw[k] = rw[k] < 1 ? 1 : rw[k];
            for (int i = 1; i <= 5; ++i)
                for (int gr = 0; gr < kGroupCount; ++gr) {
                    int w = gr == kGroupRB ? rw[0]
                        : gr == kGroupFB   ? rw[1]
                        : gr == kGroupTE   ? rw[2]
                        : gr == kGroupWR   ? (i <= 3 ? rw[3] * 3 / 4 : i == 4 ? rw[3] : rw[4])
                                           : rw[i - 1];
                    weight[row][i][gr] = w < 0 ? 0 : w;
                }
        }
    }
};
constexpr TargetWeights kTargetWeights;

// Coverage weights of defensive slots 0-10 by front and pass type.
const int kCoverFour[8][11] = {{4, 3, 3, 4, 18, 18, 18, 8, 8, 7, 7},     {3, 2, 2, 3, 19, 19, 18, 9, 9, 8, 8},
                               {2, 2, 2, 2, 16, 15, 15, 10, 10, 9, 9},   {1, 1, 1, 1, 15, 14, 14, 15, 15, 12, 11},
                               {0, 0, 0, 0, 14, 13, 13, 16, 16, 14, 14}, {0, 0, 0, 0, 10, 10, 10, 19, 19, 16, 16},
                               {0, 0, 0, 0, 10, 9, 9, 19, 19, 17, 17},   {0, 0, 0, 0, 8, 8, 7, 21, 21, 17, 18}};
const int kCoverThree[8][11] = {{3, 3, 3, 15, 15, 15, 15, 9, 9, 6, 7},     {3, 2, 3, 14, 14, 14, 14, 10, 10, 8, 8},
                                {2, 2, 2, 14, 13, 13, 14, 11, 11, 9, 9},   {1, 1, 1, 11, 11, 11, 11, 15, 15, 12, 11},
                                {0, 0, 0, 10, 10, 10, 10, 17, 17, 13, 13}, {0, 0, 0, 8, 7, 7, 8, 19, 19, 16, 16},
                                {0, 0, 0, 7, 7, 7, 7, 20, 20, 16, 16},     {0, 0, 0, 6, 5, 5, 6, 21, 21, 18, 18}};

const int kSixBlockerWeights[6] = {21, 17, 14, 17, 21, 10};
const int kFiveBlockerWeights[6] = {23, 19, 16, 19, 23, 0};

// Base values by pass type: gainMean, airMin, airRange, gainSpread, completionWindow,
// interceptionRate, breakaway added.
const int kTypeBase[9][7] = {
    {55, -40, 70, 60, 715, 14, 0},    {35, 0, 40, 20, 730, 19, 2},      {77, 50, 40, 22, 660, 24, 4},
    {118, 90, 45, 23, 595, 36, 6},    {170, 130, 55, 25, 520, 47, 8},   {243, 180, 85, 48, 375, 64, 31},
    {363, 250, 160, 53, 280, 70, 45}, {505, 370, 220, 60, 215, 80, 53}, {0, 0, 0, 0, 0, 0, 0}};

const int kStrengthRushOdds[8] = {95, 85, 70, 60, 40, 30, 15, 5};

// What the defence's personnel 0-4 does to a pass: the cut of the front's rush weights, the step
// of the defence's read, and what it adds to the completion window, sack chance, interception
// rate and breakaway. Another personnel does nothing. By table, as the call changes every play.
struct PersonnelEffect {
    int rushCut, readStep, window, sack, interception, breakaway;
};
constexpr PersonnelEffect kPersonnelEffects[6] = {{0, 0, 0, 0, 0, 0},      {2, 1, -30, -1, 2, -2}, {3, 1, -50, -6, 4, -3},
                                                  {4, 0, 25, -8, -2, -5},  {0, -1, 50, 8, -6, 3},  {0, 0, 0, 0, 0, 0}};
const PersonnelEffect& PersonnelEffectOf(int personnel) {
    return kPersonnelEffects[static_cast<unsigned>(personnel) <= 4u ? personnel : 5];
}

// The completion window and interception rate the coverage 0-4 adds by the throw's length: short
// (types 0-4), long (5-7) or a spike, which none moves; coverage 3 and any other add nothing.
constexpr int kLengthOfType[9] = {0, 0, 0, 0, 0, 1, 1, 1, 2};
constexpr int kCoverageEffects[6][3][2] = {{{-30, 5}, {15, -2}, {0, 0}}, {{20, -5}, {-20, 2}, {0, 0}},
                                           {{-20, 3}, {25, -6}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}},
                                           {{25, -5}, {-25, 3}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}}};
// The completion window and interception rate a double team 1-3 adds (0: none).
constexpr int kDoubleTeamEffects[4][2] = {{0, 0}, {-50, 3}, {-40, 2}, {65, -4}};
// What 0, 1, 2, 3 and 4 or more blitzers add to the window, sack chance, interception rate and
// breakaway.
constexpr int kBlitzEffects[5][4] = {{0, 0, 0, 0}, {15, 15, -2, 2}, {28, 30, -5, 3}, {50, 45, -8, 4}, {80, 60, -10, 6}};

// How hard a rusher pulls the draw of who gets to the passer, by his rush value: 400 at 300, a
// point more for each point to 400, 1.8 points for each above. Worked out ahead for every value a
// rusher can have: his scaled rating (0-300) plus 300, less what his place costs him, at least 300.
struct RushPull {
    int pull[301];  // by value - 300
    constexpr RushPull() : pull() {
        for (int value = 300; value <= 600; ++value) {
            int v = value - 100 < 200 ? 200 : value - 100;
            pull[value - 300] = v <= 300 ? v + 200 : (v - 300) * 18 / 10 + 500;
        }
    }
};
constexpr RushPull kRushPull;

int AtLeast(int v, int lo) { return v < lo ? lo : v; }
int Percent(int value, int percent) { return Quotient(value * percent, 100); }
int Within(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Practice factor of a team: camp minutes / divisor (in tenths), 95..105 around 100.
constexpr int WorkOutPracticeFactor(int minutes, int divisorTenths) {
    const int x = minutes * 10 / divisorTenths;
    const int pf = x <= 100 ? 100 - (100 - x) / 8 : 100 + (x - 100) / 8;
    return pf < 95 ? 95 : pf > 105 ? 105 : pf;
}
// The factors of 0-299 camp minutes for the passing (divisor 1.9) and defence (1.8) camps, worked
// out ahead, as every pass reads both; teams' camps run well inside the table, and minutes
// outside it are worked out.
struct PracticeFactors {
    std::int8_t factor[2][300];  // by camp (0 passing, 1 defence) and minutes
    constexpr PracticeFactors() : factor() {
        for (int m = 0; m < 300; ++m) {
            factor[0][m] = static_cast<std::int8_t>(WorkOutPracticeFactor(m, 19));
            factor[1][m] = static_cast<std::int8_t>(WorkOutPracticeFactor(m, 18));
        }
    }
};
constexpr PracticeFactors kPracticeFactors;
int PracticeFactor(int minutes, int camp) {
    return static_cast<unsigned>(minutes) < 300u ? kPracticeFactors.factor[camp][minutes]
                                                 : WorkOutPracticeFactor(minutes, camp == 0 ? 19 : 18);
}

// A one-on-one contest: 0 lost, 1 won, 2 won clearly. No draw for a margin of -20 or less.
int Contest(CGameWindowDlg& g, int d) {
    if (d <= -20) return 0;
    int p = d < 50 ? Quotient(d + 20, 20) : Quotient((d - 50) * 2, 11) + 4;  // past -20, neither is negative
    if (g.m_logic.RandomRange(0, 99) >= p) return 0;
    return (g.m_logic.RandomRange(0, 2) == 1 && d > 100) ? 2 : 1;
}

// Expected targets of the called receiver so far, and the key level it gives.
int KeyLevel(CGameWindowDlg& g, int slot, EntryFacts& receiver) {
    int e = g.m_offenseLineup[slot];
    int targets = g.Entry(e)[kTargets];
    if (targets <= 0) return 0;
    int r = receiver.Rated(kAttrRouteRunning);
    int group = g.Group(e);
    int divisor = group <= kGroupFB ? 36 : group == kGroupTE ? 30 : 25;
    int expected = r / divisor;
    if (expected < 0) expected = 0;
    if (g.m_period <= 2) expected /= 2;
    int ratio = expected == 0 ? 200 : targets * 100 / expected;
    if (ratio < 50) return 0;
    if (ratio < 75) return 1;
    if (ratio < 95) return 2;
    if (ratio < 130) return 3;
    return 4;
}

}  // namespace

template <int N>
int RunningWeights<N>::Draw(int fallback) const {
    const int i = IndexOf(CLeagueLogic::RandomRange(0, total - 1));
    return i < N ? i : fallback;
}
template int RunningWeights<5>::Draw(int) const;
template int RunningWeights<6>::Draw(int) const;
template int RunningWeights<11>::Draw(int) const;

void CGameWindowDlg::ResolvePass() {
    PassMatchup m;
    BuildPassOdds(*this, m);
    DrawPassOutcome(*this, m);
}

void BuildPassOdds(CGameWindowDlg& g, PassMatchup& m) {
    PassResult& pr = g.m_passResult;
    PassOdds& o = m.odds;
    CLeagueLogic& L = g.m_logic;
    const int type = g.m_playType < 0 ? 0 : g.m_playType > 8 ? 8 : g.m_playType;
    const int row = type > 7 ? 7 : type;  // a spike reads the tables of the longest throw
    m.type = type;
    const int offTeam = g.OffenseTeam(), defTeam = g.DefenseTeam();

    // Step 1: reset.
    g.m_coldEffect = g.m_heatEffect = g.m_rainEffect = g.m_windEffect = g.m_snowEffect = 0;
    g.m_defensePrepared = 0;
    g.m_throwAwayForSafety = 0;
    ClearBlock(pr);
    pr.downBefore = pr.downAfter = g.m_down;
    pr.toGoBefore = pr.toGoAfter = g.m_toGo;
    pr.spotBefore = pr.spotAfter = g.m_ballSpot;
    pr.possessionBefore = pr.possessionAfter = g.m_possession;
    pr.runoffBefore = g.m_pendingRunoff;
    int primaryCalled = 0, switchedToSecondary = 0;

    // Step 2: defenders and how well they fit where they stand.
    // Nothing below moves a player or the score: each slot is rated from one set of terms.
    EntryFacts* offence[11];
    EntryFacts* defence[11];
    const int talent[2] = {g.RateLineup(0, offence), g.RateLineup(1, defence)};
    const int coverWord = g.m_coverage == 0 ? 123 : g.m_coverage == 1 ? 125 : 124;
    // What a defender's place costs his coverage and his rush (technique or strength alike).
    int coverCut[11] = {}, rushCut[11] = {};
    // His coverage, rush technique and ball skill are worked out when a weight or a draw reads
    // them: most defenders have no rush weight, and blitzers no cover weight. Each is at least
    // 300, so 0 marks one not yet worked out. A strength rush takes the technique's cuts.
    auto coverValue = [&](int s) { return AtLeast(Scaled(defence[s]->Rated(coverWord)) + 300 - coverCut[s], 300); };
    auto rushValue = [&](int s, int word) { return AtLeast(Scaled(defence[s]->Rated(word)) + 300 - rushCut[s], 300); };
    auto ballSkillValue = [&](int s) { return Scaled(defence[s]->Rated(kAttrInterceptions)) + 300; };
    auto coverage = [&](int s) {
        int& v = m.coverage[s];
        if (v == 0) v = coverValue(s);
        return v;
    };
    auto rushTechnique = [&](int s) {
        int& v = m.rushTechnique[s];
        if (v == 0) v = rushValue(s, kAttrPassRushTechnique);
        return v;
    };
    auto ballSkill = [&](int s) {
        int& v = m.ballSkill[s];
        if (v == 0) v = ballSkillValue(s);
        return v;
    };
    const std::int32_t* const offWords = g.TeamWords(offTeam);
    const std::int32_t* const defWords = g.TeamWords(defTeam);
    const int front = defWords[TeamWord::kFourThreeFront];
    auto grp = [&](int s) { return g.Group(g.m_defenseLineup[s]); };
    auto pos = [&](int s) { return g.Position(g.m_defenseLineup[s]); };
    auto rush = [&](int s, int d) { rushCut[s] += d; };
    auto all3 = [&](int s, int d) {
        rush(s, d);
        coverCut[s] += d;
    };
    if (grp(0) != kGroupDE) rush(0, 35);
    if (pos(0) != kPosLDE) rush(0, 15);
    if (front == 0) {
        if (grp(2) != kGroupDE) rush(2, 35);
        if (pos(2) != kPosRDE) rush(2, 15);
        if (pos(3) != kPosSLB) all3(3, 15);
        if (pos(4) != kPosSILB) all3(4, 15);
        if (pos(5) != kPosWILB) all3(5, 15);
        if (pos(6) != kPosWLB) all3(6, 15);
    } else if (front == 1) {
        if (grp(3) != kGroupDE) rush(3, 35);
        if (pos(3) != kPosRDE) rush(3, 15);
        if (pos(4) != kPosSLB) all3(4, 15);
        if (pos(5) != kPosMLB) all3(5, 15);
        if (pos(6) != kPosWLB) all3(6, 15);
    }
    for (int s = 7; s <= 8; ++s)
        if (grp(s) != kGroupCB) coverCut[s] += 45;
    for (int s = 9; s <= 10; ++s)
        if (grp(s) != kGroupS) coverCut[s] += 25;
    if (grp(6) != kGroupCB && g.m_personnel >= 1 && g.m_personnel <= 3) coverCut[6] += 35;
    if (grp(5) < kGroupCB && (g.m_personnel == 2 || g.m_personnel == 3)) coverCut[5] += 35;
    if (grp(4) < kGroupCB && (g.m_personnel == 2 || g.m_personnel == 3)) coverCut[4] += 35;

    // Step 3: protection.
    // Each protector's value, 0-300: the five linemen, then the back who stays in, who has none
    // when slot 3 holds a receiver.
    int passBlock[6];
    for (int k = 0; k < 5; ++k) passBlock[k] = Scaled(offence[6 + k]->Rated(kAttrPassBlocking));
    auto ogrp = [&](int s) { return g.Group(g.m_offenseLineup[s]); };
    auto opos = [&](int s) { return g.Position(g.m_offenseLineup[s]); };
    if (ogrp(6) != kGroupT) passBlock[0] -= 35;
    if (opos(6) != kPosLT) passBlock[0] -= 25;
    if (ogrp(10) != kGroupT) passBlock[4] -= 45;
    if (opos(10) != kPosRT) passBlock[4] -= 10;
    if (ogrp(7) == kGroupC) passBlock[1] -= 20;
    if (opos(7) != kPosLG) passBlock[1] -= 10;
    if (ogrp(9) == kGroupC) passBlock[3] -= 20;
    if (opos(9) != kPosRG) passBlock[3] -= 10;
    for (int k = 0; k < 5; ++k) passBlock[k] = AtLeast(passBlock[k], 0);
    passBlock[5] = ogrp(3) > kGroupTE ? 0 : Scaled(offence[2]->Rated(kAttrPassBlocking));

    // Step 4: passer and routes. Of the passer's values, only those a pass reads are worked out:
    // the one for the throw's depth, third down on a late down and two-minute in a hurry-up; a
    // sack or a scramble rates those only it reads.
    EntryFacts& passer = *offence[0];
    m.passerFacts = &passer;
    auto passerValue = [&](int k, int word) { m.passer[k] = Scaled(passer.Rated(word)); };
    // By table, not a chain of tests: the pass type changes from play to play.
    static constexpr int kDepthClass[9] = {0, 1, 1, 2, 2, 3, 4, 4, 4};
    g.m_passDepthClass = kDepthClass[type];
    passerValue(g.m_passDepthClass, g.m_passDepthClass);  // his quarterback words are values 0-12
    if (g.m_down > 2) passerValue(kPvThirdDown, kPvThirdDown);
    for (int k = kPvScramble; k <= kPvReadDefense; ++k) passerValue(k, k);
    if (g.m_hurryUp == 1) passerValue(kPvTwoMinute, kPvTwoMinute);
    int routes[6];  // by slot 1-5
    for (int i = 1; i <= 5; ++i) routes[i] = offence[i]->Rated(kAttrRouteRunning) + 150;

    // Step 5: target weights. A group outside the table weighs as one with no role.
    int weight[6];
    for (int i = 1; i <= 5; ++i) {
        const int gr = ogrp(i);
        weight[i] = kTargetWeights.weight[row][i][static_cast<unsigned>(gr) < kGroupCount ? gr : 0];
        if (i <= 3 && (gr == kGroupQB || gr == kGroupRB || gr == kGroupFB)) routes[i] += Quotient(routes[i], 2);
    }

    // Step 6: the target.
    // Routes are 150 or more and weights 0 or more: no product is negative.
    RunningWeights<5> product;
    for (int i = 1; i <= 5; ++i) product.Add(i - 1, routes[i] * weight[i]);
    pr.target = product.Draw(2) + 1;

    // Step 7: the user's receivers.
    g.m_keyLevel = 0;
    if (g.m_userCalledOffense == 1) {
        int chance = 10;
        if (g.m_doubleTeam > 0)
            chance = g.m_callPrimaryReceiver == g.m_doubleTeamSlot ? Quotient(m.passer[kPvReadDefense], 4) : 0;
        int r = L.RandomRange(0, 99);
        primaryCalled = 1;
        pr.target = g.m_callPrimaryReceiver;
        if (r < chance && g.m_callSecondaryReceiver > 0) {
            pr.target = g.m_callSecondaryReceiver;
            g.m_playType = g.m_callSecondaryPassType;
            g.m_callPrimaryRoute = g.m_callSecondaryRoute;
            primaryCalled = 0;
            switchedToSecondary = 1;
        }
        if (pr.target < 1 || pr.target > 5) pr.target = 3;
        g.m_keyLevel = KeyLevel(g, pr.target, *offence[pr.target]);
    }
    static const int kKeyFactor[5] = {10, 9, 7, 5, 3};
    const int F = kKeyFactor[g.m_keyLevel < 0 ? 0 : g.m_keyLevel > 4 ? 4 : g.m_keyLevel];
    m.targetFacts = offence[pr.target];
    m.keyFactor = F;
    m.hands = TargetRating(m, kAttrAvoidDrops);
    m.downfield = TargetRating(m, kAttrGettingDownfield);
    m.thirdDown = TargetRating(m, kAttrThirdDownCatching);
    m.bigPlay = TargetRating(m, kAttrBigPlayReceiving);

    // Step 8: protection value.
    const bool sixBlockers = pr.target != 1 && (g.m_formation < 12 || g.m_formation == 17);
    const int* bw = sixBlockers ? kSixBlockerWeights : kFiveBlockerWeights;
    int P = 0;
    for (int k = 0; k < 6; ++k) P += passBlock[k] * bw[k];
    P = Quotient(P, 100);
    P = (offWords[TeamWord::kOffensiveLineCohesion] + 18) * P / 100;
    int passingCohesion = offWords[TeamWord::kPassingCohesion] + 18;
    const int opf = PracticeFactor(offWords[TeamWord::kCampPassing], 0);
    P = opf * P / 100;
    passingCohesion = opf * passingCohesion / 100;

    // Step 9: coverage and rush weights.
    const bool four = g.m_fourThreeFront != 0;
    int C[11], R[11] = {};
    const int* cover = four ? kCoverFour[row] : kCoverThree[row];
    for (int s = 0; s < 11; ++s) C[s] = cover[s];
    if (four) {
        R[0] = 12;
        R[1] = 8;
        R[2] = 8;
        R[3] = 12;
    } else {
        R[0] = 10;
        R[1] = 8;
        R[2] = 10;
    }
    const PersonnelEffect& personnel = PersonnelEffectOf(g.m_personnel);
    for (int s = 0; s < 4; ++s) R[s] -= personnel.rushCut;
    R[3] = AtLeast(R[3], 0);
    // A blitzer k rushes from his slot with the pull the front gives him, and covers nobody. Most
    // plays send none: one test of them all, then only the blitzers are walked.
    int anyBlitzer = 0;
    for (int k = 0; k < 10; ++k) anyBlitzer |= g.m_blitzer[k];
    if (anyBlitzer) {
        static constexpr int kBlitzSlot[2][10] = {{3, 3, 4, 5, 6, 6, 7, 8, 9, 10}, {4, 4, 5, 5, 6, 6, 7, 8, 9, 10}};
        static constexpr int kBlitzPull[2][10] = {{200, 200, 150, 150, 200, 200, 100, 100, 120, 120},
                                                  {130, 130, 130, 130, 130, 130, 100, 100, 120, 120}};
        for (int k = 0; k < 10; ++k) {
            if (!g.m_blitzer[k]) continue;
            const int s = kBlitzSlot[four][k];
            R[s] += kBlitzPull[four][k];
            C[s] = 0;
        }
    }

    // Step 10: defence totals.
    const bool strengthRush = L.RandomRange(0, 99) < kStrengthRushOdds[row];
    // The weights the defenders are drawn by, made as running weights: cover is drawn from three
    // times, rush twice. None is negative: coverage and rush values are 300-600, ball skill
    // 300-600, and the cover weights 0-21 and rush weights 0-412. A defender with no weight keeps
    // an empty interval; most have no rush weight. No value read here is worked out before, and
    // the sums stay far inside an int.
    // The running ends are kept in locals and the totals set after each walk: added through
    // the weights, each step would store a total the stores to the ends might overwrite. The
    // cover and the rush are walked apart, each with fewer values to keep at hand.
    RunningWeights<11> coverWeights, hawkWeights, rushWeights;
    int coverWeighed = 0, rushWeighed = 0;  // values by weight
    int coverEnd = 0, hawkEnd = 0;
    for (int s = 0; s < 11; ++s) {
        if (C[s] != 0) {
            const int cover = m.coverage[s] = coverValue(s);
            coverWeighed += cover * C[s];
            const int hands = m.ballSkill[s] = ballSkillValue(s);
            hawkEnd += Percent(hands - 250, C[s]);
            coverEnd += Percent(cover + 255, C[s]);
        }
        coverWeights.end[s] = coverEnd;
        hawkWeights.end[s] = hawkEnd;
    }
    coverWeights.total = coverEnd;
    hawkWeights.total = hawkEnd;
    int rushEnd = 0;
    for (int s = 0; s < 11; ++s) {
        if (R[s] != 0) {
            const int value = strengthRush ? rushValue(s, kAttrPassRushStrength)
                                           : (m.rushTechnique[s] = rushValue(s, kAttrPassRushTechnique));
            rushWeighed += value * R[s];
            rushEnd += Percent(kRushPull.pull[value - 300], R[s]);
        }
        rushWeights.end[s] = rushEnd;
    }
    rushWeights.total = rushEnd;
    const int secondary = defWords[TeamWord::kSecondaryCohesion] + 18,
              defFront = defWords[TeamWord::kDefensiveFrontCohesion] + 18;
    long long coverSum = static_cast<long long>(Quotient(coverWeighed, 100)) * secondary / 100,
              rushSum = static_cast<long long>(Quotient(rushWeighed, 100)) * defFront / 100;
    const int dpf = PracticeFactor(defWords[TeamWord::kCampDefense], 1);
    coverSum = coverSum * dpf / 100;
    rushSum = rushSum * dpf / 100;

    // Step 11: first draws.
    pr.ballDefender = coverWeights.Draw(10);
    o.interceptionCandidate = hawkWeights.Draw(10);
    // Protection values are 0-300: no blocker's weight is negative.
    RunningWeights<6> blockWeights;
    for (int k = 0; k < 6; ++k) blockWeights.Add(k, Quotient((600 - passBlock[k]) * bw[k], 10));
    m.beatenProtector = blockWeights.Draw(4);
    pr.blocker = m.beatenProtector < 5 ? 6 + m.beatenProtector : 2;
    m.passerDepth = m.passer[g.m_passDepthClass];

    // Step 12: passer-receiver skill.
    int S = (m.passerDepth - 150) * 2 / 3 + (m.hands - 150) / 3;
    if (g.m_down > 2) {
        int S3 = (m.passer[kPvThirdDown] - 150) * 2 / 3 + (m.thirdDown - 150) / 3;
        S = (S + S3) / 2;
    }
    if (primaryCalled) S += 15;
    if (switchedToSecondary) S -= 30;
    S = Within(S, -140, 140);

    // Step 13: defenders on the throw and the rush.
    pr.coverDefender = coverWeights.Draw(10);
    pr.assistDefender = coverWeights.Draw(10);
    pr.assisted = (L.RandomRange(0, 99) < 30 && pr.coverDefender != pr.assistDefender) ? 1 : 0;
    pr.rusher = rushWeights.Draw(2);
    if (L.RandomRange(0, 8) < 3) {
        pr.sharedSack = 1;
        pr.secondRusher = rushWeights.Draw(2);
        if (pr.secondRusher == pr.rusher) pr.sharedSack = 0;
    }
    int G = Within(static_cast<int>((P - 150) - (rushSum - 450)), -300, 300);

    // Step 14: the defence's read.
    int n = g.m_defenseRead;
    n += personnel.readStep;
    if (L.RandomRange(0, 99) < Quotient(m.passer[kPvReadDefense], 6)) n -= 1;
    if (L.RandomRange(0, 99) < Quotient(Scaled(defence[pr.coverDefender]->Rated(kAttrPlayDiagnosis)), 7)) n += 1;
    n = AtLeast(n, 0);
    static const int kPressure[6] = {-25, -5, 18, 35, 60, 80};
    static const int kBreakaway[6] = {10, 5, 0, -10, -30, -50};
    o.pressureBonus = n <= 5 ? kPressure[n] : (n - 5) * 15 + 80;
    o.breakaway = n <= 5 ? kBreakaway[n] : -80;
    if (n > 3 && g.m_defenseRead > 2) g.m_defensePrepared = 1;
    if (n > 6 && g.m_defenseRead > 5) g.m_defensePrepared = 2;
    o.gainLowTail = o.pressureBonus + 30;
    if (o.gainLowTail > 120) o.gainLowTail = 120;

    // Step 15: completion skill.
    S = static_cast<int>(S - (coverSum - 450) - o.pressureBonus);
    for (int threshold : {0, 25, 59}) {
        if (o.pressureBonus > threshold) {
            m.downfield = AtLeast(m.downfield - 10, 0);
            m.passer[kPvTiming] = AtLeast(m.passer[kPvTiming] - 10, 0);
        }
    }
    S -= (coverage(pr.coverDefender) - 450) * 2 / 3;
    S = Within(S, -700, 700);
    G = G - (rushTechnique(pr.rusher) - 450) + (passBlock[m.beatenProtector] - 150) +
        (m.passer[kPvSenseRush] - 150);
    G = Within(G, -600, 600);
    G = G * 2 / 9;
    S = S * passingCohesion / 100 - 20;

    // Step 16: base values of the pass type.
    const int* base = kTypeBase[type];
    o.gainMean = base[0];
    o.airMin = base[1];
    o.airRange = base[2];
    o.gainSpread = base[3];
    o.completionWindow = base[4];
    o.interceptionRate = base[5];
    o.breakaway += base[6];
    if (type >= 1 && type <= 7) {
        static const int kUser[8][2] = {{0, 0}, {5, 2}, {4, 2}, {3, 2}, {4, 3}, {4, 3}, {3, 2}, {4, 2}};
        static const int kComputer[8][2] = {{0, 0}, {10, 2}, {7, 2}, {7, 3}, {6, 3}, {7, 3}, {8, 2}, {9, 2}};
        if (g.m_userCalledOffense == 1) {
            if (g.m_callPrimaryRoute == 2 || g.m_callPrimaryRoute == 4)
                pr.inTraffic = L.RandomRange(0, kUser[type][0]) < kUser[type][1] ? 1 : 0;
        } else {
            pr.inTraffic = L.RandomRange(0, kComputer[type][0]) < kComputer[type][1] ? 1 : 0;
        }
    }

    // Step 17: first adjustments.
    o.sackChance = 82;
    o.scrambleChance = 91;
    // The type's rate is 0 or more, and so is the interception candidate's pull on it.
    o.interceptionRate = Quotient(o.interceptionRate * (Quotient(ballSkill(o.interceptionCandidate) * 2, 9) + 40), 160);
    if (type <= 2) o.sackChance -= 8;
    if (type >= 4 && type <= 7) o.sackChance += 17;
    if (o.pressureBonus > 0) {
        o.gainMean -= 10;
        o.gainSpread -= 10;
        o.interceptionRate += 8;
    }
    if (o.pressureBonus > 30) {
        o.gainMean -= 10;
        o.gainSpread -= 10;
        o.sackChance += 10;
        if (type > 2) o.interceptionRate += 5;
    }
    if (o.pressureBonus > 100 && type > 3) o.interceptionRate += 5;
    o.completionWindow += 27 + S / 3;
    if (g.m_defenseRead == 5 || g.m_defenseRead == 6) o.completionWindow = o.completionWindow * 3 / 4;
    else if (g.m_defenseRead == 7 || g.m_defenseRead == 8) o.completionWindow /= 2;
    else if (g.m_defenseRead > 8) o.completionWindow /= 5;
    o.sackChance -= G * 2 / 5;

    // Step 18: the defensive call.
    auto adj = [&](int cw, int sack, int intr, int brk) {
        o.completionWindow += cw;
        o.sackChance += sack;
        o.interceptionRate += intr;
        o.breakaway += brk;
    };
    adj(personnel.window, personnel.sack, personnel.interception, personnel.breakaway);
    const int(&byCoverage)[2] =
        kCoverageEffects[static_cast<unsigned>(g.m_coverage) <= 4u ? g.m_coverage : 5][kLengthOfType[type]];
    adj(byCoverage[0], 0, byCoverage[1], 0);
    if (g.m_doubleTeam > 0 && pr.target != g.m_doubleTeamSlot) g.m_doubleTeam = 3;
    pr.doubleCoverage = g.m_doubleTeam;
    if (static_cast<unsigned>(g.m_doubleTeam) <= 3u) {
        const int(&doubled)[2] = kDoubleTeamEffects[g.m_doubleTeam];
        adj(doubled[0], 0, doubled[1], 0);
    }
    if (g.m_defensiveEmphasis == 0) o.completionWindow += 10;
    if (g.m_defensiveEmphasis == 1) o.completionWindow -= 10;
    if (g.m_runAggressive == 1) adj(15, 0, -5, 0);
    if (g.m_passAggressive == 1) adj(-15, 0, 5, 0);

    // Step 19: the user's route.
    o.outOfBoundsChance = 112;
    const int route = g.m_callPrimaryRoute;
    if (g.m_userCalledOffense == 1 && route >= 1 && route <= 5) {
        static const int kRouteVsCoverage[5][5][2] = {{{-5, 2}, {2, -1}, {2, 0}, {1, 0}, {0, 0}},
                                                      {{5, -2}, {1, 0}, {2, -1}, {-3, 1}, {-5, 2}},
                                                      {{2, 0}, {3, -1}, {-2, 1}, {0, 0}, {-3, 1}},
                                                      {{3, -1}, {4, -1}, {-3, 1}, {1, 0}, {-4, 0}},
                                                      {{4, -1}, {3, -1}, {-1, 0}, {-2, 0}, {-5, 1}}};
        const int cov = Within(g.m_coverage, 0, 4);
        o.completionWindow += kRouteVsCoverage[cov][route - 1][0];
        o.interceptionRate += kRouteVsCoverage[cov][route - 1][1];
        static const int kRoute[5][3] = {{65, 3, 0}, {80, 2, 1}, {225, -3, -1}, {115, 2, 1}, {140, 0, 0}};
        o.outOfBoundsChance = kRoute[route - 1][0];
        o.completionWindow += kRoute[route - 1][1];
        o.interceptionRate += kRoute[route - 1][2];
        if (g.m_blitzCount > 0) {
            if (route <= 2) adj(5, -8, 0, 0);
            else adj(-8, 4, 0, 0);
        }
        if (ogrp(pr.target) < kGroupWR) adj(-15, 0, 1, 0);
        else o.completionWindow += 3;
    }

    // Step 20: situation and blitz.
    o.completionWindow += (g.m_down < 3 || g.m_toGo < 5) ? 13 : -17;
    o.sackChance = Within(o.sackChance, 24, 124);
    const int(&blitzed)[4] = kBlitzEffects[Within(g.m_blitzCount, 0, 4)];
    adj(blitzed[0], blitzed[1], blitzed[2], blitzed[3]);
    if (pr.inTraffic) o.completionWindow += (TargetRating(m, kAttrCourage) - 150) / 12;
    if (g.m_hurryUp == 1) o.completionWindow += (m.passer[kPvTwoMinute] - 150) / 12;

    // Step 21: receiver and passer touch.
    const int b = m.bigPlay - 150, step = b / 15;
    o.bigGainOdds = 16 - step / 2;
    o.breakaway += b / 4;
    const int a = m.passer[kPvAccuracy];
    const int accuracy = a < 125 ? Quotient(a, 14) - 9 : Quotient(a - 125, 14);
    o.gainMean += accuracy;
    if (type >= 5 && type <= 7) o.airMin += accuracy;
    if (type == 4) o.airMin += accuracy * 3 / 4;
    if (type == 2 || type == 3) o.airMin += accuracy * 45 / 100;
    const int d = m.downfield;
    o.gainMean += (d < 125 ? Quotient(d, 18) - 7 : Quotient(d - 125, 18)) + 5;
    const int t = (m.passer[kPvTiming] - 150) / 10;
    o.gainSpread = AtLeast(o.gainSpread + t, 1);
    o.gainHighTail = t * 10 / 22 + 50 + step;
    const int sc = Quotient(m.passer[kPvScramble], 15);
    o.scrambleChance += sc >= 15 ? (sc - 15) * 6 : 4 * sc - 85;
    static constexpr int kAvoidDivisor[9] = {7, 4, 4, 3, 3, 2, 2, 2, 2};  // by type, as above
    const int k = kAvoidDivisor[type];
    o.interceptionRate -= ((m.passer[kPvAvoidInterceptions] - 150) / 3) / k;

    // Step 22: the three contests.
    if (type <= 7) {
        const int level = Contest(g, (rushTechnique(pr.rusher) - 300) - passBlock[m.beatenProtector]);
        if (level >= 1) {
            pr.pressure = 1;
            o.sackChance += 15;
            o.completionWindow -= 30;
        }
        if (level == 2) {
            pr.pressure = 2;
            o.sackChance += 11;
            o.completionWindow -= 15;
        }
    }
    if (type >= 1 && type <= 7) {
        int level = Contest(g, (coverage(pr.coverDefender) - 300) - m.thirdDown);
        if (level >= 1) {
            pr.tightCoverage = 1;
            adj(-90, 5, 3, 0);
        }
        if (level == 2) {
            pr.tightCoverage = 2;
            adj(-60, 10, 3, 0);
        }
        level = Contest(g, (m.thirdDown - coverage(o.interceptionCandidate)) - 300);
        if (level >= 1) {
            pr.receiverOpen = 1;
            pr.ballDefender = o.interceptionCandidate;
            adj(70, -5, -2, 0);
        }
        if (level == 2) {
            pr.receiverOpen = 2;
            adj(50, -8, -3, 0);
        }
    }

    // Step 23: limits.
    o.sackChance = Within(o.sackChance, 10, 200);
    if (o.completionWindow > 800) o.completionWindow = 800;
    if (type > 1 && o.completionWindow > 720) o.completionWindow = 720;
    if (o.completionWindow < 35) o.completionWindow = 35;
    if (type < 4 && o.completionWindow < 65) o.completionWindow = 65;

    // Step 24: final yardage adjustments.
    if (g.m_coldGame) o.gainMean -= 3;
    if (g.m_hotGame) o.gainMean -= 6;
    if (g.m_stormGame) o.gainMean -= 10;
    if (g.m_snowGame) o.gainMean -= 20;
    const int year = g.m_pLeagueState ? g.m_pLeagueState->w[0] : 2008;
    if (L.RandomRange(0, 650) > m.thirdDown + 450) {
        o.gainMean += year > 2003 ? -27 : -29;
        if (year > 2007) o.gainMean += 3;
        o.gainRoll = 1;
    } else {
        o.gainMean += year > 2002 ? 8 : 6;
        if (year > 2006) o.gainMean += 4;
    }
    int big = (m.thirdDown - 50) / 8;
    if (g.m_userCalledOffense == 1) {
        if (route == 1) big /= 4;
        else if (route == 2) big /= 3;
        else if (route == 3) big = big * 3 / 2;
        else if (route == 4) big *= 2;
        else if (route == 5) big = big * 5 / 2;
    }
    if (g.m_doubleTeam == 1) big /= 10;
    else if (g.m_doubleTeam == 2) big /= 6;
    if (L.RandomRange(0, 300) < big) {
        o.gainMean += 35;
        o.gainRoll = 2;
    }
    if (o.gainMean < -10) o.gainMean = -10;
    // The talent edge of the lineups rated above.
    const int edge = CGameWindowDlg::TalentEdge(talent[0], talent[1]);
    o.gainMean += edge / 15;
    o.completionWindow += edge / 7;
}
