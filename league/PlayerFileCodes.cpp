/*
 * Translates the small integers in a player record into groups and display text, and gives
 * CPlayerFile::CheckRecord its knowledge of valid positions. The position and group tables are
 * indexed directly by code and carry a filler entry 0, since their codes start at 1; the tier and
 * caption tables begin with a real entry. The tables are constant and private to the unnamed
 * namespace, so callers reach them through the lookups at the end, which test the index before
 * using it.
 */
#include "league/PlayerFileCodes.h"

namespace PlayerFileCodes {
namespace {
// Several positions can share a group: 5 and 6 both give 5, and 15, 16 and 17 give 12. Group
// numbers do not follow position order: left tackle 7 gives 8, while center 9 gives 6. CheckRecord
// compares a record's stored group with this table, so changing an entry makes files that hold the
// old pair unreadable.
const int kGroupOf[kPositions + 1] = {0,  1,  2,  3,  4,  5,  5,  8,  7,  6,  7,  8,  9,  10,
                                      11, 12, 12, 12, 11, 14, 13, 13, 13, 14, 15, 15, 16, 16};
// Picks one position where a group has several, so it is not a full inverse of kGroupOf. Each
// entry must still map back to its own group: group 13 gives position 21, and kGroupOf[21] is 13.
// A pair that broke this would fail the group test in CheckRecord.
const int kPositionForGroup[kGroups + 1] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 21, 19, 24, 26};
// Shares its index with kGroupOf and kPositionListName. The index is the code stored in files, so
// an entry inserted in the middle would rename the positions after it.
const char* const kPositionAbbrev[kPositions + 1] = {
    "",    "QB",  "RB", "FB",  "TE",  "FL",  "SE",   "LT",  "LG",   "C",   "RG",  "RT",  "P",  "K",
    "DLE", "DLT", "NT", "DRT", "DRE", "SLB", "SILB", "MLB", "WILB", "WLB", "LCB", "RCB", "SS", "FS"};
// Must stay in step with kPositionAbbrev: code 20 is "SILB" there and "Strong-Side Inside
// Linebackers" here.
const char* const kPositionListName[kPositions + 1] = {"",
                                                       "Quarterbacks",
                                                       "Running Backs",
                                                       "Fullbacks",
                                                       "Tight Ends",
                                                       "Flankers",
                                                       "Split Ends",
                                                       "Left Tackles",
                                                       "Left Guards",
                                                       "Centers",
                                                       "Right Guards",
                                                       "Right Tackles",
                                                       "Punters",
                                                       "Kickers",
                                                       "Defensive Left Ends",
                                                       "Defensive Left Tackles",
                                                       "Nose Tackles",
                                                       "Defensive Right Tackles",
                                                       "Defensive Right Ends",
                                                       "Strong-Side Linebackers",
                                                       "Strong-Side Inside Linebackers",
                                                       "Middle Linebackers",
                                                       "Weak-Side Inside Linebackers",
                                                       "Weak-Side Linebackers",
                                                       "Left Cornerbacks",
                                                       "Right Cornerbacks",
                                                       "Strong Safeties",
                                                       "Free Safeties"};
// Indexed by group, not by position: 7 is "G" here but "LT" in kPositionAbbrev. Passing the wrong
// kind of code still gives a plausible text, so mind which word it came from.
const char* const kGroupAbbrev[kGroups + 1] = {"",  "QB", "RB", "FB", "TE",  "WR",  "C",  "G", "T",
                                               "P", "K",  "DE", "DT", "ILB", "OLB", "CB", "S"};
// Coarser than the position list: group 5, "Wide Receivers", covers both "Flankers" and "Split
// Ends".
const char* const kGroupListName[kGroups + 1] = {"",
                                                 "Quarterbacks",
                                                 "Running Backs",
                                                 "Fullbacks",
                                                 "Tight Ends",
                                                 "Wide Receivers",
                                                 "Centers",
                                                 "Offensive Guards",
                                                 "Offensive Tackles",
                                                 "Punters",
                                                 "Kickers",
                                                 "Defensive Ends",
                                                 "Defensive Tackles",
                                                 "Inside Linebackers",
                                                 "Outside Linebackers",
                                                 "Cornerbacks",
                                                 "Safeties"};
// Tier 0 is a real tier, so there is no filler in front. A name left out would leave a null
// pointer in the last entry, which TierName would hand to its caller.
const char* const kTierName[kTiers] = {
    "Roster Filler",     "Replacement Starter", "Good Starter",   "Very Good Starter", "Very Good-Plus Starter",
    "Excellent Starter", "Elite Starter",       "Near Superstar", "Superstar",         "Rare Superstar"};
// Entry i is the caption of word 26 + i, so the first belongs to word 26 and "Endurance" to word
// 75. The order is tied to the record layout: a swap or insertion would mislabel values on display
// and in the messages of CheckRecord.
const char* const kAttributeCaption[50] = {"Scramble Frequency",
                                           "Preferred Play Style",
                                           "Breakaway Speed",
                                           "Big-Play Receiving",
                                           "Pass Rush Strength",
                                           "Completing Screen Passes",
                                           "Completing Short Passes",
                                           "Completing Medium Passes",
                                           "Completing Long Passes",
                                           "Completing Very Long Passes",
                                           "Completing Third-Down Passes",
                                           "Avoid Interceptions",
                                           "Passing Accuracy",
                                           "Passing Timing",
                                           "Sensing the Pass Rush",
                                           "Reading the Pass Defense",
                                           "Two Minute Offense",
                                           "Running Power Inside",
                                           "Third-Down Running",
                                           "Hole Recognition",
                                           "Running Elusiveness",
                                           "Running Speed to the Outside",
                                           "Receiving Hands",
                                           "Getting Downfield",
                                           "Route Running",
                                           "Third-Down Receiving",
                                           "Courage Over the Middle",
                                           "Adjusting to Bad Throws",
                                           "Punt Returns",
                                           "Kickoff Returns",
                                           "Avoid Fumbles",
                                           "Run Block Technique",
                                           "Pass Block Technique",
                                           "Blocking Strength",
                                           "Punt Distance",
                                           "Punt Hang Time",
                                           "Directional Punting",
                                           "Kickoff Distance",
                                           "Kickoff Hang Time",
                                           "Field Goal Accuracy",
                                           "Field Goal Distance",
                                           "Run Defense",
                                           "Pass Rush Technique",
                                           "Man-to-Man Pass Defense",
                                           "Zone Pass Defense",
                                           "Bump and Run Pass Defense",
                                           "Play Diagnosis",
                                           "Punishing Hitter",
                                           "Pass Intercepting",
                                           "Endurance"};

// Refuses 0 although the arrays have an entry there, so the filler is not taken for a position.
bool IsPosition(int p) { return p >= 1 && p <= kPositions; }
bool IsGroup(int g) { return g >= 1 && g <= kGroups; }
}  // namespace

