// The coaches' depth chart. It never looks at the chart it replaces: the result depends only on
// the roster, the players' condition, the team's scouts and a few team words.
#include "ai/ComputerCoach.h"
#include "league/ScoutedRatings.h"
#include "ai/DepthChartWords.h"
#include "ai/TeamPlayers.h"

#include <algorithm>

using namespace DepthWord;

namespace {

constexpr int kMaxRows = 100;

// Scores kept for each candidate besides his position fits.
enum Score { kPuntReturn, kKickReturn, kRush, kKickoffScore, kShortYardage, kPassingDown, kCertainPass, kScores };

struct Row {
    int id, rating, group, condition, used;
    int score[kScores];
    // How well the player fits position 1-27: his experience there times his rating, more at his
    // own position, a quarterback's style against the team's wishes, scaled by his condition.
    // Worked out the first time a position asks: a chart reads a few positions of each player.
    int Fit(int pos) const {
        if (pos < 1 || pos > 27) return 0;
        if ((fitKnown >> pos & 1u) == 0) {
            int v = std::max(0, p->PositionExperience(pos) * rating / 100);
            if (pos == position) v += ownBonus;
            if (pos == 1 && styleWeighed) v = std::max(0, v + styleAdjust);
            if (v > 1) v = std::max(2, v * factor / 100);
            fit[pos] = v;
            fitKnown |= 1u << pos;
        }
        return fit[pos];
    }
    const PlayerRecord* p;
    int position, ownBonus, factor;
    bool styleWeighed;  // a quarterback with a passing style: styleAdjust applies to position 1
    int styleAdjust;
    mutable unsigned fitKnown;
    mutable int fit[28];
};

struct Candidates {
    Row rows[kMaxRows];
    int n = 0;
    // The rows of each position group 1-16 in row order, for roles that take some groups only.
    int byGroup[17][kMaxRows];
    int inGroup[17] = {};
    void ListByGroup() {
        for (int r = 0; r < n; ++r) {
            const int g = rows[r].group;
            if (g >= 1 && g <= 16) byGroup[g][inGroup[g]++] = r;
        }
    }
};

// The groups of one group 1-16 alone, as a set of groups.
unsigned OnlyGroup(int group) { return group >= 1 && group <= 16 ? 1u << group : 0u; }

// Quarterback style against the team's style words: [style - 1][word][value].
constexpr int kStyleAdjust[3][3][3] = {
    {{-6, -2, 0}, {0, -2, -4}, {0, 0, 0}},
    {{0, -4, -2}, {0, -2, -4}, {-4, -2, 0}},
    {{0, -2, -4}, {-6, -2, 0}, {0, -1, -2}},
};

struct Role {
    int group, position, first, second, playingTime;
};

// Offensive starters in the order they are chosen.
constexpr Role kOffense[11] = {
    {1, 1, kQB1, kQB2, PlayingTimeWord::kQB}, {2, 2, kRB1, kRB2, PlayingTimeWord::kRB},
    {4, 4, kTE1, kTE2, PlayingTimeWord::kTE}, {3, 3, kFB1, kFB2, PlayingTimeWord::kFB},
    {5, 5, kFL1, kFL2, PlayingTimeWord::kFL}, {5, 6, kSE1, kSE2, PlayingTimeWord::kSE},
    {8, 7, kLT1, kLT2, PlayingTimeWord::kLT}, {8, 11, kRT1, kRT2, PlayingTimeWord::kRT},
    {7, 8, kLG1, kLG2, PlayingTimeWord::kLG}, {7, 10, kRG1, kRG2, PlayingTimeWord::kRG},
    {6, 9, kC1, kC2, PlayingTimeWord::kC},
};

// Defensive starters by front: [0] the 3-4, [1] the 4-3.
constexpr Role kDefense[2][12] = {
    {
        {11, 14, kLDE1, kLDE2, 1041},
        {11, 18, kRDE1, kRDE2, 1044},
        {12, 16, kLDT1, kRDT1, 1042},
        {12, 16, kLDT2, kRDT2, 1043},
        {14, 19, kSLB1, kSLB2, 1045},
        {13, 20, kSILB1, kSILB2, 1046},
        {14, 23, kWLB1, kWLB2, 1048},
        {13, 22, kWILB1, kWILB2, 1047},
        {15, 24, kLCB, kNickel, 1049},
        {15, 25, kRCB, kDime, 1050},
        {16, 26, kSS1, kSS2, 1051},
        {16, 27, kFS1, kFS2, 1052},
    },
    {
        {11, 14, kLDE1, kLDE2, 1041},
        {11, 18, kRDE1, kRDE2, 1044},
        {12, 15, kLDT1, kLDT2, 1042},
        {12, 17, kRDT1, kRDT2, 1043},
        {14, 19, kSLB1, kSLB2, 1045},
        {13, 21, kSILB1, kWILB1, 1046},
        {14, 23, kWLB1, kWLB2, 1048},
        {13, 21, kSILB2, kWILB2, 1047},
        {15, 24, kLCB, kNickel, 1049},
        {15, 25, kRCB, kDime, 1050},
        {16, 26, kSS1, kSS2, 1051},
        {16, 27, kFS1, kFS2, 1052},
    },
};

struct Fill {
    int target, source;
};

constexpr Fill kOffenseFills[] = {
    {kFB2, kRB3}, {kFB2, kTE3}, {kRB3, kFB1}, {kTE3, kFB2}, {kFB2, kTE2}, {kTE3, kFB1}, {kSE2, kFL2}, {kC2, kRG2},
    {kRG2, kLG2}, {kC2, kLG2},  {kLG2, kLT2}, {kRG2, kC1},  {kC2, kRG1},  {kRT2, kLT2}, {kLT2, kRT1}, {kRT2, kLG1},
};

constexpr Fill kSecondaryFills[] = {
    {kRDT2, kSLB2}, {kFS2, kDime}, {kDime, kFS2}, {kFS2, kSS2}, {kSS2, kFS1}, {kDime, kFS1},
};

// The best row by a score among the rows of the groups (bit g for group g) that pass; -1 when
// none. The highest score wins and the first row of equals; the running best starts at -1 so a
// score of 0 can be chosen. Groups are taken one after another, so a later group's row wins a tie
// only when it comes first in row order.
template <typename Pass, typename Value>
int Best(const Candidates& c, unsigned groups, Pass pass, Value value, int* bestScore = nullptr) {
    int best = -1, top = -1;
    for (unsigned left = groups & 0x1fffeu; left != 0; left &= left - 1) {
        const int g = __builtin_ctz(left);  // the groups in increasing order
        for (int k = 0; k < c.inGroup[g]; ++k) {
            const int r = c.byGroup[g][k];
            if (!pass(c.rows[r])) continue;
            const int v = value(c.rows[r]);
            if (v > top || (v == top && r < best)) {
                top = v;
                best = r;
            }
        }
    }
    if (bestScore) *bestScore = best >= 0 ? top : 0;
    return best;
}

int OtherRolePlayingTime(int gap) {
    if (gap >= 21) return std::min(9, (gap - 24) / 20 + 6);
    return std::max(1, 5 - (24 - gap) / 6);
}

int QuarterbackPlayingTime(int gap) {
    if (gap >= 21) return std::min(9, (gap - 21) / 30 + 7);
    return std::max(1, 6 - (21 - gap) / 7);
}

// Default personnel: running back 1, fullback 1, tight end 1, flanker 1, split end 1 (as slot
// numbers), then the formations that differ.
struct PersonnelOverride {
    int formation, position, slot;
};
constexpr PersonnelOverride kPersonnel[] = {
    {1, 4, 9},   {4, 4, 9},   {7, 4, 9},   {10, 4, 9}, {8, 2, 12},  {11, 2, 12}, {12, 1, 12}, {13, 1, 9},
    {14, 1, 12}, {15, 1, 14}, {15, 2, 12}, {16, 0, 3}, {16, 1, 14}, {16, 2, 12}, {17, 3, 9},  {17, 4, 10},
};
constexpr int kFinesseRun[18] = {12, 5, 22, 15, 5, 25, 13, 6, 21, 14, 7, 23, 10, 4, 7, 2, 1, 3};

constexpr int kScoredAttributes[] = {kAttrPuntReturns,      kAttrKickReturns,      kAttrPassRushTechnique,
                                     kAttrPassRushStrength, kAttrKickoffDistance,  kAttrKickoffHangTime,
                                     kAttrPowerInside,      kAttrThirdDownRunning, kAttrPassBlocking,
                                     kAttrRouteRunning,     kAttrBlockingStrength};
constexpr int kScoredAttributeCount = static_cast<int>(sizeof kScoredAttributes / sizeof kScoredAttributes[0]);

}  // namespace

