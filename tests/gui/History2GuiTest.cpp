// The records, honours and league reports in real windows over a league played for six whole
// years by the autoplay harness's answers and rolled over into staff hiring: every entry of the
// Almanac opens its screen, which shows as the model draws it and closes on Escape; the banners
// open their lists; the roster commands open the ages and cohesion; the global options open
// the general-manager records; and the stage button Choose New Team moves the user to a club
// that will have him, chosen with the keyboard. Screenshots go to the shot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "ai/ComputerManager.h"
#include "app/AlmanacDlg.h"
#include "app/GameOptionsListDlg.h"
#include "app/LeagueYear.h"
#include "app/RosterCommandsDlg.h"
#include "app/ShellResources.h"
#include "controls/MessageDlg.h"
#include "history/AwardBannerDlg.h"
#include "history/ChooseNewJobDlg.h"
#include "history/HistoryScreen.h"
#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/wx/WxBackend.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "storage/NewLeague.h"
#include "history/PlayedLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "GuiLeague.h"
#include "ShellGuiTest.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace {

// The shown dialogs of a kind, the last opened last.
template <class T>
std::vector<T*> ShownDialogs() {
    // Walks the toolkit's own list of top-level windows and keeps its order, which is why back()
    // gives the newest dialog. The cast drops windows whose model is of another kind.
    std::vector<T*> shown;
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown())
            if (auto* d = dynamic_cast<T*>(wxui::ModelOf(w))) shown.push_back(d);
    return shown;
}

// The screen's first list, or the dialog itself for a banner.
CWnd* Drawn(CWnd* screen) {
    // The ids are tried in this order and the first control found wins. A screen with neither is
    // compared as a whole.
    for (int id : {1011, 1012})
        if (CWnd* list = screen->GetDlgItem(id)) return list;
    return screen;
}

// Plays a league without windows, hands it to the view, and then walks the history screens in real
// windows. PlayYearsIntoTheView must run first, and EndSeasonHeadless later moves the same league
// on from inside a script step. Both swap the backend and put the window one back before anything
// is shown. Visit queues the steps for one screen, and its results gather in matches and faults
// for the test to judge at the end.
class History2Gui : public ShellGuiTest {
protected:
    // Six league years played headless as the autoplay harness plays them; the view then holds
    // the league at the end of its sixth season, the user at the helm of its most prestigious
    // club.
    void PlayYearsIntoTheView() {
        // SetBackend returns the backend it replaces. It is kept so that the real windows can come
        // back once the years are played.
        Backend* wx = SetBackend(&headless::TheBackend());
        std::string error;
        {
            // The inner block destroys the played league while the headless backend is still in
            // place, before the window one returns.
            AutoplayLeague league;
            AutoplayLeagueChoices choices;
            choices.seed = 7;
            choices.install = QRV_BUILD_INSTALL_DIR;
            ASSERT_TRUE(league.Build(choices, error)) << error;
            PlayAutoplayYears(league, 6, error);
            ASSERT_TRUE(error.empty()) << error;
            headless::Reset();
            // The league keeps the view's universe folder and files (its own goes with it); its
            // save keeps its key.
            CFootball& view = *View();
            // A copy, not a reference: adopting the played league replaces the view's settings,
            // and the view's own paths are needed afterwards.
            const UniverseSettings own = *view.m_blocks.settings;
            LeagueBlocks aside;
            PrepareAside(view.m_blocks, aside);
            AdoptNewLeague(view.m_blocks, league.blocks);
            UniverseSettings& s = *view.m_blocks.settings;
            using Slot = UniverseSettings::PathSlot;
            // These four paths go back to the view's own, because the played league's folder goes
            // away with it at the end of the block.
            for (Slot slot : {UniverseSettings::kGMRecordsPath, UniverseSettings::kUniverseFolder,
                              UniverseSettings::kCityNameFilePath, UniverseSettings::kNicknameFilePath})
                s.SetPath(slot, own.Path(slot));
            // Only the file name is kept from the played league and put under the view's folder,
            // so a path ending in /old/abc becomes the folder plus /abc. An empty path stays
            // empty, since joining it would leave the bare folder as a save path.
            for (Slot slot : {UniverseSettings::kCurrentSavePath, UniverseSettings::kNextSavePath}) {
                const std::string key = std::filesystem::path(s.Path(slot)).filename().string();
                s.SetPath(slot,
                          key.empty() ? "" : std::string(own.Path(UniverseSettings::kUniverseFolder)) + "/" + key);
            }
        }
        SetBackend(wx);
        CFootball& view = *View();
        // The rules must be bound to the adopted blocks before the prestige is worked out from
        // them.
        view.m_logic.Attach(view.m_blocks);
        const TeamPrestige prestige = CComputerManager(view.m_logic).ComputeTeamPrestige();
        // Subtracting the start of the array turns the highest value's address into a team number:
        // a peak at value[12] gives team 12. On a tie the lowest number wins.
        view.m_blocks.state->SetUserTeam(
            static_cast<int>(std::max_element(prestige.value, prestige.value + 32) - prestige.value));
        ShowLeagueLoaded(view);
    }

