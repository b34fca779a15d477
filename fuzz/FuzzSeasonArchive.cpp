// A season archive (K.<year>) as the career totals read it: opened and checked against its own
// count and length, read by blocks of a player's 16 lines, and summed into every player's career
// by the record books and the player's statistics screens, from the seed league whose players
// name the archive.
#include "fuzz/FuzzLeague.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Headless.h"
#include "storage/CareerTotals.h"
#include "storage/SavedGameFiles.h"
#include "storage/SeasonArchiveFile.h"

namespace {

constexpr int kLines = PlayerSeasonLine::kLinesPerPlayer;

// The seed league's archive file and the players whose careers read it.
struct Archive {
    std::string path;
    std::vector<int> players;
};

const Archive& TheArchive() {
    static const Archive archive = [] {
        fuzz::FuzzLeague& league = fuzz::SeedLeague();
        const std::vector<std::string> names = ListSeasonArchives(league.universe, league.key);
        if (names.empty()) fuzz::Broken("the seed save has no season archive");
        Archive a;
        a.path = league.universe + "/" + names.front();
        for (int i = 0; i < league.blocks.counts->Players() && a.players.size() < 3; ++i)
            if (league.blocks.players[static_cast<size_t>(i)].ArchivedSeasons() > 0) a.players.push_back(i);
        return a;
    }();
    return archive;
}

void ReadByBlocks(const std::string& path, size_t size) {
    CSeasonArchiveReader reader;
    const SeasonArchiveStatus status = reader.Open(path);
    if (status != SeasonArchiveStatus::kOk) return;
    FUZZ_EXPECT(size == static_cast<size_t>(kArchiveHeaderBytes + kArchiveLineBytes * reader.LineCount()));
    PlayerSeasonLine lines[kLines];
    CCareerTotals totals;
    for (int first = 0; first + kLines <= reader.LineCount(); first += kLines) {
        FUZZ_EXPECT(reader.Read(first, kLines, lines) == SeasonArchiveStatus::kOk);
        for (const PlayerSeasonLine& line : lines) totals.AddLine(line, CCareerTotals::kAllTeams);
    }
    FUZZ_EXPECT(reader.Read(reader.LineCount() - kLines + 1, kLines, lines) == SeasonArchiveStatus::kDamaged);
    FUZZ_EXPECT(reader.Read(-1, 1, lines) == SeasonArchiveStatus::kDamaged);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Archive& archive = TheArchive();
    fuzz::FuzzLeague& league = fuzz::SeedLeague();
    headless::Reset();
    FILE* fp = std::fopen(archive.path.c_str(), "wb");
    if (!fp || (size > 0 && std::fwrite(data, 1, size, fp) != size) || std::fclose(fp) != 0)
        fuzz::Broken("cannot write " + archive.path);
    ReadByBlocks(archive.path, size);
    league.logic.Attach(league.blocks);
    EveryCareerTotals every;
    LoadEveryCareerTotals(league.logic, every);
    for (int player : archive.players) {
        CCareerTotals totals;
        totals.Load(league.logic, player, CCareerTotals::kAllTeams);
    }
    return 0;
}
