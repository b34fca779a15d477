// The staff hiring period in real windows: a new league put into the first week of the period,
// Begin Staff Hiring pressed on the stage bar; the offers screen, the staff list, a coach's and a
// scout's profile and the transaction report show as the model draws them, every control inside
// its dialog; Escape closes each; End Stage moves the week on and the stage bar follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "league/Random.h"
#include "personnel/StaffListDlg.h"
#include "personnel/StaffNames.h"
#include "personnel/StaffOffersDlg.h"
#include "personnel/StaffProfileDlg.h"
#include "personnel/TransactionReportDlg.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "DialogChecks.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

class StaffGui : public ShellGuiTest {
protected:
    // A new league without a draft, shown as a new game is, then put into the staff hiring
    // period with a few offers out.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240612));
        LeagueBlocks& b = view.m_blocks;
        b.state->SetPhase(kPhaseStaffHiring);
        b.state->SetSubStage(1);
        // The season's end clears the hired flags of the new league's staff.
        for (CoachRecord& c : b.coaches) c.SetHired(0);
        for (ScoutRecord& s : b.scouts) s.SetHired(0);
        int freeCoaches = 0, freeScouts = 0;
        for (CoachRecord& c : b.coaches)
            if (c.Team() == kNoTeam && c.Retired() == 0 && freeCoaches < 4)
                c.SetOfferedSalary(3 + freeCoaches, 150 + 10 * freeCoaches), c.SetOfferedYears(3 + freeCoaches, 3),
                    ++freeCoaches;
        for (ScoutRecord& s : b.scouts)
            if (s.Team() == kNoTeam && s.Retired() == 0 && freeScouts < 2)
                s.SetOfferedSalary(freeScouts * 5, 40), s.SetOfferedYears(freeScouts * 5, 2), ++freeScouts;
        ShowLeagueLoaded(view);
    }
};

