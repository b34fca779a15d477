// One league-wide preparation for a week: every team's injury replacements, roster work,
// depth chart and game plan, as the week driver runs them before the games.
#include "ai/AiFixture.h"  // tests/ai/AiFixture.h
#include "season/GameDayRoster.h"

#include <benchmark/benchmark.h>

namespace {

struct PreparedLeague {
    AiLeague league{21};
    PreparedLeague() {
        league.NewGameSetUp();
        league.State().SetStage(10);
        league.State().SetPhase(kPhaseRegularSeason);
        // A few hurt players on every team, some for the season.
        for (int t = 0; t < 32; ++t) {
            int hurt = 0;
            for (int i = 0; i < league.Players() && hurt < 3; ++i) {
                if (league.P(i).Team() == t && i % 7 == t % 7) {
                    league.Injure(i, hurt == 0 ? AiLeague::kSerious : AiLeague::kMinor, hurt == 0 ? 25 : 2);
                    ++hurt;
                }
            }
        }
    }
};

void BM_WeekPreparation32Teams(benchmark::State& state) {
    PreparedLeague prepared;
    CGameDayRoster gameDay(prepared.league.logic);
    for (auto _ : state) {
        for (int t = 0; t < 32; ++t) gameDay.PrepareComputerSide(t);
        benchmark::DoNotOptimize(prepared.league.Team(0).DepthSlot(0));
    }
}
BENCHMARK(BM_WeekPreparation32Teams)->Unit(benchmark::kMillisecond);
// Ten weeks in a row on the same league, a fixed amount of work for counting instructions.
BENCHMARK(BM_WeekPreparation32Teams)->Unit(benchmark::kMillisecond)->Iterations(10);

// The parts of one team's preparation, to see where the time goes.
void BM_AutoDepthChart(benchmark::State& state) {
    PreparedLeague prepared;
    CComputerCoach coach(prepared.league.logic);
    int t = 0;
    for (auto _ : state) {
        coach.AutoDepthChart(t);
        t = (t + 1) % 32;
    }
}
BENCHMARK(BM_AutoDepthChart)->Unit(benchmark::kMicrosecond);

void BM_AutoGamePlan(benchmark::State& state) {
    PreparedLeague prepared;
    CComputerCoach coach(prepared.league.logic);
    int t = 0;
    for (auto _ : state) {
        coach.AutoGamePlan(t, kPlanKeepRunPercents);
        t = (t + 1) % 32;
    }
}
BENCHMARK(BM_AutoGamePlan)->Unit(benchmark::kMicrosecond);

void BM_AiManageRoster(benchmark::State& state) {
    PreparedLeague prepared;
    CComputerManager manager(prepared.league.logic);
    int t = 0;
    for (auto _ : state) {
        manager.AiManageRoster(t, CComputerManager::kModeSeason);
        t = (t + 1) % 32;
    }
}
BENCHMARK(BM_AiManageRoster)->Unit(benchmark::kMicrosecond);

void BM_AiPrepareGameRoster(benchmark::State& state) {
    PreparedLeague prepared;
    CGameDayRoster gameDay(prepared.league.logic);
    int t = 0;
    for (auto _ : state) {
        gameDay.AiPrepareGameRoster(t);
        t = (t + 1) % 32;
    }
}
BENCHMARK(BM_AiPrepareGameRoster)->Unit(benchmark::kMicrosecond);

}  // namespace
