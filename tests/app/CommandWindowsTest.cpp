// The five command windows over a small league, and the rules they apply.
#include <functional>

#include "ShellFixture.h"
#include "app/AboutDlg.h"
#include "app/AlmanacDlg.h"
#include "app/DebugWordDlg.h"
#include "app/EmailDlg.h"
#include "app/GameOptionsDlg.h"
#include "app/GameOptionsListDlg.h"
#include "app/RosterCommandsDlg.h"
#include "app/SecretCodeDlg.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "franchise/FranchiseValuesDlg.h"
#include "history/TeamScheduleDlg.h"
#include "league/UniverseFiles.h"
#include "platform/Shell.h"
#include "platform/ToolBar.h"

namespace {
// Fixture for the tests that need an open league: SetUp starts the program and loads the small
// league, so a test body can change the phase, stage or settings through view->m_blocks at once.
// After such a change the tests open the window or call its fill method again before reading rows,
// because the rows hold the text of the last fill.
class LeagueShellTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // steps below would still run in a skipped test.
        if (IsSkipped()) return;
        Register();
        // A failed ASSERT leaves SetUp with view still null; googletest then does not run the test
        // body, so the tests use view without checking it.
        ASSERT_EQ(Start(), -1);
        view = View();
        LoadSmallLeague();
    }
    // Puts one mail in the league through a temporary logic object attached to the view's blocks.
    // PostMail takes no arguments and works on what ComposeMail left in that object, so the two
    // calls must keep this order and share one object. hasAction goes into two of the seven values
    // and also decides whether the mail has a button caption.
    void Post(const char* subject, int hasAction = 0) {
        CLeagueLogic logic;
        logic.Attach(view->m_blocks);
        const int values[7] = {0, hasAction, hasAction, 5, 1, -1, -1};
        logic.ComposeMail("Owner", subject, "Body text", hasAction ? "View Trade" : "", values);
        logic.PostMail();
    }
    CFootball* view = nullptr;
};
}  // namespace

