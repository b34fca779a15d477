// One whole season, preseason to championship, every team prepared before every game, played
// headless by the week driver: without and with the game files.
#include "season/WeekDriver.h"
#include "season/SeasonLeague.h"

#include <benchmark/benchmark.h>

namespace {

void PlaySeason(benchmark::State& state, bool files)
{
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        SeasonLeague L(seed++, files);
        CWeekDriver driver(L.logic);
        driver.m_pRecordBook = L.blocks.recordBook.get();
        driver.m_pWeekPerformance = L.blocks.weekPerformances.data();
        state.ResumeTiming();
        driver.PrepareIfNeeded();
        while (L.State().Stage() < kStageSeasonComplete && driver.PlayStage()) {
        }
        benchmark::DoNotOptimize(L.blocks.histories[0][6]);
    }
}

void BM_SeasonWithoutFiles(benchmark::State& state) { PlaySeason(state, false); }
void BM_SeasonWithFiles(benchmark::State& state) { PlaySeason(state, true); }

}  // namespace

BENCHMARK(BM_SeasonWithoutFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeasonWithFiles)->Unit(benchmark::kMillisecond)->Iterations(5);
