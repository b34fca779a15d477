// The user's contract offer: the validity checks with their messages, the agent's answer at
// the 80 per cent line, the free-agency judgement by difficulty, what an accepted contract and a
// pending offer write, and the New Offer parser.
#include <gtest/gtest.h>

#include <functional>

#include "ContractLeague.h"

namespace {

using Check = CContractOffer::Check;
using L = ContractLeague;

// ---- the validity checks, in the order they run -----------------------------------------------

struct CheckCase {
    // Streamed into every expectation of the shared loop, so a failure tells which case it came
    // from.
    const char* name;
    std::function<int(L&)> player;  // sets the league up, returns the player offered to
    // MakeOffer fills entries missing at the end with zero, so {0, 100} is one season at 100 with
    // no bonus and no incentive. One unit is $10,000.
    std::vector<int> offer;  // bonus, salaries of seasons 1-7, incentive
    Check check;
    // Compared whole with the last message shown, so the amounts worked into the text are checked
    // along with the wording.
    const char* text;
    const char* title;
};

// Each case spoils one thing and expects the refusal for it. Because the checks run in a fixed
// order and the first failure answers, a case has to pass every check before its own; a new one
// needs amounts and a player that do so.
TEST(ContractOfferChecks, EachRefusalNamesItsReason) {
    const CheckCase cases[] = {
        {"a contract ending before the current one",
         [](L& f) {
             const int p = f.Add(L::kUser, 5, 6);
             // Five seasons are left and three are offered. The offered 500 is well above the
             // present 100, so the length alone is at fault.
             f.P(p).SetContractYears(5);
             for (int k = 0; k < 5; ++k) f.P(p).SetSalary(k, 100);
             return p;
         },
         {0, 500, 500, 500},
         Check::kShortening,
         "Renegotiation may not be used to shorten the length of a contract",
         "Offer Rejected"},
        {"complaints about playing time",
         [](L& f) {
             const int p = f.Add(L::kUser, 5, 6);
             // The attitude is the one thing changed on an ordinary player of the user's team, so
             // the refusal comes from it and not from the offer.
             f.P(p).SetAttitude(5);
             return p;
         },
         {0, 100},
         Check::kComplaints,
         "Due to complaints about playing time, my client is unwilling to sign with your team",
         "Offer Rejected"},
        {"a grudge against the user's team",
         [](L& f) {
             const int p = f.Add(kTeamFreeAgent, 5, 6);
             // Grudges are kept by team. Three is enough for a refusal, while a grudge of 2 still
             // lets the agent accept, as the third round of DecliningAgreedTermsBuildsAGrudge
             // shows.
             f.P(p).SetGrudge(L::kUser, 3);
             return p;
         },
         {0, 100},
         Check::kInjustices,
         "Due to past injustices, my client is unwilling to sign with your team",
         "Offer Rejected"},
        {"signed this year",
         [](L& f) {
             const int p = f.Add(L::kUser, 5, 6);
             // The same year as the league's. Add writes 2003 for a player on a team, which keeps
             // the other renegotiation cases clear of this check.
             f.P(p).SetYearLastContract(2005);
             return p;
         },
         {0, 100},
         Check::kJustSigned,
         "My client just signed a contract this year. It's too early to renegotiate.",
         "Offer Rejected"},
        {"a free agent during the season",
         [](L& f) {
             // The phase is what makes two seasons too many: before training camp, the salary cut
             // case gets past this check with an offer just as long.
             f.State().SetPhase(kPhaseRegularSeason);
             return f.Add(kTeamFreeAgent, 5, 6);
         },
         {0, 100, 100},
         Check::kOneYearOnly,
         "Once the season is underway, my client refuses to sign more than a one-year deal. He wants to prove he's "
         "worth more.",
         "Offer Rejected"},
        {"no cap room",
         [](L& f) {
             // The cap is 7,500 units. This salary and the 30 each of the league's two starting
             // clients make 7,360, which leaves 140, so an offer of 150 is 10 too much.
             f.P(f.Add(L::kUser, 1, 8)).SetSalary(0, 7300);
             return f.Add(kTeamFreeAgent, 5, 6);
         },
         {0, 150},
         Check::kNoCapRoom,
         "This contract would cost $1,500,000 under the salary cap. You don't have enough cap room to make that offer.",
         "Invalid Contract Offer"},
        {"no cap room, hardly any left",
         [](L& f) {
             // Here 7,460 of the 7,500 units are taken and 40 are left. The message then carries
             // its second sentence, about releasing veterans, which the case with 140 left does
             // not get.
             f.P(f.Add(L::kUser, 1, 8)).SetSalary(0, 7400);
             return f.Add(kTeamFreeAgent, 5, 6);
         },
         {0, 99},
         Check::kNoCapRoom,
         "This contract would cost $990,000 under the salary cap. You don't have enough cap room to make that offer. "
         "You might need to release some expensive veterans to make room for a full roster.",
         "Invalid Contract Offer"},
        {"the room kept for the draft",
         [](L& f) {
             // The reserve belongs to this phase, and the user's team must both hold the slot in
             // the draft order and own the pick. $3,500,000 is 14 times the minimum salary of
             // $250,000.
             f.State().SetPhase(kPhaseBeforeAmateurDraft);
             f.State().SetDraftOrder(0, 0, L::kUser);  // the first overall pick: 14 points
             f.State().SetPickOwner(0, 0, L::kUser, L::kUser);
             // The payroll of 7,060 leaves 440, so the offer of 200 fits under the cap itself.
             // With 350 held back for the draft only 90 remain, and that is what refuses it.
             f.P(f.Add(L::kUser, 1, 8)).SetSalary(0, 7000);
             return f.Add(kTeamFreeAgent, 5, 6);
         },
         {0, 200},
         Check::kDraftReserve,
         "You need to leave $3,500,000 in room under the salary cap for players you acquire in the amateur draft. This "
         "contract would cost $2,000,000 under the salary cap.",
         "Invalid Contract Offer"},
        {"no first season",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 6); },
         {100, 0, 100},
         Check::kNoFirstSeason,
         "You must offer my client a valid salary for the first season.",
         "Invalid Contract Offer"},
        {"seasons 1, 2 and 4",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 6); },
         {0, 100, 100, 0, 100},
         Check::kSkippedYear,
         "You can not skip years when offering my client a salary.",
         "Invalid Contract Offer"},
        {"a salary cut",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 6); },
         {0, 100, 90},
         Check::kSalaryCut,
         "While there's nothing wrong with getting more money up front in the form of a bonus, league rules prohibit "
         "signing a contract that includes a salary cut from one year to the next.",
         "Offer Rejected"},
        {"extreme back-loading",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 6); },
         {0, 201, 1207},
         Check::kExtremeBackLoading,
         "While there's nothing wrong with getting more money up front in the form of a bonus, league rules prohibit "
         "signing a contract that includes extreme back-loading.",
         "Offer Rejected"},
        {"a rookie's second season below the minimum",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 0); },
         {0, 5, 24},
         Check::kBelowMinimum,
         "You must offer my client a salary of at least the league minimum of $250,000 for rookies for the second year "
         "of the contract.",
         "Invalid Contract Offer"},
        {"three years at a backup's pay",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 0); },
         {0, 10, 25, 32},
         Check::kTooLong,
         "My client is reluctant to sign more than a two-year deal at this salary level.",
         "Offer Rejected"},
        {"a voidable year in a two-year deal",
         [](L& f) { return f.Add(kTeamFreeAgent, 5, 6); },
         {0, 100, 100, 0, 0, 0, 0, 0, 8},
         Check::kVoidableNeedsThree,
         "You must offer at least a three-year deal in order to include a voidable year incentive.",
         "Offer Rejected"},
    };
    // The later cases sit close to their limits. Six times a first season of 201 is 1,206, so
    // 1,207 is one unit past the back-loading rule. For the rookie, 24 in the second season is one
    // unit short of the minimum of 25, while his first season of 5 is let through; the three-year
    // case offers exactly 25 there and gets as far as the length check.
    for (const CheckCase& c : cases) {
        // A new league for each case: the constructor resets the headless messages and the
        // records, so nothing from the case before can be taken for this one's answer.
        L f;
        const int player = c.player(f);
        // The league has to be set up before this call, since the cap room is computed here from
        // the records as they stand.
        CContractOffer offer = f.MakeOffer(player, c.offer, 1000, 2);
        const CContractOffer::Answer answer = offer.Judge();
        EXPECT_EQ(answer.check, c.check) << c.name;
        EXPECT_EQ(L::LastMessage().text, c.text) << c.name;
        EXPECT_EQ(L::LastMessage().title, c.title) << c.name;
    }
}

