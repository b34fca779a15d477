// The second press of a double click whose first press opened a screen does not reach the new
// screen's controls (the rule the drawn lists and buttons follow).
#include <gtest/gtest.h>

#include "platform/wx/WxControlParts.h"

namespace {

TEST(DoubleClickPress, OnlyTheSecondHalfOfADoubleClickOnANewControlIsSwallowed) {
    const PressRecord first{7, 1000, wxPoint(300, 400)};
    const wxSize slop(4, 4);
    struct Case {
        const char* what;
        PressRecord previous;
        long long now;
        wxPoint at;
        int controlBornInPress;
        bool stray;
    } cases[] = {
        {"the screen that the first press opened", first, 1150, wxPoint(301, 402), 7, true},
        {"a double click on a control that was already there", first, 1150, wxPoint(300, 400), 0, false},
        {"a screen that an earlier press opened", first, 1150, wxPoint(300, 400), 6, false},
        {"no press before", PressRecord{}, 1150, wxPoint(300, 400), 0, false},
        {"a press after the double-click time", first, 1501, wxPoint(300, 400), 7, false},
        {"a press elsewhere", first, 1150, wxPoint(320, 400), 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSecondHalfOfDoubleClick(c.previous, c.now, c.at, c.controlBornInPress, 500, slop), c.stray)
            << c.what;
}

}  // namespace
