#include "editor/program/EditorInstall.h"

#include <memory>

#include "app/InstallData.h"
#include "league/UniverseFiles.h"
#include "league/UniverseSettings.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

namespace EditorStartup {
namespace {
bool Fail(EditorStartupFailure& failure, const char* text) {
    failure = {kReinstallTitle, text};
    return false;
}
}  // namespace

bool Load(EditorInstall& install, EditorStartupFailure& failure) {
    // Without a home folder there are no settings and no league names of the user's own; the
    // editor reads nothing beside wherever it was started instead.
    if (Registry::RootFolder().empty() || Paths::UniverseFolder().empty()) {
        failure = {"Saved Games", Paths::kNoHomeFolderText};
        return false;
    }
    std::string folder;
    if (!Registry::ReadString(HKEY_LOCAL_MACHINE, kInstallKey, kInstallValue, folder, UniverseSettings::kPathSize) ||
        folder.empty())
        return Fail(failure, kNotInstalled);
    install.installFolder = folder;
    const UniverseFolderChoice universe = ChooseUniverseFolder(folder);
    install.universeFolder = universe.folder;
    // The league's names: the universe's own, else those of a universe folder the game has not
    // taken over yet, else the shipped ones.
    std::vector<std::string> sources = {universe.folder};
    if (!universe.leftBehind.empty()) sources.push_back(universe.leftBehind);

    // City names first, so that every team's home city is checked against the list.
    auto settings = std::make_unique<UniverseSettings>();
    std::vector<CityNameSlot> cityNames;
    std::vector<CityAbbrevSlot> cityAbbrevs;
    UniverseFileResult cities = UniverseFileResult::kMissing;
    for (size_t k = 0; k < sources.size() && cities == UniverseFileResult::kMissing; ++k)
        cities = ReadCityNameFile(PathJoin(sources[k], kCityNameFileName), *settings, cityNames, cityAbbrevs);
    if (cities == UniverseFileResult::kMissing)
        cities = ReadCityNameFile(PathJoin(folder, "cities.qdt"), *settings, cityNames, cityAbbrevs);
    if (cities == UniverseFileResult::kMissing) return Fail(failure, kFileMissing);
    if (cities != UniverseFileResult::kOk) return Fail(failure, kCityNamesDamaged);

    UniverseFileResult nicks = UniverseFileResult::kMissing;
    for (size_t k = 0; k < sources.size() && nicks == UniverseFileResult::kMissing; ++k)
        nicks = ReadNicknameFile(PathJoin(sources[k], kNicknameFileName), *settings);
    if (nicks == UniverseFileResult::kMissing) nicks = ReadNicknameFile(PathJoin(folder, "nicks.qdt"), *settings);
    if (nicks == UniverseFileResult::kMissing) return Fail(failure, kFileMissing);
    if (nicks != UniverseFileResult::kOk) return Fail(failure, kTeamNamesDamaged);
    for (int t = 0; t < EditorInstall::kTeams; ++t) {
        const std::string name =
            std::string(cityNames[static_cast<size_t>(settings->HomeCity(t))].c_str()) + " " + settings->Nickname(t);
        install.teamNames[t] = name.substr(0, EditorInstall::kTeamNameMax);
    }

    const InstallFileResult states =
        ReadStateFile(InstallPath(folder, kStateFileName), install.states, install.stateNames, install.stateAbbrevs);
    if (states.status == InstallFileStatus::kMissing) return Fail(failure, kFileMissing);
    if (!states.Ok()) return Fail(failure, kStatesDamaged);
    return true;
}
}  // namespace EditorStartup