// Judge writes to the working offer for this refusal only. MakeOffer overwrites the demand's
// totals but not demandSalary or demandBonus, so these still hold what ResetToDemand worked out
// and can be compared with the offer afterwards.
TEST(ContractOfferChecks, OnlyTheMinimumSalaryRefusalReturnsTheOfferToTheDemand) {
    L f;
    // With experience 1 the minimum already applies to the first season, unlike the rookie with
    // experience 0 in the table above. 24 is one unit below it.
    const int p = f.Add(kTeamFreeAgent, 5, 1);
    CContractOffer offer = f.MakeOffer(p, {0, 24});
    offer.Judge();
    EXPECT_EQ(L::LastMessage().text,
              "You must offer my client a salary of at least the league minimum of $250,000 for rookies for the first "
              "year of the contract.");
    EXPECT_EQ(offer.offer[1], offer.demandSalary[0]);
    EXPECT_EQ(offer.offer[0], offer.demandBonus);

    CContractOffer cut = f.MakeOffer(p, {0, 100, 90});
    cut.Judge();
    EXPECT_EQ(cut.offer[2], 90) << "any other refusal leaves the typed offer";
}

// Five seasons are left on the contract, so an offer of five is the shortest that does not shorten
// it. The salaries of 10 are far too low to be agreed, so the test asks only that the length is
// not the reason given.
TEST(ContractOfferChecks, ContractLengthAgainstTheCurrentOne) {
    L f;
    const int p = f.Add(L::kUser, 5, 6);
    f.P(p).SetContractYears(5);
    for (int k = 0; k < 5; ++k) f.P(p).SetSalary(k, 100);
    CContractOffer seven = f.MakeOffer(p, {0, 10, 10, 10, 10, 10, 10, 10});
    EXPECT_NE(seven.Judge().check, Check::kShortening) << "a seven-year offer never shortens";
    CContractOffer five = f.MakeOffer(p, {0, 10, 10, 10, 10, 10});
    EXPECT_NE(five.Judge().check, Check::kShortening);
}

