#pragma once
// A view's blocks as start-up leaves them, from the install folder the build made, with the
// universe folder in a scratch folder; and the services of the later folders that exist.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include "ai/StaffHiring.h"
#include "app/BatchStartUp.h"
#include "franchise/CityMarket.h"
#include "franchise/SeasonTickets.h"
#include "league/LeagueBlocks.h"
#include "league/Random.h"
#include "league/TestFiles.h"
#include "league/UniverseFiles.h"
#include "platform/Headless.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "storage/NewLeague.h"

inline std::string TestInstallFolder() {
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

class NewGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        install = TestInstallFolder();
        if (!Paths::FileExists(PathJoin(install, kPlayerFileName))) GTEST_SKIP() << "no install folder at " << install;
        ASSERT_TRUE(LoadInstallForNewLeague(view, request, install, scratch.path));
    }

    static NewLeagueServices Services() {
        NewLeagueServices s;
        s.hireStaff = &HireNewLeagueStaff;
        s.updateCityMarkets = &UpdateCityMarkets;
        s.sellSeasonTickets = &SellSeasonTickets;
        return s;
    }

    // Builds a league with the choices into the view; false with the failure when it fails.
    NewLeagueOutcome Build(int draftMode, uint32_t seed, InitialDraftRun run = InitialDraftRun::kComputer,
                           const NewLeagueServices& services = Services()) {
        SeedRandom(seed);
        request.choices.firstName = "Pat";
        request.choices.lastName = "Quill";
        request.choices.userTeam = 7;
        request.choices.draftMode = draftMode;
        request.draftRun = run;
        LeagueBlocks aside;
        PrepareAside(view, aside);
        NewLeagueOutcome out = BuildNewLeague(aside, request, services);
        if (out.ok) AdoptNewLeague(view, aside);
        return out;
    }

    std::string install;
    ScratchDir scratch;
    LeagueBlocks view;
    NewLeagueRequest request;
};
