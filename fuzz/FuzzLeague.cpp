/*
 * Builds one league in memory from the install folder and a seed save, and gives the fuzz targets
 * a way to restore and compare it. The first call of SeedLeague finds the save's key, copies the
 * seed files to a scratch universe and loads them there; later calls return the same object. That
 * object is shared and can be changed, so a target that alters it has to copy kept blocks back
 * before its next input.
 */
#include "fuzz/FuzzLeague.h"

#include <filesystem>
#include <cstring>
#include <memory>

#include "app/BatchStartUp.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Headless.h"
#include "storage/LoadGame.h"
#include "storage/SavedGameFiles.h"

namespace fuzz {
namespace {

// The key of the save in base/: the one game file there.
std::string SeedKey(const std::string& base) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop and so an empty key,
    // which Load reports as a missing seed.
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == kSaveKeyLength + 4 && name.compare(kSaveKeyLength, 4, kGameFileExt) == 0 &&
            IsSaveKey(name.substr(0, kSaveKeyLength)))
            return name.substr(0, kSaveKeyLength);
    }
    return "";
}

void Load(FuzzLeague& league) {
    const std::string base = SeedFolder() + "/base";
    league.key = SeedKey(base);
    if (league.key.empty()) Broken("no seed save in " + base + ": run fuzz_seeds first");
    league.universe = ScratchPath("universe");
    std::error_code ec;
    std::filesystem::create_directories(league.universe, ec);
    for (const auto& entry : std::filesystem::directory_iterator(base, ec))
        if (!CopyWholeFile(entry.path().string(), league.universe + "/" + entry.path().filename().string()))
            Broken("cannot copy " + entry.path().string());

    NewLeagueRequest request;
    std::string error;
    if (!LoadInstallForNewLeague(league.blocks, request, InstallFolder(), league.universe, &error))
        Broken("the install folder " + InstallFolder() + " does not load: " + error);
    // The name counts come back in the request, not in the blocks, so they are carried into the
    // logic by hand.
    for (int k = 0; k < 4; ++k) league.logic.m_nFirstNameCount[k] = request.firstNameCount[k];
    for (int k = 0; k < 2; ++k) league.logic.m_nLastNameCount[k] = request.lastNameCount[k];
    league.logic.Attach(league.blocks);
    headless::Reset();
    const SaveFailure f = LoadSavedGame(league.blocks, league.logic, league.key);
    if (f != SaveFailure::kNone)
        Broken("the seed save does not load (" + std::string(SaveFailureText(f)) + "): run fuzz_seeds again");
    league.settingsAfterLoad = *league.blocks.settings;
    // Read from the seed folder, not the universe copy, so the bytes are those of the seed
    // whatever is done in the universe.
    league.gameFile = ReadWholeFile(base + "/" + league.key + kGameFileExt);
    league.recordBook = ReadWholeFile(base + "/" + league.key + kRecordBookExt);
}

}  // namespace

FuzzLeague& SeedLeague() {
    static FuzzLeague* league = [] {
        auto* made = new FuzzLeague;
        Load(*made);
        return made;
    }();
    return *league;
}

void CopyGameBlocks(const LeagueBlocks& from, LeagueBlocks& to) {
    to.CopyGame(from);
    *to.settings = *from.settings;
    to.cities = from.cities;
    // The target gets its own book, so later changes to one league's records do not reach the
    // other. The source must have a book.
    to.recordBook = std::make_unique<RecordBook>(*from.recordBook);
}

// A state or manager name absent on either side counts as a difference, even when both lack it.
// The manager's whole text buffer is compared, including bytes past its length. Settings are not
// compared, though CopyGameBlocks copies them.
bool SameGameBlocks(const LeagueBlocks& a, const LeagueBlocks& b) {
    if (!a.state || !b.state || !SameBytes(*a.state, *b.state)) return false;
    if (!a.managerName || !b.managerName || a.managerName->length != b.managerName->length ||
        std::memcmp(a.managerName->text, b.managerName->text, sizeof a.managerName->text) != 0)
        return false;
    if (a.recordBook && b.recordBook)
        for (int p = 0; p < RecordBook::kPlanes; ++p)
            if (!SameBytes(a.recordBook->plane[p], b.recordBook->plane[p])) return false;
    return SameBytes(a.players, b.players) && SameBytes(a.lastNames, b.lastNames) &&
        SameBytes(a.firstNames, b.firstNames) && SameBytes(a.quarterbacks, b.quarterbacks) &&
        SameBytes(a.seasonLines, b.seasonLines) && SameBytes(a.histories, b.histories) &&
        SameBytes(a.offers, b.offers) && SameBytes(a.scouts, b.scouts) && SameBytes(a.coaches, b.coaches) &&
        SameBytes(a.agents, b.agents) && SameBytes(a.teams, b.teams) && SameBytes(a.schedule, b.schedule) &&
        SameBytes(a.hallOfFame, b.hallOfFame) && SameBytes(a.weekPerformances, b.weekPerformances) &&
        SameBytes(a.cities, b.cities);
}

}  // namespace fuzz
