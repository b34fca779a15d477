// The free-agency screens headless: the offers list (grades, names, sort orders, the buttons a
// row enables, withdrawing), the contract screen (typing, spins, the voidable season, view
// only) and the team cap and needs list (needs, draft money, printing in the list's order).
#include <gtest/gtest.h>

#include "ContractLeague.h"
#include "personnel/ContractDlg.h"
#include "personnel/FreeAgentOffersDlg.h"
#include "personnel/TeamCapNeedsDlg.h"
#include "platform/Printing.h"
#include "platform/Static.h"

namespace {

using L = ContractLeague;
using Sheet = FreeAgentOfferRecord;
using Row = CFreeAgentOffersDlg::Row;

// ---- the offers list --------------------------------------------------------------------------

TEST(FreeAgentOffersRules, GradesAndNames) {
    // Each row gives a current and a future rating, the grade expected from them and its text,
    // which is the grade over ten with one decimal. Grades stay within 20 to 90: 0/5 is lifted to
    // 20 and 100/100 is held at 90. The fraction is dropped in the worked row: 45.9 gives 45.
    const struct {
        int current, future, grade;
        const char* text;
    } grades[] = {
        {20, 20, 20, "2.0"}, {0, 5, 20, "2.0"},     {60, 40, 45, "4.5"},  // 45: 40 + 5 x 1.18
        {90, 90, 90, "9.0"}, {100, 100, 90, "9.0"}, {30, 38, 36, "3.6"},
    };
    for (const auto& g : grades) {
        EXPECT_EQ(CFreeAgentOffersDlg::GradeOf(g.current, g.future), g.grade) << g.current << "/" << g.future;
        EXPECT_EQ(CFreeAgentOffersDlg::GradeText(g.grade), g.text);
    }
    // Long names: the first name cut to ten characters, the last to twenty less the first.
    EXPECT_EQ(CFreeAgentOffersDlg::RowName("Vanderbergholt", "Maximilian", false), "Vanderberg, Maximilian");
    // The names are cut after the junior's suffix is added, so "Abercrombie Jr." loses the suffix
    // along with its last letter.
    EXPECT_EQ(CFreeAgentOffersDlg::RowName("Abercrombie", "Christopher", true), "Abercrombi, Christophe");
    // Eleven letters of first name survive here, because "Lee Jr." and "Christopher" are only 18
    // together. The ten-character cut is for pairs too long for the column, not for a long first
    // name by itself.
    EXPECT_EQ(CFreeAgentOffersDlg::RowName("Lee", "Christopher", true), "Lee Jr., Christopher");
    // Amounts are in units of $10,000: 150 is $1.50 million, while 99 is below a million and is
    // written out as $990,000. The last argument adds the star that marks an incentive.
    EXPECT_EQ(OfferTermsText(150, 3, true), "$1.50 mil., 3 yrs.*");
    EXPECT_EQ(OfferTermsText(99, 1, false), "$990,000, 1 yr.");
    EXPECT_EQ(OfferTermsText(1205, 2, false), "$12.05 mil., 2 yrs.");
}

// CompareRows returns a negative number when the first row belongs above the second, a positive
// one when below. The teams "bos" and "CHI" are chosen because a plain character comparison would
// put the capital C first and so reverse them.
TEST(FreeAgentOffersRules, SortOrders) {
    Row overCap, pending, signedRow;
    overCap.status = CFreeAgentOffersDlg::kStatusOverCap, overCap.sortTeam = "ZZZ";
    pending.status = CFreeAgentOffersDlg::kStatusPending, pending.sortTeam = "bos";
    signedRow.status = CFreeAgentOffersDlg::kStatusSigned, signedRow.sortTeam = "CHI";
    auto order = [](const Row& a, const Row& b, int column) { return CFreeAgentOffersDlg::CompareRows(a, b, column); };
    EXPECT_LT(order(overCap, pending, CFreeAgentOffersDlg::kColStatus), 0) << "Over Cap first";
    EXPECT_LT(order(pending, signedRow, CFreeAgentOffersDlg::kColStatus), 0) << "Signed last";
    EXPECT_GT(order(overCap, signedRow, CFreeAgentOffersDlg::kColTeam), 0) << "Over Cap rows last by team";
    EXPECT_LT(order(pending, signedRow, CFreeAgentOffersDlg::kColTeam), 0) << "case is ignored";
    pending.amount = 500, signedRow.amount = 600;
    pending.group = 2, signedRow.group = 1;
    EXPECT_GT(order(pending, signedRow, CFreeAgentOffersDlg::kColHighOffer), 0) << "amounts descending";
    EXPECT_GT(order(pending, signedRow, CFreeAgentOffersDlg::kColPos), 0) << "groups ascending";
    // A row must compare equal to itself, or a sort using this comparison would have no consistent
    // order to work with.
    EXPECT_EQ(order(pending, pending, CFreeAgentOffersDlg::kColGrade), 0);
}

// A league in week 5 of free agency with two free agents. Both have a sheet, but only the receiver
// starts with an offer, 300 from team 12; the tests add the quarterback's offers themselves. The
// players have to be added before BuildOfferSheets, since Offer uses the sheet pointer without
// testing it.
class FreeAgentOffersScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.State().SetPhase(kPhaseFreeAgency);
        f.State().SetSubStage(5);
        quarterback = f.Add(kTeamFreeAgent, 1, 6);
        receiver = f.Add(kTeamFreeAgent, 5, 6);
        BuildOfferSheets(f.blocks);
        Offer(receiver, 12, 300);
        dlg.m_pBlocks = &f.blocks;
        dlg.m_pColors = f.blocks.colours.get();
    }
    // Writes a one-season offer, so the total equals the single salary. The sheet's flags are kept
    // apart from the offers and must be set by hand: one says that the sheet has offers, the other
    // that the user is among the bidders.
    void Offer(int player, int team, int salary) {
        Sheet& s = *OfferSheetOf(f.blocks, player);
        s.SetOffer(team, Sheet::kFirstSalary, salary);
        s.SetOffer(team, Sheet::kSeasons, 1);
        s.SetOffer(team, Sheet::kTotal, salary);
        s.SetHasOffers(1);
        if (team == L::kUser) s.SetUserInterest(1);
    }
    static bool Enabled(CWnd& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    L f;
    int quarterback = 0, receiver = 0;
    CFreeAgentOffersDlg dlg;
};