// 0 is not a group, so a caller can read it as "no such position", as CheckRecord does.
int GroupOf(int position) { return IsPosition(position) ? kGroupOf[position] : 0; }
// The 0 for an unknown group is not a position either; passed on to GroupOf or PositionAbbrev it
// gives 0 or "" again.
int PositionForGroup(int group) { return IsGroup(group) ? kPositionForGroup[group] : 0; }
// This and the text lookups below return string literals, which last for the whole run and must
// not be freed.
const char* PositionAbbrev(int p) { return IsPosition(p) ? kPositionAbbrev[p] : ""; }
const char* PositionListName(int p) { return IsPosition(p) ? kPositionListName[p] : ""; }
const char* GroupAbbrev(int g) { return IsGroup(g) ? kGroupAbbrev[g] : ""; }
const char* GroupListName(int g) { return IsGroup(g) ? kGroupListName[g] : ""; }
// The upper bound is exclusive: tier 9 is the last with a name, and 10 gives "".
const char* TierName(int tier) { return tier >= 0 && tier < kTiers ? kTierName[tier] : ""; }
// The two bounds and the offset describe the same 50 entries and have to change together. Word 45
// reads entry 19, "Hole Recognition"; word 76 would be entry 50, one past the end, and gives "".
const char* AttributeCaption(int word) { return word >= 26 && word <= 75 ? kAttributeCaption[word - 26] : ""; }
}  // namespace PlayerFileCodes
