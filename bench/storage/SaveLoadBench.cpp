// One save and one load of a full league: about 2,500 players with their season lines, ten
// season histories, the full staff and the record book, in a scratch universe folder.
#include <benchmark/benchmark.h>

#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFixture.h"

namespace {

fixture::Sizes FullLeague() {
    fixture::Sizes n;
    n.players = 2500;
    n.scouts = 64;
    n.coaches = 64;
    n.histories = 10;
    n.offers = 300;
    n.hallOfFame = 40;
    n.cities = 200;
    return n;
}

struct Universe {
    Universe() {
        fixture::SetUpUniverse(blocks, dir.path, FullLeague().cities);
        fixture::FillLeague(blocks, 11, FullLeague());
        logic.Attach(blocks);
    }
    fixture::Scratch dir;
    LeagueBlocks blocks;
    CLeagueLogic logic;
};

void BM_SaveFullLeague(benchmark::State& state) {
    Universe u;
    const std::string base = u.dir.File("00000001");
    for (auto _ : state)
        if (!WriteSavedGame(u.blocks, u.logic, base)) state.SkipWithError("save failed");
    state.counters["bytes"] =
        static_cast<double>(fixture::ReadBytes(base + ".qga").size() + fixture::ReadBytes(base + ".qrc").size());
}
BENCHMARK(BM_SaveFullLeague)->Unit(benchmark::kMillisecond);

void BM_LoadFullLeague(benchmark::State& state) {
    Universe u;
    WriteSavedGame(u.blocks, u.logic, u.dir.File("00000001"));
    LeagueBlocks into;
    fixture::SetUpUniverse(into, u.dir.path, FullLeague().cities);
    CLeagueLogic logic;
    for (auto _ : state)
        if (SaveFailure f = LoadSavedGame(into, logic, "00000001"); f != SaveFailure::kNone) state.SkipWithError(SaveFailureText(f));
}
BENCHMARK(BM_LoadFullLeague)->Unit(benchmark::kMillisecond);

}  // namespace
