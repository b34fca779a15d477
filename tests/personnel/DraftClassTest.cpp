// The new draft class: its group mix, age, potential and talent bands, the hall-of-famer's son,
// and a class made in a league from the shipped install data.
#include <gtest/gtest.h>

#include <set>

#include "personnel/DraftClass.h"
#include "personnel/DraftLeague.h"

// Walks the places of a class of n and tallies the groups that GroupOfPlace gives. The two tables
// add up to 800 and 870, so a place lost from one group must turn up in another. Entry 0 stays
// zero because groups run from 1 to 16.
TEST(DraftClassRules, GroupMixOfTheSmallestAndLargestClass) {
    struct Case {
        int n;
        int byGroup[17];
    };
    const Case cases[] = {
        {800, {0, 58, 57, 34, 46, 80, 34, 57, 58, 22, 23, 58, 57, 34, 57, 69, 56}},
        {870, {0, 63, 62, 37, 50, 87, 37, 62, 63, 24, 25, 63, 62, 37, 62, 75, 61}},
    };
    for (const Case& c : cases) {
        int count[17] = {};
        int last = 1;
        for (int i = 0; i < c.n; ++i) {
            // The group may not step down as the place rises; the league test below works out a
            // prospect's expected group from his place alone.
            const int g = CDraftClass::GroupOfPlace(i, c.n);
            EXPECT_GE(g, last) << "the class runs by group, n " << c.n << " place " << i;
            last = g;
            ++count[g];
        }
        for (int g = 1; g <= 16; ++g) EXPECT_EQ(count[g], c.byGroup[g]) << "n " << c.n << " group " << g;
        EXPECT_EQ(CDraftClass::Quarterbacks(c.n), c.byGroup[1]);
    }
}

TEST(DraftClassRules, AgeBandsAtTheirEdges) {
    struct Case {
        int d, age, potential;
    };
    // Each pair holds the first and last draw of a band, so a limit moved by one fails. Out of
    // 1000 draws, 12 give age 21, 156 give 22, 571 give 23, 224 give 24, 27 give 25, and the last
    // ten give 26 to 28.
    const Case cases[] = {{0, 21, -12},  {11, 21, -12}, {12, 22, -8},  {167, 22, -8}, {168, 23, 0}, {738, 23, 0},
                          {739, 24, 0},  {962, 24, 0},  {963, 25, 5},  {989, 25, 5},  {990, 26, 8}, {994, 26, 8},
                          {995, 27, 12}, {997, 27, 12}, {998, 28, 15}, {999, 28, 15}};
    for (const Case& c : cases) {
        const CDraftClass::AgeBand band = CDraftClass::AgeOfDraw(c.d);
        EXPECT_EQ(band.age, c.age) << "d " << c.d;
        EXPECT_EQ(band.potential, c.potential) << "d " << c.d;
    }
    // The body's share: (74 x 31 + 300 x 17) mod 39 - 19 = (2294 + 5100) mod 39 - 19 = 23 - 19.
    EXPECT_EQ(CDraftClass::BodyPotential(74, 300), 4);
    EXPECT_EQ(CDraftClass::BasePotential(1), 22);
    EXPECT_EQ(CDraftClass::BasePotential(9), 40);
}

