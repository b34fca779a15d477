// The stadium proposal: its pricing, the limits of what may be asked, the approval chance, the
// screen as the user drafts and submits a plan, and the stage button's checks and copy-back.
#include <gtest/gtest.h>

#include "FranchiseFixture.h"
#include "app/LeagueYear.h"
#include "franchise/CountyVote.h"
#include "franchise/StadiumProposal.h"
#include "franchise/CityInfoDlg.h"
#include "franchise/CityRankingsDlg.h"
#include "franchise/StadiumProposalDlg.h"
#include "league/Random.h"

namespace {

using Plan = CStadiumProposal;
using Dlg = CStadiumProposalDlg;
constexpr int kYes = 1036;  // the message dialog's Yes

// The fixture's team: 600 hundred seats, 50 hundred club seats, 100 boxes, market factor 20,
// fan loyalty 65, public support 50.
struct PlanFixture {
    // The league must outlive no plan's creation: Make reads team 0 out of it, so a test that
    // changes the team does so before calling Make.
    FranchiseLeague L;
    // Starts a new plan from the team's record in the year 2010. The completion years in these
    // tests count from here: three years for a renovation (2013), five for a new stadium or a move
    // (2015).
    Plan Make() const { return Plan(L.b.teams[0], 2010); }
};

// Reads the four texts into the plan as one entry. The result tests false when the reading was
// accepted; otherwise it carries the title and text of the refusal.
CStadiumProposal::Refusal Enter(Plan& plan, const char* capacity, const char* club, const char* boxes,
                                const char* contribution) {
    // The order is that of the plan's fields: seats, club seats, boxes, contribution. The team's
    // planned-stadium words hold the boxes before the club seats, so the two orders must not be
    // mixed up.
    const std::string texts[Plan::kFields] = {capacity, club, boxes, contribution};
    return plan.Enter(texts);
}

}  // namespace

TEST(StadiumProposalRules, ARenovationIsPricedOnWhatItAdds) {
    PlanFixture f;
    Plan plan = f.Make();
    EXPECT_EQ(plan.CostUnits(), 0);  // nothing added: no base either
    EXPECT_EQ(plan.ExpectedCost(), 0);
    // Seats and club seats are typed one by one but kept in hundreds, so 65,000 against the
    // present 60,000 counts as 50 units, not 5,000.
    ASSERT_FALSE(Enter(plan, "65,000", "6,000", "110", "0"));
    // 50 + 10 + 3 x 10 added, plus the renovation's 450.
    EXPECT_EQ(plan.CostUnits(), 540);
    plan.ToggleTurf();
    // New turf is a flat surcharge of 120 units: 540 + 120.
    EXPECT_EQ(plan.CostUnits(), 660);
    // 660 x 20 x 6 / 14 = 5657 units of $10,000: $56 million.
    EXPECT_EQ(plan.Cost(), 5657);
    EXPECT_EQ(plan.ExpectedCost(), 56);
    plan.ToggleHighQuality();
    // The high-quality builder changes the factor from 6 to 11 and leaves the units alone: 660 x
    // 20 x 11 / 14 = 10371, which is cut to $103 million.
    EXPECT_EQ(plan.Cost(), 660LL * 20 * 11 / 14);
    EXPECT_EQ(plan.ExpectedCost(), 103);
    EXPECT_EQ(plan.CompletionYear(), 2013);

    // The turf chosen for the renovation does not follow into the new stadium; its 120 units would
    // make the sum below 1570.
    plan.ChooseNewConstruction();
    // A new stadium counts all of its 400 hundred seats, plus the grass stadium's 1050.
    EXPECT_EQ(plan.CostUnits(), 1450);
    // Type 3 has a base of 1300 in place of 1050, so 400 + 1300.
    plan.SetType(3);
    EXPECT_EQ(plan.CostUnits(), 1700);
    EXPECT_EQ(plan.CompletionYear(), 2015);
    // A move adds 750 units on top of the new stadium. The type chosen before still counts, hence
    // the base of 1300 here.
    plan.SetMove(true);
    EXPECT_EQ(plan.CostUnits(), 400 + 1300 + 750);
}

