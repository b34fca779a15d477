#pragma once
// The overall-rating weight table and the development class of each rated
// value, shared by the true overall ratings and the scouted ones.
//
// A player has 50 rated values: value 0-12 are his quarterback record's words
// 0-12, value 13-49 his attribute words 95-131 (value = word - 82).

namespace OverallTable {

constexpr int kValues = 50;
constexpr int kFirstAttributeValue = 13;

// Value index of an attribute identifier (0-12 quarterback words, 95-131
// player words); -1 for anything else.
inline int ValueIndex(int attribute) {
    if (attribute >= 0 && attribute <= 12) return attribute;
    if (attribute >= 95 && attribute <= 131) return attribute - 82;
    return -1;
}

// The attribute identifier of a value index.
inline int AttributeOf(int value) { return value < kFirstAttributeValue ? value : value + 82; }

// Weights in per cent (each row sums to 100) for a position group 1-16; a
// quarterback's row by his passing style 1-3. Null when the player has no row
// (a quarterback without a style, a group outside 1-16).
const int* Weights(int group, int qbStyle);

// Development class: 0 held back by 40 % of the missing position experience,
// 1 by 75 %, 2 fully developed from the start.
int DevelopmentClass(int value);

}  // namespace OverallTable
