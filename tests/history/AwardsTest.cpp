// The honours: the banners' lines and letters, the lists of winners, the season's awards, the
// player hall of fame and the general manager's seasons and records, over a small league with
// a finished season or more.
#include <gtest/gtest.h>

#include "HistoryFixture.h"
#include "app/GameOptionsListDlg.h"
#include "history/AllLeagueAwardsDlg.h"
#include "history/AwardBannerDlg.h"
#include "history/AwardWinnersDlg.h"
#include "history/GMHallOfFameDlg.h"
#include "history/GMPerformanceDlg.h"
#include "history/HallOfFameDlg.h"

namespace {

constexpr int kYes = 1036, kNo = 1037;  // the message dialog's buttons

// A name one character a word from `word`.
void PutName(SeasonHistoryRecord& h, int word, const std::string& text) {
    for (size_t k = 0; k < text.size(); ++k) h[word + static_cast<int>(k)] = static_cast<unsigned char>(text[k]);
}
// An award entry: last name from `word`, first name 19 words on, the team 35 words on.
void PutWinner(SeasonHistoryRecord& h, int word, const std::string& first, const std::string& last, int team) {
    PutName(h, word, last);
    PutName(h, word + 19, first);
    h[word + 35] = team;
}

std::vector<std::vector<std::string>> CellsOf(const std::vector<ReportRow>& rows) {
    std::vector<std::vector<std::string>> cells;
    for (const ReportRow& r : rows) cells.push_back(r.cells);
    return cells;
}

// ---- banners ---------------------------------------------------------------------------------

TEST(AwardBanner, LinesAreCentredCutAndGapped) {
    const CLeagueLogic logic;
    using namespace AwardFamily;
    // Two small letters: 44 wide, centred in 424 from 37.
    std::vector<Glyph> g = LayOutLine(logic, "AB", false, 135);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].x, 37 + (424 - 44) / 2);
    EXPECT_EQ(g[1].x, g[0].x + 22);
    EXPECT_EQ(g[1].srcX, 22);
    EXPECT_EQ(g[1].y, 135);
    // A trailing blank does not widen the line; a blank inside it leaves a gap of 10.
    EXPECT_EQ(LineWidth(logic, "AB ", false), 44);
    EXPECT_EQ(LayOutLine(logic, "AB ", false, 0)[0].x, g[0].x);
    g = LayOutLine(logic, "A B", false, 0);
    EXPECT_EQ(g[1].x - g[0].x, 32);
    // Cells: the character's index in column index mod 6, row index div 6 (lower case too).
    g = LayOutLine(logic, "h-0", true, 200);
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ((std::vector<int>{g[0].srcX, g[0].srcY, g[1].srcX, g[1].srcY, g[2].srcX, g[2].srcY}),
              (std::vector<int>{30, 30, 90, 120, 30, 180}));
    // Sixteen large letters are 480 wide: from 37, cut where a letter would pass 431.
    g = LayOutLine(logic, "ABCDEFGHIJKLMNOP", true, 0);
    ASSERT_EQ(g.size(), 14u);
    EXPECT_EQ(g.front().x, 37);
    EXPECT_EQ(g.back().x, 37 + 13 * 30);
}

class FinishedSeasons : public ::testing::Test {
protected:
    // Two finished seasons: 2002 (record 2) and 2003 (record 1); 2004 under way.
    void SetUp() override {
        L.blocks.InsertNewSeasonHistory();
        L.blocks.InsertNewSeasonHistory();
        for (int r = 0; r < 3; ++r) {
            Season(r).SetYear(2004 - r);
            Season(r).SetUserTeam(0);
        }
    }
    SeasonHistoryRecord& Season(int r) { return L.blocks.histories[static_cast<size_t>(r)]; }
    HistoryLeague L{4};
};

