#pragma once
// The players of one team in player-table order, and the league's free agents, found with one
// walk over the league. A manager's roster work reads a team's players many times over and looks
// for free agents; these indices spare it a walk over the whole player table each time. The team
// list may keep players who have since left the team (every reader still checks the team), and a
// player who joins is put in his place, so it always holds every player of the team, in table
// order; the free agents likewise keep those signed since, and a player released is put in his
// place.
#include "league/LeagueLogic.h"

#include <algorithm>
#include <vector>

class TeamPlayers {
public:
    TeamPlayers() = default;  // nobody listed
    TeamPlayers(const CLeagueLogic& logic, int team) {
        m_players.reserve(96);
        const PlayerRecord* all = logic.m_pPlayers;
        const int players = logic.m_pCounts->Players();
        for (int i = 0; i < players; ++i) {
            const int club = all[i].Team();
            if (club == team) m_players.push_back(i);
            if (club == kTeamFreeAgent) m_freeAgents.push_back(i);
        }
    }

    // The lists of the two teams of a game from one walk over the league, each with the free
    // agents as they stand. Once the first team's manager has worked on its roster, the second
    // list takes in the players he let go (ReleasedFrom).
    static void ListBoth(const CLeagueLogic& logic, int a, int b, TeamPlayers& listA, TeamPlayers& listB) {
        listA.m_players.reserve(96);
        listB.m_players.reserve(96);
        const PlayerRecord* all = logic.m_pPlayers;
        const int players = logic.m_pCounts->Players();
        for (int i = 0; i < players; ++i) {
            const int club = all[i].Team();
            if (club == a) listA.m_players.push_back(i);
            if (club == b) listB.m_players.push_back(i);
            if (club == kTeamFreeAgent) listA.m_freeAgents.push_back(i);
        }
        listB.m_freeAgents = listA.m_freeAgents;
    }

    // The players of the other list who are free agents now: released by its team since the
    // lists were made. Those it signed stay among this list's free agents, as any signed since.
    void ReleasedFrom(const CLeagueLogic& logic, const TeamPlayers& other) {
        for (int i : other.m_players)
            if (logic.m_pPlayers[i].Team() == kTeamFreeAgent) Released(i);
    }

    // A player who joined the team since the list was made.
    void Joined(int player) {
        const auto at = std::lower_bound(m_players.begin(), m_players.end(), player);
        if (at == m_players.end() || *at != player) m_players.insert(at, player);
    }

    // A player released to the free agents since the list was made.
    void Released(int player) {
        const auto at = std::lower_bound(m_freeAgents.begin(), m_freeAgents.end(), player);
        if (at == m_freeAgents.end() || *at != player) m_freeAgents.insert(at, player);
    }
    const std::vector<int>& FreeAgents() const { return m_freeAgents; }

    // The first listed player after the given index, or -1: a walk in table order that also
    // meets the players who join ahead of it.
    int After(int player) const {
        const auto at = std::upper_bound(m_players.begin(), m_players.end(), player);
        return at == m_players.end() ? -1 : *at;
    }

    const int* begin() const { return m_players.data(); }
    const int* end() const { return m_players.data() + m_players.size(); }
    int size() const { return static_cast<int>(m_players.size()); }

private:
    friend class LeagueLists;
    std::vector<int> m_players;
    std::vector<int> m_freeAgents;
};

// Every team's list and the free agents from one walk over the league, for a run of games in
// which players change teams only in the preparation of the games' sides, whose lists follow
// them: the games of one stage, where every team plays once. Each game takes its sides' lists
// from here and hands them back once they are prepared, so a later game finds what a walk of its
// own would: every player of its teams and every free agent, in table order (the free agents
// with those signed since, whom every reader checks).
class LeagueLists {
public:
    explicit LeagueLists(const CLeagueLogic& logic) {
        // The clubs are read in a first pass that does nothing else, so that the records' reads
        // overlap; the lists are then sized and filled from the copy.
        const PlayerRecord* all = logic.m_pPlayers;
        const int players = logic.m_pCounts->Players();
        std::vector<int> clubs(static_cast<size_t>(players));
        for (int i = 0; i < players; ++i) clubs[static_cast<size_t>(i)] = all[i].Team();
        int counts[kTeams + 1] = {};
        auto listOf = [](int club) { return club >= 0 && club < kTeams ? club : club == kTeamFreeAgent ? kTeams : -1; };
        for (int club : clubs)
            if (listOf(club) >= 0) ++counts[listOf(club)];
        for (int t = 0; t < kTeams; ++t) m_teams[t].reserve(static_cast<size_t>(counts[t]) + 8);
        m_freeAgents.reserve(static_cast<size_t>(counts[kTeams]) + 16);
        for (int i = 0; i < players; ++i) {
            const int list = listOf(clubs[static_cast<size_t>(i)]);
            if (list >= 0) (list < kTeams ? m_teams[list] : m_freeAgents).push_back(i);
        }
    }

    // The team's list with the free agents as they are kept.
    void Take(int team, TeamPlayers& list) const {
        list.m_players = m_teams[team];
        list.m_freeAgents = m_freeAgents;
    }
    // The team's list once its side is prepared.
    void Keep(int team, const TeamPlayers& list) { m_teams[team] = list.m_players; }
    // The free agents as a list that followed every release since they were taken has them.
    void KeepFreeAgents(const TeamPlayers& list) { m_freeAgents = list.m_freeAgents; }

private:
    static constexpr int kTeams = 32;
    std::vector<int> m_teams[kTeams];
    std::vector<int> m_freeAgents;
};
