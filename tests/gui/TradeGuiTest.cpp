// Trades in real windows: a computer manager's offer in the inbox opens the trade screen filled
// with it from the e-mail window's Action button; the screen shows as the model draws it, every
// control inside the dialog; Offer Trade asks to confirm, Yes makes the trade and empties both
// trade lists, and the answered mail is gone once the screen is left. From the Roster Commands
// window the screen opens empty, the keyboard puts a player into the trade, and Recommend opens the
// scouts' recommendations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/ComputerTrades.h"
#include "app/EmailDlg.h"
#include "app/LeagueServices.h"
#include "app/RosterCommandsDlg.h"
#include "controls/MessageDlg.h"
#include "league/Random.h"
#include "personnel/TradeDlg.h"
#include "roster/ScoutingRecommendationsDlg.h"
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

// The id by which the script fetches the Yes button from the confirmation box in order to finalize
// the trade.
constexpr int kYes = 1036;

class TradeGui : public ShellGuiTest {
protected:
    // A new league without a draft, in the preseason, as a new game shows it.
    void BuildLeague() {
        CFootball& view = *View();
        // An ASSERT in a helper returns from the helper alone, so each test asks HasFatalFailure
        // right after calling BuildLeague.
        ASSERT_TRUE(BuildLeagueInView(view, 0, 20240701));
        ShowLeagueLoaded(view);
    }
    // A computer manager's offer to the user, by mail as the computer clubs send them.
    int PostOffer() {
        CFootball& view = *View();
        // The inbox is emptied first, so that the count of 1 tested below can only come from the
        // offer posted here.
        view.m_logic.ClearMail();
        CComputerTrades trades(view.m_logic);
        // Club 0 is the one BuildLeague sets up for the user, so the search runs over clubs 1 to
        // 31 and stops at the first whose proposal returns 0 and leaves exactly one mail. That
        // mail is then number 0, the one the test reads.
        for (int t = 1; t < 32; ++t)
            if (trades.ProposeTrade(t, 0, 0, 1) == 0 && view.m_blocks.state->MailCount() == 1) return t;
        // No club made an offer; the caller's ASSERT_GE turns the -1 into a failure before it can
        // serve as a team number.
        return -1;
    }
};

