// Career totals from the current season's lines and the season archives of the save.
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "storage/CareerTotals.h"
#include "SavedGameFixture.h"

namespace {

// Builds a small league in which only player 1 is given lines and archived seasons, so each
// expected total is a sum the test can spell out. A test sets current lines, adds archive records
// and files, loads, and then checks the totals and the messages kept by headless.
class CareerTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        fixture::Sizes n;
        n.players = 3;
        fixture::SetUpUniverse(b, dir.path, n.cities);
        // Archive names its files with this same stem plus the year; the two must change together.
        b.settings->SetPath(UniverseSettings::kCurrentSavePath, dir.File("00000012"));
        fixture::FillLeague(b, 5, n);
        // Whatever FillLeague put in the lines and archive counts goes, so only what a test adds
        // is summed.
        for (auto& line : b.seasonLines) line.Clear();
        for (auto& p : b.players) p.SetArchivedSeasons(0);
        logic.Attach(b);
    }

    // Player 1's current line k.
    PlayerSeasonLine& Current(int k) { return b.seasonLines[b.players[1].FirstSeasonLine() + k]; }

    static PlayerSeasonLine Line(int team, int played, int rushYards, int rushLong) {
        PlayerSeasonLine l{};
        l.SetTeam(team);
        l[kStatGamesPlayed] = played;
        l[kStatRushYards] = rushYards;
        l[kStatRushLong] = rushLong;
        return l;
    }

    // Writes the archive of `year` with 16 lines for the player from line `first` on.
    void Archive(int year, int first, const PlayerSeasonLine& each) {
        // The layout is a signature of 16 characters, a line count of four bytes, low byte first,
        // and then 59 words of two bytes a line. Only the count's lowest byte is filled, so first
        // may not exceed 239. With first 3 the file has 19 lines and 20 + 19 x 118 = 2262 bytes.
        std::vector<unsigned char> f = {'P', 'S', 'e', 'a', 's', 'o', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e', '0', '4'};
        f.insert(f.end(), {static_cast<unsigned char>(first + 16), 0, 0, 0});
        for (int k = 0; k < first + 16; ++k)
            for (int w = 0; w < 59; ++w) {
                // Lines ahead of the player's block hold 999 everywhere, so reading from the wrong
                // line shows up in the totals.
                const int v = k >= first ? each[w] : 999;
                f.push_back(static_cast<unsigned char>(v & 0xFF));
                f.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
            }
        fixture::WriteBytes(dir.File("00000012." + std::to_string(year)), f);
    }

    // Fills the slot after the last one used, then raises the count. No file is written, which
    // lets a test leave an archive missing or give it a different length.
    void AddArchivedSeason(int year, int first) {
        PlayerRecord& p = b.players[1];
        const int i = p.ArchivedSeasons();
        p.SetArchiveYear(i, year);
        p.SetArchiveFirstLine(i, first);
        p.SetArchivedSeasons(i + 1);
    }

    fixture::Scratch dir;
    LeagueBlocks b;
    // Declared after the blocks it is attached to, so it is destroyed before them.
    CLeagueLogic logic;
    CCareerTotals totals;
};

TEST_F(CareerTotalsTest, RookieAddsHisCurrentLinesAndKeepsHisLongest) {
    Current(0) = Line(4, 1, 30, 12);
    Current(1) = Line(4, 1, 50, 41);
    Current(2) = Line(6, 1, 5, 5);  // traded in mid-season
    Current(3) = Line(99, 0, 0, 0);  // a week without a game
    // Team 99 asks for all teams. Yards add up, 30 + 50 + 5, while the longest run is the maximum
    // of the lines.
    totals.Load(logic, 1, 99);
    EXPECT_EQ(totals.m_total[kStatRushYards], 85);
    EXPECT_EQ(totals.m_total[kStatRushLong], 41);
    EXPECT_EQ(totals.m_total[kStatGamesPlayed], 3);
    EXPECT_EQ(totals.m_gamesByTeam[4], 2);
    EXPECT_EQ(totals.m_gamesByTeam[6], 1);

    // The same object is loaded again: the 5 yards expected below show that the earlier 85 do not
    // carry over.
    totals.Load(logic, 1, 6);
    EXPECT_EQ(totals.m_total[kStatRushYards], 5);
    EXPECT_EQ(totals.m_total[kStatRushLong], 5);
    EXPECT_EQ(totals.m_gamesByTeam[4], 2) << "games by team cover every team";
    EXPECT_TRUE(headless::Messages().empty());
}

