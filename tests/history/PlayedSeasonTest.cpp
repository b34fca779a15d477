// The statistics screens over a league built from the install folder and played through a
// season with every game's box score and log kept: the season's figures on every screen, then,
// after End Season, the past season's standings, schedule, game texts and a player's archived
// games.
#include <gtest/gtest.h>

#include "app/LeagueYear.h"
#include "app/PlayerReportScreens.h"
#include "history/IndividualStatsDlg.h"
#include "history/SeasonStatsDlg.h"
#include "history/StandingsDlg.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamStatsDlg.h"
#include "history/TeamSummaryDlg.h"
#include "platform/Headless.h"
#include "platform/Printing.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "tools/autoplay/AutoplayLeague.h"

namespace {

constexpr int kYes = 1036;  // the message dialog's Yes

// Building and playing a league takes a whole season, so it is done once for the suite and shared
// through a static pointer. The test changes that league: EndSeason moves it into the next year. A
// test added here cannot count on finding the season still in its final stage.
class PlayedSeason : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        headless::Reset();
        league = new AutoplayLeague;
        AutoplayLeagueChoices choices;
        // A fixed seed is given so that runs start from the same choices.
        choices.seed = 5;
        // The box scores opened from the schedule near the end depend on the game files being
        // kept.
        choices.gameFiles = true;
        std::string error;
        // A league that cannot be built skips the tests, with the reason, instead of failing them.
        if (!league->Build(choices, error)) {
            skip = error;
            return;
        }
        CWeekDriver driver(league->logic);
        driver.PrepareIfNeeded();
        LeagueState& state = *league->blocks.state;
        // A stage that does not finish ends the loop early. The stage check in SetUp then fails,
        // so the test body does not run on half a season.
        while (state.Stage() < kStageSeasonComplete)
            if (!driver.PlayStage()) break;
        state.SetPhase(PhaseForStage(state.Stage(), true));
    }
    static void TearDownTestSuite() {
        delete league;
        league = nullptr;
    }
    void SetUp() override {
        if (!skip.empty()) GTEST_SKIP() << skip;
        ASSERT_EQ(league->blocks.state->Stage(), kStageSeasonComplete);
        headless::Reset();
    }
    void Fill(HistoryScreenInputs& screen) { screen.FillInputs(league->blocks, league->blocks.colours.get()); }
    // Runs a screen, presses its Print and prints; the printed text.
    static std::string Printed(CDialog& screen, int printId) {
        // Two drivers are queued before the screen runs: the first presses Print and closes the
        // screen, the second answers the print dialog which that press opens.
        headless::Driver drive;
        drive.Click(printId).End(IDOK);
        headless::Driver print;
        print.Print();
        screen.DoModal();
        return LastPrintJob() ? LastPrintJob()->Text() : "";
    }
    void EndSeason() {
        LeagueYearHost host;
        // The save is reported as successful without writing anything.
        host.saveGame = [] { return true; };
        CLeagueYear year(league->blocks, league->logic, host);
        headless::Driver confirm;
        // Ending the season asks for confirmation; this answers it.
        confirm.End(kYes);
        year.Press(1);
        // Drops what the rollover left recorded, so that later checks on messages see only their
        // own screens.
        headless::Reset();
    }

    static AutoplayLeague* league;
    static std::string skip;
};
AutoplayLeague* PlayedSeason::league = nullptr;
std::string PlayedSeason::skip;

