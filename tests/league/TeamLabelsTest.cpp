// Team labels: the home city's name, told apart by the nickname's first letter when clubs of
// the league share a city name; nothing for a slot beyond the league's teams.
#include <gtest/gtest.h>

#include "league/TeamLabels.h"

TEST(TeamLabels, SharedCitiesAndTheLeaguesTeamsOnly) {
    LeagueBlocks blocks;
    blocks.NewGame();
    blocks.state->SetTeamCount(30);
    blocks.cityNames.assign(4, CityNameSlot{});
    blocks.cityNames[0].Set("Bexley");
    blocks.cityNames[1].Set("Avon");
    blocks.cityNames[2].Set("Bexley");  // a second city of the same name
    int cities[32] = {};
    char nicknames[32][30] = {};
    for (int t = 0; t < 32; ++t) {
        cities[t] = 1;
        std::snprintf(nicknames[t], 30, "Team%d", t);
    }
    cities[3] = 0, cities[4] = 2, cities[31] = 0;
    std::snprintf(nicknames[3], 30, "Gulls");
    std::snprintf(nicknames[4], 30, "Jets");
    EXPECT_EQ(TeamLabel(blocks, cities, nicknames, 3), "Bexley G");
    EXPECT_EQ(TeamLabel(blocks, cities, nicknames, 4), "Bexley J");
    // Avon is every other club's city: still one letter.
    EXPECT_EQ(TeamLabel(blocks, cities, nicknames, 0), "Avon T");
    // Slot 31 is beyond the league: no label, and it adds no letter to Bexley's.
    EXPECT_EQ(TeamLabel(blocks, cities, nicknames, 31), "");
    EXPECT_EQ(TeamLabel(blocks, cities, nicknames, 32), "");
}
