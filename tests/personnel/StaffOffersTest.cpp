// The staff offers screen: its texts, its rows, and the hiring period run through the stage
// button: weeks ended one by one with the "Must Hire" questions, skipped, and closed at the end.
#include <gtest/gtest.h>

#include "StaffFixture.h"
#include "app/LeagueYear.h"
#include "personnel/StaffOffersDlg.h"

#include <cstring>

namespace {

using Row = CStaffOffersDlg::Row;

// Money reaches this screen in units of $10,000. 250 becomes "$2.50 mil.", while 85 units stay
// under a million and are written out as $850,000.
TEST(StaffOffersRules, CaptionsMoneyAndNames) {
    EXPECT_EQ(CStaffOffersDlg::WeekCaption(2005, 1), "2005 Staff Hiring Period, Week 1 of 3");
    EXPECT_EQ(CStaffOffersDlg::WeekCaption(2005, 3), "2005 Staff Hiring Period, Week 3 of 3");
    // Week 4 stands for the period after its last week, so the caption drops the week count.
    EXPECT_EQ(CStaffOffersDlg::WeekCaption(2005, 4), "2005 Staff Hiring Period End");
    EXPECT_EQ(CStaffOffersDlg::HighOfferText(250, 3), "$2.50 mil., 3 yrs.");
    EXPECT_EQ(CStaffOffersDlg::HighOfferText(85, 2), "$850,000, 2 yrs.");
    EXPECT_EQ(CStaffOffersDlg::HighOfferText(305, 1), "$3.05 mil., 1 yrs.");
    const struct {
        const char *last, *first, *listed;
    } names[] = {
        {"Smith", "John", "Smith, John"},
        {"Abercrombie", "Jonathan", "Abercrombie, Jonathan"},  // 19 letters: not cut
        {"Abercrombie", "Christopher", "Abercrombi, Christophe"},  // first to 10, last to what is left
        {"Vandersloot-Higgins", "Max", "Vandersloot-Higgi, Max"},
        {"Wu", "Bartholomew-Christopher", "Wu, Bartholomew-Christopher"},  // a short last name: not cut
    };
    // Last and first name share 20 letters. "Abercrombie" and "Christopher" make 22, so the first
    // name is cut to 10 and the last name gets the other 10. With "Max" the last name may keep 17.
    // "Wu" needs no cut, although the two names together make 25 letters.
    for (const auto& n : names) EXPECT_EQ(CStaffOffersDlg::ListName(n.last, n.first), n.listed) << n.last;
}

// Each test queues its headless drivers first and then calls Press, which opens the modal screen
// and runs the queued steps. What the steps see is copied into locals, because the window is gone
// once Press returns.
class StaffOffersTest : public ::testing::Test {
protected:
    // Presses the stage button of the staff hiring phase once, the screen run by `screen`.
    void Press() {
        LeagueYearHost host;
        CLeagueYear year(L.blocks, L.logic, host);
        year.Press(1);
    }
    static CStaffOffersDlg& Screen(CWnd& w) { return static_cast<CStaffOffersDlg&>(w); }
    // Copies the rows in the order the list shows them, which makes it usable for checking a sort.
    static std::vector<Row> Shown(CStaffOffersDlg& dlg) {
        std::vector<Row> rows;
        // An item's data is its index into Rows(), not its place on the screen, so the lookup
        // stays right after the list has been sorted.
        for (int item = 0; item < dlg.m_list.GetItemCount(); ++item)
            rows.push_back(dlg.Rows()[static_cast<size_t>(dlg.m_list.GetItemData(item))]);
        return rows;
    }
    // Finds the first logged message box with this title, or null if none was shown. Tests use the
    // null to prove that a question was not asked. The pointer refers to the log entry itself, so
    // read it before the log is reset.
    const headless::ShownMessage* Message(const std::string& title) {
        for (const auto& m : headless::Messages())
            if (m.title == title) return &m;
        return nullptr;
    }

