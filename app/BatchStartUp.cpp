/*
 * Loads from the install folder what a new league needs when no window is there to do it. Paths go
 * into the settings first, then nicknames, city names, city markets and the remaining tables fill
 * the blocks, and last the name counts go into the request. The first failure ends the run with a
 * message, and whatever was loaded before it stays in the blocks.
 */
#include "app/BatchStartUp.h"

#include <cstdlib>

#include "app/InstallData.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"

bool LoadInstallForNewLeague(LeagueBlocks& b, NewLeagueRequest& request, const std::string& install,
                             const std::string& universe, std::string* error) {
    auto fail = [error](const std::string& text) {
        if (error) *error = text;
    };
    UniverseSettings& s = *b.settings;
    s.SetPath(UniverseSettings::kInstallFolder, install);
    s.SetPath(UniverseSettings::kUniverseFolder, universe);
    s.SetPath(UniverseSettings::kGMRecordsPath, PathJoin(universe, "quorv.qgr"));
    s.SetPath(UniverseSettings::kFirstNameLibraryPath, PathJoin(install, "Givenset.dll"));
    s.SetPath(UniverseSettings::kLastNameLibraryPath, PathJoin(install, "Surnset.dll"));
    s.SetPath(UniverseSettings::kCollegeLibraryPath, PathJoin(install, "Schoolset.dll"));
    s.SetPath(UniverseSettings::kHomeTownLibraryPath, PathJoin(install, "Townset.dll"));
    // Set before the LoadLibraryA calls below, which name the libraries without a folder.
    SetLibraryFolder(install);
    if (ReadNicknameFile(PathJoin(install, "nicks.qdt"), s) != UniverseFileResult::kOk) {
        fail("no team nicknames in " + install);
        return false;
    }
    if (ReadCityNameFile(PathJoin(install, "cities.qdt"), s, b.cityNames, b.cityAbbrevs) != UniverseFileResult::kOk) {
        fail("no city names in " + install);
        return false;
    }
    InstallFileResult r = ReadCityMarketFile(PathJoin(install, kCityMarketFileName), s.CityCount(), b.cities);
    InstallTables tables{b.states,    b.stateNames,  b.stateAbbrevs, b.homeTowns,
                         b.playCalls, b.injuryTypes, b.injuryNames,  *b.counts};
    // The second read is skipped when the first failed, so r keeps the first error and one test
    // reports either.
    if (r.Ok()) r = ReadStateToInjuryFiles(install, tables);
    if (!r.Ok()) {
        fail(std::string(r.text) + " " + r.detail);
        return false;
    }
    HMODULE first = LoadLibraryA("Givenset"), last = LoadLibraryA("Surnset");
    if (!first || !last) {
        // One library may have loaded although the other did not, so it is released here.
        if (first) FreeLibrary(first);
        if (last) FreeLibrary(last);
        fail("no name libraries in " + install);
        return false;
    }
    char buf[80];
    // Each id names a string that holds a count as decimal text, in step with the target index:
    // 999 fills firstNameCount[0] and 3999 fills firstNameCount[3].
    const UINT firstIds[4] = {999, 1999, 2999, 3999}, lastIds[2] = {999, 9999};
    for (int k = 0; k < 4; ++k) {
        // Emptied on each pass, so a string that cannot be loaded counts as 0 and does not repeat
        // the previous number.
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
