// The game file of a save (K.qga) as a load reads it: the ten sections through their reader,
// then the league values the load checks. A file the load would take must save again as it
// was read: written by the game's writer and read back, it gives the same league.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzLeague.h"
#include "league/ByteReader.h"
#include "league/LeagueLogic.h"
#include "league/UniverseFiles.h"
#include "storage/LeagueValidity.h"
#include "storage/SavedGameFile.h"

namespace {

// The universe the seed save was made in: its city count and injury types.
struct Universe {
    int cities = 0;
    int injuryTypes = 0;
};

const Universe& TheUniverse() {
    static const Universe universe = [] {
        const fuzz::FuzzLeague& league = fuzz::SeedLeague();
        return Universe{league.blocks.settings->CityCount(), league.blocks.counts->InjuryTypes()};
    }();
    return universe;
}

SaveFailure ReadGameFile(const uint8_t* data, size_t size, LeagueBlocks& into, SavedGameFile::Extras& extras) {
    // As a load reads it: from the bytes in memory.
    CByteReader in(data, size);
    return SavedGameFile::Read(in, TheUniverse().cities, into, extras);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LeagueBlocks league;
    SavedGameFile::Extras extras;
    if (ReadGameFile(data, size, league, extras) != SaveFailure::kNone) return 0;

    // As the load checks it: under the universe in play, with a record book beside it.
    league.recordBook = std::make_unique<RecordBook>();
    league.counts->SetInjuryTypes(TheUniverse().injuryTypes);
    league.settings->SetCityCount(TheUniverse().cities);
    for (int k = 0; k < SavedGameFile::kNewGameOptions; ++k)
        if (!UniverseOptionInRange(SavedGameFile::kFirstNewGameOption + k, extras.newGameOptions[k])) return 0;
    if (!LeagueValidity::Check(league, 1).empty()) return 0;

    FUZZ_EXPECT(SavedGameFile::BlocksConsistent(league, TheUniverse().cities));
    for (int k = 0; k < SavedGameFile::kNewGameOptions; ++k)
        (*league.settings)[SavedGameFile::kFirstNewGameOption + k] = extras.newGameOptions[k];
    static CLeagueLogic writer;
    char* bytes = nullptr;
    size_t length = 0;
    FILE* out = open_memstream(&bytes, &length);
    SavedGameFile::Write(writer, league, *league.settings, out);
    std::fclose(out);
    LeagueBlocks again;
    SavedGameFile::Extras extrasAgain;
    const SaveFailure f = ReadGameFile(reinterpret_cast<const uint8_t*>(bytes), length, again, extrasAgain);
    std::free(bytes);
    FUZZ_EXPECT(f == SaveFailure::kNone);
    again.recordBook = std::make_unique<RecordBook>();
    FUZZ_EXPECT(fuzz::SameGameBlocks(league, again));
    FUZZ_EXPECT(fuzz::SameBytes(extras.newGameOptions, extrasAgain.newGameOptions));
    return 0;
}
