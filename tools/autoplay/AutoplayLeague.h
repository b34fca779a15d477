#pragma once
// A new league for headless runs: the view's blocks as start-up leaves them (from an install
// folder), a scratch universe folder, and the New Game build with the initial drafts run by the
// computer and the computer coaches' services. The autoplay harness, the benchmarks and the
// preparation tests build their leagues this way.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

struct AutoplayLeagueChoices {
    unsigned seed = 1;
    int draftMode = 3;  // 0 expansion, 1 complete, 2 preference, 3 none
    int userTeam = 0;
    bool gameFiles = false;  // game logs and box scores of every game
    std::string install;  // empty: QRV_INSTALL_DIR, else the build's install folder
};

// The install folder a run uses when none is named.
std::string DefaultInstallFolder();

class AutoplayLeague {
public:
    AutoplayLeague();
    ~AutoplayLeague();
    AutoplayLeague(const AutoplayLeague&) = delete;
    AutoplayLeague& operator=(const AutoplayLeague&) = delete;

    // Reads the install folder and builds the league into the view, seeded; false with the
    // reason in `error`. The user's team is left to the computer (scouts fill the roster, the
    // coach resets the depth chart and the game plan).
    bool Build(const AutoplayLeagueChoices& choices, std::string& error);

    LeagueBlocks blocks;
    CLeagueLogic logic;
    std::string universe;  // the scratch universe folder, removed with the league
};
