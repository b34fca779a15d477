// The franchise screens in real windows, over a new league: the ticket prices opened from the
// stage bar before free agency (a price stepped with its spin button and kept after OK), the
// stadium proposal from the staff-hiring step (the plan buttons latch, Escape leaves it), and
// from the Almanac the franchise values, the city rankings, a city's information and its home
// town on its state's map. Every screen shows as the model draws it, with every control inside
// the dialog and none over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AlmanacDlg.h"
#include "app/GameOptionsListDlg.h"
#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "franchise/CityInfoDlg.h"
#include "franchise/CityRankingsDlg.h"
#include "franchise/EditCityNamesDlg.h"
#include "franchise/EditNicknamesDlg.h"
#include "franchise/FranchiseSalaryLevelsDlg.h"
#include "franchise/FranchiseValuesDlg.h"
#include "franchise/HomeTownDlg.h"
#include "franchise/StadiumProposalDlg.h"
#include "franchise/TicketPricesDlg.h"
#include "league/Random.h"
#include "platform/wx/WxBackend.h"
#include "storage/NewLeague.h"
#include "DialogChecks.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// Drives the franchise dialogs in real windows and checks what they draw and what they leave in
// the league. BuildLeague comes first in each test, because the dialogs read the view's blocks.
// The test then queues named steps on a GuiScript and pumps events until the script finishes or
// fails. A step acts, then its condition is asked until it holds, and Showing hands the opened
// dialog to the later steps. Look gathers layout faults and a count of the screens that matched,
// and the test judges both after the script has ended.
class FranchiseGui : public ShellGuiTest {
protected:
    // A new league without a draft, shown as a new game is, put into the given step.
    void BuildLeague(int phase) {
        // An ASSERT here returns only from this helper, so each test asks HasFatalFailure straight
        // afterwards before it touches the league.
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240612));
        LeagueBlocks& b = view.m_blocks;
        // Phase and sub-stage go in before ShowLeagueLoaded, whose last call refreshes the command
        // windows, so these are drawn for the wanted step and not for the one the new league began
        // in.
        b.state->SetPhase(phase);
        b.state->SetSubStage(1);
        // The user's stadium is old enough for a proposal.
        b.teams[0].SetStadiumOpened(b.state->Year() - 30);
        // The stadium plan starts at 0, so the proposal test can tell at its end that Escape has
        // left it unchanged.
        b.teams[0].SetStadiumPlan(0);
        b.teams[0].SetMoveState(0);
        ShowLeagueLoaded(view);
    }

    // Looks at a screen: it shows as drawn (its list), and its layout holds.
    bool Look(CDialog* dlg, CWnd* list, const char* shot) {
        // One capture serves both the comparison and the saved picture, so the file shows exactly
        // the pixels that were judged.
        const wxImage screen = wxui::CaptureScreen();
        const double match = MatchWithModel(screen, list);
        // False makes the script ask again later, which gives a screen time to finish painting.
        // Nothing has been recorded by then, so repeated askings add no duplicate faults and do
        // not raise the count.
        if (match < 0.99) return false;
        screen.SaveFile(ShotPath(shot), wxBITMAP_TYPE_PNG);
        // Faults do not stop the script. They are stored with the shot's name in front, and the
        // test reports them together at its end.
        for (const std::string& f : LayoutFaults(*dlg, true)) faults.push_back(std::string(shot) + ": " + f);
        ++looked;
        return true;
    }

    std::vector<std::string> faults;
    int looked = 0;
};