TEST_F(FreeAgentOffersScreenTest, ARowEnablesItsButtonsAndWithdrawingBuildsAGrudge) {
    // The same dialog object is opened three times, and each round puts the offer back before
    // withdrawing it again. The grudge is not reset in between, so it must equal the number of the
    // round.
    for (int round = 1; round <= 3; ++round) {
        Offer(quarterback, L::kUser, 400);
        headless::Driver drive;
        drive
            .Do([](CWnd& d) {
                // No row is selected when the screen opens, so the buttons that act on a player
                // are off.
                EXPECT_FALSE(Enabled(d, CFreeAgentOffersDlg::IDC_PLAYER_INFO));
                EXPECT_FALSE(Enabled(d, CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER));
                EXPECT_FALSE(Enabled(d, CFreeAgentOffersDlg::IDC_ROSTERS)) << "no roster screen in this program yet";
            })
            .ClickRow(CFreeAgentOffersDlg::IDC_OFFERS, 1)  // the receiver: no offer of the user's
            .Do([](CWnd& d) {
                EXPECT_TRUE(Enabled(d, CFreeAgentOffersDlg::IDC_PLAYER_INFO));
                EXPECT_FALSE(Enabled(d, CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER));
            })
            .ClickRow(CFreeAgentOffersDlg::IDC_OFFERS, 0)  // groups ascending: the quarterback first
            .Do([](CWnd& d) { EXPECT_TRUE(Enabled(d, CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER)); })
            .Click(CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER)
            .Do([](CWnd& d) {
                // The withdrawn offer was the quarterback's only one, so the refill drops his row
                // and the selection with it.
                EXPECT_FALSE(Enabled(d, CFreeAgentOffersDlg::IDC_WITHDRAW_OFFER)) << "after the refill";
            })
            .End(IDOK);
        // The steps queued above run inside this call. The sheet is checked after it returns, when
        // the withdrawal has been carried out.
        dlg.DoModal();
        const Sheet& s = *OfferSheetOf(f.blocks, quarterback);
        EXPECT_FALSE(s.AnyOffer());
        // With no other bidder left, both flags of the sheet have to go back to 0, not just the
        // offer's own fields.
        EXPECT_EQ(s.HasOffers(), 0);
        EXPECT_EQ(s.UserInterest(), 0);
        EXPECT_EQ(f.P(quarterback).Grudge(L::kUser), round);
    }
    // Three withdrawals and the player will not hear from the user again.
    CContractOffer offer = f.MakeOffer(quarterback, {0, 900});
    // The reason given has to be the three grudges and not the money, though 900 is more than
    // twice the 400 withdrawn each time.
    EXPECT_EQ(offer.Judge().check, CContractOffer::Check::kInjustices);
}

