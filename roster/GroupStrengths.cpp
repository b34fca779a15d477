// Group strengths: per team, N starters picked one by one as the best remaining active player
// of the group (a later player replaces the best only when rated strictly higher; a rating of
// 0 never starts), and the reserves' average over every other active player of the group.
#include "roster/GroupStrengths.h"

#include <algorithm>
#include <vector>

namespace {

struct GroupRow {
    const char* name;
    int starters;
};
// Indexed by position group 1-16 (0 unused).
constexpr GroupRow kGroupRows[GroupStrengths::kGroups + 1] = {
    {"", 0},
    {"Quarterbacks", 1},
    {"Running Backs", 1},
    {"Fullbacks", 1},
    {"Tight Ends", 1},
    {"Wide Receivers", 2},
    {"Centers", 1},
    {"Guards", 2},
    {"Tackles", 2},
    {"Punters", 1},
    {"Kickers", 1},
    {"Defensive Ends", 2},
    {"Defensive Tackles", 2},
    {"Inside Linebackers", 2},
    {"Outside Linebackers", 2},
    {"Cornerbacks", 2},
    {"Safeties", 2},
};

constexpr int kNoValueYet = 999999;

}  // namespace

const char* StrengthGroupName(int group) {
    return group >= 1 && group <= GroupStrengths::kGroups ? kGroupRows[group].name : "";
}

int StartersOfGroup(int group) {
    return group >= 1 && group <= GroupStrengths::kGroups ? kGroupRows[group].starters : 0;
}

GroupStrengths RawGroupStrengths(const CLeagueLogic& logic, int group) {
    GroupStrengths s;
    s.teams = std::clamp(logic.m_pLeagueState->TeamCount(), 0, 32);
    const int user = logic.m_pLeagueState->UserTeam();
    // Each team's candidates in player order, with the value the user's scouts give them.
    std::vector<std::vector<int>> values(static_cast<size_t>(s.teams));
    const int players = logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        if (p.Team() < 0 || p.Team() >= s.teams || p.PositionGroup() != group || p.RosterStatus() != kRosterActive)
            continue;
        values[static_cast<size_t>(p.Team())].push_back(logic.ScoutedRating(user, i));
    }
    for (int t = 0; t < s.teams; ++t) {
        const std::vector<int>& v = values[static_cast<size_t>(t)];
        std::vector<bool> picked(v.size(), false);
        for (int k = 0; k < StartersOfGroup(group); ++k) {
            int best = -1;
            for (size_t c = 0; c < v.size(); ++c)
                if (!picked[c] && v[c] > 0 && (best < 0 || v[c] > v[static_cast<size_t>(best)]))
                    best = static_cast<int>(c);
            if (best < 0) continue;
            picked[static_cast<size_t>(best)] = true;
            s.starters[t] += v[static_cast<size_t>(best)];
        }
        int total = 0, others = 0;
        for (size_t c = 0; c < v.size(); ++c)
            if (!picked[c]) total += v[c], ++others;
        s.reserves[t] = others > 0 ? total / others : 0;
    }
    return s;
}

void RescaleStrengths(int* values, int count) {
    int highest = 0, lowest = kNoValueYet;
    for (int t = 0; t < count; ++t) {
        highest = std::max(highest, values[t]);
        lowest = std::min(lowest, values[t]);
    }
    if (highest < 1) return;
    for (int t = 0; t < count; ++t)
        // Every team equal: none is weaker than another, so all read as the strongest.
        values[t] = highest == lowest ? 100 : (values[t] - lowest) * 100 / (highest - lowest);
}

GroupStrengths RelativeGroupStrengths(const CLeagueLogic& logic, int group) {
    GroupStrengths s = RawGroupStrengths(logic, group);
    RescaleStrengths(s.starters, s.teams);
    RescaleStrengths(s.reserves, s.teams);
    return s;
}