    StaffLeague L;
};

TEST_F(StaffOffersTest, RowsShowOffersAndHiresAndWithdrawClearsTheUsersOffer) {
    // Teams 9 and 5 offer the same 100 units but different years, so the years shown tell whose
    // offer was picked: 4 years means team 5.
    L.Coach(33).SetOfferedSalary(9, 100), L.Coach(33).SetOfferedYears(9, 2);
    L.Coach(33).SetOfferedSalary(5, 100), L.Coach(33).SetOfferedYears(5, 4);
    L.Coach(34).SetOfferedSalary(0, 80), L.Coach(34).SetOfferedYears(0, 3);  // the user's offer
    // A hired man has no open offer here; his row must take its money and years from the contract,
    // 55 units for 3 years.
    L.Scout(35).SetTeam(4), L.Scout(35).SetSalary(55), L.Scout(35).SetContractYears(3), L.Scout(35).SetHired(1);
    std::vector<Row> before, after;
    std::string caption;
    // Both flags start at the opposite of what is expected, so a step that never ran fails the
    // test.
    bool withdrawBeforeSelection = true, withdrawOnUserRow = false;
    headless::Driver drive;
    drive
        .Do([&](CWnd& w) {
            before = Shown(Screen(w));
            caption = w.GetWindowText();
            withdrawBeforeSelection = w.GetDlgItem(CStaffOffersDlg::IDC_WITHDRAW_OFFER)->IsWindowEnabled();
        })
        .SelectRow(CStaffOffersDlg::IDC_OFFERS, 2)  // scouts first, then coaches 33 and 34
        .Do([&](CWnd& w) {
            withdrawOnUserRow = w.GetDlgItem(CStaffOffersDlg::IDC_WITHDRAW_OFFER)->IsWindowEnabled();
            EXPECT_EQ(w.GetDlgItem(CStaffOffersDlg::IDC_VIEW)->GetWindowText(), "&View Coach");
        })
        .Click(CStaffOffersDlg::IDC_WITHDRAW_OFFER)
        .Do([&](CWnd& w) { after = Shown(Screen(w)); })
        .End(IDOK);
    // The screen opens, runs all the queued steps and closes inside this call.
    Press();
    ASSERT_TRUE(drive.Taken());
    EXPECT_EQ(caption, "2005 Staff Hiring Period, Week 1 of 3");
    // The checks below index three rows, so a wrong count has to stop the test here.
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0].man, 35) << "sorted by kind: scouts first";
    EXPECT_EQ(before[0].offersText, "Hired");
    EXPECT_EQ(before[0].highOfferText, "$550,000, 3 yrs.");
    EXPECT_EQ(before[0].team, "C4");
    EXPECT_EQ(before[1].man, 33);
    // The fixture numbers its names one above the index, so coach 33 is Last34.
    EXPECT_EQ(before[1].name, "Last34, First34");
    EXPECT_EQ(before[1].offersText, "2");
    EXPECT_EQ(before[1].highOfferText, "$1.00 mil., 4 yrs.") << "the lower team's among equal offers";
    EXPECT_EQ(before[1].team, "C5");
    EXPECT_EQ(before[2].name, "**Last35, First35") << "the user's offer marks the row";
    EXPECT_FALSE(withdrawBeforeSelection);
    EXPECT_TRUE(withdrawOnUserRow);
    // Withdrawing has to clear salary and years together, or the record would keep half an offer.
    EXPECT_EQ(L.Coach(34).OfferedSalary(0), 0);
    EXPECT_EQ(L.Coach(34).OfferedYears(0), 0);
    EXPECT_EQ(after.size(), 2u) << "a man without offers leaves the list";
    EXPECT_EQ(L.State().Phase(), kPhaseStaffHiring) << "closing in week 1 keeps the period";
    EXPECT_EQ(L.State().SubStage(), 1);
}

TEST_F(StaffOffersTest, NoToMustHireCoachChangesNothing) {
    // Week 3 is the last, the week in which ending the stage insists on a full staff.
    L.State().SetSubStage(3);
    // Team 0 is the user's; without its coach the question has to come up.
    L.Free(L.Coach(0), 70);
    // A full copy taken before the run, so that any change to any coach shows up afterwards, not
    // just one to the user's team.
    const std::vector<CoachRecord> coaches = L.blocks.coaches;
    // Dialogs take the drivers in the order these are declared: the first runs the offers screen,
    // the second answers the question opened on top of it.
    headless::Driver drive, no;
    drive.Click(CStaffOffersDlg::IDC_END_STAGE).End(IDOK);
    no.End(kMessageNo);
    Press();
    ASSERT_TRUE(no.Taken());
    const auto* asked = Message("Must Hire Coach");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->text,
              "You may not skip the rest of the signing period without a head coach hired. Would you like a coach "
              "hired for you?");
    EXPECT_EQ(Message("Must Hire Scout"), nullptr) << "No ends End Stage";
    EXPECT_EQ(L.State().SubStage(), 3);
    // Records are compared byte by byte, which covers fields this test does not know about.
    for (size_t i = 0; i < coaches.size(); ++i)
        EXPECT_EQ(std::memcmp(&coaches[i], &L.blocks.coaches[i], sizeof coaches[i]), 0) << "coach " << i;
}

