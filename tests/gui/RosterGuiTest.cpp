// The roster screens in real windows over a new league built in code. The roster opens from
// the Roster Commands window; its list shows as the model draws it in every view, the view
// buttons answer their Alt keys, a header click sorts, and Escape closes it handing the view
// back. Roster strength, power ratings, the scouting report, the recommendations and the game
// preview each open with their controls in place and their lists drawn as the model draws them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/LeagueServices.h"
#include "app/RosterCommandsDlg.h"
#include "app/RosterScreens.h"
#include "app/ShellResources.h"
#include "league/Random.h"
#include "platform/wx/WxBackend.h"
#include "roster/GamePreviewDlg.h"
#include "roster/PowerRatingsDlg.h"
#include "roster/RosterDlg.h"
#include "roster/RosterStrengthDlg.h"
#include "roster/ScoutingRecommendationsDlg.h"
#include "roster/ScoutingReportDlg.h"
#include "storage/NewLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace {

// Drives the roster screens with real clicks and keys and compares what lands on the screen with
// the model. Each test builds a league, queues steps that pair an action with a condition, and
// then pumps events until the script finishes, reports a failure or runs out of time. The steps
// share the test's local variables by reference: an early step stores the dialog it found and
// later ones use that pointer, so their order matters. Most verdicts are only recorded while the
// script runs and are checked after it, when the dialogs have closed.
class RosterGui : public ShellGuiTest {
protected:
    // A new league without a draft, shown as a new game is.
    void BuildLeague() {
        CFootball& view = *View();
        // A fatal assertion returns only from the function it stands in, so a failed build skips
        // ShowLeagueLoaded but not the rest of the calling test. That is why each test checks
        // HasFatalFailure right after this call.
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240617));
        ShowLeagueLoaded(view);
    }
    // Set as each script's onFailure, so that a step that fails does not leave its dialogs open.
    static void CloseAll() { EscapeEveryDialog(); }
};

// The shown dialog of type T, once it is on the screen.
template <class T>
T* Shown() {
    // The first shown top-level window whose model is a T settles the answer: if it is not yet on
    // the screen the result is null, and a polling step simply asks again. Windows with a model of
    // another type fall through the cast.
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (auto* d = dynamic_cast<T*>(wxui::ModelOf(w))) return wxui::WindowOf(d)->IsShownOnScreen() ? d : nullptr;
    return nullptr;
}

