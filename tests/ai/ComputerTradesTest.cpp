// Computer trades: who a club offers and asks for, a club's test of a trade, the moves and their
// log entries, the offers mailed to the user and the trade rounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "AiFixture.h"
#include "ai/ComputerTrades.h"

namespace {

// League for the trade tests. It adds what the bare fixture lacks for trading: an owner for each
// pick of the coming draft, and a named city per club. Tests change its records directly and then
// build a CComputerTrades over the same logic.
struct TradeLeague : AiLeague {
    TradeLeague() {
        // Each club holds its own picks of every round; slot s belongs to club s.
        for (int r = 0; r < 7; ++r)
            for (int s = 0; s < 32; ++s) {
                State().SetDraftOrder(r, s, s);
                State().SetPickOwner(0, r, s, s);
            }
        // City t goes to club t and is called "Town t", so a test can work out a letter's sender
        // from the club number. Attach comes last, once the city tables, the count and the clubs'
        // cities are filled in.
        blocks.cities.assign(32, CityRecord{});
        blocks.cityNames.assign(32, CityNameSlot{});
        for (int c = 0; c < 32; ++c) blocks.cityNames[c].Set(("Town " + std::to_string(c)).c_str());
        blocks.settings->SetCityCount(32);
        for (int t = 0; t < 32; ++t) Team(t).SetCity(t);
        logic.Attach(blocks);
    }
    CComputerTrades Trades() { return CComputerTrades(logic); }
    // The club's tradable players of a group, best first by the asking club's scouts.
    std::vector<int> Ranked(int viewer, int team, int group) {
        // Value is the present plus the future rating as the viewer's scouts see them, so two
        // viewers may rank the same group differently. Untradable players are left out, which
        // means a ranking taken after injuries is shorter: take it before hurting anybody. The
        // stable sort leaves equals in OnTeam order.
        std::vector<int> out;
        CComputerTrades trades(logic);
        for (int i : OnTeam(team, group))
            if (trades.Tradable(i, team)) out.push_back(i);
        auto value = [&](int i) { return logic.ScoutedRating(viewer, i) + logic.ScoutedFutureRating(viewer, i); };
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return value(a) > value(b); });
        return out;
    }
    int Entries(int kind) const {
        int n = 0;
        for (int i = 0; i < LeagueState::kTransactions; ++i) n += blocks.state->Transaction(i).Kind() == kind;
        return n;
    }
};

}  // namespace

// Each case changes one thing about the same player of club 3, and reset puts back the contract,
// health and later bonus shares first, so no case inherits the one before.
TEST(ComputerTrades, WhoIsTradable) {
    TradeLeague L;
    const int p = L.OnTeam(3, 5)[0];
    auto reset = [&] {
        L.P(p).SetTeam(3);
        L.P(p).SetContractYears(2);
        L.P(p).SetDesignation(0);
        L.P(p).SetWeeksOut(0);
        for (int k = 1; k < 7; ++k) L.P(p).SetBonus(k, 0);
    };
    // The bonus limit is on the sum of shares 1 to 6: 200 + 49 = 249 passes and 200 + 50 = 250
    // does not. Share 0 is left out of the sum, so even 900 there does no harm.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool tradable;
    } cases[] = {
        {"as he is", [] {}, true},
        {"contract run out", [&] { L.P(p).SetContractYears(0); }, false},
        {"contract expired", [&] { L.P(p).SetDesignation(kDesignationExpired); }, false},
        {"hurt a week", [&] { L.P(p).SetWeeksOut(1); }, false},
        {"later shares of 249", [&] { L.P(p).SetBonus(1, 200), L.P(p).SetBonus(6, 49); }, true},
        {"later shares of 250", [&] { L.P(p).SetBonus(1, 200), L.P(p).SetBonus(6, 50); }, false},
        {"this year's share alone", [&] { L.P(p).SetBonus(0, 900); }, true},
    };
    for (const Case& c : cases) {
        reset();
        c.change();
        EXPECT_EQ(L.Trades().Tradable(p, 3), c.tradable) << c.what;
        EXPECT_FALSE(L.Trades().Tradable(p, 4)) << c.what;  // never another club's
    }
}