TEST_F(FreeAgentOffersScreenTest, ListedRowsAndTheirCells) {
    // The rows are built here without opening the dialog, so the test makes the calls itself:
    // BindLeague first, then BuildRows, and BuildRows again once the sheets have changed.
    dlg.BindLeague();
    dlg.BuildRows();
    ASSERT_EQ(dlg.Rows().size(), 1u) << "a free agent without an offer is not listed";
    Offer(quarterback, L::kUser, 400);
    // Two clubs now bid for the same player, which still makes one row. It shows the higher bid,
    // 450 from team 20, and not the user's 400.
    Offer(quarterback, 20, 450);
    Sheet& s = *OfferSheetOf(f.blocks, quarterback);
    // Only the higher offer gets an incentive, so the star in the row's text must come from the
    // offer that is shown.
    s.SetOffer(20, Sheet::kIncentive, 3);
    dlg.BuildRows();
    ASSERT_EQ(dlg.Rows().size(), 2u);
    const Row& r = dlg.Rows()[0];
    // The two stars in front of the name mark a player for whom the user has an offer.
    EXPECT_EQ(r.name.substr(0, 2), "**");
    EXPECT_EQ(r.amount, 450);
    EXPECT_EQ(r.highOffer, "$4.50 mil., 1 yr.*");
    EXPECT_EQ(r.status, CFreeAgentOffersDlg::kStatusPending);
}

// The week is played while the screen stays open: the title goes from week 5 to 6 at once, and the
// league's own stage must agree after closing.
TEST_F(FreeAgentOffersScreenTest, EndStagePlaysAWeek) {
    headless::Driver drive;
    drive.Do([](CWnd& d) { EXPECT_EQ(d.GetWindowText(), "2005 Free Agency Period, Week 5 of 20"); })
        .Click(CFreeAgentOffersDlg::IDC_END_STAGE)
        .Do([](CWnd& d) { EXPECT_EQ(d.GetWindowText(), "2005 Free Agency Period, Week 6 of 20"); })
        .End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(f.State().SubStage(), 6);
}

// ---- the contract screen ----------------------------------------------------------------------

class ContractScreenTest : public ::testing::Test {
protected:
    // Despite its name this only fills in what the dialog reads; the screen runs at DoModal. That
    // leaves room to queue the driver's steps in between. The right to negotiate is passed in by
    // the caller and not worked out here.
    void Open(int player, bool mayNegotiate) {
        dlg.m_pBlocks = &f.blocks;
        dlg.m_pColors = f.blocks.colours.get();
        dlg.m_nPlayer = player;
        dlg.m_bMayNegotiate = mayNegotiate;
        std::snprintf(dlg.m_szPlayerTitle, sizeof dlg.m_szPlayerTitle, "First Last  K");
    }
    static std::string Text(CWnd& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }

    L f;
    CContractDlg dlg;
};

