/*
 * Plays whole games through PostGameFixture and reads back the game log and box score left on
 * disk, comparing their text, file names and error messages. Other tests skip the game: they set
 * flags and number texts by hand, then open, write and close through GameFiles, or fill in score,
 * totals, roster and drives and have only the tables written. The write flags in the game window
 * carry the outcome, since a log that cannot be opened or closed properly has its flag cleared.
 * Messages collect in one shared headless list, so the tests that count them reset it first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PostGameFixture.h"
#include "gameday/PostGame.h"
#include "platform/Headless.h"

namespace {
// Cuts only at the two-character line end, so a lone \n or \r would stay inside a line and show up
// in a comparison. Text that ends in a line end gives no extra empty string after it, while a
// blank line in the middle comes out as "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        // Without a further line end the rest of the text is the last line, and the step of two
        // below then passes the end and stops the loop.
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// Empty fields between two separators are kept, which the column checks rely on: "a\t\tb" gives
// "a", "" and "b". A separator at the very end adds no empty field, because getline has nothing
// left to read.
std::vector<std::string> Split(const std::string& s, char c) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, c)) out.push_back(part);
    return out;
}

// Writes only the box-score tables of the fixture's game state to a file and returns them.
std::string Tables(PostGameFixture& f) {
    auto& g = f.g();
    const std::string path = (f.folder / "tables.qbx").string();
    // The box file is opened here rather than by GameFiles::Open, so no heading lines come before
    // the tables. Binary mode keeps the \r\n as written.
    g.m_boxFile = std::fopen(path.c_str(), "wb");
    g.m_writeBox = 1;
    g.WriteBoxScore();
    // The file has to be closed before it is read back, or text still in the stream's buffer would
    // be absent. The pointer is then cleared so that the window does not hold a closed stream.
    std::fclose(g.m_boxFile);
    g.m_boxFile = nullptr;
    return ReadFile(path);
}
}  // namespace

TEST(GameFiles, HeaderLinesByteForByte) {
    PostGameFixture f;
    f.PlayGame();
    const std::string log = f.LogText();
    const std::string box = f.BoxText();
    const char* logHead =
        "Game Log: Awayton at Homeville.\r\n\r\n"
        "Attendance: 65,400 (70,000).\r\n\r\n"
        "Upper Deck: 12,000 (13,000).\r\n"
        "End Zone: 9,000 (10,000).\r\n"
        "Mezzanine: 20,000 (21,000).\r\n"
        "Sidelines: 23,000 (24,000).\r\n"
        "Club Seats: 500 (800).\r\n"
        "\r\nWeather: 58 degrees, rain.\r\n\r\n";
    // Only the fixed heading is compared as a prefix, because what follows depends on the play of
    // the game.
    EXPECT_EQ(log.substr(0, std::strlen(logHead)), logHead);
    // The sentence is matched without the team's name, so either side may have won the toss, and
    // the search starts after the heading.
    EXPECT_NE(log.find(" won the toss and elected to receive.\r\n", std::strlen(logHead)), std::string::npos);
    const char* boxHead =
        "#Box Score: Awayton at Homeville\r\n!Homeville, HS.\r\n\r\nWeek 5, 2004\r\n\r\n"
        "Attendance: 65,400 (70,000).\r\n\r\n"
        "\r\nWeather: 58 degrees, rain.\r\n\r\n";
    EXPECT_EQ(box.substr(0, std::strlen(boxHead)), boxHead);
    // Both end their play with the MVP header line; only the box score has tables after it.
    const std::string mvp = std::string("\r\n!Game MVP: ");
    // The searched text starts with a line end, so the "!" mark must be the first character of its
    // line.
    EXPECT_NE(log.rfind(mvp), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    EXPECT_NE(box.find(mvp), std::string::npos);
    EXPECT_EQ(f.g().m_writeLog, 1);
    EXPECT_EQ(f.g().m_writeBox, 1);
    // The number 17 is padded to eight digits, and that text with .qlg added is the file's name in
    // the fixture's folder.
    EXPECT_EQ(std::string(f.g().m_logNumberText), "00000017");
    EXPECT_EQ(std::string(f.g().m_logPath), (f.folder / "00000017.qlg").string());

    // A neutral site reads "vs"; a figure of ten or more keeps its comma even for club seats.
    char crowd[64];
    // Crowd figures are counted in hundreds: 12 reads 1,200. With the last argument true a figure
    // below ten drops the thousands, so 7 reads 700, while without it 7 reads 0,700.
    GameFiles::FormatCrowdLine(crowd, sizeof crowd, 12, 7, true);
    EXPECT_STREQ(crowd, "1,200 (700)");
    GameFiles::FormatCrowdLine(crowd, sizeof crowd, 7, 7);
    EXPECT_STREQ(crowd, "0,700 (0,700)");
    PostGameFixture n;
    // The site has to be set before the game is played, since the heading is written with it.
    n.g().m_neutralSite = 1;
    n.PlayGame(true, false);
    // The 32 characters are the 31 of the sentence with its full stop and the \r after it.
    EXPECT_EQ(n.LogText().substr(0, 32), "Game Log: Awayton vs Homeville.\r");
}

TEST(GameFiles, FilesThatCannotBeWrittenAreNotIndexed) {
    headless::Reset();
    {
        PostGameFixture f;
        // The folder named here is never created, so neither file can be opened in it.
        f.settings->SetPath(UniverseSettings::kUniverseFolder, (f.folder / "missing").string());
        f.PlayGame();
        EXPECT_EQ(f.g().m_writeLog, 0);
        EXPECT_EQ(f.g().m_writeBox, 0);
        EXPECT_EQ(f.g().m_gameFinished, 1);  // the game is played all the same
        EXPECT_GE(f.g().m_gameMvp, 0);
        const auto& m = headless::Messages();
        // The size is asserted, not just expected, because the lines below index both messages.
        // The log's message comes before the box score's.
        ASSERT_EQ(m.size(), 2u);
        EXPECT_EQ(m[0].title, "File Creation Error");
        EXPECT_EQ(m[0].text, "Unable to save game log file. Game log will not be saved.");
        EXPECT_TRUE(m[0].ownDialog);
        EXPECT_EQ(m[1].text, "Unable to save box score file. Box score will not be saved.");
    }
    {
        // A file number that is not eight digits names no file.
        headless::Reset();
        PostGameFixture f;
        f.g().m_logNumber = -5;
        f.PlayGame(true, false);
        EXPECT_EQ(f.g().m_writeLog, 0);
        EXPECT_EQ(headless::Messages().size(), 1u);
    }
    {
        // A write that fails on the disk clears the flag when the file is closed.
        headless::Reset();
        PostGameFixture f;
        auto& g = f.g();
        // Open is called without a game here, so the flags and the eight-digit texts it works from
        // are filled in by hand.
        g.m_writeLog = g.m_writeBox = 1;
        std::snprintf(g.m_logNumberText, sizeof g.m_logNumberText, "00000001");
        std::snprintf(g.m_boxNumberText, sizeof g.m_boxNumberText, "00000002");
        GameFiles::Open(g);
        ASSERT_NE(g.m_logFile, nullptr);
        std::fclose(g.m_logFile);
        // On Linux /dev/full accepts an open but refuses each write with "no space left". The good
        // stream is closed first so that it does not leak when the pointer is replaced.
        g.m_logFile = std::fopen("/dev/full", "wb");
        ASSERT_NE(g.m_logFile, nullptr);
        // This text is short enough to wait in the stream's buffer, so the error may appear only
        // when closing flushes it. CloseLog must therefore look at the result of the close and not
        // just at earlier writes.
        GameFiles::WriteWeather(g, "\r\nWeather: 1 degrees, fair");
        GameFiles::CloseLog(g);
        EXPECT_EQ(g.m_writeLog, 0);
        EXPECT_EQ(g.m_logFile, nullptr);
        GameFiles::FinishBoxScore(g);
        // The box score went to its own good file, so the log's failure must leave its flag alone
        // and add no second message.
        EXPECT_EQ(g.m_writeBox, 1);
        ASSERT_EQ(headless::Messages().size(), 1u);
        EXPECT_EQ(headless::Messages()[0].title, "Disk Full");
    }
}

// Files of games open at the same time, or a file closed by its window rather than here, each
// keep their own text whole.
TEST(GameFiles, FilesOpenTogetherKeepTheirOwnText) {
    headless::Reset();
    // Opens only a log, always under the number 00000017. The texts can stay apart only because
    // each fixture writes in its own folder.
    auto open = [](PostGameFixture& f) {
        auto& g = f.g();
        g.m_writeLog = 1;
        g.m_writeBox = 0;
        std::snprintf(g.m_logNumberText, sizeof g.m_logNumberText, "00000017");
        GameFiles::Open(g);
        EXPECT_NE(g.m_logFile, nullptr);
    };
    PostGameFixture a, b;
    open(a);
    open(b);
    std::string lineA(5000, 'a'), lineB(70000, 'b');  // the second is longer than a file's buffer
    PostGame::PutLog(a.g(), lineA.c_str());
    PostGame::PutLog(b.g(), lineB.c_str());
    // The first log is closed while the second is still being written. The "end" put into the
    // second afterwards shows that closing one leaves the other open and its buffered text in
    // place.
    GameFiles::CloseLog(a.g());
    PostGame::PutLog(b.g(), "end");
    GameFiles::CloseLog(b.g());
    EXPECT_EQ(a.g().m_writeLog, 1);
    EXPECT_EQ(b.g().m_writeLog, 1);
    const std::string textA = a.LogText(), textB = b.LogText();
    // The subtraction below is unsigned, so a text shorter than the line would wrap round to a
    // huge position.
    ASSERT_GE(textA.size(), lineA.size());
    EXPECT_EQ(textA.substr(textA.size() - lineA.size()), lineA);
    // What precedes the long line is the heading written on opening, textA.size() - 5000
    // characters. Both fixtures describe the same game, so the headings must be equal.
    EXPECT_EQ(textB.substr(0, textA.size() - lineA.size()), textA.substr(0, textA.size() - lineA.size()));
    // The tail is the 70,000 characters and the 3 of "end", with nothing lost or put between them.
    EXPECT_EQ(textB.substr(textB.size() - lineB.size() - 3), lineB + "end");

    // A window that goes with its log still open closes it itself; the next game's log is whole.
    {
        PostGameFixture c;
        open(c);
        // No CloseLog follows: the fixture ends at the brace with the stream still open, and
        // neither this text nor a message may reach the next log.
        PostGame::PutLog(c.g(), "lost");
    }
    PostGameFixture d;
    open(d);
    PostGame::PutLog(d.g(), lineA.c_str());
    GameFiles::CloseLog(d.g());
    const std::string textD = d.LogText();
    EXPECT_EQ(textD.substr(textD.size() - lineA.size()), lineA);
    EXPECT_EQ(textD.substr(0, textD.size() - lineA.size()), textA.substr(0, textA.size() - lineA.size()));
    EXPECT_TRUE(headless::Messages().empty());
}

TEST(GameFiles, AveragesAndFigures) {
    struct Case {
        int total, count;
        const char* text;
    };
    // The first case needs care with the sign: -5 / 10 has the whole part 0, which alone would
    // lose the minus. A count of 0 gives "0.0" instead of a division by zero. The two largest
    // totals do not fit an int once multiplied by ten, so the tenths need wider arithmetic.
    const Case cases[] = {{-5, 10, "-0.5"},
                          {-15, 10, "-1.5"},
                          {0, 0, "0.0"},
                          {7, 0, "0.0"},
                          {45, 10, "4.5"},
                          {100, 3, "33.3"},
                          {-1, 3, "-0.3"},
                          {25, 10, "2.5"},
                          {2147483647, 1, "2147483647.0"},
                          {-2147483647, 7, "-306783378.1"}};
    for (const Case& c : cases) {
        // The function adds to the text already in the buffer, so each case starts with an empty
        // one.
        char buf[32] = {};
        PostGame::AppendAverage(buf, sizeof buf, c.total, c.count);
        EXPECT_STREQ(buf, c.text) << c.total << "/" << c.count;
    }
    char buf[32] = {};
    // The value is already in tenths, so 25 reads 2.5 without a count to divide by.
    PostGame::AppendTenths(buf, sizeof buf, 25);
    EXPECT_STREQ(buf, "2.5");
}

TEST(GameFiles, BoxScoreTablesOfAHandMadeGame) {
    PostGameFixture f(5, 24);
    auto& g = f.g();
    // Decided in the second overtime period.
    g.m_period = 6;
    g.m_overtimePeriodsPlayed = 1;
    // Column 0 is padding, so that the index is the period number from 1 to 6. The rows add up to
    // the scores set below: 7 + 3 + 0 + 7 + 0 + 6 = 23 and 10 + 7 = 17.
    const int pts[2][7] = {{0, 7, 3, 0, 7, 0, 6}, {0, 0, 10, 7, 0, 0, 0}};
    for (int s = 0; s < 2; ++s)
        for (int p = 1; p <= 6; ++p) g.m_periodPoints[s][p] = pts[s][p];
    g.m_score[0] = 23;
    g.m_score[1] = 17;
    const int rb = f.EntryAt(1, 2), rb2 = f.EntryAt(1, 2, 1), qb = f.EntryAt(1, 1), qb2 = f.EntryAt(1, 1, 1);
    g.m_roster[rb][kRushAttempts] = 10;
    g.m_roster[rb][kRushYards] = -5;
    g.m_roster[rb2][kRushAttempts] = 10;  // equal key: roster order
    g.m_roster[rb2][kRushYards] = 30;
    g.m_roster[qb][kAppearedFlag] = 1;  // took part without a pass
    g.m_roster[qb2][kAppearedFlag] = 0;  // never on the field
    // The team rows come from these totals, which are set apart from the roster entries above. For
    // the visitors 25 yards on 20 rushes is 1.25, expected as 1.2; for the home side -5 on 10 is
    // -0.5.
    g.m_totals[1][kTotRushAttempts] = 20;
    g.m_totals[1][kTotRushYards] = 25;
    g.m_totals[0][kTotRushAttempts] = 10;
    g.m_totals[0][kTotRushYards] = -5;
    // In seconds: 31 x 60 + 5 = 1865, shown as 31:05.
    g.m_totals[0][kTotTimeOfPossession] = 1865;
    // Home drives starting on average at the opponent's 45 (spot 45 from side 1's goal).
    g.m_driveCount[0] = 2;
    // One row per drive: period, minutes and seconds at the start, the same at the end, then spot,
    // plays, yards and result. The first runs from 15:00 to 12:30, which is 2:30. The second
    // starts at 3:05 and ends at 14:50 of a later period, so 15 minutes are added: 18:05 - 14:50 =
    // 3:15. The spots 40 and 50 average 45.
    const int drive[2][10] = {{1, 15, 0, 1, 12, 30, 40, 5, 20, 9}, {5, 3, 5, 6, 14, 50, 50, 2, -3, 1}};
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 10; ++k) g.m_drives[d][k][0] = drive[d][k];
    g.m_drives[1][kDriveStartPeriod][0] = 2;  // counts towards the average
    const std::string box = Tables(f);
    const std::vector<std::string> L = Lines(box);
    ASSERT_GE(L.size(), 6u);
    EXPECT_EQ(L[0], "");
    // The visitors come first with "*", the home side second with "$". Both overtime periods share
    // the fifth column, so the home side's 0 and 6 read 6 there.
    EXPECT_EQ(L[1], "*Awayton\t0\t10\t7\t0\t0\t-\t17");
    EXPECT_EQ(L[2], "$Homeville\t7\t3\t0\t7\t6\t-\t23");
    EXPECT_EQ(L[3], "");
    EXPECT_EQ(L[4], "!Final in 2 Overtimes.");
    EXPECT_EQ(L[5], "");
    EXPECT_EQ(L[6], "Team Statistics\t\tAWY\t\tHOM");  // the "!" went to the overtime line
    EXPECT_NE(box.find("\r\nYards Per Carry\t\t1.2\t\t-0.5\r\n"), std::string::npos);
    // The visitors have no drives at all, so their average must come out as 0 without a division
    // by the drive count.
    EXPECT_NE(box.find("\r\nAvg. Drive Start\t\tOWN 0\t\tOPP 45\r\n"), std::string::npos);
    EXPECT_NE(box.find("\r\nTime Of Possession\t\t0:00\t\t31:05\r\n"), std::string::npos);
    EXPECT_NE(box.find("\r\nPenalty Yards\t\t0\t\t0\r\n\r\nAvg. Drive Start"), std::string::npos);
    EXPECT_NE(box.find("!Rushing\t\tAtt\tYards\tAvg\tLong\tTD\r\n*4 Last49\t\t10\t-5\t-0.5\t0\t0\r\n"
                       "*5 Last50\t\t10\t30\t3.0\t0\t0\r\n\r\n!Passing"),
              std::string::npos);
    // The passer who took part is listed with zeros in every column, and the blank line right
    // after him shows that nobody follows in this list.
    EXPECT_NE(box.find("Sckd\r\n*1 Last46\t\t0\t0\t0\t0.0\t0\t0\t0\t0\r\n\r\n!Receiving"), std::string::npos);
    EXPECT_EQ(box.find("Last47"), std::string::npos);  // in no list: not in the box score
    // Drive chart of the home side: overtime period, borrowed time, own point of view.
    EXPECT_NE(box.find("!\tQuar\tBegan\tPoss\tFrom\t\tPlays\tYards\tResult\r\n"
                       "\t1\t15:00\t2:30\tOPP 40\t\t5\t20\tTouchdown\r\n"
                       "\t2\t3:05\t3:15\t50\t\t2\t-3\tPunt\r\n"),
              std::string::npos);
    EXPECT_NE(box.find("*Left\t\t0\t0\t0.0\r\n"), std::string::npos);  // no rush that way
}

// The box score's tables against the game state, and the line marks, over seeded games.
TEST(GameFiles, SeededGamesBoxScoreMatchesTheGameState) {
    for (unsigned seed : {2024u, 3u, 77u, 1234u, 99u}) {
        PostGameFixture f(seed);
        f.PlayGame();
        auto& g = f.g();
        const std::vector<std::string> L = Lines(f.BoxText());
        // Line score.
        int row = -1;
        // rfind with position 0 tests whether the line starts with the text. The tab after the
        // name keeps out other lines that begin with the team's name.
        for (size_t i = 0; i < L.size(); ++i)
            if (L[i].rfind("*Awayton\t", 0) == 0) row = static_cast<int>(i);
        ASSERT_GE(row, 0) << seed;
        for (int k = 0; k < 2; ++k) {
            // The visitors' row is printed first but they are side 1, so the row number is turned
            // round to get the side.
            const int side = 1 - k;
            std::vector<std::string> c = Split(L[row + k], '\t');
            // Besides the periods a row has the name, the "-" and the total. In "*Awayton 0 10 7 0
            // 0 - 17" that is 8 fields, so 5 columns; the count thus follows whether overtime was
            // played.
            const int columns = static_cast<int>(c.size()) - 3;
            int sum = 0;
            for (int p = 1; p <= columns; ++p) sum += std::atoi(c[p].c_str());
            EXPECT_EQ(sum, g.m_score[side]) << seed;
            EXPECT_EQ(std::atoi(c.back().c_str()), g.m_score[side]) << seed;
        }
        // Team statistics rows.
        std::map<std::string, std::pair<std::string, std::string>> stats;
        for (const std::string& l : L) {
            std::vector<std::string> c = Split(l, '\t');
            // A statistics row is known by its shape: label, empty, visitors, empty, home. Player
            // lines have more fields and are passed over.
            if (c.size() == 5 && c[1].empty() && c[3].empty()) stats[c[0]] = {c[2], c[4]};
        }
        for (int side = 0; side < 2; ++side) {
            auto value = [&](const char* label) {
                auto it = stats.find(label);
                EXPECT_NE(it, stats.end()) << label;
                // A label that is not found gives an empty string, so the comparison fails with
                // the label named instead of reading past the end of the map. The visitors, side
                // 1, stand in the first column.
                return it == stats.end() ? std::string() : side == 1 ? it->second.first : it->second.second;
            };
            const int* t = g.m_totals[side];
            EXPECT_EQ(value("First Downs"), std::to_string(t[kTotFirstDowns]));
            EXPECT_EQ(value("Total Rushes"), std::to_string(t[kTotRushAttempts]));
            EXPECT_EQ(value("Rushing Yards"), std::to_string(t[kTotRushYards]));
            EXPECT_EQ(value("Passing Yards"), std::to_string(t[kTotPassYards]));
            EXPECT_EQ(value("Net Passing Yards"), std::to_string(t[kTotPassYards] - t[kTotSackYardsLost]));
            // The total adds gross passing yards; sack yards come off only in the net row above.
            EXPECT_EQ(value("Total Yards"), std::to_string(t[kTotPassYards] + t[kTotRushYards]));
            EXPECT_EQ(value("Fumbles/Lost"), std::to_string(t[kTotFumbles]) + "/" + std::to_string(t[kTotFumblesLost]));
            EXPECT_EQ(value("Penalties"), std::to_string(t[kTotPenalties]));
            char top[16];
            std::snprintf(top, sizeof top, "%d:%02d", t[kTotTimeOfPossession] / 60, t[kTotTimeOfPossession] % 60);
            EXPECT_EQ(value("Time Of Possession"), top);
        }
        // Every player line carries its own side's mark (players 0-45 are the home side's).
        for (const std::string& l : L) {
            size_t at = l.find(" Last");
            // The double tab picks out lines of the player tables, leaving out sentences that
            // merely name a player. Headings begin with "!" and have no side's mark.
            if (at == std::string::npos || l.find("\t\t") == std::string::npos || l[0] == '!') continue;
            // The fixture's last names end in the player's index, and 5 is the length of " Last".
            const int player = std::atoi(l.c_str() + at + 5);
            EXPECT_EQ(l[0], player >= 46 ? '*' : '$') << seed << ": " << l;
        }
        // Individual lists add up to the team's totals.
        for (int side = 0; side < 2; ++side) {
            int rush = 0, pass = 0;
            // Each side has 46 roster entries in a row, the home side's from 0 and the visitors'
            // from 46.
            for (int e = 46 * side; e < 46 * side + 46; ++e) {
                rush += g.m_roster[e][kRushYards];
                pass += g.m_roster[e][kPassYards];
            }
            EXPECT_EQ(rush, g.m_totals[side][kTotRushYards]) << seed;
            EXPECT_EQ(pass, g.m_totals[side][kTotPassYards]) << seed;
        }
        // No line is longer than the viewer reads at once.
        for (const std::string& l : L) EXPECT_LT(l.size(), 118u) << l;
    }
}

// The files of one seeded game, kept as reviewed golden files. QRV_UPDATE_GOLDEN=1 rewrites them.
TEST(GameFiles, SeededGameMatchesGoldenFiles) {
    PostGameFixture f(2024);
    f.PlayGame();
    const std::string dir = QRV_GAMEDAY_GOLDEN;
    const std::string log = f.LogText(), box = f.BoxText();
    // Setting the variable to any value, even 0, rewrites the files.
    if (std::getenv("QRV_UPDATE_GOLDEN")) {
        // The temporary stream is closed at the end of its statement, so the comparison below
        // reads the complete new file. Binary mode keeps the line ends unchanged.
        std::ofstream(dir + "/seeded2024.qlg", std::ios::binary) << log;
        std::ofstream(dir + "/seeded2024.qbx", std::ios::binary) << box;
    }
    EXPECT_EQ(log, ReadFile(dir + "/seeded2024.qlg"));
    EXPECT_EQ(box, ReadFile(dir + "/seeded2024.qbx"));
}
