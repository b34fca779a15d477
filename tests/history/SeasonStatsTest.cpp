// A player's games of one season: the current season from the season lines, a past one from
// the save's archive (missing, damaged or short archives refused with their message), the
// opponent and score from the season history, and the category columns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HistoryFixture.h"
#include "history/SeasonStatsDlg.h"
#include "storage/SeasonArchiveFile.h"

namespace {

// Sets up a league where one player has four game lines in the current season, and checks the rows
// the season screen makes of them. Rows() takes the screen through its loading steps without a
// window, while Run() opens it and reads its caption and row count. Archive() moves a test to the
// 2003 season and has to be called before either. All of them work on the one league and the one
// screen, whose year and category decide what is loaded and shown.
class SeasonStatsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // His present team is 3 but game 0 was played for team 0, so a row that took its team from
        // the player would show C3 instead of C0.
        L.P(0).SetTeam(3);
        // Game 0 for team 0 at team 1, won; game 1 missed; game 2 for team 3 (after a trade)
        // at home to team 4, lost, in week 4 after the bye; game 3 without a result.
        Game(L.Line(0, 0), 0, 1).SetStat(kStatPassAttempts, 20);
        L.Line(0, 0).SetStat(kStatPassCompletions, 13);
        L.Line(0, 2).SetStat(kStatGamesPlayed, 0);
        Game(L.Line(0, 2), 3, 4).SetStat(kStatRushAttempts, 3);
        L.Line(0, 2).SetStat(kStatRushYards, -7);
        Game(L.Line(0, 3), 3, 5);
        // The visiting side comes first: team 0 scored 24 at team 1, which scored 17. In the next
        // record the visitor, team 4, scored 20, so for team 3 the score reads 10-20.
        L.blocks.histories[0].AddGame(6, 24, 0, 17, 1, 600, false, 1090);
        L.blocks.histories[0].AddGame(9, 20, 4, 10, 3, 600, false, 1090);
        L.Fill(dlg);
        dlg.m_strPlayerName = "First0 Last0";
        dlg.m_nPlayer = 0;
        dlg.m_nYear = 2004;
    }
    static PlayerSeasonLine& Game(PlayerSeasonLine& line, int team, int opponent) {
        line.SetTeam(team);
        line.SetOpponent(opponent);
        line.SetStat(kStatGamesPlayed, 1);
        line.SetStat(kStatGamesStarted, 1);
        return line;
    }
    std::vector<CSeasonStatsDlg::Row> Rows() {
        int first = 0;
        // FindFirstLine returns the place to read from and fills in the first line; LoadLines
        // needs both. A failed load gives an empty result, just as a season without games does.
        const CSeasonStatsDlg::LineSource source = dlg.FindFirstLine(first);
        if (!dlg.LoadLines(source, first)) return {};
        return dlg.BuildRows();
    }
    // Runs the screen; returns its caption and the number of rows it listed.
    std::pair<std::string, int> Run() {
        std::pair<std::string, int> seen;
        headless::Driver drive;
        drive.Do([&](CWnd& w) { seen = {w.GetWindowText(), dlg.m_list.GetItemCount()}; }).End(IDOK);
        dlg.DoModal();
        return seen;
    }
    // The 2003 season archived: 40 lines, the player's block from line 16.
    void Archive(int blockFirst = 16) {
        std::vector<PlayerSeasonLine> lines(40);
        for (PlayerSeasonLine& l : lines) l.Clear();
        Game(lines[16], 7, 8).SetStat(kStatTackles, 6);
        lines[16].SetStat(kStatSacks, 15);
        Game(lines[17], 7, 9).SetStat(kStatTackles, 2);
        CLeagueLogic writer;
        ASSERT_TRUE(WriteSeasonArchive(ArchivePath(), lines, writer));
        // Slot 3 ties the year 2003 to the player's first line in the archive; without a slot for
        // the year nothing is shown.
        L.P(0).SetArchiveYear(3, 2003);
        L.P(0).SetArchiveFirstLine(3, blockFirst);
        L.blocks.InsertNewSeasonHistory();
        L.blocks.histories[0].Clear();
        // A past season's results come from record 1. Visitor 8 won 30-14 at team 7, so the
        // player's row reads 14-30 and counts as lost.
        L.blocks.histories[1].AddGame(6, 30, 8, 14, 7, 600, false, 1090);
        dlg.m_nYear = 2003;
        dlg.m_nCategory = kCategoryDefense;
    }
    std::string ArchivePath() const { return SeasonArchivePath(L.folder + "/00000001", 2003); }

    HistoryLeague L{2};
    CSeasonStatsDlg dlg;
};

