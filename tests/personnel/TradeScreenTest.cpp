// The trade screen headless: the lists and what a click enables, adding and removing, the
// opponent's change, a mailed offer, the confirmation of an accepted trade, the pick names, the
// cap and needs panels, the roster sort, shopping a player and the scout's view of the opponent.
#include <gtest/gtest.h>

#include <set>

#include "TradeLeague.h"
#include "personnel/ShopPlayerDlg.h"
#include "platform/Headless.h"

namespace {

using Dlg = CTradeDlg;

bool Enabled(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
std::string Text(CWnd& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
// The cast is unchecked, so this may be used only in steps that run on the trade screen itself,
// not in those that answer a message or work the shop list.
CTradeDlg& Trade(CWnd& d) { return static_cast<CTradeDlg&>(d); }

// The row of the list that carries the item.
int RowOf(const CMarrList& list, int item) {
    // The search goes by item data and not by row or text, so it holds after a sort or a refill.
    // An item below Players() is a player; a pick is Players() plus its code.
    for (int r = 0; r < list.GetItemCount(); ++r)
        if (static_cast<int>(list.GetItemData(r)) == item) return r;
    // The tests also use -1 as proof that an item is absent from a list.
    return -1;
}
// Clicks the item's row in a list of the screen.
std::function<void(CWnd&)> ClickItem(int id, int item) {
    // The row is looked up when the step runs, not when the script is written, because earlier
    // steps fill, sort and empty the lists. Both numbers are captured by value since this function
    // has returned by then.
    return [id, item](CWnd& d) {
        const auto& list = static_cast<const CMarrList&>(*d.GetDlgItem(id));
        const int row = RowOf(list, item);
        // A failed ASSERT leaves just this lambda: the click is skipped, but the steps queued
        // after it are not cancelled by it.
        ASSERT_GE(row, 0) << "item " << item << " not in list " << id;
        headless::ClickRow(d, id, row);
    };
}

// With no message shown yet this gives an empty one, so a comparison of title or text fails
// plainly; back() on an empty list would be undefined.
headless::ShownMessage LastMessage() {
    const auto& shown = headless::Messages();
    return shown.empty() ? headless::ShownMessage{} : shown.back();
}

}  // namespace

TEST(TradeScreen, OpensWithBothTeamsAndNothingToDo) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    int contracted = 0, picks = 0;
    // The roster list should hold the user's players under contract plus his picks, so both are
    // counted from the league data first. Each comparison adds 1 or 0.
    for (int i = 0; i < L.Players(); ++i) contracted += L.P(i).Team() == L.kUser && L.P(i).ContractYears() > 0;
    // All 3 x 7 x 32 = 672 picks are asked for their owner, so a pick got from another team would
    // count and one given away would not.
    for (int a = 0; a < 3; ++a)
        for (int r = 0; r < 7; ++r)
            for (int t = 0; t < 32; ++t) picks += L.State().PickOwner(a, r, t) == L.kUser;
    // The steps are queued here and run inside DoModal below, so whatever the lambdas capture by
    // reference must live until that call returns.
    headless::Driver drive;
    drive
        .Do([&](CWnd& d) {
            CTradeDlg& t = Trade(d);
            EXPECT_EQ(d.GetWindowText(), "Trade Players and Draft Picks");
            EXPECT_EQ(Text(d, Dlg::IDC_USER_TEAM), t.TeamDisplayText(L.kUser));
            EXPECT_EQ(t.m_cboOpponent.GetCount(), 31);
            // The box holds the 32 teams less the user's own. Its rows carry the team number as
            // item data, so the selected row need not equal that number.
            EXPECT_EQ(t.m_cboOpponent.GetItemData(t.m_cboOpponent.GetCurSel()), static_cast<DWORD_PTR>(L.kOpponent));
            EXPECT_EQ(t.m_lstRoster[Dlg::kUser].GetItemCount(), contracted + picks);
            // These buttons need a selected row or items on both sides of the trade, and a fresh
            // screen has neither. Scouting concerns the opponent as a whole and is open at once.
            for (int id : {Dlg::IDC_OFFER_TRADE, Dlg::IDC_USER_ADD_REMOVE, Dlg::IDC_USER_PLAYER_INFO,
                           Dlg::IDC_SHOP_PLAYER, Dlg::IDC_OPPONENT_ADD_REMOVE, Dlg::IDC_RECOMMEND})
                EXPECT_FALSE(Enabled(d, id)) << id;
            EXPECT_TRUE(Enabled(d, Dlg::IDC_SCOUT_OPPONENT));
            EXPECT_EQ(t.m_lstPanel[Dlg::kUser].GetItemText(0, 0), "Room Under Cap");
        })
        .End(IDOK);
    L.dlg.DoModal();
    EXPECT_FALSE(L.dlg.m_bTradeMade);
}

TEST(TradeScreen, AddingAndRemovingFiveItemsAtMost) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    const std::vector<int> receivers = L.Under(L.kUser, 5);
    ASSERT_GE(receivers.size(), 5u);
    // A player of another group than the receivers cannot be one of the items already added, so
    // his disabled Add button below is due to the full side and not to a duplicate.
    const int extra = L.Under(L.kUser, 2)[0];
    const int pick = L.Pick(0, 0, L.kUser);
    headless::Driver drive;
    drive.Do(ClickItem(Dlg::IDC_USER_ROSTER, pick))
        .Do([](CWnd& d) {
            EXPECT_TRUE(Enabled(d, Dlg::IDC_USER_ADD_REMOVE));
            EXPECT_FALSE(Enabled(d, Dlg::IDC_USER_PLAYER_INFO)) << "a pick has no report";
            EXPECT_FALSE(Enabled(d, Dlg::IDC_SHOP_PLAYER));
        })
        .Click(Dlg::IDC_USER_ADD_REMOVE)
        .Do([](CWnd& d) { EXPECT_FALSE(Enabled(d, Dlg::IDC_USER_ADD_REMOVE)) << "already in the trade"; });
    // The pick is in already, so four receivers bring the side to its limit of five.
    for (size_t k = 0; k < 4; ++k)
        drive.Do(ClickItem(Dlg::IDC_USER_ROSTER, receivers[k])).Click(Dlg::IDC_USER_ADD_REMOVE);
    drive.Do(ClickItem(Dlg::IDC_USER_ROSTER, extra))
        .Do([](CWnd& d) {
            EXPECT_EQ(Trade(d).m_lstTrade[Dlg::kUser].GetItemCount(), 5);
            EXPECT_FALSE(Enabled(d, Dlg::IDC_USER_ADD_REMOVE)) << "a sixth item";
            // A full side blocks adding, but shopping depends just on the selected player.
            EXPECT_TRUE(Enabled(d, Dlg::IDC_SHOP_PLAYER));
            EXPECT_FALSE(Enabled(d, Dlg::IDC_OFFER_TRADE)) << "the opponent gives nothing yet";
        })
        .Do(ClickItem(Dlg::IDC_USER_TRADE, receivers[1]))
        .Do([](CWnd& d) {
            EXPECT_EQ(Text(d, Dlg::IDC_USER_ADD_REMOVE), "Re&move");
            EXPECT_TRUE(Enabled(d, Dlg::IDC_USER_ADD_REMOVE));
        })
        .Click(Dlg::IDC_USER_ADD_REMOVE)
        .Do([&](CWnd& d) {
            const CMarrList& trade = Trade(d).m_lstTrade[Dlg::kUser];
            EXPECT_EQ(trade.GetItemCount(), 4);
            EXPECT_EQ(RowOf(trade, receivers[1]), -1);
            // Removing takes the selected row away, and no other row is selected in its place, so
            // the buttons that act on a selection go off.
            EXPECT_FALSE(Enabled(d, Dlg::IDC_USER_ADD_REMOVE));
            EXPECT_FALSE(Enabled(d, Dlg::IDC_SHOP_PLAYER));
        })
        // A click beside the rows keeps the mode: nothing to act on.
        .Do([](CWnd& d) {
            // The list holds four rows, so a point 3 pixels above its lower edge lies below them.
            // The mouse message is sent directly because ClickRow needs a row to aim at.
            CWnd& trade = *d.GetDlgItem(Dlg::IDC_USER_TRADE);
            CRect client;
            trade.GetClientRect(&client);
            trade.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, client.bottom - 3));
        })
        .Do([](CWnd& d) {
            // The caption follows the list last clicked, even when the click hit no row; only the
            // enabling follows the selection.
            EXPECT_EQ(Text(d, Dlg::IDC_USER_ADD_REMOVE), "Re&move");
            EXPECT_FALSE(Enabled(d, Dlg::IDC_USER_ADD_REMOVE));
        })
        .Do(ClickItem(Dlg::IDC_USER_ROSTER, extra))
        .Do([](CWnd& d) { EXPECT_EQ(Text(d, Dlg::IDC_USER_ADD_REMOVE), "&Add to Trade"); })
        .End(IDOK);
    L.dlg.DoModal();
}

