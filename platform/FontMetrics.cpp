#include "platform/FontMetrics.h"

#include <cmath>

namespace {

// Advances in 1/2048 em for the printable ASCII range 32..126 of the sans face.
const int kSansAdvance[95] = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682, 569, 569,  // ' '..'/'
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139,  // '0'..'9'
    569,  569,  1196, 1196, 1196, 1139, 2079,  // ':'..'@'
    1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706,  // 'A'..'M'
    1479, 1593, 1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251,  // 'N'..'Z'
    569,  569,  569,  961,  1139, 682,  // '['..'`'
    1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706,  // 'a'..'m'
    1139, 1139, 1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024,  // 'n'..'z'
    684,  532,  684,  1196,  // '{'..'~'
};

constexpr int kUnitsPerEm = 2048;
constexpr int kAscent = 1854;
constexpr int kDescent = 434;
constexpr int kMonoAdvance = 1229;
// Characters outside the table (controls, the upper half of the code page) take the width
// of a lower-case "n", which is close to the average of accented letters.
constexpr int kOtherAdvance = 1139;
// Bold glyphs are wider; a fixed factor keeps the tables small and the result stable.
constexpr int kBoldPercent = 108;

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsMonoFace(const std::string& face) {
    std::string f;
    for (char c : face) f += Fold(c);
    return f.find("courier") != std::string::npos || f.find("mono") != std::string::npos || f == "fixedsys" ||
        f == "terminal";
}

int Advance(const FontSpec& font, unsigned char c) {
    if (IsMonoFace(font.face)) return kMonoAdvance;
    int a = (c >= 32 && c <= 126) ? kSansAdvance[c - 32] : kOtherAdvance;
    if (font.weight >= FW_SEMIBOLD) a = a * kBoldPercent / 100;
    return a;
}

int Scale(int units, int em) { return static_cast<int>(std::lround(static_cast<double>(units) * em / kUnitsPerEm)); }

}  // namespace

namespace FontMetrics {

int EmPixels(const FontSpec& font) {
    if (font.height < 0) return -font.height;
    if (font.height == 0) return 13;
    // A positive height is the whole cell (ascent + descent); take the em that fills it.
    int em = static_cast<int>(std::lround(static_cast<double>(font.height) * kUnitsPerEm / (kAscent + kDescent)));
    return em < 1 ? 1 : em;
}

int CharWidth(const FontSpec& font, unsigned char c) { return Scale(Advance(font, c), EmPixels(font)); }

CSize TextExtent(const FontSpec& font, const std::string& text) {
    int w = 0;
    for (unsigned char c : text) w += CharWidth(font, c);
    return {w, Metrics(font).tmHeight};
}

TEXTMETRIC Metrics(const FontSpec& font) {
    int em = EmPixels(font);
    TEXTMETRIC tm;
    tm.tmAscent = Scale(kAscent, em);
    tm.tmDescent = Scale(kDescent, em);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = tm.tmHeight - em;
    tm.tmExternalLeading = 0;
    bool mono = IsMonoFace(font.face);
    // The average width is that of a lower-case "x", as the system's metrics report it.
    tm.tmAveCharWidth = mono ? Scale(kMonoAdvance, em) : CharWidth(font, 'x');
    tm.tmMaxCharWidth = mono ? Scale(kMonoAdvance, em) : CharWidth(font, '@');
    tm.tmWeight = font.weight == FW_DONTCARE ? FW_NORMAL : font.weight;
    tm.tmItalic = font.italic ? 1 : 0;
    tm.tmUnderlined = font.underline ? 1 : 0;
    tm.tmStruckOut = font.strikeOut ? 1 : 0;
    tm.tmPitchAndFamily = mono ? 0 : 1;
    return tm;
}

}  // namespace FontMetrics
