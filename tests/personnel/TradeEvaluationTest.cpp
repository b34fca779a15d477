// The opposing general manager's judgment of an offer: the order of the checks, each check at
// its boundary, the picks-only and mailed offers, the shortfall messages and the draft points.
#include <gtest/gtest.h>

#include <functional>

#include "TradeLeague.h"

namespace {

using Verdict = CTradeDlg::Verdict;

// The refusals are compared letter by letter with what the dialog says, so any change of wording
// there has to be made here as well.
const char* const kFanFavourite = "Your opponent is unwilling to trade away a fan favorite. Attendence would suffer.";
const char* const kDeadMoney =
    "Your opponent is unwilling to trade away a player who would cost a lot in dead cap money in future seasons.";
const char* const kDamaged = "Your opponent is unwilling to trade for damaged goods.";
const char* const kJustSigned = "Your opponent is unwilling to trade for someone you just signed.";
const char* const kBackLoaded =
    "Your opponent is unwilling to trade for a player with this type of back-loaded contract.";
const char* const kFrustrated =
    "This particular general manager is frustrated with your refusal to follow through trade offers you've made in "
    "the past. Please wait at least a season before contacting this team again.";
const char* const kUserCap = "You would exceed your salary cap if you made this trade.";
const char* const kOpponentCap = "Your oppponent would exceed the salary cap if he made this trade.";
const char* const kRookieRoom = "Your opponent needs to leave salary cap room to sign players in the amateur draft.";
// Tests also compare this constant and the next by address to tell ownership refusals from the
// rest, so case tables must use the constants and not retyped texts.
const char* const kNotYours = "Please don't try to trick the league by trading players or draft picks you don't own.";
const char* const kNotTheirs =
    "Please don't try to trick the league by trading for players or draft picks your opponent doesn't own.";
// This text and the next are those for the smallest shortfall of each value test, which includes a
// shortfall of 0.
const char* const kClosestTalent =
    "You're extremely close to a fair offer in terms of talent. Your opponent wants just a little more in return.";
const char* const kClosestStrength =
    "You've made a fair offer, and you're very close to making a deal. Your opponent is concerned about the overall "
    "effect of the trade on his team.";

// A trade the opponent takes as it stands: the user's most valuable player (to the opponent) and
// his first-round pick for the opponent's least valuable player.
struct Baseline : TradeLeague {
    // Items of the offer: players go by their index, picks by a number that starts after the last
    // player. All stay -1 when the league could not be set up.
    int mine = -1, theirs = -1, pick = -1;
    Baseline() {
        // Without a league there is nobody to choose from; each test then stops at
        // REQUIRE_TRADE_LEAGUE.
        if (!ok) return;
        mine = Plain(UsersBest());
        theirs = Plain(OpponentsLeast());
        pick = Pick(0, 0, kUser);
    }
    // Judged afresh at each call, so a test can change a record and ask again. The user's items
    // come first, the opponent's second.
    Verdict Offer() { return Judge({mine, pick}, {theirs}); }
};

}  // namespace

