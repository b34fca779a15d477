// The room a team has for one more signing, on each side of a full roster of cap places and of
// the cap itself: with 53 places taken a signing replaces the 53rd figure.
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(RoomForSigning, FullPlacesAndTheCapLine) {
    struct Case {
        const char* name;
        int players, dead;  // players at a figure of 140 each; dead money this season
        int room, forSigning;
    } cases[] = {
        // 53 x 140 = 7420 of C = 7500.
        {"full places, one under the cap", 53, 79, 1, 1 + 140},
        {"full places, at the cap", 53, 80, 0, 140},
        {"full places, one over", 53, 81, -1, 140},
        {"full places, well under", 53, 0, 80, 80 + 140},
        // 52 x 140 = 7280: the room as it is, whatever its sign.
        {"a place free, under the cap", 52, 0, 220, 220},
        {"a place free, over the cap", 52, 300, -80, -80},
        // 54 players: only 53 figures count, and the 53rd is still 140.
        {"one beyond the places", 54, 79, 1, 141},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RulesFixture f(c.players);
        for (int i = 0; i < c.players; ++i) {
            f.P(i).SetTeam(4);
            f.P(i).SetContractYears(2);
            f.P(i).SetSalary(0, 120);
            f.P(i).SetBonus(0, 20);
        }
        f.state->SetDeadMoney(4, 0, c.dead);
        EXPECT_EQ(c.room, f.logic.CapRoom(4));
        EXPECT_EQ(c.forSigning, f.logic.RoomForSigning);
        // The same through a trade that moves nobody.
        EXPECT_EQ(c.room, f.logic.CapRoomAfterTrade(4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1));
        EXPECT_EQ(c.forSigning, f.logic.RoomForSigning);
    }
}