TEST(ContractOfferChecks, BackLoadedButNotExtreme) {
    // 100, 100, 250: the third season is more than twice the second (back-loaded) but not six
    // times the first, so the agent answers with the back-loading reason.
    L f;
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    CContractOffer offer = f.MakeOffer(p, {0, 100, 100, 250}, 1000, 3);
    // A plain low offer gives the same check value, so it is the message below that shows the
    // back-loading was noticed.
    EXPECT_EQ(offer.Judge().check, Check::kRejected);
    EXPECT_EQ(L::LastMessage().text,
              "A 'back-loaded' contract gives you too much incentive to release my client when the money gets better. "
              "To sign for that many years, you'll need to provide a larger bonus, or more money earlier in the "
              "contract.");
}

// ---- the agent's answer outside free agency --------------------------------------------------

TEST(ContractNegotiation, AcceptedExactlyAtEightyPerCent) {
    // One season: the yearly value is the first-season figure. With W at 100 both must reach
    // 80 per cent of the demand (1000).
    L f;
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    {
        // One unit under the line of 800. The refusal also raises the asking level, here by four,
        // where an offer that fails only on its later years raises it by one.
        CContractOffer below = f.MakeOffer(p, {0, 799});
        EXPECT_EQ(below.Judge().check, Check::kRejected);
        EXPECT_EQ(L::LastMessage().text,
                  "Your offer is rejected. It's not very close to what my client is looking for. You'll have to offer "
                  "much closer to our asking price in order to negotiate a contract.");
        EXPECT_EQ(f.P(p).NegotiatingLevel(), 104);
    }
    {
        // The asking level is back at 100 for the next judgement; the bonus counts in full.
        headless::Driver yes;
        // The answer has to be in place before Judge runs, because the confirmation is asked for
        // inside that call.
        yes.End(L::kYes);
        // 300 + 500 = 800, exactly the line. With a single season the whole bonus falls in it, so
        // both the first-season figure and the yearly value are 800.
        CContractOffer at = f.MakeOffer(p, {300, 500});
        const CContractOffer::Answer answer = at.Judge();
        EXPECT_EQ(answer.check, Check::kAccepted);
        // The check tells what the agent said and confirmed what the user answered; the player
        // changes teams only when both are favourable.
        EXPECT_TRUE(answer.confirmed);
        EXPECT_EQ(L::LastMessage().text, "We accept your offer. Please select the YES button to finalize our contact.");
        EXPECT_EQ(f.P(p).Team(), L::kUser);
    }
}