TEST_F(LeagueShellTest, AllFiveWindowsShowTheirContents) {
    Post("First");
    Post("Second");
    // Idle processing is where an MFC-style program updates its toolbar buttons, so it has to run
    // before the buttons are asked whether they are enabled.
    app->OnIdle(0);
    CToolBar& bar = Frame()->m_wndToolBar;
    for (UINT id : {ID_ROSTER_COMMANDS, ID_SIMULATION_COMMANDS, ID_EMAIL_WINDOW, ID_RECORD_BOOK, ID_GAME_COMMANDS}) {
        EXPECT_TRUE(bar.IsButtonEnabled(id)) << id;
        EXPECT_TRUE(bar.PressButton(id)) << id;
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(view->CommandWindow(i)->IsWindowVisible()) << i;

    CMarrList& roster = view->m_pRosterCommands->m_list;
    // ASSERT, not EXPECT, because the lines below read rows up to 44, the last of the 45.
    ASSERT_EQ(roster.GetItemCount(), 45);
    EXPECT_EQ(roster.GetItemText(0, 0), "View Rosters");
    EXPECT_EQ(roster.GetItemText(44, 0), "Defensive Game Plan - Inside Opponent's 6");
    EXPECT_EQ(roster.GetItemImage(0), 111);
    EXPECT_EQ(roster.GetItemImage(8), 115);

    CSimulationDlg& sim = *view->m_pSimulation;
    ASSERT_EQ(sim.m_lstCommands.GetItemCount(), 7);
    EXPECT_EQ(sim.m_lstCommands.GetItemText(0, 0), "Simulate Games");
    LVCOLUMN col;
    char heading[80] = {};
    // With LVCF_TEXT the control copies only the heading into the caller's buffer, at most
    // cchTextMax characters with the terminator. Both lists share this one buffer, so each heading
    // is compared before the next GetColumn overwrites it.
    col.mask = LVCF_TEXT;
    col.pszText = heading;
    col.cchTextMax = sizeof heading;
    sim.m_lstLastStage.GetColumn(0, &col);
    EXPECT_STREQ(heading, "Welcome to the 2024 season");
    sim.m_lstThisStage.GetColumn(0, &col);
    EXPECT_STREQ(heading, "Exhibition Week 1, 2024");
    // A stage without games still gets one row, which holds this text instead of a game.
    EXPECT_EQ(sim.m_lstThisStage.GetItemText(0, 0), "No Games Scheduled");

    CMarrList& almanac = view->m_pAlmanac->m_list;
    ASSERT_EQ(almanac.GetItemCount(), 25);
    EXPECT_EQ(almanac.GetItemText(0, 0), "Individual Statistics");
    // The ## prefix marks a closed entry. The small league is in its first season, so the bowl
    // winners, which need a second season record, and the hall of fame, which needs a sixth, both
    // carry it.
    EXPECT_EQ(almanac.GetItemText(4, 0), "##Quorvane Bowl Winners");
    EXPECT_EQ(almanac.GetItemText(18, 0), "##Hall of Fame");

    CEmailDlg& mail = *view->m_pEmail;
    ASSERT_EQ(mail.m_list.GetItemCount(), 2);
    EXPECT_EQ(mail.m_list.GetItemText(0, 0), "First");
    EXPECT_TRUE(mail.m_btnDelete.IsWindowEnabled());
    // Post was called without an action, so the mail has an empty caption and its action button
    // stays disabled, while Delete works for any mail shown.
    EXPECT_FALSE(mail.m_btnAction.IsWindowEnabled());
    // Stops the test on an empty pane, because the next lines index the first run.
    ASSERT_FALSE(mail.m_pane.GetRuns().empty());
    EXPECT_EQ(mail.m_pane.GetRuns()[0].text, "From: Owner\r\n\r\n");
    EXPECT_TRUE(mail.m_pane.GetRuns()[0].bold);
    EXPECT_TRUE(mail.m_pane.IsCaretHidden()) << "the read-only pane shows a caret";

    EXPECT_EQ(view->m_pGameOptionsList->m_list.GetItemCount(), 4);
}

// Compares two answers to the same question in two phases: the ## mark in the row text and the
// refusal that a command gives. OnRosterCommands is called after each SetPhase so that the rows
// are filled for the new phase.
TEST_F(LeagueShellTest, RosterCommandsFollowThePhaseAndTheActiveRoster) {
    CRosterCommandsDlg& w = *view->m_pRosterCommands;
    view->m_blocks.state->SetPhase(kPhaseAfterDeadline);
    view->OnRosterCommands();
    EXPECT_EQ(w.m_list.GetItemText(5, 0), "##Execute Trades");
    EXPECT_EQ(w.m_list.GetItemText(8, 0), "Depth Chart - Backfield");
    EXPECT_EQ(w.Refusal(CRosterCommandsDlg::kTrades).title, "Trading Access");
    EXPECT_FALSE(w.Refusal(CRosterCommandsDlg::kRosters));
    // No players at all: every group is short, listed in group order.
    const CommandRefusal shortage = w.Refusal(CRosterCommandsDlg::kFirstDepthChart + 1);
    EXPECT_EQ(shortage.title, "Depth Chart Error");
    // 48 characters reach into the second group's name, which is enough to check the opening
    // words, the required numbers and the group order without spelling out the whole list.
    EXPECT_EQ(shortage.text.substr(0, 48), "You need at least 3 quarterbacks, 3 running back");

    // Free agency turns the picture round: trades open, while depth charts, game plans and
    // formations close.
    view->m_blocks.state->SetPhase(kPhaseFreeAgency);
    view->OnRosterCommands();
    EXPECT_EQ(w.m_list.GetItemText(5, 0), "Execute Trades");
    EXPECT_FALSE(w.Refusal(CRosterCommandsDlg::kTrades));
    EXPECT_EQ(w.m_list.GetItemText(20, 0), "##Offensive Game Plan - Fourth Quarter Lead");
    EXPECT_EQ(w.Refusal(CRosterCommandsDlg::kFirstOffensivePlan + 2).title, "Game Plan Access");
    // The roster is still empty, yet the title is now "Depth Chart Access" and no longer "Depth
    // Chart Error": the phase is tested before the players are counted, so a closed phase hides
    // the shortage.
    EXPECT_EQ(w.Refusal(CRosterCommandsDlg::kFirstDepthChart + 1).title, "Depth Chart Access");
    EXPECT_EQ(w.Refusal(CRosterCommandsDlg::kFirstPersonnel + 2).title, "Formation Access");
}

// A command whose screen has not landed is drawn greyed and a click on it does nothing, not
// even its refusal; the landed ones (Simulate Games, Edit Global Options) stay as they were.
TEST_F(LeagueShellTest, CommandsWithoutTheirScreenAreGreyedAndInert) {
    view->m_blocks.state->SetPhase(kPhaseFreeAgency);  // trades allowed, game plans refused
    // All windows start hidden, so the button presses below open them in the phase just set.
    for (int i = 0; i < 5; ++i) view->CommandWindow(i)->ShowWindow(SW_HIDE);
    app->OnIdle(0);
    CToolBar& bar = Frame()->m_wndToolBar;
    for (UINT id : {ID_ROSTER_COMMANDS, ID_SIMULATION_COMMANDS, ID_RECORD_BOOK, ID_GAME_COMMANDS})
        EXPECT_TRUE(bar.PressButton(id)) << id;
    // Ties a window to its list, to the control id a click needs and to the class's own IsBuilt
    // rule, so that one loop can check four unrelated classes. The mail window is not in the table
    // because its rows are mails, not commands.
    struct Window {
        CCommandWindow* window;
        CMarrList* list;
        int listId;
        std::function<bool(int)> built;
    };
    const Window windows[] = {
        {view->m_pRosterCommands, &view->m_pRosterCommands->m_list, CRosterCommandsDlg::IDC_LIST,
         CRosterCommandsDlg::IsBuilt},
        {view->m_pSimulation, &view->m_pSimulation->m_lstCommands, CSimulationDlg::IDC_COMMANDS,
         CSimulationDlg::IsBuilt},
        {view->m_pAlmanac, &view->m_pAlmanac->m_list, CAlmanacDlg::IDC_LIST, CAlmanacDlg::IsBuilt},
        {view->m_pGameOptionsList, &view->m_pGameOptionsList->m_list, CGameOptionsListDlg::IDC_LIST,
         CGameOptionsListDlg::IsBuilt},
    };
    int unbuilt = 0;
    for (const Window& w : windows) {
        for (int row = 0; row < w.list->GetItemCount(); ++row) {
            const bool built = w.built(row);
            // LVIS_CUT is the list control's state for a dimmed item, used here as the grey mark.
            // It must be set exactly when the command is not built, so a built row that is greyed
            // fails as well.
            EXPECT_EQ(w.list->GetItemState(row, LVIS_CUT) == LVIS_CUT, !built) << w.window->GetWindowText() << row;
            if (built) continue;
            ++unbuilt;
            // Free agency refuses some commands, so a click that got past the grey state on one of
            // those would leave a refusal message for the check after the loop to find.
            headless::ClickRow(*w.window, w.listId, row);
        }
    }
    // Every command of the four windows has its screen now: none is greyed.
    EXPECT_EQ(unbuilt, 0);
    // The streamed title is evaluated only when the check fails, which means there is at least one
    // message to index.
    EXPECT_TRUE(headless::Messages().empty()) << headless::Messages()[0].title;
    EXPECT_TRUE(CSimulationDlg::IsBuilt(CSimulationDlg::kSimulateGames));
    EXPECT_TRUE(CGameOptionsListDlg::IsBuilt(CGameOptionsListDlg::kGlobalOptions));
}

TEST(RosterCommandRules, DepthChartShortageText) {
    // Each count equals the minimum for its group with the second argument false, so one player
    // fewer in any of them is a shortage. Groups start at index 1; the zero at index 0 is not
    // reported.
    int counts[17] = {0, 3, 3, 2, 2, 4, 2, 3, 3, 1, 1, 3, 3, 2, 3, 4, 3};
    EXPECT_EQ(CRosterCommandsDlg::DepthChartShortage(counts, false), "");
    // A 3-4 front needs one inside linebacker more and one defensive tackle less.
    EXPECT_EQ(CRosterCommandsDlg::DepthChartShortage(counts, true),
              "You need at least 3 inside linebackers on your roster. Please add or activate players before "
              "adjusting your depth chart.");
    // Quarterbacks drop from 3 to 2 and cornerbacks from 4 to 3. The message gives the number
    // required, 3 and 4, not the number missing, and joins the groups with commas in index order.
    counts[1] = 2;
    counts[15] = 3;
    EXPECT_EQ(CRosterCommandsDlg::DepthChartShortage(counts, false),
              "You need at least 3 quarterbacks, 4 cornerbacks on your roster. Please add or activate players "
              "before adjusting your depth chart.");
    int none[17] = {};
    const std::string all = CRosterCommandsDlg::DepthChartShortage(none, false);
    // With all groups at zero the list is as long as it gets for this front, and the whole message
    // must still stay under 511 characters.
    EXPECT_LT(all.size(), 511u);
    EXPECT_NE(all.find("least 3 quarterbacks, 3 running backs, 2 fullbacks"), std::string::npos);
    EXPECT_NE(all.find(", 3 safeties on your roster."), std::string::npos);
}

// The rule needs only a command and a phase, so no league is loaded. The rows test both sides of
// the boundaries: trades close after the deadline and open again in free agency, so they are not
// one unbroken range of phases, while depth charts and plans are.
TEST(RosterCommandRules, AvailabilityByPhase) {
    struct Case {
        int command, phase;
        bool available;
    };
    using D = CRosterCommandsDlg;
    const Case cases[] = {
        // Trades: the preseason, the season before the deadline, free agency and before camp.
        {D::kTrades, kPhasePreseason, true},
        {D::kTrades, kPhaseRegularSeason, true},
        {D::kTrades, kPhaseAfterDeadline, false},
        {D::kTrades, kPhaseEndSeason, false},
        {D::kTrades, kPhaseFreeAgency, true},
        {D::kTrades, kPhaseBeforeTrainingCamp, true},
        {D::kFirstDepthChart, kPhaseAfterDeadline, true},
        {D::kFirstDepthChart, kPhaseEndSeason, false},
        {D::kLastDefensivePlan, kPhasePreseason, true},
        // Depth charts and plans from the preseason to the end of the season; the rest always.
        {D::kLastDefensivePlan, kPhaseCareerOver, false},
        {D::kRosters, kPhaseCareerOver, true},
        {D::kDraftOrder, kPhaseBeforeFreeAgency, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CRosterCommandsDlg::IsAvailable(c.command, c.phase), c.available) << c.command << "/" << c.phase;
}

// The arguments are the entry, the number of season records and the first award's player. The
// pairs sit on the boundaries: 1 and 2 records for the bowl winners, 5 and 6 for the hall of fame.
// Season awards have a second way to open: with one record, a first award of 0 keeps them closed
// and 17 opens them.
TEST(AlmanacRules, FirstSeasonAndHallOfFame) {
    EXPECT_FALSE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kBowlWinners, 1, 0));
    EXPECT_TRUE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kBowlWinners, 2, 0));
    EXPECT_FALSE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kSeasonAwards, 1, 0));
    EXPECT_TRUE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kSeasonAwards, 1, 17));  // awards given before the rollover
    EXPECT_FALSE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kHallOfFame, 5, 0));
    EXPECT_TRUE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kHallOfFame, 6, 0));
    EXPECT_TRUE(CAlmanacDlg::IsAvailable(CAlmanacDlg::kIndividualStats, 1, 0));
}

