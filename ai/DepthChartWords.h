#pragma once
// Names for the coaching words of the team record (words 0-1052): the depth-chart slots, the
// playing-time words and the fields of the situation plans. The coaches' rules are written in
// these names; the record itself keeps its plain word numbers (TeamRecord::DepthSlot etc.).
#include "league/LeagueLogic.h"
#include "league/TeamRecord.h"

namespace DepthWord {
// Depth-chart words: slot s is word 877 + s and holds a player id, 0 when empty.
enum : int {
    kFirst = 877,
    kQB1 = 877,
    kQB2,
    kQB3,
    kRB1 = 880,
    kRB2,
    kRB3,
    kFB1 = 883,
    kFB2,
    kTE1 = 885,
    kTE2,
    kTE3,
    kFL1 = 888,
    kFL2,
    kSE1 = 890,
    kSE2,
    kLT1 = 892,
    kLT2,
    kLG1 = 894,
    kLG2,
    kC1 = 896,
    kC2,
    kRG1 = 898,
    kRG2,
    kRT1 = 900,
    kRT2,
    kShortYardageBack = 902,
    kPassingDownBack = 903,
    kCertainPassBack = 904,
    kPunter = 905,
    kKicker = 906,
    kKickoff = 907,
    kPR1 = 908,
    kPR2,
    kKR1 = 910,
    kKR2,
    kLDE1 = 912,
    kLDE2,
    kLDT1 = 914,
    kLDT2,  // nose tackles 1 and 2 in a 3-4
    kRDT1 = 916,
    kRDT2,  // read in a 4-3 only
    kRDE1 = 918,
    kRDE2,
    kPassLDE = 920,
    kPassLDT = 921,
    kPassRDT = 922,
    kPassRDE = 923,
    kSLB1 = 924,
    kSLB2,
    kSILB1 = 926,
    kSILB2,  // middle linebackers in a 4-3
    kWILB1 = 928,
    kWILB2,  // read in a 3-4 only
    kWLB1 = 930,
    kWLB2,
    kLCB = 932,
    kRCB = 933,
    kNickel = 934,
    kDime = 935,
    kSS1 = 936,
    kSS2,
    kFS1 = 938,
    kFS2,
    kLast = 939,
};
constexpr int kSlots = 63;
}  // namespace DepthWord

// Playing-time words, 1-9 (9: the starter plays the most).
namespace PlayingTimeWord {
enum : int {
    kQB = 1030,
    kRB,
    kFB,
    kTE,
    kFL,
    kSE,
    kLT,
    kLG,
    kC,
    kRG,
    kRT,
    kLE = 1041,
    kLT34NT,
    kRTackle,
    kRE,
    kSLB,
    kSILB,
    kWILB,
    kWLB,
    kLCB,
    kRCB,
    kSS,
    kFS,
};
}

// Fields of an OffensiveSituationPlan (TeamRecord::OffensivePlan(s, field)).
namespace OffensePlanField {
enum : int {
    kRunPercent = 0,  // 16: 4 x (down - 1) + distance bucket
    kRunDirection = 16,  // 8 weights, tenths
    kPassDistance = 24,  // 8 weights, tenths
    kGoForIt = 32,
    kFullbackRushing = 33,
    kReverse = 34,
    kLeadFrom = 35,
    kLeadTo = 36,
    kMinutes = 37,
};
}

// Fields of a FormationPlan (TeamRecord::FormationPlan(f, field)).
namespace FormationPlanField {
enum : int {
    kBandWeight = 0,  // 6 weights by RunTendencyBand, tenths
    kFinesseRun = 6,  // finesse running percentage
};
}

// Fields of a DefensiveSituationPlan (TeamRecord::DefensivePlan(s, field)).
namespace DefensePlanField {
enum : int {
    kRunPercent = 0,
    kGoalLine = 16,
    kNickel = 17,
    kDime = 18,
    kCoverage = 19,  // 5 shares, per cent
    kAggressiveRun = 24,
    kAggressivePass = 25,
    kBlitz = 26,
    kBlitzMultiple = 27,
    kCornerbackOrientation = 28,
    kDoubleTeam1 = 29,
    kDoubleTeam2 = 30,
    kLeadFrom = 31,
    kLeadTo = 32,
    kMinutes = 33,
};
}

// The slot kind (1-18) a depth-chart word asks for, as the depth-chart screens hand it to
// CLeagueLogic::CanFillSlot; 0 outside the chart.
int DepthSlotKind(int word);

// Team t's depth chart resolved to player indices: index[s] for slot s (word 877 + s), -1 when
// the slot is empty or its id names no player. With teamOnly, a player of another team counts
// as none. One pass over the player block, no allocation.
void ResolveDepthChart(const CLeagueLogic& logic, int team, bool teamOnly, int index[DepthWord::kSlots]);
// The same for a caller that resolves several charts in a row and has asked PlayersInIdOrder once.
void ResolveDepthChart(const CLeagueLogic& logic, int team, bool teamOnly, int index[DepthWord::kSlots],
                       bool playersInIdOrder);
// Whether the player table is in the order of the players' ids (equal ids side by side).
bool PlayersInIdOrder(const CLeagueLogic& logic);