// Starts from an offer that is accepted and changes one thing at a time, mostly in pairs on either
// side of a limit, so a refusal can only come from that change.
TEST(TradeEvaluation, EachRuleAtItsBoundary) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    // If the plain offer were refused, the refusals below would prove nothing.
    ASSERT_TRUE(L.Offer().accepted) << L.Offer().text;
    // Salaries and bonuses count in $10,000, so adding 1 to a multiple of unit is the smallest
    // step past a limit.
    const int unit = L.Unit(), year = L.State().Year();
    struct Case {
        const char* what;
        // Works on the shared league; the loop below undoes what it did.
        std::function<void(Baseline&)> change;
        const char* refusal;  // nullptr: still accepted
    } cases[] = {
        {"popularity 79", [](Baseline& b) { b.P(b.theirs).SetPopularity(79); }, nullptr},
        {"popularity 80", [](Baseline& b) { b.P(b.theirs).SetPopularity(80); }, kFanFavourite},
        {"later bonus shares of 12 units",
         [unit](Baseline& b) { b.P(b.theirs).SetBonus(1, 7 * unit), b.P(b.theirs).SetBonus(6, 5 * unit); }, nullptr},
        {"later bonus shares of 12 units and $10,000",
         [unit](Baseline& b) { b.P(b.theirs).SetBonus(1, 7 * unit), b.P(b.theirs).SetBonus(6, 5 * unit + 1); },
         kDeadMoney},
        {"this year's bonus share does not count", [unit](Baseline& b) { b.P(b.theirs).SetBonus(0, 40 * unit); },
         nullptr},
        {"out 3 weeks", [](Baseline& b) { b.P(b.mine).SetWeeksOut(3); }, nullptr},
        {"out 4 weeks", [](Baseline& b) { b.P(b.mine).SetWeeksOut(4); }, kDamaged},
        {"inactive", [](Baseline& b) { b.P(b.mine).SetRosterStatus(kRosterInactive); }, nullptr},
        {"suspended", [](Baseline& b) { b.P(b.mine).SetRosterStatus(kRosterSuspended); }, kDamaged},
        {"reluctance 200", [](Baseline& b) { b.State().SetRequiredTradeValue(b.kOpponent, 200); }, nullptr},
        {"reluctance 201", [](Baseline& b) { b.State().SetRequiredTradeValue(b.kOpponent, 201); }, kFrustrated},
        {"signed and joined this year",
         [year](Baseline& b) { b.P(b.mine).SetYearLastContract(year), b.P(b.mine).SetYearJoined(year); }, kJustSigned},
        {"joined this year by trade after signing",
         [year](Baseline& b) { b.P(b.mine).SetYearLastContract(0), b.P(b.mine).SetYearJoined(year); }, nullptr},
        {"signed this year with the old team",
         [year](Baseline& b) { b.P(b.mine).SetYearLastContract(year), b.P(b.mine).SetYearJoined(year - 1); }, nullptr},
        {"a rise above 3 times from 8 units",
         [unit](Baseline& b) { b.P(b.mine).SetSalary(0, 8 * unit), b.P(b.mine).SetSalary(1, 24 * unit + 1); }, nullptr},
        {"a rise above 3 times from 8 units and $10,000",
         [unit](Baseline& b) {
             // The limit of 3 times applies only to a salary above 8 units, so the first year is
             // set one step over that and the second one step over its triple. In the case before,
             // a first year of exactly 8 units escapes it.
             b.P(b.mine).SetSalary(0, 8 * unit + 1), b.P(b.mine).SetSalary(1, 3 * (8 * unit + 1) + 1);
         },
         kBackLoaded},
        {"a rise above 7 times from a small salary",
         [](Baseline& b) { b.P(b.mine).SetSalary(0, 10), b.P(b.mine).SetSalary(1, 71); }, kBackLoaded},
        {"a rise to 7 times from a small salary",
         [](Baseline& b) { b.P(b.mine).SetSalary(0, 10), b.P(b.mine).SetSalary(1, 70); }, nullptr},
    };
    for (const Case& c : cases) {
        // Copies of both players, taken before the change, so that one case does not leak into the
        // next.
        const PlayerRecord mine = L.P(L.mine), theirs = L.P(L.theirs);
        c.change(L);
        const Verdict v = L.Offer();
        // Put back only after the verdict is in. The reluctance is league state and not part of
        // either player, so it is reset separately.
        L.P(L.mine) = mine, L.P(L.theirs) = theirs;
        L.State().SetRequiredTradeValue(L.kOpponent, 0);
        if (c.refusal) {
            EXPECT_FALSE(v.accepted) << c.what;
            EXPECT_EQ(v.text, c.refusal) << c.what;
            EXPECT_EQ(v.title, "Trade Rejected") << c.what;
        } else {
            EXPECT_TRUE(v.accepted) << c.what << ": " << v.text;
        }
    }
}

