#pragma once
// Deterministic text metrics for the headless drawing surfaces.
//
// Every surface without a toolkit measures text from fixed advance tables, so a test that
// checks where a caption lands or where "..." cuts a cell gets the same answer on every
// machine. The proportional table follows the well-known metrics of the sans face the game
// is drawn with ("Arial", drawn with Liberation Sans, which has the same advances); the
// monospaced table is used for "Courier"-like faces. Any other face uses the sans table.
#include <string>

#include "platform/Types.h"

// Font weights as the drawing code names them.
constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;

// What a drawing surface needs to know about a font: face, height in device pixels
// (negative: character height without internal leading; positive: whole cell height;
// 0: the default size), weight and style.
struct FontSpec {
    std::string face = "Arial";
    int height = -13;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontSpec& o) const {
        return face == o.face && height == o.height && weight == o.weight && italic == o.italic &&
            underline == o.underline && strikeOut == o.strikeOut;
    }
    bool operator!=(const FontSpec& o) const { return !(*this == o); }
};

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
};

namespace FontMetrics {

// Character height (em size) in pixels of a font, from its signed height.
int EmPixels(const FontSpec& font);

// Advance of one character in pixels (rounded per character, as a rasteriser does).
int CharWidth(const FontSpec& font, unsigned char c);

// Width and height of a single line of text (no line breaks are interpreted).
CSize TextExtent(const FontSpec& font, const std::string& text);

TEXTMETRIC Metrics(const FontSpec& font);

}  // namespace FontMetrics
