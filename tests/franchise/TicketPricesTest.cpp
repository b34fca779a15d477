// Ticket prices: how typed prices are taken and stepped, the stadium facts of any team, and the
// screen opened from the first stage button before free agency and from the Almanac.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FranchiseFixture.h"
#include "app/AlmanacDlg.h"
#include "app/LeagueYear.h"
#include "franchise/TicketPrices.h"
#include "franchise/TicketPricesDlg.h"

namespace {

using Sheet = CTicketPriceSheet;
using Dlg = CTicketPricesDlg;
// The refusal expected wherever a price comes out as 0, whichever field it was typed in; the box
// field reaches it with "999" too, as that is 0 whole thousands.
constexpr const char* kFrowns =
    "The league frowns upon general managers giving tickets away. Please select a reasonable price";

// Puts the six typed texts into the order of the seat kinds, so that kUpperDeck to kBoxPrice index
// both the texts and the sheet's prices. The Refusal returned tests false when every field was
// taken; otherwise it carries the title and text of the message.
Sheet::Refusal Enter(Sheet& sheet, const char* upper, const char* endZone, const char* mezzanine, const char* sidelines,
                     const char* club, const char* boxes) {
    const std::string texts[kSeatKinds] = {upper, endZone, mezzanine, sidelines, club, boxes};
    return sheet.Enter(texts);
}

// Starting prices by seat kind, boxes in thousands of dollars (45 is $45,000). Each kind has its
// own value, so a price that lands in the wrong slot or is overwritten shows at once. Later tests
// rely on them as the last valid prices after a refusal.
const int kPrices[kSeatKinds] = {40, 41, 42, 43, 44, 45};

}  // namespace

TEST(TicketPriceRules, TypedPricesAreTakenInOrder) {
    Sheet sheet(kPrices, true, true);
    // A dollar sign in front and commas between the digits are accepted. The box text is in whole
    // dollars, so "$150,000" is divided down to the 150 that is kept.
    ASSERT_FALSE(Enter(sheet, "$50", "51", "52", "53", "12,500", "$150,000"));
    EXPECT_EQ(sheet.Price(kUpperDeck), 50);
    EXPECT_EQ(sheet.Price(kClubSeatPrice), 12500);
    EXPECT_EQ(sheet.Price(kBoxPrice), 150);  // kept in thousands

    // The first refused field stops the reading: those before it are taken, it and those
    // after it keep their prices.
    const Sheet::Refusal r = Enter(sheet, "60", "0", "62", "63", "1", "1,000");
    EXPECT_EQ(r.title, "Invalid Price");
    EXPECT_EQ(r.text, kFrowns);
    EXPECT_EQ(sheet.Price(kUpperDeck), 60);
    EXPECT_EQ(sheet.Price(kEndZone), 51);
    EXPECT_EQ(sheet.Price(kMezzanine), 52);

    // Each row has exactly one field that must be refused, and the others hold the lowest price
    // that passes. The reading stops at the first refusal, so a second bad field would hide the
    // one under test.
    const struct {
        const char *upper, *club, *boxes, *text;
    } refused[] = {
        {"10,000", "1", "1,000",
         "Please select a valid price for the ticket. Prices of more than $9,999 are excessive."},
        {"1", "1,000,000", "1,000", "Please select a valid price. Prices of more than $999,900 are excessive."},
        {"1", "1", "10,000,000",
         "Please select a valid price for the box. Prices of more than $9,999,000 are excessive."},
        {"1", "0", "1,000", kFrowns},
        {"1", "1", "999", kFrowns},  // a box price below $1,000 keeps 0 thousands
        {"4.50", "1", "1,000", "Please select a valid price"},
        {"4$", "1", "1,000", "Please select a valid price"},
    };
    for (const auto& c : refused) {
        Sheet s(kPrices, true, true);
        EXPECT_EQ(Enter(s, c.upper, "1", "1", "1", c.club, c.boxes).text, c.text) << c.upper << " " << c.club;
    }
    // The limits themselves pass.
    Sheet top(kPrices, true, true);
    // The box limit is on whole thousands: 9,999,999 drops its last three digits and is kept as
    // 9999, while 10,000,000 would be 10,000 thousands and is refused.
    EXPECT_FALSE(Enter(top, "9,999", "1", "1", "1", "999,999", "9,999,999"));
    EXPECT_EQ(top.Price(kBoxPrice), 9999);
}

