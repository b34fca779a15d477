// How strongly a player's agent pulls him toward a team: the share of the agent's clients the
// team holds against the average share, on both sides of the average and at the clamps.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Agent 0's clients on teams by count (team index = position in the list), plus one free agent
// of his, who is not on a team and does not count; player 0 is the one asking.
int Factor(const std::vector<int>& clients, int team) {
    int total = 1;
    for (int c : clients) total += c;
    RulesFixture f(total);
    f.agents.assign(1, AgentRecord{});
    f.agents[0].Clear();
    f.Bind();
    int next = 0;
    f.P(next++).SetAgent(0);  // a free agent
    for (size_t t = 0; t < clients.size(); ++t)
        for (int k = 0; k < clients[t]; ++k) {
            f.P(next).SetAgent(0);
            f.P(next++).SetTeam(static_cast<int>(t));
        }
    return f.logic.AgentTeamFactor(0, team);
}

// 128 clients on teams, four a team but for teams 0 and 1, which share eight: average 4.
std::vector<int> Share(int team1, int team0, int team2 = 4, int each = 4) {
    std::vector<int> v(32, each);
    v[0] = team0;
    v[1] = team1;
    v[2] = team2;
    return v;
}

}  // namespace

TEST(AgentTeamFactor, ShareOfTheAgentsClients) {
    const struct {
        const char* name;
        std::vector<int> clients;
        int factor;
    } cases[] = {
        {"three of an average four: r 75, 100 - trunc(6) ", Share(3, 5), 94},
        {"five: r 125, 100 + trunc(3.01)", Share(5, 3), 103},
        {"seven: r 175, 100 + trunc(9.04)", Share(7, 1), 109},
        {"one: r 25 held to 50, 100 - 12", Share(1, 7), 88},
        {"nine: r 225 held to 200, 100 + trunc(12.05)", Share(9, 0, 3), 112},
        {"the average share", Share(4, 4), 100},
        // An average of nine: five give r 55, 100 - trunc(10.8); twelve give r 133, 100 + trunc(3.98).
        {"five of an average nine", Share(5, 13, 9, 9), 90},
        {"twelve of an average nine", Share(12, 6, 9, 9), 103},
    };
    for (const auto& c : cases) EXPECT_EQ(c.factor, Factor(c.clients, 1)) << c.name;
}