TEST(TradeScreen, AnotherOpponentEmptiesOnlyHisSide) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    // Each of the two teams needs at least one receiver under contract here, as the first of each
    // is taken without a check.
    const int mine = L.Under(L.kUser, 5)[0], theirs = L.Under(L.kOpponent, 5)[0];
    headless::Driver drive;
    drive.Do(ClickItem(Dlg::IDC_USER_ROSTER, mine))
        .Click(Dlg::IDC_USER_ADD_REMOVE)
        .Do(ClickItem(Dlg::IDC_OPPONENT_ROSTER, theirs))
        .Click(Dlg::IDC_OPPONENT_ADD_REMOVE)
        .Do([](CWnd& d) { EXPECT_TRUE(Enabled(d, Dlg::IDC_OFFER_TRADE)); })
        .SelectComboText(Dlg::IDC_OPPONENT, L.dlg.TeamDisplayText(9))
        .Do([&](CWnd& d) {
            CTradeDlg& t = Trade(d);
            EXPECT_EQ(t.m_nOpponent, 9);
            EXPECT_EQ(t.m_lstTrade[Dlg::kOpponent].GetItemCount(), 0);
            EXPECT_EQ(t.m_lstTrade[Dlg::kUser].GetItemCount(), 1);
            // The roster is refilled for team 9, so the former opponent's receiver must be gone
            // from it as well as from the trade.
            EXPECT_EQ(RowOf(t.m_lstRoster[Dlg::kOpponent], theirs), -1);
            // The user's item alone is not an offer: both sides must hold something.
            EXPECT_FALSE(Enabled(d, Dlg::IDC_OFFER_TRADE));
        })
        .End(IDOK);
    L.dlg.DoModal();
}

