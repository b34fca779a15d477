// The coaches' depth chart.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

using namespace DepthWord;

namespace {

bool InChart(const TeamRecord& team, int id) {
    for (int w = kFirst; w <= kLast; ++w)
        if (team[w] == id) return true;
    return false;
}

}  // namespace

TEST(AutoDepthChart, OnlyTheTeamsHealthyActivePlayersStand) {
    AiLeague L(3);
    CComputerCoach coach(L.logic);
    const std::vector<int> qbs = L.OnTeam(0, 1);
    const std::vector<int> corners = L.OnTeam(0, 15);
    L.Injure(qbs[0], AiLeague::kSerious, 5);  // cannot play
    L.Injure(qbs[1], AiLeague::kMinor, 2);  // plays on
    L.P(corners[0]).SetRosterStatus(kRosterInactive);
    L.P(corners[1]).SetRosterStatus(kRosterInjuredReserve);
    coach.AutoDepthChart(0);

    const TeamRecord& team = L.Team(0);
    EXPECT_FALSE(InChart(team, L.P(qbs[0]).Id()));
    EXPECT_TRUE(InChart(team, L.P(qbs[1]).Id()));
    EXPECT_FALSE(InChart(team, L.P(corners[0]).Id()));
    EXPECT_FALSE(InChart(team, L.P(corners[1]).Id()));
    // Two quarterbacks can play: the third quarterback's slot stays empty (no other group may
    // fill it).
    EXPECT_EQ(team[kQB3], 0);
    for (int w = kFirst; w <= kLast; ++w) {
        if (w == kQB3) continue;
        const int p = L.PlayerById(team[w]);
        ASSERT_GE(p, 0) << "word " << w;
        EXPECT_EQ(L.P(p).Team(), 0) << "word " << w;
    }
}

TEST(AutoDepthChart, OneQuarterbackLeavesTheOtherQuarterbackSlotsEmpty) {
    AiLeague L(3);
    const std::vector<int> qbs = L.OnTeam(0, 1);
    L.P(qbs[1]).SetTeam(5);
    L.P(qbs[2]).SetTeam(5);
    CComputerCoach(L.logic).AutoDepthChart(0);
    EXPECT_EQ(L.Team(0)[kQB1], L.P(qbs[0]).Id());
    EXPECT_EQ(L.Team(0)[kQB2], 0);
    EXPECT_EQ(L.Team(0)[kQB3], 0);
}

TEST(AutoDepthChart, EqualStarterAndBackupGiveTheLeastPlayingTime) {
    AiLeague L(3);
    // Twin quarterbacks and twin running backs: the same record but for the id.
    for (int group : {1, 2}) {
        const std::vector<int> g = L.OnTeam(0, group);
        for (size_t k = 1; k < g.size(); ++k) {
            const int id = L.P(g[k]).Id();
            L.P(g[k]) = L.P(g[0]);
            L.P(g[k]).SetId(id);
        }
    }
    CComputerCoach(L.logic).AutoDepthChart(0);
    EXPECT_EQ(L.Team(0).PlayingTime(0), 6 - 21 / 7);
    EXPECT_EQ(L.Team(0).PlayingTime(1), 1);
}

TEST(AutoDepthChart, FrontDecidesTheTackleAndInsideLinebackerSlots) {
    AiLeague L(3);
    CComputerCoach coach(L.logic);
    auto group = [&](int word) { return L.P(L.PlayerById(L.Team(0)[word])).PositionGroup(); };

    L.Team(0).SetFourThreeFront(0);
    coach.AutoDepthChart(0);
    // 3-4: the two nose tackles are tackles; the inside linebackers start strong and weak.
    EXPECT_EQ(group(kLDT1), 12);
    EXPECT_EQ(group(kLDT2), 12);
    EXPECT_EQ(group(kSILB1), 13);
    EXPECT_EQ(group(kWILB1), 13);

    L.Team(0).SetFourThreeFront(1);
    coach.AutoDepthChart(0);
    // 4-3: left and right tackles start; the two best inside linebackers are the middle pair.
    EXPECT_EQ(group(kLDT1), 12);
    EXPECT_EQ(group(kRDT1), 12);
    EXPECT_EQ(group(kSILB1), 13);
    EXPECT_EQ(group(kSILB2), 13);
}

TEST(AutoDepthChart, SituationalBacksAndKickersMayDoubleUp) {
    AiLeague L(3);
    // A team with one running back and one fullback: the same back serves every situation.
    const std::vector<int> rbs = L.OnTeam(0, 2), fbs = L.OnTeam(0, 3);
    for (size_t k = 1; k < rbs.size(); ++k) L.P(rbs[k]).SetTeam(5);
    for (size_t k = 1; k < fbs.size(); ++k) L.P(fbs[k]).SetTeam(5);
    CComputerCoach(L.logic).AutoDepthChart(0);
    const TeamRecord& team = L.Team(0);
    EXPECT_NE(team[kShortYardageBack], 0);
    EXPECT_TRUE(team[kShortYardageBack] == L.P(rbs[0]).Id() || team[kShortYardageBack] == L.P(fbs[0]).Id());
    // The one kicker kicks field goals and kickoffs.
    EXPECT_EQ(team[kKicker], team[kKickoff]);
    // No back left for the third running back: the first fullback stands in.
    EXPECT_EQ(team[kRB3], L.P(fbs[0]).Id());
}
