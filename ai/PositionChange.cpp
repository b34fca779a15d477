// A position change by the coaches: the line in the change log, then the player re-rated for
// his new position by how much of his ratings the move keeps.
#include "ai/ComputerCoach.h"
#include "league/PositionChange.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

std::string CComputerCoach::ChangeLogPath(const std::string& universeFolder) {
    // Like every file the game writes while it plays, the log lives in the universe folder.
    return universeFolder.empty() ? std::string() : PathJoin(universeFolder, "change.log");
}

void CComputerCoach::ChangePlayerPosition(int player, int n) {
    CLeagueLogic& L = m_logic;
    PlayerRecord& p = L.m_pPlayers[player];
    const int o = p.Position();
    if (n < 1 || n > 27) return;

    // The change log is appended to and never read; a log that cannot be opened loses only
    // its line.
    if (L.m_pSettings != nullptr) {
        const std::string path = ChangeLogPath(L.m_pSettings->Path(UniverseSettings::kUniverseFolder));
        if (FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "a")) {
            std::string line = "CHANGE: ";
            line += L.m_pFirstNames ? L.m_pFirstNames[player].c_str() : "";
            line += " ";
            line += L.m_pLastNames ? L.m_pLastNames[player].c_str() : "";
            line += " ";
            line += CLeagueLogic::PositionAbbrev(o);
            line += " (";
            line += CLeagueLogic::PositionAbbrev(n);
            line += ")\r\n\r\n";
            L.PutString(line.c_str(), file);
            L.FlushFile(file);
            std::fclose(file);
        }
    }

    const int ideal = TypicalWeight(n);
    const int mismatch = std::abs(p.Weight() - ideal) * 100 / ideal;
    int r = BaseRetention(o, n);
    if (r != kRetentionKeepsAll) r = std::clamp(r + 3 - mismatch, 25, 100);
    ApplyPositionChange(L, player, n, r);
}