TEST(TradeScreen, AnAcceptedTradeIsMadeOnYesAndCostsGoodwillOnNo) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    // The user gives the player the opponent values most and asks for the one he values least,
    // with a first-round pick on top, so that the offer is accepted clearly. Plain removes
    // injuries, bonuses and recent contracts that could get in the way.
    const int mine = L.Plain(L.UsersBest()), theirs = L.Plain(L.OpponentsLeast());
    const int pick = L.Pick(0, 0, L.kUser);
    // Queues the same seven steps on the driver passed in. It is used twice, which works because
    // declining the first time moves nobody.
    auto offer = [&](headless::Driver& drive) {
        drive.Do(ClickItem(Dlg::IDC_USER_ROSTER, mine))
            .Click(Dlg::IDC_USER_ADD_REMOVE)
            .Do(ClickItem(Dlg::IDC_USER_ROSTER, pick))
            .Click(Dlg::IDC_USER_ADD_REMOVE)
            .Do(ClickItem(Dlg::IDC_OPPONENT_ROSTER, theirs))
            .Click(Dlg::IDC_OPPONENT_ADD_REMOVE)
            .Click(Dlg::IDC_OFFER_TRADE);
    };
    {
        // One driver works the trade screen, the other answers the confirmation that opens on top
        // of it when the offer is accepted.
        headless::Driver drive, no;
        offer(drive);
        drive
            .Do([](CWnd& d) {
                EXPECT_EQ(Trade(d).m_lstTrade[Dlg::kUser].GetItemCount(), 2) << "the offer stays";
                EXPECT_TRUE(Enabled(d, Dlg::IDC_OFFER_TRADE));
            })
            .End(IDOK);
        no.End(L.kNo);
        L.dlg.DoModal();
        EXPECT_EQ(LastMessage().title, "Trade Accepted");
        EXPECT_EQ(LastMessage().text,
                  "The trade offer is accepted. Please select the YES button to finalize the deal.");
        // The fixture starts every team at 0, so the figure read here is wholly the cost of saying
        // no. It is checked as a range of 30 to 60, not as one number.
        const int reluctance = L.State().RequiredTradeValue(L.kOpponent);
        EXPECT_GE(reluctance, 30);
        EXPECT_LE(reluctance, 60);
        EXPECT_EQ(L.P(mine).Team(), L.kUser);
        EXPECT_FALSE(L.dlg.m_bTradeMade);
    }
    // Without this the second offer would meet the reluctance the first refusal left behind and
    // might be turned down.
    L.State().SetRequiredTradeValue(L.kOpponent, 0);
    headless::Driver drive, yes;
    offer(drive);
    drive
        .Do([&](CWnd& d) {
            CTradeDlg& t = Trade(d);
            // Once the trade is made its items belong to the other side, so both trade lists are
            // emptied and the rosters refilled from the new owners.
            EXPECT_EQ(t.m_lstTrade[Dlg::kUser].GetItemCount(), 0);
            EXPECT_EQ(t.m_lstTrade[Dlg::kOpponent].GetItemCount(), 0);
            EXPECT_FALSE(Enabled(d, Dlg::IDC_OFFER_TRADE));
            EXPECT_GE(RowOf(t.m_lstRoster[Dlg::kUser], theirs), 0) << "his new team lists him";
            EXPECT_GE(RowOf(t.m_lstRoster[Dlg::kOpponent], pick), 0);
        })
        .End(IDOK);
    yes.End(L.kYes);
    L.dlg.DoModal();
    EXPECT_TRUE(L.dlg.m_bTradeMade);
    EXPECT_EQ(L.P(mine).Team(), L.kOpponent);
    EXPECT_EQ(L.P(theirs).Team(), L.kUser);
    EXPECT_EQ(L.State().PickOwner(0, 0, L.kUser), L.kOpponent);
    // The fixture cleared the log and the declined offer wrote nothing, so these counts are exact:
    // two players and one pick changed hands.
    EXPECT_EQ(L.Entries(kTxnTradePlayer), 2);
    EXPECT_EQ(L.Entries(kTxnTradePick), 1);
}