TEST_F(ContractScreenTest, TypedAmountsAndTheirRefusals) {
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    Open(p, true);
    headless::Driver drive;
    // A typed amount is taken over when the focus leaves its field, so each Type is followed by a
    // Focus on another field before anything is checked.
    drive.Type(CContractDlg::IDC_NEW_OFFER + 1, "$1,250,000")
        .Focus(CContractDlg::IDC_NEW_OFFER + 2)
        .Do([](CWnd& d) {
            auto& c = static_cast<CContractDlg&>(d);
            // $1,250,000 in units of $10,000 is 125.
            EXPECT_EQ(c.Offer()->offer[1], 125);
            EXPECT_EQ(Text(d, CContractDlg::IDC_NEW_OFFER + 1), "$1,250,000");
        })
        .Type(CContractDlg::IDC_NEW_OFFER + 1, "1.5")
        .Focus(CContractDlg::IDC_NEW_OFFER)
        .Do([](CWnd& d) {
            EXPECT_EQ(L::LastMessage().text, "Please select a valid value to offer this player");
            EXPECT_EQ(Text(d, CContractDlg::IDC_NEW_OFFER + 1), "$1,250,000") << "the earlier value is shown again";
        })
        .Type(CContractDlg::IDC_NEW_OFFER + 1, "1234567890")
        .Focus(CContractDlg::IDC_NEW_OFFER)
        .Do([](CWnd& d) {
            auto& c = static_cast<CContractDlg&>(d);
            EXPECT_EQ(L::LastMessage().text,
                      "Please select a valid amount to offer this player. Values of more than "
                      "$2,000,000,000 are excessive.");
            // The two refusals differ. Text that cannot be read restores the one field, while an
            // excessive amount sets the offer back to the demand. Slot 1 of the offer is compared
            // with demandSalary[0] because the offer's slot 0 comes before the first season's
            // salary.
            EXPECT_EQ(c.Offer()->offer[1], c.Offer()->demandSalary[0]) << "the whole offer returns to the demand";
        })
        .End(IDOK);
    dlg.DoModal();
}

TEST_F(ContractScreenTest, SpinsStayWithinWhatTheEditsShow) {
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    Open(p, true);
    headless::Driver drive;
    // One step of the spin is one unit of $10,000: from 0 two steps up give $20,000, after a step
    // down that must change nothing.
    drive.Type(CContractDlg::IDC_NEW_OFFER, "0")
        .Spin(CContractDlg::IDC_SPIN, -1)
        .Do([](CWnd& d) { EXPECT_EQ(static_cast<CContractDlg&>(d).Offer()->offer[0], 0) << "never below 0"; })
        .Spin(CContractDlg::IDC_SPIN, 1)
        .Spin(CContractDlg::IDC_SPIN, 1)
        .Do([](CWnd& d) { EXPECT_EQ(Text(d, CContractDlg::IDC_NEW_OFFER), "$20,000"); })
        .Type(CContractDlg::IDC_NEW_OFFER, "$999,990,000")
        .Spin(CContractDlg::IDC_SPIN, 1)
        .Focus(CContractDlg::IDC_NEW_OFFER + 1)
        .Do([](CWnd& d) {
            // $999,990,000 is 99,999 units. One step up from there must leave the offer at
            // kMaxUnits, and moving the focus then has the parser read the shown text again. A
            // limit above what the parser accepts would bring up its message here.
            EXPECT_EQ(static_cast<CContractDlg&>(d).Offer()->offer[0], CContractOffer::kMaxUnits);
            EXPECT_EQ(L::LastMessage().text, "") << "the parser takes back what the spin shows";
        })
        .End(IDOK);
    dlg.DoModal();
}

