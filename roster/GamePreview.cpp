// Game preview comparisons. Slots are depth-chart indexes: 0 quarterback, 3 running back, 6
// fullback, 8 tight end, 11 and 13 receivers, 15-23 the line, 28 punter, 29 kicker, 31 punt
// and 33 kick returner, 35-41 the defensive line, 47-53 the linebackers, 55 and 56 the
// cornerbacks, 59 and 61 the safeties. Every division is made per team before the difference.
#include "roster/GamePreview.h"

#include <cstdlib>

#include "roster/ScoutingReport.h"

namespace GamePreview {

namespace {

constexpr int kViewingTeams = 32;
// One margin for each row before the spread, in row order, on the scale of that row's measure: the
// five linemen of row 3 are summed and get 19, while the averaged row 4 gets 4. Rows 9 and 10
// share a margin, as do 11 and 12, because they are the same matchup seen from either side.
constexpr int kMargins[kComparisons - 1] = {5, 5, 15, 19, 4, 4, 15, 21, 22, 14, 14, 3, 3};
// Starts at 9, right after the nine fixed texts in kRowTexts, and ends at 12, just below
// kSpreadRow. A new row would have to move these numbers, the texts and the margins together.
enum Row { kReceiversVersusBacks = 9, kBacksVersusReceivers, kBlockersVersusFront, kFrontVersusBlockers };

int Sum(const PreviewTeam& t, std::initializer_list<int> slots) {
    int sum = 0;
    for (int s : slots) sum += t.slot[s];
    return sum;
}

bool ThreeFour(const PreviewTeam& t) { return t.fourThreeFront == 0; }
int Receivers(const PreviewTeam& t) { return Sum(t, {11, 13}); }
int Cornerbacks(const PreviewTeam& t) { return Sum(t, {55, 56}); }
// The fullback and five linemen, averaged so that six blockers can be set against seven defenders.
// The division drops the fraction: a sum of 500 gives 83.
int Blockers(const PreviewTeam& t) { return Sum(t, {6, 15, 17, 19, 21, 23}) / 6; }
// Both fronts add up to seven men: the 3-4 leaves out slot 39 and takes slot 51, the 4-3 does the
// opposite.
int FrontSeven(const PreviewTeam& t) {
    return (ThreeFour(t) ? Sum(t, {35, 37, 41, 47, 49, 51, 53}) : Sum(t, {35, 37, 39, 41, 47, 49, 53})) / 7;
}

const char* const kRowTexts[kReceiversVersusBacks] = {
    "Quarterback Comparison",    "Running Back Comparison",   "Receiver Comparison",
    "Offensive Line Comparison", "Defensive Line Comparison", "Linebacker Comparison",
    "Secondary Comparison",      "Special Teams Comparison",  "Coaching"};

}  // namespace

// The steps run left to right in whole numbers, and each division drops its fraction. A sum of
// 2000 gives 62, and at condition 90 that is 5580 / 100 = 55. Dividing only at the end would give
// 56, so regrouping the expression changes values and can change marks.
int LeagueWideValue(const CLeagueLogic& logic, int player) {
    int sum = 0;
    for (int team = 0; team < kViewingTeams; ++team) sum += logic.ScoutedRating(team, player);
    return sum / kViewingTeams * logic.PlayingCondition(player) / 100;
}

PreviewTeam PreviewTeamOf(const CLeagueLogic& logic, const LeagueBlocks& blocks, int team) {
    PreviewTeam t;
    // An unknown team comes back with the defaults: all slots 0, the 4-3 front and no coaching.
    if (team < 0 || static_cast<size_t>(team) >= blocks.teams.size()) return t;
    for (int s = 0; s < TeamRecord::kDepthSlots; ++s) {
        // A negative player means the slot names nobody, and it must not reach LeagueWideValue as
        // an index. The slot array has 63 entries, so kDepthSlots may not exceed that.
        const int player = ScoutingReport::PlayerInSlot(blocks, team, s);
        t.slot[s] = player < 0 ? 0 : LeagueWideValue(logic, player);
    }
    t.fourThreeFront = blocks.teams[static_cast<size_t>(team)].FourThreeFront();
    // The last coach on the staff list who works for the team is its coach.
    for (const CoachRecord& c : blocks.coaches)
        if (c.Team() == team)
            t.coaching = c.Motivation() + c.Discipline() + c.OffensivePlaycalling() + c.DefensivePlaycalling() +
                c.InjuryAvoidance();
    return t;
}

// Only rows 9 to 12 look at the first flag; the others measure both teams alike. Row 13, the
// spread, has no measure and falls to the default 0.
int Measure(int row, const PreviewTeam& t, bool first) {
    switch (row) {
    case 0: return t.slot[0];
    case 1: return t.slot[3];
    case 2: return Sum(t, {6, 8, 11, 13});
    case 3: return Sum(t, {15, 17, 19, 21, 23});
    // An average, so that three linemen can be compared with four: 243 / 3 = 81 against 320 / 4 =
    // 80. Row 5 does the same for four linebackers against three.
    case 4: return ThreeFour(t) ? Sum(t, {35, 37, 41}) / 3 : Sum(t, {35, 37, 39, 41}) / 4;
    case 5: return ThreeFour(t) ? Sum(t, {47, 49, 51, 53}) / 4 : Sum(t, {47, 49, 53}) / 3;
    case 6: return Sum(t, {55, 56, 59, 61});
    case 7: return Sum(t, {28, 29, 31, 33});
    case 8: return t.coaching;
    case kReceiversVersusBacks: return first ? Receivers(t) : Cornerbacks(t);
    case kBacksVersusReceivers: return first ? Cornerbacks(t) : Receivers(t);
    case kBlockersVersusFront: return first ? Blockers(t) : FrontSeven(t);
    case kFrontVersusBlockers: return first ? FrontSeven(t) : Blockers(t);
    default: return 0;
    }
}

int Margin(int row) { return row >= 0 && row < kSpreadRow ? kMargins[row] : 0; }

// The margin itself still counts as even. With a margin of 5, a difference of 5 or -5 is even, 6
// is an edge and -6 is behind.
int MarkOf(int difference, int margin) {
    if (difference > margin) return kEdge;
    if (difference < -margin) return kBehind;
    return kEven;
}

// Relies on kBehind being 0 and kEdge being 1, which 1 - mark swaps. kEven is 2 and would turn
// into -1, so it is returned unchanged.
int OtherMark(int mark) { return mark == kEven ? kEven : 1 - mark; }

void CompareTeams(const PreviewTeam& first, const PreviewTeam& second, int spread, int marks[kComparisons][2]) {
    for (int row = 0; row < kSpreadRow; ++row) {
        // The flags pair opposite units: row 9 takes the first team's receivers minus the second's
        // cornerbacks, row 10 the first's cornerbacks minus the second's receivers. The second
        // team's mark is derived and not measured, so the two can't both show an edge.
        marks[row][0] = MarkOf(Measure(row, first, true) - Measure(row, second, false), Margin(row));
        marks[row][1] = OtherMark(marks[row][0]);
    }
    // A negative spread favours the first team.
    marks[kSpreadRow][0] = spread < 0 ? kEdge : spread > 0 ? kBehind : kEven;
    marks[kSpreadRow][1] = OtherMark(marks[kSpreadRow][0]);
}

std::string RowText(int row, const std::string& a, const std::string& b, int spread) {
    switch (row) {
    case kReceiversVersusBacks: return a + " Wide Receivers versus " + b + " Cornerbacks";
    case kBacksVersusReceivers: return a + " Cornerbacks versus " + b + " Wide Receivers";
    case kBlockersVersusFront: return a + " Blockers versus " + b + " Defensive Front Seven";
    case kFrontVersusBlockers: return a + " Defensive Front Seven versus " + b + " Blockers";
    case kSpreadRow: {
        // The sign picks the team and is then dropped: -3 reads as the first city by 3, 3 as the
        // second city by 3, and 0 as Even. This is the same reading of the sign as in
        // CompareTeams.
        const std::string favourite = spread < 0 ? a + " by " + std::to_string(-spread)
            : spread > 0                         ? b + " by " + std::to_string(spread)
                                                 : "Even";
        return "Point Spread (" + favourite + ")";
    }
    default: return row >= 0 && row < kReceiversVersusBacks ? kRowTexts[row] : "";
    }
}

std::string PreviewTitle(const std::string& a, const std::string& b, int firstSite) {
    return "Preview: " + a + (firstSite < 2 ? " at " : " vs ") + b;
}

}  // namespace GamePreview