// Each field at each of its limits, one unit below and one above (a unit is a dollar, a
// thousand dollars for a box), in a stadium with club seats and boxes. A field refused keeps
// its last price.
TEST(TicketPriceRules, EachFieldAtAndBesideItsLimits) {
    constexpr const char* kTicket =
        "Please select a valid price for the ticket. Prices of more than $9,999 are excessive.";
    constexpr const char* kClub = "Please select a valid price. Prices of more than $999,900 are excessive.";
    constexpr const char* kBox =
        "Please select a valid price for the box. Prices of more than $9,999,000 are excessive.";
    // One typed text and its outcome. When refusal is set, kept is not read: the price expected
    // then is the starting one of that seat kind.
    struct Limit {
        const char* typed;
        const char* refusal;  // nullptr: taken
        int kept;  // the price taken
    };
    const std::vector<Limit> perGame = {{"9,998", nullptr, 9998}, {"9,999", nullptr, 9999}, {"10,000", kTicket, 0},
                                        {"2", nullptr, 2},        {"1", nullptr, 1},        {"0", kFrowns, 0}};
    const std::vector<Limit> club = {{"999,998", nullptr, 999998},
                                     {"999,999", nullptr, 999999},
                                     {"1,000,000", kClub, 0},
                                     {"2", nullptr, 2},
                                     {"1", nullptr, 1},
                                     {"0", kFrowns, 0}};
    // A box price is kept in thousands: below $1,000 it keeps 0.
    const std::vector<Limit> boxes = {{"9,998,000", nullptr, 9998}, {"9,999,999", nullptr, 9999},
                                      {"10,000,000", kBox, 0},      {"2,000", nullptr, 2},
                                      {"1,000", nullptr, 1},        {"999", kFrowns, 0}};
    // The four kinds of general seats share one list of limits. The table holds references, so the
    // vectors above must be named locals that outlive it.
    const struct {
        int kind;
        const char* name;
        const std::vector<Limit>& limits;
    } fields[] = {{kUpperDeck, "upper deck", perGame},  {kEndZone, "end zone", perGame},
                  {kMezzanine, "mezzanine", perGame},   {kSidelines, "sidelines", perGame},
                  {kClubSeatPrice, "club seats", club}, {kBoxPrice, "boxes", boxes}};
    for (const auto& field : fields) {
        for (const Limit& c : field.limits) {
            SCOPED_TRACE(std::string(field.name) + " typed as " + c.typed);
            Sheet sheet(kPrices, true, true);
            // Valid texts for all the other fields, so only the field under test can be refused.
            // The boxes need "1,000" here, since a plain "1" would be 0 thousands and refused.
            std::string texts[kSeatKinds] = {"1", "1", "1", "1", "1", "1,000"};
            texts[field.kind] = c.typed;
            const Sheet::Refusal r = sheet.Enter(texts);
            if (c.refusal) {
                EXPECT_EQ(r.title, "Invalid Price");
                EXPECT_EQ(r.text, c.refusal);
                EXPECT_EQ(sheet.Price(field.kind), kPrices[field.kind]) << "the last price stays";
            } else {
                EXPECT_FALSE(r) << r.text;
                EXPECT_EQ(sheet.Price(field.kind), c.kept);
            }
        }
    }
}