TEST(ContractNegotiation, LaterYearsWeighedByAge) {
    // Two seasons of 800: the first season passes, but the yearly value (the last season not
    // counted, the sum spread over both) is 400.
    L f;
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    // 800 meets the line for the first season. The yearly value is 800 / 2 = 400, half of the 800
    // needed, so the reply is about the later years.
    CContractOffer offer = f.MakeOffer(p, {0, 800, 800});
    EXPECT_EQ(offer.Judge().check, Check::kRejectedLaterYears);
    EXPECT_EQ(L::LastMessage().text,
              "Your offer is rejected. My client is happy with the initial amount of money, but wants a lot more for "
              "later years in the deal.");
    EXPECT_EQ(f.P(p).NegotiatingLevel(), 101) << "the normal level raises the asking price by one";
}

TEST(ContractNegotiation, DiscountedValueWorkedByHand) {
    // Bonus 300 over four seasons (share 75), experience 5 (retention 93, 93):
    // 75 + 100, + (75 + 110) x 93 / 100 = 172, factor 93 x 93 / 100 = 86, + (75 + 120) x 86 / 100
    // = 167; the fourth season is not added; 514 / 4 = 128.
    const int salary[7] = {100, 110, 120, 130};
    // The sum holds three seasons but is divided by all four; dividing by three would give 171.
    // Each product is cut to a whole number before it is added.
    EXPECT_EQ(CContractOffer::DiscountedValue(300, salary, 4, 5), 128);
    // A player beyond the table keeps its last value, 25: 100 + 110 x 25 / 100 = 27, factor
    // 25 x 25 / 100 = 6, + 120 x 6 / 100 = 7; 134 / 4 = 33.
    EXPECT_EQ(CContractOffer::DiscountedValue(0, salary, 4, 40), 33);
}

// An agreed offer that the user then turns down costs one point of grudge each time. After three
// of them the same offer of 900 is refused before the agent weighs it, which is why the last
// judgement needs no scripted answer.
TEST(ContractNegotiation, DecliningAgreedTermsBuildsAGrudge) {
    L f;
    const int p = f.Add(kTeamFreeAgent, 5, 6);
    for (int round = 0; round < 3; ++round) {
        headless::Driver no;
        no.End(L::kNo);
        CContractOffer offer = f.MakeOffer(p, {0, 900});
        EXPECT_EQ(offer.Judge().check, Check::kAccepted);
        EXPECT_EQ(f.P(p).Team(), kTeamFreeAgent) << "No leaves the contract unchanged";
    }
    EXPECT_EQ(f.P(p).Grudge(L::kUser), 3);
    CContractOffer again = f.MakeOffer(p, {0, 900});
    EXPECT_EQ(again.Judge().check, Check::kInjustices);
}

