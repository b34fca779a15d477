#pragma once
// How the statistics screens write their numbers. Figures with decimals are kept as whole
// numbers in tenths, hundredths or thousandths and written out here; ratios divide whole
// numbers, truncate toward zero and count as 0 when the divisor is not above 0; people counted
// in hundreds (attendance, seats, tickets) are written as whole numbers with a comma.
#include <cstdint>
#include <string>

#include "roster/StatisticsPages.h"  // the player report's decimals, written the same way

namespace StatText {

// numerator / divisor truncated toward zero, 0 when the divisor is not above 0.
int Ratio(int64_t numerator, int64_t divisor);

// Tenths with one decimal: 125 "12.5", 7 "0.7", -3 "-0.3".
inline std::string Tenths(int value) { return OneDecimal(value); }
// Hundredths with two decimals: 745 "7.45", 5 "0.05", -5 "-0.05".
inline std::string Hundredths(int value) { return TwoDecimals(value); }
// Thousandths as a rate: 667 ".667", 50 ".050", 1000 "1.000".
std::string Rate(int value);
// A margin: "+3", "0", "-2".
std::string Margin(int value);
// Hundreds of people: 0 "0", 7 "700", 653 "65,300", 1000 "100,000".
std::string Hundreds(int value);
// A record: "10-6", with the ties only when there are some, "9-6-1".
std::string Record(int wins, int losses, int ties);

// A printed cell: the text cut to the width or padded with blanks to it; an empty text adds
// nothing.
std::string Cell(const std::string& text, int width);
// The same, padding an empty text as well.
std::string Field(const std::string& text, int width);

}  // namespace StatText