// Goes from the stage bar into the two dialogs one after the other, changing the league's phase
// between them. Values seen inside a dialog are copied to locals and compared once the script is
// over, when the dialogs are gone.
TEST_F(FranchiseGui, TicketPricesAndTheStadiumProposalFromTheStageBar) {
    BuildLeague(kPhaseBeforeFreeAgency);
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueBlocks& b = view.m_blocks;
    // The price is read before anything is clicked, and the later checks ask for this value plus
    // one, so they do not rest on the figure the seed gives.
    const int upperDeck = b.teams[0].TicketPrice(kUpperDeck);
    // The idle pass is run by hand so that the stage bar takes in the phase just set before the
    // first step looks at its button.
    app->OnIdle(0);
    CWnd* first = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWnd* second = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON2));
    // These are captured by reference and filled by Showing. They serve only while their dialog is
    // open, so the steps that wait for a dialog to close ask ShownDialog instead.
    CTicketPricesDlg* tickets = nullptr;
    CStadiumProposalDlg* proposal = nullptr;
    std::string shownPrice, latched, supportTitle;
    int supportSpare = -1;
    GuiScript script;
    // An open modal dialog runs its own loop inside the pump below. Closing every dialog on
    // failure lets those loops return, so the test can end and report the step.
    script.onFailure = EscapeEveryDialog;
    script
        .Then("the stage bar offers the ticket prices", nullptr,
              [&] { return first->IsWindowEnabled() && first->GetWindowText() == "Set Ticket Prices"; })
        .Then(
            "its button opens the ticket prices", [&] { Click(CentreOf(first)); }, [&] { return Showing(tickets); })
        .Then(
            "the stadium facts show as drawn", nullptr,
            [&] { return Look(tickets, tickets->GetDlgItem(CTicketPricesDlg::IDC_STADIUM), "franchise-tickets.png"); })
        .Then("the fans' rows have room for their titles", nullptr,
              [&] {
                  auto* fans = static_cast<CListCtrl*>(tickets->GetDlgItem(CTicketPricesDlg::IDC_SUPPORT));
                  CRect label;
                  // Row 1 is the second row, so the list needs two of them. Until it has them and
                  // gives a label rectangle, the step is asked again.
                  if (!fans || fans->GetItemCount() < 2 || !fans->GetItemRect(1, &label, LVIR_LABEL)) return false;
                  CClientDC dc(fans);
                  // The text must be measured in the list's own font, since a new device context
                  // starts with another one and would give a different width.
                  if (CFont* font = fans->GetFont()) dc.SelectObject(font);
                  supportTitle = fans->GetItemText(1, 0);
                  // The list shortens a title with "..." when it and its margin do not fit.
                  supportSpare = label.Width() - (dc.GetTextExtent(supportTitle).cx + 4);
                  // The step passes even when the title does not fit. The spare width is judged
                  // after the script, where the message can name the title.
                  return true;
              })
        .Then(
            "the upper deck's spin button raises its price by a dollar",
            [&] {
                // The spin buttons and price fields are numbered by seating section from a base,
                // so the same offset picks the spin here and its price in the condition below.
                CWnd* spin = tickets->GetDlgItem(CTicketPricesDlg::IDC_SPIN + kUpperDeck);
                CRect r;
                spin->GetClientRect(&r);
                // Half the width and a quarter of the height falls in the upper half of the
                // control, on its up arrow: a spin 16 by 20 is clicked at (8, 5).
                Click(ScreenPoint(spin, CPoint(r.Width() / 2, r.Height() / 4)));
            },
            [&] {
                // The text is read at each asking, so the one that ends the wait leaves the price
                // shown then. The league's own price is checked only after OK.
                shownPrice = tickets->GetDlgItemText(CTicketPricesDlg::IDC_PRICE + kUpperDeck);
                return tickets->Sheet().Price(kUpperDeck) == upperDeck + 1;
            })
        .Then(
            "OK keeps the price", [&] { Click(CentreOf(tickets->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CTicketPricesDlg>() == nullptr; })
        .Then(
            "in the staff-hiring step the second button offers the proposal",
            [&] {
                // The phase changes in the running league without building it again. The idle pass
                // after it is what lets the bar offer the other button.
                b.state->SetPhase(kPhaseStaffHiring);
                app->OnIdle(0);
            },
            [&] { return second->IsWindowVisible() && second->GetWindowText() == "Make Stadium Proposal"; })
        .Then(
            "it opens the proposal", [&] { Click(CentreOf(second)); }, [&] { return Showing(proposal); })
        .Then("the proposal shows as drawn", nullptr,
              [&] {
                  return Look(proposal, proposal->GetDlgItem(CStadiumProposalDlg::IDC_FACTS), "franchise-proposal.png");
              })
        .Then(
            "New Construction latches and prices a new stadium",
            [&] { Click(CentreOf(proposal->GetDlgItem(CStadiumProposalDlg::IDC_NEW_CONSTRUCTION))); },
            [&] {
                // GetDlgItem returns a plain CWnd, so the cast is needed to read the button's
                // mode. The step waits for both the latched button and the plan's kind, so a
                // button that only looks pressed does not pass.
                auto* btn = static_cast<CMarrBtn*>(proposal->GetDlgItem(CStadiumProposalDlg::IDC_NEW_CONSTRUCTION));
                latched = proposal->GetDlgItemText(CStadiumProposalDlg::IDC_CAPACITY);
                return btn->m_nMode == CMarrBtn::kModeLatched &&
                    proposal->Plan()->Kind() == CStadiumProposal::kNewConstruction;
            })
        .Then("the new stadium shows as drawn", nullptr,
              [&] {
                  return Look(proposal, proposal->GetDlgItem(CStadiumProposalDlg::IDC_FACTS),
                              "franchise-proposal-new.png");
              })
        .Then(
            "Escape leaves it without a plan", [&] { SendKey(wxui::WindowOf(proposal), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CStadiumProposalDlg>() == nullptr; });
    // Begin only starts the timer. The steps run while the pump below handles events, and the 30
    // seconds there cover the whole script, while a single step has 20.
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    // Checked first and fatally, because it names the step that stopped. The values below would
    // otherwise fail merely because their steps had not run.
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(b.teams[0].TicketPrice(kUpperDeck), upperDeck + 1);
    EXPECT_EQ(shownPrice, "$" + std::to_string(upperDeck + 1));
    EXPECT_EQ(latched, "40,000");
    EXPECT_EQ(supportTitle, "Public Support for New Stadium");
    // With a label 200 wide and a title 190 wide the spare is 200 - (190 + 4) = 6. A title 198
    // wide gives -2 and fails here.
    EXPECT_GE(supportSpare, 0) << supportTitle << " is cut";
    EXPECT_EQ(b.teams[0].StadiumPlan(), 0);
    // Three screens go through Look: the ticket prices, the proposal as it opens and the proposal
    // with a new stadium.
    EXPECT_EQ(looked, 3);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// Opens the rankings, a city and its map on top of one another, so they are closed in the reverse
// order. The Almanac's commands are run directly and need no stage button.
TEST_F(FranchiseGui, TheAlmanacsValuesCitiesAndAHomeTownMap) {
    BuildLeague(kPhasePreseason);
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    CFranchiseValuesDlg* values = nullptr;
    CCityRankingsDlg* rankings = nullptr;
    CCityInfoDlg* info = nullptr;
    CHomeTownDlg* town = nullptr;
    double mapInk = 0;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "Franchise Value opens the values", [&] { view.m_pAlmanac->RunCommand(CAlmanacDlg::kFranchiseValue); },
            [&] { return Showing(values); })
        .Then("the values show as drawn", nullptr,
              [&] { return Look(values, values->GetDlgItem(CFranchiseValuesDlg::IDC_TEAMS), "franchise-values.png"); })
        .Then(
            "Exit closes them", [&] { Click(CentreOf(values->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CFranchiseValuesDlg>() == nullptr; })
        .Then(
            "City Information opens the rankings", [&] { view.m_pAlmanac->RunCommand(CAlmanacDlg::kCityInformation); },
            [&] { return Showing(rankings); })
        .Then("the rankings show as drawn", nullptr,
              [&] {
                  return Look(rankings, rankings->GetDlgItem(CCityRankingsDlg::IDC_CITIES), "franchise-rankings.png");
              })
        .Then(
            "a row opens its city",
            [&] {
                // Row 0, column 0 is clicked, so the city opened is whichever one the rankings
                // list first.
                Click(CellPoint(*static_cast<CListCtrl*>(rankings->GetDlgItem(CCityRankingsDlg::IDC_CITIES)), 0, 0));
            },
            [&] { return Showing(info); })
        .Then("the city shows as drawn", nullptr,
              [&] { return Look(info, info->GetDlgItem(CCityInfoDlg::IDC_ECONOMY), "franchise-city.png"); })
        .Then(
            "View City shows it on its state's map",
            [&] { Click(CentreOf(info->GetDlgItem(CCityInfoDlg::IDC_VIEW_CITY))); },
            [&] { return Showing(town) && town->PictureShown(); })
        .Then("the home town shows as drawn, its map in the frame", nullptr,
              [&] {
                  const wxImage screen = wxui::CaptureScreen();
                  CRect at;
                  // The frame's rectangle is brought into the dialog's client coordinates, and
                  // ScreenPoint then turns its corner into a place on the captured picture.
                  town->GetDlgItem(CHomeTownDlg::IDC_PICTURE)->GetWindowRect(&at);
                  town->ScreenToClient(&at);
                  const wxPoint corner = ScreenPoint(town, CPoint(at.left, at.top));
                  // Four pixels are left out on each side so the frame's border does not count as
                  // map: a frame 200 by 150 is measured over 192 by 142.
                  const wxRect r(corner.x + 4, corner.y + 4, at.Width() - 8, at.Height() - 8);
                  // The map's land, water and neighbours cover the frame: little of the
                  // dialog's background is left in it.
                  mapInk = 1.0 - ShareOf(screen, r, view.m_blocks.colours->background);
                  // The map's share is tested first, so Look does not save or count the screen
                  // before the map is there. With 5% background left, mapInk is 0.95 and passes.
                  return mapInk > 0.9 && Look(town, town->GetDlgItem(CHomeTownDlg::IDC_TEAMS), "franchise-town.png");
              })
        .Then(
            "Escape closes the map", [&] { SendKey(wxui::WindowOf(town), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CHomeTownDlg>() == nullptr; })
        .Then(
            "Escape closes the city", [&] { SendKey(wxui::WindowOf(info), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CCityInfoDlg>() == nullptr; })
        .Then(
            "Exit closes the rankings", [&] { Click(CentreOf(rankings->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CCityRankingsDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(looked, 4);
    EXPECT_GT(mapInk, 0.9);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(FranchiseGui, TrendsSalaryLevelsAndTheNameEditors) {
    BuildLeague(kPhasePreseason);
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    CTrendRegionsDlg* trends = nullptr;
    CFranchiseSalaryLevelsDlg* salaries = nullptr;
    CEditCityNamesDlg* cities = nullptr;
    CEditNicknamesDlg* nicknames = nullptr;
    // Lends a dialog the view's league and colours, which the view goes on owning. Both pointers
    // are set before the teams are taken, and all of it happens before DoModal.
    auto open = [&view](auto& dlg) {
        dlg.m_pBlocks = &view.m_blocks;
        dlg.m_pColors = view.m_blocks.colours.get();
        dlg.TakeTeamsFromLeague();
    };
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "the regional trends open",
            [&] {
                // DoModal keeps this action waiting until a later step closes the dialog, so the
                // local object lives as long as its window. The script marks the step as acted
                // before calling it, and its timer goes on asking inside the dialog's loop.
                CTrendRegionsDlg dlg;
                open(dlg);
                dlg.DoModal();
            },
            [&] { return Showing(trends); })
        .Then("the trends show as drawn", nullptr,
              [&] { return Look(trends, trends->GetDlgItem(CTrendRegionsDlg::IDC_REGIONS), "franchise-trends.png"); })
        .Then(
            "Return closes them", [&] { SendKey(wxui::WindowOf(trends), WXK_RETURN, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CTrendRegionsDlg>() == nullptr; })
        .Then(
            "the salary levels open",
            [&] {
                CFranchiseSalaryLevelsDlg dlg;
                open(dlg);
                dlg.DoModal();
            },
            [&] { return Showing(salaries); })
        .Then("the salary levels show as drawn", nullptr,
              [&] {
                  return Look(salaries, salaries->GetDlgItem(CFranchiseSalaryLevelsDlg::IDC_LEVELS),
                              "franchise-salaries.png");
              })
        .Then(
            "Escape closes them", [&] { SendKey(wxui::WindowOf(salaries), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CFranchiseSalaryLevelsDlg>() == nullptr; })
        .Then(
            "Edit City Names opens its editor",
            [&] { view.m_pGameOptionsList->RunCommand(CGameOptionsListDlg::kCityNames); },
            [&] { return Showing(cities); })
        .Then("the city editor shows whole", nullptr,
              [&] {
                  // The editor is not compared with the model's drawing, only captured and checked
                  // for layout. The step returns true at once, so its faults are added a single
                  // time.
                  wxui::CaptureScreen().SaveFile(ShotPath("franchise-city-names.png"), wxBITMAP_TYPE_PNG);
                  for (const std::string& f : LayoutFaults(*cities, true)) faults.push_back("city names: " + f);
                  return true;
              })
        .Then(
            "Escape leaves it", [&] { SendKey(wxui::WindowOf(cities), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CEditCityNamesDlg>() == nullptr; })
        .Then(
            "Edit Franchise Nicknames opens its editor",
            [&] { view.m_pGameOptionsList->RunCommand(CGameOptionsListDlg::kNicknames); },
            [&] { return Showing(nicknames); })
        .Then("the nickname editor shows whole", nullptr,
              [&] {
                  wxui::CaptureScreen().SaveFile(ShotPath("franchise-nicknames.png"), wxBITMAP_TYPE_PNG);
                  for (const std::string& f : LayoutFaults(*nicknames, true)) faults.push_back("nicknames: " + f);
                  return true;
              })
        .Then(
            "Escape leaves it", [&] { SendKey(wxui::WindowOf(nicknames), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CEditNicknamesDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    // Only the trends and the salary levels go through Look. The two name editors do not raise the
    // count.
    EXPECT_EQ(looked, 2);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
