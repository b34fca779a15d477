// The amateur draft in real windows: a league a year on with a new class in the pool, the draft
// begun from the stage bar. The user's team holds the first pick: the list on the screen shows
// what the model draws, a click on a row and Select Player make his pick, View Draft Order opens
// the draft information and Escape closes it, and his scout finishes the draft at full speed;
// Exit leaves the finished draft and the league moves on to training camp.
#include <gtest/gtest.h>

#include <string>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "league/Random.h"
#include "personnel/AmateurDraftDlg.h"
#include "personnel/DraftInfoDlg.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// Prepares a league inside the shell's own view, then drives the draft screens with a script of
// steps, each pairing an action with a condition awaited while the event loop is pumped. The steps
// share locals captured by reference: the step that sees a dialog open stores its pointer and
// later steps use it, so their order matters. Texts and match values are stored while the dialogs
// are up, because the checks on them run only after the screens have closed.
class AmateurDraftGui : public ShellGuiTest {
protected:
    // A league as New Game builds it without a draft, a year on, with a new class in the pool and
    // the amateur draft next.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueBeforeAmateurDraft(view));
        LeagueState& state = *view.m_blocks.state;
        const int user = state.UserTeam();
        // Whichever team the draft order puts first, its pick is handed to the user's team; the
        // step that opens the draft waits for m_bUserOnClock, which depends on this.
        state.SetPickOwner(0, 0, state.DraftOrder(0, 0), user);
        ShowLeagueLoaded(view);
    }
};

