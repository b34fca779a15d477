// What the team-plan screens share: every template keeps its controls inside the dialog and
// apart from each other; Roster Commands opens each screen for its command; the known
// formations list; and a depth chart set through its screen is the one the next game plays.
#include <memory>

#include "TeamPlanFixture.h"
#include "ai/DepthChartWords.h"
#include "app/PlayerReportScreens.h"
#include "app/RosterCommandsDlg.h"
#include "engine/GameWindowDlg.h"
#include "season/WeekDriver.h"
#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/DepthChartDefensiveFrontDlg.h"
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"
#include "teamplan/DepthChartSecondaryDlg.h"
#include "teamplan/FormationUseDlg.h"
#include "teamplan/KnownFormationsDlg.h"
#include "teamplan/MiscTendenciesDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"
#include "teamplan/PersonnelIFormationsDlg.h"
#include "teamplan/PersonnelMiscFormationsDlg.h"
#include "teamplan/PersonnelProFormationsDlg.h"
#include "teamplan/PersonnelSingleBackFormationsDlg.h"
#include "teamplan/PersonnelStrongFormationsDlg.h"
#include "teamplan/PersonnelWeakFormationsDlg.h"
#include "tools/autoplay/AutoplayLeague.h"

namespace {

// Controls outside the dialog, or over another control (group boxes hold others and are left
// out; a drop-down counts with its closed height).
std::vector<std::string> TemplateFaults(const DialogTemplate& t) {
    std::vector<std::string> faults;
    std::vector<std::pair<DlgRect, std::string>> placed;
    // Each control is compared only with those placed before it, so an overlapping pair is
    // reported once, under the name of the later control.
    for (const DlgControl& c : t.controls) {
        DlgRect r = c.rect;
        if (c.kind == Ctl::ComboBox) r.cy = 12;
        const std::string name = std::to_string(c.id) + " \"" + c.text + "\"";
        // An edge that lies exactly on the dialog's border passes, since only a coordinate below
        // zero or a far edge beyond the width or height counts.
        if (r.x < 0 || r.y < 0 || r.x + r.cx > t.rect.cx || r.y + r.cy > t.rect.cy)
            faults.push_back(name + " lies outside the dialog");
        // The skip comes after the bounds check, so a group box must still fit the dialog, but it
        // is neither compared nor added to the placed list.
        if (c.kind == Ctl::GroupBox) continue;
        // The comparisons are strict, so controls that merely touch are apart: with one at x 10
        // and 20 wide, a neighbour at x 30 gives 30 < 30 and passes, while one at x 29 gives 29 <
        // 30 and overlaps if their heights also meet.
        for (const auto& [other, otherName] : placed)
            if (std::max(other.x, r.x) < std::min(other.x + other.cx, r.x + r.cx) &&
                std::max(other.y, r.y) < std::min(other.y + other.cy, r.y + r.cy))
                faults.push_back(name + " overlaps " + otherName);
        placed.push_back({r, name});
    }
    return faults;
}

TEST(TeamPlanTemplates, ControlsStayInsideTheirDialogAndApart) {
    const DialogTemplate* templates[] = {
        &CDepthChartBackfieldDlg::Template(),
        &CDepthChartLineSpecialTeamsDlg::Template(),
        &CDepthChartDefensiveFrontDlg::Template(),
        &CDepthChartSecondaryDlg::Template(),
        &COffensiveTendenciesDlg::Template(),
        &CDefensiveTendenciesDlg::Template(),
        &CFormationUseDlg::Template(),
        &CMiscTendenciesDlg::Template(),
        &CPersonnelIFormationsDlg::Template(),
        &CPersonnelProFormationsDlg::Template(),
        &CPersonnelWeakFormationsDlg::Template(),
        &CPersonnelStrongFormationsDlg::Template(),
        &CPersonnelSingleBackFormationsDlg::Template(),
        &CPersonnelMiscFormationsDlg::Template(),
        &CKnownFormationsDlg::Template(),
    };
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // faults themselves beside the dialog's caption.
    for (const DialogTemplate* t : templates) EXPECT_EQ(TemplateFaults(*t), std::vector<std::string>{}) << t->caption;
}

TEST(TeamPlanScreens, RosterCommandsOpenEachScreenInThePhasesOfTheSeason) {
    TeamPlanLeague L;
    CRosterCommandsDlg window;
    window.m_pBlocks = &L.blocks;
    window.m_pColors = L.blocks.colours.get();
    // Several commands share one dialog number, such as 18, 22 and 27 on 160, so only the caption
    // shows that the command also picked the right situation or band.
    const struct {
        int command;
        UINT idd;
        const char* caption;
    } cases[] = {
        {8, 164, "Depth Chart - Backfield"},
        {9, 165, "Depth Chart - Offensive Line/Special Teams"},
        {10, 166, "Depth Chart - Defensive Front"},
        {11, 167, "Depth Chart - Secondary"},
        {12, 168, "Personnel - I Formations"},
        {13, 169, "Personnel - Pro Formations"},
        {14, 170, "Personnel - Weak Formations"},
        {15, 171, "Personnel - Strong Formations"},
        {16, 172, "Personnel - Single-Back Formations"},
        {17, 173, "Personnel - Miscellaneous Formations"},
        {18, 160, "Offensive Game Plan - Normal Situations"},
        {22, 160, "Offensive Game Plan - Your Team Trails"},
        {27, 160, "Offensive Game Plan - Inside Own 6-Yard Line"},
        {28, 162, "Formation Usage - Extreme Passing Situations"},
        {33, 162, "Formation Usage - Extreme Running Situations"},
        {34, 163, "Miscellaneous Game Plan Tendencies"},
        {35, 161, "Defensive Game Plan - Normal Situations"},
        {44, 161, "Defensive Game Plan - Inside Opponent's 6-Yard Line"},
    };
    for (const auto& c : cases) {
        // The log of modal runs is cleared for each command; otherwise the count of one and the
        // look at entry 0 would take in the screens opened before.
        headless::Reset();
        window.RunCommand(c.command);
        // This has to be fatal because the next lines read entry 0; the last message is printed in
        // case the command was refused with a message.
        ASSERT_EQ(headless::ModalRuns().size(), 1u) << "command " << c.command << ": " << LastMessage();
        EXPECT_EQ(headless::ModalRuns()[0].what, "dialog " + std::to_string(c.idd) + " \"" + c.caption + "\"");
        // No driver is set up for these screens, and such a run is expected to end as cancelled.
        EXPECT_EQ(headless::ModalRuns()[0].result, IDCANCEL);
    }
    // From here the same window is used in a phase in which both kinds of screen are refused.
    L.State().SetPhase(kPhaseEndSeason);
    headless::Reset();
    window.RunCommand(CRosterCommandsDlg::kFirstDepthChart);
    window.RunCommand(CRosterCommandsDlg::kMiscellaneousPlan);
    ASSERT_EQ(headless::Messages().size(), 2u) << "refused after the season";
    EXPECT_EQ(headless::Messages()[0].title, "Depth Chart Access");
    EXPECT_EQ(headless::Messages()[1].title, "Game Plan Access");
    // Message boxes are logged as modal runs too, so two refusals account for two runs and a
    // screen that opened anyway would make it three.
    EXPECT_EQ(headless::ModalRuns().size(), 2u) << "the two messages and no screen";
}

TEST(TeamPlanScreens, KnownFormationsListTheGoalLineAlways) {
    headless::Reset();
    QuarterbackRecord qb{};
    qb.Clear();
    for (bool all : {false, true}) {
        // The record has flags for formations 0 to 16 only. The goal line has none, which is why
        // the list holds 17 + 1 = 18 rows with the flags set and 1 row with them cleared.
        for (int f = 0; f < 17; ++f) qb.SetKnowsFormation(f, all ? 1 : 0);
        CKnownFormationsDlg dlg;
        dlg.m_strPlayerName = "Quinn Player7";
        dlg.SetKnownFrom(qb);
        std::vector<std::string> rows;
        headless::Driver d;
        // The rows are copied out while the dialog is open, and checked after DoModal has
        // returned.
        d.Do([&](CWnd& w) {
            EXPECT_EQ(w.GetWindowText(), "Quinn Player7 - Formations Known");
            const CMarrList& list = static_cast<CKnownFormationsDlg&>(w).m_lstFormations;
            for (int r = 0; r < list.GetItemCount(); ++r) rows.push_back(list.GetItemText(r, 1));
        });
        d.End(IDOK);
        dlg.DoModal();
        // A fatal check, because front and back must not be called on an empty list.
        ASSERT_EQ(rows.size(), all ? 18u : 1u);
        EXPECT_EQ(rows.back(), "Goal-Line Formation, Three TE");
        if (all) {
            EXPECT_EQ(rows.front(), "I-Formation, Normal");
        }
    }
}

// A quarterback's player report opens his known formations from its formations row.
TEST(TeamPlanScreens, ThePlayerReportOpensAQuarterbacksKnownFormations) {
    TeamPlanLeague L;
    const int qb = L.OnTeam(TeamPlanLeague::kUser, 1).front();
    // A reference into the league's own block, so that the flags set below are the ones the report
    // finds.
    QuarterbackRecord& record = L.blocks.quarterbacks[static_cast<size_t>(L.P(qb).QuarterbackIndex())];
    for (int f = 0; f < 17; ++f) record.SetKnowsFormation(f, f < 3 ? 1 : 0);
    headless::Reset();
    // Starts at -1 so that a list that never opened cannot be mistaken for an empty one.
    int rows = -1;
    // Three modal windows are expected in turn, each with its own driver: a message, the report,
    // and the formations list that the click in the report opens on top of it. They are prepared
    // beforehand because the whole chain runs inside the one OpenPlayerReport call.
    headless::Driver message, report, known;
    message.End(IDOK);  // the name libraries this league has none of
    report
        .Do([](CWnd& w) {
            auto& list = *static_cast<CListCtrl*>(w.GetDlgItem(CPlayerReportDlg::IDC_INFORMATION));
            // The row is found by its text in the first column, so the test does not depend on
            // where the report places it.
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 0) == "$$Formations")
                    headless::ClickRow(w, CPlayerReportDlg::IDC_INFORMATION, r);
        })
        .End(IDOK);
    known.Do([&](CWnd& w) { rows = static_cast<CKnownFormationsDlg&>(w).m_lstFormations.GetItemCount(); }).End(IDOK);
    OpenPlayerReport(L.blocks, {qb}, 0);
    EXPECT_EQ(rows, 4) << "three learnt and the goal line";
    bool opened = false;
    // Searching backwards from position 0 matches only at the start of the text, and the space
    // after 185 keeps a longer dialog number from matching.
    for (const auto& run : headless::ModalRuns()) opened = opened || run.what.rfind("dialog 185 ", 0) == 0;
    EXPECT_TRUE(opened);
}