// An empty side is reported first, then ownership, and only then the other rules. The reluctance
// of 300 would refuse every offer, so any other text shows a check that came before it.
TEST(TradeEvaluation, OwnershipComesAfterBothSidesAndBeforeEverythingElse) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    L.State().SetRequiredTradeValue(L.kOpponent, 300);  // would refuse anything that got that far
    // With no contract years left he is no longer the user's to trade, even though his team is
    // unchanged.
    const int released = L.Under(L.kUser, 2)[0];
    L.P(released).SetContractYears(0);
    // The arguments are draft year, round and team, the first two counted from 0: a second-round
    // pick of this draft and a third-round pick of the next.
    const int used = L.Pick(0, 1, L.kUser), forfeited = L.Pick(1, 2, L.kOpponent);
    // Owner values outside the team range 0 to 31 mark a pick nobody can trade: 99 for a used one
    // here, 89 for a forfeited one below.
    L.State().SetPickOwner(0, 1, L.kUser, 99);
    L.State().SetPickOwner(1, 2, L.kOpponent, 89);
    struct Case {
        const char* what;
        std::vector<int> user, opponent;
        const char* text;
    } cases[] = {
        {"nothing from the opponent",
         {released},
         {},
         "Both teams must give up players and/or draft choices in a trade."},
        {"nothing from the user", {}, {L.theirs}, "Both teams must give up players and/or draft choices in a trade."},
        {"a used pick", {L.mine, used}, {L.theirs}, kNotYours},
        {"a player without a contract", {released}, {L.theirs}, kNotYours},
        {"the opponent's player", {L.theirs}, {L.theirs}, kNotYours},
        {"a forfeited pick of the opponent's", {L.mine}, {forfeited}, kNotTheirs},
        {"the user's player from the opponent", {L.mine}, {L.mine}, kNotTheirs},
        {"owned by both", {L.mine}, {L.theirs}, kFrustrated},
    };
    for (const Case& c : cases) {
        const Verdict v = L.Judge(c.user, c.opponent);
        EXPECT_EQ(v.text, c.text) << c.what;
        // Compares addresses, not letters; that works because the table holds these same
        // constants. The flag must be set for the two ownership refusals and stay clear for an
        // empty side or a reluctant opponent.
        EXPECT_EQ(v.notOwned, c.text == kNotYours || c.text == kNotTheirs) << c.what;
    }
    // Every row is read: the player slots keep their row positions.
    L.State().SetRequiredTradeValue(L.kOpponent, 0);
    // The pick sits in row 0 and the player in row 1. Player slot 0 therefore stays -1 and slot 1
    // holds the player, while the pick goes to the first pick slot with the player count taken
    // off.
    L.Judge({L.pick, L.mine}, {L.theirs});
    EXPECT_EQ(L.dlg.m_anUserItems[0], -1);
    EXPECT_EQ(L.dlg.m_anUserItems[1], L.mine);
    EXPECT_EQ(L.dlg.m_anUserPicks[0], L.pick - L.Players());
}

// A team over the cap may still trade as long as its room does not shrink. Each side is put over
// in turn and then made to take on one unit more than it gives.
TEST(TradeEvaluation, ACapMayStayBrokenButNotGetWorse) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    // Equal salaries: the swap leaves both rooms as they are.
    L.P(L.mine).SetSalary(0, 400);
    L.P(L.theirs).SetSalary(0, 400);
    const std::vector<int> user = {L.mine, L.pick}, opponent = {L.theirs};
    for (int side = 0; side < 2; ++side) {
        const int team = side == 0 ? L.kUser : L.kOpponent;
        const int taker = side == 0 ? L.theirs : L.mine;  // the player the team takes on
        // Dead money equal to the present room would bring the room to 0, and 50 more brings it to
        // -50.
        L.State().SetDeadMoney(team, 0, L.Logic().CapRoom(team) + 50);  // 50 units over
        EXPECT_TRUE(L.Judge(user, opponent).accepted) << side << ": " << L.Judge(user, opponent).text;
        // Taking on 401 for 400 moves the room from -50 to -51, which is enough for a refusal.
        L.P(taker).SetSalary(0, 401);
        EXPECT_EQ(L.Judge(user, opponent).text, side == 0 ? kUserCap : kOpponentCap) << side;
        // Salary and dead money are both put back before the other side's turn, or its result
        // would mix two broken caps.
        L.P(taker).SetSalary(0, 400);
        L.State().SetDeadMoney(team, 0, 0);
    }
}