TEST(StadiumProposalRules, EntriesAreCheckedFieldByField) {
    PlanFixture f;
    Plan plan = f.Make();
    plan.ChooseNewConstruction();
    // A leading dollar sign and the commas are accepted even in the seats field. The 70,500
    // becomes 705 hundreds, the value that the refused entries below must leave untouched.
    ASSERT_FALSE(Enter(plan, "$70,500", "0", "0", "0"));
    EXPECT_EQ(plan.Working().capacity, 705);

    // The limits apply to the number as typed, before it is cut to hundreds: 99,901 would become
    // 999, which is the permitted maximum, and 19,901 would become 199. A dollar sign inside the
    // number gets a message of its own, different from that for other unreadable text.
    const struct {
        const char *capacity, *club, *boxes, *contribution, *title, *text;
    } refused[] = {
        {"70.500", "0", "0", "0", "Invalid Value", "Please select a valid value"},
        {"7$0,500", "0", "0", "0", "Invalid Price", "Please select a valid price"},
        {"99,901", "0", "0", "0", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not seat more than 99,900."},
        {"39,999", "0", "0", "0", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not seat less than 40,000."},
        {"50,000", "19,901", "0", "0", "Invalid Value",
         "Please select a valid number of club seats. Stadiums can not have more than 19,900 club seats."},
        {"50,000", "0", "400", "0", "Invalid Value",
         "Please select a valid number of luxury boxes. Stadiums can not have more than 399."},
        {"50,000", "0", "0", "x", "Invalid Value", "Please select a valid value"},
        {"50,000", "0", "0", "$999,000,000", "Invalid Contribution",
         "Please select a valid contribution. Your team is limited to contributing half of the full price of the "
         "stadium."},
    };
    // All rows use the same plan. If fields were stored as they were read, a row with a valid
    // 50,000 and a bad later field would leave 500 in place of 705.
    for (const auto& r : refused) {
        const Plan::Refusal refusal = Enter(plan, r.capacity, r.club, r.boxes, r.contribution);
        EXPECT_EQ(refusal.title, r.title) << r.capacity << " " << r.contribution;
        EXPECT_EQ(refusal.text, r.text) << r.capacity << " " << r.contribution;
        // Nothing of a refused reading is taken, the fields before the refused one included.
        EXPECT_EQ(plan.Working().capacity, 705);
    }
    // The limits themselves pass.
    EXPECT_FALSE(Enter(plan, "99,900", "19,900", "399", "0"));
    EXPECT_FALSE(Enter(plan, "40,000", "0", "0", "0"));

    // The contribution is typed in dollars and kept in whole millions.
    ASSERT_FALSE(Enter(plan, "70,000", "0", "0", "500,000"));
    // Half a million is cut to 0 and not rounded up to 1.
    EXPECT_EQ(plan.Working().contribution, 0);
    // A contribution may be at most half the cost, so the 12 million entered next needs a cost of
    // at least 24. Here it is (700 + 1050) x 20 x 6 / 14 = 15000, or $150 million.
    ASSERT_GE(plan.ExpectedCost(), 24);
    ASSERT_FALSE(Enter(plan, "70,000", "0", "0", "$12,000,000"));
    EXPECT_EQ(plan.Working().contribution, 12);
    EXPECT_EQ(plan.Request(), plan.ExpectedCost() - 12);
}

TEST(StadiumProposalRules, ARenovationCannotRemoveWhatTheStadiumHas) {
    PlanFixture f;
    Plan plan = f.Make();
    // Each of the three entries goes just one unit below the present stadium in one field: 599
    // against 600 hundred seats, 49 against 50 hundred club seats, 99 against 100 boxes.
    EXPECT_EQ(Enter(plan, "59,900", "5,000", "100", "0").text,
              "Please select a valid number of seats. Stadiums can not be renovated to remove seating.");
    EXPECT_EQ(Enter(plan, "60,000", "4,900", "100", "0").text,
              "Please select a valid number of seats. Stadiums can not be renovated to remove club seating.");
    EXPECT_EQ(Enter(plan, "60,000", "5,000", "99", "0").text,
              "Please select a valid number of seats. Stadiums can not be renovated to remove luxury boxes.");
    // The spin buttons stop at the present stadium and at the limits.
    plan.Step(Plan::kCapacity, false);
    plan.Step(Plan::kBoxes, false);
    EXPECT_EQ(plan.Working().capacity, 600);
    EXPECT_EQ(plan.Working().boxes, 100);
    // Entering the maximum directly saves hundreds of clicks; a click moves the capacity by one
    // hundred seats.
    ASSERT_FALSE(Enter(plan, "99,900", "5,000", "100", "0"));
    plan.Step(Plan::kCapacity, true);
    EXPECT_EQ(plan.Working().capacity, 999);
    plan.Step(Plan::kCapacity, false);
    EXPECT_EQ(plan.Working().capacity, 998);
    // The contribution steps within half the cost.
    const int half = plan.ExpectedCost() / 2;
    // A click adds one million. With 998 hundred seats the cost is (398 + 450) x 20 x 6 / 14 =
    // 7268, or $72 million, so half is 36 and the last three of the 39 clicks must change nothing.
    for (int i = 0; i < half + 3; ++i) plan.Step(Plan::kContribution, true);
    EXPECT_EQ(plan.Working().contribution, half);
}

TEST(StadiumProposalRules, EachPlanKeepsItsOwnValues) {
    PlanFixture f;
    Plan plan = f.Make();
    plan.ChooseNewConstruction();
    // A new stadium starts at the minimum of 40,000 seats, whatever the present one holds.
    EXPECT_EQ(plan.Working().capacity, 400);
    ASSERT_FALSE(Enter(plan, "55,000", "2,000", "50", "0"));
    plan.ChooseRenovation();
    EXPECT_EQ(plan.Working().capacity, 600);
    // A renovation keeps the type of the stadium that stands.
    EXPECT_EQ(plan.Type(), plan.CurrentType());
    plan.ToggleParking();
    plan.ChooseNewConstruction();
    EXPECT_EQ(plan.Working().capacity, 550);
    EXPECT_EQ(plan.Working().clubSeats, 20);
    EXPECT_FALSE(plan.RenovateParking());
    plan.ChooseRenovation();
    EXPECT_TRUE(plan.RenovateParking());  // the renovation's options come back with it
    plan.SetMove(true);
    EXPECT_EQ(plan.Working().capacity, 400);  // the move has its own set
    // The renovation was the plan on view, but a move needs a stadium in the new city, so turning
    // it on also switches the kind to new construction.
    EXPECT_EQ(plan.Kind(), Plan::kNewConstruction);
    plan.SetMove(false);
    // Turning the move off leads back to the new stadium's own values (550), not to the
    // renovation's 600 that was on view before the move.
    EXPECT_EQ(plan.Working().capacity, 550);
}

TEST(StadiumProposalRules, OnlyARenovationThatChangesSomethingIsAPlan) {
    PlanFixture f;
    Plan plan = f.Make();
    EXPECT_FALSE(plan.ChangesAnything());
    plan.ToggleParking();
    EXPECT_TRUE(plan.ChangesAnything());
    // The second toggle takes the parking lot back out, so the extra box alone has to count as a
    // change.
    plan.ToggleParking();
    plan.Step(Plan::kBoxes, true);
    EXPECT_TRUE(plan.ChangesAnything());
    Plan fresh = f.Make();
    // A new stadium counts as a change even when none of its values have been touched.
    fresh.ChooseNewConstruction();
    EXPECT_TRUE(fresh.ChangesAnything());
}

TEST(StadiumProposalRules, TheApprovalChance) {
    PlanFixture f;
    Plan plan = f.Make();
    ASSERT_FALSE(Enter(plan, "65,000", "6,000", "110", "0"));
    plan.ToggleTurf();
    ASSERT_FALSE(Enter(plan, "65,000", "6,000", "110", "20,000,000"));
    // Cost $56 million, contribution 20, request 36: x = 36 / 20 = 1, penalty 1 + 5 for a
    // renovation; 10 + trunc((20 x 100 / 56) / 1.5) = 10 + 23, + 2 x (65 / 10) + trunc(50 / 2.5).
    EXPECT_EQ(plan.BaseChance(0), 10 + 23 + 12 + 20 - 6);
    SeedRandom(7);
    const Plan::Result r = plan.Submit(0);
    EXPECT_TRUE(r.submitted);
    // Submit draws the approval within 10 points of the base chance, so 49 to 69 here. The bounds
    // hold for any seed.
    EXPECT_GE(r.approval, 59 - 10);
    EXPECT_LE(r.approval, 59 + 10);
    EXPECT_EQ(r.contribution, 200);  // in units of $100,000
    EXPECT_TRUE(r.renovateTurf);
    EXPECT_EQ(r.completionYear, 2013);

    // A move: 400 + 1050 + 750 = 2200 units, $188 million, nothing contributed: x = 9;
    // (2 x 0 + 3 x 80) / 5 - 9.
    plan.SetMove(true);
    // The move has a contribution of its own that starts at 0; the renovation's 20 million does
    // not carry over.
    EXPECT_EQ(plan.ExpectedCost(), 188);
    EXPECT_EQ(plan.BaseChance(80), 39);
    // One point below the support of 10 that a stadium plan needs. It is set before the next plan
    // is made, so that plan starts from the new value.
    f.L.Team(0).SetPublicSupport(9);
    Plan weak = f.Make();
    weak.SetMove(true);
    // The cost and the city's wish are as before, so the base is again 39, and a move is drawn
    // within 5 points of it: 34 to 44.
    EXPECT_GE(weak.Submit(80).approval, 34);  // no public support does not stop a move ...
    weak.SetMove(false);
    EXPECT_EQ(weak.Submit(80).approval, 0);  // ... but stops a stadium
    // A move's chance stays within 0..65: half paid by the team (share 50, trunc(50 / 1.5) = 33),
    // x = 94 / 20 = 4, (2 x 33 + 3 x 100) / 5 - 4 = 69, drawn from 64 to 74.
    for (int i = 0; i < 94; ++i) plan.Step(Plan::kContribution, true);
    // Half of the $188 million, the most the team may contribute.
    ASSERT_EQ(plan.Working().contribution, 94);
    EXPECT_EQ(plan.BaseChance(100), 69);
    // Repeated submissions give the draw a chance to reach its upper part: anything from 66 to 74
    // must come out as 65, and only a draw of 64 stays below the cap.
    for (int i = 0; i < 20; ++i) EXPECT_GE(plan.Submit(100).approval, 64);
    for (int i = 0; i < 20; ++i) EXPECT_LE(plan.Submit(100).approval, 65);
}

TEST(StadiumProposalRules, ATeamNotEligibleCannotMove) {
    PlanFixture f;
    // Without this mark on the team, asking for a move is ignored and the plan stays as it was.
    f.L.Team(0).SetMayMove(0);
    Plan plan = f.Make();
    plan.SetMove(true);
    EXPECT_FALSE(plan.Move());
}

namespace {

// The league in its staff-hiring step with the stage buttons of the view.
struct ProposalStage {
    FranchiseLeague L;
    CLeagueLogic logic;
    LeagueYearHost host;
    // Built from the three members above, which therefore have to be declared before it.
    CLeagueYear year{L.b, logic, host};
    ProposalStage() { L.State().SetPhase(kPhaseStaffHiring); }
    // The screens run inside this call, so a test sets up its drivers first and checks the team
    // and the messages afterwards.
    void Press() { year.Press(2); }
};

}  // namespace

TEST(StadiumProposalStage, WhatStandsInTheWayIsToldInOrder) {
    // In the plan and move columns 1 stands for approved and 2 for submitted. The first two rows
    // block on both, and the stadium plan is the one reported. The first four also have a stadium
    // one year old, still under its lease, so the lease is checked last.
    const struct {
        int plan, move, opened;
        const char* title;
    } cases[] = {
        {1, 2, 2009, "Stadium Plan in Place"}, {2, 1, 2009, "Stadium Plan Submitted"},
        {0, 1, 2009, "Team Move in Place"},    {0, 2, 2009, "Team Move Submitted"},
        {0, 0, 1996, "Still Under Lease"},
    };
    for (const auto& c : cases) {
        ProposalStage s;
        s.L.Team(0).SetStadiumPlan(c.plan);
        s.L.Team(0).SetMoveState(c.move);
        s.L.Team(0).SetStadiumOpened(c.opened);
        s.Press();
        ASSERT_EQ(headless::Messages().size(), 1u) << c.title;
        EXPECT_EQ(LastMessage().title, c.title);
        // The message box counts as one modal run itself; a proposal screen opened after it would
        // make two.
        EXPECT_TRUE(headless::ModalRuns().size() == 1u) << "no proposal screen behind " << c.title;
    }
    ProposalStage s;
    // Opened in 1996, the stadium is 14 years old in 2010, and 1996 + 15 gives the 2011 of the
    // text.
    s.L.Team(0).SetStadiumOpened(1996);
    s.Press();
    EXPECT_EQ(
        LastMessage().text,
        "Your new stadium is only 14 years old. You need to wait until your initial 15-year lease expires in 2011 "
        "before making renovations or trying to construct a new stadium.");
    // Fifteen years old is old enough.
    ProposalStage old;
    old.L.Team(0).SetStadiumOpened(1995);
    old.Press();
    EXPECT_TRUE(headless::Messages().empty());
    // With no message shown, this single run is the proposal screen, as its title below confirms.
    EXPECT_EQ(headless::ModalRuns().size(), 1u);
    EXPECT_NE(headless::ModalRuns()[0].what.find("Stadium Proposal - City0 Nick0"), std::string::npos);
}

TEST(StadiumProposalStage, ARenovationIsSubmittedIntoThePlanWords) {
    ProposalStage s;
    // Drivers are taken in the order in which the windows open: this one works the proposal
    // screen, the next answers the confirmation that OK brings up.
    headless::Driver drive;
    drive.Type(Dlg::IDC_CAPACITY, "65,000")
        .Type(Dlg::IDC_CLUB_SEATS, "6,000")
        .Type(Dlg::IDC_BOXES, "110")
        .Click(Dlg::IDC_RENOVATE_TURF)
        .Do([](CWnd& w) { EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_EXPECTED_COST), "$56,000,000"); })
        .End(IDOK);
    headless::Driver confirm;
    confirm.End(kYes);
    s.Press();
    const TeamRecord& team = s.L.Team(0);
    // 2 is a submitted plan; the approval is decided later by the vote.
    EXPECT_EQ(team.StadiumPlan(), 2);
    EXPECT_EQ(team.PlanKind(), 1);
    EXPECT_EQ(team.PlannedStadiumYear(), 2013);
    // The order is seats, boxes, club seats, type, contribution, so the 110 boxes come before the
    // 60 hundred club seats although they were typed after them.
    const int planned[5] = {650, 110, 60, 0, 0};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(team.PlannedStadium(k), planned[k]) << k;
    EXPECT_EQ(team.MayMove(), 1);
    EXPECT_EQ(team.RenovateTurf(), 1);
    EXPECT_EQ(team.RenovateParking(), 0);
    // The generator is not seeded here, so the test checks the limits of the chance and no exact
    // value.
    EXPECT_GE(team.ProposalChance(), 0);
    EXPECT_LE(team.ProposalChance(), 90);
    EXPECT_EQ(team.MoveState(), 0);
    EXPECT_EQ(LastMessage().title, "Renovation Plan Submitted");
    EXPECT_EQ(LastMessage().text,
              "Renovation plan submitted for approval. You will learn the result of the vote after the amateur draft.");

    // The county's voters decide the submitted plan after the amateur draft, and tell the user.
    s.L.City(0).SetPopulation(300);
    // The vote works through the logic object, which has to be attached to this league first.
    s.logic.Attach(s.L.b);
    HoldStadiumVotes(s.logic);
    // The vote is drawn, so either result is accepted; what matters is that the plan is no longer
    // waiting.
    EXPECT_NE(s.L.Team(0).StadiumPlan(), 2);
    EXPECT_EQ(s.L.State().Mail(0).subject, "Stadium Vote");
}

