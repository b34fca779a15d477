// The statistics screens in real windows over a league built in code and played through its
// regular season with every box score and log kept: the standings, the team summary and the
// team schedule from the Simulation window, the individual and team statistics from the
// Almanac. Each screen shows as the model draws it and answers its keys; the schedule opens a
// played game's box score and log in the viewer. Screenshots go to the shot folder.
#include <gtest/gtest.h>

#include <string>

#include "app/AlmanacDlg.h"
#include "app/LeagueServices.h"
#include "app/ShellFixture.h"
#include "app/SimulationDlg.h"
#include "history/IndividualStatsDlg.h"
#include "history/SeasonStatsDlg.h"
#include "history/StandingsDlg.h"
#include "history/TeamScheduleDlg.h"
#include "history/TeamStatsDlg.h"
#include "history/TeamSummaryDlg.h"
#include "league/Random.h"
#include "platform/RichEdit.h"
#include "platform/wx/WxBackend.h"
#include "season/WeekDriver.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// Takes the whole screen, not one window, so a step calls it before the key or click that closes
// the dialog.
void Shoot(const char* name) { wxui::CaptureScreen().SaveFile(ShotPath(name), wxBITMAP_TYPE_PNG); }

// The test body reads its league through View(), so BuildAndPlay() has to come first: it fills the
// view's blocks, plays the stages and then shows the league as loaded.
class HistoryGui : public ShellGuiTest {
protected:
    // A new league as New Game builds it, every game's box score and log kept, its regular
    // season played without watching.
    void BuildAndPlay() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240612));
        // These settings go in before the first stage is played. The schedule step later needs a
        // row that has both a box score and a log.
        view.m_blocks.settings->SetGameLogs(2);
        view.m_blocks.settings->SetBoxScores(2);
        view.m_blocks.settings->SetShowGamesMode(0);
        view.m_logic.Attach(view.m_blocks);
        CWeekDriver driver(view.m_logic);
        driver.PrepareIfNeeded();
        // Taken after the league is built, since the state block belongs to that league. The loop
        // below rereads Stage() through it and relies on PlayStage() to move it on; the last
        // regular stage is itself played, because the test is <=.
        LeagueState& state = *view.m_blocks.state;
        while (state.Stage() <= kStageLastRegular) ASSERT_TRUE(driver.PlayStage());
        // The phase is set by hand once the loop has passed the last regular stage, and before the
        // windows are told of the league.
        state.SetPhase(kPhaseAfterDeadline);
        ShowLeagueLoaded(view);
    }
};

