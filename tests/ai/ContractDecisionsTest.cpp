// The computer clubs' contract decisions: re-signings, the cut before free agency, franchise
// designations and the pick a club over the cap loses.
#include "ai/AiFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(ContractDecisions, ReleaseThresholdByTheMarket) {
    // One-starter groups in a league of 32: a market without veterans, one of one to three,
    // one with 128 to 159, and one flooded with them (average overall 500, the usual scale).
    const struct {
        int veterans, average, threshold;
    } cases[] = {{0, 0, 33}, {1, 500, 25}, {3, 500, 25}, {128, 500, 29}, {159, 500, 29}, {288, 500, 45}};
    for (const auto& c : cases)
        EXPECT_EQ(CComputerManager::ReleaseThreshold(c.veterans, c.average, 1, 32), c.threshold) << c.veterans;

    // Each band of the supply (veterans x 100 / slots, 320 slots for one starter), the base
    // (average - 35) / 2 held within -5 to 10, and (base - adjustment) / 1.2 cut toward zero.
    const struct {
        int veterans, average, starters, threshold;
        const char* why;
    } bands[] = {
        {100, 500, 1, 29, "supply 31: adjustment 10 + 9 / 8 = 11, (10 - 11) / 1.2 = -0.8 -> 0"},
        {160, 500, 1, 33, "supply 50: adjustment 5, 5 / 1.2 = 4"},
        {191, 500, 1, 33, "supply 59: adjustment 5"},
        {192, 500, 1, 37, "supply 60: adjustment 0, 10 / 1.2 = 8"},
        {223, 500, 1, 37, "supply 69: adjustment 0"},
        {224, 500, 1, 41, "supply 70: adjustment -5, 15 / 1.2 = 12"},
        {287, 500, 1, 41, "supply 89: adjustment -5"},
        {320, 500, 2, 33, "two starters, 640 slots: supply 50"},
        {160, 54, 1, 32, "base 19 / 2 = 9: 4 / 1.2 = 3"},
        {160, 57, 1, 33, "base 11 held at 10"},
        {160, 45, 1, 29, "base 5: 0"},
        {160, 30, 1, 24, "base -5 / 2 = -2, (-2 - 5) / 1.2 = -5.8 -> -5"},
        {160, 0, 1, 21, "base -17 held at -5: -10 / 1.2 = -8.3 -> -8"},
    };
    for (const auto& c : bands)
        EXPECT_EQ(CComputerManager::ReleaseThreshold(c.veterans, c.average, c.starters, 32), c.threshold) << c.why;
}

TEST(ContractDecisions, TheClubOverTheCapLosesItsEarliestThirdRounderFirst) {
    AiLeague L;
    LeagueState& ls = L.State();
    ls.SetPhase(kPhaseBeforeFreeAgency);
    ls.SetSalaryCap(3000);  // every other club well under it
    for (int s = 0; s < 32; ++s) ls.SetDraftOrder(0, s, s);
    for (int ahead = 0; ahead < 3; ++ahead)
        for (int r = 0; r < 7; ++r)
            for (int t = 0; t < 32; ++t) ls.SetPickOwner(ahead, r, t, t);
    const int club = 5;
    ls.SetPickOwner(0, 2, 2, club);  // team 2's third-rounder, earlier in the order than its own
    ls.SetDeadMoney(club, 0, 10 * ls.SalaryCap());
    CComputerManager manager(L.logic);
    const struct {
        int ahead, round, slotTeam, year;
    } expected[] = {{0, 3, 2, 2004}, {0, 3, 5, 2004}, {1, 3, 5, 2005}, {2, 3, 5, 2006}, {0, 2, 5, 2004}};
    for (const auto& e : expected) {
        manager.ForfeitPicksOverCap();
        EXPECT_EQ(ls.PickOwner(e.ahead, e.round - 1, e.slotTeam), LeagueState::kPickForfeited)
            << "ahead " << e.ahead << " round " << e.round;
    }
    int lost = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& t = ls.Transaction(i);
        if (t.Kind() != kTxnLostPick) continue;
        ASSERT_LT(lost, 5);
        EXPECT_EQ(t.Team(), club);
        EXPECT_EQ(t.PickRound(), expected[lost].round);
        EXPECT_EQ(t.PickYear(), expected[lost].year);
        ++lost;
    }
    EXPECT_EQ(lost, 5) << "one pick a call, only the club over the cap";

    // Once this year's draft is behind, the tables have moved on a year: the next table left
    // with a second-rounder is the draft two years on.
    ls.SetPhase(kPhaseBeforeTrainingCamp);
    manager.ForfeitPicksOverCap();
    EXPECT_EQ(ls.PickOwner(1, 1, club), LeagueState::kPickForfeited);
    EXPECT_EQ(ls.Transaction(5).PickYear(), 2006);
}

TEST(ContractDecisions, TheCutBeforeFreeAgencySparesWhomItShould) {
    AiLeague L;
    L.State().SetPhase(kPhaseBeforeFreeAgency);
    struct Before {
        int team, designation, round, experience, years;
    };
    std::map<int, Before> before;
    for (int i = 0; i < L.Players(); ++i) {
        PlayerRecord& p = L.P(i);
        if (p.Team() == kTeamFreeAgent) continue;
        p.SetDraftRound(i % 5);  // 0-4: some early picks among them
        p.SetDesignation(i % 23 == 0 ? 2 : 0);
        before[i] = {p.Team(), p.Designation(), p.DraftRound(), p.Experience(), p.ContractYears()};
    }
    const int user = L.State().UserTeam();
    CComputerManager(L.logic).AiReleaseBeforeFreeAgency();
    int released = 0;
    for (const auto& [i, b] : before) {
        const PlayerRecord& p = L.P(i);
        if (p.Team() == b.team) continue;
        ++released;
        EXPECT_NE(b.team, user) << i;
        EXPECT_EQ(b.designation, 0) << i;
        EXPECT_TRUE(b.round == 0 || b.round > 3) << i;
        EXPECT_GT(b.experience, 2) << i;
        EXPECT_EQ(p.Team(), kTeamFreeAgent) << i;
        EXPECT_EQ(p.Designation(), 1) << i << ": an unrestricted free agent";
        EXPECT_EQ(p.ContractYears(), 0) << i;
    }
    EXPECT_GT(released, 0);
}

