// Training camp in real windows: a new league put just past the amateur draft, Begin Training
// Camp pressed on the stage bar. The camp screen shows its ten rows inside the dialog, its
// buttons as the model draws them; Escape leaves it with the league before camp. Opened again,
// starts are typed with the keyboard and Tab moves on (the day follows), a wrong hour is told in
// a message and put back, Details explains a section, and Run Training Camp opens the preseason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "controls/MessageDlg.h"
#include "league/Random.h"
#include "personnel/TrainingCampDlg.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewLeague.h"
#include "DialogChecks.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace {

using Day = CTrainingCampDay;
using Dlg = CTrainingCampDlg;

class TrainingCampGui : public ShellGuiTest {
protected:
    // A new league without a draft, shown as a new game is, then put where the amateur draft
    // leaves it.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 2, 20240613));
        // Set before the league is shown, so that the shell first displays it already waiting for
        // training camp.
        view.m_blocks.state->SetPhase(kPhaseBeforeTrainingCamp);
        ShowLeagueLoaded(view);
    }
};

// Gives the text exactly as the control shows it, so the conditions compare strings: "4" would not
// equal "04".
std::string Field(Dlg* dlg, int id) { return dlg->GetDlgItemText(id); }

TEST_F(TrainingCampGui, TheCampScreenByMouseAndKeyboard) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    app->OnIdle(0);
    // The same button serves the whole script; only its caption changes, from "Begin Training
    // Camp" to "Simulation Window" at the end.
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    // The screen is opened twice, and Showing fills this pointer each time. Between the Escape and
    // the second opening it must not be used.
    Dlg* camp = nullptr;
    CMessageDlg* message = nullptr;
    std::vector<std::string> faults;
    double buttonMatch = 0;
    std::string messageTitle, details;
    // Captures camp by reference, so it works on whichever screen is open when it is called. What
    // is typed afterwards has to replace the old text, as the conditions ask for exactly "4" or
    // "13".
    auto focusField = [&](int id) { camp->GotoDlgCtrl(camp->GetDlgItem(id)); };
    // The simulator types into whatever has the keyboard focus, so focusField has to come first.
    auto type = [](const char* text) {
        wxUIActionSimulator sim;
        sim.Text(text);
    };
    GuiScript script;
    // The picture is taken before the dialogs are escaped; the other way round it would no longer
    // show the step that failed.
    script.onFailure = [] {
        wxui::CaptureScreen().SaveFile(ShotPath("training-camp-failure.png"), wxBITMAP_TYPE_PNG);
        EscapeEveryDialog();
    };
    script
        .Then("the stage bar offers training camp", nullptr,
              [&] { return stageButton->IsWindowEnabled() && stageButton->GetWindowText() == "Begin Training Camp"; })
        .Then(
            "its button opens the camp screen", [&] { Click(CentreOf(stageButton)); }, [&] { return Showing(camp); })
        .Then("the screen shows the stored day", nullptr,
              [&] {
                  const wxImage screen = wxui::CaptureScreen();
                  buttonMatch = MatchWithModel(screen, camp->GetDlgItem(IDOK));
                  // A poor match asks for another try, which gives the buttons time to be painted
                  // before the picture and the layout are taken.
                  if (buttonMatch < 0.99) return false;
                  screen.SaveFile(ShotPath("training-camp.png"), wxBITMAP_TYPE_PNG);
                  faults = LayoutFaults(*camp);
                  // The defense section's stored hour proves that the fields are filled with the
                  // league's day and not just drawn.
                  return Field(camp, Dlg::kHourIds[Day::kDefense]) == "12";
              })
        .Then(
            "Escape leaves it", [&] { SendKey(wxui::WindowOf(camp), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<Dlg>() == nullptr; })
        .Then(
            "the league is still before camp; the button opens the screen again",
            [&] {
                // The idle pass is run by hand before the button is used, just as the last step
                // runs it before looking for the bar's new caption.
                app->OnIdle(0);
                // Had Escape run the camp, the phase would have moved on; no click follows then,
                // and the step fails for want of a camp screen.
                if (state.Phase() == kPhaseBeforeTrainingCamp) Click(CentreOf(stageButton));
            },
            [&] { return Showing(camp); })
        .Then(
            "an hour typed",
            [&] {
                focusField(Dlg::kHourIds[Day::kPassPlays]);
                type("4");
            },
            [&] { return Field(camp, Dlg::kHourIds[Day::kPassPlays]) == "4"; })
        .Then(
            "Tab moves on and the day follows", [&] { wxUIActionSimulator().Char(WXK_TAB); },
            [&] {
                // The one digit typed changes two other fields: the hour 4 is taken as afternoon,
                // and the training room now lasts 10:50, which the test finds again as 650 minutes
                // in the team's record.
                return Field(camp, Dlg::kAmPmIds[Day::kPassPlays]) == "pm" &&
                    Field(camp, Dlg::kDurationIds[Day::kTrainingRoom]) == "10:50";
            })
        .Then(
            "a wrong hour typed",
            [&] {
                // While the field has the focus the 13 stands as typed; it is judged only when Tab
                // leaves the field.
                focusField(Dlg::kHourIds[Day::kLunch]);
                type("13");
            },
            [&] { return Field(camp, Dlg::kHourIds[Day::kLunch]) == "13"; })
        .Then(
            "Tab tells why", [&] { wxUIActionSimulator().Char(WXK_TAB); }, [&] { return Showing(message); })
        .Then(
            "the message closes with Return",
            [&] {
                // Read before Return closes the message, as the title is compared after the
                // script.
                messageTitle = message->m_szTitle;
                SendKey(wxui::WindowOf(message), WXK_RETURN, wxEVT_CHAR_HOOK);
            },
            [&] { return ShownDialog<CMessageDlg>() == nullptr && Field(camp, Dlg::kHourIds[Day::kLunch]) == "4"; })
        .Then(
            "Details explains team functions",
            [&] { Click(CentreOf(camp->GetDlgItem(Dlg::kDetailsIds[Day::kTeamFunctions]))); },
            [&] {
                details = Field(camp, Dlg::IDC_TEXT);
                // With a start position of 0, rfind can match only at the very beginning, so this
                // tests how the text starts and leaves the rest free.
                return details.rfind("Team functions are vital", 0) == 0;
            })
        .Then("the changed day shows", nullptr,
              [&] {
                  wxui::CaptureScreen().SaveFile(ShotPath("training-camp-changed.png"), wxBITMAP_TYPE_PNG);
                  return true;
              })
        .Then(
            "Run Training Camp runs it", [&] { Click(CentreOf(camp->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<Dlg>() == nullptr && state.Phase() == kPhasePreseason; })
        .Then(
            "the stage bar shows the preseason", [&] { app->OnIdle(0); },
            [&] { return stageButton->GetWindowText() == "Simulation Window"; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_GE(buttonMatch, 0.99);
    EXPECT_EQ(messageTitle, "Invalid Time");
    // Team 2 is the one BuildLeague hands to BuildLeagueInView as the user's.
    const TeamRecord& user = view.m_blocks.teams[2];
    // 10 hours 50 minutes are 10 * 60 + 50 = 650, the duration the screen showed after Tab, now
    // stored by Run Training Camp.
    EXPECT_EQ(user.CampMinutes(5), 650);  // the training room until 4:20 pm
    // The sections together must still make 990 minutes, 16 hours 30. A changed start may only
    // shift time from one section to another, so a day that grew or shrank shows here.
    int total = 0;
    for (int s = 0; s < TeamRecord::kCampSections; ++s) total += user.CampMinutes(s);
    EXPECT_EQ(total, 990);
}

}  // namespace