// What an accepted contract writes, and which transaction it is.
TEST(ContractNegotiation, AcceptedContractsAndTheirTransactions) {
    struct Case {
        const char* name;
        int team, experience, designation;
        int kind, otherTeam;
    };
    // The kind of transaction follows from the team, the designation and the experience. For the
    // user's own players with designation 1, experience 4 gives a re-signing and 5 a new contract;
    // designation 0 on the user's team is a renegotiation, with 0 as the other team.
    const Case cases[] = {
        {"a free agent", kTeamFreeAgent, 6, 0, kTxnSignedFreeAgent, kTeamFreeAgent},
        {"a veteran cut before free agency", kTeamFreeAgent, 6, 1, kTxnSignedFreeAgent, kTeamFreeAgent},
        {"the user's own young player", L::kUser, 4, 1, kTxnResignedUnrestricted, L::kUser},
        {"the user's own veteran", L::kUser, 5, 1, kTxnNewContract, L::kUser},
        {"another club's veteran", 9, 6, 1, kTxnSignedUnrestrictedFrom, 9},
        {"an extension", L::kUser, 6, 0, kTxnRenegotiated, 0},
    };
    for (const Case& c : cases) {
        L f;
        const int p = f.Add(c.team, 5, c.experience);
        f.P(p).SetDesignation(c.designation);
        // The old bonus and the old clause are there to show two different treatments: the new
        // share is added to the bonus, 7 + 100 = 107, while the clause is replaced.
        f.P(p).SetBonus(0, 7);  // left from an earlier contract
        f.P(p).SetClause(0, 4);
        // Add gives a player on a team one year at 30, so the contract is emptied to make it an
        // expired one. The comma keeps both calls under the condition.
        if (c.designation == 1) f.P(p).SetContractYears(0), f.P(p).SetSalary(0, 0);
        headless::Driver yes;
        yes.End(L::kYes);
        // The bonus of 300 is spread as 100 over each of three seasons. The demand of 100 is far
        // below these amounts, so every case gets through to the writing of the contract.
        CContractOffer offer = f.MakeOffer(p, {300, 500, 550, 600, 0, 0, 0, 0, 9}, 100);
        // Stops the whole test on failure, since everything below reads what only a confirmed
        // contract writes.
        ASSERT_TRUE(offer.Judge().confirmed) << c.name << ": " << L::LastMessage().text;
        const PlayerRecord& pl = f.P(p);
        EXPECT_EQ(pl.Team(), L::kUser) << c.name;
        EXPECT_EQ(pl.ContractYears(), 3) << c.name;
        EXPECT_EQ(pl.Salary(2), 600) << c.name;
        EXPECT_EQ(pl.Bonus(0), 107) << c.name << ": the share is added to the one left";
        EXPECT_EQ(pl.Bonus(2), 100) << c.name;
        EXPECT_EQ(pl.Clause(0), 0) << c.name;
        EXPECT_EQ(pl.Clause(2), 9) << c.name << ": the incentive voids the last season";
        EXPECT_EQ(pl.YearLastContract(), 2005) << c.name;
        EXPECT_EQ(pl.Designation(), 0) << c.name;
        // The team's history takes the full bonus at once, not the yearly share of 100.
        EXPECT_EQ(f.blocks.histories[0].SigningBonuses(L::kUser), 300) << c.name;
        // The league is new for each case, so the signing is the first entry in the list.
        const TransactionEntry& e = f.State().Transaction(0);
        EXPECT_EQ(e.Kind(), c.kind) << c.name;
        EXPECT_EQ(e.OtherTeam(), c.otherTeam) << c.name;
        EXPECT_EQ(e.Years(), 3) << c.name;
        // The whole contract with its bonus: 300 + 500 + 550 + 600 = 1,950.
        EXPECT_EQ(e.Salary(), 1950) << c.name;
        // The year of joining is checked only for a player who comes from elsewhere.
        if (c.team != L::kUser) {
            EXPECT_EQ(pl.YearJoined(), 2005) << c.name;
        }
    }
}

// ---- free agency -------------------------------------------------------------------------------

struct FreeAgencyLeague : L {
    // An index into the league's players, as Add returns it.
    int player;
    FreeAgencyLeague() {
        // The player must exist before BuildOfferSheets runs. Add leaves the offer index at -1,
        // and a player who still has that value when an offer is judged cannot be found.
        player = Add(kTeamFreeAgent, 5, 6);
        State().SetPhase(kPhaseFreeAgency);
        State().SetSubStage(3);
        BuildOfferSheets(blocks);
    }
    // Looks the sheet up anew at each call. It needs a player who has one, so the test that sets
    // the offer index to -1 does not use it.
    FreeAgentOfferRecord& Sheet() { return *OfferSheetOf(blocks, player); }
};

