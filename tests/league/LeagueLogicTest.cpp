/*
 * Checks CLeagueLogic from plain lookups to choices that need a league: names and column widths
 * are static calls, money needs only an object, and uniform numbers need attached blocks. The
 * uniform tests share a fixture that starts a new game, seeds the random generator and lets Wear
 * hand out numbers on team 3. Since a pick is random among equally good numbers, they draw many
 * times and check the range or set of results.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

TEST(NameTables, PositionsGroupsAndFormations) {
    EXPECT_STREQ(CLeagueLogic::PositionAbbrev(9), "C");
    EXPECT_STREQ(CLeagueLogic::PositionName(9), "Center");
    EXPECT_STREQ(CLeagueLogic::GroupAbbrev(6), "C");
    EXPECT_STREQ(CLeagueLogic::GroupName(6), "Center");
    EXPECT_STREQ(CLeagueLogic::GroupAbbrev(0), "--");
    EXPECT_STREQ(CLeagueLogic::PositionAbbrev(27), "FS");
    EXPECT_STREQ(CLeagueLogic::PositionName(16), "Defensive Nose Tackle");
    EXPECT_STREQ(CLeagueLogic::GroupName(14), "Outside Linebacker");
    EXPECT_STREQ(CLeagueLogic::FormationName(17), "Goal-Line Formation, Three TE");
    // An index just past the last position, or a negative one, gives an empty text and not a null
    // pointer.
    EXPECT_STREQ(CLeagueLogic::PositionAbbrev(28), "");
    EXPECT_STREQ(CLeagueLogic::FormationName(-1), "");
}

TEST(ColumnWidthTest, SharesOfTheClientWidth) {
    const CRect list(0, 0, 400, 200);
    EXPECT_EQ(CLeagueLogic::ColumnWidth(1, 1, list, FALSE), 400);
    EXPECT_EQ(CLeagueLogic::ColumnWidth(1, 3, list, FALSE), 133);
    EXPECT_EQ(CLeagueLogic::ColumnWidth(1, 1, list, TRUE), 400 - CLeagueLogic::kVerticalScrollBarWidth);
    // The width counts, not the right edge: 710 - 10 = 700, and 700 x 2 / 7 = 200.
    EXPECT_EQ(CLeagueLogic::ColumnWidth(2, 7, CRect(10, 0, 710, 10), FALSE), 200);
}

TEST(FormatMoneyTest, Examples) {
    CLeagueLogic l;
    // One unit is $10,000. The last two rows are the ends of int: their dollars do not fit 32
    // bits, and the lowest value has no positive counterpart in int.
    const struct {
        int amount;
        const char* text;
    } cases[] = {{5, "$50,000"},
                 {150, "$1,500,000"},
                 {105, "$1,050,000"},
                 {123456, "$1,234,560,000"},
                 {-150, "($1,500,000)"},
                 {0, "$0"},
                 {100000, "$1,000,000,000"},
                 {200003, "$2,000,030,000"},
                 {1, "$10,000"},
                 {-1, "($10,000)"},
                 {2147483647, "$21,474,836,470,000"},
                 {-2147483647 - 1, "($21,474,836,480,000)"}};
    for (const auto& c : cases) EXPECT_STREQ(l.FormatMoney(c.amount), c.text) << c.amount;
}

class UniformTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.NewGame();
        logic.Attach(b);
        SeedRandom(42);
    }
    // Puts `times` players of team 3 on each number of [from, to].
    void Wear(int from, int to, int times) {
        std::vector<PlayerRecord> ps;
        for (int n = from; n <= to; ++n)
            for (int k = 0; k < times; ++k) {
                PlayerRecord p{};
                p.SetTeam(3);
                p.SetUniformNumber(n);
                p.SetQuarterbackIndex(-1);
                ps.push_back(p);
            }
        b.AppendPlayers(ps, std::vector<LastNameSlot>(ps.size()), std::vector<FirstNameSlot>(ps.size()), {});
        // Attached again so that the logic works on the enlarged blocks, not on what it was given
        // in SetUp.
        logic.Attach(b);
    }
    LeagueBlocks b;
    CLeagueLogic logic;
};

TEST_F(UniformTest, QuarterbackOnAnEmptyTeamGetsOneToNineteen) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int n = logic.PickUniformNumber(1, 3);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 19);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 19u);
}

TEST_F(UniformTest, ReceiverTakesAFreeLaterDecadeBeforeANumberWornOnce) {
    // The eighties are worn once and 0 to 19 twice, which leaves 70 free numbers, 20 to 79 and 90
    // to 99: exactly the allowed set.
    Wear(80, 89, 1);
    Wear(0, 19, 2);
    const std::set<int> allowed = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 30, 31, 32, 33, 34, 35, 36, 37,
                                   38, 39, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 90, 91, 92, 93, 94, 95,
                                   96, 97, 98, 99, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 50, 51, 52, 53,
                                   54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    for (int i = 0; i < 300; ++i) ASSERT_EQ(allowed.count(logic.PickUniformNumber(5, 3)), 1u);
    // Other teams' numbers do not count.
    for (int i = 0; i < 100; ++i) ASSERT_GE(logic.PickUniformNumber(5, 4), 80);
}

TEST_F(UniformTest, WornOnceComesBeforeRandom) {
    Wear(1, 99, 2);
    // Wear appends in rising order, so the last player is the second wearer of 99.
    b.players[b.players.size() - 1].SetUniformNumber(150);  // out of the table: passed over
    // 99 is now worn once: with no number free, the numbers worn once come next, and it is the
    // only one.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(logic.PickUniformNumber(11, 3), 99);
}

TEST_F(UniformTest, EveryNumberWornTwiceGivesAnyNumber) {
    Wear(1, 99, 2);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int n = logic.PickUniformNumber(15, 3);
        ASSERT_TRUE(n >= 1 && n <= 99);
        seen.insert(n);
    }
    // Random draws need not hit all 99 numbers, so the bound is looser than that.
    EXPECT_GT(seen.size(), 90u);
}