// A spin step at and beside each end of the spin's range, 1 to 9,999 units.
TEST(TicketPriceRules, SpinsAtAndBesideTheEndsOfTheirRange) {
    // A step that would leave the range changes nothing. The club rows at 10000 start above the
    // range: a step up leaves 10000 as it is, and a step down gives 9999, back inside it.
    const struct {
        int kind;
        int price;
        bool up;
        int after;
    } cases[] = {
        {kUpperDeck, 9998, true, 9999},
        {kUpperDeck, 9999, true, 9999},
        {kUpperDeck, 9999, false, 9998},
        {kUpperDeck, 2, false, 1},
        {kUpperDeck, 1, false, 1},
        {kUpperDeck, 1, true, 2},
        {kSidelines, 9999, true, 9999},
        {kSidelines, 1, false, 1},
        {kClubSeatPrice, 9998, true, 9999},
        {kClubSeatPrice, 9999, true, 9999},
        {kClubSeatPrice, 10000, true, 10000},
        {kClubSeatPrice, 10000, false, 9999},
        {kClubSeatPrice, 1, false, 1},
        {kBoxPrice, 9999, true, 9999},
        {kBoxPrice, 9998, true, 9999},
        {kBoxPrice, 2, false, 1},
        {kBoxPrice, 1, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("seat kind " + std::to_string(c.kind) + " at " + std::to_string(c.price) +
                     (c.up ? ", up" : ", down"));
        // A fresh copy for each case, because one price is replaced. Setting it here instead of
        // typing it means no check of Enter comes between the case and the step.
        int prices[kSeatKinds] = {40, 41, 42, 43, 44, 45};
        prices[c.kind] = c.price;
        Sheet sheet(prices, true, true);
        sheet.Step(c.kind, c.up);
        EXPECT_EQ(sheet.Price(c.kind), c.after);
    }
}

TEST(TicketPriceRules, SeatKindsTheStadiumLacksMayBeFree) {
    // The two flags after the prices say whether the stadium has club seats and whether it has
    // boxes. With neither, a 0 for them is taken and replaces the starting 44 and 45.
    Sheet sheet(kPrices, false, false);
    EXPECT_FALSE(Enter(sheet, "1", "1", "1", "1", "0", "0"));
    EXPECT_EQ(sheet.Price(kBoxPrice), 0);
    // The leave to be free covers only the two kinds that can be lacking; an upper deck price of 0
    // is still refused.
    EXPECT_EQ(Enter(sheet, "0", "1", "1", "1", "0", "0").text, kFrowns);

    // Each of the two by what the stadium has, the other one present or not.
    const struct {
        bool hasClubSeats, hasBoxes;
        const char *club, *boxes;
        bool refused;
    } cases[] = {
        {true, false, "0", "0", true},     {true, false, "1", "0", false},     {true, true, "1", "999", true},
        {false, true, "0", "999", true},   {false, true, "0", "1,000", false}, {true, true, "0", "1,000", true},
        {false, false, "0", "999", false},
    };
    // Each flag counts for its own field only. A box text of "999" is refused in a stadium with
    // boxes, but passes without them, where the 0 thousands it comes to are allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.hasClubSeats ? "club seats" : "no club seats") +
                     (c.hasBoxes ? ", boxes" : ", no boxes") + ": club " + c.club + ", box " + c.boxes);
        Sheet s(kPrices, c.hasClubSeats, c.hasBoxes);
        EXPECT_EQ(Enter(s, "1", "1", "1", "1", c.club, c.boxes).text, c.refused ? kFrowns : "");
    }
}

TEST(TicketPriceRules, SpinsStayWithinTheirRange) {
    Sheet sheet(kPrices, true, true);
    ASSERT_FALSE(Enter(sheet, "1", "9,999", "1", "1", "12,500", "1,000"));
    // Both steps try to go past an end of the range: 1 cannot fall to 0, and 9,999 cannot rise to
    // 10,000.
    sheet.Step(kUpperDeck, false);
    EXPECT_EQ(sheet.Price(kUpperDeck), 1);
    sheet.Step(kEndZone, true);
    EXPECT_EQ(sheet.Price(kEndZone), 9999);
    // A club price typed above the spin's range is kept, cannot be raised, and steps down.
    sheet.Step(kClubSeatPrice, true);
    EXPECT_EQ(sheet.Price(kClubSeatPrice), 12500);
    sheet.Step(kClubSeatPrice, false);
    EXPECT_EQ(sheet.Price(kClubSeatPrice), 12499);
    // One step on the box price is one unit, so 1 becomes 2, which is $1,000 raised to $2,000.
    sheet.Step(kBoxPrice, true);
    EXPECT_EQ(sheet.Price(kBoxPrice), 2);
}