TEST(TradeEvaluation, TheOpponentKeepsRoomForItsRookiesDuringFreeAgencyAndTheDraft) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    L.P(L.mine).SetSalary(0, 400);
    L.P(L.theirs).SetSalary(0, 399);  // the opponent's room falls by one unit
    // After the team come the five players it gives and then the five it gets, with -1 for an
    // empty slot. The result already includes the unit lost by taking 400 for 399.
    const int after = L.Logic().CapRoomAfterTrade(L.kOpponent, L.theirs, -1, -1, -1, -1, L.mine, -1, -1, -1, -1);
    const int none[5] = {-1, -1, -1, -1, -1};
    int gets[5] = {-1, -1, -1, -1, -1};
    // The pick goes in slot 1 because Offer() lists it second, after the player.
    gets[1] = L.pick - L.Players();
    // The points must include the pick the opponent is about to receive, since a further
    // first-round choice needs cap room too.
    const int points = L.dlg.DraftPointsAfterTrade(L.kOpponent, none, gets);
    // Leave the opponent exactly the room its rookies need after the trade, then one unit less.
    L.State().SetDeadMoney(L.kOpponent, 0, after - points * L.Unit());
    // With the room equal to the need, even the two phases that apply the rule must accept.
    for (int phase : {kPhasePreseason, kPhaseFreeAgency, kPhaseAmateurDraft}) {
        L.State().SetPhase(phase);
        EXPECT_TRUE(L.Offer().accepted) << phase << ": " << L.Offer().text;
    }
    // One more unit of dead money leaves the room one short of the need. It is still above zero,
    // so the ordinary cap rule has no say and only the rookie rule can refuse.
    L.State().SetDeadMoney(L.kOpponent, 0, after - points * L.Unit() + 1);
    // The same shortage is ignored in phases outside free agency and the draft.
    for (int phase : {kPhasePreseason, kPhaseBeforeTrainingCamp, kPhaseRegularSeason}) {
        L.State().SetPhase(phase);
        EXPECT_TRUE(L.Offer().accepted) << phase;
    }
    for (int phase : {kPhaseFreeAgency, kPhaseAmateurDraft}) {
        L.State().SetPhase(phase);
        EXPECT_EQ(L.Offer().text, kRookieRoom) << phase;
    }
}

// A margin has to be above the required value, not just equal to it. With a margin of 50, a
// required value of 50 is refused with a shortfall of 0, and 49 is accepted.
TEST(TradeEvaluation, TheValueTestsRefuseAnOfferThatOnlyMatchesTheReluctance) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    // Player for player, no picks: the talent margin is the difference of the two values to the
    // opponent, the strength margin the change of its depth.
    CComputerManager manager(L.Logic());
    bool talentChecked = false, strengthChecked = false;
    // Position group 1, the quarterbacks, is left out because a rule of its own would refuse
    // before the value tests.
    auto anyButQuarterbacks = [&](int team) {
        std::vector<int> out;
        for (int g = 2; g <= 16; ++g)
            for (int i : L.Under(team, g)) out.push_back(i);
        return out;
    };
    for (int mine : anyButQuarterbacks(L.kUser)) {
        for (int theirs : anyButQuarterbacks(L.kOpponent)) {
            // This leaves only the inner loop; the outer one goes on, but each further pass ends
            // here at once.
            if (talentChecked && strengthChecked) break;
            // Has to come before the values are read, so that the margins are worked out on the
            // same records the dialog will judge.
            L.Plain(mine), L.Plain(theirs);
            const int talent =
                L.Logic().PlayerTradeValue(L.kOpponent, mine) - L.Logic().PlayerTradeValue(L.kOpponent, theirs);
            const int in[5] = {mine, -1, -1, -1, -1}, out[5] = {theirs, -1, -1, -1, -1};
            // The players the team gets come first, those it gives second.
            const int strength = manager.PlayerValueToTeam(L.kOpponent, in, out);
            // A player worth less than 1 to the opponent is refused for his salary, which would
            // hide the value tests.
            if (L.Logic().PlayerTradeValue(L.kOpponent, mine) < 1) continue;
            // The margin is kept to 200 because a higher required value brings the frustrated
            // refusal instead. Strength must be above talent, so that the strength test passes and
            // the text can only be about talent.
            if (!talentChecked && talent >= 1 && talent <= 200 && strength > talent) {
                L.State().SetRequiredTradeValue(L.kOpponent, talent);
                EXPECT_EQ(L.Judge({mine}, {theirs}).text, kClosestTalent);
                // One less puts both margins above the required value, so the same pair is now
                // accepted.
                L.State().SetRequiredTradeValue(L.kOpponent, talent - 1);
                EXPECT_TRUE(L.Judge({mine}, {theirs}).accepted);
                talentChecked = true;
            }
            // The mirror case: talent is above strength, so only the strength test can fail.
            if (!strengthChecked && strength >= 1 && strength <= 200 && talent > strength) {
                L.State().SetRequiredTradeValue(L.kOpponent, strength);
                EXPECT_EQ(L.Judge({mine}, {theirs}).text, kClosestStrength);
                L.State().SetRequiredTradeValue(L.kOpponent, strength - 1);
                EXPECT_TRUE(L.Judge({mine}, {theirs}).accepted);
                strengthChecked = true;
            }
        }
    }
    // The pairs are searched for, not built, so a league without a fitting one must fail here and
    // not pass without having checked anything.
    EXPECT_TRUE(talentChecked && strengthChecked) << "no pair of the kind in this league";
}

