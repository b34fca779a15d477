#include "storage/CareerTotals.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "storage/SeasonArchiveFile.h"

namespace {
const char* const kArchiveMissing = "Unable to load past season data file. Saved game is missing.";
const char* const kArchiveCorrupted = "Unable to load past season data file. Saved game is corrupted.";
const char* const kArchiveTitle = "Game Load Error";
constexpr int kLines = PlayerSeasonLine::kLinesPerPlayer;

void ShowArchiveFailure(CLeagueLogic& logic, SeasonArchiveStatus status) {
    logic.ShowMessage(status == SeasonArchiveStatus::kMissing ? kArchiveMissing : kArchiveCorrupted, kArchiveTitle, 0);
}

std::string SavePath(const CLeagueLogic& logic) {
    return logic.m_pSettings ? logic.m_pSettings->Path(UniverseSettings::kCurrentSavePath) : "";
}

int ArchivedSeasons(const PlayerRecord& p) {
    const int n = p.ArchivedSeasons();
    return n < 0 ? 0 : n < PlayerRecord::kMaxArchivedSeasons ? n : PlayerRecord::kMaxArchivedSeasons;
}

// The player's current lines, when his first line and the count allow them.
const PlayerSeasonLine* CurrentLines(const CLeagueLogic& logic, const PlayerRecord& p) {
    const int first = p.FirstSeasonLine();
    if (!logic.m_pSeasonLines || first < 0 || first > logic.m_pCounts->SeasonLines() - kLines) return nullptr;
    return logic.m_pSeasonLines + first;
}

void Accumulate(PlayerSeasonLine& total, const PlayerSeasonLine& line) {
    AddLineWords<0, PlayerSeasonLine::kWords>(total.w, line);
}

}  // namespace

void CCareerTotals::Clear() {
    m_total.Clear();
    for (int& g : m_gamesByTeam) g = 0;
}

void CCareerTotals::AddLine(const PlayerSeasonLine& line, int team) {
    if (line.Team() == team || team == kAllTeams) Accumulate(m_total, line);
    if (line.Team() >= 0 && line.Team() < 32 && line.Stat(kStatGamesPlayed) == 1) ++m_gamesByTeam[line.Team()];
}

void CCareerTotals::Load(CLeagueLogic& logic, int player, int team) {
    Clear();
    if (!logic.m_pPlayers || !logic.m_pCounts || player < 0 || player >= logic.m_pCounts->Players()) return;
    const PlayerRecord& p = logic.m_pPlayers[player];
    if (const PlayerSeasonLine* current = CurrentLines(logic, p))
        for (int k = 0; k < kLines; ++k) AddLine(current[k], team);

    const std::string save = SavePath(logic);
    for (int i = 0; i < ArchivedSeasons(p); ++i) {
        // Archives are named after the save key and a year: anything else is never opened.
        CSeasonArchiveReader archive;
        PlayerSeasonLine read[kLines];
        SeasonArchiveStatus status = archive.Open(SeasonArchivePath(save, p.ArchiveYear(i)));
        if (status == SeasonArchiveStatus::kOk) status = archive.Read(p.ArchiveFirstLine(i), kLines, read);
        if (status != SeasonArchiveStatus::kOk) {
            ShowArchiveFailure(logic, status);
            return;
        }
        for (const PlayerSeasonLine& line : read) AddLine(line, team);
    }
}

void LoadEveryCareerTotals(CLeagueLogic& logic, EveryCareerTotals& out) {
    const int players = logic.m_pCounts ? logic.m_pCounts->Players() : 0;
    PlayerSeasonLine empty{};
    empty.Clear();
    out.allTeams.assign(players, empty);
    out.ownTeam.assign(players, empty);
    // The players' blocks in each archive, by year.
    std::map<int, std::vector<std::pair<int, int>>> blocks;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        if (const PlayerSeasonLine* current = CurrentLines(logic, p)) {
            bool allOwn = true;
            for (int k = 0; k < kLines; ++k) {
                Accumulate(out.allTeams[i], current[k]);
                allOwn &= current[k].Team() == p.Team();
            }
            // Most players have played every line of the season for the team they are with:
            // both totals then hold the same sums, added up once.
            if (allOwn) {
                out.ownTeam[i] = out.allTeams[i];
            } else {
                for (int k = 0; k < kLines; ++k)
                    if (current[k].Team() == p.Team()) Accumulate(out.ownTeam[i], current[k]);
            }
        }
        for (int s = 0; s < ArchivedSeasons(p); ++s) blocks[p.ArchiveYear(s)].push_back({i, p.ArchiveFirstLine(s)});
    }
    const std::string save = SavePath(logic);
    bool told = false;
    for (const auto& year : blocks) {
        CSeasonArchiveReader archive;
        SeasonArchiveStatus status = archive.Open(SeasonArchivePath(save, year.first));
        for (const auto& block : year.second) {
            PlayerSeasonLine read[kLines];
            if (status == SeasonArchiveStatus::kOk) status = archive.Read(block.second, kLines, read);
            if (status != SeasonArchiveStatus::kOk) break;
            const PlayerRecord& p = logic.m_pPlayers[block.first];
            for (const PlayerSeasonLine& line : read) {
                Accumulate(out.allTeams[block.first], line);
                if (line.Team() == p.Team()) Accumulate(out.ownTeam[block.first], line);
            }
        }
        if (status != SeasonArchiveStatus::kOk && !told) {
            ShowArchiveFailure(logic, status);
            told = true;
        }
    }
    for (int i = 0; i < players; ++i)
        if (logic.m_pPlayers[i].Team() < 0 || logic.m_pPlayers[i].Team() >= 32) out.ownTeam[i] = out.allTeams[i];
}
