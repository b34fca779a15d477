#pragma once
// The league a game's screens work on: the league's blocks the game was bound to, or, for a
// game made up in code, the block pointers its window was handed.
#include "engine/GameWindowDlg.h"

inline void BindGameLeague(CLeagueLogic& logic, const CGameWindowDlg& g) {
    if (g.m_logic.m_pBlocks) {
        logic.Attach(*g.m_logic.m_pBlocks);
        return;
    }
    logic.m_pLeagueState = g.m_pLeagueState;
    logic.m_pSettings = g.m_pUniverseSettings;
    logic.m_pCounts = g.m_pLeagueCounts;
    logic.m_pColors = g.m_pColorScheme;
    logic.m_pPlayers = g.m_pPlayers;
    logic.m_pQuarterbacks = g.m_pQuarterbacks;
    logic.m_pSeasonLines = g.m_pSeasonLines;
    logic.m_pSeasonHistories = g.m_pSeasonHistories;
    logic.m_pTeams = g.m_pTeams;
    logic.m_pLastNames = g.m_pLastNames;
    logic.m_pFirstNames = g.m_pFirstNames;
    logic.m_pSchedule = g.m_pSchedule;
    logic.m_pScouts = g.m_pScouts;
    logic.m_pCoaches = g.m_pCoaches;
    logic.m_pInjuryTypes = g.m_pInjuryTypes;
    logic.m_pCities = g.m_pCities;
}
