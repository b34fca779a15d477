// The coaches' game plan: fixed base tables fitted to the own starters (offence) and to the
// next opponent's starters and the own defenders (defence). It reads the depth chart, so it
// runs after the automatic depth chart wherever both run.
#include "ai/ComputerCoach.h"
#include "league/ScoutedRatings.h"
#include "ai/DepthChartWords.h"
#include "league/PlayerIdIndex.h"

#include <algorithm>
#include <cstdlib>

using namespace DepthWord;

namespace {

// Run percentages by down (four distance buckets each).
constexpr int kRunRows[6][16] = {
    {61, 62, 49, 33, 65, 49, 35, 24, 50, 10, 7, 10, 41, 6, 6, 0},
    {67, 72, 61, 41, 75, 57, 40, 32, 54, 17, 14, 19, 52, 26, 15, 0},
    {56, 51, 39, 26, 56, 39, 28, 17, 45, 6, 3, 5, 33, 3, 0, 0},
    {28, 25, 19, 13, 28, 19, 14, 9, 22, 0, 0, 0, 16, 0, 0, 0},
    {100, 100, 100, 100, 100, 100, 78, 66, 90, 60, 50, 72, 87, 30, 30, 0},
    {100, 100, 80, 75, 100, 90, 67, 62, 75, 35, 23, 34, 100, 6, 6, 0},
};
// Which kRunRows row each situation uses for the team's own runs. Situations 0, 3, 7 and 8 share
// row 0, so changing that row changes all four.
constexpr int kOffenseRunRow[10] = {0, 1, 4, 0, 2, 1, 3, 0, 0, 5};
// The same choice for the runs the defence expects, from the other side of the score: in situation
// 2 the offence plans row 4, with 100 on the early downs, while the defence expects row 3, which
// starts at 28.
constexpr int kDefenseRunRow[10] = {0, 2, 3, 0, 1, 1, 1, 0, 0, 1};

// Base weights of the eight run directions by situation. Each row adds up to 100 and each row of
// kLinemanAdjust adds up to 0, so the linemen move weight between directions without changing the
// total. Keep both sums when editing.
constexpr int kDirectionBase[10][8] = {
    {14, 13, 11, 15, 14, 11, 12, 10}, {8, 10, 15, 17, 17, 15, 10, 8},   {7, 11, 14, 18, 18, 14, 11, 7},
    {14, 13, 11, 15, 14, 11, 12, 10}, {16, 14, 11, 10, 10, 10, 14, 15}, {14, 13, 11, 13, 13, 11, 12, 13},
    {17, 14, 10, 10, 10, 10, 13, 16}, {14, 13, 11, 15, 14, 11, 12, 10}, {14, 13, 11, 15, 14, 11, 12, 10},
    {4, 9, 13, 24, 24, 13, 9, 4},
};

// Run-direction changes by lineman (LT, LG, C, RG, RT) and band (top, good, weak, bottom).
constexpr int kLinemanAdjust[5][4][8] = {
    {{4, 3, 2, -2, -2, -1, -2, -2},
     {2, 2, 2, -1, -1, -1, -1, -2},
     {-2, -1, -1, 0, 1, 1, 1, 1},
     {-2, -2, -1, 1, 1, 1, 1, 1}},
    {{1, 3, 3, 1, -2, -2, -2, -2},
     {1, 2, 1, 0, -1, -1, -1, -1},
     {-1, -1, -1, -1, 1, 1, 1, 1},
     {-1, -2, -2, -1, 1, 2, 2, 1}},
    {{-2, -2, 2, 2, 2, 2, -2, -2},
     {-1, -1, 1, 1, 1, 1, -1, -1},
     {1, 1, -1, -1, -1, -1, 1, 1},
     {2, 2, -2, -2, -2, -2, 2, 2}},
    {{-2, -2, -2, -2, 1, 3, 3, 1},
     {-1, -1, -1, -1, 0, 1, 2, 1},
     {1, 1, 1, 1, -1, -1, -1, -1},
     {1, 2, 2, 1, -1, -2, -2, -1}},
    {{-2, -2, -1, -2, -2, 2, 3, 4},
     {-2, -1, -1, -1, -1, 2, 2, 2},
     {1, 1, 1, 1, 0, -1, -1, -2},
     {1, 1, 1, 1, 1, -1, -2, -2}},
};

// Pass distances by style set (roll-out, short, long) and row.
constexpr int kPassBase[3][5][8] = {
    {{180, 141, 213, 164, 153, 92, 42, 15},
     {225, 190, 251, 149, 113, 53, 14, 5},
     {155, 85, 128, 184, 183, 144, 77, 44},
     {180, 141, 213, 239, 227, 0, 0, 0},
     {180, 400, 420, 0, 0, 0, 0, 0}},
    {{150, 114, 204, 172, 162, 114, 61, 23},
     {178, 168, 237, 170, 136, 73, 28, 10},
     {129, 58, 126, 166, 211, 163, 96, 51},
     {150, 119, 209, 271, 251, 0, 0, 0},
     {150, 400, 450, 0, 0, 0, 0, 0}},
    {{120, 104, 187, 169, 167, 140, 82, 31},
     {148, 160, 229, 183, 145, 84, 39, 12},
     {98, 42, 98, 190, 202, 191, 115, 64},
     {120, 104, 240, 269, 267, 0, 0, 0},
     {120, 400, 480, 0, 0, 0, 0, 0}},
};
// Which row of kPassBase each situation uses, whatever the quarterback's style set. Each of those
// rows adds up to 1000.
constexpr int kPassRow[10] = {0, 1, 1, 0, 2, 1, 2, 3, 4, 1};
// Moves 54 thousandths from the three shortest distances to the five longer ones. The entries add
// up to 0, so a row still totals 1000 afterwards.
constexpr int kPassShift[8] = {-19, -22, -13, 21, 18, 8, 5, 2};

// Weights of the five coverages by situation; each row adds up to 100, and the adjustments in Plan
// are built to keep that sum.
constexpr int kCoverageBase[10][5] = {
    {24, 24, 18, 18, 16}, {32, 16, 14, 14, 24}, {35, 10, 10, 13, 32}, {28, 20, 16, 16, 20}, {20, 32, 20, 18, 10},
    {26, 25, 19, 18, 12}, {22, 30, 18, 18, 12}, {32, 42, 16, 10, 0},  {28, 56, 16, 0, 0},   {34, 6, 24, 18, 18},
};

// Nickel, dime, aggressive run, aggressive pass, blitz, blitz multiple, double-teams 1 and 2.
constexpr int kDefenseBase[10][8] = {
    {50, 50, 50, 50, 50, 50, 50, 50}, {62, 75, 35, 75, 45, 38, 62, 55}, {85, 92, 24, 90, 40, 25, 82, 70},
    {55, 52, 45, 55, 48, 48, 60, 60}, {45, 45, 65, 48, 60, 70, 45, 45}, {42, 42, 85, 30, 50, 50, 22, 22},
    {20, 20, 85, 20, 75, 80, 15, 15}, {45, 45, 55, 45, 55, 40, 65, 50}, {0, 0, 80, 20, 20, 20, 30, 20},
    {40, 40, 75, 20, 80, 80, 65, 45},
};

// Formation usage, tenths, by band and formation (band 4 adds up to 1007 and stays so).
constexpr int kFormationUse[6][18] = {
    {39, 0, 26, 59, 0, 39, 52, 0, 98, 46, 0, 92, 130, 13, 92, 183, 131, 0},
    {66, 0, 22, 83, 0, 33, 79, 0, 83, 73, 0, 77, 154, 22, 77, 154, 77, 0},
    {100, 25, 20, 123, 20, 30, 85, 15, 60, 78, 15, 50, 150, 30, 50, 100, 49, 0},
    {150, 60, 12, 156, 54, 26, 108, 36, 18, 102, 42, 6, 114, 66, 14, 24, 12, 0},
    {174, 87, 6, 162, 60, 9, 104, 46, 5, 100, 51, 3, 90, 104, 6, 0, 0, 0},
    {49, 175, 5, 29, 97, 5, 39, 87, 0, 29, 97, 0, 48, 107, 0, 0, 0, 233},
};

// Lead from, lead to, minutes.
constexpr int kLeadBounds[10][3] = {
    {-9, 13, 0}, {14, 0, 0}, {8, 0, 8}, {-3, 7, 8}, {-27, -10, 0},
    {0, -28, 0}, {0, -4, 5}, {0, 0, 0}, {0, 0, 0},  {0, 0, 0},
};

// True where the run percentages already in the plan must survive. Both the offensive and the
// defensive loop of Plan ask it, so the two halves keep or replace the same situations; everything
// else in those situations is still rewritten.
bool KeepsRunPercent(int mode, int s) {
    return mode == kPlanKeepRunPercents && (s == kSituationNormal || s == kSituationLead || s == kSituationDeficit);
}
// The goal-line package is always on inside the three, and follows the opponent's first
// running back where a late lead or a late game may call for it.
int GoalLinePackage(int s, int goalLineBack) {
    if (s == kSituationInsideThree) return 100;
    const bool late =
        s == kSituationFourthQuarterLead || s == kSituationFourthQuarter || s == kSituationFourthQuarterDeficit;
    return late ? goalLineBack : 0;
}
int Clamp100(int v) { return std::clamp(v, 0, 100); }

// Scouted looks at the players of one depth chart through the planning team's scouts,
// each worked out once. A slot whose id names no player is a player rated 0.
class ChartView {
public:
    // The chart's players found through the index when there is one, else by ResolveDepthChart:
    // the last player holding a slot's id either way.
    ChartView(const CLeagueLogic& logic, int scoutTeam, int chartTeam, bool playersInIdOrder, const PlayerIdIndex* ids)
        : m_scout(logic, scoutTeam) {
        // The index path overwrites player on every match, which is how the last holder of an id
        // wins. Both paths must agree on this, or the plan would depend on which overload was
        // called.
        if (ids) {
            const TeamRecord& chart = logic.m_pTeams[chartTeam];
            for (int s = 0; s < kSlots; ++s) {
                int& player = m_index[s];
                player = -1;
                const int id = chart.DepthSlot(s);
                // Id 0 marks an empty slot, which stays at -1 and is not looked up.
                if (id != 0) ids->ForEach(id, [&player](int p) { player = p; });
            }
        } else {
            ResolveDepthChart(logic, chartTeam, false, m_index, playersInIdOrder);
        }
        // -1 means not worked out yet. It cannot be 0, because 0 is the real rating of an empty
        // slot.
        std::fill(m_rating, m_rating + kSlots, -1);
    }
    // The word must be one of the kSlots chart words counted from kFirst, as it becomes an array
    // index directly. The result is an index into the player table, or -1.
    int Player(int word) const { return m_index[word - kFirst]; }
    // Fills the cache on the first request, so it is not const. Plan asks for the same starters
    // several times and pays for the scouting once.
    int Rating(int word) {
        int& r = m_rating[word - kFirst];
        if (r < 0) {
            const int p = Player(word);
            r = p < 0 ? 0 : m_scout.Rating(p);
        }
        return r;
    }
    // Keeps nothing, unlike Rating: each call goes to the scout again. An empty slot gives 0, so
    // formulas built on it need no check of their own.
    int Attribute(int word, int attribute) const {
        const int p = Player(word);
        return p < 0 ? 0 : m_scout.Attribute(p, attribute);
    }

private:
    TeamScoutView m_scout;
    int m_index[kSlots];
    int m_rating[kSlots];
};

}  // namespace