TEST_F(ContractScreenTest, TheVoidableSeasonAndItsIncentive) {
    // The player is put in group 10 because the incentives offered depend on the position, and the
    // test picks one about field goals.
    const int kicker = f.Add(kTeamFreeAgent, 10, 6);
    Open(kicker, true);
    headless::Driver drive;
    drive.Do([](CWnd& d) { EXPECT_FALSE(d.GetDlgItem(CContractDlg::IDC_INCENTIVE)->IsWindowEnabled()); })
        .Click(CContractDlg::IDC_VOIDABLE)
        .SelectComboText(CContractDlg::IDC_INCENTIVE, "25 Field Goals")
        .Do([](CWnd& d) { EXPECT_EQ(static_cast<CContractDlg&>(d).Offer()->offer[CContractOffer::kIncentive], 15); })
        .Click(CContractDlg::IDC_VOIDABLE)
        .Do([](CWnd& d) {
            // An incentive may stand only with a voidable season. Clearing the box therefore has
            // to reset the stored number, 15 before, as well as the list; otherwise a hidden
            // incentive would stay in the offer.
            EXPECT_EQ(static_cast<CContractDlg&>(d).Offer()->offer[CContractOffer::kIncentive], 0);
            EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(CContractDlg::IDC_INCENTIVE))->GetCurSel(), 0) << "None";
            EXPECT_FALSE(d.GetDlgItem(CContractDlg::IDC_INCENTIVE)->IsWindowEnabled());
        })
        .End(IDOK);
    dlg.DoModal();
}

TEST_F(ContractScreenTest, DemandAndCapCostColumns) {
    // A player of the user's team with two seasons under contract. Salaries and bonus shares count
    // seasons from 0, so SetSalary(1, 40) is the second and last season and SetBonus(5, 12) the
    // sixth.
    const int p = f.Add(L::kUser, 5, 6);
    f.P(p).SetContractYears(2);
    f.P(p).SetSalary(1, 40);
    f.P(p).SetBonus(5, 12);  // a share of an old bonus in the sixth season
    Open(p, true);
    headless::Driver drive;
    drive
        .Do([](CWnd& d) {
            auto& c = static_cast<CContractDlg&>(d);
            const int years = c.Offer()->demandYears;
            ASSERT_GE(years, 1);
            // The demand must be shorter than six seasons, or the sixth would hold a new salary
            // and its cap cost would no longer be the old share alone: 12 units, $120,000.
            ASSERT_LT(years, 6);
            // The requested column counts seasons from 1, as its slot 0 is not a season. The cap
            // cost and current salary columns below count from 0, so + 5 there is the sixth
            // season.
            for (int s = 1; s <= 7; ++s)
                EXPECT_EQ(Text(d, CContractDlg::IDC_REQUESTING + s).empty(), s > years) << "season " << s;
            EXPECT_EQ(Text(d, CContractDlg::IDC_CAP_COST + 5), "$120,000") << "no salary: only the old share";
            EXPECT_EQ(Text(d, CContractDlg::IDC_CURRENT_SALARY + 1), "$400,000");
            EXPECT_EQ(Text(d, CContractDlg::IDC_CURRENT_SALARY + 2), "") << "after the last season";
        })
        .End(IDOK);
    dlg.DoModal();
}

TEST_F(ContractScreenTest, ViewOnlyAtTheRosterLimit) {
    while (UserPlayersUnderContract(f.blocks) < 60) f.Add(L::kUser, 7, 3);
    // Added after the team has been filled to 60. As a free agent he does not count towards the
    // limit himself.
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    // ContractAccessFor gives the answer that the false passed to Open stands for; the dialog is
    // told the result.
    ASSERT_EQ(ContractAccessFor(f.blocks, p), ContractAccess::kView);
    Open(p, false);
    headless::Driver drive;
    drive
        .Do([](CWnd& d) {
            // The field for the total value carries the reason why nothing can be offered, and the
            // player's demand stays blank.
            EXPECT_EQ(Text(d, CContractDlg::IDC_TOTAL_VALUE), "Reached limit of 60 under contract");
            EXPECT_FALSE(d.GetDlgItem(CContractDlg::IDC_SUBMIT_OFFER)->IsWindowEnabled());
            EXPECT_FALSE(d.GetDlgItem(CContractDlg::IDC_NEW_OFFER)->IsWindowEnabled());
            EXPECT_EQ(Text(d, CContractDlg::IDC_REQUESTING), "");
        })
        .End(IDOK);
    dlg.DoModal();
}

