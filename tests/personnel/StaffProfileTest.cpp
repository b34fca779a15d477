// The coach and scout profiles: reading the salary field, what a man's profile shows, stepping
// through a list, the spin buttons, and the user's offers in the first week and the last.
#include <gtest/gtest.h>

#include "StaffFixture.h"
#include "personnel/StaffProfileDlg.h"

namespace {

using Dlg = CStaffProfileDlg;

// A unit is $10,000, so $1,250,000 reads as 125 and $5,000 divides down to 0, which still counts
// as readable. The largest amount accepted is $300,000,000; one dollar more is refused. A dollar
// sign may stand only in front, and a number too long for an int must be refused, not wrapped.
TEST(StaffProfileRules, SalaryFieldReadsDollarsIntoUnits) {
    const struct {
        const char* text;
        bool ok;
        int units;
    } cases[] = {
        {"$1,250,000", true, 125},
        {"1250000", true, 125},
        {"5,000", true, 0},  // Submit refuses it
        {"$300,000,000", true, 30000},
        {"300,000,001", false, 0},
        {"1.5", false, 0},
        {"12a", false, 0},
        {"$", false, 0},
        {"", false, 0},
        {"0", false, 0},
        {"1$00", false, 0},
        {"99999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no good text gives, so a call that reports success without storing a
        // result is caught.
        int units = -1;
        EXPECT_EQ(Dlg::ReadSalaryText(c.text, units), c.ok) << c.text;
        // Units are compared only on success; what a refused text leaves in them is not laid down.
        if (c.ok) {
            EXPECT_EQ(units, c.units) << c.text;
        }
    }
    EXPECT_EQ(Dlg::RecordText(12, 7, 0), "12-7");
    // Ties are added only when there are some; with none the record stays at two numbers.
    EXPECT_EQ(Dlg::RecordText(12, 7, 1), "12-7-1");
}

// Every test here queues a driver and then calls Run, which shows the profile modally and returns
// when it closes. Results are read from the dialog object and the league afterwards.
class StaffProfileTest : public ::testing::Test {
protected:
    // Runs the profile of the given men (coaches or scouts), the first shown being `position`.
    template <class Profile>
    void Run(Profile& dlg, std::vector<int> men, int position = 0) {
        // The league data, the list and the position must all be in place before DoModal, because
        // the dialog shows its first man as it opens.
        L.FillInputsOf(dlg);
        dlg.m_anStaffIndexes = std::move(men);
        dlg.m_nListPosition = position;
        dlg.DoModal();
    }
    static std::string Text(CWnd& w, int id) { return w.GetDlgItem(id)->GetWindowText(); }
    static bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Joins title and text so one comparison checks both. Gives an empty string when nothing was
    // shown, since back() on an empty log would be undefined.
    std::string LastMessage() const {
        return headless::Messages().empty()
            ? ""
            : headless::Messages().back().title + ": " + headless::Messages().back().text;
    }

    StaffLeague L;
};

TEST_F(StaffProfileTest, ShowsTeamPriceAndOfferFieldsByTheMansState) {
    // He still belongs to team 5 with no years left, which is the state shown as "(Expired)" and
    // open to offers.
    L.Coach(5).SetContractYears(0);  // his contract with team 5 ran out
    L.Coach(40).SetRetired(1);
    // A snapshot of the fields for one man, since the controls are overwritten at each step to the
    // next.
    struct Seen {
        std::string name, team, label, value, salary, years, contract;
        bool submit;
    } seen[4];
    headless::Driver drive;
    // Makes a step that fills seen[k]. The inner lambda must copy k: it runs later, inside
    // DoModal, when this call's parameter no longer exists.
    auto look = [&](int k) {
        return [&, k](CWnd& w) {
            seen[k] = {Text(w, Dlg::IDC_NAME),           Text(w, Dlg::IDC_TEAM),
                       Text(w, Dlg::IDC_SALARY_LABEL),   Text(w, Dlg::IDC_SALARY_VALUE),
                       Text(w, Dlg::IDC_SALARY),         Text(w, Dlg::IDC_COACH_YEARS),
                       Text(w, Dlg::IDC_CONTRACT_YEARS), Enabled(w, Dlg::IDC_SUBMIT_OFFER)};
        };
    };
    // Set opposite to the expected result, so a step that did not run cannot pass.
    bool nextAtEnd = true, prevAtEnd = false;
    drive.Do(look(0))
        .Click(Dlg::IDC_NEXT)
        .Do(look(1))
        .Click(Dlg::IDC_NEXT)
        .Do(look(2))
        .Click(Dlg::IDC_NEXT)
        .Do(look(3));
    drive.Do([&](CWnd& w) {
        nextAtEnd = Enabled(w, Dlg::IDC_NEXT);
        prevAtEnd = Enabled(w, Dlg::IDC_PREV);
    });
    CViewCoachDlg dlg;
    // The four men stand for four states: expired contract, free, retired, and under contract.
    // Coach 9 is last in the list, so Next must be off and Prev on.
    Run(dlg, {5, 33, 40, 9});
    const std::string price5 = L.logic.FormatMoney(L.Coach(5).Salary());
    EXPECT_EQ(seen[0].name, "First6 Last6");
    EXPECT_EQ(seen[0].team, "City5 Team5 (Expired)");
    EXPECT_EQ(seen[0].label, "Salary:");
    EXPECT_EQ(seen[0].value, price5);
    EXPECT_EQ(seen[0].salary, price5) << "the offer starts at his last salary";
    EXPECT_EQ(seen[0].years, "3");
    EXPECT_TRUE(seen[0].submit);
    EXPECT_EQ(seen[1].team, "Available");
    EXPECT_EQ(seen[1].label, "Asking Price: ");
    EXPECT_EQ(seen[2].team, "Retired");
    EXPECT_EQ(seen[2].value, "---");
    EXPECT_EQ(seen[2].contract, "-");
    // The offer field of a retired man holds a single space, not an empty string.
    EXPECT_EQ(seen[2].salary, " ") << "no offer to a retired man";
    EXPECT_FALSE(seen[2].submit);
    EXPECT_EQ(seen[3].team, "City9 Team9");
    EXPECT_EQ(seen[3].contract, "2");
    EXPECT_FALSE(seen[3].submit) << "a man under contract is not approached";
    EXPECT_FALSE(nextAtEnd);
    EXPECT_TRUE(prevAtEnd);

    // Outside the hiring period the profile only shows.
    L.State().SetPhase(kPhaseBeforeFreeAgency);
    // Coach 33 is a free man, so it is the phase and not his state that turns Submit off.
    bool submit = true, prev = true, next = true;
    headless::Driver only;
    only.Do([&](CWnd& w) {
        submit = Enabled(w, Dlg::IDC_SUBMIT_OFFER);
        prev = Enabled(w, Dlg::IDC_PREV);
        next = Enabled(w, Dlg::IDC_NEXT);
    });
    CViewCoachDlg view;
    Run(view, {33});
    EXPECT_FALSE(submit);
    EXPECT_FALSE(prev) << "one man: neither Prev";
    EXPECT_FALSE(next) << "nor Next";
}

// A spin at either end of 1 to 5 years leaves the value where it is: 5 stays 5 going up, and 1
// stays 1 going down.
TEST_F(StaffProfileTest, SpinsStepTheOfferWithinItsBounds) {
    std::string salary, years;
    headless::Driver drive;
    drive.Type(Dlg::IDC_SCOUT_YEARS, "5")
        .Spin(Dlg::IDC_SCOUT_YEARS_SPIN, 1)
        .Spin(Dlg::IDC_SALARY_SPIN, 1)
        .Spin(Dlg::IDC_SALARY_SPIN, 1)
        .Spin(Dlg::IDC_SALARY_SPIN, -1)
        .Do([&](CWnd& w) {
            salary = Text(w, Dlg::IDC_SALARY);
            years = Text(w, Dlg::IDC_SCOUT_YEARS);
        })
        .Type(Dlg::IDC_SCOUT_YEARS, "1")
        .Spin(Dlg::IDC_SCOUT_YEARS_SPIN, -1)
        .Do([&](CWnd& w) { EXPECT_EQ(Text(w, Dlg::IDC_SCOUT_YEARS), "1") << "not below one year"; });
    CViewScoutDlg dlg;
    Run(dlg, {33});
    // Two steps up and one down leave one unit above the salary the field started with.
    EXPECT_EQ(salary, L.logic.FormatMoney(L.Scout(33).Salary() + 1)) << "each step is $10,000";
    EXPECT_EQ(years, "5") << "not above five years";
}

TEST_F(StaffProfileTest, WeekOneOffersWaitAndMustMatchTheBestOffer) {
    // Team 5's 100 units are $1,000,000, the mark the user has to reach.
    L.Coach(33).SetOfferedSalary(5, 100);
    headless::Driver below;
    // $990,000 is 99 units, one below the best offer, and must be refused.
    below.Type(Dlg::IDC_SALARY, "$990,000").Type(Dlg::IDC_COACH_YEARS, "2").Click(Dlg::IDC_SUBMIT_OFFER);
    CViewCoachDlg first;
    Run(first, {33});
    EXPECT_EQ(LastMessage(), "Offer Rejected: The coach rejects this offer.");
    // This flag tells the caller whether an offer went through; it stays 0 after a refusal, and
    // the coach's record stays untouched.
    EXPECT_EQ(first.m_bOfferMade, 0);
    EXPECT_EQ(L.Coach(33).OfferedSalary(0), 0);

    headless::Driver equal;
    // The same sum as team 5's is enough, and it may be typed without the dollar sign.
    equal.Type(Dlg::IDC_SALARY, "1,000,000").Type(Dlg::IDC_COACH_YEARS, "2").Click(Dlg::IDC_SUBMIT_OFFER);
    CViewCoachDlg second;
    Run(second, {33});
    EXPECT_EQ(LastMessage(),
              "Offer Submitted: This offer will be accepted or rejected by the end of the hiring period.");
    EXPECT_EQ(second.m_bOfferMade, 1);
    EXPECT_EQ(L.Coach(33).OfferedSalary(0), 100);
    EXPECT_EQ(L.Coach(33).OfferedYears(0), 2);
    EXPECT_EQ(L.Coach(33).Team(), kNoTeam) << "decided when the week ends";

    // Invalid fields are refused with the field set back, in the scout's words on his screen.
    headless::Driver bad;
    // 7 lies outside the 1 to 5 years allowed. The field goes back to the 3 it opened with, so the
    // bad number is not left standing.
    bad.Type(Dlg::IDC_SCOUT_YEARS, "7").Click(Dlg::IDC_SUBMIT_OFFER).Do([&](CWnd& w) {
        EXPECT_EQ(Text(w, Dlg::IDC_SCOUT_YEARS), "3");
    });
    CViewScoutDlg scout;
    Run(scout, {34});
    EXPECT_EQ(LastMessage(),
              "Invalid Contract Offer: Please select a valid number of contract years (1-5) to offer this scout");
}

TEST_F(StaffProfileTest, LastWeekOffersAreDecidedAtOnceAfterTheUsersYes) {
    // Week 3 is the last, with no later week end to decide the offer, so the answer comes at once.
    L.State().SetSubStage(3);
    // The first driver fills in the profile, the second answers the question that Submit opens.
    headless::Driver no, refuse;
    no.Type(Dlg::IDC_SALARY, "$2,000,000").Type(Dlg::IDC_COACH_YEARS, "4").Click(Dlg::IDC_SUBMIT_OFFER);
    refuse.End(kMessageNo);
    CViewCoachDlg first;
    Run(first, {34});
    EXPECT_EQ(headless::Messages().back().title, "Offer Accepted");
    EXPECT_EQ(L.Coach(34).Team(), kNoTeam) << "No keeps everything as it was";
    EXPECT_EQ(first.m_bOfferMade, 0);

    // All three are queued here in the order their dialogs open: the second profile, its question,
    // then the third profile. The last gets its steps further down, before it is shown.
    headless::Driver yes, confirm, again;
    yes.Type(Dlg::IDC_SALARY, "$2,000,000").Type(Dlg::IDC_COACH_YEARS, "4").Click(Dlg::IDC_SUBMIT_OFFER);
    confirm.End(kMessageYes);
    CViewCoachDlg second;
    Run(second, {34});
    EXPECT_EQ(second.m_bOfferMade, 1);
    // Yes moves him to the user's team on the spot, with $2,000,000 stored as 200 units.
    EXPECT_EQ(L.Coach(34).Team(), 0);
    EXPECT_EQ(L.Coach(34).Salary(), 200);
    EXPECT_EQ(L.Coach(34).ContractYears(), 4);
    // A team keeps one head coach, so hiring coach 34 has to free coach 0.
    EXPECT_EQ(L.Coach(0).Team(), kNoTeam) << "the user's coach is let go";

    // A second hire in the same period is refused, even of the man just hired.
    again.Click(Dlg::IDC_SUBMIT_OFFER);
    CViewCoachDlg third;
    L.Coach(34).SetContractYears(0);  // so that his offer controls are live
    Run(third, {34});
    EXPECT_EQ(LastMessage(), "Offer Ignored: You've already hired a coach during this period.");
}

}  // namespace