TEST(TradeScreen, AMailedOfferArrivesReadyAndIsAnsweredEitherWay) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    const int mine = L.Plain(L.UsersBest()), theirs = L.Plain(L.OpponentsLeast());
    // Rounds count from 0 here, so 3 is the opponent's fourth-round pick of the coming draft.
    const int pick = L.Pick(0, 3, L.kOpponent);
    // Puts the offer in place as the mail would: the flag and five slots a side, with -1 for an
    // empty one. It has to run before each DoModal, since changing the offer on the screen clears
    // the flag.
    auto open = [&] {
        L.dlg.m_bIncomingOffer = true;
        const int user[5] = {mine, -1, -1, -1, -1}, opponent[5] = {theirs, pick, -1, -1, -1};
        std::copy(user, user + 5, L.dlg.m_anUserItems);
        std::copy(opponent, opponent + 5, L.dlg.m_anOpponentItems);
    };
    {
        open();
        headless::Driver drive;
        drive
            .Do([](CWnd& d) {
                EXPECT_EQ(Trade(d).m_lstTrade[Dlg::kUser].GetItemCount(), 1);
                EXPECT_EQ(Trade(d).m_lstTrade[Dlg::kOpponent].GetItemCount(), 2);
                // The items come from the slots and not from clicks, so the offer can be sent at
                // once.
                EXPECT_TRUE(Enabled(d, Dlg::IDC_OFFER_TRADE));
            })
            .End(IDOK);
        L.dlg.DoModal();
        EXPECT_FALSE(L.dlg.m_bOfferAnswered) << "closed without an answer: the mail stays";
    }
    {
        // Declining at the last question answers it too, and costs goodwill all the same.
        open();
        headless::Driver drive, no;
        drive.Click(Dlg::IDC_OFFER_TRADE).End(IDOK);
        no.End(L.kNo);
        L.dlg.DoModal();
        EXPECT_TRUE(L.dlg.m_bOfferAnswered);
        // The reluctance was 0 until here, so 30 or more can come only from this refusal. It stays
        // in force for the blocks below until a case sets it back.
        EXPECT_GE(L.State().RequiredTradeValue(L.kOpponent), 30);
    }
    {
        // Anything changed makes it the user's own offer.
        open();
        headless::Driver drive;
        drive.Do(ClickItem(Dlg::IDC_OPPONENT_TRADE, pick))
            .Click(Dlg::IDC_OPPONENT_ADD_REMOVE)
            .Do([](CWnd& d) { EXPECT_FALSE(Trade(d).m_bIncomingOffer); })
            .End(IDOK);
        L.dlg.DoModal();
    }
    {
        // An offer that can no longer be made is answered by the refusal.
        open();
        // Between the mail and the answer the player has moved to team 9, so the opponent no
        // longer has him to give.
        L.P(theirs).SetTeam(9);
        headless::Driver drive;
        drive.Click(Dlg::IDC_OFFER_TRADE).End(IDOK);
        L.dlg.DoModal();
        EXPECT_EQ(LastMessage().title, "Trading Error");
        EXPECT_TRUE(L.dlg.m_bOfferAnswered);
        // He must be back before the cases below. Otherwise the cap case, which expects the same
        // title "Trading Error", could pass for this reason instead of the cap.
        L.P(theirs).SetTeam(L.kOpponent);
    }
    {
        // So is one that he would now refuse for his reluctance or the cap: pressing again
        // would only refuse again, so the mail goes with the refusal.
        struct Case {
            const char* what;
            // The cap case stores the old cap in its undo when the array is built, before any set
            // has run; read later, it would be the 1 that set put there. The undo of the first
            // case also clears the goodwill lost above, so the cap case starts at reluctance 0.
            std::function<void()> set, undo;
            const char* title;
        } cases[] = {
            {"frustrated", [&] { L.State().SetRequiredTradeValue(L.kOpponent, 201); },
             [&] { L.State().SetRequiredTradeValue(L.kOpponent, 0); }, "Trade Rejected"},
            {"over the cap", [&] { L.State().SetSalaryCap(1); },
             [&, cap = L.State().SalaryCap()] { L.State().SetSalaryCap(cap); }, "Trading Error"},
        };
        for (const Case& c : cases) {
            // The offer is laid out anew for each case, so one case does not depend on what the
            // last one left on the screen.
            open();
            c.set();
            headless::Driver drive;
            drive.Click(Dlg::IDC_OFFER_TRADE).End(IDOK);
            L.dlg.DoModal();
            // Undone before the checks and the next case, so that a reluctance of 201 or a cap of
            // 1 does not decide a later refusal.
            c.undo();
            EXPECT_EQ(LastMessage().title, c.title) << c.what;
            EXPECT_EQ(L.P(mine).Team(), L.kUser) << c.what;
            EXPECT_TRUE(L.dlg.m_bOfferAnswered) << c.what;
        }
    }
}