TEST_F(StaffGui, TheHiringScreensShowAsDrawnAndCloseWithEscape) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    app->OnIdle(0);
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CStaffOffersDlg* offers = nullptr;
    CStaffListDlg* list = nullptr;
    CStaffProfileDlg* profile = nullptr;
    CTransactionReportDlg* report = nullptr;
    std::vector<std::string> faults;
    std::vector<double> matches;
    std::string offersCaption, stageCaption;
    int keyedMan = -1;
    auto look = [&](CDialog* dlg, CMarrList& l, const char* shot) {
        const wxImage screen = wxui::CaptureScreen();
        const double match = MatchWithModel(screen, &l);
        if (match < 0.99) return false;
        matches.push_back(match);
        screen.SaveFile(ShotPath(shot), wxBITMAP_TYPE_PNG);
        for (const std::string& f : LayoutFaults(*dlg, true)) faults.push_back(std::string(shot) + ": " + f);
        return true;
    };
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then("the stage bar offers staff hiring", nullptr,
              [&] { return stageButton->IsWindowEnabled() && stageButton->GetWindowText() == "Begin Staff Hiring"; })
        .Then(
            "its button opens the offers screen", [&] { Click(CentreOf(stageButton)); },
            [&] { return Showing(offers) && offers->m_list.GetItemCount() == 6; })
        .Then("the offers show as drawn", nullptr, [&] { return look(offers, offers->m_list, "staff-offers.png"); })
        .Then(
            "List Coaches opens the staff list",
            [&] {
                offersCaption = offers->GetWindowText();
                Click(CentreOf(offers->GetDlgItem(CStaffOffersDlg::IDC_LIST_COACHES)));
            },
            [&] { return Showing(list) && list->m_list.GetItemCount() > 32; })
        .Then("the coaches show as drawn", nullptr, [&] { return look(list, list->m_list, "staff-list.png"); })
        .Then(
            "a click on a coach opens his profile", [&] { Click(CellPoint(list->m_list, 0, 0)); },
            [&] { return Showing(profile) && profile->m_lstReputation.GetItemCount() == 14; })
        .Then("the coach's profile shows as drawn", nullptr,
              [&] { return look(profile, profile->m_lstReputation, "staff-view-coach.png"); })
        .Then(
            "Escape closes the profile", [&] { SendKey(wxui::WindowOf(profile), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffProfileDlg>() == nullptr; })
        .Then(
            "Escape closes the list", [&] { SendKey(wxui::WindowOf(list), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffListDlg>() == nullptr; })
        .Then(
            "View Scout opens the first scout's profile",
            [&] {
                Click(CellPoint(offers->m_list, 0, 0));  // sorted by kind: scouts first
                Click(CentreOf(offers->GetDlgItem(CStaffOffersDlg::IDC_VIEW)));
            },
            [&] { return Showing(profile) && profile->m_lstReputation.GetItemCount() == 9; })
        .Then("the scout's profile shows as drawn", nullptr,
              [&] { return look(profile, profile->m_lstReputation, "staff-view-scout.png"); })
        .Then(
            "its Exit closes it", [&] { Click(CentreOf(profile->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CStaffProfileDlg>() == nullptr; })
        .Then(
            "Down and Return on the list open the next row's profile",
            [&] {
                offers->GotoDlgCtrl(&offers->m_list);
                SendKey(&offers->m_list, WXK_DOWN);
                keyedMan = offers->Rows()[static_cast<size_t>(offers->m_list.GetItemData(1))].man;
                SendKey(&offers->m_list, WXK_RETURN);
            },
            [&] { return Showing(profile) && profile->StaffIndex() == keyedMan; })
        .Then(
            "Escape closes it", [&] { SendKey(wxui::WindowOf(profile), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffProfileDlg>() == nullptr; })
        .Then(
            "End Stage ends the first week",
            [&] { Click(CentreOf(offers->GetDlgItem(CStaffOffersDlg::IDC_END_STAGE))); },
            [&] { return state.SubStage() == 2; })
        .Then(
            "the transaction report opens over the offers screen",
            [&] {
                CTransactionReportDlg dlg;
                dlg.FillInputs(view.m_blocks, view.m_blocks.colours.get());
                dlg.DoModal();
            },
            [&] { return Showing(report); })
        .Then("the report shows as drawn", nullptr,
              [&] { return look(report, report->m_list, "staff-transactions.png"); })
        .Then(
            "Escape closes the report", [&] { SendKey(wxui::WindowOf(report), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CTransactionReportDlg>() == nullptr; })
        .Then(
            "Exit closes the offers screen", [&] { Click(CentreOf(offers->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CStaffOffersDlg>() == nullptr; })
        .Then(
            "the stage bar continues the period", [&] { app->OnIdle(0); },
            [&] {
                stageCaption = stageButton->GetWindowText();
                return stageCaption == "Continue Staff Hiring";
            });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(offersCaption, std::to_string(state.Year()) + " Staff Hiring Period, Week 1 of 3");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(matches.size(), 5u);
    EXPECT_EQ(state.Phase(), kPhaseStaffHiring);
}

// The widest name the list may show, as the name libraries give them and the list shortens
// them: the staff list has its whole width in the Name column, not a name cut short by "...".
TEST_F(StaffGui, TheWidestStaffNameFitsTheStaffList) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueBlocks& b = view.m_blocks;
    CStaffNames names;
    ASSERT_TRUE(names.Load(*b.settings));
    CStaffListDlg* list = nullptr;
    std::string widest;
    std::vector<std::string> clipped;
    int room = 0, needed = 0;
    // Every cell after the name keeps the margins the list draws it with.
    auto checkCells = [&] {
        CListCtrl& l = list->m_list;
        CClientDC dc(&l);
        if (CFont* font = l.GetFont()) dc.SelectObject(font);
        for (int item = 0; item < l.GetItemCount(); ++item)
            for (int col = 1; col < CStaffListDlg::kColumns; ++col) {
                const std::string text = l.GetItemText(item, col);
                if (dc.GetTextExtent(text).cx + 12 > l.GetColumnWidth(col))
                    clipped.push_back(text + " in column " + std::to_string(col));
            }
    };
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "the staff list opens on the scouts",
            [&] {
                CStaffListDlg dlg;
                dlg.FillInputs(b, b.colours.get());
                dlg.m_nStaffKind = CStaffListDlg::kScouts;
                dlg.DoModal();
            },
            [&] { return Showing(list) && list->m_list.GetItemCount() > 0; })
        .Then("the widest name of the libraries goes to the first scout shown", nullptr,
              [&] {
                  CClientDC dc(&list->m_list);
                  if (CFont* font = list->m_list.GetFont()) dc.SelectObject(font);
                  // The widest few of each library, each as the list cuts it, in every pairing.
                  auto widestOf = [&](bool last) {
                      std::vector<std::pair<int, int>> found;  // (width, id)
                      for (int id = 0; id < 5000; ++id) {
                          std::string n = last ? names.Last(id) : names.First(id);
                          if (n.empty()) continue;
                          if (n.size() > 10) n.resize(10);
                          found.emplace_back(dc.GetTextExtent(n).cx, id);
                      }
                      std::sort(found.rbegin(), found.rend());
                      if (found.size() > 6) found.resize(6);
                      return found;
                  };
                  int best = -1;
                  for (const auto& l : widestOf(true))
                      for (const auto& f : widestOf(false)) {
                          const std::string n = CStaffListDlg::ListName(names.Last(l.second), names.First(f.second));
                          const int w = dc.GetTextExtent(n).cx;
                          if (w > best) best = w, widest = n;
                      }
                  CRect label;
                  if (widest.empty() || !list->m_list.GetItemRect(0, &label, LVIR_LABEL)) return false;
                  room = label.Width() - list->m_list.m_nStateImageWidth;
                  needed = best + 4;  // the text and the margin the list keeps
                  checkCells();
                  return true;
              })
        .Then(
            "View Coaches shows the coaches", [&] { Click(CentreOf(list->GetDlgItem(CStaffListDlg::IDC_VIEW_COACHES))); },
            [&] { return list->m_list.GetItemCount() > 32; })
        .Then("their cells fit too", nullptr,
              [&] {
                  checkCells();
                  return true;
              })
        .Then(
            "Escape closes the list", [&] { SendKey(wxui::WindowOf(list), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffListDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_LE(needed, room) << "\"" << widest << "\" needs " << needed << " pixels, the Name column has " << room;
    EXPECT_EQ(clipped, std::vector<std::string>{});
}

}  // namespace
