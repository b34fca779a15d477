// The league office's yearly rules and the franchises' standing: team prestige, suspensions
// after the draft, and the veterans' yearly changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/ComputerManager.h"
#include "ai/LeagueSuspensions.h"
#include "ai/YearlyPlayerChanges.h"
#include "league/Random.h"
#include "league/RulesFixture.h"

namespace {

constexpr int kWR = 5, kQB = 1;

TEST(TeamPrestige, WinShareAndBonusesAgainstTheBestFranchise) {
    RulesFixture f;
    f.teams[0].SetPlayoffAppearances(2);  // no win: only the bonuses count
    f.teams[0].SetChampionshipGames(1), f.teams[0].SetChampionships(1);
    f.teams[1].SetRegularSeasonWins(100), f.teams[1].SetRegularSeasonLosses(100), f.teams[1].SetPlayoffWins(10);
    f.teams[2].SetRegularSeasonWins(16), f.teams[2].SetPlayoffWins(4), f.teams[2].SetChampionships(1);
    // Raw standing: 10 + 2 + 10 = 22; (100 x 100 + 200 x 10) / 210 = 57; 100 (held) + 10 = 110.
    const TeamPrestige p = CComputerManager(f.logic).ComputeTeamPrestige();
    EXPECT_EQ(p.value[2], 100);
    EXPECT_EQ(p.value[1], 57 * 100 / 110);
    EXPECT_EQ(p.value[0], 22 * 100 / 110);
    EXPECT_EQ(p.value[5], 0);
    RulesFixture empty;
    const TeamPrestige none = CComputerManager(empty.logic).ComputeTeamPrestige();
    for (int t = 0; t < 32; ++t) EXPECT_EQ(none.value[t], 50);
}

TEST(LeagueSuspensions, RiskOnClubsOnlyAndTheLeaguesMail) {
    SeedRandom(8);
    const int n = 1000;
    RulesFixture f(n + 2);
    f.cityNames.assign(8, CityNameSlot{});
    f.cityNames[4].Set("Rivertown");
    f.Bind();
    f.settings->SetCityCount(8);
    f.teams[3].SetCity(4);
    for (int i = 0; i < n + 2; ++i) {
        PlayerRecord& p = f.P(i);
        p.SetTeam(i < n ? 3 : i == n ? kTeamFreeAgent : kTeamDraftPool);
        p.SetPersonalityStrength(100);
        p.SetIntelligence(0);
        p.SetAttitude(800);  // far beyond any real attitude, so that the chance can be counted
        p.SetPositionGroup(kWR);
        f.Name(i, "Sam", "Wilde");
    }
    EXPECT_EQ(SuspensionRisk(f.logic, 0), (100 + 100 + 20 * 800) / 85);
    EXPECT_EQ(SuspensionRisk(f.logic, n), 0) << "a free agent";
    EXPECT_EQ(SuspensionRisk(f.logic, n + 1), 0) << "a draft-pool player";
    f.P(0).SetAttitude(0), f.P(0).SetPersonalityStrength(0), f.P(0).SetIntelligence(100);
    EXPECT_EQ(SuspensionRisk(f.logic, 0), 0);

    LeagueSuspensions(f.logic);
    int suspended = 0;
    for (int i = 0; i < n + 2; ++i) suspended += f.P(i).RosterStatus() == kRosterSuspended;
    EXPECT_NEAR(suspended, n * 190 / 3201, 25);
    EXPECT_NE(f.P(0).RosterStatus(), kRosterSuspended);
    EXPECT_NE(f.P(n).RosterStatus(), kRosterSuspended);
    EXPECT_NE(f.P(n + 1).RosterStatus(), kRosterSuspended);
    const TransactionEntry& e = f.state->Transaction(0);
    EXPECT_EQ(e.Kind(), kTxnSuspended);
    EXPECT_EQ(e.Team(), 3);
    EXPECT_EQ(e.Group(), kWR);
    EXPECT_EQ(e.LastName(), "Wilde");
    EXPECT_STREQ(f.state->MailSender(0), "The League Office");
    EXPECT_STREQ(f.state->MailSubject(0), "Player Suspension");

    f.P(1).SetJunior(1);
    EXPECT_EQ(
        SuspensionMailBody(f.logic, 1, SuspensionReason(2, -1)),
        "The league office has decided to suspend Sam Wilde Jr. of Rivertown for the 2004 season.\r\n\r\n"
        "Wilde tested positive for tobacco use, in violation of the league's strict anti-smoking policy.\r\n\r\n");
    const std::string ranch = SuspensionReason(5, 6);
    EXPECT_EQ(ranch.substr(ranch.size() - 10), "poverty.\r\n") << "the ranch home ends with a single line break";
    EXPECT_NE(std::string(SuspensionReason(5, 30)).find("arrested for assault"), std::string::npos);
    EXPECT_NE(std::string(SuspensionReason(5, 8)).find("arrested for assault"), std::string::npos);
    EXPECT_NE(std::string(SuspensionReason(5, 7)).find("White House"), std::string::npos);
}

struct ChangeLeague : RulesFixture {
    ChangeLeague() : RulesFixture(4) {
        coaches.assign(2, CoachRecord{});
        for (auto& c : coaches) c.Clear();
        coaches[0].SetTeam(kNoTeam);
        coaches[1].SetTeam(6);
        coaches[1][6] = 77;  // receivers
        coaches[1][12] = 33;  // young talent
        quarterbacks.assign(1, QuarterbackRecord{});
        Bind();
        for (int i = 0; i < 4; ++i) {
            PlayerRecord& p = P(i);
            p.SetPositionGroup(kWR);
            p.SetPosition(kWR);
            p.SetExperience(5);
            p.SetTeam(6);
            p.SetLoyalty(50);
            p.SetPopularity(50);
            for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) p[w] = 500;
        }
    }
};