TEST_F(LeagueShellTest, AlmanacRefusesFirstSeasonListsWithTheirMessages) {
    view->OnRecordBook();
    CAlmanacDlg& almanac = *view->m_pAlmanac;
    const CommandRefusal legends = almanac.Refusal(CAlmanacDlg::kLegendOfGame);
    EXPECT_EQ(legends.title, "Legends Unavailable");
    EXPECT_EQ(legends.text, "Legend of the Game Lists are not available until you have finished your first season.");
    EXPECT_EQ(almanac.Refusal(CAlmanacDlg::kHallOfFame).title, "Hall of Fame Unavailable");
    // A CommandRefusal tests false when the command may run, so open entries have no title or text
    // to compare.
    EXPECT_FALSE(almanac.Refusal(CAlmanacDlg::kIndividualStats));
    EXPECT_FALSE(almanac.Refusal(CAlmanacDlg::kFranchiseValue));
}

TEST_F(LeagueShellTest, AlmanacFranchiseValuesRowOpensThatTeamsSchedule) {
    view->OnRecordBook();
    // Both start at -1 so that a script that never ran is noticed: two untouched values would be
    // equal, and only the ASSERT_GE below tells that case from a real match.
    int listed = -1, opened = -1;
    // Both scripts are set up before RunCommand, because a modal dialog does not return until it
    // is ended. The first drives the franchise values window, whose row click opens the schedule
    // that the second one reads and closes; only then does the first reach its own End.
    headless::Driver values;
    values.Do([&listed](CWnd& w) {
              auto* list = static_cast<CListCtrl*>(w.GetDlgItem(CFranchiseValuesDlg::IDC_TEAMS));
              // The row's item data holds the team number, so the check does not depend on how the
              // rows are sorted.
              listed = static_cast<int>(list->GetItemData(1));
          })
        .ClickRow(CFranchiseValuesDlg::IDC_TEAMS, 1)
        .End(IDOK);
    headless::Driver schedule;
    schedule.Do([&opened](CWnd& w) { opened = static_cast<CTeamScheduleDlg&>(w).m_nTeam; }).End(IDOK);
    view->m_pAlmanac->RunCommand(CAlmanacDlg::kFranchiseValue);
    ASSERT_GE(listed, 0);
    EXPECT_EQ(opened, listed);
}

