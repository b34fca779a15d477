// The game's depth roles go to the dressed men by the ids the team's chart holds: a role goes to
// the last dressed man (in table order) holding its id, and a role whose id no dressed man holds
// stays empty; also when the table is out of id order or two men share an id.
#include "season/SeasonLeague.h"
#include "season/WeekDriver.h"

#include "engine/GameWindowDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(DressedSides, EachRoleGoesToTheLastDressedManHoldingItsId) {
    SeasonLeague L(29);
    // Team 3's first two players share an id, and its last player takes an id below every other:
    // the table is no longer in id order.
    std::vector<int> own;
    for (int i = 0; i < L.blocks.counts->Players(); ++i)
        if (L.blocks.players[i].Team() == 3) own.push_back(i);
    ASSERT_GE(own.size(), 3u);
    L.blocks.players[own[1]].SetId(L.blocks.players[own[0]].Id());
    L.blocks.players[own.back()].SetId(-5);

    CWeekDriver driver(L.logic);
    int games = 0, sharedRoles = 0;
    std::vector<std::string> faults;
    driver.m_afterGame = [&](const CGameWindowDlg& g) {
        ++games;
        for (int side = 0; side < 2; ++side) {
            const TeamRecord& team = L.blocks.teams[g.m_sideTeam[side]];
            for (int role = 0; role < TeamRecord::kDepthSlots; ++role) {
                int expected = -1;
                for (int e = 46 * side; e < 46 * side + 46; ++e) {
                    const int p = g.m_roster[e][kPlayer];
                    if (p >= 0 && team.DepthSlot(role) != 0 && L.blocks.players[p].Id() == team.DepthSlot(role))
                        expected = e;
                }
                if (g.m_sideTeam[side] == 3 && team.DepthSlot(role) == L.blocks.players[own[0]].Id()) ++sharedRoles;
                if (g.m_depth[side][role] != expected)
                    faults.push_back("team " + std::to_string(g.m_sideTeam[side]) + " role " + std::to_string(role) +
                                     ": entry " + std::to_string(g.m_depth[side][role]) + ", not " +
                                     std::to_string(expected));
            }
        }
    };
    driver.PrepareIfNeeded();
    ASSERT_TRUE(driver.PlayStage());
    EXPECT_EQ(games, 16);
    for (size_t k = 0; k < faults.size() && k < 5; ++k) ADD_FAILURE() << faults[k];
    EXPECT_GT(sharedRoles, 0);  // the shared id holds a role
}