TEST(YearlyPlayerChanges, CoachFactorLoyaltyAndWhoChanges) {
    ChangeLeague f;
    EXPECT_EQ(PlayerCoachFactor(f.logic, 0), 7);
    f.P(0).SetExperience(2);
    EXPECT_EQ(PlayerCoachFactor(f.logic, 0), (77 + 33) / 2 / 10) << "a young player's coach looks at young talent";
    f.P(1).SetTeam(kTeamFreeAgent);
    EXPECT_EQ(PlayerCoachFactor(f.logic, 1), 2) << "a free agent, though unemployed coaches have team 99 too";
    f.P(1).SetTeam(9);
    EXPECT_EQ(PlayerCoachFactor(f.logic, 1), 2) << "a club without a head coach";

    SeedRandom(3);
    for (int round = 0; round < 50; ++round) {
        ChangeLeague g;
        g.P(0).SetYearJoined(2000);  // stayed
        g.P(1).SetYearJoined(2004);  // joined this year
        g.P(2).SetExperience(0);  // a rookie waits for next year
        g.P(3).SetTeam(kTeamHallOfFame);
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w) g.P(0)[w] = w % 2 ? 390 : 500;
        ApplyYearlyPlayerChanges(g.logic);
        EXPECT_GE(g.P(0).Loyalty(), 51);
        EXPECT_LE(g.P(0).Loyalty(), 56);
        EXPECT_GE(g.P(1).Loyalty(), 35);
        EXPECT_LE(g.P(1).Loyalty(), 44);
        EXPECT_GE(g.P(0).Popularity(), 1);
        for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; w += 2)
            EXPECT_EQ(g.P(0)[w], 390) << "at 390 or below nothing changes";
        EXPECT_EQ(g.P(2).Loyalty(), 50);
        EXPECT_EQ(g.P(2)[kAttrSpeedToOutside], 500);
        EXPECT_EQ(g.P(3)[kAttrSpeedToOutside], 500);
        EXPECT_EQ(g.P(0).Overall(), g.logic.OverallRating(0, 0));
    }
}

TEST(YearlyPlayerChanges, RangesByAgeAndTheQuarterbacksScrambling) {
    SeedRandom(6);
    ChangeLeague f;
    // A veteran receiver well past his peak: at most 3 up, down by up to the decline size + 20.
    f.P(0).SetExperience(15);
    f.P(0).SetDraftRound(1);  // the late-career breakthroughs are for later rounds
    for (int k = 0; k < 300; ++k) {
        const YearlyChangeRange r = DrawYearlyChangeRange(f.logic, 0, 5);
        if (r.event != 0) continue;
        EXPECT_GE(r.hi, 2);
        EXPECT_LE(r.hi, 3);
        EXPECT_GE(r.lo, -35);
        EXPECT_LE(r.lo, -5);
    }
    // A young quarterback grows by up to q + 5.
    f.P(1).SetPosition(1), f.P(1).SetPositionGroup(kQB), f.P(1).SetExperience(2);
    int grows = 0;
    for (int k = 0; k < 300; ++k) {
        const YearlyChangeRange r = DrawYearlyChangeRange(f.logic, 1, 8);
        if (r.event != 0 || r.hi < 4 || r.hi >= 30) continue;
        EXPECT_EQ(r.hi, 8 / 4 + 5);
        EXPECT_EQ(r.lo, 8 / 4 - 5);
        ++grows;
    }
    EXPECT_GT(grows, 200);

    // Scrambling never rises and falls every year while above 380.
    f.P(1).SetQuarterbackIndex(0);
    f.quarterbacks[0].Clear();
    for (int k = 0; k < 13; ++k) f.quarterbacks[0][k] = 500;
    f.quarterbacks[0][7] = 380;
    for (int year = 0; year < 10; ++year) {
        const int before = f.quarterbacks[0][6];
        ApplyYearlyPlayerChange(f.logic, 1);
        EXPECT_LE(f.quarterbacks[0][6], before - 1);
        EXPECT_EQ(f.quarterbacks[0][7], 380);
    }
}