TEST_F(ContractScreenTest, AnAcceptedContractClosesTheScreen) {
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    Open(p, true);
    headless::Driver drive;
    // There is no End on this driver: the accepted contract has to close the screen by itself.
    // Nothing is typed, so the offer submitted is the one the screen starts with.
    drive.Click(CContractDlg::IDC_SUBMIT_OFFER);
    // The second driver answers the question that Submit brings up while the contract screen is
    // still open. Drivers serve the dialogs in the order they are made, so it must come after the
    // first.
    headless::Driver yes;
    yes.End(L::kYes);
    dlg.DoModal();
    EXPECT_TRUE(dlg.m_bContractDone) << L::LastMessage().text;
    EXPECT_EQ(f.P(p).Team(), L::kUser);
}

TEST(ContractScreenTexts, DesireToSignAndOtherOffers) {
    L f;
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    f.State().SetPhase(kPhaseFreeAgency);
    f.State().SetSubStage(1);
    f.P(p).SetOverall(520);
    f.P(p).SetHidden(0, 1);
    // Picks the value that makes its sum with the player's index leave 2 when divided by 4, which
    // names week 3. For p = 5: -3 % 4 is -3, plus 4 is 1, and 5 + 1 = 6 leaves 2. The + 4 is
    // needed because C++ keeps the minus sign in a remainder.
    f.P(p).SetHidden(1, ((2 - p) % 4 + 4) % 4);  // names week 3
    EXPECT_EQ(CContractDlg::DesireText(f.blocks, p), "Player has indicated a desire to sign in stage 3");
    f.State().SetSubStage(3);
    EXPECT_EQ(CContractDlg::DesireText(f.blocks, p), "") << "the week has come";

    BuildOfferSheets(f.blocks);
    f.blocks.cityAbbrevs.assign(32, CityAbbrevSlot{});
    f.blocks.cityAbbrevs[5].Set("SEA");
    f.blocks.cityAbbrevs[6].Set("NYC");
    // Maps each team to its slot in the abbreviations: the user's team to slot 6, NYC, and team 9
    // to slot 5, SEA. The other teams made no offer, so their slots do not matter.
    int cities[32] = {};
    cities[L::kUser] = 6;
    cities[9] = 5;
    Sheet& s = *OfferSheetOf(f.blocks, p);
    s.SetOffer(L::kUser, Sheet::kTotal, 426);
    s.SetOffer(L::kUser, Sheet::kSeasons, 2);
    s.SetOffer(9, Sheet::kTotal, 80);
    s.SetOffer(9, Sheet::kSeasons, 1);
    s.SetOffer(9, Sheet::kIncentive, 4);
    EXPECT_EQ(CContractDlg::OtherOfferRows(f.blocks, cities, p),
              (std::vector<std::string>{"**NYC - $4.26 mil., 2 yrs.", "SEA - $800,000, 1 yr.*"}));
}

// ---- the team cap and needs list --------------------------------------------------------------

TEST(TeamCapNeedsRules, NeedsAndTheirTexts) {
    int score[TeamNeedsTable::kScores];
    // A lower score is a bigger need. With the changes below, 3 and 20 tie at 10 and the lower
    // index goes first; the third need is index 1 with 51, since index 0 has been taken out of the
    // running by 99999.
    for (int k = 0; k < TeamNeedsTable::kScores; ++k) score[k] = 50 + k;
    score[20] = 10;  // reserve G
    score[3] = 10;  // starting TE, the same score and the lower index
    score[0] = 99999;  // no score
    int need[3];
    CTeamCapNeedsDlg::BiggestNeeds(score, need);
    EXPECT_EQ(need[0], 3);
    EXPECT_EQ(need[1], 20);
    EXPECT_EQ(need[2], 1);
    EXPECT_EQ(CTeamCapNeedsDlg::NeedText(3), "Start TE");
    EXPECT_EQ(CTeamCapNeedsDlg::NeedText(20), "Resrv G");
    EXPECT_EQ(CTeamCapNeedsDlg::NeedText(14), "Resrv QB");
    EXPECT_EQ(CTeamCapNeedsDlg::NeedText(27), "Resrv S");
}

