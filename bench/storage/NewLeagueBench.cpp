// Building a new league from the shipped install folder, in each draft mode (the initial drafts
// run by the computer rule, as a batch run does).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "ScratchDir.h"
#include "ai/StaffHiring.h"
#include "app/BatchStartUp.h"
#include "franchise/CityMarket.h"
#include "franchise/SeasonTickets.h"
#include "league/Random.h"
#include "storage/NewLeague.h"

namespace {
std::string Install() {
    // An unset or empty variable falls back to the folder fixed at build time.
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

// The install is loaded once, outside the timing. Each round then prepares a fresh aside from
// view, builds in it and adopts it into view, so later rounds start from the league adopted
// before.
void BM_BuildNewLeague(benchmark::State& st) {
    const ScratchDir scratch;
    const std::string& universe = scratch.path;
    LeagueBlocks view;
    NewLeagueRequest request;
    if (!LoadInstallForNewLeague(view, request, Install(), universe)) {
        st.SkipWithError("no install folder");
        return;
    }
    request.choices.draftMode = static_cast<int>(st.range(0));
    request.choices.lastName = "Bench";
    request.draftRun = InitialDraftRun::kComputer;
    NewLeagueServices services;
    services.hireStaff = &HireNewLeagueStaff;
    services.updateCityMarkets = &UpdateCityMarkets;
    services.sellSeasonTickets = &SellSeasonTickets;
    // Seeded once for the run, not per round, so this loop does not restart the random sequence
    // for each league.
    SeedRandom(2024);
    for (auto _ : st) {
        LeagueBlocks aside;
        PrepareAside(view, aside);
        const NewLeagueOutcome out = BuildNewLeague(aside, request, services);
        if (!out.ok) st.SkipWithError(out.failure.text.c_str());
        AdoptNewLeague(view, aside);
        benchmark::DoNotOptimize(view.players.data());
    }
    // Counts the players of the last league adopted, not a sum over the rounds.
    st.counters["players"] = static_cast<double>(view.players.size());
}
}  // namespace

// Each Arg is a separate run: Arg(2) makes range(0) 2, hence draftMode 2.
BENCHMARK(BM_BuildNewLeague)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgName("draftMode")->Unit(benchmark::kMillisecond);
