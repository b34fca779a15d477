/*
 * Adds up players' statistics over their careers, from the current season's lines in memory and
 * from one archive file per past season. CCareerTotals serves one player and opens his archives
 * one by one. The functions for the whole league first group the players' blocks by year, so that
 * an archive is opened once however many players need it. Both ways share the helpers that bound a
 * player's line index and season count before they are used.
 */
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
    // Every status other than kMissing is reported as corrupted.
    logic.ShowMessage(status == SeasonArchiveStatus::kMissing ? kArchiveMissing : kArchiveCorrupted, kArchiveTitle, 0);
}

std::string SavePath(const CLeagueLogic& logic) {
    return logic.m_pSettings ? logic.m_pSettings->Path(UniverseSettings::kCurrentSavePath) : "";
}

int ArchivedSeasons(const PlayerRecord& p) {
    const int n = p.ArchivedSeasons();
    // Held between 0 and kMaxArchivedSeasons, so a bad count in a record cannot drive the loops
    // past the seasons a record can hold.
    return n < 0 ? 0 : n < PlayerRecord::kMaxArchivedSeasons ? n : PlayerRecord::kMaxArchivedSeasons;
}

// The player's current lines, when his first line and the count allow them.
const PlayerSeasonLine* CurrentLines(const CLeagueLogic& logic, const PlayerRecord& p) {
    const int first = p.FirstSeasonLine();
    // The whole block of kLines must fit, so the last valid start is SeasonLines() - kLines.
    // Subtracting on that side keeps a huge first from overflowing. When season lines are bound,
    // m_pCounts must be too.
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

// The team filter applies to the totals only. With team 3 asked for, a line of team 5 leaves
// m_total alone but can still raise the game count of team 5.
void CCareerTotals::AddLine(const PlayerSeasonLine& line, int team) {
    if (line.Team() == team || team == kAllTeams) Accumulate(m_total, line);
    // The range test guards the 32-entry array; a line counts as a game only when its games-played
    // value is exactly 1.
    if (line.Team() >= 0 && line.Team() < 32 && line.Stat(kStatGamesPlayed) == 1) ++m_gamesByTeam[line.Team()];
}

// Clears first, so an invalid player number leaves zero totals, not those of the player loaded
// before. The first archive that fails ends the load after its message; the totals then keep the
// current season and the archives added up to that point.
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
        // A block is added only after it has been read successfully, so a failed read adds none of
        // its lines.
        if (status == SeasonArchiveStatus::kOk) status = archive.Read(p.ArchiveFirstLine(i), kLines, read);
        if (status != SeasonArchiveStatus::kOk) {
            ShowArchiveFailure(logic, status);
            return;
        }
        for (const PlayerSeasonLine& line : read) AddLine(line, team);
    }
}

namespace {

// Adds every archived line of the players to their totals, over all teams and with the team
// each is with now: totalsOf(player) gives his two lines. Each archive is opened once; one that
// is missing or damaged shows its message once and is left out.
template <class TotalsOf>
void AddArchivedLines(CLeagueLogic& logic, int players, TotalsOf totalsOf) {
    // The players' blocks in each archive, by year.
    std::map<int, std::vector<std::pair<int, int>>> blocks;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        // Turns the seasons of each player into the players of each year. If player 3 has 2001 and
        // 2002 and player 8 has 2002, the entry for 2002 holds both and that file is opened once.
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
            // The status carries over from Open, so an archive that did not open stops at its
            // first block. After a failed read the remaining blocks of that year are skipped,
            // while those already added stay in the totals.
            if (status != SeasonArchiveStatus::kOk) break;
            const int team = logic.m_pPlayers[block.first].Team();
            const std::pair<PlayerSeasonLine*, PlayerSeasonLine*> totals = totalsOf(block.first);
            for (const PlayerSeasonLine& line : read) {
                Accumulate(*totals.first, line);
                if (line.Team() == team) Accumulate(*totals.second, line);
            }
        }
        // The flag spans all years: if several archives fail, only the first one shows a message.
        if (status != SeasonArchiveStatus::kOk && !told) {
            ShowArchiveFailure(logic, status);
            told = true;
        }
    }
}

}  // namespace

// Returns false with both totals cleared when the player has no usable current lines. The player
// number is not checked here, so the caller must pass a valid one.
bool CurrentSeasonTotals(const CLeagueLogic& logic, int player, PlayerSeasonLine& allTeams, PlayerSeasonLine& ownTeam) {
    allTeams.Clear();
    ownTeam.Clear();
    const PlayerRecord& p = logic.m_pPlayers[player];
    const PlayerSeasonLine* current = CurrentLines(logic, p);
    if (!current) return false;
    bool allOwn = true;
    for (int k = 0; k < kLines; ++k) {
        Accumulate(allTeams, current[k]);
        // One line for another team is enough to clear the flag and send the own-team total
        // through its separate sum below.
        allOwn &= current[k].Team() == p.Team();
    }
    // Most players have played every line of the season for the team they are with: both
    // totals then hold the same sums, added up once.
    if (allOwn) {
        ownTeam = allTeams;
    } else {
        for (int k = 0; k < kLines; ++k)
            if (current[k].Team() == p.Team()) Accumulate(ownTeam, current[k]);
    }
    return true;
}

void LoadEveryCareerTotals(CLeagueLogic& logic, EveryCareerTotals& out) {
    const int players = logic.m_pCounts ? logic.m_pCounts->Players() : 0;
    out.allTeams.resize(players);
    out.ownTeam.resize(players);
    // Has to run before the archives are added, because it clears both totals. A false result
    // needs no handling: the player simply starts from zero.
    for (int i = 0; i < players; ++i) CurrentSeasonTotals(logic, i, out.allTeams[i], out.ownTeam[i]);
    AddArchivedLines(logic, players, [&out](int i) { return std::make_pair(&out.allTeams[i], &out.ownTeam[i]); });
    // Comes last, when both sums are complete: for a player whose team number is outside 0-31 the
    // own-team total becomes the total over all teams.
    for (int i = 0; i < players; ++i)
        if (logic.m_pPlayers[i].Team() < 0 || logic.m_pPlayers[i].Team() >= 32) out.ownTeam[i] = out.allTeams[i];
}

void LoadArchivedCareerTotals(CLeagueLogic& logic, ArchivedCareerTotals& out) {
    const int players = logic.m_pCounts ? logic.m_pCounts->Players() : 0;
    out.row.assign(static_cast<size_t>(players), -1);
    int rows = 0;
    // Gives rows only to players with archived seasons, which keeps the two total arrays short.
    // Players with 2, 0 and 1 seasons get rows 0, -1 and 1.
    for (int i = 0; i < players; ++i)
        if (ArchivedSeasons(logic.m_pPlayers[i]) > 0) out.row[static_cast<size_t>(i)] = rows++;
    PlayerSeasonLine empty{};
    empty.Clear();
    out.allTeams.assign(static_cast<size_t>(rows), empty);
    out.ownTeam.assign(static_cast<size_t>(rows), empty);
    AddArchivedLines(logic, players, [&out](int i) {
        // Never -1 here: AddArchivedLines asks only for players with at least one archived season,
        // by the same count that handed out the rows.
        const size_t r = static_cast<size_t>(out.row[static_cast<size_t>(i)]);
        return std::make_pair(&out.allTeams[r], &out.ownTeam[r]);
    });
}
