// The team schedule: the current season from the schedule, a past one from the season history,
// the links to the kept game texts from the save's indexes, the clicks that open them, and the
// season's figures and print.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "HistoryFixture.h"
#include "history/TeamScheduleDlg.h"
#include "season/GameTextIndex.h"
#include "storage/SavedGameFiles.h"

namespace {

using Row = CTeamScheduleDlg::ScheduleRow;

// Fills a league with one team's season, including an open week, a neutral site, a game to come
// and a playoff game, and checks the schedule screen built from it. RowsOf() chooses the part and
// year and builds the rows without a window; other tests open the screen and work it through
// drivers. WriteIndex() and Entry() put the game text indexes in the save's folder, which has to
// happen before the rows are built or the screen opens, since the links are taken from those
// files.
class TeamScheduleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        L.Result(5, 0, 1, 24, 17);  // week 1 at team 1
        // Attendance, seats and tickets are in hundreds, so 653 shows as 65,300.
        L.Cell(0, 5).SetAttendance(653);
        L.Cell(0, 5).SetWeather(ScheduleEntry::WeatherCode(72, 1));
        L.Result(6, 2, 0, 10, 13);  // week 2 at home
        L.Result(8, 0, 3, 3, 6, true);  // week 4 at a neutral site (week 3 open)
        L.Schedule(9, 4, 0);  // week 5 to come
        // This week shows OPEN like week 3 but keeps the icon of an unplayed game, because its
        // stage is set.
        L.Cell(0, 10).SetStage(kStageFirstRegular + 5);  // week 6 marked as holding a game, without an opponent
        // Slots 0-4 are the exhibition games and 5-21 the 17 regular weeks, so 22 is the first
        // playoff round.
        L.Result(22, 5, 0, 7, 28);  // wild card
        L.Team(0).SetSeats(653);
        // The season ticket figure is spread over the team's first two cells: a base of 500 here
        // and a percentage of 81 in the next, giving 405 hundreds or 40,500 tickets.
        L.Cell(0, 0).SetTicketDemand(500);
        L.Cell(0, 1).SetTicketDemand(81);
        L.Fill(dlg);
        dlg.m_nTeam = 0;
    }
    // The part and the year have to be set before BuildRows(). The rows are returned as a copy, so
    // a later call leaves them alone, but the screen itself stays on the last part and year asked
    // for, and TicketsSold() and Capacity() answer for that year.
    std::vector<Row> RowsOf(int part, int year = 2004) {
        dlg.m_nSeasonPart = part;
        dlg.SetYear(year);
        dlg.BuildRows();
        return dlg.Rows();
    }
    void WriteIndex(const char* ext, const char* signature, const std::vector<GameTextIndexEntry>& entries) {
        CLeagueLogic writer;
        const std::string path = L.folder + "/00000001" + ext;
        // Entries are written one at a time, with their place counted from 1. The order matters,
        // because for two entries of the same game the later one is linked.
        for (size_t i = 0; i < entries.size(); ++i)
            ASSERT_TRUE(GameTextIndex::Write(writer, path, signature, static_cast<int>(i) + 1, entries[i]));
    }
    // The home team comes before the visitor here, the reverse of the order in Result() and
    // Schedule().
    static GameTextIndexEntry Entry(const char* number, int stage, int year, int home, int visitor,
                                    const char* title = "Game") {
        GameTextIndexEntry e;
        e.number = number;
        e.title = title;
        e.stage = stage, e.year = year, e.homeTeam = home, e.visitingTeam = visitor;
        return e;
    }

    HistoryLeague L;
    CTeamScheduleDlg dlg;
};

