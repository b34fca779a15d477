// The attribute rows of each position group.
#include "league/ScoutingAttributes.h"

#include "league/PlayerRecord.h"

namespace {

using Q = QuarterbackRecord;

// A row holds a label, an attribute identifier and a number that belongs to the row rather than to
// the attribute: Avoid Fumbles carries 2 here and for running backs, but 4 for fullbacks, tight
// ends and receivers. Changing it in one table leaves the others as they are. This is the only
// table that mixes two sources of identifiers, thirteen from QuarterbackRecord and the last from
// the general kAttr set.
constexpr ScoutingAttribute kQuarterback[] = {
    {"Screen Passes", Q::kScreenPasses, 1},
    {"Short Passes (0-10)", Q::kShortPasses, 1},
    {"Medium Passes (11-20)", Q::kMediumPasses, 1},
    {"Long Passes (21-30)", Q::kLongPasses, 1},
    {"Deep Passes (31+)", Q::kDeepPasses, 1},
    {"Third Down Passing", Q::kThirdDownPassing, 1},
    {"Avoid Interceptions", Q::kAvoidInterceptions, 1},
    {"Accuracy", Q::kAccuracy, 1},
    {"Timing", Q::kTiming, 1},
    {"Sense Rush", Q::kSenseRush, 1},
    {"Read Defense", Q::kReadDefense, 1},
    {"Two-Minute Offense", Q::kTwoMinuteOffense, 1},
    {"Scramble Frequency", Q::kScrambleFrequency, 2},
    {"Avoid Fumbles", kAttrAvoidFumbles, 2},
};

constexpr ScoutingAttribute kRunningBack[] = {
    {"Breakaway Speed", kAttrBreakawaySpeed, 2},
    {"Power Inside", kAttrPowerInside, 2},
    {"Third Down Running", kAttrThirdDownRunning, 2},
    {"Hole Recognition", kAttrHoleRecognition, 2},
    {"Elusiveness", kAttrElusiveness, 2},
    {"Speed to Outside", kAttrSpeedToOutside, 2},
    {"Avoid Drops", kAttrAvoidDrops, 4},
    {"Getting Downfield", kAttrGettingDownfield, 4},
    {"Route Running", kAttrRouteRunning, 4},
    {"Third Down Catching", kAttrThirdDownCatching, 4},
    {"Avoid Fumbles", kAttrAvoidFumbles, 2},
    {"Punt Returns", kAttrPuntReturns, 9},
    {"Kick Returns", kAttrKickReturns, 9},
    {"Endurance", kAttrEndurance, 13},
};

constexpr ScoutingAttribute kFullback[] = {
    {"Run Blocking", kAttrRunBlocking, 6},
    {"Pass Blocking", kAttrPassBlocking, 6},
    {"Blocking Strength", kAttrBlockingStrength, 6},
    {"Power Inside", kAttrPowerInside, 2},
    {"Third Down Running", kAttrThirdDownRunning, 2},
    {"Hole Recognition", kAttrHoleRecognition, 2},
    {"Avoid Drops", kAttrAvoidDrops, 4},
    {"Route Running", kAttrRouteRunning, 4},
    {"Third Down Catching", kAttrThirdDownCatching, 4},
    {"Avoid Fumbles", kAttrAvoidFumbles, 4},
    {"Endurance", kAttrEndurance, 13},
    {"Special Teams", kAttrSpecialTeams, 13},
};

constexpr ScoutingAttribute kTightEnd[] = {
    {"Run Blocking", kAttrRunBlocking, 6},
    {"Pass Blocking", kAttrPassBlocking, 6},
    {"Blocking Strength", kAttrBlockingStrength, 6},
    {"Avoid Drops", kAttrAvoidDrops, 4},
    {"Getting Downfield", kAttrGettingDownfield, 4},
    {"Route Running", kAttrRouteRunning, 4},
    {"Third Down Catching", kAttrThirdDownCatching, 4},
    {"Big-Play Receiving", kAttrBigPlayReceiving, 4},
    {"Courage", kAttrCourage, 4},
    {"Adjust to Ball", kAttrAdjustToBall, 4},
    {"Avoid Fumbles", kAttrAvoidFumbles, 4},
    {"Endurance", kAttrEndurance, 13},
    {"Special Teams", kAttrSpecialTeams, 13},
};

// The first eight rows repeat the tight ends' receiving rows, in the same order and with the same
// numbers. They are separate copies, so a change meant for both groups has to be made twice.
constexpr ScoutingAttribute kReceiver[] = {
    {"Avoid Drops", kAttrAvoidDrops, 4},
    {"Getting Downfield", kAttrGettingDownfield, 4},
    {"Route Running", kAttrRouteRunning, 4},
    {"Third Down Catching", kAttrThirdDownCatching, 4},
    {"Big-Play Receiving", kAttrBigPlayReceiving, 4},
    {"Courage", kAttrCourage, 4},
    {"Adjust to Ball", kAttrAdjustToBall, 4},
    {"Avoid Fumbles", kAttrAvoidFumbles, 4},
    {"Punt Returns", kAttrPuntReturns, 9},
    {"Kick Returns", kAttrKickReturns, 9},
    {"Endurance", kAttrEndurance, 13},
};

// One table serves groups 6, 7 and 8, so an edit here reaches all three.
constexpr ScoutingAttribute kLineman[] = {
    {"Run Blocking", kAttrRunBlocking, 6},
    {"Pass Blocking", kAttrPassBlocking, 6},
    {"Blocking Strength", kAttrBlockingStrength, 6},
    {"Endurance", kAttrEndurance, 13},
};

// The label Kicking Power also appears in the kickers' table with a different identifier, so a
// label alone does not tell which attribute a row reads.
constexpr ScoutingAttribute kPunter[] = {
    {"Kicking Power", kAttrPuntingPower, 9},
    {"Punt Hang Time", kAttrPuntHangTime, 9},
    {"Directional Punting", kAttrDirectionalPunting, 9},
};

constexpr ScoutingAttribute kKicker[] = {
    {"Kicking Accuracy", kAttrKickingAccuracy, 9},
    {"Kicking Power", kAttrPlaceKickingPower, 9},
    {"Kickoff Distance", kAttrKickoffDistance, 9},
    {"Kickoff Hang Time", kAttrKickoffHangTime, 9},
};

constexpr ScoutingAttribute kDefensiveLine[] = {
    {"Run Defense", kAttrRunDefense, 11},
    {"Pass Rush Technique", kAttrPassRushTechnique, 11},
    {"Pass Rush Strength", kAttrPassRushStrength, 11},
    {"Play Diagnosis", kAttrPlayDiagnosis, 11},
    {"Punishing Hitter", kAttrPunishingHitter, 11},
    {"Endurance", kAttrEndurance, 13},
};

constexpr ScoutingAttribute kLinebacker[] = {
    {"Run Defense", kAttrRunDefense, 11},
    {"Pass Rush Technique", kAttrPassRushTechnique, 11},
    {"Man-to-Man Defense", kAttrManToManDefense, 14},
    {"Zone Defense", kAttrZoneDefense, 14},
    {"Bump and Run Defense", kAttrBumpAndRunDefense, 14},
    {"Pass Rush Strength", kAttrPassRushStrength, 11},
    {"Play Diagnosis", kAttrPlayDiagnosis, 11},
    {"Punishing Hitter", kAttrPunishingHitter, 11},
    {"Endurance", kAttrEndurance, 13},
    {"Special Teams", kAttrSpecialTeams, 13},
};

// The safeties' rows are the cornerbacks' and one more.
constexpr ScoutingAttribute kSecondary[] = {
    {"Run Defense", kAttrRunDefense, 11},       {"Man-to-Man Defense", kAttrManToManDefense, 14},
    {"Zone Defense", kAttrZoneDefense, 14},     {"Bump and Run Defense", kAttrBumpAndRunDefense, 14},
    {"Play Diagnosis", kAttrPlayDiagnosis, 11}, {"Punishing Hitter", kAttrPunishingHitter, 11},
    {"Interceptions", kAttrInterceptions, 14},  {"Punt Returns", kAttrPuntReturns, 9},
    {"Kick Returns", kAttrKickReturns, 9},      {"Endurance", kAttrEndurance, 13},
    {"Special Teams", kAttrSpecialTeams, 13},
};
// Cuts off the last of the eleven rows above, Special Teams. The cut is by position: a row
// inserted before the end pushes Endurance out of the cornerbacks' list unless this count grows
// with it.
constexpr int kCornerbackRows = 10;

// Taking the array by reference lets the compiler deduce N, so the row count follows the table
// when rows are added or removed.
template <size_t N>
constexpr ScoutingAttributeRows All(const ScoutingAttribute (&rows)[N]) {
    // The tables have static storage, so what is returned here may refer to them after the call
    // ends.
    return {rows, static_cast<int>(N)};
}

}  // namespace

