#pragma once
// The code tables that give the player data file's words their meaning: positions (word 4) and
// their groups (word 5), the position a draft-pool player receives for his group, the overall
// rating tiers (word 24) and the captions of the 50 individual attributes (words 26-75).
// Every lookup answers "" or 0 outside its table.

namespace PlayerFileCodes {
constexpr int kPositions = 27;
constexpr int kGroups = 16;
constexpr int kTiers = 10;

// Group 1-16 of position code 1-27; 0 outside.
int GroupOf(int position);
// Position code a draft-pool player gets when his group is chosen; 0 outside 1-16.
int PositionForGroup(int group);
const char* PositionAbbrev(int position);  // "QB" .. "FS"
const char* PositionListName(int position);  // "Quarterbacks" .. "Free Safeties"
const char* GroupAbbrev(int group);  // "QB" .. "S"
const char* GroupListName(int group);  // "Quarterbacks" .. "Safeties"
const char* TierName(int tier);  // 0 "Roster Filler" .. 9 "Rare Superstar"
const char* AttributeCaption(int word);  // words 26-75
}  // namespace PlayerFileCodes