wxPoint HeaderPoint(CMarrList& list, int column) {
    // The item rectangle is relative to the header control, so its middle is converted through
    // that control and not through the list. A column from 120 to 180 is clicked at x = 150.
    CRect r;
    list.GetHeaderCtrl()->GetItemRect(column, &r);
    return ScreenPoint(list.GetHeaderCtrl(), CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

TEST_F(RosterGui, TheRosterInEveryViewSortedAndClosedByEscape) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    view.OnRosterCommands();
    CRosterCommandsDlg* commands = view.m_pRosterCommands;
    ASSERT_TRUE(commands && commands->IsWindowVisible());

    CRosterDlg* roster = nullptr;
    std::vector<std::string> faults;
    std::vector<double> matches;
    std::vector<int> views;
    int sortAfterClick = -1;
    bool sortedByCapCost = true;
    double sortedMatch = 0;
    // Both arrays are indexed by the view number that m_nView holds, so their order must follow
    // the view constants: entry 2, 'c' and "contract", belongs to kViewContract.
    const char keys[kRosterViews] = {'s', 'o', 'c', 'i', 'v', 'a'};
    const char* shots[kRosterViews] = {"standard",      "scout-overview", "contract",
                                       "injury-report", "personality",    "attitude"};
    GuiScript script;
    script.onFailure = CloseAll;
    script.Then(
        "View Rosters opens the user's roster", [&] { Click(CellPoint(commands->m_list, 0, 0)); },
        [&] {
            roster = Shown<CRosterDlg>();
            return roster && roster->m_list.GetItemCount() > 0;
        });
    // Runs from view 5 down to 0, so it ends on the standard view and the later Alt+C has a real
    // change to make. The lambdas take v by value because they run after the loop has ended.
    for (int v = kRosterViews - 1; v >= 0; --v) {
        script.Then(
            std::string("Alt+") + keys[v] + " shows the " + shots[v] + " view",
            [&, v] { Type(keys[v], wxMOD_ALT, wxui::WindowOf(roster)); },
            [&, v] {
                if (roster->m_nView != v) return false;
                const wxImage shot = wxui::CaptureScreen();
                const double match = MatchWithModel(shot, &roster->m_list);
                // A weak match keeps the step waiting, so a list that is still being painted gets
                // another look. Results are stored only past this point, which gives one entry per
                // view however often the condition is polled.
                if (match < 0.99) return false;
                matches.push_back(match);
                views.push_back(v);
                shot.SaveFile(ShotPath(std::string("roster-") + shots[v] + ".png"), wxBITMAP_TYPE_PNG);
                // The parentheses build a std::string first; without them two character pointers
                // would be added, which does not compile.
                for (const std::string& f : LayoutFaults(*roster, true)) faults.push_back(shots[v] + (": " + f));
                return true;
            });
    }
    script
        .Then(
            "Alt+C and a click on Cap Cost sort by the cap cost",
            [&] {
                Type('c', wxMOD_ALT, wxui::WindowOf(roster));
                // The contract view has to be in place before the header is measured, because
                // column 6 is Cap Cost in that view and the click point is worked out from the
                // current header.
                wxui::PumpUntil([&] { return roster->m_nView == kViewContract; }, 3000);
                Click(HeaderPoint(roster->m_list, 6));
            },
            [&] {
                sortAfterClick = roster->m_nSortColumn;
                if (sortAfterClick != 6) return false;
                // The list's items are in sorted order, while each item's data gives its index in
                // Rows(). Neighbours are compared through that index, highest first with ties
                // allowed: 900, 700, 700 passes and 700, 900 does not. A wrong order only clears
                // the flag, so the script still goes on to close the roster.
                const auto& rows = roster->Rows();
                for (int item = 1; item < roster->m_list.GetItemCount(); ++item)
                    sortedByCapCost &= rows[roster->m_list.GetItemData(item - 1)].key[6] >=
                        rows[roster->m_list.GetItemData(item)].key[6];
                return true;
            })
        .Then("the sorted list shows as drawn", nullptr,
              [&] {
                  const wxImage shot = wxui::CaptureScreen();
                  sortedMatch = MatchWithModel(shot, &roster->m_list);
                  if (sortedMatch < 0.99) return false;
                  shot.SaveFile(ShotPath("roster-contract-by-cap-cost.png"), wxBITMAP_TYPE_PNG);
                  return true;
              })
        .Then(
            "Escape closes the roster", [&] { SendKey(wxui::WindowOf(roster), WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return Shown<CRosterDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 40000);
    ASSERT_EQ(script.Failure(), "");
    // Comparing with an empty vector instead of testing the size makes a failure print the faults
    // themselves.
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(views.size(), static_cast<size_t>(kRosterViews));
    EXPECT_TRUE(sortedByCapCost);
    EXPECT_GT(sortedMatch, 0.99);
    EXPECT_EQ(commands->m_nRosterView, kViewContract) << "the window keeps the view for next time";
    EXPECT_EQ(commands->m_nRosterSortColumn, 6);
}

TEST_F(RosterGui, TheScoutingAndPreviewScreensShowAsDrawn) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    LeagueBlocks& blocks = View()->m_blocks;
    // One row of the table that drives the test. The lists function casts the dialog back to its
    // own class without a check, so shown and lists in a row must name the same class.
    struct Screen {
        const char* name;
        std::function<void()> open;
        std::function<CDialog*()> shown;
        std::function<std::vector<CMarrList*>(CDialog*)> lists;
    };
    const std::vector<Screen> screens = {
        {"roster-strength", [&] { OpenRosterStrength(blocks); }, [] { return Shown<CRosterStrengthDlg>(); },
         [](CDialog* d) { return std::vector<CMarrList*>{&static_cast<CRosterStrengthDlg*>(d)->m_list}; }},
        {"power-ratings", [&] { OpenPowerRatings(blocks); }, [] { return Shown<CPowerRatingsDlg>(); },
         [](CDialog* d) {
             auto* p = static_cast<CPowerRatingsDlg*>(d);
             return std::vector<CMarrList*>{&p->m_lstAmerican, &p->m_lstNational};
         }},
        {"scouting-report", [&] { OpenScoutingReport(blocks); }, [] { return Shown<CScoutingReportDlg>(); },
         [](CDialog* d) {
             auto* s = static_cast<CScoutingReportDlg*>(d);
             return std::vector<CMarrList*>{&s->m_lstOffense, &s->m_lstDefense, &s->m_lstRushingOffense,
                                            &s->m_lstPassingDefense, &s->m_lstInjured};
         }},
        {"recommendations", [&] { OpenScoutingRecommendations(blocks, ScoutingCriteria::kCurrentRosters); },
         [] { return Shown<CScoutingRecommendationsDlg>(); },
         [](CDialog* d) { return std::vector<CMarrList*>{&static_cast<CScoutingRecommendationsDlg*>(d)->m_list}; }},
        {"game-preview", [&] { OpenGamePreview(blocks, 1, 2, 1, -3); }, [] { return Shown<CGamePreviewDlg>(); },
         [](CDialog* d) { return std::vector<CMarrList*>{&static_cast<CGamePreviewDlg*>(d)->m_list}; }},
    };
    std::vector<std::string> faults, badMatches;
    int recommended = 0;
    GuiScript script;
    script.onFailure = CloseAll;
    // Sized up front and never resized, so the address of each slot stays valid for the steps that
    // run after the loop.
    std::vector<CDialog*> open(screens.size(), nullptr);
    for (size_t k = 0; k < screens.size(); ++k) {
        const Screen& s = screens[k];
        CDialog** dlg = &open[k];
        script.Then(std::string(s.name) + " opens", s.open, [&s, dlg] {
            *dlg = s.shown();
            return *dlg != nullptr;
        });
        // The search must fill the list before the next step compares it with the screen, so this
        // step goes between opening and checking. Wrapping the name in a std::string compares the
        // text, not the pointers.
        if (std::string(s.name) == "recommendations")
            script.Then(
                "Alt+S searches", [&, dlg] { Type('s', wxMOD_ALT, wxui::WindowOf(*dlg)); },
                [&, dlg] {
                    recommended = static_cast<CScoutingRecommendationsDlg*>(*dlg)->m_list.GetItemCount();
                    return recommended > 0;
                });
        script.Then(
            std::string(s.name) + " shows as drawn and Escape closes it",
            [&, dlg] {
                // The checks belong to the action because the dialog must still be open for them,
                // and Escape ends the same action. A bad match is noted and the remaining screens
                // still run; a screen with two bad lists appears twice in badMatches.
                const wxImage shot = wxui::CaptureScreen();
                shot.SaveFile(ShotPath(std::string(s.name) + ".png"), wxBITMAP_TYPE_PNG);
                for (const std::string& f : LayoutFaults(**dlg, true)) faults.push_back(s.name + (": " + f));
                for (CMarrList* list : s.lists(*dlg))
                    if (MatchWithModel(shot, list) < 0.99) badMatches.push_back(s.name);
                SendKey(wxui::WindowOf(*dlg), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [&s] { return s.shown() == nullptr; });
    }
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 60000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(badMatches, std::vector<std::string>{});
    EXPECT_EQ(recommended, 20);
}

// A command whose text runs past the window shows it whole in a tip while the pointer rests on
// it; pressing it opens the command's screen, and the tip goes: it stayed on top of the screen,
// over its controls, until the pointer moved.
TEST_F(RosterGui, ARowsTipGoesWhenItsPressOpensAScreen) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    // The reference is bound before the script opens the window, so the model object must exist by
    // now. Its window may not, which is why the first step tests WindowOf for null.
    CRosterCommandsDlg& commands = *View()->m_pRosterCommands;
    CMarrList& list = commands.m_list;
    const int row = CRosterCommandsDlg::kFirstOffensivePlan;
    // Both flags start at the value that fails the test, so a script that stops early cannot pass
    // by default.
    bool tipBefore = false, tipOverScreen = true;
    GuiScript script;
    script.onFailure = CloseAll;
    script
        .Then(
            "Roster Commands shows", [&] { Frame()->SendMessage(WM_COMMAND, ID_ROSTER_COMMANDS); },
            [&] { return wxui::WindowOf(&list) && wxui::WindowOf(&list)->IsShownOnScreen(); })
        .Then(
            "the pointer rests on a command too long for the window",
            [&] {
                wxUIActionSimulator sim;
                // Moves without pressing, since a press would already open the screen. The
                // condition below assigns as it returns: it keeps the last answer and waits until
                // there is a tip.
                sim.MouseMove(CellPoint(list, row, 0));
            },
            [&] { return tipBefore = wxui::WindowOf(&list)->GetToolTip() != nullptr; })
        .Then(
            "a press opens its screen", [&] { Click(CellPoint(list, row, 0)); },
            [&] {
                wxTopLevelWindow* plan = ShownTop("Offensive Game Plan - Normal Situations");
                if (!plan || !plan->IsShownOnScreen()) return false;
                // Read only once the plan is on the screen, as the tip may rightly exist before
                // that. The step succeeds either way, so the plan is still closed and the verdict
                // falls after the script.
                tipOverScreen = wxui::WindowOf(&list)->GetToolTip() != nullptr;
                return true;
            })
        .Then(
            "Escape closes it",
            [] { Type(WXK_ESCAPE, wxMOD_NONE, ShownTop("Offensive Game Plan - Normal Situations")); },
            [] { return ShownTop("Offensive Game Plan - Normal Situations") == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    // Not fatal, unlike in the other tests: the checks after it read only the two flags, so they
    // can still report.
    EXPECT_EQ(script.Failure(), "");
    EXPECT_TRUE(tipBefore) << "the long command showed no tip";
    EXPECT_FALSE(tipOverScreen) << "the tip stayed over the screen the press opened";
}

}  // namespace
