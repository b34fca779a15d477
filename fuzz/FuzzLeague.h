#pragma once
// The league of the seed save, loaded once per process as the game loads a save: the install
// tables from the install folder, then the save of the seed folder's base/ through the load
// (reader and validity check) into a universe folder in the scratch folder. Targets that need a
// league in play (the draft class import, a week played from a changed save) start from it.
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

namespace fuzz {

struct FuzzLeague {
    LeagueBlocks blocks;
    CLeagueLogic logic;
    std::string universe;  // <scratch>/universe
    std::string key;  // the seed save's key
    std::vector<uint8_t> gameFile, recordBook;  // the seed save's two files as written
    UniverseSettings settingsAfterLoad;
};

// Loads on first use; a league that cannot be loaded stops the run (the seeds are missing or
// stale: run fuzz_seeds).
FuzzLeague& SeedLeague();

// Copies the game blocks of a loaded league (what a save holds), so that a target can change a
// copy and keep the original.
void CopyGameBlocks(const LeagueBlocks& from, LeagueBlocks& to);

// Whether two leagues hold the same game blocks, word for word (the record book too when both
// have one).
bool SameGameBlocks(const LeagueBlocks& a, const LeagueBlocks& b);

}  // namespace fuzz