TEST(ContractDecisions, FranchiseDesignations) {
    AiLeague L;
    L.State().SetPhase(kPhaseBeforeFreeAgency);
    L.State().SetSalaryCap(1500);  // room above 30 units for every club
    const int user = L.State().UserTeam();
    // Every club's two first linebackers are veterans whose contracts ran out.
    for (int t = 0; t < 32; ++t) {
        const std::vector<int> lbs = L.OnTeam(t, 14);
        for (size_t k = 0; k < 2; ++k) {
            PlayerRecord& p = L.P(lbs[k]);
            p.SetDesignation(1);
            p.SetExperience(6);
            p.SetContractYears(0);
            p.SetLoyalty(50);
            for (int y = 0; y < 7; ++y) p.SetSalary(y, 0), p.SetBonus(y, 0);
        }
    }
    // Paid as the five best-paid of his group.
    std::vector<int> pay;
    for (int i = 0; i < L.Players(); ++i)
        if (L.P(i).PositionGroup() == kGroupOLB && L.P(i).Salary(0) > 0) pay.push_back(L.P(i).Salary(0));
    std::sort(pay.rbegin(), pay.rend());
    const int top5 = (pay[0] + pay[1] + pay[2] + pay[3] + pay[4]) / 5;

    CComputerManager(L.logic).AiFranchiseDesignations();
    int designated = 0;
    std::vector<int> perTeam(32, 0);
    int firstTeam = 99, firstPay = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        if (p.Designation() != 2) continue;
        ++designated;
        ++perTeam[static_cast<size_t>(p.Team())];
        if (p.Team() < firstTeam) firstTeam = p.Team(), firstPay = p.Salary(0);
        EXPECT_NE(p.Team(), user);
        EXPECT_EQ(p.ContractYears(), 1);
        // Each one paid takes his place among the best-paid for the next club.
        EXPECT_GE(p.Salary(0), top5);
        EXPECT_EQ(p.Grudge(p.Team()), 2);
        EXPECT_LE(p.Loyalty(), 35);
    }
    EXPECT_GT(designated, 0) << "one chance in four for each club with room";
    EXPECT_EQ(firstPay, top5) << "the first club pays the league's five best-paid linebackers' average";
    EXPECT_LT(designated, 31);
    for (int t = 0; t < 32; ++t) EXPECT_LE(perTeam[static_cast<size_t>(t)], 1);
}

TEST(ContractDecisions, ReSigningsThreeAClubAndOnlyYoungPlayers) {
    AiLeague L;
    L.State().SetPhase(kPhasePreseason);
    L.blocks.settings->SetScoutsFillRoster(0);
    const int user = L.State().UserTeam();
    // Five players a club whose contracts ran out, one of them a veteran and one hurt for long.
    for (int t = 0; t < 32; ++t) {
        const std::vector<int> roster = L.OnTeam(t);
        for (int k = 0; k < 5; ++k) {
            PlayerRecord& p = L.P(roster[static_cast<size_t>(k) * 9]);
            p.SetContractYears(0);
            for (int y = 0; y < 7; ++y) p.SetSalary(y, 0), p.SetBonus(y, 0);
            p.SetDesignation(1);
            p.SetExperience(k == 0 ? 5 : 1 + k % 4);
            if (k == 1) p.SetWeeksOut(15);
        }
    }
    CComputerManager(L.logic).AiSignFreeAgents();
    std::vector<int> signedBy(32, 0);
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        if (e.Kind() == kTxnNone) continue;
        ASSERT_TRUE(e.Kind() == kTxnNewContract || e.Kind() == kTxnResignedUnrestricted) << e.Kind();
        ++signedBy[static_cast<size_t>(e.Team())];
    }
    for (int t = 0; t < 32; ++t) EXPECT_LE(signedBy[static_cast<size_t>(t)], 3) << "team " << t;
    EXPECT_EQ(signedBy[static_cast<size_t>(user)], 0) << "the user's scouts do not sign for him";
    int total = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        if (p.Designation() != 0 || p.YearLastContract() != L.State().Year()) continue;
        ++total;
        EXPECT_LT(p.Experience(), 5) << i;
        EXPECT_LT(p.WeeksOut(), 15) << i;
        EXPECT_GT(p.ContractYears(), 0) << i;
    }
    EXPECT_GT(total, 0);
    // The kind by experience: under four a new contract, four a re-signed free agent (the
    // fixture's last names are "Player" and the player's number).
    bool sawFour = false;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        if (e.Kind() == kTxnNone) break;
        const int p = std::stoi(e.LastName().substr(6)) - 1;
        EXPECT_EQ(e.Kind(), L.P(p).Experience() < 4 ? kTxnNewContract : kTxnResignedUnrestricted) << e.LastName();
        sawFour |= L.P(p).Experience() == 4;
    }
    EXPECT_TRUE(sawFour);
}

}  // namespace
