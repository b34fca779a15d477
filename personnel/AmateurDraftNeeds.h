#pragma once
// What the computer manager's needs table says of one team, worked out during a draft without
// rating the whole league for every pick. The table scales every unit against the league, so a
// team's row depends on every roster; but a pick changes only the roster of the team that made
// it (a draft-day trade those of two teams), so each team's units are kept and worked out again
// only once its roster has changed. The row equals the one CComputerManager::ComputeTeamNeeds
// would give now, as long as the caller forgets each team whose roster or ratings may have
// changed.
#include <vector>

#include "ai/ComputerManager.h"

class DraftTeamNeeds {
public:
    explicit DraftTeamNeeds(const CLeagueLogic& logic) : m_logic(logic) {}

    // The team's row of the needs table (kScores entries).
    void Row(int team, int row[TeamNeedsTable::kScores]);
    // A player of the team (of a group 1-16) in player order, with his scouted current and
    // future rating.
    struct Member {
        int player, current, future;
    };
    // The team's players as its units were last worked out; empty for a team out of range.
    const std::vector<Member>& Members(int team);
    // The team's roster changed (players came or went; the others' records did not change):
    // its units are worked out again when next needed.
    void Forget(int team);
    void ForgetAll() { m_teams.clear(); }

private:
    struct Team {
        bool known = false;
        TeamNeedsTable::Unit unit[TeamNeedsTable::kGroupSlots];
        std::vector<Member> members;
    };

    const Team& TeamUnits(int team);

    const CLeagueLogic& m_logic;
    std::vector<Team> m_teams;  // by team; empty until first needed
    std::vector<Member> m_before;  // a team's members while it is worked out again
};
