// A draft class file (.qaf) imported into the seed league as Import Draft does it. A refused
// file leaves the league as it was; an imported class leaves a league that the load would still
// take and that can still be saved.
#include "fuzz/FuzzLeague.h"
#include "fuzz/FuzzSupport.h"
#include "league/Random.h"
#include "personnel/DraftClassFile.h"
#include "platform/Headless.h"
#include "storage/LeagueValidity.h"
#include "storage/SavedGameFile.h"

namespace {

// The league as loaded, kept aside: every input starts from it.
const LeagueBlocks& Pristine() {
    static const LeagueBlocks* pristine = [] {
        auto* blocks = new LeagueBlocks;
        fuzz::CopyGameBlocks(fuzz::SeedLeague().blocks, *blocks);
        return blocks;
    }();
    return *pristine;
}

std::string Faults(const LeagueBlocks& b) {
    std::string text;
    for (const LeagueValidity::Fault& f : LeagueValidity::Check(b, 3)) text += f.what + "; ";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const LeagueBlocks& pristine = Pristine();
    fuzz::FuzzLeague& league = fuzz::SeedLeague();
    headless::Reset();
    SeedRandom(1);
    fuzz::CopyGameBlocks(pristine, league.blocks);
    league.logic.Attach(league.blocks);
    const std::string path = fuzz::WriteScratchFile("class.qaf", data, size);
    if (!ImportDraftClass(league.blocks, league.logic, path)) {
        FUZZ_EXPECT(fuzz::SameGameBlocks(league.blocks, pristine));
        return 0;
    }
    const std::string faults = Faults(league.blocks);
    if (!faults.empty()) fuzz::Broken("the imported class leaves a league the load refuses: " + faults);
    FUZZ_EXPECT(SavedGameFile::BlocksConsistent(league.blocks, league.blocks.settings->CityCount()));
    return 0;
}