TEST_F(AmateurDraftGui, UsersPickThenTheScoutFinishes) {
    BuildLeague();
    // A fatal assertion in BuildLeague returns only from that helper, so the test has to stop here
    // itself before it uses a league that was not built.
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    const int user = state.UserTeam();

    CWnd* first = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CAmateurDraftDlg* draft = nullptr;
    CDraftInfoDlg* info = nullptr;
    double openMatch = 0, infoMatch = 0, endMatch = 0;
    std::string onClock, endStatus;
    // Stays -1 until a row has been read; the pick's condition tests for that before using it as
    // an index.
    int picked = -1;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    auto listOf = [](CWnd* dlg, int id) { return static_cast<CListCtrl*>(dlg->GetDlgItem(id)); };
    script
        .Then("the stage bar offers the draft", nullptr,
              [&] {
                  // The idle work is run by hand on each check, before the button's state and text
                  // are read.
                  app->OnIdle(0);
                  return first->IsWindowVisible() && first->IsWindowEnabled() &&
                      first->GetWindowText() == "Begin Amateur Draft";
              })
        .Then(
            "Begin Amateur Draft opens the draft with the user on the clock", [&] { Click(CentreOf(first)); },
            [&] {
                // The lookup gives null until the dialog is up, so the null test must come first
                // in the chain below.
                draft = ShownDialog<CAmateurDraftDlg>();
                return draft && wxui::WindowOf(draft)->IsShownOnScreen() &&
                    listOf(draft, CAmateurDraftDlg::IDC_PROSPECTS)->GetItemCount() > 0 && draft->m_bUserOnClock;
            })
        .Then("the prospects show as the model draws them", nullptr,
              [&] {
                  onClock = draft->GetDlgItemText(CAmateurDraftDlg::IDC_STATUS);
                  const wxImage shot = wxui::CaptureScreen();
                  openMatch = MatchWithModel(shot, draft->GetDlgItem(CAmateurDraftDlg::IDC_PROSPECTS));
                  // The picture is saved only once the match passes 0.99, so a file from this run
                  // shows the accepted state.
                  if (openMatch > 0.99) shot.SaveFile(ShotPath("amateur-draft-open.png"), wxBITMAP_TYPE_PNG);
                  return openMatch > 0.99;
              })
        .Then(
            "a click on the top row offers Select Player",
            [&] { Click(CellPoint(*listOf(draft, CAmateurDraftDlg::IDC_PROSPECTS), 0, 0)); },
            [&] { return draft->GetDlgItem(CAmateurDraftDlg::IDC_SELECT_PLAYER)->IsWindowEnabled() != FALSE; })
        .Then(
            "Select Player makes the user's pick",
            [&] {
                CListCtrl& rows = *listOf(draft, CAmateurDraftDlg::IDC_PROSPECTS);
                // The row's item data is the player's index in the league's players, not his place
                // in the list. It is read before the click, while the row is still selected.
                picked = static_cast<int>(rows.GetItemData(rows.GetNextItem(-1, LVNI_SELECTED)));
                Click(CentreOf(draft->GetDlgItem(CAmateurDraftDlg::IDC_SELECT_PLAYER)));
            },
            [&] { return picked >= 0 && view.m_blocks.players[static_cast<size_t>(picked)].Team() == user; })
        .Then(
            "View Draft Order opens the draft information",
            [&] { Click(CentreOf(draft->GetDlgItem(CAmateurDraftDlg::IDC_VIEW_DRAFT_ORDER))); },
            [&] {
                info = ShownDialog<CDraftInfoDlg>();
                // Waiting for all 32 rows keeps the next step from comparing a list that is still
                // being filled.
                return info && wxui::WindowOf(info)->IsShownOnScreen() &&
                    listOf(info, CDraftInfoDlg::IDC_PICKS)->GetItemCount() == 32;
            })
        .Then("the pick owners show as the model draws them", nullptr,
              [&] {
                  const wxImage shot = wxui::CaptureScreen();
                  infoMatch = MatchWithModel(shot, info->GetDlgItem(CDraftInfoDlg::IDC_PICKS));
                  if (infoMatch > 0.99) shot.SaveFile(ShotPath("amateur-draft-order.png"), wxBITMAP_TYPE_PNG);
                  return infoMatch > 0.99;
              })
        .Then(
            "Escape closes the draft information", [&] { SendKey(wxui::WindowOf(info), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CDraftInfoDlg>() == nullptr; })
        .Then(
            "the scout finishes the draft at full speed",
            [&] {
                // The speed is set before the scout takes over, so that his whole run goes at it.
                static_cast<CSliderCtrl*>(draft->GetDlgItem(CAmateurDraftDlg::IDC_SPEED))->SetPos(10);
                Click(CentreOf(draft->GetDlgItem(CAmateurDraftDlg::IDC_SCOUT_FINISH)));
            },
            [&] {
                // The enabled Exit button matters as much as the completed flag, since the last
                // step clicks it.
                return draft->m_bDraftCompleted && draft->GetDlgItem(IDOK)->IsWindowEnabled() &&
                    draft->GetDlgItemText(CAmateurDraftDlg::IDC_STATUS) == "Draft Completed";
            })
        .Within(180000)
        .Then("the finished draft shows as the model draws it", nullptr,
              [&] {
                  endStatus = draft->GetDlgItemText(CAmateurDraftDlg::IDC_STATUS);
                  const wxImage shot = wxui::CaptureScreen();
                  endMatch = MatchWithModel(shot, draft->GetDlgItem(CAmateurDraftDlg::IDC_PROSPECTS));
                  if (endMatch > 0.99) shot.SaveFile(ShotPath("amateur-draft-done.png"), wxBITMAP_TYPE_PNG);
                  return endMatch > 0.99;
              })
        .Then(
            "Exit leaves the finished draft", [&] { Click(CentreOf(draft->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CAmateurDraftDlg>() == nullptr; });
    script.Begin();
    // The overall limit must exceed the scout step's own 180000; 240000 leaves 60000 for all the
    // other steps together.
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 240000);
    // Stops the test on a failed script, as picked may still be -1 and would be a wild index in
    // the last check.
    ASSERT_EQ(script.Failure(), "");

    EXPECT_EQ(onClock,
              std::string(view.m_blocks.cityNames[view.m_blocks.teams[user].City()].c_str()) + " is on the clock");
    EXPECT_EQ(endStatus, "Draft Completed");
    EXPECT_GT(openMatch, 0.99);
    EXPECT_GT(infoMatch, 0.99);
    EXPECT_GT(endMatch, 0.99);
    EXPECT_EQ(state.Phase(), kPhaseBeforeTrainingCamp);
    // The round reads as 1 for the first round, although the pick was assigned above with zero
    // indices.
    EXPECT_EQ(view.m_blocks.players[static_cast<size_t>(picked)].DraftRound(), 1);
}

}  // namespace