TEST(TicketPriceRules, StadiumFacts) {
    FranchiseLeague L;
    TeamRecord& team = L.Team(1);
    // Seats and club seats are set in hundreds, and a box takes 25 seats: 70,000 - 99 x 25 - 100 x
    // 100 leaves 57,525 general seats. The sections come back in hundreds as well.
    team.SetSeats(700);
    team.SetLuxuryBoxes(99);
    team.SetClubSeats(100);
    int sections[4];
    StadiumSections(team, sections);
    // 57,525 general seats: 36, 26, 15 and 23 percent, each rounded, no correction.
    EXPECT_EQ(sections[0], 207);
    // 26 percent of 57,525 is 14,956.5 seats, or 149.565 hundreds, which rounds up to 150; the
    // first section's 207.09 rounds down to 207.
    EXPECT_EQ(sections[1], 150);
    EXPECT_EQ(sections[2], 86);
    EXPECT_EQ(sections[3], 132);

    // With every team set alike there is no spread to measure against, and the result must be 0.
    for (int t = 0; t < 4; ++t) L.Team(t).SetFanLoyalty(60);
    EXPECT_EQ(RelativeToLeague(L.b, 2, TeamRecord::kFanLoyalty), 0);
    L.Team(1).SetFanLoyalty(80);
    L.Team(2).SetFanLoyalty(70);
    // With 60 the lowest and 80 the highest, 70 lies halfway: (70 - 60) / (80 - 60) is 50 percent.
    // The team at the top gets 100.
    EXPECT_EQ(RelativeToLeague(L.b, 2, TeamRecord::kFanLoyalty), 50);
    EXPECT_EQ(RelativeToLeague(L.b, 1, TeamRecord::kFanLoyalty), 100);

    EXPECT_EQ(PlanStatusText(team), "No stadium construction or renovation plan in place");
    // The settings pile up on the same team from here on, so the order of the checks matters. A
    // plan state of 2 reads as submitted and 1 as under way; the plan kind chooses between
    // renovation (1) and construction (2).
    team.SetStadiumPlan(2);
    team.SetPlanKind(1);
    EXPECT_EQ(PlanStatusText(team), "Stadium renovation plan has been submitted");
    team.SetStadiumPlan(1);
    team.SetPlanKind(2);
    team.SetPlannedStadiumYear(2014);
    EXPECT_EQ(PlanStatusText(team), "Stadium construction to be completed in 2014");
    // The stadium plan set above is still in place, yet the text speaks of the move: a move state
    // takes precedence over a stadium plan.
    team.SetMoveState(1);
    team.SetMoveYear(2015);
    EXPECT_EQ(PlanStatusText(team), "Plan to move team in 2015 has been accepted");

    // This season's attendance: the home games played so far.
    ScheduleEntry* weeks = &L.b.schedule[static_cast<size_t>(ScheduleEntry::Index(1, 0))];
    EXPECT_EQ(SeasonAttendance(L.b, 1), 0);
    // Site 0 is a home game, and a grade other than 0 marks it as played.
    weeks[5].SetSite(0), weeks[5].SetGrade(1), weeks[5].SetAttendance(600);
    weeks[6].SetSite(1), weeks[6].SetGrade(1), weeks[6].SetAttendance(100);
    weeks[7].SetSite(0), weeks[7].SetGrade(1), weeks[7].SetAttendance(651);
    weeks[8].SetSite(0), weeks[8].SetGrade(0), weeks[8].SetAttendance(10);
    // An average, not a sum. Week 6 is away and week 8 has no grade, so only weeks 5 and 7 count:
    // (600 + 651) / 2 = 625.5, cut to 625.
    EXPECT_EQ(SeasonAttendance(L.b, 1), 625);
}

namespace {

// A league year ready for its first stage button. The year is built from the league, the logic and
// the host, so it must stay declared after them: members are initialised in the order of
// declaration.
struct TicketStage {
    FranchiseLeague L;
    CLeagueLogic logic;
    LeagueYearHost host;
    CLeagueYear year{L.b, logic, host};
    void Press() { year.Press(1); }
};

}  // namespace

