// Generated coaches, scouts and agents; agents' clients and pull.
#include "league/LeagueLogic.h"

#include <algorithm>

// Overwrites records first to first + count - 1, which must lie inside the scout block. The order
// matters: the age sets the range of the ratings, and Worth reads the ratings for the salary.
void CLeagueLogic::GenerateScouts(int first, int count) {
    const long long cap = m_pLeagueState->SalaryCap();
    for (int i = first; i < first + count; ++i) {
        ScoutRecord& s = m_pScouts[i];
        s.Clear();
        s.SetTeam(kNoTeam);
        s.SetLastNameId(RandomLastName());
        s.SetFirstNameId(RandomFirstName(1));
        s.SetAge(RandomRange(30, 70));
        const int low = s.Age() < 50 ? 0 : 25;
        const int high = s.Age() < 50 ? 74 : 99;
        for (int area = kAreaQuarterbacks; area <= kAreaYoungTalent; ++area)
            s.SetRating(area, RandomPeaked(low, high, 50, 50, 13, 13));
        s.SetDrawn(RandomRange(87, 100));
        const long long v = s.Worth();
        // With a cap of 10000 and a worth of 50 the salary is drawn from 250 to 500; the floor of
        // 5 holds for a worth near 0.
        s.SetSalary(std::max(5, RandomRange(static_cast<int>(cap * v / 2000), static_cast<int>(cap * v / 1000))));
        for (int t = 0; t < 32; ++t) s.SetRegard(t, RandomRange(25, 75));
    }
}

// Works as GenerateScouts does, with the ratings again filled before Worth prices them.
void CLeagueLogic::GenerateCoaches(int first, int count) {
    const long long cap = m_pLeagueState->SalaryCap();
    for (int i = first; i < first + count; ++i) {
        CoachRecord& c = m_pCoaches[i];
        c.Clear();
        c.SetTeam(kNoTeam);
        c.SetLastNameId(RandomLastName());
        c.SetFirstNameId(RandomFirstName(1));
        c.SetAge(RandomRange(35, 65));
        const int low = c.Age() < 50 ? 0 : 20;
        const int high = c.Age() < 50 ? 79 : 99;
        // The scouting areas, then motivation, discipline, the play calling and injury avoidance.
        for (int n = CoachRecord::kRating; n <= CoachRecord::kInjuryAvoidance; ++n)
            c[n] = RandomPeaked(low, high, 50, 50, 13, 13);
        c.SetDrawn(RandomRange(84, 100));
        const long long v = c.Worth();
        // Coaches cost more per point of worth: a cap of 10000 and a worth of 50 give 2000 to
        // 3333, and never less than 40.
        c.SetSalary(std::max(40, RandomRange(static_cast<int>(cap * v / 250), static_cast<int>(cap * v / 150))));
        for (int t = 0; t < 32; ++t) c.SetRegard(t, RandomRange(25, 75));
    }
}

// Sets no client count or rank; CountAgentClients fills those from the players.
void CLeagueLogic::GenerateAgents(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        AgentRecord& a = m_pAgents[i];
        a.Clear();
        a.SetLastNameId(RandomLastName());
        a.SetFirstNameId(RandomFirstName(2));
        a.SetWeight(RandomRange(1, 8));
        a.SetAge(RandomRange(28, 59));
    }
}

// Draws an agent with a chance in proportion to his weight. Weights 2, 3 and 1 give r from 0 to 5:
// 0-1 picks the first, 2-4 the second, 5 the third. Without a positive weight the answer is index
// 0.
int CLeagueLogic::RandomAgent() {
    const int agents = m_pCounts->Agents();
    int total = 0;
    for (int i = 0; i < agents; ++i) total += std::max(0, m_pAgents[i].Weight());
    if (total < 1) return 0;
    const int r = RandomRange(0, total - 1);
    int running = 0;
    for (int i = 0; i < agents; ++i) {
        const int weight = std::max(0, m_pAgents[i].Weight());
        if (running <= r && r < running + weight) return i;
        running += weight;
    }
    return 0;
}

// Recounts from nothing, then ranks by repeatedly taking the unranked agent with the most clients.
// Rank 0 marks an agent as still unranked, so the ranks must be cleared first.
void CLeagueLogic::CountAgentClients() {
    const int agents = m_pCounts->Agents();
    for (int i = 0; i < agents; ++i) {
        m_pAgents[i].SetClients(0);
        m_pAgents[i].SetRank(0);
    }
    const int players = m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const int agent = m_pPlayers[i].Agent();
        if (agent >= 0 && agent < agents) m_pAgents[agent].SetClients(m_pAgents[agent].Clients() + 1);
    }
    for (int rank = 1; rank <= agents; ++rank) {
        int best = -1;
        for (int i = 0; i < agents; ++i) {
            if (m_pAgents[i].Rank() != 0) continue;
            // The strict comparison gives equal client counts their ranks in index order.
            if (best < 0 || m_pAgents[i].Clients() > m_pAgents[best].Clients()) best = i;
        }
        if (best >= 0) m_pAgents[best].SetRank(rank);
    }
}

// A percentage from 88 to 112 that grows with the agent's clients on the team, measured against
// his average over 32 teams. With 64 clients on teams the average is 2; 3 on this team make r 150
// and the result 106.
int CLeagueLogic::AgentTeamFactor(int player, int team) const {
    const int agent = m_pPlayers[player].Agent();
    const int players = m_pCounts->Players();
    int total = 0;
    int count[49] = {};
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& q = m_pPlayers[i];
        // Keeps the index inside count and leaves out clients whose team number is outside 0-48.
        if (q.Agent() != agent || q.Team() < 0 || q.Team() >= 49) continue;
        ++total;
        ++count[q.Team()];
    }
    const int avg = std::max(1, total / 32);
    const int mine = team >= 0 && team < 49 ? count[team] : 0;
    const int r = std::clamp(mine * 100 / avg, 50, 200);
    if (r <= 100) return 100 - static_cast<int>((100 - r) * 0.24);
    return 100 + static_cast<int>((r - 100) / 8.3);
}
