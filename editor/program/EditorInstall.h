#pragma once
// What the editor reads from the installation when it starts: the install folder from the
// registry, the 32 team names (home city, a blank, nickname: the league's own nickname and
// city-name files in the universe folder when they exist, else the install folder's) and the
// 51 states with their names, abbreviations and records. Anything missing or damaged is a
// message for the user, after which the editor ends.
#include <string>
#include <vector>

#include "league/InstallRecords.h"
#include "league/TextSlot.h"

struct EditorInstall {
    static constexpr int kTeams = 32;
    static constexpr int kTeamNameMax = 99;

    std::string installFolder;
    std::string universeFolder;
    std::string teamNames[kTeams];  // team n at place n - 1
    std::vector<StateRecord> states;  // 51
    std::vector<StateNameSlot> stateNames;
    std::vector<StateAbbrevSlot> stateAbbrevs;
};

struct EditorStartupFailure {
    std::string title;
    std::string text;
};

namespace EditorStartup {
constexpr const char* kInstallKey = "Software\\Marrowick Software\\The Vennick Edition";
constexpr const char* kInstallValue = "Full Path";
constexpr const char* kReinstallTitle = "Please Reinstall Game";
constexpr const char* kNotInstalled = "The Vennick Edition was not properly installed.";
constexpr const char* kFileMissing = "A data file shipped with the game is missing";
constexpr const char* kTeamNamesDamaged = "The team name database has been corrupted";
constexpr const char* kCityNamesDamaged = "The city name database has been corrupted";
constexpr const char* kStatesDamaged = "The state information database has been corrupted";

// Reads everything into `install`; false with the message when the editor cannot go on.
bool Load(EditorInstall& install, EditorStartupFailure& failure);
}  // namespace EditorStartup