TEST_F(LeagueShellTest, SimulationListsTheDivisionsGamesOnceEach) {
    LeagueBlocks& b = view->m_blocks;
    const int user = 3;
    // Takes the first other team in the same conference and division as team 3; the loop ends as
    // soon as one is found.
    int rival = -1;
    for (int t = 0; t < 32 && rival < 0; ++t)
        if (t != user && b.settings->Conference(t) == b.settings->Conference(user) &&
            b.settings->Division(t) == b.settings->Division(user))
            rival = t;
    ASSERT_GE(rival, 0);
    ScheduleEntry& mine = b.schedule[static_cast<size_t>(ScheduleEntry::Index(user, 0))];
    ScheduleEntry& theirs = b.schedule[static_cast<size_t>(ScheduleEntry::Index(rival, 0))];
    // Gives each team's first entry an opponent number outside 0-31, so that no other game is
    // listed. This has to come before the two SetOpponent calls below, since mine and theirs refer
    // to entries in the same schedule and would be overwritten.
    for (int t = 0; t < 32; ++t) b.schedule[static_cast<size_t>(ScheduleEntry::Index(t, 0))].SetOpponent(999);
    mine.SetOpponent(rival);
    theirs.SetOpponent(user);
    // A game is stored twice, once for each team, and the two sites must be opposite. The
    // lower-numbered team gets 1 and is the visitor: with a rival 5, team 3 gets 1 and the row
    // reads team 3 "at" team 5; with a rival 1, team 3 gets 0 and the row reads team 1 "at" team
    // 3.
    mine.SetSite(user < rival ? 1 : 0);
    theirs.SetSite(user < rival ? 0 : 1);
    view->OnSimulationCommands();
    CSimulationDlg& sim = *view->m_pSimulation;
    ASSERT_EQ(sim.m_lstThisStage.GetItemCount(), 1);
    const std::string low = sim.TeamLabel(std::min(user, rival)), high = sim.TeamLabel(std::max(user, rival));
    EXPECT_EQ(sim.m_lstThisStage.GetItemText(0, 0), "**" + low + " at " + high);
    // A tie shows the higher-numbered team first.
    for (ScheduleEntry* e : {&mine, &theirs}) {
        e->SetGrade(150);
        e->SetPointsFor(17);
        e->SetPointsAgainst(17);
    }
    // Moving on one stage turns the week just scored into the last stage, so the same game now
    // appears in the other list, with its score.
    b.state->SetStage(kStageFirstExhibition + 1);
    sim.FillLists();
    EXPECT_EQ(sim.m_lstLastStage.GetItemText(0, 0), "**" + high + " 17, " + low + " 17");
}