TEST(DraftClassRules, TalentTiersAtTheirEdges) {
    struct Case {
        int group, r, tier;
    };
    // Limits differ by group, so a change for one group must not leak into another: draw 9995 is
    // tier 8 for group 1 but tier 9 for group 15. The top tier differs too, as draw 9999 gives 9
    // for group 1, 4 for group 3 and 2 for group 10.
    const Case cases[] = {
        {1, 8599, 0}, {1, 8600, 1},  {1, 9489, 1}, {1, 9490, 2},  {1, 9995, 8}, {1, 9996, 9},  {1, 9999, 9},
        {2, 8269, 0}, {5, 9993, 9},  {7, 8300, 1}, {15, 9995, 9}, {3, 9279, 0}, {6, 9920, 4},  {3, 9999, 4},
        {4, 9914, 3}, {16, 9915, 4}, {9, 9399, 0}, {10, 9919, 1}, {9, 9920, 2}, {10, 9999, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CDraftClass::TalentTier(c.group, c.r), c.tier) << c.group << " " << c.r;
}

TEST(DraftClassRules, HallOfFamersSonComesOnlyInHisWindow) {
    struct Case {
        int inducted, junior, year;
        bool son;
    };
    // The window is 9 to 29 years after induction, both ends included. The last case is 15 years
    // on, well inside it, so only the junior mark can turn it down.
    const Case cases[] = {
        {1990, 0, 1998, false},  // 8 years on
        {1990, 0, 1999, true},  {1990, 0, 2019, true}, {1990, 0, 2020, false},  // 30 years on
        {1990, 1, 2005, false},  // his son is already in the league
    };
    for (const Case& c : cases) {
        HallOfFameEntry e{};
        e.Clear();
        e.SetYear(c.inducted);
        e.SetJunior(c.junior);
        EXPECT_EQ(CDraftClass::CanHaveSon(e, c.year), c.son) << c.inducted << " " << c.year;
    }
}

TEST(DraftClassLeague, ClassJoinsThePoolBehindEveryPlayer) {
    DraftLeague L;
    REQUIRE_DRAFT_LEAGUE(L);
    LeagueBlocks& b = L.B();
    const int before = L.Players();
    const int qbsBefore = b.counts->Quarterbacks();
    const int highestId = L.State().HighestPlayerId();
    // A copy, not a reference: Create grows the player block, and a reference into it could be
    // left dangling.
    const PlayerRecord firstOld = L.P(0);
    // A non-zero stat planted in an old line, so that the reset checked at the end can be seen.
    b.seasonLines[5].SetStat(kStatPassYards, 300);

    CDraftClass draft(b, L.Logic());
    ASSERT_TRUE(draft.Due());
    ASSERT_TRUE(draft.Create());
    // Create reports only success, so the class size is read from the growth of the player count.
    // The group, id and quarterback checks below all rest on this n.
    const int n = L.Players() - before;
    ASSERT_GE(n, CDraftClass::kMinProspects);
    ASSERT_LE(n, CDraftClass::kMaxProspects);
    EXPECT_EQ(b.counts->Quarterbacks() - qbsBefore, CDraftClass::Quarterbacks(n));
    EXPECT_EQ(L.P(0).Id(), firstOld.Id()) << "old players keep their places";
    // A grown block may move in memory; a rules object still holding the old address would read
    // freed players.
    EXPECT_EQ(L.Logic().m_pPlayers, b.players.data()) << "the rules object sees the grown block";

    std::set<int> ids;
    std::set<int> qbIndexes;
    for (int k = before; k < L.Players(); ++k) {
        const PlayerRecord& p = L.P(k);
        EXPECT_EQ(p.Team(), kTeamDraftPool);
        // New players are appended in class order, so index k is place k - before of the class.
        EXPECT_EQ(p.PositionGroup(), CDraftClass::GroupOfPlace(k - before, n));
        EXPECT_GT(p.Id(), highestId);
        ids.insert(p.Id());
        EXPECT_EQ(p.Experience(), 1);
        EXPECT_EQ(p.ContractYears(), 0);
        EXPECT_GE(p.CurrentPositionExperience(), 1);
        EXPECT_GE(L.State().Year() - p.BirthYear(), 21);
        EXPECT_LE(L.State().Year() - p.BirthYear(), 28);
        EXPECT_GE(p.Overall(), 375);
        EXPECT_LE(p.FutureOverall(), 625);
        EXPECT_GT(p.LastNameLength(), 0);
        // The name lengths are kept in the player record as well as in the name blocks, which
        // share the player's index; the two must agree.
        EXPECT_EQ(p.LastNameLength(), b.lastNames[k].Length());
        EXPECT_EQ(p.FirstNameLength(), b.firstNames[k].Length());
        EXPECT_GE(p.HomeState(), 1);
        EXPECT_EQ(p.FirstSeasonLine(), k * PlayerSeasonLine::kLinesPerPlayer);
        if (p.PositionGroup() == kGroupQB) {
            // New quarterback records go behind the old ones. The set then shows that no two
            // prospects share a record.
            EXPECT_GE(p.QuarterbackIndex(), qbsBefore);
            qbIndexes.insert(p.QuarterbackIndex());
            const QuarterbackRecord& q = b.quarterbacks[p.QuarterbackIndex()];
            EXPECT_GE(q.Style(), 1);
            EXPECT_LE(q.Style(), 3);
        } else {
            EXPECT_EQ(p.QuarterbackIndex(), -1);
        }
    }
    EXPECT_EQ(static_cast<int>(ids.size()), n);
    EXPECT_EQ(static_cast<int>(qbIndexes.size()), CDraftClass::Quarterbacks(n));
    // The highest id rises by the class size, so the next player made cannot be given a prospect's
    // id.
    EXPECT_EQ(L.State().HighestPlayerId(), highestId + n);
    // Every player's game lines start the new year afresh, the old players' too.
    ASSERT_EQ(static_cast<int>(b.seasonLines.size()), L.Players() * PlayerSeasonLine::kLinesPerPlayer);
    EXPECT_EQ(b.seasonLines[5].Stat(kStatPassYards), 0);
    EXPECT_EQ(b.seasonLines[5].Team(), kTeamFreeAgent);
    EXPECT_EQ(b.seasonLines[5].Year(), L.State().Year());
}

TEST(DraftClassLeague, NoClassInTheFirstSeasonOrAfterAnImport) {
    DraftLeague L;
    REQUIRE_DRAFT_LEAGUE(L);
    // One object answers throughout, so Due has to read the league's state afresh on each call.
    CDraftClass draft(L.B(), L.Logic());
    EXPECT_TRUE(draft.Due());
    L.State().SetDraftClassImported(1);
    EXPECT_FALSE(draft.Due());
    // The import mark is taken off again so that the last refusal can come only from the year.
    L.State().SetDraftClassImported(0);
    L.State().SetYear(L.B().settings->FirstSeason(0));
    EXPECT_FALSE(draft.Due());
}

TEST(DraftClassLeague, MissingNameLibraryLeavesTheLeagueAsItWas) {
    DraftLeague L;
    REQUIRE_DRAFT_LEAGUE(L);
    const int before = L.Players();
    const int id = L.State().HighestPlayerId();
    L.B().settings->SetPath(UniverseSettings::kLastNameLibraryPath, "Missing.dll");
    // Create must fail before it leaves a trace: neither the player count nor the highest id may
    // move.
    EXPECT_FALSE(CDraftClass(L.B(), L.Logic()).Create());
    EXPECT_EQ(L.Players(), before);
    EXPECT_EQ(L.State().HighestPlayerId(), id);
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, "Unable to Load Library");
}
