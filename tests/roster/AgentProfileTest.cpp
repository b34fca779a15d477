// The agent profile: which clients count for a team, the league's teams only, and the orders
// its header clicks give.
#include <gtest/gtest.h>

#include "ReportLeague.h"
#include "roster/AgentProfileDlg.h"

namespace {

using Agent = CAgentProfileDlg;

// Two groups of checks call the dialog's static functions without opening a window: ClientRows
// counts one agent's clients in a built league, and CompareAgentClientRows orders hand-made rows.
// The league's players all start with agent 0, so the counts can come only from the six players
// then given agent 3.
TEST(AgentProfile, ClientsOnTheLeaguesTeamsOnly) {
    ReportLeague L;
    L.State().SetTeamCount(31);
    const int agent = 3;
    for (PlayerRecord& p : L.blocks.players) p.SetAgent(0);
    L.P(L.OnTeam(2)[0]).SetAgent(agent);
    L.P(L.OnTeam(2)[1]).SetAgent(agent);
    L.P(L.OnTeam(ReportLeague::kUser)[0]).SetAgent(agent);
    L.P(L.OnTeam(kTeamFreeAgent)[0]).SetAgent(agent);  // free agents are not counted
    const int pool = L.OnTeam(kTeamFreeAgent)[1];
    L.P(pool).SetTeam(kTeamDraftPool);
    L.P(pool).SetAgent(agent);
    const int beyond = L.OnTeam(31)[0];  // a team above the league's count
    L.P(beyond).SetAgent(agent);
    std::string labels[32];
    for (int t = 0; t < 32; ++t) labels[t] = "City" + std::to_string(t);
    const std::vector<Agent::ClientRow> rows = Agent::ClientRows(L.blocks, agent, labels);
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[2].clients, 2);
    EXPECT_EQ(rows[ReportLeague::kUser].clients, 1);
    EXPECT_TRUE(rows[ReportLeague::kUser].userTeam);
    EXPECT_FALSE(rows[2].userTeam);
    // Three of the six are left: 2 on team 2 and 1 on the user's team. A free agent, draft
    // prospect or player of team 31 credited to another row would raise the sum.
    int total = 0;
    for (const auto& r : rows) total += r.clients;
    EXPECT_EQ(total, 3);
}

TEST(AgentProfile, SortsByLabelWithoutCaseOrByClientsMostFirst) {
    Agent::ClientRow a{0, "bexley", false, 1}, b{1, "Avon", true, 4}, c{2, "Bexley", false, 4};
    EXPECT_GT(Agent::CompareAgentClientRows(a, b, Agent::kColTeam), 0);
    EXPECT_EQ(Agent::CompareAgentClientRows(a, c, Agent::kColTeam), 0);
    EXPECT_LT(Agent::CompareAgentClientRows(b, a, Agent::kColTeam), 0) << "the user's red marker is not sorted";
    // Above 0 puts the first row later: 1 client comes after 4, although 1 is the smaller number.
    EXPECT_GT(Agent::CompareAgentClientRows(a, b, Agent::kColPlayers), 0);
    EXPECT_LT(Agent::CompareAgentClientRows(b, a, Agent::kColPlayers), 0);
    EXPECT_EQ(Agent::CompareAgentClientRows(b, c, Agent::kColPlayers), 0);
}

}  // namespace
