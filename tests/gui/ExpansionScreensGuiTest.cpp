// The protection list and the expansion draft in real windows: a new league begun with the
// expansion draft, both screens opened from the stage bar; the lists on the screen show what
// the model draws, Recommend Players completes the five, and the draft runs on its clock to the
// end, after which Exit leaves it and the league moves on.
#include <gtest/gtest.h>

#include <string>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "league/Random.h"
#include "personnel/ExpansionDraftDlg.h"
#include "personnel/ProtectionListDlg.h"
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

// Builds a league waiting at its expansion draft, then drives the protection list and the draft
// through a script of clicks and conditions. Each step acts once its predecessor's condition
// holds, so the dialog pointers found by one step serve the later ones. What the steps observe
// goes into locals of the test, which are checked after the script ends, when both dialogs are
// gone. The order matters: the players exposed in the first screen are the ones counted before the
// draft opens, and the finished draft must leave nobody exposed.
class ExpansionScreensGui : public ShellGuiTest {
protected:
    // A league built as New Game builds it with every default: the expansion draft first.
    void BuildLeague() {
        CFootball& view = *View();
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // caller has to ask HasFatalFailure before it uses the league.
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240612, 0, InitialDraftRun::kScreens));
        ShowLeagueLoaded(view);
    }
};