// Maps a position group from 1 to 16 to its table and row count. Rows come in the order they are
// written above, so reordering a table reorders what callers receive.
ScoutingAttributeRows ScoutingAttributesOf(int group) {
    switch (group) {
    case 1: return All(kQuarterback);
    case 2: return All(kRunningBack);
    case 3: return All(kFullback);
    case 4: return All(kTightEnd);
    case 5: return All(kReceiver);
    case 6:
    case 7:
    case 8: return All(kLineman);
    case 9: return All(kPunter);
    case 10: return All(kKicker);
    case 11:
    case 12: return All(kDefensiveLine);
    case 13:
    case 14: return All(kLinebacker);
    // Bypasses All, which would deduce eleven rows from the array and bring Special Teams back in.
    case 15: return {kSecondary, kCornerbackRows};
    case 16: return All(kSecondary);
    // Groups outside 1 to 16, such as 0 or a negative one, get an empty-braced result instead of
    // an error.
    default: return {};
    }
}

// Packs two ratings into one int: the gain goes in the hundred thousands and the current rating
// below them. Current 60 and future 75 give 15 * 100000 + 60 = 1500060, from which division by
// 100000 yields 15 and the remainder 60. That split needs a current rating from 0 to 99999, and a
// gain beyond 21474 would overflow a 32-bit int.
int RatingBarValue(int current, int future) {
    // An equal or lower future rating is dropped, so 60 with 55 gives plain 60 and a decline
    // cannot be told from no change.
    return future > current ? (future - current) * 100000 + current : current;
}
