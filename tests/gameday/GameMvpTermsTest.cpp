// The performance score's terms for receivers, returners and ball hawks, each statistic alone so
// that a weight or a statistic read in another's place shows in its own case.
#include <gtest/gtest.h>

#include "PostGameFixture.h"
#include "gameday/PostGame.h"

// Each entry holds a single statistic, so the score is that one term. Fractions are cut towards
// zero and not rounded down: 37 x 0.4 = 14.8 gives 14, and -9 x 0.625 = -5.625 gives -5, not -6.
// The negative rows keep that rule from being replaced by a floor.
TEST(GameMvpTerms, ReceiversReturnersAndBallHawks) {
    struct Case {
        const char* what;
        int statistic, value, score;
    };
    const Case cases[] = {
        {"3 receptions: 3 x 5", kReceptions, 3, 15},
        {"2 receiving touchdowns: 2 x 40", kReceivingTouchdowns, 2, 80},
        {"a punt return touchdown", kPuntReturnTouchdowns, 1, 60},
        {"a kickoff return touchdown", kKickReturnTouchdowns, 1, 60},
        {"3 fumbles recovered: 3 x 10", kFumblesRecovered, 3, 30},
        {"another touchdown", kMiscTouchdowns, 1, 60},
        {"2 interceptions: 2 x 45", kInterceptions, 2, 90},
        {"an interception return touchdown", kInterceptionTouchdowns, 1, 70},
        {"37 return yards: 14.8, whole part 14", kInterceptionReturnYards, 37, 14},
        {"-3 return yards: -1.2, whole part -1", kInterceptionReturnYards, -3, -1},
        {"33 receiving yards: 2 each", kReceivingYards, 33, 66},
        {"-9 passing yards: -5.625, whole part -5", kPassYards, -9, -5},
        {"99 passing yards: 61.875, whole part 61", kPassYards, 99, 61},
        {"3 rushing attempts: 4.5, whole part 4", kRushAttempts, 3, 4},
        {"224 punt yards / 5 = 44", kPuntYards, 224, 44},
        {"a hurry", kHurries, 1, 12},
        {"a pass defensed", kPassesDefensed, 1, 25},
    };
    for (const Case& c : cases) {
        // The entry is cleared for each case, so a statistic left from the case before cannot add
        // to the score.
        GameRosterEntry e = {};
        e[c.statistic] = c.value;
        // A weight taken from a neighbouring statistic gives another number here, and the text
        // names the term.
        EXPECT_EQ(PostGame::PerformanceScore(e), c.score) << c.what;
    }
}