TEST_F(TeamScheduleScreen, TheCurrentSeasonFromTheSchedule) {
    const std::vector<Row> rows = RowsOf(kScheduleRegularSeason);
    ASSERT_EQ(rows.size(), 17u);
    const struct {
        int row;
        const char* label;
        const char* opponent;
        const char* result;
        int icon;
    } expected[] = {
        {0, "Week 1", "at City1 Team1", "W, 24-17", CTeamScheduleDlg::kIconWin},
        {1, "Week 2", "CITY2 TEAM2", "W, 13-10", CTeamScheduleDlg::kIconWin},
        {2, "Week 3", "OPEN", "", CTeamScheduleDlg::kIconNoGame},
        {3, "Week 4", "vs City3 Team3", "L, 3-6", CTeamScheduleDlg::kIconLoss},
        {4, "Week 5", "CITY4 TEAM4", "", CTeamScheduleDlg::kIconUnplayed},
        {5, "Week 6", "OPEN", "", CTeamScheduleDlg::kIconUnplayed},
    };
    for (const auto& e : expected) {
        const Row& r = rows[static_cast<size_t>(e.row)];
        EXPECT_EQ(r.label, e.label);
        EXPECT_EQ(r.opponent, e.opponent) << e.label;
        EXPECT_EQ(r.result, e.result) << e.label;
        EXPECT_EQ(r.icon, e.icon) << e.label;
        // An empty expected result stands for a game not played, which covers open weeks as well
        // as games to come.
        EXPECT_EQ(r.played, *e.result != '\0') << e.label;
    }
    EXPECT_EQ(rows[0].attendance, "65,300");
    EXPECT_EQ(rows[0].weather, 1122);

    const std::vector<Row> playoffs = RowsOf(kSchedulePlayoffs);
    // The playoffs list only the rounds the team is in, whereas the exhibition and regular parts
    // keep a row for each week, played or not.
    ASSERT_EQ(playoffs.size(), 1u) << "only the rounds the team plays";
    EXPECT_EQ(playoffs[0].label, "W. Card");
    EXPECT_EQ(playoffs[0].opponent, "CITY5 TEAM5");
    dlg.m_nTeam = 9;
    EXPECT_TRUE(RowsOf(kSchedulePlayoffs).empty());
    EXPECT_EQ(RowsOf(kScheduleExhibition).size(), 5u);
    // The two figures below belong to the team on the screen, so team 0 is put back first.
    dlg.m_nTeam = 0;
    EXPECT_EQ(dlg.Capacity(), 653);
    EXPECT_EQ(dlg.TicketsSold(), 405);  // 500 x 81 / 100
}

TEST_F(TeamScheduleScreen, APastSeasonFromTheHistoryWithItsNeutralSites) {
    L.blocks.InsertNewSeasonHistory();
    L.blocks.histories[0].Clear();
    SeasonHistoryRecord& past = L.blocks.histories[1];
    past.Clear();
    // The history numbers week 1 as 6, while the schedule's slot for it is 5. Each record gives
    // the visitor's score and team, then the home side's.
    past.AddGame(6, 14, 0, 21, 8, 600, false, ScheduleEntry::WeatherCode(40, 3));  // week 1 at team 8
    // Team 0 is at home here, yet the row reads "vs City9 Team9" and not capitals, because the
    // site is neutral.
    past.AddGame(7, 10, 9, 10, 0, 0, true, 1090);  // week 2, neutral, nobody came
    past.AddGame(8, 3, 0, 3, 10, 653, true, 1090);  // week 3, neutral
    past.AddGame(8, 17, 0, 20, 11, 500, false, 1090);  // a later row of the same week wins
    // These differ from the 405 and 653 of the current season, so the figures checked below have
    // to come from the history record.
    past.SetSeasonTicketsSold(0, 321);
    past.SetSeasonStartSeats(0, 700);
    const std::vector<Row> rows = RowsOf(kScheduleRegularSeason, 2003);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[0].opponent, "at City8 Team8");
    EXPECT_EQ(rows[0].result, "L, 14-21");
    EXPECT_EQ(rows[0].weather, ScheduleEntry::WeatherCode(40, 3));
    // Only the amount above 10,000 is shown, here 0. A test for more than 10,000 would lose the
    // neutral site when nobody came.
    EXPECT_EQ(rows[1].opponent, "vs City9 Team9") << "an attendance of exactly 10,000 is a neutral site";
    EXPECT_EQ(rows[1].attendance, "0");
    EXPECT_EQ(rows[1].icon, CTeamScheduleDlg::kIconTie);
    EXPECT_EQ(rows[2].opponent, "at City11 Team11");
    EXPECT_EQ(rows[3].opponent, "OPEN");
    EXPECT_EQ(rows[3].icon, CTeamScheduleDlg::kIconNoGame) << "a past season has no games to come";
    // Has to be read before the year 1990 is asked for below, which moves the screen to another
    // season.
    EXPECT_EQ(dlg.TicketsSold(), 321);
    EXPECT_EQ(dlg.Capacity(), 700);
    EXPECT_TRUE(RowsOf(kScheduleRegularSeason, 1990)[0].opponent == "OPEN") << "a season no longer kept";
}