TEST(TicketPricesScreen, TheUserSetsHisPricesBeforeFreeAgency) {
    TicketStage s;
    // Slot 6 lies just past the six seat kinds and has no edit on the screen. OK must write the
    // prices back without disturbing it.
    s.L.Team(0).SetTicketPrice(6, 77);  // carried with the prices
    // The steps are only queued here. They run while the screen is open inside Press, so the
    // script has to be complete before that call.
    headless::Driver drive;
    drive
        .Do([](CWnd& w) {
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kBoxPrice), "$45,000");
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_SEATS), "18,900");  // (60,000 - 2,500 - 5,000) x 0.36
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PLAN_STATUS), "No stadium construction or renovation plan in place");
        })
        .Type(Dlg::IDC_PRICE + kUpperDeck, "$55")
        .Spin(Dlg::IDC_SPIN + kEndZone, 1)
        .Type(Dlg::IDC_PRICE + kBoxPrice, "150,000")
        .End(IDOK);
    s.Press();
    const TeamRecord& team = s.L.Team(0);
    // The upper deck and boxes come from the typed texts, the boxes in thousands again. The end
    // zone was spun once, from 41 to 42.
    EXPECT_EQ(team.TicketPrice(kUpperDeck), 55);
    EXPECT_EQ(team.TicketPrice(kEndZone), 42);
    EXPECT_EQ(team.TicketPrice(kBoxPrice), 150);
    EXPECT_EQ(team.TicketPrice(6), 77);
    EXPECT_TRUE(headless::Messages().empty());
}

// A typed price reads as money as soon as the user leaves its edit; one that cannot be taken
// stays as typed, with no message until OK. "45" stayed "45" until the screen was opened again.
TEST(TicketPricesScreen, ATypedPriceShowsAsMoneyOnceTheEditIsLeft) {
    TicketStage s;
    headless::Driver drive;
    // Typing alone does not reformat the text; moving the focus to another field does. The
    // mezzanine text cannot be read as a price and is left alone, so it has to be replaced by "50"
    // before OK, which would otherwise refuse it.
    drive.Type(Dlg::IDC_PRICE + kUpperDeck, "45")
        .Focus(Dlg::IDC_PRICE + kEndZone)
        .Do([](CWnd& w) { EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kUpperDeck), "$45"); })
        .Type(Dlg::IDC_PRICE + kBoxPrice, "150000")
        .Type(Dlg::IDC_PRICE + kClubSeatPrice, "12500")
        .Type(Dlg::IDC_PRICE + kMezzanine, "4x5")
        .Focus(Dlg::IDC_PRICE + kSidelines)
        .Do([](CWnd& w) {
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kBoxPrice), "$150,000");
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kClubSeatPrice), "$12,500");
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kMezzanine), "4x5");
            EXPECT_TRUE(headless::Messages().empty());
        })
        .Type(Dlg::IDC_PRICE + kMezzanine, "50")
        .End(IDOK);
    s.Press();
    EXPECT_TRUE(headless::Messages().empty());
    EXPECT_EQ(s.L.Team(0).TicketPrice(kUpperDeck), 45);
    EXPECT_EQ(s.L.Team(0).TicketPrice(kMezzanine), 50);
    EXPECT_EQ(s.L.Team(0).TicketPrice(kClubSeatPrice), 12500);
    EXPECT_EQ(s.L.Team(0).TicketPrice(kBoxPrice), 150);
}

TEST(TicketPricesScreen, ABadPriceKeepsTheScreenOpenAndCancelKeepsThePrices) {
    TicketStage s;
    headless::Driver drive;
    // OK with a refused price does not close the screen, so the steps after the first End still
    // run, on the same window. It takes the Cancel at the end to close it.
    drive.Type(Dlg::IDC_PRICE + kMezzanine, "0")
        .End(IDOK)
        .Do([](CWnd& w) {
            EXPECT_TRUE(w.IsWindowVisible());
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kMezzanine), "$42");  // the last valid price again
        })
        .Type(Dlg::IDC_PRICE + kUpperDeck, "99")
        .End(IDCANCEL);
    s.Press();
    EXPECT_EQ(LastMessage().text, kFrowns);
    // The 99 was a valid price, but Cancel drops it and the team keeps its starting 40.
    EXPECT_EQ(s.L.Team(0).TicketPrice(kUpperDeck), 40);
}