TEST(TradeScreen, PickNamesAndYears) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    // Slot s goes to team (s + 5) % 32. Team 3 therefore has slot 30, as 35 % 32 = 3, and picks
    // 31st.
    for (int s = 0; s < 32; ++s) L.State().SetDraftOrder(0, s, (s + 5) % 32);  // team 9 picks fifth
    const std::string abbrev = L.B().cityAbbrevs[static_cast<size_t>(L.dlg.m_anTeamCity[9])].c_str();
    const int year = L.State().Year();
    struct Case {
        // A code is 1000 x drafts ahead + 100 x round from 0 + the team the pick came from: 1609
        // is team 9's seventh-round pick one draft ahead. The holder matters for the text: a pick
        // without a slot number names its first team by city, unless that team still holds it.
        int phase, code, holder;
        std::string text;
        // The year of the coming draft plus the drafts ahead. Before training camp the coming
        // draft is already next year's, so code 2409 gives year + 1 + 2.
        int draftYear;
    } cases[] = {
        {kPhaseFreeAgency, 0 * 100 + 9, 3, "1st Rd Drft Pck (5)", year},
        {kPhaseAmateurDraft, 2 * 100 + 3, 3, "3rd Rd Drft Pck (31)", year},
        {kPhaseFreeAgency, 1000 + 6 * 100 + 9, 3, "7th Rd Drft Pck (" + abbrev + ")", year + 1},
        {kPhaseFreeAgency, 2000 + 100 + 3, 3, "2nd Rd Drft Pck", year + 2},
        {kPhasePreseason, 0 * 100 + 9, 3, "1st Rd Drft Pck (" + abbrev + ")", year + 1},
        {kPhasePreseason, 0 * 100 + 3, 3, "1st Rd Drft Pck", year + 1},
        {kPhaseBeforeTrainingCamp, 2000 + 4 * 100 + 9, 9, "5th Rd Drft Pck", year + 3},
    };
    for (const Case& c : cases) {
        L.State().SetPhase(c.phase);
        EXPECT_EQ(L.dlg.PickText(c.code, c.holder), c.text) << c.phase << "/" << c.code;
        EXPECT_EQ(L.dlg.PickDraftYear(c.code), c.draftYear) << c.phase << "/" << c.code;
    }
}

TEST(TradeScreen, RosterSortKeepsPicksBehindThePlayers) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    headless::Driver drive;
    drive.ColumnClick(Dlg::IDC_USER_ROSTER, Dlg::kColSalary)
        .Do([&](CWnd& d) {
            const CMarrList& list = Trade(d).m_lstRoster[Dlg::kUser];
            // Starts at the largest value so that the first player passes; from then on salaries
            // may stay equal but not rise.
            int last = INT32_MAX;
            for (int r = 0; r < list.GetItemCount(); ++r) {
                const int item = static_cast<int>(list.GetItemData(r));
                // A pick's item number lies beyond the players, so it must be skipped before it is
                // used to look up a salary.
                if (item >= L.Players()) continue;
                EXPECT_LE(L.P(item).Salary(0), last) << r;
                last = L.P(item).Salary(0);
            }
        })
        .ColumnClick(Dlg::IDC_USER_ROSTER, Dlg::kColPlayer)
        .Do([&](CWnd& d) {
            const CMarrList& list = Trade(d).m_lstRoster[Dlg::kUser];
            bool pickSeen = false;
            int lastPick = -1;
            for (int r = 0; r < list.GetItemCount(); ++r) {
                const int item = static_cast<int>(list.GetItemData(r));
                if (item < L.Players()) {
                    EXPECT_FALSE(pickSeen) << "a player after a pick at row " << r;
                    continue;
                }
                pickSeen = true;
                // Picks stay in the order of their codes even when sorted by name: by draft, then
                // round, then team. For team 3 that is 3, 103, then 1003.
                EXPECT_GT(item, lastPick);
                lastPick = item;
            }
            // Without a pick in the list the order checks above would pass while proving nothing.
            EXPECT_TRUE(pickSeen);
        })
        .End(IDOK);
    L.dlg.DoModal();
    // Long names: the first name keeps 12 characters, the last name the rest of 24.
    EXPECT_EQ(CTradeDlg::ListName("Vanderbergholtzen", "Maximilianuss", false), "Vanderbergho, Maximilianus");
    // The first name has 11 letters, below its limit of 12, so the last name may use 24 - 11 = 13.
    // The suffix falls into the part cut off.
    EXPECT_EQ(CTradeDlg::ListName("Abernathy-Smithers", "Christopher", true), "Abernathy-Smi, Christopher");
    // The suffix is joined before the cut: "Abernathy Jr." is 13 long, the first name keeps 12,
    // and 24 - 12 leaves 12, which drops the full stop.
    EXPECT_EQ(CTradeDlg::ListName("Abernathy", "Christopherson", true), "Abernathy Jr, Christophers")
        << "\" Jr.\" counts";
    EXPECT_EQ(CTradeDlg::ListName("Abernathy-Smi", "Christophers", false), "Abernathy-Sm, Christophers") << "25";
    EXPECT_EQ(CTradeDlg::ListName("Abernathy-Smi", "Christopher", false), "Abernathy-Smi, Christopher") << "24";
    // 12 + 13 = 25 is over the limit, yet nothing is cut: with a last name of no more than 12 the
    // first name keeps its 13th letter.
    EXPECT_EQ(CTradeDlg::ListName("Abernathy-Sm", "Christopherso", false), "Abernathy-Sm, Christopherso")
        << "a last name of 12";
}