// The cases stand on both sides of each limit. Talent shortfalls change wording at 50, 100, 200
// and 500, strength shortfalls at 40 and 80. The third value picks between the two wordings within
// a band.
TEST(TradeEvaluation, ShortfallBands) {
    struct Case {
        bool strength;
        long long shortfall;
        bool draft;
        const char* starts;
    } cases[] = {
        {false, 0, false, "You're extremely close to a fair offer in terms"},
        {false, 49, true, "You're extremely close to a fair offer. Your"},
        {false, 50, false, "You're very close to a fair offer in terms"},
        {false, 99, true, "You're very close to a fair offer. Your"},
        {false, 100, false, "You're close to a fair offer in terms"},
        {false, 199, true, "You're close to a fair offer. Your"},
        {false, 200, false, "You're not very close"},
        {false, 499, true, "You're not all that close"},
        {false, 500, false, "This trade does not bring enough talent"},
        {false, 100000, true, "You'll need to provide much more"},
        {true, 39, false, "You've made a fair offer, and you're very close to making a deal. Your opponent is"},
        {true, 39, true, "You've made a fair offer, and you're very close to making a deal. Your opponent would"},
        {true, 40, false, "You've made a fair offer, and you're close to making a deal. Your opponent needs a"},
        {true, 79, true, "You've made a fair offer, and you're close to making a deal. Your opponent needs another"},
        {true, 80, false,
         "The quality of your offer is very good, but you're not close to a deal right now. Your "
         "opponent wants"},
        {true, 80, true,
         "The quality of your offer is very good, but you're not close to a deal right now. Your "
         "opponent is concerned"},
    };
    for (const Case& c : cases) {
        const std::string text = CTradeDlg::ShortfallMessage(c.strength, c.shortfall, c.draft);
        // Only the opening words are compared, just long enough to tell both the band and the
        // wording.
        EXPECT_EQ(text.substr(0, strlen(c.starts)), c.starts) << c.strength << " " << c.shortfall << " " << c.draft;
    }
}

// With picks alone on both sides the required value plays no part; the picks received must simply
// be worth more than those given.
TEST(TradeEvaluation, PicksOnlyTradesNeedValueButNoMargin) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    // The highest value that does not yet count as frustrated. If picks-only offers were held to a
    // margin, it would show here.
    L.State().SetRequiredTradeValue(L.kOpponent, 200);
    const int userFirst = L.Pick(0, 0, L.kUser), userLast = L.Pick(0, 6, L.kUser);
    const int theirFirst = L.Pick(0, 0, L.kOpponent), theirLast = L.Pick(0, 6, L.kOpponent);
    EXPECT_TRUE(L.Judge({userFirst}, {theirLast}).accepted);
    const Verdict even = L.Judge({userFirst}, {theirFirst});
    // The pick functions count picks from 0, so the player count is taken off the item number.
    const int balance =
        L.Logic().PickTradeValue(userFirst - L.Players()) - L.Logic().PickTradeValue(theirFirst - L.Players());
    // Which of the two first-round picks is worth more depends on the league, so the refusal is
    // expected only when the opponent gains nothing; a balance of 0 is refused too.
    if (balance <= 0) {
        EXPECT_EQ(even.title, "Offer Rejected");
    }
    const Verdict worse = L.Judge({userLast}, {theirFirst});
    EXPECT_EQ(worse.title, "Offer Rejected");
    EXPECT_EQ(worse.text, "Your opponent is unwilling to trade draft picks without adding value to the trade.");
    // With a player given the picks need not add value; the value tests judge it, by talent.
    L.State().SetRequiredTradeValue(L.kOpponent, 0);
    const int weakest = L.Plain(L.Under(L.kUser, 9)[0]);
    const Verdict v = L.Judge({weakest}, {theirFirst});
    // The player may or may not be worth the pick, so only the title is fixed: it must not be the
    // one used for picks-only refusals.
    EXPECT_NE(v.title, "Offer Rejected");
    if (!v.accepted && v.title == "Trade Rejected") {
        // The wording without "draft choice" shows that the talent form of the message was chosen.
        EXPECT_EQ(v.text.find("draft choice"), std::string::npos) << v.text;
    }
}