TEST_F(FinishedSeasons, BannerLinesComeFromTheLastSeason) {
    L.blocks.cityNames[6].Set("Fourteen Chars");
    L.blocks.cityNames[7].Set("Thirteen Char");
    Season(1).SetChampion(6);
    CBowlWinnerDlg bowl;
    L.Fill(bowl);
    std::vector<AwardFamily::Line> lines = bowl.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "2003 winner");
    EXPECT_FALSE(lines[0].large);
    EXPECT_EQ(lines[1].text, "Quorvane Bowl");
    EXPECT_EQ(lines[2].text, "Fourteen Chars");
    EXPECT_FALSE(lines[2].large) << "longer than 13: small letters";
    EXPECT_EQ(lines[3].text, "Team6");
    EXPECT_TRUE(lines[3].large);
    Season(1).SetChampion(7);
    EXPECT_TRUE(bowl.Lines()[2].large) << "13 characters still large";

    PutWinner(Season(1), SeasonHistoryRecord::kCoachOfYearLastNameChar, "Vince", "Lombard", 3);
    L.blocks.settings->SetPath(UniverseSettings::kInstallFolder, "/opt/quorv");
    CCoachOfYearDlg coach;
    L.Fill(coach);
    lines = coach.Lines();
    EXPECT_EQ(lines[0].text, "2003");
    EXPECT_EQ(lines[1].text, "Coach of the Year");
    EXPECT_EQ(lines[2].text, "Vince");
    EXPECT_EQ(lines[3].text, "Lombard");
    EXPECT_EQ(coach.PicturePaths(),
              (std::vector<std::string>{"/opt/quorv/pictures/bannerg.bmp", "/opt/quorv/pictures/bannerlg.bmp",
                                        "/opt/quorv/pictures/bannersg.bmp"}));
}

TEST_F(FinishedSeasons, APaintWithoutItsPicturesDrawsNothing) {
    // The fixture's install folder has no pictures: the banner opens and paints, empty.
    CPlayerOfYearDlg banner;
    L.Fill(banner);
    headless::Driver drive;
    drive.Do([](CWnd& w) { headless::Paint(w); }).End(IDOK);
    banner.DoModal();
    EXPECT_TRUE(headless::Messages().empty());
}

TEST_F(FinishedSeasons, TheBowlListNamesWinnerAndLoserNewestFirst) {
    // 2003: the user's team lost the final; 2002: a final of equal points, which names him,
    // the second team of the game, the winner.
    Season(1).AddGame(kStageFirstRegular, 10, 4, 3, 5, 100, false, 0);
    Season(1).AddGame(26, 17, 0, 24, 9, 700, true, 0);
    Season(2).AddGame(26, 20, 2, 20, 0, 700, true, 0);
    CBowlListDlg list;
    L.Fill(list);
    L.blocks.cityNames[9].Set("Moved City");  // team 9 has a new name since
    EXPECT_EQ(CellsOf(list.BuildRows()),
              (std::vector<std::vector<std::string>>{{"$$2003", "Moved City Team9 24, City0 Team0 17"},
                                                     {"**2002", "City0 Team0 20, City2 Team2 20"}}));
    Season(2).SetUserTeam(5);
    EXPECT_EQ(list.BuildRows()[1].cells[0], "2002");
}

TEST_F(FinishedSeasons, PersonListsMarkTheUsersWinners) {
    PutWinner(Season(1), SeasonHistoryRecord::kLegendLastNameChar, "Old", "Timer", 0);
    PutWinner(Season(2), SeasonHistoryRecord::kLegendLastNameChar, "Ex", "Star", 3);
    CLegendsOfGameDlg legends;
    L.Fill(legends);
    const std::vector<ReportRow> rows = legends.BuildRows();
    EXPECT_EQ(CellsOf(rows),
              (std::vector<std::vector<std::string>>{{"**2003", "Old Timer", "City0 Team0"},
                                                     {"2002", "Ex Star", "City3 Team3"}}));
    EXPECT_EQ(rows[0].icon, 111);
}

// ---- the season's awards ---------------------------------------------------------------------

