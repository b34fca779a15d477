// The season archive, the archived-season links and the compacted player table.
#include "season/SeasonArchive.h"

#include "season/Retirements.h"
#include "storage/SeasonArchiveFile.h"

namespace {
// Both ends belong to the range that RemoveRetiredPlayers clears.
constexpr int kFirstSeasonTotal = 134, kLastSeasonTotal = 189;
}

std::string FinishedSeasonArchivePath(const LeagueBlocks& blocks, int finishedYear) {
    return SeasonArchivePath(blocks.settings->Path(UniverseSettings::kCurrentSavePath), finishedYear);
}

bool ArchiveSeasonLines(const LeagueBlocks& blocks, const std::string& path, CLeagueLogic& writer) {
    return WriteSeasonArchive(path, blocks.seasonLines, writer);
}

// Must run before RemoveRetiredPlayers, which clears the games played tested here and rebuilds the
// lines that the link points to.
void LinkArchivedSeason(LeagueBlocks& blocks, int finishedYear) {
    for (PlayerRecord& p : blocks.players) {
        if (p.Team() == kRetired || p.SeasonTotal(kStatGamesPlayed) <= 0) continue;
        const int n = p.ArchivedSeasons();
        // A player whose links are full gets no new one; the old links stay as they are.
        if (n < 0 || n >= PlayerRecord::kMaxArchivedSeasons) continue;
        p.SetArchiveYear(n, finishedYear);
        // The new link goes into the first free slot: with two links stored, slot 2 is filled and
        // the count becomes 3.
        p.SetArchiveFirstLine(n, p.FirstSeasonLine());
        p.SetArchivedSeasons(n + 1);
    }
}

// Builds new tables beside the old ones, adding player, last name and first name together so that
// one index fits all three.
void RemoveRetiredPlayers(LeagueBlocks& blocks) {
    std::vector<PlayerRecord> players;
    std::vector<LastNameSlot> lastNames;
    std::vector<FirstNameSlot> firstNames;
    std::vector<QuarterbackRecord> quarterbacks;
    for (size_t i = 0; i < blocks.players.size(); ++i) {
        PlayerRecord p = blocks.players[i];
        if (p.Team() == kRetired) continue;
        // Both totals must be saved before the loop below wipes them.
        p.SetGamesPlayedLastSeason(p.SeasonTotal(kStatGamesPlayed));
        p.SetGamesStartedLastSeason(p.SeasonTotal(kStatGamesStarted));
        for (int w = kFirstSeasonTotal; w <= kLastSeasonTotal; ++w) p[w] = 0;
        const int qb = p.QuarterbackIndex();
        if (p.PositionGroup() == kGroupQB) {
            QuarterbackRecord record{};
            record.Clear();
            // A quarterback without a valid index gets a cleared record, so the new index always
            // points to a record of his own.
            if (qb >= 0 && qb < static_cast<int>(blocks.quarterbacks.size())) record = blocks.quarterbacks[qb];
            p.SetQuarterbackIndex(static_cast<int>(quarterbacks.size()));
            quarterbacks.push_back(record);
        } else {
            p.SetQuarterbackIndex(-1);
        }
        players.push_back(p);
        lastNames.push_back(blocks.lastNames[i]);
        firstNames.push_back(blocks.firstNames[i]);
    }
    blocks.players.swap(players);
    blocks.lastNames.swap(lastNames);
    blocks.firstNames.swap(firstNames);
    blocks.quarterbacks.swap(quarterbacks);
    blocks.counts->SetPlayers(static_cast<int>(blocks.players.size()));
    blocks.counts->SetQuarterbacks(static_cast<int>(blocks.quarterbacks.size()));
    // Comes last, once the compacted tables and their counts are in place.
    blocks.RebuildSeasonLines();
}
