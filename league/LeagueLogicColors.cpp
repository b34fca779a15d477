// The fifteen colour schemes and filling the colour block from the chosen one.
#include "league/LeagueLogic.h"

namespace {
// Turns the chosen colour scheme into the colours of the shared colour block. Names and built-in
// colours sit in two tables with the same scheme number as index, but the name table is one entry
// longer: the last scheme has no fixed colours and takes them from the settings. ApplyColorScheme
// reads the scheme number from the settings and writes through m_pColors, so both pointers have to
// be bound before it can do anything.
const char* const kSchemeNames[CLeagueLogic::kSchemes] = {
    "Marrowick Yellow - Light", "Marrowick Yellow - Dark",     "Ice Blue - Light",
    "Ice Blue - Dark",          "Balance Sheet Green - Light", "Balance Sheet Green - Dark",
    "Rose Pastel - Light",      "Rose Pastel - Dark",          "Autumn Orange - Light",
    "Autumn Orange - Dark",     "Mountain Purple - Light",     "Mountain Purple - Dark",
    "Ocean Blue - Light",       "Ocean Blue - Dark",           "Custom - Use Buttons to Set Colors"};

// Built-in schemes: seven colours each as red, green, blue, in the order of ColorScheme.
const unsigned char kSchemeColours[14][7][3] = {
    {{255, 255, 191}, {255, 255, 223}, {255, 255, 223}, {255, 255, 207}, {0, 0, 159}, {159, 223, 223}, {0, 0, 159}},
    {{255, 255, 191},
     {255, 255, 223},
     {79, 111, 127},
     {95, 127, 159},
     {255, 255, 223},
     {159, 159, 159},
     {79, 111, 127}},
    {{223, 247, 247}, {239, 247, 247}, {239, 247, 247}, {223, 247, 247}, {0, 0, 95}, {191, 191, 191}, {0, 0, 95}},
    {{223, 247, 247}, {239, 247, 247}, {31, 31, 127}, {63, 63, 159}, {239, 247, 247}, {159, 159, 159}, {31, 31, 127}},
    {{239, 239, 239}, {207, 239, 207}, {207, 239, 207}, {239, 239, 239}, {47, 47, 47}, {191, 191, 191}, {47, 47, 47}},
    {{239, 239, 239}, {207, 239, 207}, {31, 127, 95}, {31, 159, 127}, {239, 239, 239}, {175, 175, 143}, {31, 127, 95}},
    {{239, 239, 223}, {239, 223, 207}, {239, 223, 207}, {239, 239, 223}, {95, 15, 15}, {239, 191, 159}, {95, 15, 15}},
    {{239, 239, 223}, {239, 223, 207}, {143, 15, 31}, {191, 15, 31}, {239, 239, 223}, {175, 143, 143}, {143, 15, 31}},
    {{255, 207, 127}, {255, 255, 255}, {255, 255, 255}, {255, 207, 127}, {47, 47, 47}, {191, 191, 191}, {47, 47, 47}},
    {{255, 255, 255}, {255, 207, 127}, {255, 207, 127}, {255, 255, 255}, {47, 47, 47}, {239, 191, 175}, {47, 47, 47}},
    {{231, 199, 247}, {255, 255, 255}, {255, 255, 255}, {231, 199, 247}, {0, 0, 159}, {175, 175, 175}, {0, 0, 159}},
    {{231, 199, 247},
     {255, 255, 255},
     {127, 63, 127},
     {159, 79, 159},
     {255, 255, 255},
     {159, 159, 159},
     {127, 63, 127}},
    {{175, 207, 255}, {255, 255, 255}, {255, 255, 255}, {175, 207, 255}, {0, 0, 159}, {175, 175, 175}, {0, 0, 159}},
    {{175, 207, 255}, {255, 255, 255}, {0, 0, 223}, {111, 111, 255}, {255, 255, 255}, {191, 175, 223}, {0, 0, 223}},
};
}  // namespace

// Returns a pointer to constant text that the caller must not free. A number outside 0-14 gives an
// empty text, never null.
const char* CLeagueLogic::SchemeName(int scheme) {
    return scheme >= 0 && scheme < kSchemes ? kSchemeNames[scheme] : "";
}

// Leaves the colour block as it was when a pointer is missing or the scheme number is outside
// 0-14.
void CLeagueLogic::ApplyColorScheme() {
    if (!m_pSettings || !m_pColors) return;
    const int scheme = m_pSettings->SchemeIndex();
    // Past this test the number is either 14, handled on its own below, or 0-13, which are exactly
    // the rows of the built-in table.
    if (scheme < 0 || scheme >= kSchemes) return;
    // The same c picks the block's entry and the column of the table, so kCount must not exceed
    // the seven colours of a row.
    for (int c = 0; c < ColorScheme::kCount; ++c) {
        if (scheme == kCustomScheme) {
            // RGB keeps the low byte of each component word.
            m_pColors->Entry(c) =
                RGB(m_pSettings->CustomColour(c, 0), m_pSettings->CustomColour(c, 1), m_pSettings->CustomColour(c, 2));
        } else {
            // Scheme 2 with c = 4 finds {0, 0, 95}, a dark blue.
            const unsigned char* rgb = kSchemeColours[scheme][c];
            m_pColors->Entry(c) = RGB(rgb[0], rgb[1], rgb[2]);
        }
    }
}
