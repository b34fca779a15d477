// County votes on stadium plans and moves: the pass rule, what a failure costs, the mails the
// user reads and the tally they show.
#include <gtest/gtest.h>

#include "StadiumFixture.h"
#include "franchise/CountyVote.h"
#include "franchise/StadiumPlans.h"

namespace {

// Files a stadium plan directly through the setters, so a test can go straight to the vote. The
// year is five seasons past the league's, which the mails print as 2015. The five stadium fields
// get distinct nonzero values, 100 to 104, so a dropped plan shows as zeros and a kept one as its
// own numbers. An approval of 100 forces a pass and 0 a failure; values between leave the result
// to the roll.
void SubmitStadium(TeamRecord& team, int kind, int approval) {
    team.SetStadiumPlan(kPlanSubmitted);
    team.SetPlanKind(kind);
    team.SetPlannedStadiumYear(StadiumLeague::kYear + 5);
    for (int k = 0; k < 5; ++k) team.SetPlannedStadium(k, 100 + k);
    team.SetProposalChance(approval);
    team.SetMayMove(1);
}

// The same for a move, with stadium values from 200 so that they can't be mistaken for a stadium
// plan's. MayMove is set to 1 beforehand, so a 0 found afterwards was written by the vote.
void SubmitMove(TeamRecord& team, int city, int chance) {
    team.SetMoveState(kPlanSubmitted);
    team.SetMoveCity(city);
    team.SetMoveChance(chance);
    team.SetMoveYear(StadiumLeague::kYear + 5);
    for (int k = 0; k < 5; ++k) team.SetMoveStadium(k, 200 + k);
    team.SetMayMove(1);
}

}  // namespace

// The approval is scaled by difficulty, the fraction is dropped, and the roll must be below the
// result. At level 0, 90 x 107 / 100 = 96, so 95 passes and 96 fails. Zero stays zero after
// scaling, so even a roll of 0 fails; the tests below lean on this to force failures without a
// seed.
TEST(CountyVote, ThePassingRollByDifficulty) {
    struct Case {
        int approval, roll, difficulty;
        bool passes;
    } cases[] = {
        {100, 99, 2, true},  // above 99 passes whatever the roll
        {50, 45, 2, true},  {50, 46, 2, false},  // the hardest level: 50 x 93% = 46
        {50, 49, 1, true},  {50, 50, 1, false}, {50, 52, 0, true},  {50, 53, 0, false},  // 107%
        {0, 0, 0, false},   {90, 95, 0, true},  {90, 96, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCountyVote::Passes(c.approval, c.roll, c.difficulty), c.passes)
            << c.approval << " " << c.roll << " " << c.difficulty;
}

// CountText writes at least one comma group and pads it with zeros, so 456 becomes "0,456".
// PercentText takes tenths of a percent and ends the line itself.
TEST(CountyVote, CountsAndSharesAsTheMailWritesThem) {
    EXPECT_EQ(CCountyVote::CountText(1234567), "1,234,567");
    EXPECT_EQ(CCountyVote::CountText(1000005), "1,000,005");
    EXPECT_EQ(CCountyVote::CountText(523456), "523,456");
    EXPECT_EQ(CCountyVote::CountText(5003), "5,003");
    EXPECT_EQ(CCountyVote::CountText(456), "0,456");
    EXPECT_EQ(CCountyVote::CountText(0), "0,000");
    EXPECT_EQ(CCountyVote::PercentText(527), "52.7%\r\n");
    EXPECT_EQ(CCountyVote::PercentText(1000), "100.0%\r\n");
    EXPECT_EQ(CCountyVote::PercentText(5), "0.5%\r\n");
}

// Even seeds draw a passed vote and odd ones a failed vote, over approvals from 0 to 90, so the
// result given and the approval often disagree. The winners must lead all the same.
TEST(CountyVote, TheTallyFitsTheResult) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        const bool passed = seed % 2 == 0;
        const int approval = static_cast<int>(seed % 91);
        const VoteTally v = CCountyVote::DrawTally(300, 10, 25, approval, passed);
        // The base runs from 300 x 10 / 100 = 30 to 300 x 25 / 100 = 75 units of 10,000, plus up
        // to 9,999: from 300,000 to 759,999 votes.
        ASSERT_GE(v.winners, 300 * 10 / 100 * 10000);
        ASSERT_LT(v.winners, (300 * 25 / 100 + 1) * 10000);
        ASSERT_LT(v.losers, v.winners) << seed;
        ASSERT_GE(v.losers, 0);
        ASSERT_GE(v.winnersTenths, 500);
        // Both shares are cut to whole tenths, so together they may come to 999.
        ASSERT_NEAR(v.winnersTenths + v.losersTenths, 1000, 1);
    }
    // Worked by hand: a pass at approval 60 leaves the losers 89% of the winners.
    SeedRandom(9);
    // These draws must follow DrawTally's own order: base, extra, then noise. Declarators in one
    // statement are evaluated left to right, so sharing a line doesn't change the order.
    const int base = CLeagueLogic::RandomRange(30, 75), extra = CLeagueLogic::RandomRange(0, 9999);
    const int noise = CLeagueLogic::RandomRange(-1000, 1000);
    const int winners = base * 10000 + extra;
    const int losers = winners / 100 * 89 + noise;
    // Seeding again rewinds the generator, so DrawTally gets the same three numbers as the lines
    // above.
    SeedRandom(9);
    const VoteTally v = CCountyVote::DrawTally(300, 10, 25, 60, true);
    EXPECT_EQ(v.winners, winners);
    EXPECT_EQ(v.losers, losers);
    // Shares are worked out from whole thousands. With 456,789 winners and no noise the losers are
    // 4567 x 89 = 406,463, and 456 x 1000 / (456 + 406) = 529, or 52.9%.
    EXPECT_EQ(v.winnersTenths, winners / 1000 * 1000 / (winners / 1000 + losers / 1000));
}

