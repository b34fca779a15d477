#include "storage/CareerTotals.h"

#include <cstdio>
#include <string>

#include "league/ByteReader.h"
#include "storage/SavedGameFiles.h"

namespace {
constexpr long kArchiveFirstLine = 20;
constexpr long kArchiveLineBytes = 118;
constexpr int kAllTeams = 99;

const char* const kArchiveMissing = "Unable to load past season data file. Saved game is missing.";
const char* const kArchiveCorrupted = "Unable to load past season data file. Saved game is corrupted.";
}  // namespace

void CCareerTotals::Clear() {
    m_total.Clear();
    for (int& g : m_gamesByTeam) g = 0;
}

void CCareerTotals::AddLine(const PlayerSeasonLine& line, int team) {
    if (line.Team() == team || team == kAllTeams) {
        for (int w = 0; w < PlayerSeasonLine::kWords; ++w) {
            if (IsLongestStat(w)) {
                if (line[w] > m_total[w]) m_total[w] = line[w];
            } else {
                m_total[w] += line[w];
            }
        }
    }
    if (line.Team() >= 0 && line.Team() < 32 && line.Stat(kStatGamesPlayed) == 1) ++m_gamesByTeam[line.Team()];
}

void CCareerTotals::Load(CLeagueLogic& logic, int player, int team) {
    Clear();
    if (!logic.m_pPlayers || !logic.m_pCounts || player < 0 || player >= logic.m_pCounts->Players()) return;
    const PlayerRecord& p = logic.m_pPlayers[player];

    const int lines = logic.m_pCounts->SeasonLines();
    const int first = p.FirstSeasonLine();
    if (logic.m_pSeasonLines && first >= 0 && first + PlayerSeasonLine::kLinesPerPlayer <= lines)
        for (int k = 0; k < PlayerSeasonLine::kLinesPerPlayer; ++k) AddLine(logic.m_pSeasonLines[first + k], team);

    const std::string base = logic.m_pSettings ? logic.m_pSettings->Path(UniverseSettings::kCurrentSavePath) : "";
    const int seasons = p.ArchivedSeasons() < PlayerRecord::kMaxArchivedSeasons ? p.ArchivedSeasons()
                                                                                : PlayerRecord::kMaxArchivedSeasons;
    for (int i = 0; i < seasons; ++i) {
        // Archives are named after the save key and a year: anything else is never opened.
        FILE* fp = SaveKeyOfPath(base).empty() || p.ArchiveYear(i) < 0
            ? nullptr
            : std::fopen((base + "." + std::to_string(p.ArchiveYear(i))).c_str(), "rb");
        if (!fp) {
            logic.ShowMessage(kArchiveMissing, "Game Load Error", 0);
            return;
        }
        CByteReader in(fp);
        bool ok = in.Signature(kSeasonArchiveSignature);
        const long at = kArchiveFirstLine + kArchiveLineBytes * p.ArchiveFirstLine(i);
        ok = ok && p.ArchiveFirstLine(i) >= 0 && std::fseek(fp, at, SEEK_SET) == 0;
        PlayerSeasonLine read[PlayerSeasonLine::kLinesPerPlayer];
        for (int k = 0; ok && k < PlayerSeasonLine::kLinesPerPlayer; ++k)
            for (int w = 0; w < PlayerSeasonLine::kWords; ++w) read[k][w] = in.Word();
        ok = ok && in.Ok();
        std::fclose(fp);
        if (!ok) {
            logic.ShowMessage(kArchiveCorrupted, "Game Load Error", 0);
            return;
        }
        for (const PlayerSeasonLine& line : read) AddLine(line, team);
    }
}