// After the championship the stage just played shows the bowl game only while the phase is
// still the one the scoreboard left; every fill once the season has ended (a save's refresh
// among them) greets the season instead.
TEST_F(LeagueShellTest, SimulationShowsTheBowlUntilTheSeasonHasEnded) {
    LeagueState& s = *view->m_blocks.state;
    s.SetStage(kStageSeasonComplete);
    view->OnSimulationCommands();
    CSimulationDlg& sim = *view->m_pSimulation;
    LVCOLUMN col;
    char heading[80] = {};
    col.mask = LVCF_TEXT;
    col.pszText = heading;
    col.cchTextMax = sizeof heading;
    // Empties the buffer first, so that a GetColumn that fails gives an empty string and not the
    // heading of the previous call.
    auto header = [&](CMarrList& list) {
        heading[0] = '\0';
        list.GetColumn(0, &col);
        return std::string(heading);
    };
    // The stage stays the same in both cases, so the phase alone decides what the last-stage list
    // shows. The this-stage list must not react to it.
    struct Case {
        int phase;
        const char* lastStage;
        int lastRows;
    } cases[] = {{kPhaseAfterDeadline, "Quorvane Bowl, 2024", 1}, {kPhaseEndSeason, "Welcome to the 2024 season", 0}};
    for (const Case& c : cases) {
        s.SetPhase(c.phase);
        sim.FillLists();
        EXPECT_EQ(header(sim.m_lstLastStage), c.lastStage) << c.phase;
        EXPECT_EQ(sim.m_lstLastStage.GetItemCount(), c.lastRows) << c.phase;
        EXPECT_EQ(header(sim.m_lstThisStage), "2024 season complete") << c.phase;
        EXPECT_EQ(sim.m_lstThisStage.GetItemCount(), 0) << c.phase;
    }
}

// Regular-season weeks are the stage less 5: stage 6 is week 1 and stage 22 is week 17. The
// playoff rounds follow from 23, with the bowl at 26.
TEST(SimulationRules, StageLabelsAndClosedCommands) {
    EXPECT_EQ(CSimulationDlg::StageLabel(1), "Exhibition Week 1");
    EXPECT_EQ(CSimulationDlg::StageLabel(6), "Week 1");
    EXPECT_EQ(CSimulationDlg::StageLabel(22), "Week 17");
    EXPECT_EQ(CSimulationDlg::StageLabel(23), "Wild Card Round");
    EXPECT_EQ(CSimulationDlg::StageLabel(26), "Quorvane Bowl");
    EXPECT_STREQ(CSimulationDlg::CommandText(CSimulationDlg::kScoutingReport, kPhaseBeforeFreeAgency),
                 "##View Scouting Report");
    EXPECT_STREQ(CSimulationDlg::CommandText(CSimulationDlg::kScoutingReport, kPhaseEndSeason), "View Scouting Report");
}

