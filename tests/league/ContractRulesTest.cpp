/*
 * Holds the rules a contract demand keeps whatever its exact figures: minimum salaries, length
 * limits, repeatability, difficulty, the franchise price and the counting of rivals.
 * ComputeContractDemand prices one player and leaves its answer in the Demand fields of the logic
 * object, and ComputeTeamOffer writes to the same fields. A test that compares two demands must
 * therefore copy the first before asking for the second.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

namespace {

// Cap 750: unit U = MinSalary(0) = 25.
int AddPlayer(RulesFixture& f, int i, int pos, int group, int exp, int overall) {
    // Players start at age 25 on team 3; a test overrides what it needs to differ.
    PlayerRecord& p = f.P(i);
    p.SetPosition(pos);
    p.SetPositionGroup(group);
    p.SetExperience(exp);
    p.SetOverall(overall);
    p.SetTeam(3);
    p.SetBirthYear(f.state->Year() - 25);
    return i;
}

}  // namespace

TEST(ContractDemand, RoundSevenRookieAsksTheMinimum) {
    RulesFixture f(1);
    AddPlayer(f, 0, 2, 2, 1, 450);
    f.P(0).SetDraftRound(7);
    f.state->SetPhase(kPhaseBeforeFreeAgency);
    f.logic.ComputeContractDemand(0);
    EXPECT_EQ(f.logic.MinSalary(1), f.logic.DemandSalary[0]);
    EXPECT_EQ(0, f.logic.DemandBonus);
    EXPECT_EQ(2, f.logic.DemandYears());  // (20 + 0) / 10
}

TEST(ContractDemand, LengthCapsByAgeExperienceAndSeason) {
    RulesFixture f(1);
    AddPlayer(f, 0, 1, 1, 6, 560);
    f.P(0).SetGamesStartedLastSeason(16);
    f.P(0).SetPopularity(80);
    f.state->SetPhase(kPhaseBeforeFreeAgency);
    f.logic.ComputeContractDemand(0);
    EXPECT_GE(f.logic.DemandYears(), 3);
    // Age 31 limits him to 3 years; experience 15 then takes that down to 2 while he is still 31.
    f.P(0).SetBirthYear(f.state->Year() - 31);
    f.logic.ComputeContractDemand(0);
    EXPECT_LE(f.logic.DemandYears(), 3);
    f.P(0).SetExperience(15);  // above V + 2 = 14
    f.logic.ComputeContractDemand(0);
    EXPECT_LE(f.logic.DemandYears(), 2);
    // In season an unsigned free agent asks for exactly one year.
    f.P(0).SetTeam(kTeamFreeAgent);
    // Age and experience go back to their first values, so that the single year comes from the
    // season and not from the two limits above.
    f.P(0).SetBirthYear(f.state->Year() - 25);
    f.P(0).SetExperience(6);
    f.state->SetPhase(kPhaseRegularSeason);
    f.logic.ComputeContractDemand(0);
    EXPECT_EQ(1, f.logic.DemandYears());
}

TEST(ContractDemand, DeterministicAndNeverBelowMinimum) {
    RulesFixture f(40);
    SeedRandom(3);
    for (int i = 0; i < 40; ++i) {
        // Overall runs from 400 to 595 and experience from 0 to 13. Group 0 is a placeholder,
        // replaced from the table below.
        AddPlayer(f, i, 1 + i % 27, 0, i % 14, 400 + 5 * i);
        const int pos = 1 + i % 27;
        const int groups[28] = {0,  1,  2,  3,  4,  5,  5,  8,  7,  6,  7,  8,  9,  10,
                                11, 12, 12, 12, 11, 14, 13, 13, 13, 14, 15, 15, 16, 16};
        f.P(i).SetPositionGroup(groups[pos]);
        f.P(i).SetDraftRound(1 + i % 7);
        f.P(i).SetGamesStartedLastSeason(i % 17);
        f.P(i).SetGamesPlayedLastSeason(16);
        f.P(i).SetHidden(1, i * 5);
        f.P(i).SetHidden(2, 100 + i);
        f.P(i).SetContractYears(i % 4);
    }
    for (int phase : {0, 4, 5, 7}) {
        f.state->SetPhase(phase);
        f.state->SetSubStage(3);
        for (int i = 0; i < 40; ++i) {
            f.logic.ComputeContractDemand(i);
            int first[7];
            std::copy(f.logic.DemandSalary, f.logic.DemandSalary + 7, first);
            const int bonus = f.logic.DemandBonus;
            // The second call follows without a new seed, so a draw from the random stream could
            // show up as a difference. All seven salaries are compared, also those beyond the
            // contract's length.
            f.logic.ComputeContractDemand(i);
            EXPECT_TRUE(std::equal(first, first + 7, f.logic.DemandSalary));
            EXPECT_EQ(bonus, f.logic.DemandBonus);
            const int years = f.logic.DemandYears();
            // ASSERT and not EXPECT: the length bounds the index into the seven salaries, so the
            // test must stop before the loop reads past them.
            ASSERT_GE(years, 1);
            ASSERT_LE(years, 7);
            // A later year is held to the minimum for the experience he will have by then: from
            // experience 1 on, 25, 32, 40.
            for (int y = 0; y < years; ++y)
                EXPECT_GE(f.logic.DemandSalary[y], f.logic.MinSalary(f.P(i).Experience() + y));
            f.logic.ComputeTeamOffer(5, i);
            const int offerYears = f.logic.DemandYears();
            for (int y = 0; y < offerYears; ++y)
                EXPECT_GE(f.logic.DemandSalary[y], f.logic.MinSalary(f.P(i).Experience() + y));
            EXPECT_EQ(f.logic.DemandBonus + f.logic.DemandSalary[0], f.logic.DemandFirstYearCost);
        }
    }
}

TEST(ContractDemand, DifficultyPricesOnlyTheUsersPlayers) {
    RulesFixture f(1);
    AddPlayer(f, 0, 1, 1, 6, 540);
    f.P(0).SetGamesStartedLastSeason(16);
    f.state->SetPhase(kPhaseBeforeFreeAgency);
    // The baseline already uses the higher level: if that level priced other teams' players too,
    // the next demand would equal it and the comparison would fail.
    f.state->SetUserTeam(4);  // not his team
    f.state->SetDifficulty(2);
    f.logic.ComputeContractDemand(0);
    const int other = f.logic.DemandSalary[0];
    f.state->SetUserTeam(3);
    f.logic.ComputeContractDemand(0);
    EXPECT_GT(f.logic.DemandSalary[0], other);
    f.state->SetDifficulty(0);
    f.logic.ComputeContractDemand(0);
    EXPECT_LT(f.logic.DemandSalary[0], other);
}

TEST(ContractDemand, FranchisePlayerPricedAsStar) {
    RulesFixture f(1);
    AddPlayer(f, 0, 2, 2, 5, 470);
    f.state->SetPhase(kPhaseBeforeFreeAgency);
    f.logic.ComputeContractDemand(0);
    const int plain = f.logic.DemandSalary[0];
    // Rating, age and experience stay as they were, so the higher price is due to the designation
    // alone.
    f.P(0).SetDesignation(2);
    f.logic.ComputeContractDemand(0);
    EXPECT_GT(f.logic.DemandSalary[0], plain);
}

TEST(ContractDemand, RivalsCounted) {
    RulesFixture f(4);
    for (int i = 0; i < 4; ++i) AddPlayer(f, i, 5, 5, 4, 450);
    // The two rated 600 against his 450 make up the count of 2: player 1 without a team, player 2
    // as a team-mate.
    f.P(1).SetOverall(600);
    f.P(1).SetTeam(kTeamFreeAgent);
    f.P(2).SetOverall(600);
    f.P(2).SetGamesStartedLastSeason(12);
    f.P(3).SetOverall(300);
    f.logic.ComputeContractDemand(0);
    EXPECT_EQ(2, f.logic.DemandRivals);
    EXPECT_EQ(1, f.logic.DemandFreeAgentRivals);
    EXPECT_EQ(1, f.logic.DemandTeamRivals);
    EXPECT_EQ(1, f.logic.DemandTeamPeers);
}

// A caller that already holds a group's players gets the demand a search of the league gives,
// rival counts included; the player himself may be in the list.
TEST(ContractDemand, GroupMatesGiveTheDemandOfASearch) {
    RulesFixture f(40);
    for (int i = 0; i < 40; ++i) {
        AddPlayer(f, i, 1 + i % 5, 1 + i % 3, 1 + i % 12, 420 + 7 * i);
        f.P(i).SetTeam(i % 4 == 0 ? kTeamFreeAgent : 3 + i % 2);
        f.P(i).SetGamesStartedLastSeason(i % 17);
        f.P(i).SetHidden(2, 90 + i);
        f.P(i).SetContractYears(i % 3);
    }
    f.state->SetPhase(kPhaseFreeAgency);
    auto fields = [&] {
        const CLeagueLogic& L = f.logic;
        std::vector<int> v(L.DemandSalary, L.DemandSalary + 7);
        for (int x : {L.DemandBonus, L.DemandRivals, L.DemandFreeAgentRivals, L.DemandTeamRivals, L.DemandTeamPeers,
                      L.DemandFirstYearCapCost})
            v.push_back(x);
        return v;
    };
    // Adds up the counts found, so that the test cannot pass with every count at 0.
    int rivals = 0;
    for (int i = 0; i < 40; ++i) {
        f.logic.ComputeContractDemand(i);
        const std::vector<int> searched = fields();
        rivals += f.logic.DemandRivals + f.logic.DemandTeamPeers;
        std::vector<int> mates;
        // For player 0 this gives 14 indexes, 0, 3, 6 and so on up to 39, himself among them.
        for (int q = 0; q < 40; ++q)
            if (f.P(q).PositionGroup() == f.P(i).PositionGroup()) mates.push_back(q);
        f.logic.ComputeContractDemand(i, mates.data(), static_cast<int>(mates.size()));
        EXPECT_EQ(fields(), searched) << "player " << i;
    }
    EXPECT_GT(rivals, 0) << "the fixture shows no rivals";
}