TEST_F(FinishedSeasons, SeasonAwardsMarkTheWinnersAndOpenTheirReports) {
    L.P(1).SetId(501);
    L.P(2).SetId(502);
    L.P(3).SetId(501);  // the same id further on: the last one is the winner
    SeasonHistoryRecord& h = Season(1);
    h.SetAward(0, 0, 501);
    PutWinner(h, SeasonHistoryRecord::kAward + 1, "Pat", "Mvp", 0);  // Player of the Year, the user's team
    PutWinner(h, SeasonHistoryRecord::kCoachOfYearLastNameChar, "Cal", "Coach", 0);
    h.SetAward(2, 0, 777);  // Offensive Player of the Year: no longer in the league
    PutWinner(h, SeasonHistoryRecord::kAward + 2 * SeasonHistoryRecord::kAwardEntrySize + 1, "Gone", "Away", 5);
    h.SetAward(6, 0, 502);  // the first first-string slot, a quarterback of another team
    PutWinner(h, SeasonHistoryRecord::kAward + 6 * SeasonHistoryRecord::kAwardEntrySize + 1, "Quinn", "Back", 4);
    CAllLeagueAwardsDlg awards;
    L.Fill(awards);
    EXPECT_EQ(awards.FirstOffered(), 1) << "the season under way has no awards yet";
    EXPECT_EQ(awards.Years(), (std::vector<int>{2003, 2002}));
    awards.SetYear(2003);
    const std::vector<ReportRow> rows = awards.BuildRows();
    ASSERT_EQ(rows.size(), 56u);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"**Player of the Year", "Pat Mvp", "C0"}));
    EXPECT_EQ(rows[0].data, 3);
    EXPECT_EQ(rows[1].cells, (std::vector<std::string>{"Quorvane Bowl MVP", "Not Yet Awarded", ""}));
    EXPECT_EQ(rows[2].cells, (std::vector<std::string>{"$$Coach of the Year", "Cal Coach", "C0"}));
    EXPECT_EQ(rows[2].data, -1);
    EXPECT_EQ(rows[4].cells, (std::vector<std::string>{"Offensive Player of the Year", "Gone Away", "C5"}));
    EXPECT_EQ(rows[4].data, -1);
    EXPECT_EQ(rows[8].cells, (std::vector<std::string>{"##All-League First-String Quarterback", "Quinn Back", "C4"}));
    EXPECT_EQ(rows[8].icon, CAllLeagueAwardsDlg::kIconFirstString);
    EXPECT_EQ(rows[39].cells[0], "All-League Second-String Offensive Guard");
    EXPECT_EQ(rows[55].icon, CAllLeagueAwardsDlg::kIconSecondString);
    const std::vector<std::string> lines = awards.PrintLines(rows);
    EXPECT_EQ(lines[0], "2003 Awards List");
    EXPECT_EQ(lines[4], "Quorvane Bowl MVP                             Not Yet Awarded             \r\n")
        << "no team column for an award not given";

    // A click on a winner opens his report among the winners still in the league.
    std::vector<int> opened;
    awards.m_openPlayerReport = [&](const std::vector<int>& players, int position) {
        opened = players;
        opened.push_back(position);
    };
    headless::Driver drive;
    drive.ClickRow(CAllLeagueAwardsDlg::IDC_AWARDS, 2).ClickRow(CAllLeagueAwardsDlg::IDC_AWARDS, 8).End(IDOK);
    awards.DoModal();
    EXPECT_EQ(opened, (std::vector<int>{3, 2, 1})) << "the coach's row opened nothing; the quarterback is second";

    h = SeasonHistoryRecord{};
    Season(0).SetAward(0, 0, 502);
    EXPECT_EQ(awards.FirstOffered(), 0) << "once the season's awards are given";
}

// ---- the hall of fame ------------------------------------------------------------------------

TEST_F(FinishedSeasons, TheHallOfFameListsInductionsToDate) {
    L.P(0).SetId(11);
    L.P(0).SetJunior(1);
    L.P(1).SetId(12);
    L.P(2).SetId(13);
    L.blocks.lastNames[2].Set("last0");  // the same last name as player 0, another case
    auto entry = [](int id, int group, int year, int vote, int team) {
        HallOfFameEntry e;
        e.Clear();
        e.SetPlayerId(id), e.SetGroup(group), e.SetYear(year), e.SetVote(vote), e.SetTeam(team);
        return e;
    };
    L.blocks.AppendHallOfFame({entry(11, 1, 2003, 87, 2), entry(99, 15, 2004, 90, 3), entry(12, 13, 2005, 95, 1),
                               entry(13, 16, 2002, 70, 4)});
    CHallOfFameDlg hall;
    L.Fill(hall);
    const std::vector<ReportRow> rows = hall.BuildRows();
    EXPECT_EQ(CellsOf(rows),
              (std::vector<std::vector<std::string>>{{"First0 Last0 Jr.", "QB", "City2", "2003", "87%"},
                                                     {"Unknown", "CB", "City3", "2004", "90%"},
                                                     {"First2 last0", "S", "City4", "2002", "70%"}}))
        << "the 2005 induction stays hidden";
    hall.SetSortColumn(CHallOfFameDlg::kColName);
    EXPECT_EQ(hall.CompareRows(0, 3), 0) << "last names alone, without regard to case";
    hall.SetSortColumn(CHallOfFameDlg::kColYear);
    EXPECT_LT(hall.CompareRows(1, 0), 0);
    // The unknown inductee opens nothing and is left out of Prev and Next.
    int position = 0;
    EXPECT_EQ(hall.ReportPlayers({1, 0, 3}, 1, &position), (std::vector<int>{0, 2}));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(hall.ReportPlayers({1, 0, 3}, 3, &position), (std::vector<int>{0, 2}));
    EXPECT_EQ(position, 1);
}

