#include "RulesFixture.h"
#include "league/PlayerIdIndex.h"

#include <gtest/gtest.h>

#include <vector>

// The index finds, for any id, the players a walk over the league finds, in league order: ids
// in a dense run (shared, out of order, missing) and ids spread too wide for a table.
TEST(PlayerIdIndex, FindsWhatAWalkFinds) {
    const std::vector<std::vector<int>> layouts = {
        {7, 3, 5, 3, 4, 9, 3, 0, 8},  // dense, with a shared id and a 0
        {1000, 1001, 1003, 1002, 1001},  // dense, far from 0
        {1, 2000000000, -5, 1, 77, -2000000000},  // spread wide
        {},
    };
    for (const auto& ids : layouts) {
        RulesFixture f(static_cast<int>(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i) f.P(static_cast<int>(i)).SetId(ids[i]);
        const PlayerIdIndex index(f.logic);
        for (int id :
             {-2000000000, -5, -1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 77, 999, 1000, 1001, 1003, 1004, 2000000000}) {
            std::vector<int> walked, found;
            for (size_t i = 0; i < ids.size(); ++i)
                if (ids[i] == id) walked.push_back(static_cast<int>(i));
            index.ForEach(id, [&](int player) { found.push_back(player); });
            EXPECT_EQ(walked, found) << "id " << id << " among " << ids.size() << " players";
        }
    }
}