TEST(TradeScreen, CapAndNeedsPanels) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    // Index 0 is the user's panel and 1 the opponent's. The same vectors go into each call and are
    // read by fixed position afterwards, so a call has to replace their rows, not add to them.
    std::vector<CTradeDlg::PanelRow> panels[2];
    auto labels = [&](int side) {
        std::vector<std::string> out;
        for (const auto& r : panels[side]) out.push_back(r.label);
        return out;
    };
    const std::vector<std::string> bare = {"Room Under Cap", "Biggest Need", "Second Need", "Third Need"};
    L.dlg.BuildCapPanels({}, {}, panels);
    EXPECT_EQ(labels(0), bare);
    EXPECT_EQ(panels[0][0].value, L.Logic().FormatMoney(L.Logic().CapRoom(L.kUser)));
    // The first 9 characters are "starting " with its space: the biggest need must be a starter,
    // whichever position it is.
    EXPECT_EQ(panels[0][1].value.substr(0, 9), "starting ") << panels[0][1].value;

    // Outside free agency and the draft picks change nothing; the players' effect is the change
    // of each team's room, the giving team's negative.
    const int mine = L.Under(L.kUser, 5)[0];
    auto money = [&](int amount) { return std::string(L.Logic().FormatMoney(amount)); };
    // Room before less room after: if giving the player takes the room from 1000 to 1300, the
    // effect is -300. The first five arguments are the players leaving and the last five those
    // arriving, with -1 for none.
    const int userEffect =
        L.Logic().CapRoom(L.kUser) - L.Logic().CapRoomAfterTrade(L.kUser, mine, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    // The same player now stands in the sixth place, the first of those arriving, so the
    // opponent's room shrinks and the effect is positive.
    const int opponentEffect = L.Logic().CapRoom(L.kOpponent) -
        L.Logic().CapRoomAfterTrade(L.kOpponent, -1, -1, -1, -1, -1, mine, -1, -1, -1, -1);
    ASSERT_LT(userEffect, 0);
    ASSERT_GT(opponentEffect, 0);
    // The pick is added to show that it leaves the sums alone at this time of year: the total in
    // row 1 equals the players' share in row 2, and the picks' share in row 3 is $0.
    L.dlg.BuildCapPanels({mine, L.Pick(0, 0, L.kUser)}, {}, panels);
    EXPECT_EQ(panels[0][1].label, "Est. Cap Effect of Trade");
    EXPECT_EQ(panels[0][1].value, money(userEffect));
    EXPECT_EQ(panels[0][2].value, money(userEffect));
    EXPECT_EQ(panels[0][3].value, "$0");
    EXPECT_EQ(panels[1][1].value, money(opponentEffect));

    L.State().SetPhase(kPhaseFreeAgency);
    for (int s = 0; s < 32; ++s) L.State().SetDraftOrder(0, s, (s + L.kUser) % 32);  // the user picks first
    const int unit = L.Unit();
    // In free agency a row for the draft's cost comes in at 1 and moves the others down: the total
    // is now in row 2, the players in 3 and the picks in 4.
    L.dlg.BuildCapPanels({L.Pick(0, 0, L.kUser), L.Pick(1, 0, L.kUser)}, {}, panels);
    EXPECT_EQ(labels(0)[1], "Est. Draft Cap Cost");
    EXPECT_EQ(panels[0][1].value, L.Logic().FormatMoney(L.dlg.DraftCapPoints(L.kUser) * unit));
    // Two picks are offered but one is charged. The sign works as with players: minus for the
    // giver, plus for the taker.
    EXPECT_EQ(panels[0][4].value, money(-14 * unit))
        << "the first pick of the coming draft; next year's costs nothing now";
    EXPECT_EQ(panels[1][4].value, money(14 * unit));
    EXPECT_EQ(panels[0][2].value, panels[0][4].value) << "no players in the trade";

    // A row whose player has left meanwhile adds nothing.
    L.P(mine).SetTeam(9);
    // The item is still passed as the user's, but the player is now with team 9, so his share
    // stays at zero.
    L.dlg.BuildCapPanels({mine}, {}, panels);
    EXPECT_EQ(panels[0][3].value, "$0");
    EXPECT_EQ(CTradeDlg::NeedText(0), "starting quarterback");
    EXPECT_EQ(CTradeDlg::NeedText(27), "backup safety");
}