TEST_F(CareerTotalsTest, ArchivedSeasonsAreAddedAndAMissingOneStopsTheReading) {
    Current(0) = Line(4, 1, 10, 10);
    const int years[5] = {2001, 2002, 2003, 2004, 2005};
    for (int i = 0; i < 5; ++i) {
        AddArchivedSeason(years[i], 16 * i + 3);
        // The 2003 file is left out. Those of 2004 and 2005 exist, but must not be counted once
        // the reading has stopped.
        if (i != 2) Archive(years[i], 16 * i + 3, Line(4, 1, 100 * (i + 1), 20 * (i + 1)));
    }
    totals.Load(logic, 1, 99);
    // The current season and the first two archives: 10 + 16 x (100 + 200).
    EXPECT_EQ(totals.m_total[kStatRushYards], 10 + 16 * 300);
    // The second archive's longest; counting 2005 as well would make it 100. The games are 1 + 2 x
    // 16 = 33.
    EXPECT_EQ(totals.m_total[kStatRushLong], 40);
    EXPECT_EQ(totals.m_gamesByTeam[4], 33);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].text, "Unable to load past season data file. Saved game is missing.");
    EXPECT_EQ(headless::Messages()[0].title, "Game Load Error");
}

TEST_F(CareerTotalsTest, ArchiveWithAWrongSignatureOrTooShortIsCorrupted) {
    AddArchivedSeason(2001, 0);
    Archive(2001, 0, Line(4, 1, 1, 1));
    auto f = fixture::ReadBytes(dir.File("00000012.2001"));
    for (int damage = 0; damage < 2; ++damage) {
        auto g = f;
        // One byte less leaves 15 whole lines and a cut one, yet the total below must stay 0:
        // nothing of a damaged archive is kept.
        if (damage == 0) g[0] = 'X';
        else g.resize(g.size() - 1);
        fixture::WriteBytes(dir.File("00000012.2001"), g);
        headless::Reset();
        totals.Load(logic, 1, 99);
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].text, "Unable to load past season data file. Saved game is corrupted.");
        EXPECT_EQ(totals.m_total[kStatRushYards], 0);
    }
}

}  // namespace

namespace {

TEST_F(CareerTotalsTest, EveryCareerAtOnceCountsTheArchivesAndTheOwnTeam) {
    b.players[1].SetTeam(4);
    Current(0) = Line(4, 1, 10, 10);
    Current(1) = Line(6, 1, 7, 7);
    AddArchivedSeason(2001, 3);
    AddArchivedSeason(2002, 3);
    Archive(2001, 3, Line(4, 1, 100, 20));
    Archive(2002, 3, Line(6, 1, 200, 30));
    EveryCareerTotals every;
    LoadEveryCareerTotals(logic, every);
    ASSERT_EQ(every.allTeams.size(), b.players.size());
    EXPECT_EQ(every.allTeams[1][kStatRushYards], 10 + 7 + 16 * 300);
    EXPECT_EQ(every.allTeams[1][kStatRushLong], 30);
    // Only lines with team 4 count here: the current 10 yards and the 2001 archive, not the 7
    // yards or the 2002 archive with team 6.
    EXPECT_EQ(every.ownTeam[1][kStatRushYards], 10 + 16 * 100) << "his games for the team he is with";
    EXPECT_TRUE(headless::Messages().empty());

    // The same as one player's totals.
    totals.Load(logic, 1, 99);
    EXPECT_EQ(totals.m_total[kStatRushYards], every.allTeams[1][kStatRushYards]);

    // A block beyond an archive's count is refused, with one message for the whole table.
    AddArchivedSeason(2003, 40);
    Archive(2003, 0, Line(4, 1, 1, 1));
    LoadEveryCareerTotals(logic, every);
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].text, "Unable to load past season data file. Saved game is corrupted.");
    // The refused season adds nothing and takes nothing away from the seasons read before it.
    EXPECT_EQ(every.allTeams[1][kStatRushYards], 10 + 7 + 16 * 300);
}

}  // namespace