TEST(StadiumProposalStage, AMoveIsSubmittedIntoTheMoveWords) {
    ProposalStage s;
    headless::Driver drive;
    drive.Click(Dlg::IDC_MOVE)
        .Do([](CWnd& w) {
            // A move always builds a new stadium, so renovating and renewing the present turf are
            // not on offer.
            EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_RENOVATION)->IsWindowEnabled());
            EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_RENOVATE_TURF)->IsWindowEnabled());
            EXPECT_TRUE(w.GetDlgItem(Dlg::IDC_CITY)->IsWindowEnabled());
        })
        .SelectComboText(Dlg::IDC_CITY, "City3")
        .Click(Dlg::IDC_HIGH_QUALITY)
        .End(IDOK);
    headless::Driver confirm;
    confirm.End(kYes);
    s.Press();
    const TeamRecord& team = s.L.Team(0);
    EXPECT_EQ(team.MoveState(), 2);
    EXPECT_EQ(team.MoveCity(), 3);
    EXPECT_EQ(team.MoveYear(), 2015);
    // The move set's opening capacity of 40,000 seats, since nothing was typed.
    EXPECT_EQ(team.MoveStadium(0), 400);
    EXPECT_EQ(team.HighQualityBuilder(), 1);
    // A move is recorded in the move's own words and leaves the stadium plan at none.
    EXPECT_EQ(team.StadiumPlan(), 0);
    EXPECT_LE(team.MoveChance(), 65);
    EXPECT_EQ(LastMessage().title, "Team Move Plan Submitted");
}

