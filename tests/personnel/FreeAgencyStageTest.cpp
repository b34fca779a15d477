// The free-agency steps of the league year through the stage buttons: Begin Free Agency, the
// offers screen week by week, the end of the period, and the whole period as autoplay plays it.
#include <gtest/gtest.h>

#include "OffseasonLeague.h"
#include "app/LeagueYear.h"
#include "personnel/FreeAgencyWeek.h"
#include "personnel/FreeAgentOffersDlg.h"
#include "platform/Headless.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "tools/autoplay/AutoplayYear.h"

namespace {

constexpr int kYes = 1036;  // the message dialog's Yes

// Drives the league year by its buttons on a full league. A league that cannot be loaded because
// there is no install folder skips the test; any other error fails it.
class FreeAgencyStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        if (!L.ok && L.error.rfind("no install folder", 0) == 0) GTEST_SKIP() << L.error;
        ASSERT_TRUE(L.ok) << L.error;
    }
    // The Yes has to be queued before the button is pressed, because Press returns only after the
    // question has been answered.
    void Begin() {
        headless::Driver confirm;
        confirm.End(kYes);
        year.Press(3);
    }
    // Leaves one message in the inbox, so that a test can tell whether a step empties it.
    void PostMail() {
        L.Logic().ComposeMail("League Office", "Note", "A note.");
        L.Logic().PostMail();
    }

    OffseasonLeague L;
    LeagueYearHost host;
    // Built from L and host, so it must stay declared after them: members are initialised in the
    // order of their declaration.
    CLeagueYear year{L.B(), L.Logic(), host};
};

TEST_F(FreeAgencyStageTest, TheButtonsOfBothPhases) {
    EXPECT_TRUE(CLeagueYear::Available(L.B(), 3)) << "Begin Free Agency";
    L.State().SetPhase(kPhaseFreeAgency);
    EXPECT_TRUE(CLeagueYear::Available(L.B(), 2)) << "Continue Free Agency";
}

TEST_F(FreeAgencyStageTest, BeginFreeAgencyAsksFirst) {
    // No driver is queued, so nobody answers Yes. The phase must stay as it was and no sheets may
    // be made.
    year.Press(3);  // the box closed without Yes
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeFreeAgency);
    EXPECT_TRUE(L.B().offers.empty());
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, "Continue into Free Agency");
}

TEST_F(FreeAgencyStageTest, BeginFreeAgencyOpensThePeriod) {
    PostMail();
    const int user = L.State().UserTeam();
    int userPlayers = 0;
    for (int i = 0; i < L.Players(); ++i) userPlayers += L.P(i).Team() == user;
    Begin();
    EXPECT_EQ(L.State().Phase(), kPhaseFreeAgency);
    EXPECT_EQ(L.State().SubStage(), 1);
    EXPECT_EQ(L.State().MailCount(), 0);
    ASSERT_FALSE(L.B().offers.empty());
    // The count kept with the league has to match the number of sheets made.
    EXPECT_EQ(L.B().counts->Offers(), static_cast<int>(L.B().offers.size()));
    int userAfter = 0, released = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        userAfter += p.Team() == user;
        EXPECT_EQ(p.Overall(), L.Logic().OverallRating(i, 0)) << "ratings brought up to date";
        // Read after the period has opened, so veterans just released by their clubs need a sheet
        // too. A designated player needs more than four seasons: with exactly four he gets none.
        const bool enters = p.IsFreeAgent() || (p.Designation() == 1 && p.Experience() > 4);
        EXPECT_EQ(OfferSheetOf(L.B(), i) != nullptr, enters) << "player " << i;
    }
    for (int i = 0; i < LeagueState::kTransactions; ++i) released += L.State().Transaction(i).Kind() == kTxnReleased;
    EXPECT_EQ(userAfter, userPlayers) << "the user's team is never cut for him";
    EXPECT_GT(released, 0) << "computer clubs cut fading veterans";
}