    // End Season as the autoplay harness answers it, headless: the league rolls over into
    // staff hiring.
    void EndSeasonHeadless() {
        Backend* wx = SetBackend(&headless::TheBackend());
        headless::Reset();
        {
            CFootball& view = *View();
            LeagueYearHost host;
            // The save is answered with success and writes nothing, so the year can roll over
            // without a file.
            host.saveGame = [] { return true; };
            CLeagueYear year(view.m_blocks, view.m_logic, host);
            headless::Driver confirm;
            // The Yes is queued before the press, because the question comes up during Press and
            // there is no window in which to answer it.
            confirm.End(CMessageDlg::kYesId);
            year.Press(1);
            headless::Reset();
        }
        SetBackend(wx);
        // With the windows back, the rules are bound again, the command windows refreshed and an
        // idle pass run, so the stage bar can show the new phase's buttons to the next step.
        View()->m_logic.Attach(View()->m_blocks);
        View()->RefreshCommandWindows();
        app->OnIdle(0);
    }

    // Opens a screen, checks it against the model's drawing and closes it with Escape; a
    // banner also opens its list with View List.
    void Visit(GuiScript& script, const std::string& name, std::function<void()> open, bool banner = false) {
        // Visit only queues steps, which run after it has returned. That is why the lambdas hold
        // the name by value and look their dialog up again each time.
        script.Then(name + " opens", std::move(open), OnScreen<CHistoryScreenDlg>)
            .Then(name + " shows as the model draws it", nullptr, [this, name] {
                CHistoryScreenDlg* d = ShownDialog<CHistoryScreenDlg>();
                const wxImage shot = wxui::CaptureScreen();
                const double match = MatchWithModel(shot, Drawn(d));
                matches[name] = match;
                // On a mismatch both the screen and the model's drawing are saved for comparison.
                // Each asking overwrites them, and a pair can remain from an asking made before
                // the screen had finished painting.
                if (match <= 0.99) {
                    shot.SaveFile(ShotPath("history2-" + name + "-mismatch.png"), wxBITMAP_TYPE_PNG);
                    wxui::RenderWindow(Drawn(d)).SaveFile(ShotPath("history2-" + name + "-model.png"),
                                                          wxBITMAP_TYPE_PNG);
                }
                for (const std::string& f : LayoutFaults(*d, true)) faults.push_back(name + ": " + f);
                return match > 0.99;
            });
        if (banner)
            script
                .Then(
                    name + ": View List opens the winners",
                    [name] {
                        // The banner is photographed before the click, as its list will open over
                        // it.
                        wxui::CaptureScreen().SaveFile(ShotPath("history2-" + name + ".png"), wxBITMAP_TYPE_PNG);
                        Click(CentreOf(ShownDialog<CHistoryScreenDlg>()->GetDlgItem(CAwardBannerDlg::IDC_VIEW_LIST)));
                    },
                    [] { return ShownDialogs<CHistoryScreenDlg>().size() == 2; })
                .Then(
                    name + ": Escape closes the list",
                    [name] {
                        wxui::CaptureScreen().SaveFile(ShotPath("history2-" + name + "-list.png"), wxBITMAP_TYPE_PNG);
                        // Two history screens are open now, and back() is the list opened last.
                        // Escape must go there, or the banner would be closed instead of its list.
                        SendKey(ShownDialogs<CHistoryScreenDlg>().back(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
                    },
                    [] { return ShownDialogs<CHistoryScreenDlg>().size() == 1; });
        script.Then(
            name + ": Escape closes it",
            [name, banner] {
                // A banner's picture was saved before its list opened, so only the other screens
                // are saved here.
                if (!banner) wxui::CaptureScreen().SaveFile(ShotPath("history2-" + name + ".png"), wxBITMAP_TYPE_PNG);
                SendKey(ShownDialog<CHistoryScreenDlg>(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            [] { return !ShownDialog<CHistoryScreenDlg>(); });
    }

    std::map<std::string, double> matches;
    std::vector<std::string> faults;
};

// One script visits the screens at the end of the season, rolls the league over into staff hiring,
// and then changes the user's club. The order matters, as the job offer belongs to the later
// phase.
TEST_F(History2Gui, EveryHistoryScreenShowsTheLeagueAndTheUserTakesANewJob) {
    PlayYearsIntoTheView();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    CAlmanacDlg& almanac = *view.m_pAlmanac;
    LeagueState& state = *view.m_blocks.state;
    ASSERT_EQ(state.Phase(), kPhaseEndSeason);
    // The club is noted before the script runs, so the last check can tell that the user has
    // moved.
    const int user = state.UserTeam();
    app->OnIdle(0);
    CWnd* newTeam = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON3));

    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    // The number goes to the Almanac's RunCommand, the name labels both the steps and the picture
    // files, and the flag adds the View List steps.
    const struct {
        int entry;
        const char* name;
        bool banner;
    } entries[] = {
        {2, "team-vs-team", false},       {3, "team-performances", false}, {4, "bowl-winner", true},
        {5, "career-records", false},     {6, "single-season", false},     {7, "single-game", false},
        {8, "playoff-game", false},       {9, "team-season", false},       {10, "team-game", false},
        {11, "team-playoff-game", false}, {12, "players-of-week", false},  {13, "season-awards", false},
        {14, "player-of-year", true},     {15, "coach-of-year", true},     {16, "legend-of-game", true},
        {18, "hall-of-fame", false},      {19, "balance-sheet", false},    {21, "attendance", false},
        {24, "gm-performances", false},
    };
    for (const auto& e : entries) {
        // The action runs long after this loop has ended, so it takes a copy of the number.
        const int entry = e.entry;
        Visit(
            script, e.name, [&almanac, entry] { almanac.RunCommand(entry); }, e.banner);
    }
    Visit(script, "team-cohesion", [&view] { view.m_pRosterCommands->RunCommand(CRosterCommandsDlg::kTeamCohesion); });
    Visit(script, "average-age", [&view] { view.m_pRosterCommands->RunCommand(CRosterCommandsDlg::kAverageAge); });
    // The general-manager records ask before Escape erases them: No keeps them, Exit closes.
    bool gmRecordsKept = false;
    script
        .Then(
            "the general-manager records open",
            [&view] { view.m_pGameOptionsList->RunCommand(CGameOptionsListDlg::kGMRecords); },
            OnScreen<CHistoryScreenDlg>)
        .Then(
            "Escape asks whether to erase them",
            [] {
                wxui::CaptureScreen().SaveFile(ShotPath("history2-gm-records.png"), wxBITMAP_TYPE_PNG);
                SendKey(ShownDialog<CHistoryScreenDlg>(), WXK_ESCAPE, wxEVT_CHAR_HOOK);
            },
            OnScreen<CMessageDlg>)
        .Then(
            "No keeps them", [] { Click(CentreOf(ShownDialog<CMessageDlg>()->GetDlgItem(CMessageDlg::kNoId))); },
            [&] {
                // The step waits only for the question to go. Whether the records stayed open is
                // noted apart and checked after the script.
                gmRecordsKept = !ShownDialog<CMessageDlg>() && ShownDialog<CHistoryScreenDlg>();
                return !ShownDialog<CMessageDlg>();
            })
        .Then(
            "Exit closes them", [] { Click(CentreOf(ShownDialog<CHistoryScreenDlg>()->GetDlgItem(IDOK))); },
            [] { return !ShownDialog<CHistoryScreenDlg>(); });
    // Both start as the opposite of what is expected, so neither check can pass unless its step
    // has set it.
    bool acceptBefore = true, acceptAfterKey = false;
    std::string question;
    script
        .Then(
            "End Season rolls the league over into staff hiring", [&] { EndSeasonHeadless(); },
            [&] { return state.Phase() == kPhaseStaffHiring; })
        .Then("Choose New Team is offered", nullptr,
              [&] {
                  return newTeam->IsWindowVisible() && newTeam->IsWindowEnabled() &&
                      newTeam->GetWindowText() == "Choose New Team";
              })
        .Then(
            "it opens the new-job screen", [&] { Click(CentreOf(newTeam)); }, OnScreen<CChooseNewJobDlg>)
        .Then("the screen shows as the model draws it", nullptr,
              [&] {
                  CChooseNewJobDlg* d = ShownDialog<CChooseNewJobDlg>();
                  // Read before a row is selected, when Accept Job should still be disabled. The
                  // next step selects one and reads the button again.
                  acceptBefore = d->GetDlgItem(CChooseNewJobDlg::IDC_ACCEPT_JOB)->IsWindowEnabled();
                  matches["new-job"] = MatchWithModel(wxui::CaptureScreen(), &d->m_list);
                  return matches["new-job"] > 0.99;
              })
        .Then(
            "Down on the list selects the first team and enables Accept Job",
            [&] {
                CChooseNewJobDlg* d = ShownDialog<CChooseNewJobDlg>();
                // The list takes the focus first, so that the Down key moves its selection.
                d->m_list.SetFocus();
                Type(WXK_DOWN, wxMOD_NONE, wxui::WindowOf(&d->m_list));
            },
            [&] {
                CChooseNewJobDlg* d = ShownDialog<CChooseNewJobDlg>();
                acceptAfterKey = d->GetDlgItem(CChooseNewJobDlg::IDC_ACCEPT_JOB)->IsWindowEnabled();
                return acceptAfterKey;
            })
        .Then(
            "Accept Job asks first",
            [&] {
                wxui::CaptureScreen().SaveFile(ShotPath("history2-new-job.png"), wxBITMAP_TYPE_PNG);
                Click(CentreOf(ShownDialog<CChooseNewJobDlg>()->GetDlgItem(CChooseNewJobDlg::IDC_ACCEPT_JOB)));
            },
            [&] {
                CMessageDlg* ask = ShownDialog<CMessageDlg>();
                // The message can count as shown before its window is on the screen. Waiting for
                // both lets the next step photograph and click it, and the question is copied
                // while the dialog still exists.
                if (!ask || !wxui::WindowOf(ask)->IsShownOnScreen()) return false;
                question = ask->m_szText;
                return true;
            })
        .Then(
            "Yes moves the user and closes the screen",
            [&] {
                wxui::CaptureScreen().SaveFile(ShotPath("history2-new-job-confirm.png"), wxBITMAP_TYPE_PNG);
                Click(CentreOf(ShownDialog<CMessageDlg>()->GetDlgItem(CMessageDlg::kYesId)));
            },
            [&] { return !ShownDialog<CChooseNewJobDlg>() && !ShownDialog<CMessageDlg>(); });
    script.Begin();
    // The whole script gets 180 seconds, since it goes through more than twenty screens and plays
    // the end of a season within one step.
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 180000);
    // The matches come before the fatal check on the script, so a screen that stopped it is also
    // reported by name with its figure.
    for (const auto& [name, match] : matches) EXPECT_GT(match, 0.99) << name;
    ASSERT_EQ(script.Failure(), "");
    // Each fault becomes a failure of its own, so one run lists them one by one.
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(gmRecordsKept);
    EXPECT_FALSE(acceptBefore);
    EXPECT_TRUE(acceptAfterKey);
    EXPECT_EQ(question, "Are you sure you want to change teams? This choice can not be reversed.");
    EXPECT_NE(state.UserTeam(), user);
}

}  // namespace
