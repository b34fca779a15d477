// How the opposing general manager weighs the draft picks of an offer: the values of the user's
// picks summed less those of his own, the balance divided by 100, then 50 off for each pick the
// user gives beyond the first. Those points count in full in the talent test and a third in the
// strength test, and each test refuses an offer that only matches his reluctance. The user gives
// picks only, for a player worth nothing to either test, so that the picks alone decide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TradeLeague.h"
#include "ai/ComputerManager.h"

namespace {

using Verdict = CTradeDlg::Verdict;

struct PickOf {
    int ahead, round, team;  // round 1-7; team t picks (t + 1)-th in the coming draft
};

// The league in the amateur draft, team t picking (t + 1)-th, and the opponent's makeweight: a
// player he values at nothing whose leaving changes nothing on his depth chart.
struct PicksLeague : TradeLeague {
    int makeweight = -1;

    PicksLeague() {
        if (!ok) return;
        State().SetPhase(kPhaseAmateurDraft);
        for (int s = 0; s < 32; ++s) State().SetDraftOrder(0, s, s);
        makeweight = Plain(OpponentsLeast());
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) P(makeweight)[w] = 375;
    }

    Verdict Offer(const std::vector<PickOf>& user, const std::vector<PickOf>& opponent, int reluctance,
                  bool withMakeweight = true) {
        std::vector<int> given, taken;
        for (const PickOf& p : user) given.push_back(Owned(p, kUser));
        if (withMakeweight) taken.push_back(makeweight);
        for (const PickOf& p : opponent) taken.push_back(Owned(p, kOpponent));
        State().SetRequiredTradeValue(kOpponent, reluctance);
        return Judge(given, taken);
    }

private:
    int Owned(const PickOf& p, int owner) {
        State().SetPickOwner(p.ahead, p.round - 1, p.team, owner);
        return Pick(p.ahead, p.round - 1, p.team);
    }
};

// Values in the draft, by slot s: round 4 17000 - 110 s, round 5 13000 - 95 s, round 6
// 9500 - 83 s, round 7 6500 - 83 s; later drafts by the round: round 7 6500 less 3 % (6305) a
// year ahead, less 4 % (6240) two years ahead.
PickOf Seventh(int team) { return {0, 7, team}; }  // a seventh-round pick of the coming draft

std::string Describe(const Verdict& v) { return v.accepted ? "accepted" : v.title + ": " + v.text; }

}  // namespace

TEST(TradePicks, ThePointsOfOneTwoAndSeveralPicksAtBothTests) {
    PicksLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    const int none[5] = {-1, -1, -1, -1, -1}, leaving[5] = {L.makeweight, -1, -1, -1, -1};
    ASSERT_EQ(L.Logic().PlayerTradeValue(L.kOpponent, L.makeweight), 0);
    ASSERT_EQ(CComputerManager(L.Logic()).PlayerValueToTeam(L.kOpponent, none, leaving), 0);

    struct Case {
        const char* what;
        std::vector<PickOf> user, opponent;
        int points;  // P, the talent test's figure
        int strength;  // P / 3, the strength test's
    } cases[] = {
        {"one pick (6168)", {Seventh(3)}, {}, 61, 20},
        {"one pick of the next draft, by its round (6305)", {{1, 7, 3}}, {}, 63, 21},
        {"one pick two drafts ahead (6240)", {{2, 7, 3}}, {}, 62, 20},
        {"a fourth-round pick (16560)", {{0, 4, 3}}, {}, 165, 55},
        {"two picks, summed before the division (5670 + 5587)", {Seventh(9), Seventh(10)}, {}, 62, 20},
        {"two picks of the next draft (2 x 6305)", {{1, 7, 3}, {1, 7, 4}}, {}, 76, 25},
        {"three picks, 50 off for each beyond the first (6168 + 5670 + 5587)",
         {Seventh(3), Seventh(9), Seventh(10)},
         {},
         74,
         24},
        {"picks of three drafts (6168 + 6305 + 6240)", {Seventh(3), {1, 7, 3}, {2, 7, 3}}, {}, 87, 29},
        {"five picks (6417 + 6334 + 6251 + 6168 + 6085)",
         {Seventh(0), Seventh(1), Seventh(2), Seventh(3), Seventh(4)},
         {},
         112,
         37},
        {"the opponent's pick comes off before the division (9168 - 5587)", {{0, 6, 3}}, {Seventh(10)}, 35, 11},
        {"the opponent's picks earn no discount (12620 - 5670 - 5587)", {{0, 5, 3}}, {Seventh(9), Seventh(10)}, 13, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The strength test passes an offer by a third of the points and no more, the talent test
        // by the points in full.
        const std::string refused = "Trade Rejected: ";
        const struct {
            int reluctance;
            std::string verdict;
        } probes[] = {
            {c.strength - 1, "accepted"},
            {c.strength, refused + CTradeDlg::ShortfallMessage(true, 0, true)},
            {c.points - 1, refused + CTradeDlg::ShortfallMessage(true, c.points - 1 - c.strength, true)},
            {c.points, refused + CTradeDlg::ShortfallMessage(false, 0, true)},
        };
        for (const auto& p : probes)
            EXPECT_EQ(Describe(L.Offer(c.user, c.opponent, p.reluctance)), p.verdict) << "reluctance " << p.reluctance;
    }
}

TEST(TradePicks, PicksWorthNextToNothingOrLess) {
    PicksLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    const std::string rejected = "Trade Rejected: ";
    const std::string noValue =
        "Offer Rejected: Your opponent is unwilling to trade draft picks without adding value to the trade.";
    struct Case {
        const char* what;
        std::vector<PickOf> user, opponent;
        int reluctance;
        bool withMakeweight;
        std::string verdict;
    } cases[] = {
        // A point is a draft choice: the draft texts.
        {"one point (6168 - 6002), refused by strength",
         {Seventh(3)},
         {Seventh(5)},
         0,
         true,
         rejected + CTradeDlg::ShortfallMessage(true, 0, true)},
        {"one point (6168 - 6002), refused by talent",
         {Seventh(3)},
         {Seventh(5)},
         1,
         true,
         rejected + CTradeDlg::ShortfallMessage(false, 0, true)},
        // Below a point the picks count as nothing: the talent texts.
        {"no point (6085 - 6002)",
         {Seventh(4)},
         {Seventh(5)},
         0,
         true,
         rejected + CTradeDlg::ShortfallMessage(false, 0, false)},
        {"a second pick's discount outweighs the balance (6168 + 6085 - 9002: 32 - 50)",
         {Seventh(3), Seventh(4)},
         {{0, 6, 5}},
         0,
         true,
         rejected + CTradeDlg::ShortfallMessage(false, 18, false)},
        // Picks for picks need only be worth more, at any reluctance he still talks at.
        {"picks only, worth more by 83", {Seventh(4)}, {Seventh(5)}, 200, false, "accepted"},
        {"picks only, worth as much (6305 each)", {{1, 7, 3}}, {{1, 7, 5}}, 0, false, noValue},
        {"picks for a player, worth as much", {{1, 7, 3}}, {{1, 7, 5}}, 0, true, noValue},
        {"picks for a player, worth less by 166", {Seventh(4)}, {Seventh(2)}, 0, true, noValue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(L.Offer(c.user, c.opponent, c.reluctance, c.withMakeweight)), c.verdict) << c.what;
}