TEST(TicketPricesScreen, OtherTeamsAndOtherStepsAreReadOnly) {
    TicketStage s;
    // A move state of 2 is a submitted move. The stadium plan set beside it must not show, as the
    // move takes precedence in the status text.
    s.L.Team(2).SetMoveState(2);
    s.L.Team(2).SetStadiumPlan(1);
    s.L.Team(2).SetTicketPrice(kSidelines, 88);
    headless::Driver drive;
    // The screen opens on the user's own team with its prices open to change; choosing another
    // team in the combo is what locks them.
    drive.Do([](CWnd& w) { EXPECT_TRUE(w.GetDlgItem(Dlg::IDC_PRICE)->IsWindowEnabled()); })
        .SelectComboText(Dlg::IDC_TEAM, "City2 Nick2")
        .Do([](CWnd& w) {
            auto& dlg = static_cast<Dlg&>(w);
            EXPECT_EQ(dlg.ShownTeam(), 2);
            // The edits and the spins have consecutive ids by seat kind, so the id of the first
            // plus k reaches each of them.
            for (int k = 0; k < kSeatKinds; ++k) {
                EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_PRICE + k)->IsWindowEnabled());
                EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_SPIN + k)->IsWindowVisible());
            }
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PRICE + kSidelines), "$88");
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_PLAN_STATUS), "Plan to move team has been submitted");
            EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_HOME_TOWN), "City2");
        })
        .End(IDCANCEL);
    s.Press();

    // Outside the ticket-price step even the user's own prices only show, from the Almanac.
    FranchiseLeague L;
    // A second league with a dialog made directly, not through the stage button. The phase alone
    // makes the prices read-only here, since the team shown is still the user's.
    L.State().SetPhase(kPhaseStaffHiring);
    L.Team(0).SetLuxuryBoxes(0);
    headless::Driver almanac;
    almanac
        .Do([](CWnd& w) {
            EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_PRICE)->IsWindowEnabled());
            EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_SPIN)->IsWindowVisible());
        })
        .End(IDOK);
    Dlg dlg;
    // The dialog must be given its league before DoModal, which runs the queued steps and returns
    // once OK ends them.
    L.Give(dlg);
    dlg.TakeUserTeamBlock();
    dlg.DoModal();
    // OK marks the dialog as changed even when no price could be edited, and it brings up no
    // refusal.
    EXPECT_TRUE(dlg.m_bChanged);
    EXPECT_TRUE(headless::Messages().empty());
}

TEST(TicketPricesScreen, AStadiumWithoutBoxesTakesNoBoxPrice) {
    TicketStage s;
    s.L.Team(0).SetLuxuryBoxes(0);
    // The price starts at 0 and its edit is disabled, so the user could not correct it. OK must
    // therefore accept the 0, which it does because the stadium has no boxes.
    s.L.Team(0).SetTicketPrice(kBoxPrice, 0);
    headless::Driver drive;
    drive
        .Do([](CWnd& w) {
            EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_PRICE + kBoxPrice)->IsWindowEnabled());
            EXPECT_FALSE(w.GetDlgItem(Dlg::IDC_SPIN + kBoxPrice)->IsWindowVisible());
            // Club seats are judged apart from boxes: losing the boxes leaves the club price open
            // to change.
            EXPECT_TRUE(w.GetDlgItem(Dlg::IDC_PRICE + kClubSeatPrice)->IsWindowEnabled());
        })
        .End(IDOK);
    s.Press();
    EXPECT_TRUE(headless::Messages().empty());
    EXPECT_EQ(s.L.Team(0).TicketPrice(kBoxPrice), 0);
}
