#pragma once
// What the pool generator takes from the world data: the first- and last-name lists as the name
// stores number them, the 51 state records (home-town ranges and population shares) and each
// club's first season (so that nobody was drafted or signed by a club before it existed).
//
// They come from the install folder (the Givenset and Surnset stores, states.qdt and nicks.qdt,
// as the game reads them) or, when the install folder does not hold them yet, from the sources
// under data/ that the install tool builds them from: the same lists in the same order.
#include <string>
#include <vector>

#include "league/InstallRecords.h"

struct PoolWorld {
    // firstNames[k][n - 1] is id 1000 k + n; lastNames[k][n - 1] is id 1000 k + n.
    std::vector<std::string> firstNames[4];
    std::vector<std::string> lastNames[2];
    std::vector<StateRecord> states;  // 51, entry = state - 1
    int firstSeasons[32] = {};  // the first season of team 0-31 (file team 1-32)

    // The text of a name id ("" for an id no list holds).
    std::string FirstName(int id) const;
    std::string LastName(int id) const;

    // True when the folder holds the name stores and the state file.
    static bool InstallFolderReady(const std::string& installFolder);
    // "" on success, else what is wrong.
    std::string LoadInstallFolder(const std::string& installFolder);
    std::string LoadDataFolder(const std::string& dataFolder);
};