// The steps are queued first and run later, while PumpUntil() turns the event loop. Each check
// copies what it saw into the locals, because the dialogs are gone by the time the expectations at
// the end compare them.
TEST_F(HistoryGui, EveryScreenShowsTheSeasonAndTheScheduleOpensAPlayedGame) {
    BuildAndPlay();
    // An ASSERT inside BuildAndPlay() leaves only that method. Without this line the test would go
    // on with a league half built or half played.
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    CSimulationDlg& sim = *view.m_pSimulation;
    CAlmanacDlg& almanac = *view.m_pAlmanac;
    double seasonMatch = 0;
    int seasonGames = 0;
    double standingsMatch = 0, summaryMatch = 0, scheduleMatch = 0, individualMatch = 0, teamMatch = 0;
    std::string standingsCaption, viewerBox, viewerLog, boxTitle, logTitle;
    int standingsRows = 0, scheduleRows = 0, individualRows = 0, teamRows = 0, lastTeamRow = -1;
    int categoryAfterKey = 0;
    // Set when the schedule opens and used until Escape closes it. It stays valid in between
    // because the two viewers open over a schedule that remains open.
    CTeamScheduleDlg* schedule = nullptr;
    // -1 means no row has been found yet; it both keeps the search going and fails the schedule
    // check.
    int playedRow = -1;
    GuiScript script;
    // A failed step can leave dialogs open, and their modal loops would keep the test from ending.
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "View Full Standings opens the standings", [&] { sim.RunCommand(CSimulationDlg::kFullStandings); },
            OnScreen<CStandingsDlg>)
        .Then("the standings show every division as the model draws them", nullptr,
              [&] {
                  CStandingsDlg* d = ShownDialog<CStandingsDlg>();
                  standingsCaption = d->GetWindowText();
                  // A check is repeated until it holds, so the count starts afresh each time.
                  // Otherwise a second look at 32 rows would make 64.
                  standingsRows = 0;
                  for (CMarrList& l : d->m_lists) standingsRows += l.GetItemCount();
                  // Only the first list is compared with the screen; the others just add to the
                  // row count.
                  standingsMatch = MatchWithModel(wxui::CaptureScreen(), &d->m_lists[0]);
                  return standingsMatch > 0.99;
              })
        .Then(
            "Escape closes them",
            [&] {
                Shoot("history-standings.png");
                SendKey(ShownDialog<CStandingsDlg>(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [&] { return !ShownDialog<CStandingsDlg>(); })
        .Then(
            "View Team Summary opens the user's team's summary", [&] { sim.RunCommand(CSimulationDlg::kTeamSummary); },
            OnScreen<CTeamSummaryDlg>)
        .Then("the summary shows as the model draws it", nullptr,
              [&] {
                  CTeamSummaryDlg* d = ShownDialog<CTeamSummaryDlg>();
                  summaryMatch = MatchWithModel(wxui::CaptureScreen(), &d->m_lstRanks);
                  return summaryMatch > 0.99;
              })
        .Then(
            "Exit closes it",
            [&] {
                Shoot("history-team-summary.png");
                Click(CentreOf(ShownDialog<CTeamSummaryDlg>()->GetDlgItem(IDOK)));
            },
            [&] { return !ShownDialog<CTeamSummaryDlg>(); })
        .Then(
            "View Schedules opens the user's schedule", [&] { sim.RunCommand(CSimulationDlg::kSchedules); },
            OnScreen<CTeamScheduleDlg>)
        .Then("the schedule shows the played games", nullptr,
              [&] {
                  schedule = ShownDialog<CTeamScheduleDlg>();
                  scheduleRows = schedule->m_list.GetItemCount();
                  // Stops at the first row with both texts, since the next steps click both glyphs
                  // of one row. A repeated check keeps the row already found.
                  for (size_t i = 0; i < schedule->Rows().size() && playedRow < 0; ++i)
                      if (schedule->Rows()[i].box.found && schedule->Rows()[i].log.found)
                          playedRow = static_cast<int>(i);
                  scheduleMatch = MatchWithModel(wxui::CaptureScreen(), &schedule->m_list);
                  return scheduleMatch > 0.99 && playedRow >= 0;
              })
        .Then(
            "a click on the box glyph opens the box score",
            [&] {
                Shoot("history-schedule.png");
                // The titles are copied before either viewer opens, to be compared later with the
                // captions the viewers show.
                boxTitle = schedule->Rows()[static_cast<size_t>(playedRow)].box.title;
                logTitle = schedule->Rows()[static_cast<size_t>(playedRow)].log.title;
                Click(CellPoint(schedule->m_list, playedRow, CTeamScheduleDlg::kColBox));
            },
            OnScreen<CGameTextDlg>)
        .Then(
            "Escape closes the viewer",
            [&] {
                // The caption has to be read before the key is sent, while the viewer still
                // exists.
                viewerBox = ShownDialog<CGameTextDlg>()->GetWindowText();
                Shoot("history-box-score.png");
                SendKey(ShownDialog<CGameTextDlg>(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [&] { return !ShownDialog<CGameTextDlg>(); })
        .Then(
            "a click on the log glyph opens the log",
            [&] { Click(CellPoint(schedule->m_list, playedRow, CTeamScheduleDlg::kColLog)); }, OnScreen<CGameTextDlg>)
        .Then(
            "Exit closes the viewer and Escape the schedule",
            [&] {
                viewerLog = ShownDialog<CGameTextDlg>()->GetWindowText();
                Click(CentreOf(ShownDialog<CGameTextDlg>()->GetDlgItem(IDOK)));
            },
            [&] { return !ShownDialog<CGameTextDlg>(); })
        .Then(
            "", [&] { SendKey(schedule, WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return !ShownDialog<CTeamScheduleDlg>(); })
        .Then(
            "a player's games of the season open",
            [&] {
                const LeagueBlocks& b = view.m_blocks;
                // Finds the player of team 0 with the most pass attempts, someone likely to have
                // played most weeks. The comparison is strict, so a tie keeps the lower index:
                // totals of 0, 310, 520 and 520 within the team give index 2.
                size_t passer = 0;
                for (size_t i = 0; i < b.players.size(); ++i)
                    if (b.players[i].Team() == 0 &&
                        b.players[i].SeasonTotal(kStatPassAttempts) > b.players[passer].SeasonTotal(kStatPassAttempts))
                        passer = i;
                // A local is enough here, because DoModal() returns only when the dialog closes.
                // The check below and the step that sends Return therefore run while this action
                // is still inside that call.
                CSeasonStatsDlg games;
                games.FillInputs(view.m_blocks, view.m_blocks.colours.get());
                games.m_strPlayerName = "Season Passer";
                games.m_nPlayer = static_cast<int>(passer);
                games.m_nYear = view.m_blocks.state->Year();
                games.DoModal();
            },
            [&] {
                CSeasonStatsDlg* d = ShownDialog<CSeasonStatsDlg>();
                // The check can run before the dialog is up, so a null or a window not yet shown
                // means look again, not failure.
                if (!d || !wxui::WindowOf(d)->IsShownOnScreen()) return false;
                seasonGames = d->m_list.GetItemCount();
                seasonMatch = MatchWithModel(wxui::CaptureScreen(), &d->m_list);
                return seasonMatch > 0.99;
            })
        .Then(
            "Return closes them",
            [&] {
                Shoot("history-season-games.png");
                // Goes to whatever holds the focus, not to the dialog itself, so it also shows
                // that the focus lies where Return closes the dialog.
                SendKey(CWnd::GetFocus(), WXK_RETURN);
            },
            [&] { return !ShownDialog<CSeasonStatsDlg>(); })
        .Then(
            "Individual Statistics opens from the Almanac", [&] { almanac.RunCommand(CAlmanacDlg::kIndividualStats); },
            OnScreen<CIndividualStatsDlg>)
        .Then(
            "Alt+D shows the defence", [&] { AltKey(ShownDialog<CIndividualStatsDlg>(), 'D'); },
            [&] { return ShownDialog<CIndividualStatsDlg>()->Category() == kCategoryDefense; })
        .Then("the page shows as the model draws it", nullptr,
              [&] {
                  CIndividualStatsDlg* d = ShownDialog<CIndividualStatsDlg>();
                  categoryAfterKey = d->Category();
                  individualRows = d->m_list.GetItemCount();
                  individualMatch = MatchWithModel(wxui::CaptureScreen(), &d->m_list);
                  return individualMatch > 0.99;
              })
        .Then(
            "Escape closes it",
            [&] {
                Shoot("history-individual-stats.png");
                SendKey(ShownDialog<CIndividualStatsDlg>(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [&] { return !ShownDialog<CIndividualStatsDlg>(); })
        .Then(
            "Team Statistics opens from the Almanac", [&] { almanac.RunCommand(CAlmanacDlg::kTeamStats); },
            OnScreen<CTeamStatsDlg>)
        .Then(
            "a click on a heading sorts it",
            [&] {
                CTeamStatsDlg* d = ShownDialog<CTeamStatsDlg>();
                CRect r;
                // The rectangle is in the header's own coordinates, so its middle is turned into a
                // screen point before the click. A heading from 100 to 160 is pressed at 130.
                // Index 2 is the third column.
                d->m_list.GetHeaderCtrl()->GetItemRect(2, &r);
                Click(ScreenPoint(d->m_list.GetHeaderCtrl(), CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
            },
            [&] { return ShownDialog<CTeamStatsDlg>()->SortColumn() == 2; })
        .Then("the totals stay last and the list shows as the model draws it", nullptr,
              [&] {
                  CTeamStatsDlg* d = ShownDialog<CTeamStatsDlg>();
                  teamRows = d->m_list.GetItemCount();
                  // The item data tells which entry a row holds wherever sorting puts it. With 33
                  // rows this reads row 32, after the sort.
                  lastTeamRow = static_cast<int>(d->m_list.GetItemData(teamRows - 1));
                  teamMatch = MatchWithModel(wxui::CaptureScreen(), &d->m_list);
                  return teamMatch > 0.99;
              })
        .Then(
            "Escape closes it",
            [&] {
                Shoot("history-team-stats.png");
                SendKey(ShownDialog<CTeamStatsDlg>(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [&] { return !ShownDialog<CTeamStatsDlg>(); });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    // An ASSERT, so that a failed script is reported by its step and not by a string of
    // expectations on values never filled in.
    ASSERT_EQ(script.Failure(), "") << "season games " << seasonMatch;

    const int year = view.m_blocks.state->Year();
    EXPECT_EQ(standingsCaption, std::to_string(year) + " Regular Season Standings");
    EXPECT_EQ(standingsRows, 32);
    EXPECT_EQ(scheduleRows, 17);
    EXPECT_EQ(viewerBox, boxTitle);
    EXPECT_EQ(viewerLog, logTitle);
    // A lower bound, which leaves room for weeks the passer missed.
    EXPECT_GE(seasonGames, 14) << "the passer's games";
    EXPECT_EQ(categoryAfterKey, kCategoryDefense);
    EXPECT_GT(individualRows, 32);
    // One row for each of the 32 teams and one for the totals.
    EXPECT_EQ(teamRows, 33);
    EXPECT_EQ(lastTeamRow, TeamStats::kTotalsRow);
}

}  // namespace