TEST_F(LeagueShellTest, MailNavigationAndDelete) {
    Post("A");
    Post("B");
    Post("C", 1);
    view->OnEmailWindow();
    CEmailDlg& mail = *view->m_pEmail;
    LeagueState& s = *view->m_blocks.state;
    // The three mails fill slots 0 to 2. Setting the slot directly does not touch the window, so
    // FillList is called to bring the buttons and the pane up to date.
    s.SetCurrentMail(2);
    mail.FillList();
    // The offer's caption shows on the button that opens the trade screen.
    EXPECT_EQ(mail.m_btnAction.GetWindowText(), "View Trade");
    EXPECT_TRUE(mail.m_btnAction.IsWindowEnabled());
    EXPECT_FALSE(mail.m_btnNext.IsWindowEnabled());  // no wrap round to an earlier slot
    EXPECT_TRUE(mail.m_btnPrev.IsWindowEnabled());
    headless::Click(mail, CEmailDlg::IDC_PREV);
    EXPECT_EQ(s.CurrentMail(), 1);
    headless::ClickRow(mail, CEmailDlg::IDC_LIST, 0);
    EXPECT_EQ(s.CurrentMail(), 0);
    headless::Click(mail, CEmailDlg::IDC_DELETE);  // the first: the highest becomes current
    EXPECT_EQ(mail.m_list.GetItemCount(), 2);
    // Only slot 0 was emptied; B and C keep slots 1 and 2. The list now has rows 0 and 1, so from
    // here a row number is no longer the same as a slot number.
    EXPECT_EQ(s.CurrentMail(), 2);
}

TEST_F(LeagueShellTest, GlobalOptionsCancelChangesNothingAndOkWritesAndRecolours) {
    UniverseSettings& s = *view->m_blocks.settings;
    view->OnGameCommands();
    const int scheme = s.SchemeIndex();
    {
        // The script has its own scope, so it is gone before the second one is set up for the same
        // dialog.
        headless::Driver options;
        options.Click(CGameOptionsDlg::IDC_LOGS_ALL).SelectCombo(CGameOptionsDlg::IDC_SCHEME, 14).End(IDCANCEL);
        headless::ClickRow(*view->m_pGameOptionsList, CGameOptionsListDlg::IDC_LIST,
                           CGameOptionsListDlg::kGlobalOptions);
    }
    EXPECT_EQ(s.GameLogs(), 0);
    EXPECT_EQ(s.SchemeIndex(), scheme);
    // Must be checked before the dialog is accepted below, because OK writes this file.
    EXPECT_FALSE(Paths::FileExists(UniverseFile("quorv.qgr")));

    headless::Driver options;
    options.Click(CGameOptionsDlg::IDC_LOGS_ALL)
        .Click(CGameOptionsDlg::IDC_AUTOSAVE_YES)
        .SelectCombo(CGameOptionsDlg::IDC_SCHEME, 3)
        .End(IDOK);
    headless::ClickRow(*view->m_pGameOptionsList, CGameOptionsListDlg::IDC_LIST, CGameOptionsListDlg::kGlobalOptions);
    EXPECT_EQ(s.GameLogs(), 2);
    EXPECT_EQ(s.AutoSave(), 1);
    EXPECT_EQ(s.SchemeIndex(), 3);
    // OK also reaches the league state, which holds its own global options beside the settings.
    EXPECT_EQ(view->m_blocks.state->GlobalOption(2), 1);
    // Reads the file into a separate settings object, so the check proves what was written and not
    // what is still in memory.
    auto reread = std::make_unique<UniverseSettings>();
    ASSERT_EQ(ReadGmRecordsFile(UniverseFile("quorv.qgr"), *reread), UniverseFileResult::kOk);
    EXPECT_EQ(reread->SchemeIndex(), 3);
    // The windows repaint in the new scheme.
    CLeagueLogic logic;
    auto colours = std::make_unique<ColorScheme>();
    // Works out the expected colours from the reread settings into a scheme of its own, leaving
    // the view's colours alone so that the two can be compared.
    logic.m_pSettings = reread.get();
    logic.m_pColors = colours.get();
    logic.ApplyColorScheme();
    EXPECT_EQ(view->m_pColors->background, colours->background);
    // The brush is checked as well as the colour value, since a window that kept its old brush
    // would still paint the old background.
    EXPECT_EQ(headless::AskColor(*view->m_pAlmanac).brush->Traits().color, colours->background);
}