// Finds which group the club chose from, ranks that group by the club's own scouts and checks the
// choice against the rank. It then takes healthy players away until nobody can be spared.
TEST(ComputerTrades, TheSurplusPlayerIsTheOneAtTheDepthCount) {
    TradeLeague L;
    const int team = 5;
    const int first = L.Trades().ChooseTradeSurplusPlayer(team);
    ASSERT_NE(first, CComputerTrades::kNone);
    const int group = L.P(first).PositionGroup();
    const int depth = CComputerTrades::DepthCount(group);
    ASSERT_NE(group, 9);
    ASSERT_NE(group, 10);
    std::vector<int> ranked = L.Ranked(team, team, group);
    ASSERT_GE(static_cast<int>(ranked.size()), depth);
    // The depth count starts at one and the ranking at zero, so a depth of 3 means ranked[2], the
    // last man the group needs.
    EXPECT_EQ(first, ranked[static_cast<size_t>(depth - 1)]);
    // Hurt players still count in the group's strength but cannot be traded: with exactly the
    // depth count left the weakest of them goes, with one fewer nobody.
    for (size_t k = static_cast<size_t>(depth); k < ranked.size(); ++k) L.P(ranked[k]).SetWeeksOut(2);
    EXPECT_EQ(L.Trades().ChooseTradeSurplusPlayer(team), ranked[static_cast<size_t>(depth - 1)]);
    // Hurting the best man leaves depth - 1 healthy players in the group. The answer is then
    // kNone, not a weaker player or somebody from another group.
    L.P(ranked[0]).SetWeeksOut(2);
    EXPECT_EQ(L.Trades().ChooseTradeSurplusPlayer(team), CComputerTrades::kNone);
}

// Club 4 asks club 9 for a quarterback, so the ranking is by club 4's scouts. An injury to the
// third changes nothing; once the second is hurt too, the healthy best one is still not offered as
// a target.
TEST(ComputerTrades, TheTargetIsThePartnersSecondQuarterbackNeverItsBest) {
    TradeLeague L;
    std::vector<int> ranked = L.Ranked(4, 9, 1);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(L.Trades().ChooseTradeTarget(4, 1, 9), ranked[1]);
    L.P(ranked[2]).SetWeeksOut(1);
    EXPECT_EQ(L.Trades().ChooseTradeTarget(4, 1, 9), ranked[1]);
    L.P(ranked[1]).SetWeeksOut(1);
    EXPECT_EQ(L.Trades().ChooseTradeTarget(4, 1, 9), CComputerTrades::kNone);
}

TEST(ComputerTrades, AClubsTestOfATrade) {
    TradeLeague L;
    L.State().SetSalaryCap(3000);  // room enough for any swap
    const int out = L.OnTeam(3, 2)[0], in = L.OnTeam(8, 2)[0];
    CComputerTrades trades = L.Trades();
    // The answer for the untouched pair is kept, whatever it is, as long as it is not a refusal on
    // terms. A case marked -1 must give this same answer, so a change that should not matter is
    // caught if it does.
    const int baseline = trades.CheckTradeForTeam(3, out, in, -1, -1, 0);
    ASSERT_NE(baseline, CComputerTrades::kRefusedOnTerms);
    const int year = L.State().Year();
    // The limits are tried on both sides of the edge: popularity 79 and 80, 5 and 6 weeks out. A
    // fresh signing needs both the contract year and the joining year to be this year; MovePlayer
    // sets the contract year to 0, so a player who came by trade does not count as one.
    struct Case {
        const char* what;
        std::function<void(PlayerRecord&)> change;
        int result;  // -1: the baseline
    } cases[] = {
        {"popularity 79", [](PlayerRecord& p) { p.SetPopularity(79); }, -1},
        {"a fan favourite of 80", [](PlayerRecord& p) { p.SetPopularity(80); }, CComputerTrades::kRefusedOnTerms},
        {"out 5 weeks", [](PlayerRecord& p) { p.SetWeeksOut(5); }, -1},
        {"out 6 weeks", [](PlayerRecord& p) { p.SetWeeksOut(6); }, CComputerTrades::kRefusedOnTerms},
        {"signed this year", [&](PlayerRecord& p) { p.SetYearLastContract(year), p.SetYearJoined(year); },
         CComputerTrades::kRefusedOnTerms},
        {"signed this year, came by trade", [&](PlayerRecord& p) { p.SetYearLastContract(0), p.SetYearJoined(year); },
         -1},
        {"signed this year with his old club",
         [&](PlayerRecord& p) { p.SetYearLastContract(year), p.SetYearJoined(year - 1); }, -1},
    };
    // The same cases run on the leaving and then the arriving player, since the club applies these
    // terms to both.
    for (int side = 0; side < 2; ++side) {
        const int player = side == 0 ? out : in;
        for (const Case& c : cases) {
            // P gives access to the league's own record, so the whole record is copied and put
            // back after the check. Otherwise one refusal would carry over into the next case.
            const PlayerRecord saved = L.P(player);
            c.change(L.P(player));
            EXPECT_EQ(trades.CheckTradeForTeam(3, out, in, -1, -1, 0), c.result < 0 ? baseline : c.result)
                << c.what << (side == 0 ? " (leaving)" : " (arriving)");
            L.P(player) = saved;
        }
    }
}

