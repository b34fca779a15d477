// The row sequence of the statistics pages and the reading of one archived season.
#include "roster/SeasonRows.h"

#include <algorithm>

#include "storage/CareerTotals.h"
#include "storage/SeasonArchiveFile.h"

namespace {

constexpr int kLines = PlayerSeasonLine::kLinesPerPlayer;
// Row codes: an archived season i is 100 + i; the only row, archived season 0, is 99; a year
// (200 or more) is this season's row or the last row.
constexpr int kArchivedRow = 100;
// Lies below kArchivedRow, so it can't be confused with 100, which also reads archived season 0
// but as one row among several.
constexpr int kLoneArchivedRow = 99;
constexpr int kYearRow = 200;
constexpr const char* kTeamRowYear = "  >>>";
constexpr const char* kLoadErrorTitle = "Game Load Error";

// Adds lines into one row's values: sums, and the best of the longest-play statistics.
PlayerSeasonLine Combine(const PlayerSeasonLine* lines, int count) {
    // Goes through the career totals rather than adding word by word, because a longest play must
    // be the maximum of the lines and not their sum.
    CCareerTotals totals;
    for (int k = 0; k < count; ++k) totals.AddLine(lines[k], CCareerTotals::kAllTeams);
    return totals.m_total;
}

// Holds references to the player record and the abbreviation function, so it must not outlive the
// call that supplied them. Rows are appended in display order, which is why a season's row is
// pushed before its team rows.
class CRowBuilder {
public:
    CRowBuilder(CLeagueLogic& logic, int player, const TeamAbbrevFn& abbrev)
        : m_logic(logic), m_player(player), m_p(logic.m_pPlayers[player]), m_abbrev(abbrev) {}

    // Two archived seasons plus a current one make n = 4: codes 100, 101, the year, and the year
    // again as the career row. Without current play n = 3: 100, 101, then the career row. A single
    // archived season gives just 99, and a player with nothing at all still gets one row for this
    // year.
    std::vector<StatisticsRow> Build() {
        const int archived = std::clamp(m_p.ArchivedSeasons(), 0, PlayerRecord::kMaxArchivedSeasons);
        const bool playedNow = m_p.SeasonTotal(kStatGamesPlayed) > 0;
        int n = archived + (playedNow ? 1 : 0);
        if (n == 0) n = 1;
        if (n > 1) ++n;  // the career row
        const int year = m_logic.m_pLeagueState->Year();
        for (int r = 0; r < n; ++r) {
            const bool last = r == n - 1;
            int code;
            // With a career row at the end, this season sits at n - 2. If he has not played this
            // season, that place belongs to his latest archived season instead.
            if (!last) code = r == n - 2 && n > 1 && playedNow ? year : kArchivedRow + r;
            else code = archived == 1 && !playedNow ? kLoneArchivedRow : year;
            if (code >= kYearRow) AddCurrentRow(year, last, n);
            else AddArchivedRow(code == kLoneArchivedRow ? 0 : code - kArchivedRow, last);
        }
        // The rows are moved out, so a builder serves for one Build call.
        return std::move(m_rows);
    }

private:
    // An empty function object would throw when called, so it is tested first.
    std::string Abbrev(int team) const { return m_abbrev ? m_abbrev(team) : "---"; }

    // The player's whole block of lines must lie inside the league's array; a negative start or a
    // block running past the end gives null, which the callers treat as no lines.
    const PlayerSeasonLine* CurrentLines() const {
        const int first = m_p.FirstSeasonLine();
        const int count = m_logic.m_pCounts ? m_logic.m_pCounts->SeasonLines() : 0;
        if (!m_logic.m_pSeasonLines || first < 0 || first + kLines > count) return nullptr;
        return m_logic.m_pSeasonLines + first;
    }

    // This season's row, or the last row: the career row, or the only row of a player with no
    // other season.
    void AddCurrentRow(int year, bool last, int rowCount) {
        const PlayerSeasonLine* lines = CurrentLines();
        int firstTeam = -1;
        bool split = false;
        // Lines without a league team are skipped, so they neither name the season's team nor make
        // it count as split.
        for (int k = 0; lines && k < kLines; ++k) {
            const int t = lines[k].Team();
            if (t >= kTeamFreeAgent || t < 0) continue;
            if (firstTeam < 0) firstTeam = t;
            else if (t != firstTeam) split = true;
        }
        // A player released during the season is a free agent now; his row then names the first
        // team found in his lines.
        const int team = m_p.Team() == kTeamFreeAgent && firstTeam >= 0 ? firstTeam : m_p.Team();

        StatisticsRow row;
        row.lastRow = last;
        // A last row among several is the career row. It returns early so that no team rows follow
        // it, and its item data of 0 sets it apart from rows that carry a year.
        if (last && rowCount >= 2) {
            CCareerTotals career;
            career.Load(m_logic, m_player, CCareerTotals::kAllTeams);
            row.values = career.m_total;
            row.year = "Career";
            row.team = "---";
            row.itemData = 0;
            m_rows.push_back(row);
            return;
        }
        // Reached when this is the sole row: its values come from the career loader, though it is
        // labelled with the current year and team.
        if (last) {
            CCareerTotals career;
            career.Load(m_logic, m_player, CCareerTotals::kAllTeams);
            row.values = career.m_total;
        } else {
            // Copying starts at games played; the words before it keep their defaults in the row.
            for (int k = kStatGamesPlayed; k <= PlayerSeasonLine::kWords - 1; ++k) row.values[k] = m_p.SeasonTotal(k);
        }
        row.year = std::to_string(year);
        row.itemData = year;
        row.team = Abbrev(team);
        m_rows.push_back(row);
        if (split) AddTeamRows(row, lines);
    }

