// The rules called for every team before every game: cap room and unit leaders.
#include "league/RulesFixture.h"  // tests/league/RulesFixture.h

#include <benchmark/benchmark.h>

namespace {

// A full league: 32 teams of 60 players under contract plus 600 free agents.
struct FullLeague {
    RulesFixture f{32 * 60 + 600};
    FullLeague() {
        SeedRandom(42);
        for (int i = 0; i < 32 * 60 + 600; ++i) {
            PlayerRecord& p = f.P(i);
            p.SetTeam(i < 32 * 60 ? i / 60 : kTeamFreeAgent);
            p.SetPositionGroup(1 + i % 16);
            p.SetExperience(i % 12);
            p.SetLeadership(CLeagueLogic::RandomRange(0, 100));
            p.SetContractYears(CLeagueLogic::RandomRange(0, 5));
            p.SetSalary(0, CLeagueLogic::RandomRange(25, 600));
            p.SetBonus(0, CLeagueLogic::RandomRange(0, 80));
        }
    }
};

void BM_CapRoomAllTeams(benchmark::State& state) {
    FullLeague league;
    for (auto _ : state) {
        long long sum = 0;
        for (int t = 0; t < 32; ++t) sum += league.f.logic.CapRoom(t);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CapRoomAllTeams);

void BM_UnitLeadersAllTeams(benchmark::State& state) {
    FullLeague league;
    for (auto _ : state) {
        int sum = 0;
        for (int t = 0; t < 32; ++t)
            for (int g : {2, 4, 6, 11, 15}) sum += league.f.logic.FindUnitLeader(t, g);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_UnitLeadersAllTeams);

}  // namespace