TEST_F(TeamScheduleScreen, GameTextsAreLinkedFromTheIndexes) {
    // Entries 11 and 12 are for the same game, and 13 differs from 14 in its year. The number with
    // dots has eight characters too, so its length alone would not rule it out.
    WriteIndex(kBoxScoreIndexExt, kBoxScoreIndexSignature,
               {Entry("00000011", 6, 2004, 1, 0, "First"), Entry("00000012", 6, 2004, 1, 0, "Second"),
                Entry("../../x1", 7, 2004, 0, 2), Entry("00000013", 9, 2003, 0, 3), Entry("00000014", 9, 2004, 3, 0)});
    WriteIndex(kGameLogIndexExt, kGameLogIndexSignature, {Entry("00000021", 9, 2004, 3, 0, "Log")});
    const std::vector<Row> rows = RowsOf(kScheduleRegularSeason);
    EXPECT_TRUE(rows[0].box.found);
    EXPECT_EQ(rows[0].box.number, "00000012") << "the later entry wins";
    EXPECT_EQ(rows[0].box.title, "Second");
    // Box scores and logs have separate indexes, so a game can have one without the other; week 4
    // has both.
    EXPECT_FALSE(rows[0].log.found);
    EXPECT_FALSE(rows[1].box.found) << "a number that is not 8 digits names no file";
    EXPECT_EQ(rows[3].box.number, "00000014") << "the year must match";
    EXPECT_EQ(rows[3].log.number, "00000021");
    // An entry with an unusable number loses its own link but does not make the index count as
    // damaged.
    EXPECT_TRUE(headless::Messages().empty());
}

TEST_F(TeamScheduleScreen, ADamagedIndexIsReportedOnceAndCostsOnlyTheLinks) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the screen reads it.
    std::ofstream(L.folder + "/00000001.qbo") << "NotAnIndexFile!!....";
    headless::Driver message;  // the message shown as the screen opens: closed
    headless::Driver drive;
    // Changing the part twice builds the rows again, and the message still has to appear only
    // once.
    drive.Click(CTeamScheduleDlg::IDC_PLAYOFFS).Click(CTeamScheduleDlg::IDC_REGULAR_SEASON).End(IDOK);
    dlg.DoModal();
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Game Load Error");
    EXPECT_EQ(headless::Messages()[0].text, "Unable to load box score manager data file. Saved game is corrupted.");
    EXPECT_FALSE(dlg.Rows()[0].box.found);
}