TEST(TradeEvaluation, SalariesWorthNothingAreNamed) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    std::vector<int> worthless;
    // Takes the first two of the user's players under contract that the opponent values below 1.
    // Quarterbacks are passed over.
    for (int i = 0; i < L.Players() && worthless.size() < 2; ++i)
        if (L.P(i).Team() == L.kUser && L.P(i).ContractYears() > 0 && L.P(i).PositionGroup() != kGroupQB &&
            L.Logic().PlayerTradeValue(L.kOpponent, i) < 1)
            worthless.push_back(L.Plain(i));
    // Both are needed for the singular and the plural text, and the lines below index them.
    ASSERT_EQ(worthless.size(), 2u);
    const std::string first = L.dlg.PlayerListName(worthless[0]), second = L.dlg.PlayerListName(worthless[1]);
    EXPECT_EQ(L.Judge({worthless[0], L.pick}, {L.theirs}).text,
              "Your opponent is unwilling to take on the salary of the following player: " + first + ".");
    // Names follow the rows of the offer, not the player indexes, which is why the second man
    // found comes first. The valuable player between them is not named.
    EXPECT_EQ(
        L.Judge({worthless[1], L.mine, worthless[0]}, {L.theirs}).text,
        "Your opponent is unwilling to take on the salary of the following players: " + second + ", " + first + ".");
}

TEST(TradeEvaluation, TheOpponentsQuarterbacksGoOnlyForBetterOnes) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    // Picks a team's highest-rated quarterback, by present or future rating. Both teams are rated
    // through the opponent's scouts, because it is the opponent who compares them. On a tie the
    // first one found stays.
    auto best = [&](int team, bool future) {
        int pick = -1, rating = 0;
        for (int q : L.Under(team, 1)) {
            const int r =
                future ? L.Logic().ScoutedFutureRating(L.kOpponent, q) : L.Logic().ScoutedRating(L.kOpponent, q);
            if (pick < 0 || r > rating) pick = q, rating = r;
        }
        return pick;
    };
    const int theirs = L.Plain(best(L.kOpponent, true));
    // The rule is tried on a quarterback rated at least 40; with a weaker one the test stops here.
    ASSERT_GT(L.Logic().ScoutedFutureRating(L.kOpponent, theirs), 39);
    // No quarterback is asked for in the user's name here, only his best player and a first-round
    // pick, and that must not be enough.
    const Verdict v = L.Judge({L.mine, L.pick}, {theirs});
    // Unless the user's best quarterback is better still, the opponent keeps his.
    const int mineQb = L.Plain(best(L.kUser, true));
    // An equal rating does not count as better, so the refusal is then still expected.
    const bool better =
        L.Logic().ScoutedFutureRating(L.kOpponent, mineQb) > L.Logic().ScoutedFutureRating(L.kOpponent, theirs);
    EXPECT_EQ(v.text,
              "Your opponent is unwilling to trade away its best quarterback without receiving a comparable "
              "quarterback in return.");
    const Verdict swap = L.Judge({mineQb, L.pick}, {theirs});
    // Checks only whether this one refusal appears. A better quarterback lifts it, but the offer
    // may still fail on another rule.
    EXPECT_EQ(swap.text ==
                  "Your opponent is unwilling to trade away its best quarterback without receiving a comparable "
                  "quarterback in return.",
              !better);
}

