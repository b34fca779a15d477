// The depth-chart, personnel and game-plan screens in real windows: a new league in the
// preseason, each screen opened by a click on its row of the Roster Commands window, shown as
// the model draws it with every control inside its dialog and apart from the others; Escape
// closes each. On the backfield screen Tab moves the scouting report to the next slot's
// player, Recommend and OK store the coach's chart; on the miscellaneous screen a click
// latches the other front. A quarterback's known formations close with Return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "app/RosterCommandsDlg.h"
#include "league/Random.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewLeague.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/KnownFormationsDlg.h"
#include "teamplan/MiscTendenciesDlg.h"
#include "teamplan/TeamPlanScreen.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

namespace {

// Opens the team planning screens from the Roster Commands window and checks them through scripted
// clicks and keys. One pointer to the screens' common base follows whichever is up: a click step
// sets it through Showing, later steps use it, and a closing step waits until ShownScreen finds
// none. Because the base is shared, steps cast it to the screen they have just opened. The tests
// that go through Roster Commands first enlarge that window and wait for its rows, since a click
// needs its row on the screen.
class TeamPlanGui : public ShellGuiTest {
protected:
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240613));
        ShowLeagueLoaded(view);
    }
};

// After a failed step: the screen as it was, then Escape to every dialog so that the test ends.
void CloseDialogs() {
    wxui::CaptureScreen().SaveFile(ShotPath("teamplan-failure.png"), wxBITMAP_TYPE_PNG);
    EscapeEveryDialog();
}

// Walks the toolkit's top-level windows and returns the first visible one whose model is a team
// planning screen. The cast passes over the main window and Roster Commands, so null means that no
// such screen is open, which the closing steps wait for.
CTeamPlanScreen* ShownScreen() {
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (auto* d = dynamic_cast<CTeamPlanScreen*>(wxui::ModelOf(w))) return d;
    return nullptr;
}

// Sets the caller's pointer on every try, to null when no screen is up, so a step cannot go on
// with the pointer of a screen that has closed.
bool Showing(CTeamPlanScreen*& out) {
    out = ShownScreen();
    return out && wxui::WindowOf(out)->IsShownOnScreen();
}

// The Roster Commands window made tall enough to show all its rows.
void ShowEveryCommand(CRosterCommandsDlg& roster) {
    CRect r;
    roster.GetWindowRect(&r);
    // Only the height changes: the flags make the call ignore the zero position and the null
    // window order.
    roster.SetWindowPos(nullptr, 0, 0, r.Width(), 700, SWP_NOMOVE | SWP_NOZORDER);
}

// Whether the row lies wholly inside the list's client area.
bool RowShown(CMarrList& list, int item) {
    CRect row, client;
    list.GetSubItemRect(item, 0, LVIR_BOUNDS, row);
    list.GetClientRect(&client);
    // A row cut by an edge does not count: in a client area ending at 640, a row from 630 to 646
    // is not shown.
    return row.top >= client.top && row.bottom <= client.bottom;
}

