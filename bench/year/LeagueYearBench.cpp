// Whole league years as autoplay plays them, in one league built from the install folder
// (without a draft): the season, preseason to championship, then every step of the off-season
// through the stage buttons, the user leaving everything to the computer. One year, and ten in a
// row; each reports the process's peak memory so far.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/LeagueYear.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "tools/autoplay/AutoplayLeague.h"
#include "tools/autoplay/AutoplayYear.h"

#include <benchmark/benchmark.h>

namespace {

// The highest resident memory of the process so far, in megabytes (0 where it cannot be read).
double PeakMegabytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double mb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) mb = std::strtod(line + 6, nullptr) / 1024.0;
    std::fclose(f);
    return mb;
}

bool PlaySeason(AutoplayLeague& league) {
    LeagueBlocks& b = league.blocks;
    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();
    LeagueState& state = *b.state;
    while (state.Stage() < kStageSeasonComplete) {
        if (!driver.PlayStage()) return false;
        state.SetPhase(PhaseForStage(state.Stage(), state.Stage() == kStageSeasonComplete));
    }
    return true;
}

// The off-season, step by step, until the next preseason.
bool PlayOffseason(AutoplayLeague& league, std::string& error) {
    LeagueYearHost host;
    CLeagueYear year(league.blocks, league.logic, host);
    for (int presses = 0; presses < 200; ++presses) {
        if (league.blocks.state->Phase() <= kPhaseAfterDeadline) return true;
        if (AutoplayOffseasonStep(league, year, error) != AutoplayStepResult::Moved) return false;
    }
    error = "the off-season did not end";
    return false;
}

void PlayYears(benchmark::State& state, int years) {
    unsigned seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        AutoplayLeague league;
        AutoplayLeagueChoices choices;
        choices.seed = seed++;
        std::string error;
        if (!league.Build(choices, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        for (int y = 0; y < years; ++y) {
            if (!PlaySeason(league)) error = "a stage did not finish";
            if (error.empty()) PlayOffseason(league, error);
            if (!error.empty()) {
                state.SkipWithError(("year " + std::to_string(y + 1) + ": " + error).c_str());
                return;
            }
        }
        benchmark::DoNotOptimize(league.blocks.state->Year());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_OneLeagueYear(benchmark::State& state) { PlayYears(state, 1); }
void BM_TenLeagueYears(benchmark::State& state) { PlayYears(state, 10); }

}  // namespace

BENCHMARK(BM_OneLeagueYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TenLeagueYears)->Unit(benchmark::kMillisecond)->Iterations(1);