// The career tables by group 1-16 (QB .. S): peak experience, developing years, decline size
// and the coach's rating word that judges the group.
struct GroupCareer {
    int peak, developing, decline, coachWord;
} constexpr kCareers[17] = {
    {},           {13, 6, 15, 4}, {7, 4, 20, 5},  {9, 4, 20, 5},  {10, 3, 15, 6},  {10, 3, 15, 6},
    {12, 3, 15, 7}, {12, 3, 12, 7}, {12, 3, 12, 7}, {14, 3, 12, 8}, {16, 3, 12, 8}, {10, 4, 20, 9},
    {10, 4, 20, 9}, {10, 4, 20, 10}, {10, 4, 20, 10}, {11, 5, 15, 11}, {11, 5, 15, 11},
};

TEST(YearlyPlayerChanges, CoachRatingOfEachGroupAndTheYoungTalentEyeBeforeTheFourthYear) {
    ChangeLeague f;
    for (int w = 4; w <= 11; ++w) f.coaches[1][w] = 10 * (w - 3) + 5;  // word w gives a factor of w - 3
    f.coaches[1][12] = 95;
    for (int g = 1; g <= 16; ++g) {
        f.P(0).SetPositionGroup(g);
        const int rating = 10 * (kCareers[g].coachWord - 3) + 5;
        f.P(0).SetExperience(4);
        EXPECT_EQ(PlayerCoachFactor(f.logic, 0), rating / 10) << "group " << g << ", fourth year";
        f.P(0).SetExperience(3);
        EXPECT_EQ(PlayerCoachFactor(f.logic, 0), (rating + 95) / 2 / 10) << "group " << g << ", third year";
    }
}

// With a coach factor of 9 (q = 2) growth reaches q + 3 = 5 or more and a decline at most 3, so
// the range tells one from the other. The peak is drawn from P - 3 to P + 2: three years before
// P a player declines only by the 1-in-136 chance, three years after it always, by 10 less to
// 20 more than the group's decline size.
TEST(YearlyPlayerChanges, DeclineByExperienceAgainstEachGroupsPeak) {
    SeedRandom(12);
    ChangeLeague f;
    f.P(0).SetDraftRound(0);
    for (int g = 1; g <= 16; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const GroupCareer& career = kCareers[g];
        f.P(0).SetPositionGroup(g);
        f.P(0).SetPosition(g == 1 ? 1 : 2);

        f.P(0).SetExperience(career.peak + 3);
        int lowest = 0, highest = -1000, declines = 0;
        for (int k = 0; k < 400; ++k) {
            const YearlyChangeRange r = DrawYearlyChangeRange(f.logic, 0, 9);
            if (r.event != 0) continue;
            EXPECT_LE(r.hi, 3) << "past the latest peak every year is a decline";
            EXPECT_GE(r.hi, 2);
            lowest = std::min(lowest, r.lo);
            highest = std::max(highest, r.lo);
            ++declines;
        }
        ASSERT_GT(declines, 300);
        EXPECT_EQ(lowest, -(career.decline + 20));
        EXPECT_EQ(highest, -(career.decline - 10));

        f.P(0).SetExperience(career.peak - 3);
        declines = 0;
        for (int k = 0; k < 400; ++k) {
            const YearlyChangeRange r = DrawYearlyChangeRange(f.logic, 0, 9);
            if (r.event != 0) continue;
            if (r.hi <= 3) ++declines;
            else EXPECT_EQ(r.lo, 2 - 5) << "growth from q - 5";
        }
        EXPECT_LT(declines, 15) << "before the earliest peak only the rare early decline";
    }
}

// A first-round pick still developing (experience up to the group's developing years) may have
// a small setback (3) or a leap (4); one year later neither can happen to him any more.
TEST(YearlyPlayerChanges, DevelopingYearsOfEachGroupEndTheYoungPlayersEvents) {
    SeedRandom(13);
    ChangeLeague f;
    f.P(0).SetDraftRound(1);
    for (int g = 1; g <= 16; ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        f.P(0).SetPositionGroup(g);
        f.P(0).SetPosition(g == 1 ? 1 : 2);
        int youngEvents = 0;
        f.P(0).SetExperience(kCareers[g].developing);
        for (int k = 0; k < 400; ++k) {
            const int event = DrawYearlyChangeRange(f.logic, 0, 9).event;
            youngEvents += event == 3 || event == 4;
        }
        EXPECT_GT(youngEvents, 5) << "in his last developing year";
        f.P(0).SetExperience(kCareers[g].developing + 1);
        for (int k = 0; k < 400; ++k) {
            const int event = DrawYearlyChangeRange(f.logic, 0, 9).event;
            EXPECT_TRUE(event == 0 || event == 1) << "a veteran: event " << event;
        }
    }
}

}  // namespace
