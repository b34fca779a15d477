// The roster's attitude texts: the playing-time words at each edge, a quarterback's chemistry
// counting only the leaders he truly gets on or clashes with, and a follower's degree of
// compatibility with his unit's leader at each step.
#include <gtest/gtest.h>

#include <string>

#include "ReportLeague.h"
#include "roster/RosterTable.h"

namespace {

using namespace RosterTable;

// Tries each band at its lowest and highest value, 3 and 5 for "Unhappy" for example, so a limit
// shifted by one shows up.
TEST(RosterAttitudeTexts, PlayingTimeAtEachEdge) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "Content"}, {1, "Disgruntled"}, {2, "Disgruntled"}, {3, "Unhappy"}, {5, "Unhappy"},
                 {6, "Angry"},   {7, "Angry"},       {8, "Livid"},       {9, "Livid"},   {10, "Demanding Trade"}};
    for (const auto& c : cases) EXPECT_EQ(PlayingTimeText(c.value), c.text) << c.value;
}

// The sign for `player` that gives `wanted` compatibility with `other`, or 0.
int SignFor(CLeagueLogic& logic, int player, int other, int wanted) {
    // The search works on the real record: the matching sign stays set on the player, and the
    // tests rely on that. After a failed search he is left with sign 12.
    for (int s = 1; s <= 12; ++s) {
        logic.m_pPlayers[player].SetSign(s);
        if (logic.PlayerCompatibility(player, other) == wanted) return s;
    }
    return 0;
}

TEST(RosterAttitudeTexts, ChemistryCountsOnlyTrueAffinitiesAndConflicts) {
    ReportLeague L;
    // The league is built with chemistry 0, so it is switched on here before any text is asked
    // for.
    L.State().SetChemistry(1);
    L.logic.Attach(L.blocks);
    // Nobody leads by default, so the three players raised to 95 below are the leaders the
    // quarterback is compared with.
    for (int i = 0; i < L.Players(); ++i) L.P(i).SetLeadership(0);
    const int qb = L.First(4, 1);
    int leaders[3];
    const int units[3] = {2, 5, 7};
    for (int k = 0; k < 3; ++k) {
        leaders[k] = L.First(4, units[k]);
        L.P(leaders[k]).SetLeadership(95);
        L.P(leaders[k]).SetPersonalityStrength(90);
    }
    L.P(qb).SetPersonalityStrength(90);
    L.P(qb).SetSign(1);
    // These checks also do the setup, as the search leaves both leaders with a sign neutral to the
    // quarterback.
    ASSERT_NE(SignFor(L.logic, leaders[0], qb, 0), 0);
    ASSERT_NE(SignFor(L.logic, leaders[1], qb, 0), 0);
    int positive = 0;
    // Takes the first degree from 1 to 4 that some sign can reach. The loop must end there, since
    // another search would overwrite the sign just found.
    for (int c = 1; c <= 4 && !positive; ++c) positive = SignFor(L.logic, leaders[2], qb, c) ? c : 0;
    ASSERT_GT(positive, 0);
    std::string text;
    int code = 0;
    Chemistry(L.logic, qb, text, code);
    EXPECT_EQ(text, "1 Affinity with leaders.") << "two neutral leaders count for nothing";
    EXPECT_EQ(code, 25);
    // Turns the last leader neutral too. Text and code still hold the previous answer, so this
    // also shows that Chemistry clears them.
    ASSERT_NE(SignFor(L.logic, leaders[2], qb, 0), 0);
    Chemistry(L.logic, qb, text, code);
    EXPECT_EQ(text, "") << "neutral with every leader";
    EXPECT_EQ(code, 0);
}

// Compares one follower with the one leader of his unit, from the worst conflict to the best
// affinity.
TEST(RosterAttitudeTexts, AFollowersDegreeOfCompatibility) {
    ReportLeague L;
    L.State().SetChemistry(1);
    L.logic.Attach(L.blocks);
    for (int i = 0; i < L.Players(); ++i) L.P(i).SetLeadership(0);
    const std::vector<int> receivers = L.OnTeam(4, 5);
    ASSERT_GE(receivers.size(), 2u);
    const int leader = receivers[0], follower = receivers[1];
    L.P(leader).SetLeadership(95);
    L.P(leader).SetSign(1);
    // Codes 16 to 19 grow with the conflict and 13 to 15 with the affinity. Degrees 3 and 4 share
    // a text and a code, and 0 gives neither.
    const struct {
        int compatibility;
        const char* text;
        int code;
    } degrees[] = {{-4, "Extreme Conflict", 19},
                   {-3, "Strong Conflict", 18},
                   {-2, "Conflict", 17},
                   {-1, "Mild Conflict", 16},
                   {0, "", 0},
                   {1, "Mild Affinity", 13},
                   {2, "Affinity", 14},
                   {3, "Strong Affinity", 15},
                   {4, "Strong Affinity", 15}};
    for (const auto& d : degrees) {
        // Any pair of strengths and signs that gives the degree.
        bool found = false;
        // Both players get the same strength, raised in steps of 10 until some sign gives the
        // degree. Stopping at once keeps that pair in the records for the call below.
        for (int strength = 0; strength <= 100 && !found; strength += 10) {
            L.P(leader).SetPersonalityStrength(strength);
            L.P(follower).SetPersonalityStrength(strength);
            found = SignFor(L.logic, follower, leader, d.compatibility) != 0;
        }
        // Records the failure and goes on, so one unreachable degree does not hide the others.
        if (!found) {
            ADD_FAILURE() << "no pair gives " << d.compatibility;
            continue;
        }
        std::string text;
        // Starts at a value no row expects, so the neutral row passes only if Chemistry really
        // writes 0.
        int code = -1;
        Chemistry(L.logic, follower, text, code);
        EXPECT_EQ(text, d.text) << "compatibility " << d.compatibility;
        EXPECT_EQ(code, d.code) << "compatibility " << d.compatibility;
    }
}

}  // namespace