TEST_F(TeamPlanGui, EachScreenOpensFromRosterCommandsAsDrawnAndClosesWithEscape) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    // The handler is called directly and creates the window that the next line dereferences, so it
    // has to come first.
    view.OnRosterCommands();
    CRosterCommandsDlg& roster = *view.m_pRosterCommands;
    ShowEveryCommand(roster);
    // Each entry pairs a row of the command list with its screenshot's name. The order matters at
    // the end, where the first and last captions are checked.
    const struct {
        int command;
        const char* shot;
    } screens[] = {
        {8, "teamplan-backfield.png"},
        {9, "teamplan-line.png"},
        {10, "teamplan-front.png"},
        {11, "teamplan-secondary.png"},
        {12, "teamplan-personnel-i.png"},
        {14, "teamplan-personnel-weak.png"},
        {16, "teamplan-personnel-single.png"},
        {17, "teamplan-personnel-misc.png"},
        {18, "teamplan-offense-normal.png"},
        {23, "teamplan-offense-big.png"},
        {28, "teamplan-formation-use.png"},
        {34, "teamplan-misc.png"},
        {36, "teamplan-defense-lead.png"},
    };
    CTeamPlanScreen* screen = nullptr;
    std::vector<std::string> faults;
    std::vector<std::string> captions;
    int looked = 0;
    GuiScript script;
    script.onFailure = CloseDialogs;
    // Row 44 lies below every row the table uses, the last being 36, so once it shows, none of the
    // clicks needs scrolling.
    script.Then("every command shows", nullptr, [&] { return RowShown(roster.m_list, 44); });
    for (const auto& s : screens) {
        // The loop only queues steps, which run after Begin. The name is gone by then, so the
        // lambda below takes its own copy.
        const std::string name = s.shot;
        script
            .Then(
                "a click on row " + std::to_string(s.command) + " opens its screen",
                [&roster, s] { Click(CellPoint(roster.m_list, s.command, 0)); }, [&] { return Showing(screen); })
            .Then(name + " shows as drawn", nullptr,
                  [&, name] {
                      // This runs as a condition and is repeated until the button matches, so
                      // nothing is recorded before that and each screen adds its caption once.
                      const wxImage shot = wxui::CaptureScreen();
                      // The OK button is the program's own drawing.
                      if (MatchWithModel(shot, screen->GetDlgItem(IDOK)) < 0.99) return false;
                      shot.SaveFile(ShotPath(name), wxBITMAP_TYPE_PNG);
                      // Faults are gathered for all screens rather than ending the script at the
                      // first one.
                      for (const std::string& f : LayoutFaults(*screen, true)) faults.push_back(name + ": " + f);
                      captions.push_back(screen->GetWindowText());
                      ++looked;
                      return true;
                  })
            .Then(
                "Escape closes it", [&] { SendKey(wxui::WindowOf(screen), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
                [&] { return ShownScreen() == nullptr; });
    }
    script.Begin();
    // Three steps for each of the 13 screens and the opening one make 40, under a limit twice that
    // of the other tests here.
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(faults, std::vector<std::string>{});
    // One look for each entry of the table; an entry added there changes this number.
    EXPECT_EQ(looked, 13);
    EXPECT_EQ(captions.front(), "Depth Chart - Backfield");
    EXPECT_EQ(captions.back(), "Defensive Game Plan - Your Team Leads");
}

// A slot whose player's entry is wider than the closed box (each box keeps the width of its
// template) shows the entry whole in a tip while the pointer rests on it: "RB 31 Brandstett"
// was all the user could read.
TEST_F(TeamPlanGui, ACutSlotEntryShowsWholeInATip) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    view.OnRosterCommands();
    CRosterCommandsDlg& roster = *view.m_pRosterCommands;
    ShowEveryCommand(roster);
    // A depth slot holds a player's id, while the name table goes by index, hence the lookup. A
    // negative result means that no player has that id.
    const int quarterback = view.m_logic.PlayerIndexById(view.m_blocks.teams[0].DepthSlot(0));
    ASSERT_GE(quarterback, 0);
    // The long name is set before the screen opens, so the box is filled with it.
    view.m_blocks.lastNames[static_cast<size_t>(quarterback)].Set("Brandstetter");
    CTeamPlanScreen* screen = nullptr;
    // The starting value "unset" makes the last check fail if the step that looks for the open
    // list's tip never ran.
    std::string entry, tip, tipOpen = "unset";
    wxUIActionSimulator sim;
    GuiScript script;
    script.onFailure = CloseDialogs;
    // The slot is looked up at each use, because screen is still null when the script is put
    // together. The cast holds once the opening step has confirmed the template's id.
    auto slot = [&] { return &static_cast<CDepthChartDlg*>(screen)->m_cboSlot[0]; };
    script.Then("every command shows", nullptr, [&] { return RowShown(roster.m_list, 44); })
        .Then(
            "the backfield opens", [&] { Click(CellPoint(roster.m_list, 8, 0)); },
            [&] { return Showing(screen) && screen->GetTemplate()->id == CDepthChartBackfieldDlg::IDD; })
        .Then(
            "the pointer rests on the first slot",
            [&] {
                // The entry is taken from the model in full, however much of it the closed box can
                // show.
                entry = slot()->GetLBText(slot()->GetCurSel());
                // Two moves one pixel apart make sure the box sees the pointer move, even if it
                // already rested on the centre.
                sim.MouseMove(CentreOf(slot()) + wxPoint(1, 0));
                sim.MouseMove(CentreOf(slot()));
            },
            [&] {
                // No tip reads as an empty text, so the step keeps waiting until one is set.
                wxToolTip* t = wxui::WindowOf(slot())->GetToolTip();
                tip = t ? std::string(t->GetTip().utf8_str()) : "";
                return !tip.empty();
            })
        .Then(
            "a press opens the list and the tip goes", [&] { Click(CentreOf(slot())); },
            [&] {
                // The condition wants the tip gone while the list is open, where the entries can
                // be read in the list itself.
                tipOpen = wxui::WindowOf(slot())->GetToolTip() ? "shown" : "";
                return tipOpen.empty();
            })
        .Then(
            "a second press closes the list", [&] { Click(CentreOf(slot())); },
            [&] { return !slot()->GetDroppedState(); })
        .Then(
            "Escape closes the screen", [&] { SendKey(wxui::WindowOf(screen), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownScreen() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    EXPECT_EQ(script.Failure(), "");
    EXPECT_NE(entry.find("Brandstetter"), std::string::npos) << entry;
    // The tip is expected to start at the position "QB"; whatever the entry holds before that is
    // left out.
    EXPECT_EQ(tip, entry.substr(entry.find("QB")));
    EXPECT_EQ(tipOpen, "");
}

TEST_F(TeamPlanGui, KeysAndClicksOnTheBackfieldAndTheFront) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    view.OnRosterCommands();
    CRosterCommandsDlg& roster = *view.m_pRosterCommands;
    ShowEveryCommand(roster);
    TeamRecord& team = view.m_blocks.teams[0];
    // The front starts at 0, so that latching the 4-3 button is a real change and the check after
    // Cancel has something to prove.
    team.SetFourThreeFront(0);
    for (int s = 0; s < 15; ++s) team.SetDepthSlot(s, 0);  // an empty backfield: Recommend fills it
    CTeamPlanScreen* screen = nullptr;
    int firstPanel = -1;
    GuiScript script;
    script.onFailure = CloseDialogs;
    // For use only while the depth chart is open; after OK the same pointer goes on to the
    // miscellaneous screen.
    auto backfield = [&] { return static_cast<CDepthChartDlg*>(screen); };
    script.Then("every command shows", nullptr, [&] { return RowShown(roster.m_list, 44); })
        .Then(
            "the backfield opens", [&] { Click(CellPoint(roster.m_list, 8, 0)); },
            [&] { return Showing(screen) && screen->GetTemplate()->id == CDepthChartBackfieldDlg::IDD; })
        .Then(
            "Recommend fills the empty slots",
            [&] { Click(CentreOf(screen->GetDlgItem(CDepthChartDlg::IDC_RECOMMEND))); },
            [&] { return backfield()->SelectedRow(0) < CDepthChartDlg::kBlankRow; })
        .Then(
            "the first slot takes the focus", [&] { backfield()->GotoDlgCtrl(&backfield()->m_cboSlot[0]); },
            [&] {
                // The panel has to show the player of the slot with the focus. Tab then moves the
                // focus one slot on, and the next step expects the row chosen in slot 1.
                firstPanel = backfield()->PanelRow();
                return firstPanel == backfield()->SelectedRow(0);
            })
        .Then(
            "Tab shows the next slot's player", [&] { SendKey(wxui::WindowOf(screen), WXK_TAB, wxEVT_CHAR_HOOK); },
            [&] { return backfield()->PanelRow() == backfield()->SelectedRow(1); })
        .Then(
            "OK stores the chart and closes", [&] { Click(CentreOf(screen->GetDlgItem(IDOK))); },
            [&] { return ShownScreen() == nullptr; })
        .Then(
            "the miscellaneous settings open", [&] { Click(CellPoint(roster.m_list, 34, 0)); },
            [&] { return Showing(screen) && screen->GetTemplate()->id == CMiscTendenciesDlg::IDD; })
        .Then(
            "a click latches the 4-3 front",
            [&] { Click(CentreOf(screen->GetDlgItem(CMiscTendenciesDlg::IDC_FOUR_THREE))); },
            [&] {
                auto* button = static_cast<CMarrBtn*>(screen->GetDlgItem(CMiscTendenciesDlg::IDC_FOUR_THREE));
                // The mode is asked first, before the cost of a screenshot. The picture has to
                // agree as well, since the model can be latched before the window is repainted.
                if (button->m_nMode != CMarrBtn::kModeLatched) return false;
                const wxImage shot = wxui::CaptureScreen();
                if (MatchWithModel(shot, button) < 0.99) return false;
                shot.SaveFile(ShotPath("teamplan-misc-43.png"), wxBITMAP_TYPE_PNG);
                return true;
            })
        .Then(
            "Cancel leaves the front", [&] { Click(CentreOf(screen->GetDlgItem(IDCANCEL))); },
            [&] { return ShownScreen() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    // All slots were set to 0 at the start, so another value here can only come from the chart
    // that OK stored.
    EXPECT_NE(team.DepthSlot(0), 0) << "the recommended chart was stored";
    // The button was latched but the screen was left with Cancel, so the team must keep the 0 set
    // at the start.
    EXPECT_EQ(team.FourThreeFront(), 0);
}

TEST_F(TeamPlanGui, KnownFormationsShowAsDrawnAndCloseOnReturn) {
    // No league is built here: the dialog's name and formations are filled in by the step that
    // opens it.
    CFootball& view = *View();
    CTeamPlanScreen* screen = nullptr;
    GuiScript script;
    script.onFailure = CloseDialogs;
    script.Then("the main window shows", nullptr, [&] { return wxui::WindowOf(Frame())->IsShownOnScreen(); })
        .Then(
            "a quarterback's known formations open",
            [&] {
                // DoModal blocks this action until Return closes the dialog, so the remaining
                // steps run from inside its loop.
                CKnownFormationsDlg known;
                known.m_pColors = view.m_blocks.colours.get();
                known.m_strPlayerName = "Quinn Tester";
                // Every third formation is unknown, 1, 4, 7 and so on up to 16, so the list has to
                // draw 12 known and 6 unknown ones.
                for (int f = 0; f < 18; ++f) known.m_nKnown[f] = f % 3 != 1;
                known.DoModal();
            },
            [&] {
                if (!Showing(screen)) return false;
                const wxImage shot = wxui::CaptureScreen();
                auto* known = static_cast<CKnownFormationsDlg*>(screen);
                // Matching the whole list covers both kinds of row; until it is fully painted the
                // condition fails and is tried again.
                if (MatchWithModel(shot, &known->m_lstFormations) < 0.99) return false;
                shot.SaveFile(ShotPath("teamplan-known-formations.png"), wxBITMAP_TYPE_PNG);
                return true;
            })
        .Then(
            "Return on the list closes them",
            [&] { SendKey(&static_cast<CKnownFormationsDlg*>(screen)->m_lstFormations, WXK_RETURN); },
            [&] { return ShownScreen() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
}

}  // namespace