TEST(StadiumProposalStage, NoOrAnEmptyRenovationSubmitsNothing) {
    ProposalStage s;
    headless::Driver drive;
    // The first OK is answered with No, which must leave the screen open. The second is answered
    // with Yes, but the renovation adds nothing and so is not submitted.
    drive.End(IDOK).Do([](CWnd& w) { EXPECT_TRUE(w.IsWindowVisible()); }, "still open after No").End(IDOK);
    // A driver without steps leaves its dialog at the answer No. It must stand before the Yes
    // driver, because the confirmations use them in this order.
    headless::Driver no;  // the first confirmation answers No
    headless::Driver yes;
    yes.End(kYes);
    s.Press();
    EXPECT_EQ(s.L.Team(0).StadiumPlan(), 0);
    // Only the two confirmations were shown: no plan-submitted message.
    ASSERT_EQ(headless::Messages().size(), 2u);
    EXPECT_EQ(LastMessage().title, "Confirm Plan");
}

TEST(StadiumProposalStage, TheCityScreensChooseTheDestination) {
    ProposalStage s;
    // No city has the number -1, so a step that never ran would show up in the checks at the end.
    int fromRankings = -1, fromInfo = -1;
    headless::Driver drive;
    drive.Click(Dlg::IDC_MOVE)
        .Click(Dlg::IDC_LIST_CITIES)
        .Do([&](CWnd& w) { fromRankings = static_cast<Dlg&>(w).Plan()->Destination(); })
        .Click(Dlg::IDC_CITY_INFO)
        .Do([&](CWnd& w) { fromInfo = static_cast<Dlg&>(w).Plan()->Destination(); })
        .End(IDCANCEL);
    // The four drivers follow the order of opening: the proposal, the rankings, the city screen
    // opened from a row, and the city screen opened by the proposal's own button.
    headless::Driver rankings;  // sorted by the wish for a franchise: City5 first
    rankings.ClickRow(CCityRankingsDlg::IDC_CITIES, 0).End(IDOK);
    headless::Driver info;  // opened by the row
    info.End(IDOK);
    headless::Driver cityInfo;
    cityInfo.SelectComboText(CCityInfoDlg::IDC_CITY, "City2").End(IDOK);
    s.Press();
    EXPECT_EQ(fromRankings, 5);
    EXPECT_EQ(fromInfo, 2);
    // The chosen city lived in the screen's plan; cancelling must not copy any of it into the
    // team.
    EXPECT_EQ(s.L.Team(0).MoveState(), 0);  // cancelled
}