TEST_F(ShellTest, OptionsDialogColourButtonsFollowTheScheme) {
    Register();
    ASSERT_EQ(Start(), -1);
    CGameOptionsDlg dlg;
    dlg.m_nSchemeIndex = 3;
    // Elements 15 to 17 hold the red, green and blue of this button's colour. They start at 1, 2,
    // 3 so that the 10, 20, 30 from the picker show as a change, and element 14 must stay 0 to
    // prove that the write did not spill into its neighbour.
    dlg.m_nCustomColors[15] = 1;
    dlg.m_nCustomColors[16] = 2;
    dlg.m_nCustomColors[17] = 3;
    headless::Driver drive;
    // Runs while scheme 3 is still selected, when the button is disabled. Choosing entry 14
    // enables it, so the combo step must come before the click.
    drive.Do([](CWnd& w) { EXPECT_FALSE(w.GetDlgItem(CGameOptionsDlg::IDC_INACTIVE_TEXT_COLOR)->IsWindowEnabled()); })
        .SelectCombo(CGameOptionsDlg::IDC_SCHEME, 14)
        .Click(CGameOptionsDlg::IDC_INACTIVE_TEXT_COLOR)
        .End(IDOK);
    // The colour picker opens from inside the options dialog, so its answer has to be ready before
    // DoModal is called.
    headless::Driver picker;
    picker.ChooseColor(RGB(10, 20, 30));
    dlg.DoModal();
    EXPECT_EQ(dlg.m_bAccepted, 1);
    EXPECT_EQ(dlg.m_nSchemeIndex, 14);
    EXPECT_EQ(dlg.m_nCustomColors[15], 10);
    EXPECT_EQ(dlg.m_nCustomColors[16], 20);
    EXPECT_EQ(dlg.m_nCustomColors[17], 30);
    EXPECT_EQ(dlg.m_nCustomColors[14], 0);
}

TEST(SecretCodes, EffectsOnPlayersAndTeams) {
    LeagueBlocks blocks;
    blocks.NewGame();
    blocks.state->SetTeamCount(32);
    PlayerRecord qb{};
    qb.Clear();
    qb.SetTeam(7);
    qb.SetPositionGroup(kGroupQB);
    qb.SetCurrentPositionExperience(80);
    qb.SetOverall(600);
    qb.SetFutureOverall(500);
    qb[kAttrBreakawaySpeed] = 375;
    qb[kAttrPowerInside] = 425;
    // Links the player to the first quarterback record, the one passed in the fourth list below;
    // Apply must change both records.
    qb.SetQuarterbackIndex(0);
    QuarterbackRecord rec{};
    rec.Clear();
    rec.SetAttribute(QuarterbackRecord::kScreenPasses, 500);
    rec.SetAttribute(QuarterbackRecord::kScrambleFrequency, 500);
    blocks.AppendPlayers({qb}, {}, {}, {rec});
    int team = -1, effect = -1;
    ASSERT_TRUE(CSecretCodeDlg::LookUp("VaxoDrumlek", team, effect));
    EXPECT_EQ(team, 7);
    EXPECT_EQ(effect, 0);
    EXPECT_FALSE(CSecretCodeDlg::LookUp("vaxodrumlek", team, effect));
    ASSERT_TRUE(CSecretCodeDlg::Apply(blocks, 7, CSecretCodeDlg::kRaise));
    const PlayerRecord& p = blocks.players[0];
    // Raise adds 100 to the future rating (500 to 600), inside power (425 to 525) and screen
    // passes (500 to 600), but only 25 to the overall rating. Breakaway speed and scramble
    // frequency stay as they were.
    EXPECT_EQ(p.Overall(), 625);
    EXPECT_EQ(p.FutureOverall(), 600);
    EXPECT_EQ(p[kAttrBreakawaySpeed], 375);
    EXPECT_EQ(p[kAttrPowerInside], 525);
    EXPECT_EQ(blocks.quarterbacks[0].Attribute(QuarterbackRecord::kScreenPasses), 600);
    EXPECT_EQ(blocks.quarterbacks[0].Attribute(QuarterbackRecord::kScrambleFrequency), 500);
    ASSERT_TRUE(CSecretCodeDlg::Apply(blocks, 7, CSecretCodeDlg::kLower));
    EXPECT_EQ(blocks.players[0][kAttrPowerInside], 425);
    // Lower is not the exact reverse of raise: inside power returns to 425, but the overall rating
    // goes from 625 to 545, below the 600 it started with.
    EXPECT_EQ(blocks.players[0].Overall(), 545);
    ASSERT_TRUE(CSecretCodeDlg::Apply(blocks, 7, CSecretCodeDlg::kLoyalty));
    EXPECT_EQ(blocks.teams[7].FanLoyalty(), 100);
    // A team the league does not have changes nothing.
    blocks.state->SetTeamCount(6);
    EXPECT_FALSE(CSecretCodeDlg::Apply(blocks, 7, CSecretCodeDlg::kLoyalty));
}