TEST(TradeScreen, ShoppingAPlayerTwelveTimesAYear) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    const int mine = L.Plain(L.UsersBest());
    // One inquiry below the limit: the first click is the twelfth and opens the list, the second
    // is the thirteenth and is refused.
    L.State().SetShopInquiries(11);
    // Asked directly, not through the button, so it does not use up an inquiry. The result is kept
    // as the measure for the checks further down.
    const CTradeDlg::ShopInterest interest = L.dlg.ShopPlayerInterest(mine);
    ASSERT_TRUE(interest.Any());
    EXPECT_EQ(interest.interest[L.kUser], 0);
    headless::Driver drive, list, refused;
    drive.Do(ClickItem(Dlg::IDC_USER_ROSTER, mine))
        .Click(Dlg::IDC_SHOP_PLAYER)
        .Click(Dlg::IDC_SHOP_PLAYER)
        .Do([&](CWnd&) { EXPECT_EQ(LastMessage().title, "Ask Again Next Year"); })
        .Do(ClickItem(Dlg::IDC_USER_ROSTER, L.Pick(0, 0, L.kUser)))
        .Do([](CWnd& d) { EXPECT_FALSE(Enabled(d, Dlg::IDC_SHOP_PLAYER)); })
        .End(IDOK);
    list.Do([&](CWnd& d) {
            auto& shop = static_cast<CShopPlayerDlg&>(d);
            EXPECT_EQ(d.GetWindowText(), "Trade Interest for " + L.dlg.PlayerListName(mine));
            EXPECT_GT(shop.m_list.GetItemCount(), 0);
            EXPECT_LE(shop.m_list.GetItemCount(), 12);
        })
        .End(IDOK);
    L.dlg.DoModal();
    // 11 and two clicks: the refused inquiry is counted too.
    EXPECT_EQ(L.State().ShopInquiries(), 13);

    // Out four weeks he interests nobody; a reluctant team keeps out of it.
    L.P(mine).SetWeeksOut(4);
    EXPECT_FALSE(L.dlg.ShopPlayerInterest(mine).Any());
    L.P(mine).SetWeeksOut(3);
    int keen = -1;
    // Stops at the first team with any interest; which one it is does not matter to the formula
    // below.
    for (int t = 0; t < 32 && keen < 0; ++t)
        if (interest.interest[t] > 0) keen = t;
    ASSERT_GE(keen, 0);
    const int value = L.Logic().PlayerTradeValue(keen, mine);
    const int fit = CComputerManager(L.Logic()).PlayerValueToTeam(keen, mine);
    // Whole-number division in steps of 50: a value of 120 and a fit of 80 give 251 / 50 = 5. The
    // interest was recorded while he was healthy, so this also requires that three weeks out
    // change neither figure.
    EXPECT_EQ(interest.interest[keen], (1 + value + fit + 50) / 50);
    // Value and fit must each exceed the reluctance by 50, so the lower one decides. At 80, a
    // reluctance of 31 ends the interest and 30 still allows it.
    L.State().SetRequiredTradeValue(keen, std::min(value, fit) - 49);
    EXPECT_EQ(L.dlg.ShopPlayerInterest(mine).interest[keen], 0);
    L.State().SetRequiredTradeValue(keen, std::min(value, fit) - 50);
    EXPECT_GT(L.dlg.ShopPlayerInterest(mine).interest[keen], 0);

    // The effect on the user's room, in words: a player without salary frees nothing; one whose
    // figure is not among the 53 the cap counts leaves only his bonus share as dead money.
    L.P(mine).SetSalary(0, 0);
    EXPECT_EQ(L.dlg.ShopPlayerInterest(mine).effect, "Increase by $0");
    // Free agents are signed at a salary of 100 until 60 players under contract have been counted.
    // That is more than the 53 the cap counts, and the shopped player with salary 0 drops out of
    // them.
    for (int i = 0, mates = 0; i < L.Players() && mates < 60; ++i) {
        PlayerRecord& p = L.P(i);
        if (p.Team() == kTeamFreeAgent) p.SetTeam(L.kUser), p.SetContractYears(1), p.SetSalary(0, 100);
        mates += p.Team() == L.kUser && p.ContractYears() > 0;
    }
    // A bonus of 1 is $10,000. As his own figure no longer counts, trading him frees nothing and
    // the bonus share alone lowers the room.
    L.P(mine).SetBonus(0, 1);
    EXPECT_EQ(L.dlg.ShopPlayerInterest(mine).effect, "Decrease by $10,000") << "no parentheses";
}