TEST(ComputerTrades, TheBestQuarterbackStaysAndTheCapAndRookieReserveHold) {
    TradeLeague L;
    L.State().SetSalaryCap(3000);
    CComputerTrades trades = L.Trades();
    // The best is judged by club 3's own scouts, and the first one found wins a tie. The trade
    // must fail on value with the last argument at 0 and at 1.
    int best = -1, bestRating = -1;
    for (int i : L.OnTeam(3, 1))
        if (L.logic.ScoutedRating(3, i) > bestRating) best = i, bestRating = L.logic.ScoutedRating(3, i);
    const int in = L.OnTeam(8, 1)[0];
    EXPECT_EQ(trades.CheckTradeForTeam(3, best, in, -1, -1, 0), CComputerTrades::kRefusedOnValue);
    EXPECT_EQ(trades.CheckTradeForTeam(3, best, in, -1, -1, 1), CComputerTrades::kRefusedOnValue);

    // Cap: a club with no room left refuses to take on a salary.
    const int out = L.OnTeam(3, 2)[0], arriving = L.OnTeam(8, 2)[0];
    L.P(arriving).SetSalary(0, L.P(out).Salary(0) + 100);
    const int room = L.logic.CapRoomAfterTrade(3, out, -1, -1, -1, -1, arriving, -1, -1, -1, -1);
    // One cap unit is taken as ten units of room. With a room of 1234, (1234 + 9) / 10 = 124, so
    // the cap drops by 123 and 4 is left; a room that starts positive always ends between 1 and
    // 10.
    L.State().SetSalaryCap(3000 - (room + 9) / 10 + 1);  // room now a few thousand dollars
    const int left = L.logic.CapRoomAfterTrade(3, out, -1, -1, -1, -1, arriving, -1, -1, -1, -1);
    ASSERT_GE(left, 0);
    ASSERT_LT(left, 25);
    // The trade passes on terms with this sliver of room, which shows the reserve is not counted
    // in the present phase. The same trade is then asked again under other phases.
    const int open = trades.CheckTradeForTeam(3, out, arriving, -1, -1, 0);
    EXPECT_NE(open, CComputerTrades::kRefusedOnTerms);
    // The rookie reserve counts only while free agency or the draft run.
    L.State().SetPhase(kPhaseFreeAgency);
    EXPECT_EQ(trades.CheckTradeForTeam(3, out, arriving, -1, -1, 0), CComputerTrades::kRefusedOnTerms);
    L.State().SetPhase(kPhaseBeforeTrainingCamp);
    EXPECT_EQ(trades.CheckTradeForTeam(3, out, arriving, -1, -1, 0), open);
    // Two cap units are 20 units of room, more than the 10 at most that were left. The phase does
    // not count the reserve, so this refusal comes from the cap alone.
    L.State().SetSalaryCap(L.State().SalaryCap() - 2);  // $200,000 less: short
    EXPECT_EQ(trades.CheckTradeForTeam(3, out, arriving, -1, -1, 0), CComputerTrades::kRefusedOnTerms);
}

