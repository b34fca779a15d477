// The expansion team's computer pick weighs a player's current and future ratings alike, as its
// scouts see them: a seasoned player rated evenly beats a raw one whose future is higher but
// whose mean of the two is lower.
#include <gtest/gtest.h>

#include <vector>

#include "personnel/ExpansionFixture.h"

TEST(ExpansionPickScore, TheMeanOfNowAndLater) {
    ExpansionLeague L;
    constexpr int kRB = 2;
    const int team = ExpansionLeague::kExpansionTeam;
    // The raw one: everything at 625 but no experience at his position.
    const int raw = L.OnTeam(1, kRB).at(0);
    L.RateAll(raw, 625);
    L.P(raw).SetCurrentPositionExperience(0);
    // The seasoned one: everything at 575, fully experienced.
    const int seasoned = L.OnTeam(2, kRB).at(0);
    L.RateAll(seasoned, 575);
    L.P(seasoned).SetCurrentPositionExperience(100);
    for (int i : {raw, seasoned}) L.P(i).SetDesignation(kDesignationExposed);
    const int c1 = L.logic.ScoutedRating(team, raw), f1 = L.logic.ScoutedFutureRating(team, raw);
    const int c2 = L.logic.ScoutedRating(team, seasoned), f2 = L.logic.ScoutedFutureRating(team, seasoned);
    // The raw one scores (54 + 90) / 2 = 72, the seasoned one (75 + 74) / 2 = 74; weighing the
    // future twice would rank them 78 against 74.
    ASSERT_EQ(54, c1);
    ASSERT_EQ(90, f1);
    ASSERT_EQ(75, c2);
    ASSERT_EQ(74, f2);
    CExpansionDraft draft(L.logic);
    EXPECT_EQ(seasoned, draft.MakeComputerPick());
}
