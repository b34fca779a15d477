// The roster screen's rows: who is listed under a team and under the free agents, the row's
// colour marker and icon, the cut of long names, the texts and keys of the views' columns, the
// chemistry column and the order of every kind of column.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportLeague.h"
#include "ai/DepthChartWords.h"
#include "roster/RosterTable.h"

namespace {

using namespace RosterTable;

// Each test changes a few fields of some players in L and then asks for the result, either as a
// row built by CRowBuilder or from the table's free functions for listing, markers, icons,
// chemistry and order. A row is a snapshot: Row and Cell build a new one on each call, while a row
// kept in a variable does not follow later changes to the player. Player numbers are indices into
// the league, whereas the depth chart holds player ids.
class RosterTableTest : public ::testing::Test {
protected:
    // A plain active player of the team in a group, with every state word cleared.
    int Plain(int team, int group) {
        // The player is chosen by team and group alone, so a test that needs several different
        // players must ask for different groups.
        const int i = L.First(team, group);
        PlayerRecord& p = L.P(i);
        p.SetDesignation(kDesignationNone);
        p.SetRosterStatus(kRosterActive);
        p.SetWeeksOut(0);
        p.SetInjuryTypeId(0);
        // Six years is enough for an expired contract to count as a veteran's; tests of younger
        // players lower it themselves.
        p.SetExperience(6);
        return i;
    }
    RosterRow Row(int player, int view, int shown = 2) {
        // shown is the team whose list is being built, which can differ from the player's own
        // team; kFreeAgents builds the free agents' list. The scouts stay the user's either way.
        CRowBuilder builder(L.logic, L.blocks, names, shown, ReportLeague::kUser, view);
        return builder.Build(player);
    }
    std::string Cell(int player, int view, int column, int shown = 2) {
        // at() throws if the view lacks the column, so a wrong column number fails the test
        // instead of reading past the end.
        return Row(player, view, shown).cells.at(static_cast<size_t>(column));
    }

