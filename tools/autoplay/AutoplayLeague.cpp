#include "tools/autoplay/AutoplayLeague.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/InstallData.h"
#include "app/LeagueServices.h"
#include "league/Random.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "storage/NewLeague.h"
#include "storage/PlayerPoolImport.h"

#ifndef QRV_BUILD_INSTALL_DIR
#define QRV_BUILD_INSTALL_DIR ""
#endif

std::string DefaultInstallFolder()
{
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

namespace {

// What start-up reads before a new game: paths, nicknames, city names and records, the other
// install tables and the name libraries' entry counts.
bool StartUp(LeagueBlocks& b, NewLeagueRequest& request, const std::string& install,
             const std::string& universe, std::string& error)
{
    UniverseSettings& s = *b.settings;
    s.SetPath(UniverseSettings::kInstallFolder, install);
    s.SetPath(UniverseSettings::kUniverseFolder, universe);
    s.SetPath(UniverseSettings::kGMRecordsPath, PathJoin(universe, "quorv.qgr"));
    s.SetPath(UniverseSettings::kFirstNameLibraryPath, PathJoin(install, "Givenset.dll"));
    s.SetPath(UniverseSettings::kLastNameLibraryPath, PathJoin(install, "Surnset.dll"));
    SetLibraryFolder(install);
    if (ReadNicknameFile(PathJoin(install, "nicks.qdt"), s) != UniverseFileResult::kOk) {
        error = "cannot read nicks.qdt";
        return false;
    }
    if (ReadCityNameFile(PathJoin(install, "cities.qdt"), s, b.cityNames, b.cityAbbrevs) != UniverseFileResult::kOk) {
        error = "cannot read cities.qdt";
        return false;
    }
    if (!ReadCityMarketFile(PathJoin(install, kCityMarketFileName), s.CityCount(), b.cities).Ok()) {
        error = std::string("cannot read ") + kCityMarketFileName;
        return false;
    }
    InstallTables tables{b.states, b.stateNames, b.stateAbbrevs, b.homeTowns, b.playCalls, b.injuryTypes,
                         b.injuryNames, *b.counts};
    if (!ReadStateToInjuryFiles(install, tables).Ok()) {
        error = "cannot read the state, home-town, play-call or injury files";
        return false;
    }
    HMODULE first = LoadLibraryA("Givenset"), last = LoadLibraryA("Surnset");
    if (!first || !last) {
        if (first) FreeLibrary(first);
        if (last) FreeLibrary(last);
        error = "cannot open the name libraries";
        return false;
    }
    char buf[80];
    const UINT firstIds[4] = {999, 1999, 2999, 3999}, lastIds[2] = {999, 9999};
    for (int k = 0; k < 4; ++k) {
        buf[0] = 0;
        LoadStringA(first, firstIds[k], buf, sizeof buf);
        request.firstNameCount[k] = std::atoi(buf);
    }
    for (int k = 0; k < 2; ++k) {
        buf[0] = 0;
        LoadStringA(last, lastIds[k], buf, sizeof buf);
        request.lastNameCount[k] = std::atoi(buf);
    }
    FreeLibrary(first);
    FreeLibrary(last);
    return true;
}

}  // namespace

AutoplayLeague::AutoplayLeague()
{
    char pattern[] = "/tmp/qrv_autoplay_XXXXXX";
    if (mkdtemp(pattern) != nullptr)
        universe = pattern;
}

AutoplayLeague::~AutoplayLeague()
{
    if (!universe.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(universe, ec);
    }
}

bool AutoplayLeague::Build(const AutoplayLeagueChoices& choices, std::string& error)
{
    if (universe.empty()) {
        error = "cannot make a scratch folder";
        return false;
    }
    const std::string install = choices.install.empty() ? DefaultInstallFolder() : choices.install;
    if (install.empty() || !Paths::FileExists(PathJoin(install, kPlayerFileName))) {
        error = "no install folder with " + std::string(kPlayerFileName) + " at '" + install + "'";
        return false;
    }
    NewLeagueRequest request;
    if (!StartUp(blocks, request, install, universe, error))
        return false;

    // The user leaves his team to the computer; the game files as asked.
    UniverseSettings& us = *blocks.settings;
    us.SetCoachResetsDepthChart(1);
    us.SetScoutsFillRoster(1);
    us.SetCoachResetsGamePlan(1);
    us.SetGameLogs(choices.gameFiles ? 2 : 0);
    us.SetBoxScores(choices.gameFiles ? 2 : 0);
    us.SetNextGameLog(1);
    us.SetNextBoxScore(1);

    request.choices.firstName = "Auto";
    request.choices.lastName = "Play";
    request.choices.userTeam = choices.userTeam;
    request.choices.draftMode = choices.draftMode;
    request.draftRun = InitialDraftRun::kComputer;

    SeedRandom(choices.seed);
    LeagueBlocks aside;
    PrepareAside(blocks, aside);
    const NewLeagueOutcome out = BuildNewLeague(aside, request, MakeNewLeagueServices());
    if (!out.ok) {
        error = "the new league failed: " + out.failure.text;
        return false;
    }
    AdoptNewLeague(blocks, aside);
    logic.Attach(blocks);
    return true;
}
