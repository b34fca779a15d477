// The information page's word bands at each of their edges: popularity, attitude, the draft
// round (supplemental picks of the seasons before the league's first), and the rookie's "R".
#include <gtest/gtest.h>

#include <string>

#include "ReportLeague.h"
#include "roster/PlayerInfoPage.h"

namespace {

// Tables of inputs are run through the text functions, or through BuildInfoRows for a player of a
// built league, and the resulting wording is compared. The two league tests attach the logic once,
// then change the player records inside the loop and rebuild the rows for each case. They
// therefore rely on BuildInfoRows reading the records as they stand at the call, not as they stood
// when the league was attached.
TEST(InfoPageBands, PopularityAndAttitudeAtEveryEdge) {
    const struct {
        int value;
        const char* text;
    } popularity[] = {{39, "Fans need Scorecard"}, {40, "Recognized by Fans"}, {55, "Recognized by Fans"},
                      {56, "Well Liked by Fans"},  {69, "Well Liked by Fans"}, {70, "Fan Favorite"},
                      {89, "Fan Favorite"},        {90, "Idolized by Fans"}},
      attitude[] = {{0, "Content"}, {1, "Disgruntled"}, {2, "Disgruntled"}, {3, "Unhappy"}, {5, "Unhappy"},
                    {6, "Angry"},   {7, "Angry"},       {8, "Livid"},       {9, "Livid"},   {10, "Demanding Trade"}};
    // The values sit on both sides of each edge, so a limit moved by one fails: 55 is still
    // "Recognized by Fans", 56 already "Well Liked by Fans".
    for (const auto& c : popularity) EXPECT_EQ(PopularityText(c.value), c.text) << "popularity " << c.value;
    for (const auto& c : attitude) EXPECT_EQ(AttitudeText(c.value), c.text) << "attitude " << c.value;
}

TEST(InfoPageBands, SupplementalPicksOnlyBeforeTheFirstSeason) {
    const struct {
        int round, year;
        const char* text;
    } cases[] = {
        {24, 1980, "24th Round, 1980"},  // round 24 is an ordinary round
        {26, 1980, "1st Round (Supp), 1980"},  // 26 - 25
        {27, 1980, "2nd Round (Supp), 1980"},
        {27, 1990, "27th Round, 1990"},  // drafted in the league's first season: no supplement
        {1, 1996, "1st Round, 1996"},
        {0, 1996, "Undrafted"},
    };
    // The third argument is the league's first season. The two cases of round 27 differ only in
    // the year, so the round number alone must not decide for a supplemental pick; round 0 is
    // undrafted and shows no year.
    for (const auto& c : cases)
        EXPECT_EQ(DraftText(c.round, c.year, 1990), c.text) << "round " << c.round << " of " << c.year;
}

// The "R" needs both conditions, experience of exactly 1 and a draft round other than 0. Each of
// the other three cases breaks one of them and shows the plain number.
TEST(InfoPageBands, ARookieIsShownAsRWhenDrafted) {
    ReportLeague L;
    L.logic.Attach(L.blocks);
    const int player = L.First(3, 1);
    const struct {
        int experience, round;
        const char* shown;
    } cases[] = {{1, 3, "R"}, {1, 0, "1"}, {0, 3, "0"}, {2, 3, "2"}};
    for (const auto& c : cases) {
        L.P(player).SetExperience(c.experience);
        L.P(player).SetDraftRound(c.round);
        const std::vector<InfoRow> rows = BuildInfoRows(
            L.logic, player, InfoTexts{"Town1, AL", "College1", "First1 Last1"},
            [](int t) { return "City" + std::to_string(t); }, InfoLinks{});
        // A missing row leaves this text in place, so the failure shows that the row was absent
        // and not merely wrong.
        std::string experience = "(none)";
        for (const InfoRow& r : rows)
            if (r.label == "Experience") experience = r.value;
        EXPECT_EQ(experience, c.shown) << "experience " << c.experience << ", round " << c.round;
    }
}

// With chemistry on, a unit's leader reads his role by his own position group.
TEST(InfoPageBands, TheLeadersRoleByHisGroup) {
    ReportLeague L;
    L.State().SetChemistry(1);
    L.logic.Attach(L.blocks);
    const struct {
        int group;
        const char* role;
    } cases[] = {{2, "Backfield Leader"},        {3, "Backfield Leader"},        {4, "Receivers Leader"},
                 {5, "Receivers Leader"},        {6, "Offensive Line Leader"},   {7, "Offensive Line Leader"},
                 {8, "Offensive Line Leader"},   {11, "Defensive Front Leader"}, {12, "Defensive Front Leader"},
                 {13, "Defensive Front Leader"}, {14, "Defensive Front Leader"}, {15, "Secondary Leader"},
                 {16, "Secondary Leader"}};
    for (const auto& c : cases) {
        // Leadership is cleared for the whole league in each pass; otherwise the 95 given in an
        // earlier case would still stand and could compete for the same unit, as groups 2 and 3
        // share the backfield.
        for (int i = 0; i < L.Players(); ++i) L.P(i).SetLeadership(0);
        const int leader = L.First(5, c.group);
        L.P(leader).SetLeadership(95);
        L.P(leader).SetExperience(9);
        const std::vector<InfoRow> rows = BuildInfoRows(
            L.logic, leader, InfoTexts{"Town1, AL", "College1", "First1 Last1"},
            [](int t) { return "City" + std::to_string(t); }, InfoLinks{});
        std::string role = "(none)";
        for (const InfoRow& r : rows)
            if (r.label == "Active Role") role = r.value;
        EXPECT_EQ(role, c.role) << "group " << c.group;
    }
}

}  // namespace
