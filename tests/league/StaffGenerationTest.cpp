/*
 * Generates staff from a fixed seed and checks each record's ranges, then checks the weighted draw
 * of agents and the ranks and team factors that come from their clients.
 */
#include "RulesFixture.h"

#include <gtest/gtest.h>

TEST(StaffGeneration, RangesAndSalaries) {
    RulesFixture f;
    f.logic.m_nFirstNameCount[0] = 100;
    f.logic.m_nLastNameCount[0] = 100;
    f.scouts.assign(200, ScoutRecord{});
    f.coaches.assign(200, CoachRecord{});
    f.agents.assign(25, AgentRecord{});
    f.Bind();
    // Bind leaves the scout count alone, and the fixture was built with none.
    f.counts->SetScouts(200);
    SeedRandom(31);
    f.logic.GenerateScouts(0, 200);
    f.logic.GenerateCoaches(0, 200);
    f.logic.GenerateAgents(0, 25);
    for (const ScoutRecord& s : f.scouts) {
        EXPECT_EQ(kNoTeam, s.Team());
        // From age 50 the band keeps its width but sits 25 higher.
        const int lo = s.Age() < 50 ? 0 : 25, hi = s.Age() < 50 ? 74 : 99;
        for (int w = 4; w <= 12; ++w) {
            EXPECT_GE(s[w], lo);
            EXPECT_LE(s[w], hi);
        }
        EXPECT_GE(s.Salary(), 5);
        EXPECT_GE(s.Drawn(), 87);
    }
    for (const CoachRecord& c : f.coaches) {
        EXPECT_GE(c.Salary(), 40);
        EXPECT_GE(c.Age(), 35);
        EXPECT_LE(c.Age(), 65);
    }
    for (const AgentRecord& a : f.agents) {
        EXPECT_GE(a.Weight(), 1);
        EXPECT_LE(a.Weight(), 8);
    }
}

TEST(StaffGeneration, AgentsWeightsRanksAndPull) {
    RulesFixture f(64 + 5);
    f.agents.assign(3, AgentRecord{});
    for (auto& a : f.agents) a.Clear();
    f.agents[0].SetWeight(1);
    f.agents[1].SetWeight(8);
    f.Bind();
    SeedRandom(8);
    int drawn[3] = {};
    for (int i = 0; i < 9000; ++i) ++drawn[f.logic.RandomAgent()];
    // Agent 2 gets no weight after Clear; weights 1 and 8 share 9000 draws as about 1000 to 8000.
    EXPECT_EQ(0, drawn[2]);
    EXPECT_NEAR(8.0, static_cast<double>(drawn[1]) / drawn[0], 1.0);

    // Agent 0 has 64 clients on teams 0-31 (two each, 4 on team 1, none on team 0).
    for (int i = 0; i < 64; ++i) {
        f.P(i).SetAgent(0);
        f.P(i).SetTeam(i / 2 == 0 ? 1 : i / 2);
    }
    for (int i = 64; i < 69; ++i) f.P(i).SetAgent(2);
    f.logic.CountAgentClients();
    EXPECT_EQ(64, f.agents[0].Clients());
    // Ranks follow clients, not weight: 64, 5 and 0 put agent 1 last despite its weight of 8.
    EXPECT_EQ(1, f.agents[0].Rank());
    EXPECT_EQ(2, f.agents[2].Rank());
    EXPECT_EQ(3, f.agents[1].Rank());
    // 64 clients over 32 teams average two: none gives 88, two 100, four 112.
    EXPECT_EQ(88, f.logic.AgentTeamFactor(0, 0));
    EXPECT_EQ(100, f.logic.AgentTeamFactor(0, 5));
    EXPECT_EQ(112, f.logic.AgentTeamFactor(0, 1));
}