TEST_F(SeasonStatsScreen, TheCurrentSeasonGameByGame) {
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u) << "the game he missed has no row";
    EXPECT_EQ(rows[0].cells,
              (std::vector<std::string>{"C0", "1", "1", "20", "13", "65.0", "0", "0", "0", "at C1 (24-17)"}));
    EXPECT_EQ(rows[0].icon, CSeasonStatsDlg::kIconWon);
    EXPECT_EQ(rows[1].cells.front(), "C3") << "the team of that game";
    EXPECT_EQ(rows[1].cells.back(), "vs C4 (10-20)");
    EXPECT_EQ(rows[1].icon, CSeasonStatsDlg::kIconLost);
    EXPECT_EQ(rows[2].cells.back(), "vs C5");
    EXPECT_EQ(rows[2].icon, CSeasonStatsDlg::kIconOther);
    // The lines stay loaded after Rows(), so a new category needs only another BuildRows().
    dlg.m_nCategory = kCategoryRushing;
    // The average is -7 yards over 3 carries: -70 / 3 gives -23 tenths, written -2.3.
    EXPECT_EQ(dlg.BuildRows()[1].cells,
              (std::vector<std::string>{"C3", "1", "1", "3", "-7", "-2.3", "0", "vs C4 (10-20)"}));
    EXPECT_EQ(dlg.BuildRows()[0].cells[5], "0.0") << "no carries";
    EXPECT_EQ(dlg.Headings(), (std::vector<std::string>{"Team", "GP", "GS", "Att", "Yards", "Avg", "TD", "Opp"}));
    EXPECT_EQ(Run(), std::make_pair(std::string("First0 Last0 - 2004"), 3));
    headless::Driver drive;
    drive.ListReturn(CSeasonStatsDlg::IDC_GAMES);
    EXPECT_EQ(dlg.DoModal(), IDOK) << "Return in the list closes the screen as Exit does";
}

TEST_F(SeasonStatsScreen, APastSeasonFromItsArchive) {
    Archive();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"C7", "1", "1", "6", "0", "1.5", "0", "0", "vs C8 (14-30)"}));
    EXPECT_EQ(rows[0].icon, CSeasonStatsDlg::kIconLost);
    EXPECT_EQ(Run(), std::make_pair(std::string("First0 Last0 - 2003"), 2));
    EXPECT_TRUE(headless::Messages().empty());
}

TEST_F(SeasonStatsScreen, AMissingShortOrForeignArchiveIsRefused) {
    const struct {
        const char* what;
        int blockFirst;
        std::function<void(const std::string&)> spoil;
        const char* text;
    } cases[] = {
        {"missing", 16, [](const std::string& path) { std::filesystem::remove(path); },
         "Unable to load past season data file. Saved game is missing."},
        {"short", 16, [](const std::string& path) { std::filesystem::resize_file(path, 20 + 118 * 30); },
         "Unable to load past season data file. Saved game is corrupted."},
        {"foreign", 16,
         [](const std::string& path) {
             // Opening for reading and writing keeps the contents, so only the first 16 bytes
             // change. With out alone the file would be emptied, and the case would no longer be
             // about a wrong signature.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.write("PlayerDataFile04", 16);
         },
         "Unable to load past season data file. Saved game is corrupted."},
        {"beyond its lines", 30, [](const std::string&) {},
         "Unable to load past season data file. Saved game is corrupted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Archive() adds a season and fills a player's slot on each pass, so players and histories
        // go back to their starting size first. The stored count has to agree with the vector.
        HistoryLeague fresh{2};
        L.blocks.players = fresh.blocks.players;
        L.blocks.histories.resize(1);
        L.blocks.counts->SetSeasonHistories(1);
        headless::Reset();
        Archive(c.blockFirst);
        c.spoil(ArchivePath());
        // The message box opens before the screen's steps run, so its driver has to be made before
        // the one in Run().
        headless::Driver message;
        EXPECT_EQ(Run(), std::make_pair(std::string("First0 Last0 - 2003"), 0));
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].title, "Game Load Error");
        EXPECT_EQ(headless::Messages()[0].text, c.text);
    }
}

TEST_F(SeasonStatsScreen, ASeasonHisSlotsDoNotHoldShowsNothing) {
    dlg.m_nYear = 1999;
    // A year without a slot leaves the year out of the caption, whereas a failed load keeps it
    // there.
    EXPECT_EQ(Run(), std::make_pair(std::string("First0 Last0"), 0));
    EXPECT_TRUE(headless::Messages().empty());
}

}  // namespace