// ---- the general manager -----------------------------------------------------------------------

TEST_F(FinishedSeasons, PerformanceListsEveryFinishedSeason) {
    L.blocks.managerName->Set("Lee Tester");
    L.State().SetUserTeam(2);
    SeasonHistoryRecord& last = Season(1);
    last.SetUserTeam(1);
    last.SetUserWins(10), last.SetUserLosses(6), last.SetUserTies(0);
    last.SetEvaluation(1, 72), last.SetPerformanceScore(1, 80), last.SetRosterStrengthScore(1, 61);
    last.SetProfitScore(1, 55), last.SetFranchiseValueScore(1, 40), last.SetPlayoffResult(1, 5);
    Season(2).SetUserTeam(0);
    CGMPerformanceDlg performance;
    L.Fill(performance);
    EXPECT_EQ(performance.Caption(), "GM Performance for Lee Tester of the City2 Team2");
    const std::vector<ReportRow> rows = performance.BuildRows();
    EXPECT_EQ(
        CellsOf(rows),
        (std::vector<std::vector<std::string>>{{"2003", "C1", "72", "80", "61", "55", "40", "10-6-0", "Bowl Winner"},
                                               {"2002", "C0", "0", "0", "0", "0", "0", "0-0-0", "None"}}));
    const std::vector<std::string> lines = performance.PrintLines(rows);
    EXPECT_EQ(lines[2], "Year  Team  Eval  Perf  Diff  Proft FrVal Record    Playoffs\r\n");
    EXPECT_EQ(lines[3], "2003  C1    72    80    61    55    40    10-6-0    Bowl Winner          \r\n");
}

TEST(GMHallOfFame, RecordsByRatingAndAnEraseThatAsksFirst) {
    HistoryLeague L;
    UniverseSettings& s = *L.blocks.settings;
    s.ClearGMRecords();
    auto record = [&](int slot, const char* name, int rating, int ties) {
        GMRecordEntry e;
        e.name = name, e.rating = rating, e.season = 2003, e.wins = 9, e.losses = 7, e.ties = ties;
        e.team = "Gulls", e.date = "Sun Jan 04, 2004";
        s.SetGMRecord(slot, e);
    };
    record(0, "Low", 40, 0);
    record(3, "High", 90, 1);
    record(5, "Equal", 40, 0);
    record(12, "Career", 65, 0);
    CGMHallOfFameDlg hall;
    hall.FillFromSettings(s);
    EXPECT_EQ(hall.m_nSingleSeasons, 3);
    EXPECT_EQ(hall.m_nCareers, 1);
    EXPECT_EQ(CellsOf(hall.BuildRows(false)),
              (std::vector<std::vector<std::string>>{{"High", "Gulls", "90", "2003", "9-7-1", "Sun Jan 04, 2004"},
                                                     {"Low", "Gulls", "40", "2003", "9-7", "Sun Jan 04, 2004"},
                                                     {"Equal", "Gulls", "40", "2003", "9-7", "Sun Jan 04, 2004"}}));
    EXPECT_EQ(hall.BuildRows(true)[0].icon, CGMHallOfFameDlg::kIconCareer);

    // The Global Game Options window: the close box asks and No keeps the records; Escape asks
    // and Yes erases them and rewrites their file.
    s.SetPath(UniverseSettings::kGMRecordsPath, L.folder + "/gmrecords.qdt");
    CGameOptionsListDlg window;
    window.m_pBlocks = &L.blocks;
    window.m_pColors = L.blocks.colours.get();
    {
        headless::Driver drive;
        drive.SysCommand(SC_CLOSE).End(IDOK);
        headless::Driver no;
        no.End(kNo);
        window.RunCommand(CGameOptionsListDlg::kGMRecords);
        EXPECT_EQ(s.GMRating(3), 90);
    }
    {
        headless::Driver drive;
        drive.End(IDCANCEL);
        headless::Driver yes;
        yes.End(kYes);
        window.RunCommand(CGameOptionsListDlg::kGMRecords);
        EXPECT_EQ(s.GMRating(3), 0);
        EXPECT_EQ(s.GMName(12)[0], 0);
    }
    EXPECT_TRUE(std::filesystem::exists(L.folder + "/gmrecords.qdt"));
    ASSERT_EQ(headless::Messages().size(), 2u);
    EXPECT_EQ(headless::Messages()[1].title, "Erase GM Records");
}

}  // namespace
