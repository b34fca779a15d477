// What a traded player's signing bonus leaves behind with the team that gives him up: this
// season's share as dead money and as bonus money charged this season, the later shares as next
// season's dead money only while he has more than one contract year, and nothing of it with him.
#include <gtest/gtest.h>

#include "TradeLeague.h"

namespace {

struct DeadMoneyCase {
    const char* name;
    int years;  // contract years left
    int shares[7];  // bonus shares of the contract years
    int now, next;  // the giving team's dead money added this season and next
};

}  // namespace

TEST(TradeDeadMoney, TheGivingTeamKeepsTheBonus) {
    const DeadMoneyCase cases[] = {
        {"one year left", 1, {30, 20, 0, 0, 0, 0, 0}, 30, 0},
        {"two years left", 2, {30, 20, 0, 0, 0, 0, 0}, 30, 20},
        {"seven years left", 7, {30, 11, 12, 13, 14, 15, 16}, 30, 11 + 12 + 13 + 14 + 15 + 16},
        {"no bonus", 3, {0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const DeadMoneyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TradeLeague L;
        REQUIRE_TRADE_LEAGUE(L);
        const int user = L.kUser, opponent = L.kOpponent;
        const int mine = L.Plain(L.Under(user, 5)[0]), theirs = L.Plain(L.Under(opponent, 5)[0]);
        PlayerRecord& p = L.P(mine);
        p.SetContractYears(c.years);
        for (int k = 0; k < 7; ++k) p.SetSalary(k, k < c.years ? 100 + k : 0), p.SetBonus(k, c.shares[k]);
        p.SetAttitude(4);
        ASSERT_GT(L.B().counts->SeasonHistories(), 0);
        SeasonHistoryRecord& season = L.B().histories[0];
        const int deadNow = L.State().DeadMoney(user, 0), deadNext = L.State().DeadMoney(user, 1);
        const int charged = season.BonusCharged(user), chargedThem = season.BonusCharged(opponent);
        const int theirDeadNow = L.State().DeadMoney(opponent, 0), theirDeadNext = L.State().DeadMoney(opponent, 1);

        const int none = -1;
        const int userPlayers[5] = {mine, none, none, none, none}, opponentPlayers[5] = {theirs, none, none, none, none};
        const int noPicks[5] = {none, none, none, none, none};
        L.dlg.MakeTradeMoves(userPlayers, opponentPlayers, noPicks, noPicks);

        EXPECT_EQ(deadNow + c.now, L.State().DeadMoney(user, 0));
        EXPECT_EQ(deadNext + c.next, L.State().DeadMoney(user, 1));
        EXPECT_EQ(charged + c.now, season.BonusCharged(user));
        EXPECT_EQ(chargedThem, season.BonusCharged(opponent)) << "the bonus is charged to the team that paid it";
        EXPECT_EQ(theirDeadNow, L.State().DeadMoney(opponent, 0)) << "their player had no bonus";
        EXPECT_EQ(theirDeadNext, L.State().DeadMoney(opponent, 1));
        EXPECT_EQ(opponent, p.Team());
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(0, p.Bonus(k)) << "year " << k + 1;
            EXPECT_EQ(k < c.years ? 100 + k : 0, p.Salary(k)) << "year " << k + 1;
        }
        EXPECT_EQ(c.years, p.ContractYears());
        EXPECT_EQ(L.State().Year(), p.YearJoined());
        EXPECT_EQ(0, p.YearLastContract());
        EXPECT_EQ(0, p.Attitude());
    }
}
