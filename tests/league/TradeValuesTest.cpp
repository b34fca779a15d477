/*
 * Checks what the league logic says a draft pick and a player are worth, and then how it rewrites
 * the contracts of computer teams. The tests fill the records of a RulesFixture by hand, and call
 * Bind after resizing one of its vectors and before asking the logic. A pick's price depends on
 * the phase and on whether a finished season exists, so the same pick number is priced again as
 * that state changes.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(TradeValues, PicksInAndOutOfTheDraft) {
    RulesFixture f;
    f.histories.assign(1, SeasonHistoryRecord{});
    f.Bind();
    for (int s = 0; s < 32; ++s) f.state->SetDraftOrder(0, s, s);
    f.state->SetPhase(kPhaseAmateurDraft);
    EXPECT_EQ(350000, f.logic.PickTradeValue(0));
    // Pick 105 is the sixth of round 2: the hundreds count rounds from 0 and the rest counts slots
    // from 0. Its value is 48000 - 3600 = 44400.
    EXPECT_EQ(48000 - 600 * 6, f.logic.PickTradeValue(105));
    EXPECT_EQ(static_cast<int>(150000 * 0.97), f.logic.PickTradeValue(1000));
    f.state->SetPhase(kPhaseRegularSeason);
    EXPECT_EQ(150000, f.logic.PickTradeValue(0));
    EXPECT_EQ(150000, f.logic.PickTradeValue(31)) << "no finished season: every pick of a round alike";

    // With a finished season the order is projected from its losses.
    f.histories.assign(2, SeasonHistoryRecord{});
    for (auto& h : f.histories) h.Clear();
    for (int r = 0; r < 32; ++r) {
        // Row r holds team r in column 0 and its losses in column 2. Only team 7 lost 16, so its
        // pick is projected first; the 31 teams tied on 3 losses are priced at slot 32, 100000 -
        // 32000 = 68000.
        f.histories[1].SetStandings(r, 0, r);
        f.histories[1].SetStandings(r, 2, r == 7 ? 16 : 3);
    }
    f.Bind();
    EXPECT_EQ(210000, f.logic.PickTradeValue(7)) << "most losses picks first";
    EXPECT_EQ(100000 - 1000 * 32, f.logic.PickTradeValue(0)) << "the other 31 share slot 32";
}

TEST(TradeValues, PlayerValueFromTheScoutedView) {
    RulesFixture f(1);
    PlayerRecord& p = f.P(0);
    p.SetTeam(2);
    p.SetPositionGroup(kGroupC);
    p.SetPosition(9);
    p.SetExperience(5);
    p.SetCurrentPositionExperience(100);
    p.SetHidden(2, 100);
    for (int w = 95; w <= 131; ++w) p[w] = 375;
    EXPECT_EQ(0, f.logic.PlayerTradeValue(2, 0)) << "a player rated 0 is worth nothing";
    for (int w = 95; w <= 131; ++w) p[w] = 600;
    const int good = f.logic.PlayerTradeValue(2, 0);
    EXPECT_GT(good, 0);
    f.state->SetMinimumSalaryUnit(0);
    p.SetSalary(0, 500);
    EXPECT_EQ(good, f.logic.PlayerTradeValue(2, 0)) << "no salary unit: salary counts as nothing";
}

TEST(TradeValues, RestructureComputerContracts) {
    RulesFixture f(2, 1);
    f.histories.assign(1, SeasonHistoryRecord{});
    f.histories[0].Clear();
    f.Bind();
    f.state->SetUserTeam(0);
    f.state->SetPhase(kPhaseFreeAgency);
    f.scouts[0].SetTeam(1);
    for (int w = 4; w <= 12; ++w) f.scouts[0][w] = 99;
    for (int i = 0; i < 2; ++i) {
        PlayerRecord& p = f.P(i);
        p.SetTeam(i);  // player 0 on the user's team
        p.SetPosition(1);
        p.SetPositionGroup(kGroupQB);
        p.SetExperience(4);
        p.SetCurrentPositionExperience(100);
        p.SetHidden(2, 100);
        p.SetBirthYear(f.state->Year() - 26);
        p.SetOverall(610);
        p.SetGamesStartedLastSeason(16);
        p.SetContractYears(2);
        p.SetPopularity(80);
        p.SetSalary(0, 600);
        for (int w = 95; w <= 131; ++w) p[w] = 610;
    }
    // Each quarterback refers to his own record by index. The vector is resized here, so Bind has
    // to follow before the logic runs.
    f.quarterbacks.assign(2, QuarterbackRecord{});
    for (int q = 0; q < 2; ++q) {
        f.quarterbacks[q].Clear();
        f.quarterbacks[q].SetStyle(2);
        for (int w = 0; w <= 12; ++w) f.quarterbacks[q][w] = 610;
        f.P(q).SetQuarterbackIndex(q);
    }
    f.Bind();
    f.Name(1, "Averylongfirstnamexx", "Averyveryverylonglastnamex");
    f.logic.RestructureComputerContracts();
    EXPECT_EQ(600, f.P(0).Salary(0)) << "the user's team is never restructured";
    const PlayerRecord& p = f.P(1);
    // Two contract years become four, with bonus money still in the fourth year and no salary in
    // the fifth. The checks after this one mean nothing without a new contract, hence the ASSERT.
    ASSERT_EQ(4, p.ContractYears());
    EXPECT_EQ(f.logic.MinSalary(4), p.Salary(0));
    EXPECT_EQ(f.state->Year(), p.YearLastContract());
    EXPECT_EQ(0, p.Salary(4));
    EXPECT_GT(p.Bonus(3), 0);
    const TransactionEntry& t = f.state->Transaction(0);
    EXPECT_EQ(kTxnRenegotiated, t.Kind());
    EXPECT_EQ(1, t.Team());
    // The transaction keeps shortened names: 26 letters of last name are cut to 19, and 20 of
    // first name to 17.
    EXPECT_EQ(19u, t.LastName().size());
    EXPECT_EQ(17u, t.FirstName().size());
    // The record was cleared above, so a positive word here was written by the restructuring.
    EXPECT_GT(f.histories[0][845 + 1], 0);
}
