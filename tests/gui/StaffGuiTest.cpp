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

// Puts a new league into staff hiring and drives its screens through scripted clicks and keys,
// each step waiting on a condition. BuildLeague prepares the records all three tests rely on,
// including a fixed number of offers. The first test walks through the screens in order and
// compares each with its model; the other two find the widest name the libraries can give and
// measure whether the lists have room for it. Dialog pointers are filled by Showing when a screen
// appears and are used only while it is open, so results are copied into locals and checked after
// the script.
class StaffGui : public ShellGuiTest {
protected:
    // A new league without a draft, shown as a new game is, then put into the staff hiring
    // period with a few offers out.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240612));
        LeagueBlocks& b = view.m_blocks;
        b.state->SetPhase(kPhaseStaffHiring);
        // Sub-stage 1 is the first week: the offers caption reads "Week 1 of 3", and End Stage
        // later makes it 2.
        b.state->SetSubStage(1);
        // The season's end clears the hired flags of the new league's staff.
        for (CoachRecord& c : b.coaches) c.SetHired(0);
        for (ScoutRecord& s : b.scouts) s.SetHired(0);
        // At most four coaches and two scouts get an offer, which makes the six rows the first
        // test waits for on the offers screen.
        int freeCoaches = 0, freeScouts = 0;
        // Only men without a team who have not retired qualify. The calls are joined by commas
        // into one statement, so the counter moves on only after an offer, and salary and years go
        // to the same slot: slots 3 to 6 with salaries 150, 160, 170 and 180, for 3 years each.
        for (CoachRecord& c : b.coaches)
            if (c.Team() == kNoTeam && c.Retired() == 0 && freeCoaches < 4)
                c.SetOfferedSalary(3 + freeCoaches, 150 + 10 * freeCoaches), c.SetOfferedYears(3 + freeCoaches, 3),
                    ++freeCoaches;
        // The two scouts get slots 0 and 5. The offers test below finds its scout by the offer in
        // slot 0.
        for (ScoutRecord& s : b.scouts)
            if (s.Team() == kNoTeam && s.Retired() == 0 && freeScouts < 2)
                s.SetOfferedSalary(freeScouts * 5, 40), s.SetOfferedYears(freeScouts * 5, 2), ++freeScouts;
        // The view is told of the league last, when phase, hired flags and offers are already in
        // place.
        ShowLeagueLoaded(view);
    }
};