TEST_F(TeamScheduleScreen, OnlyTheBoxAndLogGlyphsOpenTheViewer) {
    WriteIndex(kBoxScoreIndexExt, kBoxScoreIndexSignature, {Entry("00000011", 6, 2004, 1, 0, "Box of week 1")});
    std::ofstream(L.folder + "/00000011.qbx") << "#Box of week 1\r\n";
    std::string viewerCaption, glyphs;
    headless::Driver drive;
    drive
        .Do([&](CWnd&) {
            // The glyph 0 marks a text that can be opened and 3 marks none: week 1 has a box score
            // but no log, and week 2 has no box score.
            glyphs = dlg.m_list.GetItemText(0, CTeamScheduleDlg::kColBox) +
                dlg.m_list.GetItemText(0, CTeamScheduleDlg::kColLog) +
                dlg.m_list.GetItemText(1, CTeamScheduleDlg::kColBox);
        })
        .ClickRow(CTeamScheduleDlg::IDC_GAMES, 0, CTeamScheduleDlg::kColLog)
        .ClickRow(CTeamScheduleDlg::IDC_GAMES, 0, CTeamScheduleDlg::kColOpponent)
        .ClickRow(CTeamScheduleDlg::IDC_GAMES, 0, CTeamScheduleDlg::kColBox)
        .End(IDOK);
    // Only one viewer driver is made. The clicks on the log and opponent columns open nothing, so
    // it is still waiting when the box score is clicked.
    headless::Driver viewer;
    viewer.Do([&](CWnd& w) { viewerCaption = w.GetWindowText(); }).End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(glyphs, "033");
    EXPECT_EQ(viewerCaption, "Box of week 1");
    EXPECT_EQ(headless::PendingDrivers(), 0) << "the viewer opened once";
}

TEST_F(TeamScheduleScreen, PrintsTheRowsWithTheWeatherInWords) {
    dlg.m_nSeasonPart = kScheduleRegularSeason;
    dlg.SetYear(2004);
    dlg.BuildRows();
    const std::vector<std::string> lines = dlg.PrintLines();
    EXPECT_EQ(lines[0], "City0 Team0 2004 Regular Season Schedule");
    EXPECT_EQ(lines[2], "  Week    Opponent                              Result    Attendance Weather\r\n");
    EXPECT_EQ(lines[3], "Week 1    at City1 Team1                        W, 24-17  65,300     Rain, 72   \r\n");
    // The open week has no result, attendance or weather, and empty cells add no padding, so the
    // line ends after the opponent column.
    EXPECT_EQ(lines[5], "Week 3    OPEN                                  \r\n");
    EXPECT_EQ(lines[lines.size() - 2], "Season Tickets Sold: 40,500");
    EXPECT_EQ(lines.back(), "Stadium Capacity: 65,300");
    // A temperature below zero has to survive being packed into one number with the kind of
    // weather.
    EXPECT_EQ(CTeamScheduleDlg::PrintedWeather(ScheduleEntry::WeatherCode(-5, 3)), "Snow, -5");
    EXPECT_EQ(CTeamScheduleDlg::PrintedWeather(ScheduleEntry::WeatherCode(60, 7)), "Sunny, 60");
}

// The names the league's data can give a team: a city of the city list (a team can move to
// any of them) with a nickname of the teams' list.
std::vector<std::string> DataColumn(const char* file, int column) {
    // A file that cannot be opened gives an empty list, which the size checks in the test below
    // catch.
    std::ifstream in(std::string(QRV_DATA_DIR) + "/" + file);
    std::vector<std::string> values;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string field;
        // The loop has no body: each pass overwrites the field, so the one at the wanted column,
        // counted from 0, is left. Lines are split at each comma, so a value must not contain one.
        for (int c = 0; c <= column && std::getline(fields, field, ','); ++c) {}
        values.push_back(field);
    }
    return values;
}