    ReportLeague L;
    CNameLibraries names;
};

TEST_F(RosterTableTest, ListingRuleForTeamsAndTheFreeAgents) {
    const int own = Plain(3, 5), expiredVeteran = Plain(3, 6), expiredYoung = Plain(3, 7);
    L.P(expiredVeteran).SetDesignation(kDesignationExpired);
    L.P(expiredYoung).SetDesignation(kDesignationExpired);
    // One year short of the limit. The expired player in the pool gets exactly five below, so the
    // two cases fix the limit between 4 and 5.
    L.P(expiredYoung).SetExperience(4);
    // The four players without a team come from four different groups, so that changing one leaves
    // the others alone.
    const int free = L.OnTeam(kTeamFreeAgent, 2).front();
    const int pool = L.OnTeam(kTeamFreeAgent, 3).front(), pooledExpired = L.OnTeam(kTeamFreeAgent, 4).front();
    L.P(pool).SetTeam(kTeamDraftPool);
    L.P(pooledExpired).SetTeam(kTeamDraftPool);
    L.P(pooledExpired).SetDesignation(kDesignationExpired);
    L.P(pooledExpired).SetExperience(5);
    const int retired = L.OnTeam(kTeamFreeAgent, 5).front();
    L.P(retired).SetTeam(299);

    const struct {
        int player;
        bool team3, freeAgents;
        const char* what;
    } cases[] = {
        {own, true, false, "his team's player"},
        {expiredVeteran, true, true, "a veteran whose contract ran out is listed twice"},
        {expiredYoung, true, false, "four years are not enough"},
        {free, false, true, "a free agent"},
        {pool, false, false, "the draft pool"},
        {pooledExpired, false, true, "an expired veteran in the pool counts as a free agent"},
        {retired, false, false, "a retired player"},
    };
    // Each player is checked against both lists because one does not exclude the other: the
    // expired veteran is on both, the plain draft pool player on neither.
    for (const auto& c : cases) {
        EXPECT_EQ(Listed(L.P(c.player), 3), c.team3) << c.what;
        EXPECT_EQ(Listed(L.P(c.player), kFreeAgents), c.freeAgents) << c.what;
    }
}

TEST_F(RosterTableTest, MarkerPrecedenceAndTheStartersOfEachFront) {
    TeamRecord& team = L.Team(2);
    const int starter = Plain(2, 1), inactive = Plain(2, 2), reserve = Plain(2, 3), out = Plain(2, 4);
    const int onReserveList = Plain(2, 5), tackle = Plain(2, 12), inside = Plain(2, 13);
    // Empties the whole depth chart, so that a man is a starter only through the slots filled
    // below.
    for (int s = 0; s < TeamRecord::kDepthSlots; ++s) team.SetDepthSlot(s, 0);
    team[DepthWord::kQB1] = L.P(starter).Id();
    team[DepthWord::kRB1] = L.P(inactive).Id();
    team[DepthWord::kFB1] = L.P(reserve).Id();
    team[DepthWord::kTE1] = L.P(out).Id();
    team[DepthWord::kFL1] = L.P(onReserveList).Id();
    team[DepthWord::kRDT1] = L.P(tackle).Id();
    team[DepthWord::kWILB1] = L.P(inside).Id();
    L.P(inactive).SetRosterStatus(kRosterInactive);
    L.Injure(inactive, AiLeague::kSerious, 5);
    L.P(onReserveList).SetRosterStatus(kRosterInjuredReserve);
    L.Injure(out, AiLeague::kSerious, 5);
    // Both men must really be unable to play. Otherwise the ## of the inactive one would not show
    // that it wins over **.
    ASSERT_EQ(L.logic.InjuryStatus(out), kStatusOut);
    ASSERT_EQ(L.logic.InjuryStatus(inactive), kStatusOut);
    team[DepthWord::kFB1] = 0;  // the fullback is only a reserve

    // Works the marker out on each call, so a change of front shows at once without building a
    // row.
    auto marker = [&](int player, int shown = 2) { return MarkerOf(L.logic, L.blocks, player, shown); };
    // The tackle and the inside linebacker both keep their slots throughout; only this flag
    // decides which of the two slots counts as a starter's.
    team.SetFourThreeFront(1);
    EXPECT_EQ(marker(starter), "$$");
    EXPECT_EQ(marker(starter, kFreeAgents), "") << "the free agents' list has no starters";
    EXPECT_EQ(marker(inactive), "##") << "inactive comes before cannot play and before starting";
    EXPECT_EQ(marker(out), "**") << "cannot play comes before starting";
    EXPECT_EQ(marker(onReserveList), "**");
    EXPECT_EQ(marker(reserve), "");
    EXPECT_EQ(marker(tackle), "$$") << "4-3: the second defensive tackle starts";
    EXPECT_EQ(marker(inside), "");
    team.SetFourThreeFront(0);
    EXPECT_EQ(marker(tackle), "") << "3-4: the right inside linebacker starts in his place";
    EXPECT_EQ(marker(inside), "$$");
}

TEST_F(RosterTableTest, IconsByGroupAndState) {
    const int i = Plain(2, 5);
    PlayerRecord& p = L.P(i);
    // The player's group is 5, and the first six icons are that number plus a shift, such as 5 +
    // 48 = 53 for a young player with an expired contract. Injured reserve and suspension have
    // fixed icons that leave the group out.
    const struct {
        int designation, rosterStatus, weeksOut, experience, icon;
        const char* what;
    } cases[] = {
        {kDesignationNone, 0, 0, 6, 5, "the group's picture"},
        {kDesignationExpired, 0, 0, 6, 5 + 32, "a veteran whose contract ran out"},
        {kDesignationExpired, 0, 0, 3, 5 + 48, "a young player whose contract ran out"},
        {kDesignationNone, 0, 2, 6, 5 + 64, "injured on the active roster"},
        {kDesignationNone, 2, 2, 6, 5 + 64, "injured and inactive"},
        {kDesignationFranchise, 0, 2, 6, 5 + 16, "the franchise player: the injury shift needs no designation"},
        {kDesignationNone, 1, 2, 6, 97, "injured reserve, whatever the group"},
        {kDesignationFranchise, 1, 0, 6, 98, "injured reserve, franchise player"},
        {kDesignationNone, 3, 0, 6, 99, "suspended"},
        {kDesignationFranchise, 3, 0, 6, 100, "suspended franchise player"},
    };
    // The same player serves all the cases, so all four fields are set each time and nothing is
    // left over from the case before.
    for (const auto& c : cases) {
        p.SetDesignation(c.designation);
        p.SetRosterStatus(c.rosterStatus);
        p.SetWeeksOut(c.weeksOut);
        p.SetExperience(c.experience);
        EXPECT_EQ(IconOf(p), c.icon) << c.what;
    }
}

TEST_F(RosterTableTest, LongNamesAreCutFirstNameFirst) {
    const int i = Plain(2, 5);
    // The first name in full is 18 letters, " Jr.", a comma and blank, and 11 letters: 35
    // characters. Cutting the first name to 10 leaves 34, still too long, so the last name with
    // its suffix is cut to 15 and the Jr. goes with it, leaving 27. The second name has 26
    // characters and stays whole. The third keeps a first name of 12 letters, because it is the
    // full length that calls for a cut.
    const struct {
        const char* last;
        const char* first;
        int junior;
        const char* shown;
    } cases[] = {
        {"Abcdefghijklmnopqr", "Bartholomew", 1, "Abcdefghijklmno, Bartholome"},
        {"Abcdefghijklmnopqr", "Al", 1, "Abcdefghijklmnopqr Jr., Al"},
        {"Short", "Maximilianus", 0, "Short, Maximilianus"},
    };
    for (const auto& c : cases) {
        L.blocks.lastNames[static_cast<size_t>(i)].Set(c.last);
        L.blocks.firstNames[static_cast<size_t>(i)].Set(c.first);
        L.P(i).SetJunior(c.junior);
        const RosterRow row = Row(i, kViewStandard);
        EXPECT_EQ(row.name, c.shown);
        // The marker stands only in the cell; row.name stays without it for sorting.
        EXPECT_EQ(row.cells[0], row.marker + c.shown);
    }
}

TEST_F(RosterTableTest, ViewColumnsAndTheirTexts) {
    EXPECT_EQ(ColumnCount(kViewStandard, false), 8);
    EXPECT_EQ(ColumnCount(kViewInjuryReport, false), 6);
    EXPECT_EQ(ColumnCount(kViewAttitudeAdvisory, false), 4);
    EXPECT_EQ(ColumnCount(kViewAttitudeAdvisory, true), 6);
    // The headings here are numbered from the first column after name, number and position, so
    // heading 3 belongs to cell 6 and heading 4 to cell 7. ColumnCount and the cells include those
    // three.
    EXPECT_STREQ(ViewColumns(kViewContract, true, false)[3].heading, "Requesting");
    EXPECT_STREQ(ViewColumns(kViewContract, false, false)[4].heading, "Save if Release");

    const int i = Plain(2, 5);
    PlayerRecord& p = L.P(i);
    p.SetHeight(74);
    // A birthday is the month times 100 plus the day: 105 is January 5.
    p.SetBirthday(105);
    p.SetBirthYear(1970);
    p.SetCollege(3);
    EXPECT_EQ(Cell(i, kViewStandard, 3), "6-2");
    EXPECT_EQ(Cell(i, kViewStandard, 6), "01/05/1970");
    EXPECT_EQ(Cell(i, kViewStandard, 7), "College3");
    EXPECT_EQ(Cell(i, kViewStandard, 2), std::to_string(p.Position() - 1)) << "the position's picture number";

    // A thousand on top of the weeks is dropped before the text is chosen, so 1003 reads like 3
    // and 1666 like 666, which stands for an unknown length. Zero gives a single blank, not an
    // empty text.
    const struct {
        int weeks;
        const char* text;
    } strength[] = {{0, " "}, {1, "1 Week"}, {3, "3 Weeks"}, {1003, "3 Weeks"}, {666, "Unknown"}, {1666, "Unknown"}};
    for (const auto& s : strength) {
        p.SetWeeksOut(s.weeks);
        p.SetInjuryTypeId(1);
        EXPECT_EQ(Cell(i, kViewInjuryReport, 5), s.text) << s.weeks;
    }
    EXPECT_EQ(Cell(i, kViewInjuryReport, 4), "Bruised Knee");
    // The injury type is still 1 here, so it is the weeks that decide whether the injury is named.
    p.SetWeeksOut(0);
    EXPECT_EQ(Cell(i, kViewInjuryReport, 4), "") << "no injury, no name";
    EXPECT_EQ(Cell(i, kViewInjuryReport, 3), "Good");

    // Contracts: the last year, a star for an incentive; run out: UFA for a veteran.
    p.SetYearJoined(2003);
    p.SetContractYears(3);
    // A clause in a contract year puts the star after the last year, so all seven are cleared
    // before the text without it is checked.
    for (int y = 0; y < 7; ++y) p.SetClause(y, 0);
    EXPECT_EQ(Cell(i, kViewContract, 4), "2008");
    EXPECT_EQ(Cell(i, kViewScoutOverview, 6), "3 yrs.");
    EXPECT_EQ(Cell(i, kViewScoutOverview, 7), "2003");
    // Index 2 is the third and last year of this contract.
    p.SetClause(2, 4);
    EXPECT_EQ(Cell(i, kViewContract, 4), "2008*");
    p.SetContractYears(1);
    EXPECT_EQ(Cell(i, kViewScoutOverview, 6), "1 yr.");
    p.SetContractYears(0);
    EXPECT_EQ(Cell(i, kViewScoutOverview, 6), "---");
    EXPECT_EQ(Cell(i, kViewContract, 4), "UFA ");
    EXPECT_EQ(Cell(i, kViewContract, 6), "$0");
    // Three years are too few for a veteran, so his own team's list shows dashes. The same player
    // in the free agents' list reads UFA, which shows that the list, and not only the player,
    // decides the text.
    p.SetExperience(3);
    EXPECT_EQ(Cell(i, kViewContract, 4), "----");
    EXPECT_EQ(Cell(i, kViewContract, 4, kFreeAgents), "UFA ") << "every free agent is unrestricted";
    // Year 0 means that no year is known. The Contract View shows four dashes for it and the Scout
    // Overview three.
    p.SetYearJoined(0);
    EXPECT_EQ(Cell(i, kViewContract, 3), "----");
    EXPECT_EQ(Cell(i, kViewScoutOverview, 7), "---");

    // Attitudes below zero print as the bare number. 8 and 9 share one text, and 10 and 14 both
    // read as the demand for a trade.
    const struct {
        int attitude;
        const char* text;
    } playing[] = {{-2, "-2"},   {0, "Content"}, {2, "Disgruntled"},      {3, "Unhappy"},         {7, "Angry"},
                   {8, "Livid"}, {9, "Livid"},   {10, "Demanding Trade"}, {14, "Demanding Trade"}};
    for (const auto& t : playing) EXPECT_EQ(PlayingTimeText(t.attitude), t.text) << t.attitude;
    EXPECT_STREQ(SignName(1), "Aries");
    EXPECT_STREQ(SignName(12), "Pisces");
    // Signs run from 1 to 12; a number past the end gives an empty text.
    EXPECT_STREQ(SignName(13), "");
}

TEST_F(RosterTableTest, FreeAgentsShowTheirRequest) {
    const int i = L.OnTeam(kTeamFreeAgent, 5).front();
    // The demand is left in the logic object, in DemandBonus and DemandSalary. It is added up here
    // before Row uses the same object.
    L.logic.ComputeContractDemand(i);
    int request = L.logic.DemandBonus, years = 0;
    // The request is the bonus plus the salary of each year asked for; a year without a salary
    // does not count towards the length.
    for (int s : L.logic.DemandSalary)
        if (s > 0) request += s, ++years;
    ASSERT_GT(years, 0);
    const RosterRow row = Row(i, kViewContract, kFreeAgents);
    EXPECT_EQ(row.cells[6], L.logic.FormatMoney(request));
    // The key keeps the amount in the league's money units, so the column sorts by value and not
    // by its formatted text.
    EXPECT_EQ(row.key[6], request);
    EXPECT_EQ(row.cells[7], std::to_string(years) + (years == 1 ? " year" : " years"));
}

TEST_F(RosterTableTest, WhatAReleaseSaves) {
    const int i = Plain(2, 5);
    L.P(i).SetContractYears(2);
    L.P(i).SetSalary(0, 120);
    L.P(i).SetBonus(0, 30);
    const RosterRow row = Row(i, kViewContract);
    // The cap cost is salary plus bonus: 120 + 30 = 150 units of $10,000.
    EXPECT_EQ(row.cells[6], "$1,500,000");
    const int room = L.logic.CapRoom(2);
    // A release is figured as a trade in which he leaves and nobody comes back, with -1 in the
    // unused places. What it saves is the room after it less the room now.
    EXPECT_EQ(row.key[7], L.logic.CapRoomAfterTrade(2, i, -1, -1, -1, -1, -1, -1, -1, -1, -1) - room);
    EXPECT_EQ(row.key[7], 120) << "the salary leaves the cap, the bonus stays";
}

// Signs whose compatibility with `other` has the sign asked for (+1 or -1), found by trying.
int SignWith(CLeagueLogic& logic, PlayerRecord& player, int index, int other, int wanted) {
    // The player keeps the sign that was found, and the callers rely on this. If none fits, he is
    // left with sign 12 and the result is 0. A compatibility of exactly 0 counts as neither.
    // player and index must be the same man, and the other one's sign must be set beforehand.
    for (int s = 1; s <= 12; ++s) {
        player.SetSign(s);
        const int c = logic.PlayerCompatibility(index, other);
        if ((c > 0 && wanted > 0) || (c < 0 && wanted < 0)) return s;
    }
    return 0;
}

TEST_F(RosterTableTest, ChemistryOfLeadersFollowersAndQuarterbacks) {
    // Has to be on before the rows are built, since the sign and chemistry columns exist only with
    // it.
    L.State().SetChemistry(1);
    const int qb = Plain(4, 1);
    // The leader of the backfield, the receivers and the line: the one who leads most.
    for (int g : {2, 5, 7}) L.P(Plain(4, g)).SetLeadership(95);
    // The leaders are asked for, not assumed to be the men raised above, so the test works on the
    // ones the logic itself uses.
    const int leaders[3] = {L.logic.FindUnitLeader(4, 2), L.logic.FindUnitLeader(4, 5), L.logic.FindUnitLeader(4, 7)};
    // A negative result would be used as a player index in the next line.
    for (int l : leaders) ASSERT_GE(l, 0);
    for (int l : leaders) L.P(l).SetPersonalityStrength(90);
    L.P(qb).SetPersonalityStrength(90);  // summed 180: the strongest band
    // Set before the leaders' signs are tried, because each of them is chosen against this one;
    // changing it later would undo all three.
    L.P(qb).SetSign(1);
    // Two affinities and one conflict: each leader's sign is chosen against the quarterback's.
    ASSERT_NE(SignWith(L.logic, L.P(leaders[0]), leaders[0], qb, 1), 0);
    ASSERT_NE(SignWith(L.logic, L.P(leaders[1]), leaders[1], qb, 1), 0);
    ASSERT_NE(SignWith(L.logic, L.P(leaders[2]), leaders[2], qb, -1), 0);
    std::string text;
    int code = 0;
    Chemistry(L.logic, qb, text, code);
    EXPECT_EQ(text, "2 Affinities, 1 Conflict with leaders.");
    EXPECT_EQ(code, 29);
    // Only the third leader's sign changes, from conflict to affinity, which moves the count from
    // 2 and 1 to 3 and none.
    ASSERT_NE(SignWith(L.logic, L.P(leaders[2]), leaders[2], qb, 1), 0);
    Chemistry(L.logic, qb, text, code);
    EXPECT_EQ(text, "3 Affinities with leaders.");
    EXPECT_EQ(code, 25);

    // A unit's leader gets his title instead of a compatibility, even though his sign was just
    // matched to the quarterback's.
    Chemistry(L.logic, leaders[1], text, code);
    EXPECT_EQ(text, "Receivers Leader");
    EXPECT_EQ(code, 38);
    // A follower takes his text from his compatibility with the leader of his unit.
    const std::vector<int> receivers = L.OnTeam(4, 5);
    // Any receiver but the leader will do, so the group needs at least two.
    const int follower = receivers[0] == leaders[1] ? receivers[1] : receivers[0];
    // 90 and the leader's 90 again make 180, the strongest band, which turns the conflict into an
    // extreme one.
    L.P(follower).SetPersonalityStrength(90);
    ASSERT_NE(SignWith(L.logic, L.P(follower), follower, leaders[1], -1), 0);
    Chemistry(L.logic, follower, text, code);
    EXPECT_EQ(text, "Extreme Conflict");
    EXPECT_EQ(code, 19);
    const int kicker = Plain(4, 10);
    Chemistry(L.logic, kicker, text, code);
    EXPECT_EQ(text, "") << "kickers belong to no unit";
    // The builder leaves out the cells of hidden columns: 6 or 4, the same numbers that
    // ColumnCount gives.
    EXPECT_EQ(Row(qb, kViewAttitudeAdvisory, 4).cells.size(), 6u);
    L.State().SetChemistry(0);
    EXPECT_EQ(Row(qb, kViewAttitudeAdvisory, 4).cells.size(), 4u) << "no sign and no chemistry without it";
}

TEST_F(RosterTableTest, SortKeysAndOrders) {
    const int a = Plain(2, 5), b = Plain(2, 6);
    // Both are born in 1970, so the order rests on month and day: January 5 comes before December
    // 30.
    L.P(a).SetBirthday(105);
    L.P(a).SetBirthYear(1970);
    L.P(b).SetBirthday(1230);
    L.P(b).SetBirthYear(1970);
    L.P(a).SetUniformNumber(80);
    L.P(b).SetUniformNumber(12);
    L.P(a).SetWeight(200);
    L.P(b).SetWeight(300);
    L.P(a).SetCollege(2);  // College2
    L.P(b).SetCollege(9);  // College9
    // Built only after all the fields above are set, as the comparison looks at the rows and not
    // at the players.
    const RosterRow ra = Row(a, kViewStandard), rb = Row(b, kViewStandard);
    auto order = [](const RosterRow& x, const RosterRow& y, int column, int view) {
        return CompareRosterRows(x, y, column, view);
    };
    // A negative result puts the first row ahead, a positive one the second. Here 80 against 12
    // and 200 against 300 pounds both come out positive, since numbers run upwards and weights
    // downwards.
    EXPECT_LT(order(ra, rb, 6, kViewStandard), 0) << "the older player first";
    EXPECT_GT(order(ra, rb, 1, kViewStandard), 0) << "uniform numbers smallest first";
    EXPECT_GT(order(ra, rb, 4, kViewStandard), 0) << "weights largest first";
    EXPECT_LT(order(ra, rb, 7, kViewStandard), 0) << "colleges A to Z";
    EXPECT_EQ(order(ra, ra, 7, kViewStandard), 0) << "no tie-break";

    L.P(a).SetWeeksOut(2);
    L.P(a).SetInjuryTypeId(1);  // Bruised Knee
    L.P(b).SetWeeksOut(0);
    const RosterRow ia = Row(a, kViewInjuryReport), ib = Row(b, kViewInjuryReport);
    EXPECT_LT(order(ia, ib, 4, kViewInjuryReport), 0) << "injury names Z to A, so no injury comes last";
    L.P(b).SetWeeksOut(3);
    L.P(b).SetInjuryTypeId(2);  // Broken Leg
    // b's row is built again because ib still holds him healthy. "Bruised Knee" is ahead of
    // "Broken Leg" since u comes after o and the order is Z to A.
    EXPECT_LT(order(ia, Row(b, kViewInjuryReport), 4, kViewInjuryReport), 0);
    // 2 weeks against 3, so the second row leads.
    EXPECT_GT(order(ia, Row(b, kViewInjuryReport), 5, kViewInjuryReport), 0) << "most weeks first";

    // The name column compares the names without the marker, ignoring case.
    RosterRow x, y;
    // The small a matters: by character code it would come after the capital B, and the order
    // would be reversed.
    x.name = "adams, Al";
    y.name = "Baker, Bo";
    x.marker = "$$";
    EXPECT_LT(order(x, y, 0, kViewStandard), 0);
}

}  // namespace
