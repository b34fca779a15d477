/*
 * Picks the suffix from a number's last two digits and appends it to the decimal text.
 */
#include "league/OrdinalText.h"

const char* OrdinalSuffix(int value) {
    // Widened before negating, because the lowest int has no positive counterpart.
    const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    const int lastTwo = static_cast<int>(magnitude % 100);
    if (lastTwo >= 11 && lastTwo <= 13) return "th";
    switch (lastTwo % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string OrdinalText(int value) { return std::to_string(value) + OrdinalSuffix(value); }