TEST_F(StaffOffersTest, YesToBothLastWeekEndsThePeriodWithTheUsersStaffHired) {
    L.State().SetSubStage(3);
    // Set here so that the check for 0 below proves the move to the next phase clears it.
    L.State().SetDraftClassImported(1);
    L.Free(L.Coach(0), 70);
    L.Free(L.Scout(0), 20);
    bool endStageOff = false, skipOff = false;
    std::string caption;
    // One driver for the screen and one for each question, in the order they appear: coach first,
    // then scout.
    headless::Driver drive, coach, scout;
    // The click returns only after both questions are answered and the week has ended, so the next
    // step already sees the closed period.
    drive.Click(CStaffOffersDlg::IDC_END_STAGE)
        .Do([&](CWnd& w) {
            caption = w.GetWindowText();
            endStageOff = !w.GetDlgItem(CStaffOffersDlg::IDC_END_STAGE)->IsWindowEnabled();
            skipOff = !w.GetDlgItem(CStaffOffersDlg::IDC_SKIP_REMAINING)->IsWindowEnabled();
        })
        .End(IDOK);
    coach.End(kMessageYes);
    scout.End(kMessageYes);
    Press();
    ASSERT_TRUE(scout.Taken());
    EXPECT_EQ(caption, "2005 Staff Hiring Period End");
    EXPECT_TRUE(endStageOff);
    EXPECT_TRUE(skipOff);
    // Closed after the end: the league moves on, every team staffed, no offer left.
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeFreeAgency);
    EXPECT_EQ(L.State().SubStage(), 1);
    EXPECT_EQ(L.State().DraftClassImported(), 0);
    const CStaffHiringPeriod period = L.Period();
    // All 32 teams are checked, because the end of the period must also staff the computer's
    // teams.
    for (int t = 0; t < 32; ++t) {
        EXPECT_TRUE(period.HasStaff(StaffKind::kCoach, t)) << t;
        EXPECT_TRUE(period.HasStaff(StaffKind::kScout, t)) << t;
    }
    // The hired mark belongs to one period; left set, it would carry over into the next.
    for (const CoachRecord& c : L.blocks.coaches) EXPECT_EQ(c.Hired(), 0);
    int userHires = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        // The condition adds 1 for each hiring logged for team 0. One coach and one scout give the
        // 2 expected below.
        userHires += e.Team() == 0 && (e.Kind() == kTxnHiredCoach || e.Kind() == kTxnHiredScout);
    }
    EXPECT_EQ(userHires, 2);
}

TEST_F(StaffOffersTest, SkipFromWeekOneRunsEveryWeekAndFillsTheListOnceAtTheEnd) {
    // A refusal of the question leaves the period where it was.
    {
        // These drivers live in their own block, so they are gone before the second run queues its
        // own.
        headless::Driver drive, no;
        drive.Click(CStaffOffersDlg::IDC_SKIP_REMAINING).End(IDOK);
        no.End(kMessageNo);
        Press();
        ASSERT_TRUE(no.Taken());
        EXPECT_EQ(L.State().SubStage(), 1);
    }
    // Starts the second run with a clean headless state, so the messages looked up below are its
    // own and not those of the refused skip.
    headless::Reset();
    L.Ratings(L.Coach(7), 0);  // team 7 will look for a new coach
    std::string caption;
    headless::Driver drive, yes;
    drive.Click(CStaffOffersDlg::IDC_SKIP_REMAINING)
        .Do([&](CWnd& w) {
            caption = w.GetWindowText();
            // The skipping state must be over by the time the user can use the screen again.
            EXPECT_FALSE(Screen(w).Skipping());
        })
        .End(IDOK);
    yes.End(kMessageYes);
    Press();
    ASSERT_TRUE(yes.Taken());
    const auto* asked = Message("Skip Remaining Stages");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(Message("Must Hire Coach"), nullptr) << "the user's team has its men";
    EXPECT_EQ(caption, "2005 Staff Hiring Period End");
    EXPECT_EQ(L.State().Phase(), kPhaseBeforeFreeAgency);
    // Any coach will do here; the test fixes that team 7 ends up with one, not who he is.
    EXPECT_TRUE(L.Period().HasStaff(StaffKind::kCoach, 7));
}

TEST_F(StaffOffersTest, ReopeningInTheSameWeekShowsTheSameRowsSortedByKindAgain) {
    // One coach and one scout, picked so that the two sort orders differ: by name coach 36 leads,
    // by kind scout 40 does.
    L.Coach(36).SetOfferedSalary(3, 90), L.Coach(36).SetOfferedYears(3, 2);
    L.Scout(40).SetOfferedSalary(8, 30), L.Scout(40).SetOfferedYears(8, 2);
    std::vector<Row> byName, reopened;
    headless::Driver first;
    first.ColumnClick(CStaffOffersDlg::IDC_OFFERS, CStaffOffersDlg::kColName)
        .Do([&](CWnd& w) { byName = Shown(Screen(w)); })
        .End(IDOK);
    // Closing with OK in week 1 does not end the week, so the second Press opens the same offers
    // again.
    Press();
    headless::Driver second;
    second.Do([&](CWnd& w) { reopened = Shown(Screen(w)); }).End(IDOK);
    Press();
    ASSERT_EQ(byName.size(), 2u);
    ASSERT_EQ(reopened.size(), 2u);
    EXPECT_EQ(byName[0].man, 36) << "Last37 before Last41";
    // The scout leads again: the click on the name column lasted only as long as that screen.
    EXPECT_EQ(reopened[0].kind, StaffKind::kScout);
    EXPECT_EQ(reopened[1].man, 36);
}

}  // namespace
