#include <gtest/gtest.h>

#include "GameFixture.h"

#include <vector>

TEST(EffectiveRatings, SideTermsFitAndComeback) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10, 4, 5, 0);
    g.m_offenseLineup[0] = f.EntryAt(0, 1);  // quarterback
    g.m_offenseLineup[1] = f.EntryAt(0, 2);  // running back
    g.m_offenseLineup[2] = -1;  // empty
    g.m_defenseLineup[0] = f.EntryAt(1, 14);
    // Rating 500: base 125, full fit 80 -> 100, plus the home edge 7.
    EXPECT_EQ(g.GetEffectiveRating(0, 1, 111), 107);
    EXPECT_EQ(g.GetEffectiveRating(0, 2, 111), 0);
    // A running back asked for a passing attribute is rated from nothing: only the side terms.
    EXPECT_EQ(g.GetEffectiveRating(0, 1, 8), 7);
    // The visitor's defender loses the home edge; a no-fit attribute keeps the whole base.
    EXPECT_EQ(g.GetEffectiveRating(1, 0, 128), 125 - 7);
    // A trailing quarterback in the fourth quarter gets twice his comebacks.
    g.m_score[1] = 3;
    EXPECT_EQ(g.GetEffectiveRating(0, 0, 8), 107 + 4);
    g.m_score[0] = 10;
    EXPECT_EQ(g.GetEffectiveRating(0, 0, 8), 107);
    g.m_neutralSite = 1;
    g.ResetGameState();
    f.Situation(0, 50, 1, 10);
    EXPECT_EQ(g.GetEffectiveRating(0, 1, 111), 100);
    g.ComputeUnitChemistry();
    for (auto& side : g.m_unitChemistry)
        for (int u : side) EXPECT_EQ(u, 0);  // chemistry option off
}

// The rating of a whole row at once must agree with the slot-by-slot rating in every case the
// side terms distinguish: home and visitors, an empty slot, a trailing quarterback late on.
TEST(EffectiveRatings, RowRatedAtOnceMatchesEachSlot) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(1, 50, 1, 10, 4, 5, 0);
    g.m_offenseLineup[0] = f.EntryAt(1, 1);  // the visitors' quarterback
    g.m_offenseLineup[3] = -1;
    g.m_defenseLineup[5] = -1;
    g.m_score[0] = 7;  // the visitors trail in the fourth quarter
    for (int row = 0; row < 2; ++row) {
        EntryFacts* rated[11];
        g.RateLineup(row, rated);
        for (int s = 0; s < 11; ++s)
            for (int attribute : {0, 8, 13 + 82, 111, 123, 131, 140})
                EXPECT_EQ(rated[s]->Rated(attribute), g.GetEffectiveRating(row, s, attribute))
                    << "row " << row << " slot " << s << " attribute " << attribute;
    }
    EntryFacts* offence[11];
    g.RateLineup(0, offence);
    const int trailing = offence[0]->Rated(8);
    EXPECT_EQ(offence[3]->Rated(8), 0);
    g.m_score[0] = 0;
    g.RateLineup(0, offence);
    EXPECT_GT(trailing, offence[0]->Rated(8));  // the comeback was counted
}

// The appearance marks skip lineups already marked; a new game starts with none marked, so
// the same lineups on a fresh roster are marked again.
TEST(EffectiveRatings, ParticipantsAreMarkedAgainInANewGame) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    const int qb = f.EntryAt(0, 1), de = f.EntryAt(1, 14);
    auto line = [&] {
        g.m_offenseLineup[0] = qb;
        g.m_defenseLineup[0] = de;
    };
    line();
    g.MarkGameParticipants();
    EXPECT_EQ(g.m_roster[qb][kAppearedFlag], 1);
    g.ResetGameState();  // wipes the game's words, the marks among them, and the lineups
    ASSERT_EQ(g.m_roster[qb][kAppearedFlag], 0);
    line();
    g.MarkGameParticipants();
    EXPECT_EQ(g.m_roster[qb][kAppearedFlag], 1);
    EXPECT_EQ(g.m_roster[de][kAppearedFlag], 1);
}

// A player who comes into any slot of a lineup already marked is marked too, whichever slots
// changed (the slots are compared four at a time).
TEST(EffectiveRatings, ParticipantsComingIntoAnySlotAreMarked) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10);
    g.ResetGameState();
    for (int s = 0; s < 11; ++s) {
        g.m_offenseLineup[s] = s;
        g.m_defenseLineup[s] = 46 + s;
    }
    g.MarkGameParticipants();
    for (int s = 0; s < 11; ++s) {
        EXPECT_EQ(g.m_roster[s][kAppearedFlag], 1) << "offence slot " << s;
        EXPECT_EQ(g.m_roster[46 + s][kAppearedFlag], 1) << "defence slot " << s;
    }
    const struct {
        int row, slot, entry;
    } kComers[] = {{0, 0, 20}, {0, 4, 21}, {0, 7, 22}, {0, 10, 23}, {1, 3, 70}, {1, 8, 71}, {1, 9, -1}};
    for (const auto& c : kComers) (c.row == 0 ? g.m_offenseLineup : g.m_defenseLineup)[c.slot] = c.entry;
    g.MarkGameParticipants();
    for (const auto& c : kComers) {
        if (c.entry < 0) continue;
        EXPECT_EQ(g.m_roster[c.entry][kAppearedFlag], 1) << "row " << c.row << " slot " << c.slot;
    }
    EXPECT_EQ(g.m_roster[24][kAppearedFlag], 0);  // never in a lineup
}