TEST_F(FreeAgencyStageTest, WeeksOnTheOffersScreenAndTheEndOfThePeriod) {
    Begin();
    // A visit that plays a week empties the inbox; one that only looks does not.
    PostMail();
    {
        // Closes the screen without playing a week, so the message must still be there.
        headless::Driver look;
        look.End(IDOK);
        year.Press(2);
    }
    EXPECT_EQ(L.State().MailCount(), 1);
    {
        headless::Driver play;
        play.Click(CFreeAgentOffersDlg::IDC_END_STAGE).Click(CFreeAgentOffersDlg::IDC_END_STAGE).End(IDOK);
        year.Press(2);
    }
    // Two weeks played from week 1.
    EXPECT_EQ(L.State().SubStage(), 3);
    EXPECT_EQ(L.State().MailCount(), 0);
    EXPECT_EQ(L.State().Phase(), kPhaseFreeAgency);

    // A club over the cap when the period ends loses a pick.
    const int over = (L.State().UserTeam() + 1) % 32;
    // Dead money alone takes this club over the cap, so no release or signing by the computer can
    // bring it back under before the check. The club after the user's, from 31 round to 0, is
    // never the user's own.
    L.State().SetDeadMoney(over, 0, 10 * L.State().SalaryCap() + 1);
    headless::Driver skip;
    skip.Click(CFreeAgentOffersDlg::IDC_SKIP_REMAINING)
        .Do([](CWnd& dlg) {
            // Once the period is over there is no week left to play, so both buttons must be off
            // while the screen is still open.
            EXPECT_FALSE(dlg.GetDlgItem(CFreeAgentOffersDlg::IDC_END_STAGE)->IsWindowEnabled());
            EXPECT_FALSE(dlg.GetDlgItem(CFreeAgentOffersDlg::IDC_SKIP_REMAINING)->IsWindowEnabled());
            EXPECT_NE(dlg.GetWindowText().find(" Free Agency Period End"), std::string::npos);
        })
        .End(IDOK);
    // Answers the question asked by Skip Remaining. It is made after the first driver because its
    // box opens second.
    headless::Driver confirm;
    confirm.End(kYes);
    year.Press(2);
    EXPECT_EQ(L.State().SubStage(), CFreeAgencyWeek::kOver);
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeAmateurDraft);
    EXPECT_TRUE(L.B().offers.empty());
    EXPECT_EQ(L.B().counts->Offers(), 0);
    // An index left on a player would point into a list of sheets that is now empty.
    for (int i = 0; i < L.Players(); ++i) ASSERT_EQ(L.P(i).OfferIndex(), -1) << "player " << i;
    bool lost = false;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        lost |= e.Kind() == kTxnLostPick && e.Team() == over;
    }
    EXPECT_TRUE(lost);
}

TEST_F(FreeAgencyStageTest, SheetsAreSavedWithTheGame) {
    Begin();
    {
        headless::Driver play;
        play.Click(CFreeAgentOffersDlg::IDC_END_STAGE).Click(CFreeAgentOffersDlg::IDC_END_STAGE).End(IDOK);
        year.Press(2);
    }
    const std::vector<FreeAgentOfferRecord> sheets = L.B().offers;
    std::vector<int> index;
    // Each player holds the index of his sheet, so the sheets alone are not enough: the links have
    // to survive the save as well.
    for (int i = 0; i < L.Players(); ++i) index.push_back(L.P(i).OfferIndex());
    const std::string key = "00000077";
    ASSERT_TRUE(WriteSavedGame(L.B(), L.Logic(), L.league.universe + "/" + key));
    // Emptied so that the sheets compared below can only have come from the saved file.
    L.B().offers.clear();
    ASSERT_EQ(LoadSavedGame(L.B(), L.Logic(), key), SaveFailure::kNone);
    ASSERT_EQ(L.B().offers.size(), sheets.size());
    for (size_t s = 0; s < sheets.size(); ++s)
        ASSERT_EQ(std::memcmp(L.B().offers[s].w, sheets[s].w, sizeof sheets[s].w), 0) << "sheet " << s;
    for (int i = 0; i < L.Players(); ++i) ASSERT_EQ(L.P(i).OfferIndex(), index[static_cast<size_t>(i)]);
}

TEST_F(FreeAgencyStageTest, LeftToTheComputerEveryClubEndsWithinItsLimits) {
    std::string error;
    // The two steps must run in this order, the first bringing the league to free agency and the
    // second playing it to its end. Each has to report that the league moved on.
    ASSERT_EQ(AutoplayBeforeFreeAgency(L.league, year, error), AutoplayStepResult::Moved) << error;
    ASSERT_EQ(AutoplayFreeAgency(L.league, year, error), AutoplayStepResult::Moved) << error;
    int signings = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const int kind = L.State().Transaction(i).Kind();
        // A signing is entered as one of two kinds, and both count.
        signings += kind == kTxnSignedFreeAgent || kind == kTxnSignedUnrestrictedFrom;
    }
    EXPECT_GT(signings, 20) << "computer clubs sign free agents";
    // The user's club is included, as autoplay makes its decisions too.
    for (int t = 0; t < 32; ++t) EXPECT_GE(L.Logic().CapRoom(t), 0) << "team " << t;
}

}  // namespace
