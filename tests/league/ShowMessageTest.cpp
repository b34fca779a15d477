/*
 * Answers ShowMessage with a scripted button press in each case and checks the code it returns,
 * then the messages recorded.
 */
#include <gtest/gtest.h>
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Headless.h"

TEST(ShowMessageTest, ResultsOfTheOkAndYesNoForms) {
    headless::Reset();
    LeagueBlocks b;
    CLeagueLogic l;
    l.Attach(b);
    // Cancelling the yes/no form gives 0, as OK does on the plain form, while 1037 gives 2, so
    // nonzero alone doesn't mean button 1036.
    const struct { int yesNo, press, result; } cases[] = {{0, IDOK, 0}, {1, 1036, 1}, {1, 1037, 2}, {1, IDCANCEL, 0}};
    for (const auto& c : cases) {
        headless::Driver drive;
        drive.End(c.press);
        EXPECT_EQ(l.ShowMessage("Erase the records?", "Erase GM Records", c.yesNo), c.result)
            << "form " << c.yesNo << " button " << c.press;
        EXPECT_TRUE(drive.Taken());
    }
    ASSERT_EQ(headless::Messages().size(), 4u);
    EXPECT_EQ(headless::Messages()[1].title, "Erase GM Records");
    EXPECT_EQ(headless::Messages()[1].text, "Erase the records?");
    EXPECT_TRUE(headless::Messages()[1].ownDialog);
}
