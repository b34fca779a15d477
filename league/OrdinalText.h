#pragma once
// Ordinal numbers as the game writes them, in draft rounds, pick texts and percentiles: the
// English rule, "st", "nd" or "rd" after a last digit 1, 2 or 3 and "th" otherwise, except that
// a number ending in 11, 12 or 13 takes "th" (so 31st and 53rd rounds of the dispersal draft,
// but 111th). Every ordinal the game shows comes from here, so no screen writes "31th".
#include <string>

// "st", "nd", "rd" or "th" for a whole number (a negative one by its magnitude).
const char* OrdinalSuffix(int value);
// The number with its suffix: 1 -> "1st", 12 -> "12th", 53 -> "53rd".
std::string OrdinalText(int value);