// In free agency a good offer becomes pending instead of being accepted on the spot. The line is
// higher than the 80 per cent used elsewhere and rises with the difficulty: 85, 90 and 95 per
// cent.
TEST(ContractFreeAgency, PendingOfferNeedsAShareOfTheYearlyDemandByDifficulty) {
    // One season: the yearly value is the bonus plus the salary; the demand is 1000.
    const int needed[3] = {850, 900, 950};
    for (int difficulty = 0; difficulty < 3; ++difficulty) {
        FreeAgencyLeague f;
        f.State().SetDifficulty(difficulty);
        CContractOffer below = f.MakeOffer(f.player, {0, needed[difficulty] - 1});
        EXPECT_EQ(below.Judge().check, Check::kWaitForOffers) << difficulty;
        EXPECT_EQ(L::LastMessage().text, "My client would prefer to wait for offers closer to our asking price.");
        EXPECT_FALSE(f.Sheet().AnyOffer()) << "a rejected offer never reaches the sheet";
        // Outside free agency the same kind of refusal would have raised the level above 100.
        EXPECT_EQ(f.P(f.player).NegotiatingLevel(), 100) << "the asking level stays at 100 at most";

        // The refused offer wrote nothing, so the same league can serve for the second one. No
        // answer is scripted here, which leaves the offer pending but unconfirmed.
        CContractOffer at = f.MakeOffer(f.player, {0, needed[difficulty]});
        EXPECT_EQ(at.Judge().check, Check::kPending) << difficulty;
        EXPECT_EQ(L::LastMessage().title, "Offer Pending");
        EXPECT_FALSE(f.Sheet().AnyOffer()) << "not binding until confirmed";
    }
}

// 90 per cent of 111 is 99.9 and of 112 is 100.8. Cutting the second down to 100 would let it
// pass, so the test also holds the comparison to its fraction. If the half weight lowered only the
// sum and not the number of seasons, the value would be 250 / 3 = 83 and both demands would fail.
TEST(ContractFreeAgency, AVoidableSeasonCountsByItsIncentive) {
    // 100 a season for three seasons with a voidable third (weight 5 tenths): the yearly value
    // stays 100, so it passes against 111 (90 per cent) and not against 112.
    for (int demand : {111, 112}) {
        FreeAgencyLeague f;
        CContractOffer offer = f.MakeOffer(f.player, {0, 100, 100, 100, 0, 0, 0, 0, 5}, demand, 3);
        EXPECT_EQ(offer.Judge().check, demand == 111 ? Check::kPending : Check::kWaitForOffers) << demand;
    }
}

TEST(ContractFreeAgency, ConfirmedOffersWriteTheUsersBlock) {
    // The shortest and the longest contract an offer can hold.
    for (int seasons : {1, 7}) {
        FreeAgencyLeague f;
        std::vector<int> amounts = {40};
        // Each salary is 10 above the last, which avoids the salary cut check and gives every
        // season its own figure, so a value stored in the wrong place shows up.
        for (int s = 1; s <= seasons; ++s) amounts.push_back(1000 + 10 * s);
        headless::Driver yes;
        yes.End(L::kYes);
        CContractOffer offer = f.MakeOffer(f.player, amounts, 100);
        ASSERT_TRUE(offer.Judge().confirmed) << L::LastMessage().text;
        const FreeAgentOfferRecord& sheet = f.Sheet();
        using S = FreeAgentOfferRecord;
        EXPECT_EQ(sheet.Offer(L::kUser, S::kSeasons), seasons);
        // Seasons count from 1 here, unlike PlayerRecord::Salary, which starts at 0.
        EXPECT_EQ(sheet.OfferSalary(L::kUser, seasons), 1000 + 10 * seasons);
        EXPECT_EQ(sheet.Offer(L::kUser, S::kBonus), 40);
        int total = 40;
        for (int s = 1; s <= seasons; ++s) total += 1000 + 10 * s;
        // Bonus and salaries together: 40 + 1,010 = 1,050 for one season, 7,320 for seven.
        EXPECT_EQ(sheet.Offer(L::kUser, S::kTotal), total);
        EXPECT_EQ(sheet.HasOffers(), 1);
        EXPECT_EQ(sheet.UserInterest(), 1);
        EXPECT_EQ(sheet.Status(), 1);
        EXPECT_EQ(f.P(f.player).Team(), kTeamFreeAgent) << "the weekly decision signs him, not the offer";
    }
}

