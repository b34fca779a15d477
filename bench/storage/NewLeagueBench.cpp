// Building a new league from the shipped install folder, in each draft mode (the initial drafts
// run by the computer rule, as a batch run does).
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include "ai/StaffHiring.h"
#include "app/InstallData.h"
#include "franchise/CityMarket.h"
#include "franchise/SeasonTickets.h"
#include "league/Random.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "storage/NewLeague.h"

namespace {
std::string Install() {
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

bool StartUp(LeagueBlocks& b, NewLeagueRequest& request, const std::string& universe) {
    const std::string install = Install();
    UniverseSettings& s = *b.settings;
    s.SetPath(UniverseSettings::kInstallFolder, install);
    s.SetPath(UniverseSettings::kUniverseFolder, universe);
    s.SetPath(UniverseSettings::kGMRecordsPath, PathJoin(universe, "quorv.qgr"));
    s.SetPath(UniverseSettings::kFirstNameLibraryPath, PathJoin(install, "Givenset.dll"));
    s.SetPath(UniverseSettings::kLastNameLibraryPath, PathJoin(install, "Surnset.dll"));
    SetLibraryFolder(install);
    if (ReadNicknameFile(PathJoin(install, "nicks.qdt"), s) != UniverseFileResult::kOk) return false;
    if (ReadCityNameFile(PathJoin(install, "cities.qdt"), s, b.cityNames, b.cityAbbrevs) != UniverseFileResult::kOk)
        return false;
    if (!ReadCityMarketFile(PathJoin(install, kCityMarketFileName), s.CityCount(), b.cities).Ok()) return false;
    InstallTables tables{b.states, b.stateNames, b.stateAbbrevs, b.homeTowns, b.playCalls, b.injuryTypes,
                         b.injuryNames, *b.counts};
    if (!ReadStateToInjuryFiles(install, tables).Ok()) return false;
    char buf[80];
    HMODULE first = LoadLibraryA("Givenset"), last = LoadLibraryA("Surnset");
    if (!first || !last) return false;
    const UINT firstIds[4] = {999, 1999, 2999, 3999}, lastIds[2] = {999, 9999};
    for (int k = 0; k < 4; ++k) LoadStringA(first, firstIds[k], buf, 80), request.firstNameCount[k] = std::atoi(buf);
    for (int k = 0; k < 2; ++k) LoadStringA(last, lastIds[k], buf, 80), request.lastNameCount[k] = std::atoi(buf);
    FreeLibrary(first);
    FreeLibrary(last);
    return true;
}

void BM_BuildNewLeague(benchmark::State& st) {
    char pattern[] = "/tmp/qrv_bench_XXXXXX";
    const std::string universe = mkdtemp(pattern);
    LeagueBlocks view;
    NewLeagueRequest request;
    if (!StartUp(view, request, universe)) {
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
    SeedRandom(2024);
    for (auto _ : st) {
        LeagueBlocks aside;
        PrepareAside(view, aside);
        const NewLeagueOutcome out = BuildNewLeague(aside, request, services);
        if (!out.ok) st.SkipWithError(out.failure.text.c_str());
        AdoptNewLeague(view, aside);
        benchmark::DoNotOptimize(view.players.data());
    }
    st.counters["players"] = static_cast<double>(view.players.size());
    std::system(("rm -rf '" + universe + "'").c_str());
}
}  // namespace

BENCHMARK(BM_BuildNewLeague)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgName("draftMode")->Unit(benchmark::kMillisecond);
