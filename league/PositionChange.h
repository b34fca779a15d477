#pragma once
// What a change of position means for a player, shared by the user's position screen and the
// computer coaches: the group each position belongs to, its typical weight, the family of
// positions whose attributes a move re-rates, and how much of his ratings a player keeps moving
// from one position to another (999: a move between mirror positions keeps them untouched).
class CLeagueLogic;

constexpr int kRetentionKeepsAll = 999;

// Position codes 1-27; 0 for any other code.
int GroupOfPosition(int position);
// 1 QB; 2 RB, FB; 3 TE, FL, SE; 4 the offensive line; 5 P, K; 6 the defensive line;
// 7 the linebackers; 8 the secondary.
int PositionFamily(int position);
int TypicalWeight(int position);  // pounds
// Per cent of the ratings kept moving from one position to the other; 0 for a move not listed.
int BaseRetention(int from, int to);

// Moves the player to the position (words 5 and 6). Unless `retention` is kRetentionKeepsAll,
// every attribute of the new position's family is drawn again around the share kept (an
// attribute of 25 or less above the scale's bottom, after a move across families, from the
// overall rating he had before), and both overall ratings are computed for the new position.
// His experience at his position (word 21) becomes his experience at the new one.
void ApplyPositionChange(CLeagueLogic& logic, int player, int position, int retention);
