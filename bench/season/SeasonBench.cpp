// One whole season, preseason to championship, every team prepared before every game, played
// headless by the week driver: without and with the game files; on the fixture league and on a
// new league built from the install folder (without a draft), as autoplay plays it.
#include "season/WeekDriver.h"
#include "season/SeasonLeague.h"
#include "tools/autoplay/AutoplayLeague.h"

#include <benchmark/benchmark.h>

namespace {

void PlaySeason(benchmark::State& state, bool files) {
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        SeasonLeague L(seed++, files);
        CWeekDriver driver(L.logic);
        state.ResumeTiming();
        driver.PrepareIfNeeded();
        while (L.State().Stage() < kStageSeasonComplete && driver.PlayStage()) {
        }
        benchmark::DoNotOptimize(L.blocks.histories[0][6]);
    }
}

void BM_SeasonWithoutFiles(benchmark::State& state) { PlaySeason(state, false); }
void BM_SeasonWithFiles(benchmark::State& state) { PlaySeason(state, true); }

void PlayNewLeagueSeason(benchmark::State& state, bool files) {
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        AutoplayLeague L;
        AutoplayLeagueChoices choices;
        choices.seed = seed++;
        choices.gameFiles = files;
        std::string error;
        if (!L.Build(choices, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        CWeekDriver driver(L.logic);
        state.ResumeTiming();
        driver.PrepareIfNeeded();
        while (L.blocks.state->Stage() < kStageSeasonComplete && driver.PlayStage()) {
        }
        benchmark::DoNotOptimize(L.blocks.histories[0][6]);
    }
}

void BM_NewLeagueSeasonWithoutFiles(benchmark::State& state) { PlayNewLeagueSeason(state, false); }
void BM_NewLeagueSeasonWithFiles(benchmark::State& state) { PlayNewLeagueSeason(state, true); }

}  // namespace

BENCHMARK(BM_SeasonWithoutFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeasonWithFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NewLeagueSeasonWithoutFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NewLeagueSeasonWithFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