std::string Capitals(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The name drawn widest in the list's font, as written or in capitals (a home game).
std::string Widest(CDC& dc, const std::vector<std::string>& names, bool capitals) {
    std::string widest;
    // Starting at -1 lets even a name of width 0 be taken. An equal width does not replace the
    // first name found, and an empty list gives an empty text.
    int most = -1;
    for (const std::string& name : names) {
        const int width = dc.GetTextExtent(capitals ? Capitals(name) : name).cx;
        if (width > most) most = width, widest = name;
    }
    return widest;
}

TEST_F(TeamScheduleScreen, TheWidestTeamNamesOfTheLeagueFitTheOpponentColumn) {
    const std::vector<std::string> cities = DataColumn("cities.csv", 1), nicknames = DataColumn("nicknames.csv", 1);
    ASSERT_GE(cities.size(), 32u);
    ASSERT_EQ(nicknames.size(), 32u);
    // Team 1 carries the widest name in capitals, team 2 the widest as written.
    {
        // This first screen is opened only to measure, because the list and its font exist only
        // while the window does. The names it picks go into the league before the second screen is
        // filled.
        CTeamScheduleDlg probe;
        L.Fill(probe);
        headless::Driver measure;
        measure
            .Do([&](CWnd&) {
                CClientDC dc(&probe.m_list);
                // Without this the widths would be measured in the device context's default font
                // and not the one the list draws with.
                if (CFont* font = probe.m_list.GetFont()) dc.SelectObject(font);
                for (int team = 1; team <= 2; ++team) {
                    const bool capitals = team == 1;
                    // City and nickname are measured separately, so the widest of each together
                    // stand for the widest pairing a team can get.
                    L.blocks.cityNames[static_cast<size_t>(team)].Set(Widest(dc, cities, capitals).c_str());
                    L.blocks.settings->SetNickname(team, Widest(dc, nicknames, capitals).c_str());
                }
            })
            .End(IDOK);
        probe.DoModal();
    }
    // Weeks 7-11: each name at home (in capitals), away ("at ") and team 2's at a neutral site.
    L.Schedule(11, 1, 0);
    L.Schedule(12, 0, 1);
    L.Schedule(13, 0, 2);
    L.Schedule(14, 2, 0);
    L.Schedule(15, 0, 2, true);
    // A new screen is used because the fixture's own was filled before the names changed.
    CTeamScheduleDlg screen;
    L.Fill(screen);
    screen.m_nTeam = 0;
    screen.m_nSeasonPart = kScheduleRegularSeason;
    std::vector<std::pair<std::string, int>> spare;  // each opponent text and its room to spare
    int listRight = 0, lastColumnRight = 0;
    headless::Driver drive;
    drive
        .Do([&](CWnd&) {
            CClientDC dc(&screen.m_list);
            if (CFont* font = screen.m_list.GetFont()) dc.SelectObject(font);
            const int width = screen.m_list.GetColumnWidth(CTeamScheduleDlg::kColOpponent);
            // Slot 11 is week 7, which is row 6, so the five games are in rows 6 to 10.
            for (int row = 6; row <= 10; ++row) {
                const std::string text = screen.m_list.GetItemText(row, CTeamScheduleDlg::kColOpponent);
                // A cell keeps 6 pixels each side clear, or it cuts its text short.
                spare.push_back({text, width - dc.GetTextExtent(text).cx - 12});
            }
            CRect client;
            screen.m_list.GetClientRect(&client);
            listRight = client.right;
            for (int c = 0; c < CTeamScheduleDlg::kColumns; ++c)
                lastColumnRight += screen.m_list.GetColumnWidth(c);
        })
        .End(IDOK);
    screen.DoModal();
    // Stops the test here if a row is missing, since the checks below index the list directly.
    ASSERT_EQ(spare.size(), 5u);
    for (const auto& [text, room] : spare) EXPECT_GE(room, 0) << '"' << text << "\" is cut short";
    EXPECT_EQ(Capitals(spare[0].first), spare[0].first) << "a home game in capitals";
    // rfind with a start of 0 can match only at the beginning, so this asks whether the text
    // starts with "at ".
    EXPECT_EQ(spare[2].first.rfind("at ", 0), 0u);
    EXPECT_EQ(spare[4].first.rfind("vs ", 0), 0u);
    EXPECT_LE(lastColumnRight, listRight) << "the columns stay inside the list";
}

}  // namespace
