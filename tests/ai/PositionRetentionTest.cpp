// How much of his ratings a player keeps when he changes position: the retention of the move,
// plus 3, less his weight's mismatch with the new position in per cent, kept within 25..100.
// Each attribute of the new unit is drawn within +-15 points of that share of its value above
// 375, or, for one of another unit at 25 or less, from the player's overall rating. Changing
// the same player many times shows both ends of each draw, and so the share itself.
#include "ai/AiFixture.h"
#include "league/PositionCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace PositionCode;

TEST(PositionRetention, TheShareKeptByMoveAndWeight) {
    struct Case {
        const char* name;
        int group, from, to, weight, attribute, overall;
        int lowest, highest;
    };
    // The running back's unit re-rates words 95-113, 130 and 131.
    const Case cases[] = {
        // 60 + 3 = 63 of v = 100: 48..78 above 375
        {"quarterback to running back at 217 pounds", 1, QB, RB, 217, 475, 500, 423, 453},
        // 100 + 3 kept at 100: 85..115
        {"running back to fullback at 242 pounds", 2, RB, FB, 242, 475, 500, 460, 490},
        // 65 + 3 - 33 x 100 / 217 (15) = 53: 38..68
        {"fullback to running back at 250 pounds", 3, FB, RB, 250, 475, 500, 413, 443},
        // 20 + 3 = 23, kept at 25: 10..40
        {"quarterback to fullback at 242 pounds", 1, QB, FB, 242, 475, 500, 385, 415},
        // another unit, v = 0: drawn from (475 - 475) x 88 / 100 to (475 - 275) x 88 / 100 = 176
        {"cornerback to running back, attributes at 375", 15, LCB, RB, 217, 375, 475, 375, 551},
        {"cornerback to running back, attributes at 400 (v 25)", 15, LCB, RB, 217, 400, 475, 375, 551},
        // v = 26 is drawn from itself: 26 x 73 / 100 = 18 to 26 x 103 / 100 = 26
        {"cornerback to running back, attributes at 401 (v 26)", 15, LCB, RB, 217, 401, 475, 393, 401},
    };
    AiLeague L(5);
    CComputerCoach coach(L.logic);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int p = L.OnTeam(0, c.group)[0];
        L.P(p).SetPosition(c.from);
        L.P(p).SetWeight(c.weight);
        L.P(p).SetOverall(c.overall);
        for (int w = 95; w <= 131; ++w) L.P(p)[w] = c.attribute;
        const PlayerRecord before = L.P(p);
        int lowest = 1000, highest = 0;
        for (int k = 0; k < 60; ++k) {
            L.P(p) = before;
            coach.ChangePlayerPosition(p, c.to);
            for (int w = 95; w <= 131; ++w) {
                const bool unit = w <= 113 || w >= 130;
                if (!unit) {
                    ASSERT_EQ(L.P(p)[w], c.attribute) << "word " << w << " is not the new unit's";
                    continue;
                }
                lowest = std::min(lowest, L.P(p)[w]);
                highest = std::max(highest, L.P(p)[w]);
            }
        }
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
    }
}
