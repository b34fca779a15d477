#pragma once
// What healing leaves of a player marked for lasting damage whose ratings were all 500: the
// ball skills are never cut, and breakaway speed is either untouched or scaled to between 20
// and 98 per cent of its span above 375.
#include <gtest/gtest.h>

#include "league/PlayerRecord.h"

// True where breakaway speed was cut.
inline bool ExpectLastingDamageWithinBounds(const PlayerRecord& p) {
    EXPECT_EQ(p[kAttrAdjustToBall], 500);
    EXPECT_EQ(p[kAttrPlayDiagnosis], 500);
    if (p[kAttrBreakawaySpeed] == 500) return false;
    EXPECT_GE(p[kAttrBreakawaySpeed], 375 + 125 * 20 / 100);
    EXPECT_LE(p[kAttrBreakawaySpeed], 375 + 125 * 98 / 100);
    return true;
}