// At this difficulty the line is 900, so 1,200 is entered on the sheet and 500 is refused. The
// refusal must leave the sheet alone, or a poor second offer would cost the user the first.
TEST(ContractFreeAgency, RejectionKeepsTheEarlierPendingOffer) {
    FreeAgencyLeague f;
    {
        headless::Driver yes;
        yes.End(L::kYes);
        CContractOffer first = f.MakeOffer(f.player, {0, 1200}, 1000);
        ASSERT_TRUE(first.Judge().confirmed);
    }
    CContractOffer low = f.MakeOffer(f.player, {0, 500}, 1000);
    EXPECT_EQ(low.Judge().check, Check::kWaitForOffers);
    EXPECT_EQ(f.Sheet().OfferSalary(L::kUser, 1), 1200);
}

TEST(ContractFreeAgency, AFreeAgentWithoutASheetCannotBeFound) {
    FreeAgencyLeague f;
    f.P(f.player).SetOfferIndex(-1);
    headless::Driver yes;
    // The offer is well above the line and a Yes is ready, so the missing sheet is the only thing
    // left to stop it.
    yes.End(L::kYes);
    CContractOffer offer = f.MakeOffer(f.player, {0, 1200}, 1000);
    EXPECT_EQ(offer.Judge().check, Check::kNoOfferSheet);
    EXPECT_EQ(L::LastMessage().text, "Unable to locate player");
    EXPECT_EQ(L::LastMessage().title, "Offer Error");
}

// ---- parsing ---------------------------------------------------------------------------------

TEST(ContractOfferParse, AmountsInTenThousands) {
    using P = CContractOffer::Parse;
    // Amounts are cut down to whole units of $10,000, so 12,345 gives 1. A dollar sign is taken
    // only in front, empty text counts as zero, and an amount over the limit is told apart from
    // text that is no amount.
    const struct {
        const char* text;
        P result;
        int units;
    } cases[] = {
        {"1,250,000", P::kOk, 125},
        {"$1,250,000", P::kOk, 125},
        {"", P::kOk, 0},
        {"$0", P::kOk, 0},
        {"12,345", P::kOk, 1},
        {"1.5", P::kInvalid, 0},
        {"12$", P::kInvalid, 0},
        {"-5", P::kInvalid, 0},
        {"$999,990,000", P::kOk, 99999},
        {"1234567890", P::kExcessive, 0},
        {"$2,000,000,000", P::kExcessive, 0},
    };
    for (const auto& c : cases) {
        int units = 0;
        EXPECT_EQ(CContractOffer::ParseAmount(c.text, units), c.result) << c.text;
        // The units are compared only for a text that parses; for the other results the test asks
        // nothing of them.
        if (c.result == P::kOk) {
            EXPECT_EQ(units, c.units) << c.text;
        }
    }
    // The most the spin buttons reach is shown and read back unchanged.
    CLeagueLogic money;
    int units = 0;
    EXPECT_EQ(CContractOffer::ParseAmount(money.FormatMoney(CContractOffer::kMaxUnits), units), P::kOk);
    EXPECT_EQ(units, CContractOffer::kMaxUnits);
    // "$999,990,000" takes exactly 12 characters.
    EXPECT_LE(std::string(money.FormatMoney(CContractOffer::kMaxUnits)).size(), 12u) << "fits the edit";
}

// The cost is given in units of $10,000. 1,205 checks that the zero inside a group of three is
// kept, as in 12,050,000, and 0 that no empty groups are written.
TEST(ContractOfferParse, CapCostTexts) {
    EXPECT_EQ(CContractOffer::CapCostText(0), "$0");
    EXPECT_EQ(CContractOffer::CapCostText(99), "$990,000");
    EXPECT_EQ(CContractOffer::CapCostText(150), "$1,500,000");
    EXPECT_EQ(CContractOffer::CapCostText(1205), "$12,050,000");
}

}  // namespace
