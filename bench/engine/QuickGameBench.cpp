// Games per second of the engine: one quick game between the fixture teams with no files
// written, and one played as the week driver plays it with both files on: the play-by-play log
// and the box score written to the universe folder, and the post-game work (most valuable
// player, season lines, record book, the week's performances) done on the league.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/GameFixture.h"
#include "gameday/PostGameFixture.h"
#include "league/Random.h"

namespace {

// A played game's two files are new ones, as every game's of a season are: the last game's are
// removed outside the time, so that the benchmark does not measure rewriting an old file.
void RemoveGameFiles(GameFixture&) {}
void RemoveGameFiles(PostGameFixture& f) {
    std::filesystem::remove(f.LogPath());
    std::filesystem::remove(f.BoxPath());
}

// Injuries change the player records; each game starts from the same players, so that every
// iteration plays a game of the same kind. (The season lines and the record book go on adding
// up, as they do over a season.) Putting the players back is the benchmark's own work, not the
// game's: it is left out of the time.
template <typename Fixture>
struct QuickGames {
    Fixture f{7};
    std::vector<PlayerRecord> players = f.players;
    GameRosterEntry roster[92];
    unsigned seed = 1;
    QuickGames() { std::copy(std::begin(f.g().m_roster), std::end(f.g().m_roster), roster); }
    CGameWindowDlg& Next(benchmark::State& state) {
        state.PauseTiming();
        f.players = players;
        RemoveGameFiles(f);
        CGameWindowDlg& g = f.g();
        std::copy(std::begin(roster), std::end(roster), g.m_roster);
        g.m_watched = 0;
        SeedRandom(seed++);
        state.ResumeTiming();
        return g;
    }
};

int ScrimmagePlays(const CGameWindowDlg& g) {
    return g.m_totals[0][kTotRushAttempts] + g.m_totals[1][kTotRushAttempts] + g.m_totals[0][kTotPassAttempts] +
        g.m_totals[1][kTotPassAttempts];
}

void BM_QuickGame(benchmark::State& state) {
    QuickGames<GameFixture> games;
    long plays = 0;
    for (auto _ : state) {
        CGameWindowDlg& g = games.Next(state);
        g.DoModal();
        plays += ScrimmagePlays(g);
        benchmark::DoNotOptimize(g.m_score);
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["scrimmage plays/game"] = static_cast<double>(plays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuickGame)->Unit(benchmark::kMicrosecond);

void BM_QuickGameWithFiles(benchmark::State& state) {
    QuickGames<PostGameFixture> games;
    long plays = 0;
    for (auto _ : state) {
        CGameWindowDlg& g = games.Next(state);
        games.f.PlayGame(true, true);
        if (g.m_writeLog != 1 || g.m_writeBox != 1) state.SkipWithError("a game file was not written");
        plays += ScrimmagePlays(g);
        benchmark::DoNotOptimize(g.m_score);
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["scrimmage plays/game"] = static_cast<double>(plays) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuickGameWithFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