TEST(DebugWords, ReportsAreCaseSensitiveAndShowZerosForEmptyGroups) {
    LeagueBlocks blocks;
    blocks.NewGame();
    blocks.state->SetTeamCount(32);
    PlayerRecord p{};
    p.Clear();
    // Team 49 is outside the league's 32 teams; the first report counts this player among the
    // rookies. As the only player, his own ratings are the averages.
    p.SetTeam(49);
    p.SetPositionGroup(kGroupRB);
    p.SetOverall(625);
    p.SetFutureOverall(375);
    blocks.AppendPlayers({p}, {}, {}, {});
    CDebugWordDlg::Report r;
    EXPECT_FALSE(CDebugWordDlg::BuildReport("vpolmexa", blocks, r));
    ASSERT_TRUE(CDebugWordDlg::BuildReport("VPolmexa", blocks, r));
    EXPECT_EQ(r.text, "Rookies: eval = 625, fut = 375.\r\n");
    ASSERT_TRUE(CDebugWordDlg::BuildReport("VWobz", blocks, r));
    // The bands are 20 wide: the future rating 375 is the lowest value of 375-394, and the current
    // rating 625 falls in 615-634. Shares come out in thousandths, so one player of one gives
    // 1000.
    EXPECT_NE(r.text.find("375-394: Current % = 0, Future % = 1000.     "), std::string::npos);
    EXPECT_NE(r.text.find("615-634: Current % = 1000, Future % = 0"), std::string::npos);
    ASSERT_TRUE(CDebugWordDlg::BuildReport("VTulQuembix", blocks, r));
    // There are no quarterbacks, so the group must print zeros instead of dividing by a count of
    // zero. The 28th character is the start of the next group.
    EXPECT_EQ(r.text.substr(0, 28), "QB: eval = 0, fut = 0.     R");
    ASSERT_TRUE(CDebugWordDlg::BuildReport("Brevo", blocks, r));
    EXPECT_EQ(r.title, "Stat Summary");
    EXPECT_EQ(r.text.substr(0, 36), "0 for 0 passing, 0.0%, 0 yards.\r\n\r\nY");
}

TEST_F(ShellTest, AboutOpensTheWebPageWithTheDefaultHandler) {
    Register();
    ASSERT_EQ(Start(), -1);
    std::vector<std::string> opened;
    Shell::Launcher old = Shell::SetLauncher([&opened](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    headless::Driver about;
    about.Click(CAboutDlg::kWebSiteId).End(IDOK);
    EXPECT_TRUE(Frame()->m_wndToolBar.PressButton(ID_APP_ABOUT));
    // The old launcher goes back before the ASSERT, because a failed ASSERT returns at once and
    // would leave later tests with a function that refers to this test's local vector.
    Shell::SetLauncher(old);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], CAboutDlg::kWebAddress);
}

// Help opens its page with the desktop's handler; where no program can open it, a message
// says where the page is.
TEST_F(ShellTest, HelpOpensItsPageOrSaysWhereItIs) {
    Register();
    ASSERT_EQ(Start(), -1);
    const std::string page = PathJoin({install, "help", "index.html"});
    for (bool handler : {true, false}) {
        SCOPED_TRACE(handler ? "a handler" : "no handler");
        // Messages pile up over both passes of the loop, so each pass compares with the count at
        // its own start.
        const size_t before = headless::Messages().size();
        std::vector<std::string> opened;
        Shell::Launcher old = Shell::SetLauncher([&opened, handler](const std::string& target) {
            opened.push_back(target);
            return handler;
        });
        EXPECT_TRUE(Frame()->m_wndToolBar.PressButton(ID_HELP_FINDER));
        Shell::SetLauncher(old);
        // The page is tried exactly once in both passes; the launcher's false result is what leads
        // to the message.
        EXPECT_EQ(opened, std::vector<std::string>{page});
        if (handler) {
            EXPECT_EQ(headless::Messages().size(), before);
        } else {
            ASSERT_EQ(headless::Messages().size(), before + 1);
            EXPECT_EQ(headless::Messages().back().title, "Help");
            EXPECT_NE(headless::Messages().back().text.find(page), std::string::npos);
        }
    }
}