TEST(TradeEvaluation, AMailedOfferIsHeldToOwnershipReluctanceAndCapsOnly) {
    Baseline L;
    REQUIRE_TRADE_LEAGUE(L);
    // Marks the offer as one that came from the opponent by mail.
    L.dlg.m_bIncomingOffer = true;
    // The value and roster rules no longer apply: the offer is the opponent's own.
    L.State().SetRequiredTradeValue(L.kOpponent, 200);
    // Six weeks out and a popularity of 95 are both past the limits of 4 and 80 that would refuse
    // an offer made by the user.
    L.P(L.mine).SetWeeksOut(6);
    L.P(L.theirs).SetPopularity(95);
    EXPECT_TRUE(L.Judge({L.mine}, {L.theirs}).accepted);
    L.State().SetRequiredTradeValue(L.kOpponent, 201);
    EXPECT_EQ(L.Judge({L.mine}, {L.theirs}).text, kFrustrated);
    L.State().SetRequiredTradeValue(L.kOpponent, 0);
    L.P(L.theirs).SetSalary(0, L.P(L.mine).Salary(0) + 10);
    // This uses up the user's room exactly. Taking on 10 units more than he gives then puts him 10
    // over the cap.
    L.State().SetDeadMoney(L.kUser, 0, L.Logic().CapRoom(L.kUser));
    EXPECT_EQ(L.Judge({L.mine}, {L.theirs}).text, kUserCap);
    // The offered player now belongs to the user while the cap is still broken, so the answer also
    // shows that ownership is checked before the cap.
    L.P(L.theirs).SetTeam(L.kUser);
    const Verdict gone = L.Judge({L.mine}, {L.theirs});
    EXPECT_EQ(gone.text, kNotTheirs);
    EXPECT_TRUE(gone.notOwned);
}

// The slot matters in the first two rounds: from 14 points down to 5 in round 1, and 4 or 3 in
// round 2. Round 3 is a flat 2 points, and from round 4 on a pick counts 1.
TEST(TradeEvaluation, DraftPointsByRoundAndSlot) {
    struct Case {
        int round, slot, points;
    } cases[] = {{1, 1, 14}, {1, 3, 14}, {1, 4, 10}, {1, 5, 10}, {1, 6, 8},  {1, 9, 8},
                 {1, 10, 7}, {1, 14, 7}, {1, 15, 6}, {1, 19, 6}, {1, 20, 5}, {1, 32, 5},
                 {2, 15, 4}, {2, 16, 3}, {3, 1, 2},  {3, 32, 2}, {4, 1, 1},  {7, 32, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CLeagueLogic::PickPointsAt(c.round, c.slot), c.points) << c.round << "/" << c.slot;

    TradeLeague L;
    REQUIRE_TRADE_LEAGUE(L);
    // Team 5 picks first in every round; team 9 twentieth.
    for (int s = 0; s < 32; ++s) L.State().SetDraftOrder(0, s, (s + 5) % 32);
    // Every team holds its own picks in all seven rounds, so each team's total depends only on its
    // slot.
    for (int r = 0; r < 7; ++r)
        for (int t = 0; t < 32; ++t) L.State().SetPickOwner(0, r, t, t);
    const int none[5] = {-1, -1, -1, -1, -1};
    // Picking first in each round gives 14, 4 and 2 for rounds 1 to 3 and 1 for each of the last
    // four, 24 in all.
    const int own = 14 + 4 + 2 + 4 * 1;
    EXPECT_EQ(L.dlg.DraftPointsAfterTrade(5, none, none), own);
    EXPECT_EQ(L.dlg.DraftCapPoints(5), own);
    // A pick number is draft year times 1000, round times 100, plus the team it came from, with
    // year and round counted from 0.
    const int gives[5] = {0 * 100 + 5, -1, -1, -1, -1};  // the first pick of the draft
    // The second pick received belongs to next year's draft, so it adds nothing to this year's
    // points.
    const int receives[5] = {1 * 100 + 24, 1000 + 0 * 100 + 24, -1, -1, -1};  // team 24's second-round pick (slot 20)
    // 24 less the 14 of the first pick, plus 3 for a second-round pick at slot 20, makes 13.
    EXPECT_EQ(L.dlg.DraftPointsAfterTrade(5, gives, receives), own - 14 + 3);
    // A team missing from the order costs a pick at slot 20.
    L.State().SetDraftOrder(0, 0, 31);
    EXPECT_EQ(L.dlg.PickCapCost(0 * 100 + 5), 5);
}
