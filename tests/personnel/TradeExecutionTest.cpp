// A trade made: picks of all three drafts and players change hands in order, each with its log
// entry and the draft year of the pick; a full log loses only the entries.
#include <gtest/gtest.h>

#include "TradeLeague.h"
#include "ai/ComputerTrades.h"

TEST(TradeExecution, PicksThenPlayersChangeHandsWithTheirLogEntries) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    const int user = L.kUser, opponent = L.kOpponent;
    const int mine = L.Under(user, 5)[0], theirs = L.Under(opponent, 2)[0];
    L.P(mine).SetBonus(0, 30);
    L.State().SetDeadMoney(user, 0, 0);
    const int none = -1;
    const int userPlayers[5] = {none, mine, none, none, none}, opponentPlayers[5] = {theirs, none, none, none, none};
    const int userPicks[5] = {1000 + 2 * 100 + user, none, 0 * 100 + user, none, none};
    const int opponentPicks[5] = {none, none, none, 2000 + 6 * 100 + opponent, none};
    L.dlg.MakeTradeMoves(userPlayers, opponentPlayers, userPicks, opponentPicks);

    EXPECT_EQ(L.State().PickOwner(1, 2, user), opponent);
    EXPECT_EQ(L.State().PickOwner(0, 0, user), opponent);
    EXPECT_EQ(L.State().PickOwner(2, 6, opponent), user);
    EXPECT_EQ(L.P(mine).Team(), opponent);
    EXPECT_EQ(L.P(theirs).Team(), user);
    EXPECT_EQ(L.State().DeadMoney(user, 0), 30);
    // In the preseason the coming draft is next year's.
    const int year = L.State().Year();
    struct Entry {
        int kind, team, otherTeam, roundOrGroup, year;
    } expected[] = {
        {kTxnTradePick, opponent, user, 3, year + 2}, {kTxnTradePick, opponent, user, 1, year + 1},
        {kTxnTradePick, user, opponent, 7, year + 3}, {kTxnTradePlayer, opponent, user, 5, 0},
        {kTxnTradePlayer, user, opponent, 2, 0},
    };
    for (int i = 0; i < 5; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        const Entry& x = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.Kind(), x.kind);
        EXPECT_EQ(e.Team(), x.team);
        EXPECT_EQ(e.OtherTeam(), x.otherTeam);
        if (x.kind == kTxnTradePick) {
            EXPECT_EQ(e.PickRound(), x.roundOrGroup);
            EXPECT_EQ(e.PickYear(), x.year);
        } else {
            EXPECT_EQ(e.Group(), x.roundOrGroup);
        }
    }
    EXPECT_EQ(L.State().Transaction(5).Kind(), kTxnNone);
}

TEST(TradeExecution, AFullLogStillLetsTheTradeHappen) {
    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    for (int i = 0; i < LeagueState::kTransactions; ++i) L.State().Transaction(i).SetKind(kTxnReleased);
    const int mine = L.Under(L.kUser, 5)[0];
    const int players[5] = {mine, -1, -1, -1, -1}, none[5] = {-1, -1, -1, -1, -1};
    const int picks[5] = {L.kUser, -1, -1, -1, -1};
    L.dlg.MakeTradeMoves(players, none, picks, none);
    EXPECT_EQ(L.P(mine).Team(), L.kOpponent);
    EXPECT_EQ(L.State().PickOwner(0, 0, L.kUser), L.kOpponent);
    EXPECT_EQ(L.Entries(kTxnTradePlayer) + L.Entries(kTxnTradePick), 0);
}

// One rule names a draft's year on every screen and in the log: the coming draft is this
// league year's from the staff hiring after the season's end until the draft is done.
TEST(TradeExecution, TheYearOfADraft) {
    const auto owned = LeagueState::Create();
    LeagueState& state = *owned;
    state.SetYear(2010);
    struct Case {
        int phase, coming;
    } cases[] = {
        {kPhasePreseason, 2011},          {kPhaseRegularSeason, 2011},        {kPhaseAfterDeadline, 2011},
        {kPhaseEndSeason, 2011},          {kPhaseStaffHiring, 2010},          {kPhaseBeforeFreeAgency, 2010},
        {kPhaseFreeAgency, 2010},         {kPhaseBeforeAmateurDraft, 2010},   {kPhaseAmateurDraft, 2010},
        {kPhaseBeforeTrainingCamp, 2011}, {kPhaseBeforeExpansionDraft, 2010},
    };
    for (const Case& c : cases) {
        state.SetPhase(c.phase);
        for (int ahead = 0; ahead < 3; ++ahead)
            EXPECT_EQ(CComputerTrades::PickYear(state, ahead), c.coming + ahead) << c.phase << "/" << ahead;
    }
}
