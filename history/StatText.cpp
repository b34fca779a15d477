/*
 * Turns whole-number statistics into display text by integer division and remainder, with no
 * floating point; the functions share no state, and Cell is Field with an exception for empty
 * text.
 */
#include "history/StatText.h"

#include <cstdlib>

namespace StatText {

int Ratio(int64_t numerator, int64_t divisor) {
    if (divisor <= 0) return 0;
    return static_cast<int>(numerator / divisor);
}

// The remainder loses its leading zeros, which the insert restores: 50 becomes "050", and 1000
// leaves "0", which becomes "000" behind "1.".
std::string Rate(int value) {
    std::string digits = std::to_string(std::abs(value % 1000));
    digits.insert(0, 3 - digits.size(), '0');
    return (value > 999 ? "1." : ".") + digits;
}

std::string Margin(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string Hundreds(int value) {
    std::string text;
    // 653 splits into "65," and "3"; the two zeros then complete "65,300".
    if (value > 9) text = std::to_string(value / 10) + ",";
    text += std::to_string(value % 10);
    if (value > 0) text += "00";
    return text;
}

std::string Record(int wins, int losses, int ties) {
    std::string text = std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) text += "-" + std::to_string(ties);
    return text;
}

std::string Cell(const std::string& text, int width) { return text.empty() ? "" : Field(text, width); }

std::string Field(const std::string& text, int width) {
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    return text.size() >= w ? text.substr(0, w) : text + std::string(w - text.size(), ' ');
}

}  // namespace StatText