    // When the archive can't be read, the user gets a message and the row is left out, while Build
    // goes on with the remaining seasons.
    void AddArchivedRow(int season, bool last) {
        PlayerSeasonLine lines[kLines];
        const int year = m_p.ArchiveYear(season);
        const std::string save =
            m_logic.m_pSettings ? m_logic.m_pSettings->Path(UniverseSettings::kCurrentSavePath) : "";
        switch (ReadArchivedSeason(save, year, m_p.ArchiveFirstLine(season), lines)) {
        case ArchiveRead::kMissing:
            m_logic.ShowMessage("Unable to load past season data file. Saved game is missing.", kLoadErrorTitle, 0);
            return;
        case ArchiveRead::kCorrupted:
            m_logic.ShowMessage("Unable to load past season data file. Saved game is corrupted.", kLoadErrorTitle, 0);
            return;
        case ArchiveRead::kOk: break;
        }
        StatisticsRow row;
        row.lastRow = last;
        row.values = Combine(lines, kLines);
        row.year = std::to_string(year);
        row.itemData = year;
        int team = -1;
        bool split = false;
        for (const PlayerSeasonLine& line : lines) {
            const int t = line.Team();
            if (t < 0 || t >= kTeamDraftPool) continue;
            if (team < 0) team = t;
            else if (t != team) split = true;
        }
        // A split season shows "---" because the rows added below it name the teams.
        row.team = team >= 0 && !split ? Abbrev(team) : "---";
        m_rows.push_back(row);
        if (split) AddTeamRows(row, lines);
    }

    // One "  >>>" row per team of a split season, in the order the teams first appear.
    void AddTeamRows(const StatisticsRow& seasonRow, const PlayerSeasonLine* lines) {
        if (!lines) return;
        std::vector<int> teams;
        for (int k = 0; k < kLines; ++k) {
            const int t = lines[k].Team();
            // Testing for a team already in the list before adding it keeps the order of first
            // appearance and gives each team one row.
            if (t >= 0 && t < kTeamFreeAgent && std::find(teams.begin(), teams.end(), t) == teams.end())
                teams.push_back(t);
        }
        if (teams.size() < 2) return;
        for (int team : teams) {
            CCareerTotals group;
            for (int k = 0; k < kLines; ++k) group.AddLine(lines[k], team);
            // Starting from a copy of the season's row keeps its year in the item data, although
            // the visible year text is replaced by the marker.
            StatisticsRow row = seasonRow;
            row.values = group.m_total;
            row.year = kTeamRowYear;
            row.team = Abbrev(team);
            m_rows.push_back(row);
        }
    }

    CLeagueLogic& m_logic;
    int m_player;
    const PlayerRecord& m_p;
    const TeamAbbrevFn& m_abbrev;
    std::vector<StatisticsRow> m_rows;
};

}  // namespace

// These checks must come before the builder is made, since its constructor already binds a
// reference to the player's record. Missing season lines or settings are handled later, where they
// are used.
std::vector<StatisticsRow> BuildSeasonRows(CLeagueLogic& logic, int player, const TeamAbbrevFn& teamAbbrev) {
    if (!logic.m_pPlayers || !logic.m_pLeagueState || !logic.m_pCounts || player < 0 ||
        player >= logic.m_pCounts->Players())
        return {};
    return CRowBuilder(logic, player, teamAbbrev).Build();
}

ArchiveRead ReadArchivedSeason(const std::string& savePath, int year, int firstLine,
                               PlayerSeasonLine (&lines)[PlayerSeasonLine::kLinesPerPlayer]) {
    CSeasonArchiveReader archive;
    SeasonArchiveStatus status = archive.Open(SeasonArchivePath(savePath, year));
    // Reading is tried only after a successful open, so an open failure keeps its own status and
    // "missing" stays distinct from "corrupted".
    if (status == SeasonArchiveStatus::kOk) status = archive.Read(firstLine, kLines, lines);
    switch (status) {
    case SeasonArchiveStatus::kOk: return ArchiveRead::kOk;
    case SeasonArchiveStatus::kMissing: return ArchiveRead::kMissing;
    default: return ArchiveRead::kCorrupted;
    }
}