TEST(TeamCapNeedsScreen, CapRoomDraftMoneyAndPrinting) {
    L f;
    // The user's team owns the first overall pick and its own picks in rounds 3 to 7: 14 + 2 + 4
    // points; team 9 is over the cap.
    f.State().SetDraftOrder(0, 0, L::kUser);
    for (int r : {0, 2, 3, 4, 5, 6}) f.State().SetPickOwner(0, r, L::kUser, L::kUser);
    // 8000 units are $80 million of dead money, enough to put team 9 over the cap without touching
    // a player.
    f.State().SetDeadMoney(9, 0, 8000);
    CTeamCapNeedsDlg dlg;
    dlg.m_pBlocks = &f.blocks;
    TeamNeedsTable needs;
    dlg.m_pNeeds = &needs;
    for (int t = 0; t < 32; ++t) std::snprintf(dlg.m_szDisplayName[t], 36, "%sTown%02d", t == L::kUser ? "**" : "", t);
    dlg.BindLeague();
    dlg.BuildRows();
    // The room is negative here and must be shown as 0.
    EXPECT_EQ(dlg.Rows()[9].capRoom, 0) << "over the cap shows no room";
    EXPECT_EQ(dlg.Rows()[L::kUser].draftMoney, 0) << "outside free agency and the draft";
    f.State().SetPhase(kPhaseFreeAgency);
    // The draft money depends on the phase, so the rows have to be built again after the change.
    dlg.BuildRows();
    // 20 points at 25 units each are 500 units, the $5,000,000 of the cell below.
    EXPECT_EQ(dlg.Rows()[L::kUser].draftMoney, 20 * 25);
    EXPECT_EQ(dlg.Cells(dlg.Rows()[L::kUser])[CTeamCapNeedsDlg::kColDraftPicks], "$5,000,000");

    std::vector<std::string> lines;
    headless::Driver drive;
    drive.ColumnClick(CTeamCapNeedsDlg::IDC_TEAMS, CTeamCapNeedsDlg::kColNeed2)
        .Do([&lines](CWnd& d) {
            auto& c = static_cast<CTeamCapNeedsDlg&>(d);
            const std::vector<int> order = c.ListOrder();
            for (size_t k = 1; k < order.size(); ++k)
                EXPECT_LE(c.Rows()[static_cast<size_t>(order[k - 1])].need[1],
                          c.Rows()[static_cast<size_t>(order[k])].need[1]);
            // The lines are taken while the dialog is open and sorted, in the order the print
            // button is about to use, and are compared with the printed page later.
            lines = c.PrintLines(order);
        })
        .Click(CTeamCapNeedsDlg::IDC_PRINT)
        .End(IDOK);
    // Answers the print dialog that the button opens on top of the list.
    headless::Driver print;
    print.Print();
    dlg.DoModal();
    ASSERT_NE(LastPrintJob(), nullptr);
    const std::string printed = LastPrintJob()->Text();
    EXPECT_NE(printed.find("Team Cap Room and Needs List"), std::string::npos);
    EXPECT_NE(printed.find("  Team            Cap Room       Draft Picks    Big Need  2nd Need  3rd Need"),
              std::string::npos);
    // The rows in the order sorted by the second need, each cell padded to its width.
    ASSERT_EQ(lines.size(), 3u + 32u);
    size_t last = 0;
    for (size_t k = 3; k < lines.size(); ++k) {
        // The first 18 characters are the padded team cell. Each must be found no earlier on the
        // page than the one before it, which proves that the printout follows the sorted list.
        const size_t at = printed.find(lines[k].substr(0, 18));
        EXPECT_NE(at, std::string::npos);
        EXPECT_GE(at, last) << "line " << k;
        last = at;
        if (lines[k].rfind("Town09", 0) == 0) {
            // The cap room cell is 15 wide: the two characters of "$0" and 13 spaces.
            EXPECT_EQ(lines[k].substr(18, 15), "$0" + std::string(13, ' '));
        }
    }
}

}  // namespace