TEST_F(StaffGui, TheHiringScreensShowAsDrawnAndCloseWithEscape) {
    BuildLeague();
    // An ASSERT inside BuildLeague only leaves that function, so the test has to ask for itself
    // whether to go on.
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    // Idle processing brings the stage button up to date; it is run by hand here, and again in the
    // last step after the week has moved on.
    app->OnIdle(0);
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    // Showing sets these when a dialog of the matching type is up. The profile pointer serves
    // three profiles in turn and is set anew for each.
    CStaffOffersDlg* offers = nullptr;
    CStaffListDlg* list = nullptr;
    CStaffProfileDlg* profile = nullptr;
    CTransactionReportDlg* report = nullptr;
    std::vector<std::string> faults;
    std::vector<double> matches;
    std::string offersCaption, stageCaption;
    int keyedMan = -1;
    // This is used as a step's condition, so it may run several times: a match below 0.99 means
    // the list is not yet painted as its model has it, and the step tries again. Only a successful
    // look adds to matches, so each screen is counted once.
    auto look = [&](CDialog* dlg, CMarrList& l, const char* shot) {
        const wxImage screen = wxui::CaptureScreen();
        const double match = MatchWithModel(screen, &l);
        if (match < 0.99) return false;
        matches.push_back(match);
        screen.SaveFile(ShotPath(shot), wxBITMAP_TYPE_PNG);
        // Layout faults do not stop the script; they are collected under the screenshot's name and
        // reported together at the end.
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
                // The caption is copied while the first week is still running, before End Stage
                // changes the sub-stage it names.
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
                // View acts on the row selected by the click before it. The condition tells the
                // scout's profile from a coach's by its 9 reputation rows, where a coach has 14.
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
                // The focus is moved back to the list first, since the View button was the last
                // control used. Row 0 is still selected, so Down leads to row 1.
                offers->GotoDlgCtrl(&offers->m_list);
                SendKey(&offers->m_list, WXK_DOWN);
                // A list row's data is an index into Rows(), which need not equal its place on the
                // screen. The man is noted before Return is sent, so that the condition can
                // compare him with the profile that opens.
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
                // DoModal holds this action until a later step closes the report. The script goes
                // on from inside that loop, and the dialog object lives as long as the action
                // does.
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
    // No dialog is run by the test body itself, so it pumps events until the script finishes,
    // fails or the time limit is reached.
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(offersCaption, std::to_string(state.Year()) + " Staff Hiring Period, Week 1 of 3");
    EXPECT_EQ(faults, std::vector<std::string>{});
    // One match for each use of look: the offers, the coaches, the coach's profile, the scout's
    // profile and the report.
    EXPECT_EQ(matches.size(), 5u);
    // Only the first of three weeks has ended, so the phase must not have changed.
    EXPECT_EQ(state.Phase(), kPhaseStaffHiring);
}

// The widest name a staff screen may show, as the name libraries give them and the screens
// shorten them (last name first, to 22 characters): the widest few of each library, each as
// the rule cuts it, in every pairing. Its width is measured in the list's font.
struct WidestName {
    std::string text;
    // A width of -1 lies below any measured one, so the first pairing always replaces these
    // defaults. An empty text means that no pairing was found.
    int lastId = -1, firstId = -1, width = -1;
};

WidestName FindWidestName(CListCtrl& list, const CStaffNames& names) {
    CClientDC dc(&list);
    // The widths only mean something in the font the list draws with; without one of its own the
    // context keeps its default.
    if (CFont* font = list.GetFont()) dc.SelectObject(font);
    // Gives the six widest entries of one library as pairs of width and id. Two such lists make 36
    // pairings, where pairing every id with every other could mean 25 million.
    auto widestOf = [&](bool last) {
        std::vector<std::pair<int, int>> found;  // (width, id)
        for (int id = 0; id < 5000; ++id) {
            std::string n = last ? names.Last(id) : names.First(id);
            // Ids without a name are passed over rather than taken as the end, so gaps in the
            // numbering do no harm.
            if (n.empty()) continue;
            // Only the first 10 characters count towards the ranking, so a long name does not rank
            // high through letters that the shortening would drop.
            if (n.size() > 10) n.resize(10);
            found.emplace_back(dc.GetTextExtent(n).cx, id);
        }
        // Sorting through reverse iterators puts the greatest width first: 40, 62, 55 becomes 62,
        // 55, 40, and the resize then keeps the widest.
        std::sort(found.rbegin(), found.rend());
        if (found.size() > 6) found.resize(6);
        return found;
    };
    WidestName w;
    for (const auto& l : widestOf(true))
        for (const auto& f : widestOf(false)) {
            // The full names go into ListName, which does the shortening itself, so the text
            // measured is the one a screen would show.
            const std::string n = CStaffListDlg::ListName(names.Last(l.second), names.First(f.second));
            const int width = dc.GetTextExtent(n).cx;
            if (width > w.width) w = {n, l.second, f.second, width};
        }
    return w;
}

// The cells after the first that do not keep the margins the list draws them with.
std::vector<std::string> ClippedCells(CListCtrl& l, int columns) {
    std::vector<std::string> clipped;
    CClientDC dc(&l);
    if (CFont* font = l.GetFont()) dc.SelectObject(font);
    // Column 0 is left to NameRoom, because a state image takes up part of its width.
    for (int item = 0; item < l.GetItemCount(); ++item)
        for (int col = 1; col < columns; ++col) {
            const std::string text = l.GetItemText(item, col);
            // Text and margins may fill the column exactly: a text of 60 pixels needs a column of
            // at least 72, and 71 is reported.
            if (dc.GetTextExtent(text).cx + 12 > l.GetColumnWidth(col))
                clipped.push_back(text + " in column " + std::to_string(col));
        }
    return clipped;
}

// The room a list's first column gives a row's text, less the margin the list keeps.
int NameRoom(CMarrList& list, int item) {
    CRect label;
    // Without a rectangle for the row there is no width to give; the callers treat anything not
    // above 0 as a failed step.
    if (!list.GetItemRect(item, &label, LVIR_LABEL)) return -1;
    // With a label 200 pixels wide and a state image of 16, 180 pixels remain for the text.
    return label.Width() - list.m_nStateImageWidth - 4;
}

// The staff list has the whole of the widest name in its Name column, not a name cut short by
// "...", and every other cell of the scouts and the coaches keeps its margins.
TEST_F(StaffGui, TheWidestStaffNameFitsTheStaffList) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueBlocks& b = view.m_blocks;
    CStaffNames names;
    // The names come from the libraries themselves, so the widest possible one is found even if
    // nobody in this league bears it.
    ASSERT_TRUE(names.Load(*b.settings));
    CStaffListDlg* list = nullptr;
    WidestName widest;
    std::vector<std::string> clipped;
    int room = 0;
    auto checkCells = [&] {
        // Cells are added to what is already there, as the check runs once for the scouts and once
        // for the coaches.
        for (const std::string& c : ClippedCells(list->m_list, CStaffListDlg::kColumns)) clipped.push_back(c);
    };
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "the staff list opens on the scouts",
            [&] {
                CStaffListDlg dlg;
                dlg.FillInputs(b, b.colours.get());
                // The kind is set before DoModal so that the list opens on the scouts.
                dlg.m_nStaffKind = CStaffListDlg::kScouts;
                dlg.DoModal();
            },
            [&] { return Showing(list) && list->m_list.GetItemCount() > 0; })
        .Then("the widest name has room in the Name column, and the other cells in theirs", nullptr,
              [&] {
                  // The measuring is done inside a step because it needs the live list, its font
                  // and its column widths.
                  widest = FindWidestName(list->m_list, names);
                  room = NameRoom(list->m_list, 0);
                  checkCells();
                  return !widest.text.empty() && room > 0;
              })
        .Then(
            "View Coaches shows the coaches",
            [&] { Click(CentreOf(list->GetDlgItem(CStaffListDlg::IDC_VIEW_COACHES))); },
            [&] { return list->m_list.GetItemCount() > 32; })
        .Then("their cells fit too", nullptr,
              [&] {
                  checkCells();
                  // Clipped cells do not fail this step; they are listed by the last check of the
                  // test.
                  return true;
              })
        .Then(
            "Escape closes the list", [&] { SendKey(wxui::WindowOf(list), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffListDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_LE(widest.width, room) << "\"" << widest.text << "\" in " << room << " pixels";
    EXPECT_EQ(clipped, std::vector<std::string>{});
}

// The offers screen shows a man with an offer by the same name rule: the widest name, given to
// a scout with an offer, has room in its Name column.
TEST_F(StaffGui, TheWidestStaffNameFitsTheOffersScreen) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueBlocks& b = view.m_blocks;
    CStaffNames names;
    ASSERT_TRUE(names.Load(*b.settings));
    int offered = -1;
    // Stops at the first scout with an offer in slot 0. If there is none, offered stays -1 and the
    // assertion below ends the test.
    for (size_t s = 0; s < b.scouts.size() && offered < 0; ++s)
        if (b.scouts[s].OfferedSalary(0) > 0) offered = static_cast<int>(s);
    ASSERT_GE(offered, 0);
    CStaffOffersDlg* offers = nullptr;
    WidestName widest;
    int room = 0;
    std::string shown;
    std::vector<std::string> clipped;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    // Used for two steps. Each call builds a new dialog, so the second one fills its rows from the
    // records as changed in between.
    auto open = [&] {
        CStaffOffersDlg dlg;
        dlg.FillInputs(b, b.colours.get());
        dlg.DoModal();
    };
    script.Then("the offers screen opens", open, [&] { return Showing(offers) && offers->m_list.GetItemCount() > 0; })
        .Then("the widest name, measured in its list's font, goes to a scout with an offer", nullptr,
              [&] {
                  widest = FindWidestName(offers->m_list, names);
                  // The record is changed while the screen is up, so the steps after this close
                  // and reopen it to have the row made with the new name.
                  ScoutRecord& scout = b.scouts[static_cast<size_t>(offered)];
                  scout.SetLastNameId(widest.lastId);
                  scout.SetFirstNameId(widest.firstId);
                  return !widest.text.empty();
              })
        .Then(
            "Escape closes the screen", [&] { SendKey(wxui::WindowOf(offers), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffOffersDlg>() == nullptr; })
        .Then("it opens again", open, [&] { return Showing(offers) && offers->m_list.GetItemCount() > 0; })
        .Then("the scout's row gives his name its room", nullptr,
              [&] {
                  for (int item = 0; item < offers->m_list.GetItemCount(); ++item) {
                      const auto& row = offers->Rows()[static_cast<size_t>(offers->m_list.GetItemData(item))];
                      // Rows are searched because the list's order is not the records' order. The
                      // kind is compared as well, since a coach can have the same index as the
                      // scout.
                      if (row.kind != StaffKind::kScout || row.man != offered) continue;
                      room = NameRoom(offers->m_list, item);
                      // The highlight marker is drawn as the row's colour, not as text.
                      shown = row.name.rfind("**", 0) == 0 ? row.name.substr(2) : row.name;
                  }
                  clipped = ClippedCells(offers->m_list, CStaffOffersDlg::kColumns);
                  // If the scout's row is not found, room is still 0 and the step does not pass.
                  return room > 0;
              })
        .Then(
            "Escape closes it", [&] { SendKey(wxui::WindowOf(offers), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStaffOffersDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    // Unless the screen shows exactly the measured name, comparing that name's width with the room
    // would prove nothing.
    EXPECT_EQ(shown, widest.text);
    EXPECT_LE(widest.width, room) << "\"" << widest.text << "\" in " << room << " pixels";
    EXPECT_EQ(clipped, std::vector<std::string>{});
}

}  // namespace