int CComputerCoach::NextOpponent(int t) const {
    // Every one of the team's 26 weeks counts, so the last regular-season weeks and the
    // playoffs plan against the real opponent.
    const ScheduleEntry* weeks = &m_logic.m_pSchedule[ScheduleEntry::Index(t, 0)];
    // Weeks are walked in schedule order from week 0, so the first one that passes the test is the
    // nearest game still to play.
    for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
        const ScheduleEntry& e = weeks[w];
        const int o = e.Opponent();
        // Skips games already played and weeks whose opponent is not a valid other team, such as
        // an open week.
        if (e.Played() || o < 0 || o >= TeamRecord::kTeams || o == t) continue;
        return o;
    }
    // Plan takes -1 as a signal to use the team's own chart in place of an opponent's.
    return -1;
}

void CComputerCoach::AutoGamePlan(int t, int mode) {
    // Nobody joins or leaves the league while the plan is made: the table's order is asked once
    // for both charts.
    AutoGamePlan(t, mode, PlayersInIdOrder(m_logic));
}

// For callers that already know whether the player table is in id order and can spare the check.
void CComputerCoach::AutoGamePlan(int t, int mode, bool playersInIdOrder) { Plan(t, mode, playersInIdOrder, nullptr); }

// The false is never consulted: with an index given, ChartView takes the index path for both
// charts.
void CComputerCoach::AutoGamePlan(int t, int mode, const PlayerIdIndex& ids) { Plan(t, mode, false, &ids); }

