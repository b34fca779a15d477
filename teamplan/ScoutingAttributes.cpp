/*
 * Maps a position group to the ordered list of attributes a report shows, and packs a pair of
 * ratings into one number for a bar cell. Each list is a constant built at start-up, except the
 * safety list, which is derived from the cornerback one on first use. ScoutingAttributes picks a
 * list through a table of pointers, so groups that show the same attributes share one list. Row
 * order is display order, and each row says for itself where its value is read and which icon it
 * gets.
 */
#include "teamplan/ScoutingAttributes.h"

#include "league/PlayerRecord.h"

namespace {

// Icon cells of the strip: passing, running, receiving, blocking, kicking and returns, run
// defence and pass rush, endurance and special teams, coverage.
enum : int { kPass = 1, kRun = 2, kCatch = 4, kBlock = 6, kKick = 9, kRush = 11, kStamina = 13, kCover = 14 };

// Quarterback-record words of the passing attributes.
enum : int {
    // Counts from 0, so the words run from 0 to 12 and stay below the limit of 95 that marks a
    // player word. The order is that of the record, not of the screen; a name inserted in the
    // middle would make each later one read the wrong word.
    kQbScreen,
    kQbShort,
    kQbMedium,
    kQbLong,
    kQbDeep,
    kQbThirdDown,
    kQbScramble,
    kQbAvoidInterceptions,
    kQbAccuracy,
    kQbTiming,
    kQbSenseRush,
    kQbReadDefense,
    kQbTwoMinute,
};

using Rows = std::vector<ScoutingAttribute>;

// Mixes both kinds of source: the passing rows read the quarterback record, while Avoid Fumbles
// reads a player word. Scramble Frequency is word 6 of the record but is shown near the end,
// beside the other row with the running icon.
const Rows kQuarterback = {
    {"Screen Passes", kQbScreen, kPass},
    {"Short Passes (0-10)", kQbShort, kPass},
    {"Medium Passes (11-20)", kQbMedium, kPass},
    {"Long Passes (21-30)", kQbLong, kPass},
    {"Deep Passes (31+)", kQbDeep, kPass},
    {"Third Down Passing", kQbThirdDown, kPass},
    {"Avoid Interceptions", kQbAvoidInterceptions, kPass},
    {"Accuracy", kQbAccuracy, kPass},
    {"Timing", kQbTiming, kPass},
    {"Sense Rush", kQbSenseRush, kPass},
    {"Read Defense", kQbReadDefense, kPass},
    {"Two-Minute Offense", kQbTwoMinute, kPass},
    {"Scramble Frequency", kQbScramble, kRun},
    {"Avoid Fumbles", kAttrAvoidFumbles, kRun},
};
// Rows with the same icon need not be adjacent: Avoid Fumbles has the running icon but follows the
// receiving rows.
const Rows kRunningBack = {
    {"Breakaway Speed", kAttrBreakawaySpeed, kRun},
    {"Power Inside", kAttrPowerInside, kRun},
    {"Third Down Running", kAttrThirdDownRunning, kRun},
    {"Hole Recognition", kAttrHoleRecognition, kRun},
    {"Elusiveness", kAttrElusiveness, kRun},
    {"Speed to Outside", kAttrSpeedToOutside, kRun},
    {"Avoid Drops", kAttrAvoidDrops, kCatch},
    {"Getting Downfield", kAttrGettingDownfield, kCatch},
    {"Route Running", kAttrRouteRunning, kCatch},
    {"Third Down Catching", kAttrThirdDownCatching, kCatch},
    {"Avoid Fumbles", kAttrAvoidFumbles, kRun},
    {"Punt Returns", kAttrPuntReturns, kKick},
    {"Kick Returns", kAttrKickReturns, kKick},
    {"Endurance", kAttrEndurance, kStamina},
};
// Avoid Fumbles takes the receiving icon here, unlike in the running back list, since the icon
// belongs to the row and not to the attribute.
const Rows kFullback = {
    {"Run Blocking", kAttrRunBlocking, kBlock},
    {"Pass Blocking", kAttrPassBlocking, kBlock},
    {"Blocking Strength", kAttrBlockingStrength, kBlock},
    {"Power Inside", kAttrPowerInside, kRun},
    {"Third Down Running", kAttrThirdDownRunning, kRun},
    {"Hole Recognition", kAttrHoleRecognition, kRun},
    {"Avoid Drops", kAttrAvoidDrops, kCatch},
    {"Route Running", kAttrRouteRunning, kCatch},
    {"Third Down Catching", kAttrThirdDownCatching, kCatch},
    {"Avoid Fumbles", kAttrAvoidFumbles, kCatch},
    {"Endurance", kAttrEndurance, kStamina},
    {"Special Teams", kAttrSpecialTeams, kStamina},
};
const Rows kTightEnd = {
    {"Run Blocking", kAttrRunBlocking, kBlock},
    {"Pass Blocking", kAttrPassBlocking, kBlock},
    {"Blocking Strength", kAttrBlockingStrength, kBlock},
    {"Avoid Drops", kAttrAvoidDrops, kCatch},
    {"Getting Downfield", kAttrGettingDownfield, kCatch},
    {"Route Running", kAttrRouteRunning, kCatch},
    {"Third Down Catching", kAttrThirdDownCatching, kCatch},
    {"Big-Play Receiving", kAttrBigPlayReceiving, kCatch},
    {"Courage", kAttrCourage, kCatch},
    {"Adjust to Ball", kAttrAdjustToBall, kCatch},
    {"Avoid Fumbles", kAttrAvoidFumbles, kCatch},
    {"Endurance", kAttrEndurance, kStamina},
    {"Special Teams", kAttrSpecialTeams, kStamina},
};
const Rows kWideReceiver = {
    {"Avoid Drops", kAttrAvoidDrops, kCatch},
    {"Getting Downfield", kAttrGettingDownfield, kCatch},
    {"Route Running", kAttrRouteRunning, kCatch},
    {"Third Down Catching", kAttrThirdDownCatching, kCatch},
    {"Big-Play Receiving", kAttrBigPlayReceiving, kCatch},
    {"Courage", kAttrCourage, kCatch},
    {"Adjust to Ball", kAttrAdjustToBall, kCatch},
    {"Avoid Fumbles", kAttrAvoidFumbles, kCatch},
    {"Punt Returns", kAttrPuntReturns, kKick},
    {"Kick Returns", kAttrKickReturns, kKick},
    {"Endurance", kAttrEndurance, kStamina},
};
// Shared by groups 6, 7 and 8, so an edit changes the report for all three.
const Rows kLineman = {
    {"Run Blocking", kAttrRunBlocking, kBlock},
    {"Pass Blocking", kAttrPassBlocking, kBlock},
    {"Blocking Strength", kAttrBlockingStrength, kBlock},
    {"Endurance", kAttrEndurance, kStamina},
};
// The label Kicking Power also appears in the kicker list but reads a different word there, so a
// label does not identify an attribute.
const Rows kPunter = {
    {"Kicking Power", kAttrPuntingPower, kKick},
    {"Punt Hang Time", kAttrPuntHangTime, kKick},
    {"Directional Punting", kAttrDirectionalPunting, kKick},
};
const Rows kKicker = {
    {"Kicking Accuracy", kAttrKickingAccuracy, kKick},
    {"Kicking Power", kAttrPlaceKickingPower, kKick},
    {"Kickoff Distance", kAttrKickoffDistance, kKick},
    {"Kickoff Hang Time", kAttrKickoffHangTime, kKick},
};
// Serves groups 11 and 12.
const Rows kDefensiveLine = {
    {"Run Defense", kAttrRunDefense, kRush},
    {"Pass Rush Technique", kAttrPassRushTechnique, kRush},
    {"Pass Rush Strength", kAttrPassRushStrength, kRush},
    {"Play Diagnosis", kAttrPlayDiagnosis, kRush},
    {"Punishing Hitter", kAttrPunishingHitter, kRush},
    {"Endurance", kAttrEndurance, kStamina},
};
// Serves groups 13 and 14. The coverage rows sit between the two pass rush rows, so the icons
// alternate.
const Rows kLinebacker = {
    {"Run Defense", kAttrRunDefense, kRush},
    {"Pass Rush Technique", kAttrPassRushTechnique, kRush},
    {"Man-to-Man Defense", kAttrManToManDefense, kCover},
    {"Zone Defense", kAttrZoneDefense, kCover},
    {"Bump and Run Defense", kAttrBumpAndRunDefense, kCover},
    {"Pass Rush Strength", kAttrPassRushStrength, kRush},
    {"Play Diagnosis", kAttrPlayDiagnosis, kRush},
    {"Punishing Hitter", kAttrPunishingHitter, kRush},
    {"Endurance", kAttrEndurance, kStamina},
    {"Special Teams", kAttrSpecialTeams, kStamina},
};
// Also the base of the safety list, so a row added here appears there too, ahead of Special Teams.
const Rows kCornerback = {
    {"Run Defense", kAttrRunDefense, kRush},       {"Man-to-Man Defense", kAttrManToManDefense, kCover},
    {"Zone Defense", kAttrZoneDefense, kCover},    {"Bump and Run Defense", kAttrBumpAndRunDefense, kCover},
    {"Play Diagnosis", kAttrPlayDiagnosis, kRush}, {"Punishing Hitter", kAttrPunishingHitter, kRush},
    {"Interceptions", kAttrInterceptions, kCover}, {"Punt Returns", kAttrPuntReturns, kKick},
    {"Kick Returns", kAttrKickReturns, kKick},     {"Endurance", kAttrEndurance, kStamina},
};

// Works on a copy, which leaves the cornerback list at 10 rows while the safety list gets 11.
Rows SafetyRows() {
    Rows rows = kCornerback;
    rows.push_back({"Special Teams", kAttrSpecialTeams, kStamina});
    return rows;
}

}  // namespace

const std::vector<ScoutingAttribute>& ScoutingAttributes(int group) {
    // Local so that it is built at the first call rather than at start-up; the cornerback list
    // must exist by then.
    static const Rows kSafety = SafetyRows();
    static const Rows kNone;
    // Slot 0 is a filler that lets groups 1 to 16 index the array directly.
    static const Rows* const kByGroup[17] = {
        &kNone,          &kQuarterback, &kRunningBack, &kFullback,   &kTightEnd, &kWideReceiver,
        &kLineman,       &kLineman,     &kLineman,     &kPunter,     &kKicker,   &kDefensiveLine,
        &kDefensiveLine, &kLinebacker,  &kLinebacker,  &kCornerback, &kSafety,
    };
    // The range test comes before the lookup, so 0, 17 or a negative group yields the empty list
    // and never reads outside the array.
    return group >= 1 && group <= 16 ? *kByGroup[group] : kNone;
}

// With current 40 and future 55 the growth is 15 and the result 1500040; with current 60 and
// future 50 it is plain 60. Dividing by 100000 gives back the growth and the remainder the current
// rating, as long as that rating lies between 0 and 99999.
int RatingBarValue(int current, int future) {
    return future > current ? (future - current) * 100000 + current : current;
}
