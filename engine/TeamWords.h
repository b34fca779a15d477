#pragma once
// The team words a game reads, by name. They are word numbers, not accessors, so that a play's
// reads stay single loads through CGameWindowDlg::TW (which answers 0 for a missing team).
#include "league/TeamRecord.h"

namespace TeamWord {
constexpr int kInjuredPlayerUse = TeamRecord::kInjuredPlayerUse;
constexpr int kFourThreeFront = TeamRecord::kFourThreeFront;
constexpr int kStadiumType = TeamRecord::kStadiumType;
constexpr int kTurfCondition = TeamRecord::kTurfCondition;

// The cohesion of the four units.
constexpr int kPassingCohesion = TeamRecord::kCohesion + 0;
constexpr int kOffensiveLineCohesion = TeamRecord::kCohesion + 1;
constexpr int kDefensiveFrontCohesion = TeamRecord::kCohesion + 2;
constexpr int kSecondaryCohesion = TeamRecord::kCohesion + 3;

// Training-camp minutes by section.
constexpr int kCampRunning = TeamRecord::kCampMinutes + 1;
constexpr int kCampPassing = TeamRecord::kCampMinutes + 2;
constexpr int kCampDefense = TeamRecord::kCampMinutes + 3;
constexpr int kCampSpecialTeams = TeamRecord::kCampMinutes + 4;
constexpr int kCampDrills = TeamRecord::kCampMinutes + 5;
constexpr int kCampTeam = TeamRecord::kCampMinutes + 6;

constexpr int Preference(int k) { return TeamRecord::kPreferenceValue + k; }
constexpr int PlayingTime(int k) { return TeamRecord::kPlayingTime + k; }
constexpr int OffensivePlan(int situation, int field) {
    return TeamRecord::kOffensivePlan + TeamRecord::kOffensivePlanSize * situation + field;
}
// The finesse-run share of a formation's plan.
constexpr int kFinesseRunField = 6;
constexpr int FormationPlan(int formation, int field) {
    return TeamRecord::kFormationPlan + TeamRecord::kFormationPlanSize * formation + field;
}
constexpr int FormationPersonnel(int formation, int k) { return TeamRecord::kFormationPersonnel + 5 * formation + k; }
constexpr int BlitzShare(int k) { return TeamRecord::kBlitzShare + k; }
}  // namespace TeamWord
