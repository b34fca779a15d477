#include "history/StatText.h"

#include <algorithm>
#include <cstdlib>

namespace StatText {

int Ratio(int64_t numerator, int64_t divisor) {
    if (divisor <= 0) return 0;
    return static_cast<int>(numerator / divisor);
}

namespace {
// The sign, the whole part, a point and `digits` decimals of |value| / 10^digits.
std::string Decimal(int value, int digits) {
    const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    const int64_t scale = digits == 1 ? 10 : 100;
    std::string fraction = std::to_string(magnitude % scale);
    if (static_cast<int>(fraction.size()) < digits)
        fraction.insert(0, static_cast<size_t>(digits) - fraction.size(), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}
}  // namespace

std::string Tenths(int value) { return Decimal(value, 1); }
std::string Hundredths(int value) { return Decimal(value, 2); }

std::string Rate(int value) {
    std::string digits = std::to_string(std::abs(value % 1000));
    digits.insert(0, 3 - digits.size(), '0');
    return (value > 999 ? "1." : ".") + digits;
}

std::string Margin(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string Hundreds(int value) {
    std::string text;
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

int CompareNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace StatText