TEST_F(ExpansionScreensGui, ProtectionListThenTheDraftToItsEnd) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    // A reference into the view's league, not a copy: the phase read through it after the script
    // is the one the draft left behind.
    LeagueState& state = *view.m_blocks.state;
    ASSERT_EQ(state.Phase(), kPhaseBeforeExpansionDraft);

    CWnd* first = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWnd* second = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON2));
    CProtectionListDlg* list = nullptr;
    CExpansionDraftDlg* draft = nullptr;
    // The matches start at 0, so a picture that was never compared cannot pass the checks at the
    // end.
    double listMatch = 0, draftMatch = 0, endMatch = 0;
    std::string withdrawCaption, endStatus;
    int exposed = 0;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    // The cast is unchecked, so the id must belong to a list control.
    auto listOf = [](CWnd* dlg, int id) { return static_cast<CListCtrl*>(dlg->GetDlgItem(id)); };
    script
        .Then("the stage bar offers both expansion steps", nullptr,
              [&] {
                  // The stage buttons follow the league's phase in idle processing; calling it
                  // here brings them up to date before they are read.
                  app->OnIdle(0);
                  return first->IsWindowVisible() && first->IsWindowEnabled() &&
                      first->GetWindowText() == "Begin Expansion Draft" && second->IsWindowVisible() &&
                      second->IsWindowEnabled() && second->GetWindowText() == "Set Protection List";
              })
        .Then(
            "Set Protection List opens the list", [&] { Click(CentreOf(second)); },
            [&] {
                // Looked up afresh at every poll, since the dialog appears some time after the
                // click; the row count then holds the script back until the list is filled.
                list = ShownDialog<CProtectionListDlg>();
                return list && wxui::WindowOf(list)->IsShownOnScreen() &&
                    listOf(list, CProtectionListDlg::IDC_PLAYERS)->GetItemCount() > 0;
            })
        .Then(
            "Recommend Players exposes five",
            [&] { Click(CentreOf(list->GetDlgItem(CProtectionListDlg::IDC_RECOMMEND))); },
            [&] { return list->m_nExposedCount == 5; })
        .Then(
            "an exposed player's row offers to withdraw him",
            [&] {
                CListCtrl& rows = *listOf(list, CProtectionListDlg::IDC_PLAYERS);
                // A row's item data is the player's index in the league, which need not equal the
                // row number. The first exposed player is enough, so the step clicks once and
                // returns.
                for (int r = 0; r < rows.GetItemCount(); ++r)
                    if (view.m_blocks.players[rows.GetItemData(r)].IsExposed()) {
                        Click(CellPoint(rows, r, 0));
                        return;
                    }
            },
            [&] {
                // Read at each poll, so the value kept is the caption at the moment the button was
                // found enabled.
                withdrawCaption = list->GetDlgItemText(CProtectionListDlg::IDC_EXPOSE);
                return list->GetDlgItem(CProtectionListDlg::IDC_EXPOSE)->IsWindowEnabled() != FALSE;
            })
        .Then("the list shows what the model draws", nullptr,
              [&] {
                  const wxImage shot = wxui::CaptureScreen();
                  listMatch = MatchWithModel(shot, list->GetDlgItem(CProtectionListDlg::IDC_PLAYERS));
                  if (listMatch > 0.99) shot.SaveFile(ShotPath("expansion-protection-list.png"), wxBITMAP_TYPE_PNG);
                  return listMatch > 0.99;
              })
        .Then(
            "Exit closes the list", [&] { Click(CentreOf(list->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CProtectionListDlg>() == nullptr; })
        .Then(
            "Begin Expansion Draft opens the draft",
            [&] {
                // Counted before the click because the flags are gone once the draft is over. Each
                // term is 0 or 1, so five exposed players of team 0 give 5.
                for (const PlayerRecord& p : view.m_blocks.players) exposed += p.Team() == 0 && p.IsExposed();
                Click(CentreOf(first));
            },
            [&] {
                draft = ShownDialog<CExpansionDraftDlg>();
                return draft && wxui::WindowOf(draft)->IsShownOnScreen() &&
                    listOf(draft, CExpansionDraftDlg::IDC_PLAYERS)->GetItemCount() > 0;
            })
        .Then("the exposed players show as the model draws them", nullptr,
              [&] {
                  const wxImage shot = wxui::CaptureScreen();
                  draftMatch = MatchWithModel(shot, draft->GetDlgItem(CExpansionDraftDlg::IDC_PLAYERS));
                  if (draftMatch > 0.99) shot.SaveFile(ShotPath("expansion-draft-open.png"), wxBITMAP_TYPE_PNG);
                  return draftMatch > 0.99;
              })
        .Then(
            "Begin Draft at full speed runs the draft to its end",
            [&] {
                // The speed is set before the draft begins, so it runs at that pace from its first
                // pick.
                static_cast<CSliderCtrl*>(draft->GetDlgItem(CExpansionDraftDlg::IDC_SPEED))->SetPos(10);
                Click(CentreOf(draft->GetDlgItem(CExpansionDraftDlg::IDC_BEGIN)));
            },
            [&] { return draft->m_nDraftState == 2 && draft->GetDlgItem(IDOK)->IsWindowEnabled(); })
        .Then("the finished draft shows as the model draws it", nullptr,
              [&] {
                  endStatus = draft->GetDlgItemText(CExpansionDraftDlg::IDC_STATUS);
                  const wxImage shot = wxui::CaptureScreen();
                  endMatch = MatchWithModel(shot, draft->GetDlgItem(CExpansionDraftDlg::IDC_PLAYERS));
                  if (endMatch > 0.99) shot.SaveFile(ShotPath("expansion-draft-done.png"), wxBITMAP_TYPE_PNG);
                  return endMatch > 0.99;
              })
        .Then(
            "Exit leaves the finished draft", [&] { Click(CentreOf(draft->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CExpansionDraftDlg>() == nullptr; });
    script.Begin();
    // Pumping events is what lets the script advance; the wait ends on success, on a failed step,
    // or after 30 seconds.
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");

    EXPECT_EQ(withdrawCaption, "&Withdraw Player");
    EXPECT_EQ(exposed, 5);
    EXPECT_GT(listMatch, 0.99);
    EXPECT_GT(draftMatch, 0.99);
    EXPECT_GT(endMatch, 0.99);
    EXPECT_EQ(endStatus, "Draft Completed");
    EXPECT_NE(state.Phase(), kPhaseBeforeExpansionDraft);
    for (const PlayerRecord& p : view.m_blocks.players) ASSERT_FALSE(p.IsExposed());
}

}  // namespace
