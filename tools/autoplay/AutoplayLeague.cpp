/*
 * Makes a scratch folder when the object is created and deletes it when the object goes. Between
 * the two, Build loads the install folder into blocks, changes the settings, seeds the generator,
 * builds the new league in a second set of blocks and adopts it, then attaches the logic. Any
 * failure returns false with its reason in error, before the steps that follow it.
 */
#include "tools/autoplay/AutoplayLeague.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/BatchStartUp.h"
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

std::string DefaultInstallFolder() {
    const char* env = std::getenv("QRV_INSTALL_DIR");
    // A variable that is set but empty counts as unset.
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

AutoplayLeague::AutoplayLeague() {
    char pattern[] = "/tmp/qrv_autoplay_XXXXXX";
    // mkdtemp writes the folder's name over the X's, so pattern has to be a writable array. If it
    // fails, universe stays empty, which Build reports and the destructor skips.
    if (mkdtemp(pattern) != nullptr) universe = pattern;
}

AutoplayLeague::~AutoplayLeague() {
    if (!universe.empty()) {
        std::error_code ec;
        // The error_code form reports a failed removal in ec instead of throwing, since an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(universe, ec);
    }
}

bool AutoplayLeague::Build(const AutoplayLeagueChoices& choices, std::string& error) {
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
    if (!LoadInstallForNewLeague(blocks, request, install, universe, &error)) return false;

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

    // Seeded after the load and just before the build, so the build starts from the seed whatever
    // was drawn earlier.
    SeedRandom(choices.seed);
    LeagueBlocks aside;
    PrepareAside(blocks, aside);
    // Built aside, so a failed build returns before anything is adopted; blocks then still hold
    // the loaded install with the settings changed above.
    const NewLeagueOutcome out = BuildNewLeague(aside, request, MakeNewLeagueServices());
    if (!out.ok) {
        error = "the new league failed: " + out.failure.text;
        return false;
    }
    AdoptNewLeague(blocks, aside);
    logic.Attach(blocks);
    // The name-library counts that the view keeps from start-up (new staff draw their names).
    for (int k = 0; k < 4; ++k) logic.m_nFirstNameCount[k] = request.firstNameCount[k];
    for (int k = 0; k < 2; ++k) logic.m_nLastNameCount[k] = request.lastNameCount[k];
    return true;
}