// The season's screens first, then the same season as a past one.
TEST_F(PlayedSeason, EveryScreenShowsTheSeasonAndThenItsPast) {
    LeagueBlocks& b = league->blocks;
    const int year = b.state->Year();
    const int user = b.state->UserTeam();

    CIndividualStatsDlg individual;
    Fill(individual);
    // The screen is not run yet, so its data is prepared by hand before categories are switched.
    individual.Prepare();
    for (int category = kCategoryPassing; category <= kCategoryMisc; ++category) {
        individual.SetCategory(category);
        EXPECT_FALSE(individual.ListedPlayers().empty()) << IndividualStats::PageOf(category).title;
    }
    EXPECT_GE(individual.TeamGames(user), 16);

    CTeamStatsDlg teams;
    Fill(teams);
    teams.BuildTable();
    // The totals row stores its figures raised by an offset, which is taken off before comparing.
    // A game counts once for each of its two teams, giving 32 * 16 = 512.
    EXPECT_EQ(teams.Table().rows[TeamStats::kTotalsRow][TeamStats::kGames] - TeamStats::kTotalsOffset, 32 * 16);

    CTeamSummaryDlg summary;
    Fill(summary);
    headless::Driver look;
    TeamSummary::Figures figures;
    // The figures are copied out while the screen is running and checked after it has closed.
    look.Do([&](CWnd&) { figures = summary.Figures(); }).End(IDOK);
    summary.DoModal();
    EXPECT_GE(figures.schedule.size(), 16u);
    EXPECT_GT(figures.passing.size(), 1u) << "a passer and the team row";
    EXPECT_GT(figures.defense.size(), 4u);

    CStandingsDlg standings;
    Fill(standings);
    standings.BindStandings();
    int clinched = 0;
    for (int d = 0; d < CStandingsDlg::kDivisions; ++d) {
        ASSERT_EQ(standings.DivisionTeams(d).size(), 4u) << d;
        // Adds one for each team with the title; eight divisions with one winner each make 8.
        for (int t : standings.DivisionTeams(d)) clinched += standings.Shown(t).Status() == kStatusClinchedDivision;
    }
    EXPECT_EQ(clinched, 8) << "every division winner sure of its title once the season is over";

    // Every screen prints the season.
    CTeamScheduleDlg current;
    Fill(current);
    current.m_nTeam = user;
    const struct {
        CDialog* screen;
        int print;
        std::string title;
    } prints[] = {
        {&individual, CIndividualStatsDlg::IDC_PRINT, "Passing Statistics"},
        {&teams, CTeamStatsDlg::IDC_PRINT, "Team Statistics - Rushing Offense"},
        {&summary, CTeamSummaryDlg::IDC_PRINT, std::to_string(year) + " Summary for "},
        {&standings, CStandingsDlg::IDC_PRINT, std::to_string(year) + " Regular Season Standings"},
        {&current, CTeamScheduleDlg::IDC_PRINT, " " + std::to_string(year) + " Regular Season Schedule"},
    };
    // The title shows that the right report was printed, and the line count that it has a body and
    // not just a heading.
    for (const auto& p : prints) {
        const std::string text = Printed(*p.screen, p.print);
        EXPECT_NE(text.find(p.title), std::string::npos) << p.title;
        EXPECT_GT(std::count(text.begin(), text.end(), '\n'), 20) << p.title;
    }

    // End Season: the season is now the past one.
    EndSeason();
    ASSERT_EQ(b.state->Year(), year + 1);
    // The same screen object is used again, so it is bound anew to the league after the rollover.
    // Season 1 is the one that has just ended.
    standings.BindStandings();
    standings.ShowSeason(1);
    int winners = 0;
    for (int t = 0; t < 32; ++t) winners += standings.Shown(t).Status() == kStatusClinchedDivision;
    EXPECT_EQ(winners, 8);

    CTeamScheduleDlg schedule;
    Fill(schedule);
    schedule.m_nTeam = user;
    std::vector<CTeamScheduleDlg::ScheduleRow> rows;
    std::string viewerCaption;
    int boxRow = -1;
    headless::Driver drive;
    // Entry 1 of the year list is the season just ended. The row to click is not known until its
    // games are loaded, so the search and the click happen in one step while the screen is
    // running.
    drive.SelectCombo(CTeamScheduleDlg::IDC_YEAR, 1)
        .Do([&](CWnd&) {
            rows = schedule.Rows();
            for (size_t i = 0; i < rows.size() && boxRow < 0; ++i)
                if (rows[i].box.found) boxRow = static_cast<int>(i);
            // Without a box score no click is made, and the check on boxRow after the run reports
            // it.
            if (boxRow >= 0)
                headless::ClickRow(schedule, CTeamScheduleDlg::IDC_GAMES, boxRow, CTeamScheduleDlg::kColBox);
        })
        .End(IDOK);
    headless::Driver viewer;
    viewer.Do([&](CWnd& w) { viewerCaption = w.GetWindowText(); }).End(IDOK);
    schedule.DoModal();
    int played = 0;
    for (const auto& r : rows) played += r.played;
    EXPECT_EQ(played, 16);
    ASSERT_GE(boxRow, 0) << "a past game keeps its box score";
    EXPECT_EQ(viewerCaption, rows[static_cast<size_t>(boxRow)].box.title);
    EXPECT_TRUE(headless::Messages().empty()) << "the box score was found";

    // A player's archived season.
    int player = -1;
    // Finds the first quarterback with an archived line for the ended season. The outer loop stops
    // at the first match, so player stays the index of that one man.
    for (size_t i = 0; i < b.players.size() && player < 0; ++i)
        for (int k = 0; k < PlayerRecord::kMaxArchivedSeasons; ++k)
            if (b.players[i].ArchiveYear(k) == year && b.players[i].PositionGroup() == kGroupQB)
                player = static_cast<int>(i);
    ASSERT_GE(player, 0);
    CSeasonStatsDlg games;
    Fill(games);
    games.m_nPlayer = player;
    games.m_nYear = year;
    games.m_nCategory = kCategoryPassing;
    int first = 0;
    // FindFirstLine names the source of the lines and sets where they start; LoadLines needs both.
    // A past season must come from the archive.
    ASSERT_EQ(games.FindFirstLine(first), CSeasonStatsDlg::LineSource::kArchive);
    ASSERT_TRUE(games.LoadLines(CSeasonStatsDlg::LineSource::kArchive, first));
    const auto gameRows = games.BuildRows();
    ASSERT_FALSE(gameRows.empty());
    int withScore = 0;
    // The last cell holds the game's result, recognised here by its parenthesis; a row without one
    // had no result found.
    for (const auto& r : gameRows) withScore += r.cells.back().find('(') != std::string::npos;
    EXPECT_EQ(withScore, static_cast<int>(gameRows.size())) << "every archived game finds its result";

    // The player report opens the same games from its season row.
    std::string caption;
    int listed = -1;
    headless::Driver report;
    // The first row of the statistics list opens the season's games, which the next driver reads.
    // The caption and the row count must agree with the screen filled by hand above.
    report.Click(CPlayerReportDlg::IDC_VIEW_STATISTICS).ClickRow(CPlayerReportDlg::IDC_STATISTICS, 0).End(IDOK);
    headless::Driver seasonGames;
    seasonGames
        .Do([&](CWnd& w) {
            caption = w.GetWindowText();
            listed = static_cast<CSeasonStatsDlg&>(w).m_list.GetItemCount();
        })
        .End(IDOK);
    OpenPlayerReport(b, {player}, 0);
    EXPECT_EQ(caption, CPlayerReportDlg::NameText(b, player) + " - " + std::to_string(year));
    EXPECT_EQ(listed, static_cast<int>(gameRows.size()));
}

}  // namespace