TEST(ComputerTrades, MovingAPlayerChargesHisBonusesToTheGivingClub) {
    // A share of a later year without a contract year to carry it (left by an earlier contract)
    // goes to next season's dead money only while more than one year is left.
    struct Case {
        int years;
        // Share 0 goes to this year's dead money. With four years left the later shares 11 + 12 +
        // 13 = 36 go to next year's; with one year left the stray 8 is charged nowhere.
        int bonus[7];
        int deadNow, deadNext;  // added to the giving club's dead money
    } cases[] = {
        {1, {30, 0, 8, 0, 0, 0, 0}, 30, 0},
        {2, {30, 11, 0, 0, 0, 0, 0}, 30, 11},
        {4, {30, 11, 12, 13, 0, 0, 0}, 30, 36},
        {2, {0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new league for each case keeps the dead money and the log apart, so the move is entry
        // 0 every time.
        TradeLeague L;
        const int p = L.OnTeam(6, 4)[0];
        PlayerRecord& player = L.P(p);
        player.SetContractYears(c.years);
        for (int k = 0; k < 7; ++k) player.SetBonus(k, c.bonus[k]);
        // Attitude and last contract year start away from zero so that their reset by the move can
        // be seen.
        player.SetAttitude(7);
        player.SetYearLastContract(2003);
        const int salary = player.Salary(0);
        // Dead money starts at 5 and 7 to show that the move adds to it: the four-year case ends
        // at 35 and 43.
        L.State().SetDeadMoney(6, 0, 5);
        L.State().SetDeadMoney(6, 1, 7);
        L.Trades().MovePlayer(p, 6, 11);
        SCOPED_TRACE(c.years);
        EXPECT_EQ(player.Team(), 11);
        EXPECT_EQ(L.State().DeadMoney(6, 0), 5 + c.deadNow);
        EXPECT_EQ(L.State().DeadMoney(6, 1), 7 + c.deadNext);
        // The season history takes this year's charge alone, 30 and not 66 in the four-year case.
        EXPECT_EQ(L.blocks.histories[0].BonusCharged(6), c.deadNow);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(player.Bonus(k), 0) << k;
        EXPECT_EQ(player.Salary(0), salary);
        EXPECT_EQ(player.ContractYears(), c.years);
        EXPECT_EQ(player.YearJoined(), L.State().Year());
        EXPECT_EQ(player.YearLastContract(), 0);
        EXPECT_EQ(player.Attitude(), 0);
        EXPECT_GE(player.UniformNumber(), 1);
        for (int mate : L.OnTeam(11))
            if (mate != p) {
                EXPECT_NE(L.P(mate).UniformNumber(), player.UniformNumber()) << mate;
            }
        // The log names the receiving club as Team and the giving club as OtherTeam.
        const TransactionEntry& e = L.State().Transaction(0);
        EXPECT_EQ(e.Kind(), kTxnTradePlayer);
        EXPECT_EQ(e.Team(), 11);
        EXPECT_EQ(e.OtherTeam(), 6);
        EXPECT_EQ(e.Group(), 4);
        EXPECT_EQ(e.LastName(), L.blocks.lastNames[p].c_str());
    }
}

TEST(ComputerTrades, ATradedPickIsLoggedForTheComingDraft) {
    // The coming draft is this year's during free agency and the draft itself, and next year's in
    // preseason and again before training camp, when this year's draft is over.
    struct Case {
        int phase, yearsOn;
    } cases[] = {{kPhasePreseason, 1}, {kPhaseFreeAgency, 0}, {kPhaseAmateurDraft, 0}, {kPhaseBeforeTrainingCamp, 1}};
    for (const Case& c : cases) {
        TradeLeague L;
        L.State().SetPhase(c.phase);
        // A pick code is round times 100 plus slot, both from zero: 217 is round index 2, slot 17.
        // The owner table uses the same index, while the log shows the round as 3.
        L.Trades().MovePick(2 * 100 + 17, 17, 4);  // club 17's own third-round pick
        EXPECT_EQ(L.State().PickOwner(0, 2, 17), 4);
        const TransactionEntry& e = L.State().Transaction(0);
        EXPECT_EQ(e.Kind(), kTxnTradePick);
        EXPECT_EQ(e.PickRound(), 3);
        EXPECT_EQ(e.PickYear(), L.State().Year() + c.yearsOn) << c.phase;
        EXPECT_EQ(e.Team(), 4);
        EXPECT_EQ(e.OtherTeam(), 17);
    }
}

TEST(ComputerTrades, OffersToTheUserComeByMailOncePerClubAndPlayer) {
    TradeLeague L;
    const int user = L.State().UserTeam();
    CComputerTrades trades = L.Trades();
    int from = -1;
    // Stops at the first club that answers 0. That answer alone does not prove a letter went out,
    // since the blocked repeats below return 0 too; the mail count decides.
    for (int t = 1; t < 32 && from < 0; ++t)
        if (trades.ProposeTrade(t, user, 0, 1) == 0) from = t;
    ASSERT_GE(from, 0) << "no club had an offer for the user";
    ASSERT_EQ(L.State().MailCount(), 1);
    // A copy, so the checks on it still see the letter as sent.
    const MailSlot m = L.State().Mail(0);
    const int want = m.values[4];
    ASSERT_GE(want, 0);
    EXPECT_EQ(L.P(want).Team(), user);
    EXPECT_EQ(m.sender, "Town " + std::to_string(from));
    EXPECT_EQ(m.subject, "Trade Offer");
    EXPECT_EQ(m.caption, "View Trade");
    EXPECT_EQ(m.body,
              std::string("We are interested in trading for ") + L.blocks.firstNames[want].c_str() + " " +
                  L.blocks.lastNames[want].c_str() +
                  ".\r\n\r\nPlease click the View Trade button to see the offer and respond.\r\n");
    EXPECT_EQ(m.values[0], 0);
    EXPECT_EQ(m.values[1], 1);  // the Action button opens the trade screen
    EXPECT_EQ(m.values[2], 1);  // a trade offer
    EXPECT_EQ(m.values[3], from);
    // The items: a player of the club, or the player count plus a pick code of a pick it owns.
    const int players = L.Players();
    ASSERT_GE(m.values[5], 0);
    for (int v : {m.values[5], m.values[6]}) {
        if (v < 0) continue;
        if (v < players) {
            EXPECT_EQ(L.P(v).Team(), from);
        } else {
            // Taking off the player count gives back the pick code: players + 217 stands for round
            // index 2, slot 17.
            const int code = v - players;
            EXPECT_EQ(L.State().PickOwner(0, code / 100, code % 100), from) << code;
        }
    }
    // No second offer from that club, nor for that player from another, while this one waits.
    EXPECT_EQ(trades.ProposeTrade(from, user, 0, 1), 0);
    EXPECT_EQ(L.State().MailCount(), 1);
    // The letter still carries the club's number in value 3, so changing the wanted player does
    // not let the club write again.
    L.State().SetMailValue(0, 4, 31 - from);
    EXPECT_EQ(trades.ProposeTrade(from, user, 0, 1), 0);
    EXPECT_EQ(L.State().MailCount(), 1);
    // With -1 as its first item the letter no longer counts as a waiting offer, and the club may
    // send another.
    L.State().SetMailValue(0, 5, -1);
    EXPECT_EQ(trades.ProposeTrade(from, user, 0, 1), 0);
    EXPECT_EQ(L.State().MailCount(), 2);
    // Nothing moved: the user decides on the trade screen.
    EXPECT_EQ(L.P(want).Team(), user);
    EXPECT_EQ(L.Entries(kTxnTradePlayer) + L.Entries(kTxnTradePick), 0);
}

TEST(ComputerTrades, TradeRoundsLeaveTheUsersClubAloneAndEveryMoveLogged) {
    TradeLeague L;
    L.NewGameSetUp();
    L.logic.ClearMail();
    // Clubs are noted before the rounds and compared afterwards, so a player who moves twice
    // counts once, and one who returns not at all. The log holds each move, hence at least as many
    // entries as moved players.
    std::vector<int> teamOf(static_cast<size_t>(L.Players()));
    for (int i = 0; i < L.Players(); ++i) teamOf[static_cast<size_t>(i)] = L.P(i).Team();
    L.Trades().RunTradeRounds(5, 5);
    int moved = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const int before = teamOf[static_cast<size_t>(i)], after = L.P(i).Team();
        if (before == after) continue;
        ++moved;
        EXPECT_NE(before, 0) << i;
        EXPECT_NE(after, 0) << i;
        EXPECT_TRUE(L.P(i).OnTeam()) << i;
    }
    EXPECT_GT(moved, 0);
    EXPECT_GE(L.Entries(kTxnTradePlayer), moved);
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        if (e.Kind() != kTxnTradePlayer && e.Kind() != kTxnTradePick) continue;
        // Club 0 is the user's: it may appear on neither side of a logged trade, whether of a
        // player or a pick.
        EXPECT_NE(e.Team(), 0);
        EXPECT_NE(e.OtherTeam(), 0);
        EXPECT_NE(e.Team(), e.OtherTeam());
    }
    EXPECT_GT(L.State().MailCount(), 0);  // offers to the user wait in his inbox
    EXPECT_LE(L.State().MailCount(), 5);
}

TEST(ComputerTrades, AClubWithoutAQuarterbackTradesForOne) {
    TradeLeague L;
    L.NewGameSetUp();
    for (int i : L.OnTeam(6, 1)) L.P(i).SetTeam(kTeamFreeAgent);
    // Taken after club 6's quarterbacks were let go, so their release is not mistaken for a trade.
    std::vector<int> teamOf(static_cast<size_t>(L.Players()));
    for (int i = 0; i < L.Players(); ++i) teamOf[static_cast<size_t>(i)] = L.P(i).Team();
    L.Trades().AiQuarterbackTrades();
    int got = 0;
    for (int i = 0; i < L.Players(); ++i) {
        if (L.P(i).Team() == teamOf[static_cast<size_t>(i)]) continue;
        // Adds 1 for a quarterback who arrived at club 6. Other players may change clubs in the
        // same deals and are not counted.
        got += L.P(i).Team() == 6 && L.P(i).PositionGroup() == kGroupQB;
    }
    EXPECT_EQ(got, 1);
}