// Shared body of the overloads. It writes the offence from the own chart, then the defence from
// both charts, then the team-wide settings and blitz shares. The depth chart must already be
// filled, since empty slots count as players rated 0 and pull the plan down.
void CComputerCoach::Plan(int t, int mode, bool playersInIdOrder, const PlayerIdIndex* ids) {
    CLeagueLogic& L = m_logic;
    TeamRecord& team = L.m_pTeams[t];
    ChartView own(L, t, t, playersInIdOrder, ids);

    // The line's run blocking, spread 0-100 between its weakest and strongest man.
    const int lineWords[5] = {kLT1, kLG1, kC1, kRG1, kRT1};
    // The order of the men must match the first index of kLinemanAdjust, because band[m] picks the
    // row for lineman m.
    int line[5];
    for (int k = 0; k < 5; ++k) line[k] = own.Attribute(lineWords[k], kAttrRunBlocking);
    const int lo = *std::min_element(line, line + 5), hi = *std::max_element(line, line + 5);
    int band[5];
    for (int k = 0; k < 5; ++k) {
        // A line of equals would divide by zero, so all five get 0 and land in the bottom band.
        // Otherwise, with 40 the weakest and 80 the strongest, a man at 65 gets 62 and falls in
        // band 1; only the strongest reaches 100 and band 0.
        const int v = hi - lo < 1 ? 0 : (line[k] - lo) * 100 / (hi - lo);
        band[k] = v > 99 ? 0 : v >= 50 ? 1 : v >= 1 ? 2 : 3;
    }

    // Pass set by the first quarterback's style; short passes without one.
    int set = 1;
    const int qb = own.Player(kQB1);
    if (qb >= 0) {
        const int q = L.m_pPlayers[qb].QuarterbackIndex();
        const int style = q >= 0 && q < L.m_pCounts->Quarterbacks() ? L.m_pQuarterbacks[q].Style() : 0;
        // Styles 0 and 1 share set 0, so a quarterback without a valid record gets set 0, while a
        // chart with no quarterback keeps set 1.
        set = style < 2 ? 0 : style == 2 ? 1 : 2;
    }
    // Turns a 0-100 scale into steps around the middle: 80 gives 3, 50 gives 0, and an empty slot
    // gives -5. The three values below use the same scale.
    const int se = own.Rating(kSE1) / 10 - 5, fl = own.Rating(kFL1) / 10 - 5;
    const int lg = own.Attribute(kQB1, QuarterbackRecord::kLongPasses) / 10 - 5;
    const int dp = own.Attribute(kQB1, QuarterbackRecord::kDeepPasses) / 10 - 5;
    const int ai = own.Attribute(kQB1, QuarterbackRecord::kAvoidInterceptions) / 10 - 5;
    // Better receivers and passing move weight from the three shortest distances to the longer
    // ones. Each term appears once with each sign for every divisor, and division truncates alike
    // on both sides, so the eight entries add up to 0. With all five inputs at 3 they are -4, -5,
    // -4, 0, 1, 4, 5, 3.
    const int passAdjust[8] = {
        -se / 2 - fl / 3 - lg / 3 - ai / 3,
        -se / 2 - fl / 2 - lg / 2 - dp / 3 - ai / 3,
        -se / 2 - fl / 2 - dp / 3 - ai / 3,
        0,
        se / 2,
        se / 2 + fl / 2 + lg / 2 + ai / 3,
        se / 2 + fl / 2 + lg / 3 + dp / 3 + ai / 3,
        fl / 3 + dp / 3 + ai / 3,
    };

    // Half from the quarterback and a quarter from each of the short-yardage back's two
    // attributes; an empty slot simply adds nothing.
    const int goForIt = own.Rating(kQB1) / 2 + own.Attribute(kShortYardageBack, kAttrPowerInside) / 4 +
        own.Attribute(kShortYardageBack, kAttrThirdDownRunning) / 4;
    // A fullback at 100 gives 20, and the floor of 2 holds even when the slot is empty.
    const int fullback = std::max(2, 10 * own.Attribute(kFB1, kAttrHoleRecognition) / 50);
    // Falls as the first back reads holes better: 80 gives 35, an empty slot 75.
    const int reverse = 75 - 50 * own.Attribute(kRB1, kAttrHoleRecognition) / 100;

    namespace O = OffensePlanField;
    for (int s = 0; s < kGamePlanSituations; ++s) {
        int dir[8];
        for (int k = 0; k < 8; ++k) {
            dir[k] = kDirectionBase[s][k];
            for (int m = 0; m < 5; ++m) dir[k] += kLinemanAdjust[m][band[m]][k];
        }
        if (!KeepsRunPercent(mode, s))
            for (int k = 0; k < 16; ++k) team.SetOffensivePlan(s, O::kRunPercent + k, kRunRows[kOffenseRunRow[s]][k]);
        // A direction left without weight gives it to the nearest inside run of the other side.
        for (int k = 0; k < 8; ++k) {
            if (dir[k] < 1) {
                dir[k < 4 ? 4 : 3] += 1 - dir[k];
                dir[k] = 1;
            }
        }
        // Base rows total 100, so the factor 10 puts directions on the thousandths scale that the
        // pass distances use.
        for (int k = 0; k < 8; ++k) team.SetOffensivePlan(s, O::kRunDirection + k, dir[k] * 10);
        team.SetOffensivePlan(s, O::kGoForIt, goForIt);
        team.SetOffensivePlan(s, O::kFullbackRushing, fullback);
        team.SetOffensivePlan(s, O::kReverse, reverse);
        for (int k = 0; k < 3; ++k) {
            // Offence and defence get identical bounds, so both plans tie a situation to the same
            // score and time.
            team.SetOffensivePlan(s, O::kLeadFrom + k, kLeadBounds[s][k]);
            team.SetDefensivePlan(s, DefensePlanField::kLeadFrom + k, kLeadBounds[s][k]);
        }
        int dist[8];
        for (int k = 0; k < 8; ++k) {
            dist[k] = kPassBase[set][kPassRow[s]][k];
            // The shift towards longer passes is left out close to the goal line, but the
            // adjustment for the players still applies there.
            if (s != kSituationRedZone && s != kSituationInsideThree) dist[k] += kPassShift[k];
            dist[k] += passAdjust[k];
        }
        for (int k = 3; k < 8; ++k) {
            if (dist[k] < 0) {
                dist[0] += -dist[k];
                dist[k] = 0;
            }
        }
        for (int k = 0; k < 8; ++k) team.SetOffensivePlan(s, O::kPassDistance + k, dist[k]);
    }

    // Defence against the next opponent (the own starters when none is scheduled).
    const int opponent = NextOpponent(t);
    // The opponent's chart is still seen through this team's scouts. The index or order flag
    // covers the whole player table, so it serves either chart.
    ChartView his(L, t, opponent >= 0 ? opponent : t, playersInIdOrder, ids);
    const int passing = (2 * his.Rating(kQB1) + his.Rating(kTE1) + his.Rating(kFL1) + his.Rating(kSE1)) / 5;
    int hisLineSum = 0;
    for (int w : lineWords) hisLineSum += his.Rating(w);
    // The back counts three times and each of the five linemen once, hence the 8.
    const int running = (3 * his.Rating(kRB1) + hisLineSum) / 8;
    // A percentage applied to the expected runs: running 80 against passing 50 gives 110, turning
    // a base of 61 into 67. The clamp limits the opponent's influence to a fifth either way.
    const int runBias = std::clamp((running - passing) / 3 + 100, 80, 120);
    const int hisLine = hisLineSum / 5;

    const bool fourThree = team.FourThreeFront() == 1;
    const int secondary = (own.Rating(kLCB) + own.Rating(kRCB) + own.Rating(kSS1) + own.Rating(kFS1)) / 4;
    // In the 3-4 the depth chart puts a second-string man in kRDT1, so only three linemen are
    // averaged.
    const int front = fourThree ? (own.Rating(kLDE1) + own.Rating(kLDT1) + own.Rating(kRDT1) + own.Rating(kRDE1)) / 4
                                : (own.Rating(kLDE1) + own.Rating(kLDT1) + own.Rating(kRDE1)) / 3;
    // Runs from -20 to 20, with 0 for an even match and positive values for a secondary weaker
    // than the passing game: 60 against 80 gives 75, then 125 / 5 - 20 = 5. An opponent without
    // passing counts as fully outmatched, which also avoids dividing by zero.
    const int cp = (200 - (passing < 1 ? 200 : std::min(200, secondary * 100 / passing))) / 5 - 20;
    // Same scale, but positive when the own front is the stronger: their line at 60 against a
    // front of 75 gives 80, hence 4. A front rated 0 gives -20.
    const int rp = (200 - (front < 1 ? 200 : std::min(200, hisLine * 100 / front))) / 5 - 20;
    // The gap between the own corners, and next the gap between the opposing receivers. Only sizes
    // count here, not which man is better.
    const int cd = std::abs(own.Rating(kLCB) - own.Rating(kRCB));
    const int rd = std::abs(his.Rating(kFL1) - his.Rating(kSE1));
    const int goalLineBack = his.Rating(kRB1) / 2 + 50;

    namespace D = DefensePlanField;
    for (int s = 0; s < kGamePlanSituations; ++s) {
        const int* base = kDefenseBase[s];
        if (!KeepsRunPercent(mode, s))
            for (int k = 0; k < 16; ++k)
                team.SetDefensivePlan(s, D::kRunPercent + k, Clamp100(runBias * kRunRows[kDefenseRunRow[s]][k] / 100));
        // A weaker secondary lowers the extra-back packages and a stronger one raises them: cp 5
        // turns 50 into 45.
        team.SetDefensivePlan(s, D::kNickel, Clamp100(base[0] - cp));
        team.SetDefensivePlan(s, D::kDime, Clamp100(base[1] - cp));
        team.SetDefensivePlan(s, D::kGoalLine, GoalLinePackage(s, goalLineBack));
        team.SetDefensivePlan(s, D::kAggressiveRun, Clamp100(base[2] + (running - 50) / 3));
        team.SetDefensivePlan(s, D::kAggressivePass, Clamp100(base[3] + (passing - 50) / 3));
        // A front that beats the opposing line blitzes less, and an outmatched one blitzes more,
        // by up to 20 points.
        team.SetDefensivePlan(s, D::kBlitz, Clamp100(base[4] - rp));
        team.SetDefensivePlan(s, D::kBlitzMultiple, Clamp100(base[5] - rp));
        team.SetDefensivePlan(s, D::kCornerbackOrientation, cd + rd > 63 ? 1 : 0);
        // The receiver gap raises the first double-team and lowers the second; the corner gap does
        // the reverse. With rd 30 and cd 10, bases of 50 become 80 and 20.
        team.SetDefensivePlan(s, D::kDoubleTeam1, Clamp100(base[6] + 2 * rd - cd - 20));
        team.SetDefensivePlan(s, D::kDoubleTeam2, Clamp100(base[7] + 2 * cd - rd - 20));

        int c[5];
        for (int k = 0; k < 5; ++k) c[k] = kCoverageBase[s][k];
        // The five changes cancel exactly, truncation included, because each quotient is both
        // added and taken away. With cp 20 the first row goes from 24, 24, 18, 18, 16 to 18, 25,
        // 16, 21, 20, still 100. Change one term and its counterpart must follow.
        c[0] -= cp / 5 + cp / 10;
        c[1] += cp / 5 - cp / 6;
        c[2] += cp / 10 - cp / 5;
        c[3] += cp / 6;
        c[4] += cp / 5;
        for (int k = 0; k < 4; ++k) {
            if (c[k] < 0) {
                c[k + 1] += -c[k];
                c[k] = 0;
            }
        }
        if (c[4] < 0) {
            (c[0] > -c[4] ? c[0] : c[1]) += -c[4];
            c[4] = 0;
        }
        for (int k = 0; k < 5; ++k) team.SetDefensivePlan(s, D::kCoverage + k, c[k]);
    }

    // Team-wide tendencies from the starters' level.
    const int offenceLevel = (2 * own.Rating(kQB1) + 2 * own.Rating(kRB1) + own.Rating(kFB1) + own.Rating(kTE1) +
                              own.Rating(kFL1) + own.Rating(kSE1) + own.Rating(kLT1) + own.Rating(kLG1) +
                              own.Rating(kC1) + own.Rating(kRG1) + own.Rating(kRT1)) /
        13;
    const int defenceWords[12] = {kLDE1, kLDT1, kRDT1, kRDE1, kSLB1, kSILB1, kWILB1, kWLB1, kLCB, kRCB, kSS1, kFS1};
    int defenceSum = 0;
    for (int w : defenceWords) defenceSum += own.Rating(w);
    const int defenceLevel = defenceSum / 12;
    // The quarterback and first back count twice in offenceLevel, hence its divisor 13. A level of
    // 60 gives 37 after truncation, so 57.
    team.SetFakeKicks(static_cast<int>(offenceLevel / 1.6) + 20);
    // Better starters lower this value. AutoDepthChart reads it when scaling hurt players from the
    // second stage on, so a plan affects the next chart: an average level of 60 gives 43 here and
    // a factor of 75 + 21 = 96 there.
    team.SetInjuredPlayerUse(80 - static_cast<int>(((offenceLevel + defenceLevel) / 2) / 1.6));

    // Blitzers: linebackers by their pass rush, the secondary fixed; shares of 1000.
    auto rush = [&](int word) {
        return (own.Attribute(word, kAttrPassRushTechnique) + own.Attribute(word, kAttrPassRushStrength)) / 2;
    };
    // The outside linebackers take two entries each, technique and strength, and the inside ones a
    // single average. The last four are fixed weights, so with no linebackers rated the sum is
    // still 47. The order is that of the share numbers passed to SetBlitzShare.
    int blitz[10] = {
        own.Attribute(kSLB1, kAttrPassRushTechnique),
        own.Attribute(kSLB1, kAttrPassRushStrength),
        rush(kSILB1),
        rush(kWILB1),
        own.Attribute(kWLB1, kAttrPassRushTechnique),
        own.Attribute(kWLB1, kAttrPassRushStrength),
        8,
        8,
        20,
        11,
    };
    int sum = 0;
    for (int v : blitz) sum += v;
    if (sum > 0) {
        int scaled = 0;
        for (int& v : blitz) {
            // Truncation can lose a little of the 1000, which is why scaled is totalled along the
            // way.
            v = v * 1000 / sum;
            scaled += v;
        }
        if (scaled <= 1000) {
            // The first share takes what rounding lost. With only the fixed weights, 170 + 170 +
            // 425 + 234 makes 999, so it gets the missing 1.
            blitz[0] += 1000 - scaled;
        } else {
            const int excess = scaled - 1000;
            for (int& v : blitz) {
                if (v > excess) {
                    v -= excess;
                    break;
                }
            }
        }
    }
    for (int k = 0; k < 10; ++k) team.SetBlitzShare(k, blitz[k]);

    // The table is indexed by band first and formation second, the reverse of the setter's
    // arguments, and its 18 columns must cover kFormations.
    for (int f = 0; f < TeamRecord::kFormations; ++f)
        for (int b = 0; b < 6; ++b) team.SetFormationPlan(f, b, kFormationUse[b][f]);
}