void CComputerCoach::AutoDepthChart(int t) { AutoDepthChart(t, TeamPlayers(m_logic, t)); }

void CComputerCoach::AutoDepthChart(int t, const TeamPlayers& roster) {
    CLeagueLogic& L = m_logic;
    TeamRecord& team = L.m_pTeams[t];
    for (int w = kFirst; w <= kLast; ++w) team[w] = 0;

    const bool offSeason = L.m_pLeagueState->Phase() > kPhaseEndSeason;
    const int ownBonus = offSeason ? 7 : 25;
    const int stage = L.m_pLeagueState->Stage();

    Candidates c;
    const TeamScoutView scout(L, t);
    for (int i : roster) {
        if (c.n == kMaxRows) break;
        const PlayerRecord& p = L.m_pPlayers[i];
        if (p.Team() != t || p.RosterStatus() != kRosterActive || L.InjuryStatus(i) >= kStatusOut) continue;
        Row& row = c.rows[c.n++];
        row.id = p.Id();
        // The rating, and the scouted attributes the special roles are chosen by, in the order of
        // kScoredAttributes.
        int a[kScoredAttributeCount];
        row.rating = scout.RatingAndAttributes(i, kScoredAttributes, kScoredAttributeCount, a);
        row.group = p.PositionGroup();
        row.condition = L.PlayingCondition(i);
        row.used = 0;
        row.score[kPuntReturn] = a[0];
        row.score[kKickReturn] = a[1];
        row.score[kRush] = a[2] + a[3];
        row.score[kKickoffScore] = a[4] + a[5];
        row.score[kShortYardage] = a[6] + a[7];
        row.score[kPassingDown] = a[8] + a[9];
        row.score[kCertainPass] = a[8] + a[10];
        row.p = &p;
        row.position = p.Position();
        row.ownBonus = ownBonus;
        row.fitKnown = 0;

        // A quarterback's passing style against the team's wishes.
        row.styleWeighed = false;
        row.styleAdjust = 0;
        if (row.group == 1) {
            const int q = p.QuarterbackIndex();
            const int style = q >= 0 && q < L.m_pCounts->Quarterbacks() ? L.m_pQuarterbacks[q].Style() : 0;
            if (style >= 1 && style <= 3) {
                row.styleWeighed = true;
                for (int k = 0; k < 3; ++k) {
                    const int wish = team.QbStylePreference(1 + k);
                    if (wish >= 0 && wish <= 2) row.styleAdjust += kStyleAdjust[style - 1][k][wish];
                }
            }
        }

        // Condition: from the second stage on, hurt players count less.
        int factor = stage > 1 ? 75 + team.InjuredPlayerUse() / 2 : 100;
        factor = factor * row.condition / 100;
        row.factor = factor;
        for (int& v : row.score)
            if (v > 1) v = std::max(2, v * factor / 100);
    }

    c.ListByGroup();
    auto place = [&](int word, int r) {
        if (r >= 0) team[word] = c.rows[r].id;
    };
    auto fill = [&](const Fill& f) {
        if (team[f.target] == 0) team[f.target] = team[f.source];
    };

    // Offence: starters of each role's own group, then the second string of any group that may
    // fill the role, then the third quarterback, back and tight end.
    int starterScore[12] = {}, secondScore[12] = {};
    for (int k = 0; k < 11; ++k) {
        const Role& role = kOffense[k];
        const int r = Best(
            c, OnlyGroup(role.group), [&](const Row& x) { return x.used == 0; },
            [&](const Row& x) { return x.Fit(role.position); }, &starterScore[k]);
        place(role.first, r);
        if (r >= 0) c.rows[r].used = role.group;
    }
    for (int k = 0; k < 11; ++k) {
        const Role& role = kOffense[k];
        const unsigned groups = CLeagueLogic::SlotFillerGroups(role.group);
        const int r = Best(
            c, groups, [&](const Row& x) { return x.used == 0; }, [&](const Row& x) { return x.Fit(role.position); },
            &secondScore[k]);
        place(role.second, r);
        if (r >= 0) c.rows[r].used = role.group;
    }
    const struct { int word, kind, position; } kThird[3] = {{kQB3, 1, 1}, {kRB3, 2, 2}, {kTE3, 4, 4}};
    for (const auto& third : kThird) {
        const unsigned groups = CLeagueLogic::SlotFillerGroups(third.kind);
        const int r = Best(
            c, groups, [&](const Row& x) { return x.used == 0; }, [&](const Row& x) { return x.Fit(third.position); });
        place(third.word, r);
        if (r >= 0) c.rows[r].used = third.kind;
    }
    for (const Fill& f : kOffenseFills) fill(f);
    team.SetPlayingTime(0, QuarterbackPlayingTime(starterScore[0] - secondScore[0]));
    for (int k = 1; k < 11; ++k) team[kOffense[k].playingTime] = OtherRolePlayingTime(starterScore[k] - secondScore[k]);

    // Situational backs, kickers and returners may also start elsewhere.
    const struct {
        int word, score;
    } kBacks[3] = {
        {kShortYardageBack, kShortYardage}, {kPassingDownBack, kPassingDown}, {kCertainPassBack, kCertainPass}};
    for (const auto& back : kBacks) {
        const unsigned groups = CLeagueLogic::SlotFillerGroups(18);
        const int r = Best(
            c, groups, [&](const Row& x) { return x.used < 10; }, [&](const Row& x) { return x.score[back.score]; });
        place(back.word, r);
        if (r >= 0) c.rows[r].used = 9;
    }
    const struct {
        int word, group;
        bool kickoff;
        int position;
    } kKickers[3] = {{kPunter, 9, false, 12}, {kKicker, 10, false, 13}, {kKickoff, 10, true, 0}};
    for (const auto& k : kKickers) {
        const int r = Best(
            c, OnlyGroup(k.group), [&](const Row& x) { return x.used < 10; },
            [&](const Row& x) { return k.kickoff ? x.score[kKickoffScore] : x.Fit(k.position); });
        place(k.word, r);
        if (r >= 0) c.rows[r].used = 9;
    }
    const struct {
        int word, below, score;
    } kReturners[4] = {
        {kPR1, 10, kPuntReturn}, {kPR2, 10, kPuntReturn}, {kKR1, 11, kKickReturn}, {kKR2, 11, kKickReturn}};
    for (const auto& ret : kReturners) {
        const unsigned groups = CLeagueLogic::SlotFillerGroups(17);
        const int r = Best(
            c, groups, [&](const Row& x) { return x.used < ret.below; },
            [&](const Row& x) { return x.score[ret.score]; });
        place(ret.word, r);
        if (r >= 0) c.rows[r].used = ret.below;
    }

    // Defence, by the team's front.
    for (int r = 0; r < c.n; ++r) c.rows[r].used = 0;
    const bool fourThree = team.FourThreeFront() == 1;
    const Role* defense = kDefense[fourThree ? 1 : 0];
    for (int k = 0; k < 12; ++k) {
        const Role& role = defense[k];
        const int r = Best(
            c, OnlyGroup(role.group), [&](const Row& x) { return x.used == 0; },
            [&](const Row& x) { return x.Fit(role.position); }, &starterScore[k]);
        place(role.first, r);
        if (r >= 0) c.rows[r].used = role.group;
    }
    for (int k = 0; k < 12; ++k) {
        const Role& role = defense[k];
        const unsigned groups = CLeagueLogic::NaturalSlotGroups(role.group);
        const int r = Best(
            c, groups, [&](const Row& x) { return x.used == 0; }, [&](const Row& x) { return x.Fit(role.position); },
            &secondScore[k]);
        place(role.second, r);
        if (r >= 0) c.rows[r].used = role.group;
    }

    // Fill-ins where the front or the linebackers ran short.
    auto fillIf = [&](int target, int source) { fill({target, source}); };
    if (!fourThree) {
        fillIf(kRDT2, kLDE2);
        fillIf(kRDE2, kLDE2);
        fillIf(kRDT1, kLDT2);
        fillIf(kRDT2, kRDE1);
        fillIf(kWILB2, kSILB2);
        fillIf(kWLB2, kSLB2);
        if (team[kSLB2] == 0) {
            fillIf(kSLB2, kRDT1);
            fillIf(kWLB2, kSILB2);
        }
        if (team[kSILB2] == 0) {
            fillIf(kSILB2, kWILB1);
            fillIf(kWILB2, kSLB2);
        }
        fillIf(kWLB2, kRDT2);
    } else {
        fillIf(kRDT2, kLDT2);
        if (team[kLDT2] == 0) {
            fillIf(kLDT2, kRDT1);
            fillIf(kRDT2, kLDE2);
        }
        fillIf(kRDE2, kLDE2);
        fillIf(kLDT2, kLDE2);
        fillIf(kRDT1, kRDE2);
        fillIf(kWILB2, kSILB2);
        fillIf(kWLB2, kSLB2);
        if (team[kSLB2] == 0) {
            fillIf(kSLB2, kSILB2);
            fillIf(kWLB2, kWILB1);
        }
        if (team[kWILB1] == 0) {
            fillIf(kWILB1, kSILB2);
            fillIf(kWILB2, kRDT2);
        }
        fillIf(kWLB2, kLDT2);
    }
    for (const Fill& f : kSecondaryFills) fill(f);
    for (int k = 0; k < 12; ++k) team[defense[k].playingTime] = OtherRolePlayingTime(starterScore[k] - secondScore[k]);

    // Pass rushers for passing situations: four different players.
    const struct {
        int word, position, kind;
        bool anyUse;
    } kRushers[4] = {
        {kPassLDE, 14, 0, true}, {kPassRDE, 18, 0, false}, {kPassLDT, 15, 12, false}, {kPassRDT, 17, 12, false}};
    for (const auto& rush : kRushers) {
        const unsigned groups = rush.kind == 0 ? OnlyGroup(11) : CLeagueLogic::SlotFillerGroups(rush.kind);
        const int r = Best(
            c, groups, [&](const Row& x) { return rush.anyUse || x.used < 30; },
            [&](const Row& x) { return x.score[kRush] + 2 * x.Fit(rush.position); });
        place(rush.word, r);
        if (r >= 0) c.rows[r].used = 30;
    }

    // Formation personnel and finesse runs.
    for (int f = 0; f < 18; ++f) {
        const int defaults[5] = {3, 6, 8, 11, 13};
        for (int k = 0; k < 5; ++k) team.SetFormationPersonnel(f, k, defaults[k]);
        team.SetFormationPlan(f, FormationPlanField::kFinesseRun, kFinesseRun[f]);
    }
    for (const PersonnelOverride& o : kPersonnel) team.SetFormationPersonnel(o.formation, o.position, o.slot);
}