// The user's depth chart set through its screens (his second quarterback starts) is the one the
// engine gets for his next game, when his coach does not reset the chart.
TEST(TeamPlanScreens, TheNextGamePlaysTheChartSetOnTheScreen) {
    headless::Reset();
    AutoplayLeague league;
    AutoplayLeagueChoices choices;
    choices.seed = 5;
    choices.userTeam = 3;
    std::string error;
    // Only a missing install folder skips the test; another build error falls through to the
    // assertion below and fails it.
    if (!league.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
    ASSERT_TRUE(error.empty()) << error;
    LeagueBlocks& b = league.blocks;
    // With either reset left on, the coach could replace the user's choices before the game, and
    // the test would no longer show that the screen's chart is played.
    b.settings->SetCoachResetsDepthChart(0);
    b.settings->SetCoachResetsGamePlan(0);
    b.settings->SetScoutsFillRoster(1);
    TeamRecord& user = b.teams[3];
    int oldStarter = 0, backup = 0;

    // The new league's build left the user's chart naming players the scouts then deactivated:
    // the line, the front and the secondary take the coach's chart, then the backfield.
    CDepthChartLineSpecialTeamsDlg line;
    CDepthChartDefensiveFrontDlg front;
    CDepthChartSecondaryDlg secondary;
    for (CDepthChartDlg* chart : std::initializer_list<CDepthChartDlg*>{&line, &front, &secondary}) {
        chart->m_pBlocks = &b;
        chart->m_pColors = b.colours.get();
        // Each screen gets a fresh driver, which takes the recommended chart and then presses OK.
        headless::Driver recommend;
        recommend.Click(CDepthChartDlg::IDC_RECOMMEND).End(IDOK);
        chart->DoModal();
        ASSERT_EQ(chart->GetModalResult(), IDOK) << LastMessage();
    }

    CDepthChartBackfieldDlg screen;
    screen.m_pBlocks = &b;
    screen.m_pColors = b.colours.get();
    // The coach's chart, with its two first quarterbacks trading places.
    headless::Driver d;
    // The recommendation must come first, since the two quarterbacks are read from the rows it
    // selects. Both ids are saved before either box changes, so the first pick cannot disturb the
    // second.
    d.Click(CDepthChartDlg::IDC_RECOMMEND).Do([&](CWnd& w) {
        auto& s = static_cast<CDepthChartDlg&>(w);
        oldStarter = s.Rows()[static_cast<size_t>(s.SelectedRow(0))].id;
        backup = s.Rows()[static_cast<size_t>(s.SelectedRow(1))].id;
        // Turns a player id into a position in the slot's drop-down, whose items are indexes into
        // Rows(). If ItemRows(0) were {4, 7} and row 7 held the wanted id, item 1 would be
        // selected. An id that is not offered selects nothing.
        auto pick = [&](int slot, int control, int id) {
            const auto& items = s.ItemRows(slot);
            for (size_t i = 0; i < items.size(); ++i)
                if (s.Rows()[static_cast<size_t>(items[i])].id == id)
                    headless::SelectCombo(w, control, static_cast<int>(i));
        };
        pick(0, CDepthChartBackfieldDlg::IDC_QB1, backup);
        pick(1, CDepthChartBackfieldDlg::IDC_QB2, oldStarter);
    });
    d.End(IDOK);
    screen.DoModal();
    ASSERT_EQ(screen.GetModalResult(), IDOK) << LastMessage();
    // The slot stores a player id, the same kind of value the rows carry, and not an index into
    // the player block.
    ASSERT_EQ(user.DepthSlot(0), backup);

    // The user's first exhibition game is the next one played.
    int week = 0;
    while (week < 5 && !b.schedule[static_cast<size_t>(ScheduleEntry::Index(3, week))].HasGame()) ++week;
    // A week of 5 means the search found no game, and the schedule must not be read with it.
    ASSERT_LT(week, 5);
    // Weeks are counted from 0 here and stages from 1, so a game in week 0 is played at stage 1.
    b.state->SetStage(week + 1);
    CLeagueLogic& logic = league.logic;
    logic.Attach(b);
    CWeekDriver driver(logic);
    driver.PrepareIfNeeded();
    bool seen = false;
    // The values stay at -1 if the player is not found in the game's roster, so a missing old
    // starter fails the check for 0 instead of passing as a man who did not start.
    int startedNew = -1, startedOld = -1, attemptsNew = -1;
    // Runs during PlayGame, so it copies what it needs from the game window into the locals above,
    // which must outlive that call.
    driver.m_afterGame = [&](const CGameWindowDlg& g) {
        for (int side = 0; side < 2; ++side) {
            if (g.m_sideTeam[side] != 3) continue;
            seen = true;
            // The engine's chart holds a roster row, not a player: slot 0 gives the row, the row's
            // kPlayer column gives the index into the player block, and only there is the id to
            // compare with the chart's.
            const int e = g.m_depth[side][0];
            // A fatal check inside the lambda leaves only the lambda; the test itself goes on
            // after PlayGame.
            ASSERT_GE(e, 0);
            EXPECT_EQ(b.players[static_cast<size_t>(g.m_roster[e][kPlayer])].Id(), backup) << "the engine's QB1";
            for (int k = 0; k < 92; ++k) {
                const int p = g.m_roster[k][kPlayer];
                // A negative player index marks a roster row without a player and must not be used
                // as an index.
                if (p < 0) continue;
                if (b.players[static_cast<size_t>(p)].Id() == backup)
                    startedNew = g.m_roster[k][kStartedFlag], attemptsNew = g.m_roster[k][kPassAttempts];
                if (b.players[static_cast<size_t>(p)].Id() == oldStarter) startedOld = g.m_roster[k][kStartedFlag];
            }
        }
    };
    const ScheduleEntry& cell = b.schedule[static_cast<size_t>(ScheduleEntry::Index(3, week))];
    ASSERT_TRUE(cell.HasGame());
    // PlayGame takes the team the game is listed under, which may be either side, so the opponent
    // is passed when team 3 is not the listed one.
    const int listed = driver.ListedSide(3, week) ? 3 : cell.Opponent();
    ASSERT_TRUE(driver.PlayGame(listed)) << LastMessage();
    // Without this, a callback that never ran or never met team 3 would leave the engine's chart
    // unchecked.
    ASSERT_TRUE(seen);
    EXPECT_EQ(startedNew, 1);
    EXPECT_EQ(startedOld, 0);
    EXPECT_GT(attemptsNew, 0);
    EXPECT_EQ(user.DepthSlot(0), backup) << "the coach left the chart alone";
}

}  // namespace
