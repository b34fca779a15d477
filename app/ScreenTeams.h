#pragma once
// The team nicknames and home cities the off-season screens show, filled from the league for
// any screen that keeps them as m_szTeamName and m_anTeamCity.
#include <cstring>

#include "league/LeagueBlocks.h"

template <class Screen>
void GiveTeams(const LeagueBlocks& blocks, Screen& dlg) {
    for (int t = 0; t < TeamRecord::kTeams; ++t) {
        std::strncpy(dlg.m_szTeamName[t], blocks.settings->Nickname(t), sizeof dlg.m_szTeamName[t] - 1);
        dlg.m_anTeamCity[t] =
            t < static_cast<int>(blocks.teams.size()) ? blocks.teams[static_cast<size_t>(t)].City() : 0;
    }
}
