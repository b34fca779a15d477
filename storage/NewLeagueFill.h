#pragma once
// The players a new league makes up: free agents for every position the player file leaves
// below the league minimum (the roster fill) and prospects for every group the file's draft
// pool leaves below the pool minimum (the pool fill). They follow the file's players in the
// player block, in the order made.
#include <functional>
#include "league/LeagueLogic.h"
#include "platform/NameLibrary.h"
#include "storage/PlayerPoolImport.h"

class NewLeagueFill {
public:
    // The shortfall of each position and each pool group.
    void Plan(const PlayerPoolCounts& counts, const int leagueMinimum[28], const int poolMinimum[17]);
    int Total() const;
    // Made-up players at position 1 (each gets a quarterback record).
    int Quarterbacks() const { return m_position[1] + m_group[1]; }
    int PositionShortfall(int position) const { return m_position[position]; }
    int GroupShortfall(int group) const { return m_group[group]; }

    // Makes the players from index `first` on; names come from the two libraries.
    void Make(CLeagueLogic& logic, HMODULE firstNames, HMODULE lastNames, int first, int& nextQb,
              const std::function<void(int)>& progress) const;

    // The position a pool prospect of group g gets for draw row 0-9.
    static int PositionForGroupRow(int group, int row);

private:
    void MakeOne(CLeagueLogic& logic, HMODULE firstNames, HMODULE lastNames, int i, int position, bool prospect,
                 int& nextQb) const;
    int m_position[28] = {};
    int m_group[17] = {};
};
