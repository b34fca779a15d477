// The league office's yearly rules and the franchises' standing: team prestige, suspensions
// after the draft, and the veterans' yearly changes.
#include <gtest/gtest.h>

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

}  // namespace
