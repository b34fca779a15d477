// One whole season, preseason to championship, every team prepared before every game, played
// headless by the week driver: without and with the game files; on the fixture league and on a
// new league built from the install folder (without a draft), as autoplay plays it.
#include "season/WeekDriver.h"
#include "season/SeasonLeague.h"
#include "tools/autoplay/AutoplayLeague.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The league is built and, with its universe folder, removed outside the timed part: only the
// season is measured.
void PlaySeason(benchmark::State& state, bool files) {
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto L = std::make_unique<SeasonLeague>(seed++, files);
        auto driver = std::make_unique<CWeekDriver>(L->logic);
        state.ResumeTiming();
        driver->PrepareIfNeeded();
        while (L->State().Stage() < kStageSeasonComplete && driver->PlayStage()) {
        }
        benchmark::DoNotOptimize(L->blocks.histories[0][6]);
        state.PauseTiming();
        driver.reset();
        L.reset();
        state.ResumeTiming();
    }
}

void BM_SeasonWithoutFiles(benchmark::State& state) { PlaySeason(state, false); }
void BM_SeasonWithFiles(benchmark::State& state) { PlaySeason(state, true); }

void PlayNewLeagueSeason(benchmark::State& state, bool files) {
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto L = std::make_unique<AutoplayLeague>();
        AutoplayLeagueChoices choices;
        choices.seed = seed++;
        choices.gameFiles = files;
        std::string error;
        if (!L->Build(choices, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto driver = std::make_unique<CWeekDriver>(L->logic);
        state.ResumeTiming();
        driver->PrepareIfNeeded();
        while (L->blocks.state->Stage() < kStageSeasonComplete && driver->PlayStage()) {
        }
        benchmark::DoNotOptimize(L->blocks.histories[0][6]);
        state.PauseTiming();
        driver.reset();
        L.reset();
        state.ResumeTiming();
    }
}

void BM_NewLeagueSeasonWithoutFiles(benchmark::State& state) { PlayNewLeagueSeason(state, false); }
void BM_NewLeagueSeasonWithFiles(benchmark::State& state) { PlayNewLeagueSeason(state, true); }

}  // namespace

BENCHMARK(BM_SeasonWithoutFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeasonWithFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NewLeagueSeasonWithoutFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_NewLeagueSeasonWithFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