// Each player's facts keep his ratings for the side's terms they were last rated with. A new
// score, quarter or coaching edge, and an injury, must give what the same lineups rate afresh.
TEST(EffectiveRatings, KeptRatingsFollowTheTermsAndAnInjury) {
    GameFixture f;
    auto& g = f.g();
    f.Situation(0, 50, 1, 10, 3, 5, 0);
    g.SetPlayingTimePolicy();
    g.m_offenseLineup[0] = g.CurrentPasser();
    g.m_formation = 0;
    g.m_playType = 3;
    g.AssignOffensivePersonnel();
    g.AssignDefensivePersonnel();
    auto rated = [&](int row) {
        EntryFacts* slots[11];
        g.RateLineup(row, slots);
        std::vector<int> v;
        for (EntryFacts* slot : slots)
            for (int attribute : {0, 8, 11, 98, 101, 103, 111, 123, 125, 131}) v.push_back(slot->Rated(attribute));
        return v;
    };
    auto expectKeptAsFresh = [&](const char* change) {
        const std::vector<int> kept[2] = {rated(0), rated(1)};
        g.ForgetFacts();
        EXPECT_EQ(kept[0], rated(0)) << change;
        EXPECT_EQ(kept[1], rated(1)) << change;
    };
    // Late on, the home side trails: its quarterback's comeback counts, and both coaching edges
    // move. The terms go there and back, so the ratings kept for each are used again.
    auto trailLate = [&](bool late) {
        g.m_period = late ? 4 : 3;
        g.m_score[1] = late ? 10 : 0;
        g.m_coachingEdge[0] += late ? 6 : -6;
        g.m_coachingEdge[1] += late ? -3 : 3;
    };
    const std::vector<int> before = rated(0);
    rated(1);
    trailLate(true);
    expectKeptAsFresh("score and quarter");
    EXPECT_NE(before, rated(0));
    trailLate(false);
    expectKeptAsFresh("back to the score before");
    rated(0);
    rated(1);
    trailLate(true);
    rated(0);
    rated(1);
    trailLate(false);
    expectKeptAsFresh("there and back");

    // Every player has been hurt thousands of times, so the next check hurts one, and his
    // condition falls.
    for (auto& p : f.players) p.w[PlayerRecord::kCareerInjuries] = 5000;
    g.ForgetFacts();
    const std::vector<int> fit[2] = {rated(0), rated(1)};
    g.CheckInjuries();
    expectKeptAsFresh("injury");
    EXPECT_TRUE(fit[0] != rated(0) || fit[1] != rated(1));
}

namespace {
// Hooks that hand the start-up a list of both sides' players, as the week driver does.
struct ListedSides : CGameWindowHooks {
    std::vector<int> players;
    const std::vector<int>* SidePlayers() const override { return &players; }
};
}  // namespace

// Chemistry worked out from a list of the sides' players matches the walk over the league, where
// the list holds a player since released (with the best claim to lead) and a repeat, and two
// teammates tie for the lead of a unit so that the first in table order must win.
TEST(EffectiveRatings, ChemistryFromTheSidesListMatchesTheLeagueWalk) {
    GameFixture f;
    auto& g = f.g();
    f.state->w[44] = 1;  // chemistry on
    for (int p = 0; p < 92; ++p) {
        f.players[p].SetSign(1 + p * 5 % 12);
        f.players[p].SetPersonalityStrength(30 + p * 37 % 70);
    }
    std::vector<int> linebackers;  // side 0's unit of groups 11-14, in table order
    for (int p = 0; p < 46; ++p)
        if (f.players[p].PositionGroup() >= 11 && f.players[p].PositionGroup() <= 14) linebackers.push_back(p);
    ASSERT_GE(linebackers.size(), 4u);
    const int first = linebackers[1], second = linebackers[2], released = linebackers[3];
    for (int p : {first, second, released}) {
        f.players[p].SetExperience(8);
        f.players[p].SetLeadership(90);
    }
    f.players[released].SetLeadership(99);
    f.players[released].SetTeam(kTeamFreeAgent);
    // Of the unit only its first man cares who leads: under the first leader he gets on (+3),
    // under the second he falls out (-6), under the released man he would be indifferent; met
    // twice he would count twice.
    for (int p : linebackers) {
        f.players[p].SetSign(0);
        f.players[p].SetPersonalityStrength(80);
    }
    f.players[linebackers[0]].SetSign(1);
    f.players[first].SetSign(3);
    f.players[second].SetSign(11);
    f.players[released].SetSign(5);

    auto chemistry = [&] {
        g.ComputeUnitChemistry();
        std::vector<int> v;
        for (auto& side : g.m_unitChemistry) v.insert(v.end(), std::begin(side), std::end(side));
        return v;
    };
    g.m_hooks = nullptr;
    const std::vector<int> walked = chemistry();
    ListedSides hooks;
    for (int p = 0; p < 92; ++p) {
        hooks.players.push_back(p);
        if (p == linebackers[0]) hooks.players.push_back(p);  // listed by both sides
    }
    g.m_hooks = &hooks;
    EXPECT_EQ(chemistry(), walked);
    EXPECT_NE(walked, std::vector<int>(12, 0));

    // The tie decides: with the second man leading alone the chemistry differs, and the list
    // still follows the league.
    f.players[first].SetLeadership(89);
    const std::vector<int> secondLeads = chemistry();
    EXPECT_NE(secondLeads, walked);
    g.m_hooks = nullptr;
    EXPECT_EQ(chemistry(), secondLeads);
    g.m_hooks = &hooks;
}