// Up to a population of 3 the base is 0, since 3 x 25 / 100 = 0, so the winners may number under
// 1,000. Noise of up to 1,000 either way could then push the losers below zero or past the
// winners, and both counts in thousands could be 0, leaving nothing to divide by.
TEST(CountyVote, ASmallCountyNeverCountsBelowZeroNorDividesByNothing) {
    for (int population = 0; population <= 6; ++population)
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            SeedRandom(seed);
            const VoteTally v = CCountyVote::DrawTally(population, 10, 25, 80, seed % 2 == 0);
            ASSERT_GE(v.losers, 0);
            ASSERT_LE(v.losers, v.winners);
            ASSERT_GE(v.winnersTenths, 500) << population << " " << seed;
            ASSERT_LE(v.winnersTenths + v.losersTenths, 1000);
        }
}

// Three computer clubs share one round of votes: a plain failure, a failure with no loyalty left
// to lose, and a pass. Club 5 shows that the loss stops at 0, and club 6 that approval keeps the
// planned stadium's numbers.
TEST(CountyVote, AFailedStadiumPlanIsDroppedAndCostsLoyalty) {
    StadiumLeague L;
    SubmitStadium(L.Team(4), kPlanNewStadium, 0);  // 0% never passes
    L.Team(5).SetFanLoyalty(0);
    SubmitStadium(L.Team(5), kPlanRenovation, 0);
    SubmitStadium(L.Team(6), kPlanRenovation, 100);
    HoldStadiumVotes(L.logic);
    const TeamRecord& failed = L.Team(4);
    EXPECT_EQ(failed.StadiumPlan(), kPlanNone);
    EXPECT_EQ(failed.PlanKind(), 0);
    EXPECT_EQ(failed.PlannedStadiumYear(), 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(failed.PlannedStadium(k), 0) << k;
    EXPECT_EQ(failed.FanLoyalty(), 59);
    EXPECT_EQ(failed.MayMove(), 1);  // a failed stadium vote leaves the club free to move
    EXPECT_EQ(L.Team(5).FanLoyalty(), 0);
    EXPECT_EQ(L.Team(6).StadiumPlan(), kPlanApproved);
    EXPECT_EQ(L.Team(6).PlannedStadium(0), 100);
    EXPECT_EQ(L.Mails(), 0);  // computer clubs' stadium votes are not news to the user
}

// Both chances are 65, which a roll could pass, and no seed is set: the failures must come from
// the city being taken. A city counts as taken by a club's home and also by another club's
// approved move.
TEST(CountyVote, AMoveToATakenCityFailsAndTheUserHearsOfIt) {
    StadiumLeague L;
    SubmitMove(L.Team(7), 12, 65);  // club 12's home
    L.Team(8).SetMoveState(kPlanApproved);
    L.Team(8).SetMoveCity(35);
    SubmitMove(L.Team(9), 35, 65);  // where club 8 is already going
    L.Team(9).SetFanLoyalty(10);
    HoldStadiumVotes(L.logic);
    for (int t : {7, 9}) {
        const TeamRecord& team = L.Team(t);
        EXPECT_EQ(team.MoveState(), kPlanNone) << t;
        EXPECT_EQ(team.MoveCity(), 0) << t;
        EXPECT_EQ(team.MoveChance(), 0) << t;
        EXPECT_EQ(team.MoveYear(), 0) << t;
        EXPECT_EQ(team.MoveStadium(0), 0) << t;
        // Unlike a failed stadium vote, a failed move takes away the right to move.
        EXPECT_EQ(team.MayMove(), 0) << t;
    }
    EXPECT_EQ(L.Team(7).FanLoyalty(), 48);
    // Club 9 had 10 and the cost is larger, so its loyalty is held at 0.
    EXPECT_EQ(L.Team(9).FanLoyalty(), 0);
    ASSERT_EQ(L.Mails(), 2);
    const MailSlot news = L.Mail(0);
    EXPECT_EQ(news.sender, "Quorvane Football");
    EXPECT_EQ(news.subject, "Franchise Move Vote");
    EXPECT_EQ(news.body,
              "City 7 submitted a request to move a team to City 12 for the 2015 season.\r\n\r\n"
              "The measure failed.\r\n");
    EXPECT_EQ(news.caption, "");
    for (int v = 0; v < 7; ++v) EXPECT_EQ(news.values[v], 0);
}

// Two separate leagues, so the second vote starts with an empty mailbox and an untouched team 0.
TEST(CountyVote, TheUsersStadiumVoteMail) {
    {
        StadiumLeague L;
        SubmitStadium(L.Team(0), kPlanNewStadium, 100);
        SeedRandom(3);
        HoldStadiumVotes(L.logic);
        ASSERT_EQ(L.Mails(), 1);
        const MailSlot m = L.Mail(0);
        EXPECT_EQ(m.sender, "The County Government");
        EXPECT_EQ(m.subject, "Stadium Vote");
        const std::string head =
            "Your proposal for new stadium construction was submitted to the voters of your county for a "
            "decision.\r\n\r\nThe issue succeeded, and construction is scheduled for completion in 2015!\r\n\r\n"
            "Here's the final vote tally:\r\n\r\nIn Favor:   ";
        // The comparison stops where the drawn counts begin. The winning side's line comes first:
        // "In Favor" after a pass, "Rejected" after a failure.
        EXPECT_EQ(m.body.substr(0, head.size()), head);
        EXPECT_NE(m.body.find("\r\nRejected:   "), std::string::npos);
        EXPECT_EQ(L.Team(0).StadiumPlan(), kPlanApproved);
        EXPECT_EQ(L.Team(0).PublicSupport(), 40);
    }
    {
        StadiumLeague L;
        SubmitStadium(L.Team(0), kPlanRenovation, 0);
        L.Team(0).SetPublicSupport(95);
        HoldStadiumVotes(L.logic);
        ASSERT_EQ(L.Mails(), 1);
        const std::string body = L.Mail(0).body;
        const std::string head =
            "Your proposal for stadium renovation was submitted to the voters of your county for a decision.\r\n\r\n"
            "The issue failed. We hope that you do not view this as a referendum on the viability of football in "
            "City 0, but we understand\r\nthat you are now free to seek a new stadium elsewhere. Please try again "
            "next year, however. You may find the voters more amenable.\r\n\r\nHere's the final vote tally:\r\n\r\n"
            "Rejected:   ";
        EXPECT_EQ(body.substr(0, head.size()), head);
        EXPECT_NE(body.find("\r\nIn Favor:   "), std::string::npos);
        EXPECT_EQ(L.Team(0).PublicSupport(), 100);  // + 10, at most 100
        EXPECT_EQ(L.Team(0).StadiumPlan(), kPlanNone);
    }
}

// The user's own move gets a letter with a tally, sent in the name of the city he wants to move
// to, where a computer club's move gets the short news item.
TEST(CountyVote, TheUsersMoveVoteMail) {
    StadiumLeague L;
    SubmitMove(L.Team(0), 33, 100);
    HoldStadiumVotes(L.logic);
    ASSERT_EQ(L.Mails(), 1);
    const MailSlot m = L.Mail(0);
    EXPECT_EQ(m.sender, "City 33 Government");
    EXPECT_EQ(m.subject, "Franchise Move Vote");
    const std::string head =
        "Your proposal to move to City 33 was\r\nsubmitted to the voters of its county for\r\na decision.\r\n\r\n"
        "The issue succeeded, and construction is\r\nscheduled for completion in 2015!\r\n\r\n"
        "Here's the final vote tally:\r\n\r\nIn Favor:   ";
    EXPECT_EQ(m.body.substr(0, head.size()), head);
    EXPECT_EQ(L.Team(0).MoveState(), kPlanApproved);
    EXPECT_EQ(L.Team(0).MoveCity(), 33);

    StadiumLeague F;
    // The chance of 60 plays no part here, so the failure needs no seed.
    SubmitMove(F.Team(0), 5, 60);  // club 5's home: it fails
    HoldStadiumVotes(F.logic);
    ASSERT_EQ(F.Mails(), 1);
    EXPECT_NE(F.Mail(0).body.find("The issue failed.\r\n\r\nHere's the final vote tally:\r\n\r\nRejected:   "),
              std::string::npos);
    EXPECT_EQ(F.Team(0).PublicSupport(), 55);
    EXPECT_EQ(F.Team(0).MoveState(), kPlanNone);
}
