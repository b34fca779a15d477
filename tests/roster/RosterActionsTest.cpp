// The roster actions and which of them the report offers: the button-state table, the money of
// a release and of a franchise designation, and what each action writes.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "league/TransactionLog.h"
#include "roster/RosterActions.h"

namespace {

using Report = CPlayerReportDlg;

// Builds a small league for each test, sets up one player record, then either asks which buttons
// the report offers or runs an action and reads back the record, the dead money and the
// transaction log. The actions object works on the same league through its logic, so a test
// changes state through the league and sees the result of an action there. Phase and stage belong
// to the league rather than the player, so they have to be set before the call that depends on
// them.
class RosterActionsTest : public ::testing::Test {
protected:
    // Puts all players in one plain state: healthy, active, undesignated and last signed in 2004.
    // That year differs from the league's 2006, so nobody counts as signed this year unless a test
    // says so.
    void SetUp() override {
        L.logic.Attach(L.blocks);
        for (PlayerRecord& p : L.blocks.players) {
            p.SetWeeksOut(0);
            p.SetRosterStatus(kRosterActive);
            p.SetDesignation(0);
            p.SetYearLastContract(2004);
        }
    }
    // The last logged entry.
    const TransactionEntry* LastEntry() {
        // Slots are scanned in index order and the highest used one wins, so this is the newest
        // entry only while the log fills from the front. An empty log gives nullptr.
        const TransactionEntry* last = nullptr;
        for (int i = 0; i < LeagueState::kTransactions; ++i)
            if (L.State().Transaction(i).Kind() != kTxnNone) last = &L.State().Transaction(i);
        return last;
    }
    ReportLeague L;
    // Must stay declared after the league: members are built in order, and this one takes the
    // league's logic.
    CRosterActions actions{L.logic};
};

// Which buttons a player shows: "1" enabled, "0" disabled, in the order Inactive Roster,
// Injured Reserve, Designation, Change Position, Change Number, Release Player.
std::string Enabled(const Report::ActionState& s) {
    std::string text;
    for (bool on : s.enabled) text += on ? '1' : '0';
    return text;
}

// Runs one table of situations through ComputeActionState. Each row is written into a real player
// record, computed, compared, and then undone.
TEST_F(RosterActionsTest, ButtonStates) {
    const int own = L.First(ReportLeague::kUser, 2);
    const int other = L.First(6, 2);
    // The inputs come first, then the expected result: six button digits, the contract button's
    // caption and state, whether a negotiation may start, and the captions of the two roster-move
    // buttons.
    struct Case {
        const char* what;
        int team, designation, experience, weeksOut, rosterStatus, phase, contractYears, lastSigned;
        const char* enabled;
        const char* contract;
        bool contractEnabled, negotiate;
        const char* inactive;
        const char* injured;
    };
    const int U = ReportLeague::kUser, Y = ReportLeague::kYear;
    // Rows differ from the healthy one in few fields, so a failure points at one rule. With
    // weeksOut at 3, for example, "100111" becomes "110110": Injured Reserve turns on and Release
    // Player turns off. The ampersand in a caption marks its shortcut key, so it is part of the
    // expected text.
    const Case cases[] = {
        {"own, healthy", U, 0, 4, 0, 0, 1, 2, 2004, "100111", "N&egotiate Salary", true, true, "Inactive Roster",
         "Injured Reserve"},
        {"own, injured", U, 0, 4, 3, 0, 1, 2, 2004, "110110", "N&egotiate Salary", true, true, "Inactive Roster",
         "Injured Reserve"},
        {"own, signed this year", U, 0, 4, 0, 0, 1, 2, Y, "100111", "Vi&ew Contract", true, false, "Inactive Roster",
         "Injured Reserve"},
        {"own, inactive", U, 0, 4, 0, 2, 1, 2, 2004, "100111", "N&egotiate Salary", true, true, "Activate Player",
         "Injured Reserve"},
        {"own, on injured reserve", U, 0, 4, 3, 1, 1, 2, 2004, "000110", "N&egotiate Salary", true, true,
         "Inactive Roster", "Activate Player"},
        {"own, suspended", U, 0, 4, 0, 3, 1, 2, 2004, "000111", "N&egotiate Salary", true, true, "Inactive Roster",
         "Activate Player"},
        {"own, contract run out", U, 1, 4, 0, 0, 1, 0, 2004, "000000", "Off&er Contract", true, true, "Inactive Roster",
         "Injured Reserve"},
        {"own, end of season", U, 0, 4, 0, 0, 3, 2, 2004, "100110", "Vi&ew Contract", true, false, "Inactive Roster",
         "Injured Reserve"},
        {"own, last year, before free agency", U, 0, 4, 0, 0, 4, 0, 2004, "101111", "Vi&ew Contract", true, false,
         "Inactive Roster", "Injured Reserve"},
        {"own, free agency", U, 0, 4, 0, 0, 5, 2, 2004, "100111", "N&egotiate Salary", true, true, "Inactive Roster",
         "Injured Reserve"},
        {"own, career over", U, 0, 4, 0, 0, 11, 2, 2004, "100111", "No Contract", false, false, "Inactive Roster",
         "Injured Reserve"},
        {"other team", 6, 0, 4, 0, 0, 1, 2, 2004, "000000", "Vi&ew Contract", true, false, "Inactive Roster",
         "Injured Reserve"},
        {"other team, run out after 5 years", 6, 1, 5, 0, 0, 1, 0, 2004, "000000", "Off&er Contract", true, true,
         "Inactive Roster", "Injured Reserve"},
        {"other team, run out after 4 years", 6, 1, 4, 0, 0, 1, 0, 2004, "000000", "Vi&ew Contract", true, false,
         "Inactive Roster", "Injured Reserve"},
        {"free agent", kTeamFreeAgent, 1, 4, 0, 0, 5, 0, 2004, "000000", "Off&er Contract", true, true,
         "Inactive Roster", "Injured Reserve"},
        {"free agent, amateur draft", kTeamFreeAgent, 1, 4, 0, 0, 6, 0, 2004, "000000", "Vi&ew Contract", true, false,
         "Inactive Roster", "Injured Reserve"},
        {"retired", 299, 0, 9, 0, 0, 1, 0, 2004, "000000", "Vi&ew Contract", false, false, "Inactive Roster",
         "Injured Reserve"},
        {"hall of fame", kTeamHallOfFame, 0, 9, 0, 0, 1, 0, 2004, "000000", "Vi&ew Contract", false, false,
         "Inactive Roster", "Injured Reserve"},
    };
    for (const Case& c : cases) {
        // Free agents, retired players and hall of famers are played by the user's own man with
        // his team number changed; only the team 6 rows use the other player.
        const int p = c.team == U || c.team >= kTeamFreeAgent ? own : other;
        PlayerRecord& r = L.P(p);
        r.SetTeam(c.team);
        r.SetDesignation(c.designation);
        r.SetExperience(c.experience);
        r.SetWeeksOut(c.weeksOut);
        r.SetRosterStatus(c.rosterStatus);
        r.SetContractYears(c.contractYears);
        r.SetYearLastContract(c.lastSigned);
        L.State().SetPhase(c.phase);
        const Report::ActionState s = Report::ComputeActionState(L.blocks, p);
        EXPECT_EQ(Enabled(s), c.enabled) << c.what;
        // Captions are C strings, so the text is compared here and not the pointers.
        EXPECT_STREQ(s.contractCaption, c.contract) << c.what;
        EXPECT_EQ(s.contractEnabled, c.contractEnabled) << c.what;
        EXPECT_EQ(s.mayNegotiate, c.negotiate) << c.what;
        EXPECT_STREQ(s.inactiveCaption, c.inactive) << c.what;
        EXPECT_STREQ(s.injuredCaption, c.injured) << c.what;
        // The next row sets these fields again for its own player. The reset is for the one not
        // being examined, since a teammate's designation, contract and roster status can change
        // what another player is offered.
        r.SetTeam(p == own ? U : 6);
        r.SetDesignation(0);
        r.SetWeeksOut(0);
        r.SetRosterStatus(kRosterActive);
        r.SetContractYears(2);
    }
}

// Two limits that depend on the rest of the team and not on the player himself: a teammate already
// designated, and a roster with no room for another contract.
TEST_F(RosterActionsTest, OnlyOneFranchisePlayerAndNoOffersToAFullRoster) {
    const int own = L.First(ReportLeague::kUser, 2), second = L.OnTeam(ReportLeague::kUser, 2)[1];
    L.State().SetPhase(kPhaseBeforeFreeAgency);
    // No contract years left, before free agency, is the situation in which the Designation button
    // is on. That makes the teammate's designation the only change between the two checks.
    L.P(own).SetContractYears(0);
    EXPECT_TRUE(Report::ComputeActionState(L.blocks, own).enabled[Report::kDesignation]);
    L.P(second).SetDesignation(kDesignationFranchise);
    EXPECT_FALSE(Report::ComputeActionState(L.blocks, own).enabled[Report::kDesignation]);

    // 60 contracted players (injured reserve and suspended ones not counted) take no offers.
    L.State().SetPhase(kPhaseFreeAgency);
    const int agent = L.OnTeam(kTeamFreeAgent).front();
    std::vector<int> roster = L.OnTeam(ReportLeague::kUser);
    // Only contracted players count toward the limit, so the whole roster is given a year before
    // it is filled up.
    for (int p : roster) L.P(p).SetContractYears(1);
    // Tops the user's team up to 60 with players from team 7. Their team number is changed as well
    // as the local list, because the count is taken from the league.
    for (int k = 0; static_cast<int>(roster.size()) < 60; ++k) {
        const int extra = L.OnTeam(7)[static_cast<size_t>(k)];
        L.P(extra).SetTeam(ReportLeague::kUser);
        roster.push_back(extra);
    }
    EXPECT_STREQ(Report::ComputeActionState(L.blocks, agent).contractCaption, "Vi&ew Contract");
    // One man on injured reserve leaves 59 counted, and the offer comes back. Together the two
    // checks fix the limit at exactly 60.
    L.P(roster.back()).SetRosterStatus(kRosterInjuredReserve);
    EXPECT_STREQ(Report::ComputeActionState(L.blocks, agent).contractCaption, "Off&er Contract");
}

// Splits a released player's pay between money saved and money still charged. The salary already
// paid stays on this year's cap with this year's bonus share, so savings and this year's charge
// always add up to salary plus bonus: 120 + 80 = 170 + 30.
TEST_F(RosterActionsTest, ReleaseMoneyByWeek) {
    const int p = L.First(ReportLeague::kUser, 5);
    PlayerRecord& r = L.P(p);
    r.SetContractYears(3);
    // Clears all seven contract years first, so that no generated amount slips into the sums
    // below.
    for (int y = 0; y < 7; ++y) r.SetSalary(y, 0), r.SetBonus(y, 0);
    r.SetSalary(0, 170);
    r.SetBonus(0, 30);
    r.SetBonus(1, 20);
    r.SetBonus(2, 10);
    const struct {
        int stage, salary, savings, thisYear;
    } cases[] = {
        {kStageLastExhibition, 170, 170, 30},  // nothing paid before the season
        {1, 170, 170, 30},
        {10, 170, 120, 80},  // five weeks of 17 paid: 170 x 5 / 17 = 50
        {kStageLastRegular, 170, 0, 200},  // all 17 weeks
        {kStageChampionship, 170, 0, 200},
        {10, 0, 0, 30},  // no salary: only the bonus stays
    };
    for (const auto& c : cases) {
        L.State().SetStage(c.stage);
        r.SetSalary(0, c.salary);
        // Only figures are computed here; the player stays on the team, which lets the same record
        // serve all the rows.
        const CRosterActions::ReleaseFigures f = actions.ReleaseCosts(p);
        EXPECT_EQ(f.savings, c.savings) << c.stage;
        EXPECT_EQ(f.thisYearCharge, c.thisYear) << c.stage;
        EXPECT_EQ(f.nextYearCharge, 30) << "every later bonus share goes to next year";
        // Gone, his salary leaves this year's cap and his bonus share stays on it.
        EXPECT_EQ(f.capReduction, c.salary) << c.stage;
    }
    // The current week counts as paid, so four stages after the first regular one means five
    // weeks. Amounts are in units of $10,000: savings of 120 read as $1,200,000 and a charge of 80
    // as $800,000.
    L.State().SetStage(kStageFirstRegular + 4);
    r.SetSalary(0, 170);
    EXPECT_EQ(actions.ReleaseQuestion(actions.ReleaseCosts(p)),
              "If you release this player, you will save $1,200,000 in costs this season. This will reduce your "
              "salary cap figure by $1,700,000. His contract will count $800,000 against this year's salary cap and "
              "$300,000 against next year's salary cap. Do you wish to release him?");
}

// Carries out two releases, one in the regular season and one before free agency, and checks the
// freed player, the log entry and the team's books.
TEST_F(RosterActionsTest, ReleaseLeavesDeadMoneyAndAFreeAgent) {
    const int U = ReportLeague::kUser;
    const int p = L.First(U, 5);
    PlayerRecord& r = L.P(p);
    r.SetContractYears(3);
    // The salaries of 100 are there to show that they do not reach dead money: only the bonus
    // shares do.
    for (int y = 0; y < 7; ++y) r.SetSalary(y, 100), r.SetBonus(y, 0), r.SetClause(y, 0);
    r.SetBonus(0, 30);
    r.SetBonus(2, 12);
    r.SetClause(1, 4);
    r.SetGrudge(U, 1);
    // Nonzero starting amounts prove that a release adds to the books instead of overwriting them.
    L.State().SetDeadMoney(U, 0, 5);
    L.State().SetDeadMoney(U, 1, 7);
    L.blocks.histories[0].SetBonusCharged(U, 9);
    // The phase decides the designation a released player is left with: 0 in the regular season, 1
    // before free agency.
    for (const auto& [phase, designation] : {std::pair{kPhaseRegularSeason, 0}, std::pair{kPhaseBeforeFreeAgency, 1}}) {
        const int player = phase == kPhaseRegularSeason ? p : L.OnTeam(U, 5)[1];
        if (player != p) {
            L.P(player).SetContractYears(1);
            // Without bonuses the second release adds no dead money, so the totals checked after
            // the loop come from the first player alone.
            for (int y = 0; y < 7; ++y) L.P(player).SetBonus(y, 0);
        }
        L.State().SetPhase(phase);
        actions.ReleasePlayer(player);
        EXPECT_EQ(L.P(player).Team(), kTeamFreeAgent);
        EXPECT_EQ(L.P(player).Designation(), designation) << "phase " << phase;
        const TransactionEntry* e = LastEntry();
        // Stops the test here on an empty log, before the entry is read.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Kind(), kTxnReleased);
        EXPECT_EQ(e->Team(), U);
        EXPECT_EQ(e->Group(), 5);
        EXPECT_EQ(e->LastName(), L.blocks.lastNames[static_cast<size_t>(player)].c_str());
    }
    EXPECT_EQ(r.UniformNumber(), 0);
    EXPECT_EQ(r.ContractYears(), 0);
    EXPECT_EQ(r.YearJoined(), 0);
    EXPECT_EQ(r.RosterStatus(), kRosterActive);
    for (int y = 0; y < 7; ++y) EXPECT_EQ(r.Salary(y) + r.Bonus(y) + r.Clause(y), 0) << y;
    EXPECT_EQ(r.Grudge(U), 4);
    // This year 5 + 30 = 35. Next year takes all later shares together, 7 + 0 + 12 = 19, and the
    // bonus charged in the history goes from 9 to 39.
    EXPECT_EQ(L.State().DeadMoney(U, 0), 35);
    EXPECT_EQ(L.State().DeadMoney(U, 1), 19);
    EXPECT_EQ(L.blocks.histories[0].BonusCharged(U), 39);
}

// The franchise salary is the average of the five highest salaries in the player's group, or of
// all the paid ones when there are fewer than five.
TEST_F(RosterActionsTest, FranchiseSalaryAndDesignation) {
    const int U = ReportLeague::kUser;
    // Punters: only three in the league are paid.
    for (PlayerRecord& p : L.blocks.players)
        if (p.PositionGroup() == kGroupP) p.SetSalary(0, 0);
    const int own = L.First(U, 9);
    L.P(L.First(3, 9)).SetSalary(0, 100);
    L.P(L.First(4, 9)).SetSalary(0, 80);
    L.P(L.First(5, 9)).SetSalary(0, 61);
    // Divided by the three who are paid, not by five: (100 + 80 + 61) / 3 = 80 in whole units.
    // Unpaid players, himself included, do not pull the average down.
    EXPECT_EQ(actions.FranchiseSalary(own), 80);
    // Six paid: the five highest; ties counted once each.
    for (int t : {6, 7, 8}) L.P(L.First(t, 9)).SetSalary(0, 90);
    // The sixth salary, 61, is left out.
    EXPECT_EQ(actions.FranchiseSalary(own), (100 + 90 + 90 + 90 + 80) / 5);

    // Starts loyalty so low that the drop would pass zero, which tests the floor. The designation
    // also gives a one-year contract at the salary just computed and raises the grudge by 2.
    L.P(own).SetLoyalty(10);
    L.P(own).SetGrudge(U, 3);
    L.P(own).SetContractYears(0);
    actions.DesignateFranchisePlayer(own);
    EXPECT_EQ(L.P(own).Designation(), kDesignationFranchise);
    EXPECT_EQ(L.P(own).ContractYears(), 1);
    EXPECT_EQ(L.P(own).Salary(0), 90);
    EXPECT_EQ(L.P(own).Loyalty(), 0) << "loyalty never drops below 0";
    EXPECT_EQ(L.P(own).Grudge(U), 5);
    EXPECT_EQ(LastEntry()->Kind(), kTxnFranchiseDesignated);

    const int other = L.OnTeam(U, 2)[0];
    L.P(other).SetLoyalty(80);
    L.P(other).SetContractYears(0);
    actions.DesignateFranchisePlayer(other);
    // The drop is checked as a range because it is not one fixed amount: from 80, anything from 15
    // to 40 points is accepted.
    EXPECT_GE(L.P(other).Loyalty(), 40);
    EXPECT_LE(L.P(other).Loyalty(), 65);
}

// Inactive status is a switch, so a second call takes the player back to active. A full
// transaction log must not block a roster move.
TEST_F(RosterActionsTest, StatusChangesAndAFullLog) {
    const int p = L.First(ReportLeague::kUser, 11);
    actions.ToggleInactive(p);
    EXPECT_EQ(L.P(p).RosterStatus(), kRosterInactive);
    actions.ToggleInactive(p);
    EXPECT_EQ(L.P(p).RosterStatus(), kRosterActive);

    // Leaves no empty slot, so the move below has nowhere to be logged. The loop at the end then
    // shows that no older entry was overwritten for it.
    for (int i = 0; i < LeagueState::kTransactions; ++i) L.State().Transaction(i).SetKind(kTxnSignedFreeAgent);
    actions.PlaceOnInjuredReserve(p);
    EXPECT_EQ(L.P(p).RosterStatus(), kRosterInjuredReserve) << "the move is made though the log is full";
    for (int i = 0; i < LeagueState::kTransactions; ++i)
        EXPECT_EQ(L.State().Transaction(i).Kind(), kTxnSignedFreeAgent);
}

}  // namespace
