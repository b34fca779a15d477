// Games per second of the engine: one quick game between the fixture teams, with no files
// written, and with the play-by-play log and the box score written.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "engine/GameFixture.h"
#include "league/Random.h"

namespace {

// Injuries during a game change the player records; each game starts from the same league.
struct QuickGames {
    GameFixture f{7};
    std::vector<PlayerRecord> players = f.players;
    GameRosterEntry roster[92];
    unsigned seed = 1;
    QuickGames() { std::copy(std::begin(f.g().m_roster), std::end(f.g().m_roster), roster); }
    CGameWindowDlg& Next() {
        f.players = players;
        CGameWindowDlg& g = f.g();
        std::copy(std::begin(roster), std::end(roster), g.m_roster);
        g.m_watched = 0;
        SeedRandom(seed++);
        return g;
    }
};

void BM_QuickGame(benchmark::State& state) {
    QuickGames games;
    long plays = 0;
    for (auto _ : state) {
        CGameWindowDlg& g = games.Next();
        g.DoModal();
        plays += g.m_totals[0][kTotRushAttempts] + g.m_totals[1][kTotRushAttempts] + g.m_totals[0][kTotPassAttempts] +
            g.m_totals[1][kTotPassAttempts];
        benchmark::DoNotOptimize(g.m_score);
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["scrimmage plays/game"] = static_cast<double>(plays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuickGame)->Unit(benchmark::kMicrosecond);

void BM_QuickGameWithFiles(benchmark::State& state) {
    QuickGames games;
    std::FILE* log = std::fopen("/dev/null", "w");
    std::FILE* box = std::fopen("/dev/null", "w");
    for (auto _ : state) {
        CGameWindowDlg& g = games.Next();
        g.m_logFile = log;
        g.m_boxFile = box;
        g.m_writeLog = g.m_writeBox = 1;
        g.DoModal();
        g.m_logFile = g.m_boxFile = nullptr;  // the benchmark owns the files
        benchmark::DoNotOptimize(g.m_score);
    }
    std::fclose(log);
    std::fclose(box);
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuickGameWithFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