TEST(TradeScreen, TheShopListShowsTheTwelveKeenestInAFreshOrderOfEquals) {
    CShopPlayerDlg shop;
    shop.m_nTeams = 32;
    // Twenty teams are interested, more than the twelve rows there are, and team 7 is raised above
    // the rest so that the first row is certain.
    for (int t = 0; t < 32; ++t) shop.m_anInterest[t] = t < 20 ? 40 : 0;
    shop.m_anInterest[7] = 80;
    std::set<int> seconds;
    for (int k = 0; k < 30; ++k) {
        const auto rows = shop.BuildRows();
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows[0].team, 7);
        EXPECT_EQ(rows[0].enthusiasm, 100);
        // Enthusiasm is a percentage of the keenest team's interest: 40 of 80 gives 50.
        EXPECT_EQ(rows[1].enthusiasm, 50);
        seconds.insert(rows[1].team);
    }
    // Nineteen teams tie for second place, so 30 lists with no more than three different ones
    // there would be next to impossible by chance.
    EXPECT_GT(seconds.size(), 3u) << "equal interests come in a fresh order each time";
    shop.m_strPlayer = "Lee, Bo";
    shop.m_strEffect = "Increase by $0";
    shop.m_strTeam[7] = "Bexley Gulls*";
    const auto lines = shop.PrintLines({{7, 100}});
    // Five lines of heading and one for the single team passed in.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Trade interest for Lee, Bo");
    EXPECT_EQ(lines[2], "Effect of trade on your team's cap room: Increase by $0");
    // The name has 13 characters and is padded by 23 to a column of 36; the figure fills a column
    // of 8.
    EXPECT_EQ(lines[5], "Bexley Gulls*" + std::string(23, ' ') + "100     \r\n");
}

TEST(TradeScreen, TheScoutNamesWhoIsWorthMoreThanTwiceTheUsersDepth) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    // The opponent keeps his contracts only at receiver and kicker.
    for (int i = 0; i < L.Players(); ++i)
        if (L.P(i).Team() == L.kOpponent && L.P(i).PositionGroup() != kGroupWR && L.P(i).PositionGroup() != kGroupK)
            L.P(i).SetContractYears(0);
    // The user has one receiver: the reference at a two-starter group is his second best, so 0.
    const std::vector<int> receivers = L.Under(L.kUser, 5);
    // Starts at 1 to leave the user one receiver. With a reference of 0, twice the reference is 0
    // too, and any receiver of some value is worth naming.
    for (size_t k = 1; k < receivers.size(); ++k) L.P(receivers[k]).SetTeam(kTeamFreeAgent);
    int best = -1, bestValue = 0;
    for (int i : L.Under(L.kOpponent, 5)) {
        const int v = L.Logic().PlayerTradeValue(L.kOpponent, i);
        // Strictly greater, so of equal receivers the first in player order is kept, and one worth
        // 0 is not chosen.
        if (v > bestValue) best = i, bestValue = v;
    }
    ASSERT_GE(best, 0);
    // Kickers are set against the user's best kicker: the opponent gets the one he values least
    // (but above 0), the user the one he values most.
    int theirs = -1, mine = -1, theirValue = 0, myValue = 0;
    for (int i = 0; i < L.Players(); ++i) {
        // Kickers are taken from the whole league, but a team number of 32 or more is not one of
        // its teams, and a player without a contract would not count.
        if (L.P(i).PositionGroup() != kGroupK || L.P(i).ContractYears() <= 0 || L.P(i).Team() >= 32) continue;
        const int forThem = L.Logic().PlayerTradeValue(L.kOpponent, i), forMe = L.Logic().PlayerTradeValue(L.kUser, i);
        if (forThem > 0 && (theirs < 0 || forThem < theirValue)) theirs = i, theirValue = forThem;
        if (forMe > myValue) mine = i, myValue = forMe;
    }
    ASSERT_GE(theirs, 0);
    ASSERT_GE(mine, 0);
    ASSERT_NE(theirs, mine);
    // The rule is more than twice the user's man: against a best kicker of 20, one of 30 stays
    // unnamed because 30 is not above 40. A second name would spoil the "only player" text
    // expected below.
    ASSERT_LE(theirValue, 2 * myValue) << "the kicker would be named against the best kicker too";
    // The user's kickers leave before the chosen one joins; in the other order this loop would
    // release him as well.
    for (int k : L.Under(L.kUser, 10)) L.P(k).SetTeam(kTeamFreeAgent);
    for (int k : L.Under(L.kOpponent, 10)) L.P(k).SetContractYears(0);
    L.P(theirs).SetTeam(L.kOpponent);
    L.P(mine).SetTeam(L.kUser);
    // Built as the scout writes it: position, first name, last name, and the suffix for a junior.
    const std::string name = std::string("WR ") + L.B().firstNames[static_cast<size_t>(best)].c_str() + " " +
        L.B().lastNames[static_cast<size_t>(best)].c_str() + (L.P(best).Junior() == 1 ? " Jr." : "");
    auto advice = L.dlg.ScoutOpponentAdvice();
    EXPECT_EQ(advice.first, "Trade Recommendation");
    EXPECT_EQ(advice.second, "Your scout believes " + name + " is the only player worth trading for on this team.");
    // Without contracts nobody is worth naming.
    for (int i : L.Under(L.kOpponent, 5)) L.P(i).SetContractYears(0);
    // All other groups lost their contracts at the start, so ending those of the receivers and
    // kickers leaves the opponent with nobody to name.
    for (int i : L.Under(L.kOpponent, 10)) L.P(i).SetContractYears(0);
    advice = L.dlg.ScoutOpponentAdvice();
    EXPECT_EQ(advice.first, "No Trade Recommendation");
    EXPECT_EQ(advice.second, "Your scout believes there are no players on this team worth trading for at this time.");
}
