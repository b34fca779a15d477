#pragma once
// A view's blocks as start-up leaves them, from the install folder the build made, with the
// universe folder in a scratch folder; and the services of the later folders that exist.
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include "ai/StaffHiring.h"
#include "app/InstallData.h"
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
        ASSERT_TRUE(LoadStartUp(view, install, scratch.path, request));
    }

    // What start-up reads: paths, nicknames, city names and records, the other install tables,
    // the name-library counts.
    static bool LoadStartUp(LeagueBlocks& b, const std::string& install, const std::string& universe,
                            NewLeagueRequest& request) {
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
        HMODULE first = LoadLibraryA("Givenset");
        HMODULE last = LoadLibraryA("Surnset");
        if (!first || !last) return false;
        const UINT firstIds[4] = {999, 1999, 2999, 3999}, lastIds[2] = {999, 9999};
        for (int k = 0; k < 4; ++k) LoadStringA(first, firstIds[k], buf, 80), request.firstNameCount[k] = std::atoi(buf);
        for (int k = 0; k < 2; ++k) LoadStringA(last, lastIds[k], buf, 80), request.lastNameCount[k] = std::atoi(buf);
        FreeLibrary(first);
        FreeLibrary(last);
        return true;
    }

    static NewLeagueServices Services() {
        NewLeagueServices s;
        s.hireStaff = &HireNewLeagueStaff;
        s.updateCityMarkets = &UpdateCityMarkets;
        s.sellSeasonTickets = &SellSeasonTickets;
        return s;
    }

    // Builds a league with the choices into the view; false with the failure when it fails.
    NewLeagueOutcome Build(int draftMode, uint32_t seed, InitialDraftRun run = InitialDraftRun::kComputer) {
        SeedRandom(seed);
        request.choices.firstName = "Pat";
        request.choices.lastName = "Quill";
        request.choices.userTeam = 7;
        request.choices.draftMode = draftMode;
        request.draftRun = run;
        LeagueBlocks aside;
        PrepareAside(view, aside);
        NewLeagueOutcome out = BuildNewLeague(aside, request, Services());
        if (out.ok) AdoptNewLeague(view, aside);
        return out;
    }

    std::string install;
    ScratchDir scratch;
    LeagueBlocks view;
    NewLeagueRequest request;
};
