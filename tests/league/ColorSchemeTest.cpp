/*
 * Copies the colours of the scheme chosen in the settings into the attached colour block, tried
 * with a built-in scheme, the custom one and an index beyond both. The steps share one block and
 * build on each other, so their order matters.
 */
#include <gtest/gtest.h>
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

TEST(ColorSchemes, BuiltInCustomAndOutOfRange) {
    LeagueBlocks b;
    CLeagueLogic l;
    l.Attach(b);

    b.settings->SetSchemeIndex(13);
    l.ApplyColorScheme();
    EXPECT_EQ(b.colours->background, RGB(0, 0, 223));
    EXPECT_EQ(b.colours->disabledText, RGB(191, 175, 223));

    // The custom scheme with the settings' defaults.
    b.settings->SetSchemeIndex(14);
    l.ApplyColorScheme();
    const COLORREF expected[7] = {RGB(255, 255, 191), RGB(255, 255, 223), RGB(255, 255, 223), RGB(255, 255, 207),
                                  RGB(0, 0, 159),     RGB(159, 223, 223), RGB(207, 0, 0)};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(b.colours->Entry(c), expected[c]) << c;

    // Custom components keep their low byte.
    b.settings->SetCustomColour(2, 0, 256 + 10);
    l.ApplyColorScheme();
    EXPECT_EQ(GetRValue(b.colours->background), 10);

    // Nothing is reset here: the red of 10 left by the custom scheme is what shows that index 15
    // did not rewrite the background.
    b.settings->SetSchemeIndex(15);
    l.ApplyColorScheme();
    EXPECT_EQ(GetRValue(b.colours->background), 10) << "unknown scheme leaves the block";
    EXPECT_STREQ(CLeagueLogic::SchemeName(14), "Custom - Use Buttons to Set Colors");
    EXPECT_STREQ(CLeagueLogic::SchemeName(0), "Marrowick Yellow - Light");
}