TEST_F(TradeGui, AMailedOfferOpensTheScreenFilledAndIsMadeOnYes) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    const int from = PostOffer();
    ASSERT_GE(from, 0) << "no club had an offer for the user";
    LeagueState& state = *view.m_blocks.state;
    // Read before the script runs, because answering the offer deletes the mail. The value is the
    // index of the player the club asks for, and it is used at the end to look up which team he
    // belongs to.
    const int asked = state.MailValue(0, 5);
    app->OnIdle(0);
    view.OnEmailWindow();
    CEmailDlg& mail = *view.m_pEmail;
    // Both pointers start null and are filled by Showing, in the condition of the step that waits
    // for the dialog. Later steps use them without a test, so they must stay behind that step.
    CTradeDlg* trade = nullptr;
    CMessageDlg* confirm = nullptr;
    std::vector<std::string> faults;
    double match = 0;
    std::string question;
    // Each Then names a step and gives an action and a condition that is asked again until it
    // holds; a null action only waits. As a condition can run many times, whatever it measures has
    // to be set anew on each run.
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "the inbox offers the trade", [&] { mail.FillList(); },
            [&] { return mail.m_btnAction.IsWindowEnabled() && mail.m_btnAction.GetWindowText() == "View Trade"; })
        .Then(
            "Action opens the trade screen with the offer", [&] { Click(CentreOf(&mail.m_btnAction)); },
            [&] {
                // The user's side must hold exactly the one player asked for, while the club may
                // offer several in return.
                return Showing(trade) && trade->m_lstTrade[CTradeDlg::kUser].GetItemCount() == 1 &&
                    trade->m_lstTrade[CTradeDlg::kOpponent].GetItemCount() >= 1;
            })
        .Then("its lists and buttons show as drawn", nullptr,
              [&] {
                  // One picture serves all four comparisons, so they judge the same moment on the
                  // screen.
                  const wxImage screen = wxui::CaptureScreen();
                  // Starts at 1 on each try and keeps the worst part: matches of 1, 0.995, 0.97
                  // and 1 leave 0.97, and the step waits for another try.
                  match = 1;
                  for (CWnd* part :
                       std::vector<CWnd*>{&trade->m_lstRoster[0], &trade->m_lstTrade[1], &trade->m_lstPanel[0],
                                          trade->GetDlgItem(CTradeDlg::IDC_OFFER_TRADE)})
                      match = std::min(match, MatchWithModel(screen, part));
                  if (match < 0.99) return false;
                  // Saved only once all the parts match, so the picture never shows a half-painted
                  // screen.
                  screen.SaveFile(ShotPath("trade-offer.png"), wxBITMAP_TYPE_PNG);
                  faults = LayoutFaults(*trade, true);
                  return true;
              })
        .Then(
            "Offer Trade asks to confirm", [&] { Click(CentreOf(trade->GetDlgItem(CTradeDlg::IDC_OFFER_TRADE))); },
            [&] {
                if (!Showing(confirm)) return false;
                // Copied while the box is open, since the comparison comes after the script, when
                // the box is gone.
                question = confirm->m_szText;
                return true;
            })
        .Then(
            "Yes makes the trade", [&] { Click(CentreOf(confirm->GetDlgItem(kYes))); },
            [&] {
                // The box closing is not enough: the trade must be marked as made and the user's
                // trade list emptied, which tells Yes from a mere dismissal.
                return ShownDialog<CMessageDlg>() == nullptr && trade->m_bTradeMade &&
                    trade->m_lstTrade[CTradeDlg::kUser].GetItemCount() == 0;
            })
        .Then(
            "Exit leaves it", [&] { Click(CentreOf(trade->GetDlgItem(IDOK))); },
            [&] { return ShownDialog<CTradeDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_GT(match, 0.99);
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(question, "The trade offer is accepted. Please select the YES button to finalize the deal.");
    // The player the club asked for now belongs to that club, so the trade reached the league's
    // data and not only the lists on the screen.
    EXPECT_EQ(view.m_blocks.players[static_cast<size_t>(asked)].Team(), from);
    EXPECT_EQ(state.MailCount(), 0) << "the answered offer is deleted";
    // The e-mail window's own list is looked at besides the stored count, as a row could linger
    // there after its mail was deleted.
    EXPECT_EQ(mail.m_list.GetItemCount(), 0);
}

TEST_F(TradeGui, ExecuteTradesOpensItEmptyAndTheKeyboardAddsAPlayer) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    app->OnIdle(0);
    view.OnRosterCommands();
    CRosterCommandsDlg& commands = *view.m_pRosterCommands;
    CTradeDlg* trade = nullptr;
    CScoutingRecommendationsDlg* recommendations = nullptr;
    // The two start values differ on purpose: were neither ever set, the comparison at the end
    // would still fail.
    int secondItem = -1, added = -2;
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    script
        .Then(
            "Execute Trades opens the screen", [&] { Click(CellPoint(commands.m_list, 5, 0)); },
            [&] { return Showing(trade) && trade->m_lstRoster[CTradeDlg::kUser].GetItemCount() > 0; })
        .Then(
            "a click on the first player selects him",
            [&] {
                // Row 1 is noted before anything moves. The click selects row 0, Down goes to row
                // 1 and Alt+A adds that player, so this is the item expected in the trade list.
                secondItem = static_cast<int>(trade->m_lstRoster[CTradeDlg::kUser].GetItemData(1));
                Click(CellPoint(trade->m_lstRoster[CTradeDlg::kUser], 0, 0));
            },
            [&] { return trade->GetDlgItem(CTradeDlg::IDC_USER_ADD_REMOVE)->IsWindowEnabled(); })
        .Then(
            "Down moves to the next player and Alt+A adds him",
            [&] {
                // Down goes to the list, whose selection it moves, while Alt+A goes to the
                // dialog's window, as it stands for a button there.
                SendKey(&trade->m_lstRoster[CTradeDlg::kUser], WXK_DOWN);
                Type('a', wxMOD_ALT, wxui::WindowOf(trade));
            },
            [&] {
                if (trade->m_lstTrade[CTradeDlg::kUser].GetItemCount() != 1) return false;
                added = static_cast<int>(trade->m_lstTrade[CTradeDlg::kUser].GetItemData(0));
                return true;
            })
        .Then(
            "Recommend opens the scouts' recommendations",
            [&] { Click(CentreOf(trade->GetDlgItem(CTradeDlg::IDC_RECOMMEND))); },
            [&] { return Showing(recommendations); })
        .Then(
            "Escape closes them", [&] { Type(WXK_ESCAPE, wxMOD_NONE, wxui::WindowOf(recommendations)); },
            [&] { return ShownDialog<CScoutingRecommendationsDlg>() == nullptr; })
        .Then(
            "Escape closes the screen", [&] { Type(WXK_ESCAPE, wxMOD_NONE, wxui::WindowOf(trade)); },
            [&] { return ShownDialog<CTradeDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    // Had Down been ignored, the player of row 0 would have been added and the two would differ.
    EXPECT_EQ(added, secondItem);
}

}  // namespace
