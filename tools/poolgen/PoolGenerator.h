#pragma once
// Makes the shipped player pool with the league's own generation rules and a fixed seed: exactly
// the new game's minimum count of players at every position outside the draft pool (so the game
// makes up none), 32 rosters of 53 in the usual shape, the rest free agents, and a class of
// draft prospects the game tops up to its own draft-pool minimum.
//
// Every player is first built as a league player record and run through the rules a new league
// runs on a file player (identity, signs, personality, rating development, overall ratings);
// rosters are dealt from the best of each group, last season's games follow the depth of each
// roster, and contracts are the league's own contract demands, toned down where a team would
// pass the cap. The file records keep what the editor writes: tiers, potential, teams, draft and
// signing years, games and contracts; the attribute bands stay "Overall" but for a quarterback's
// style and scramble band.
#include <cstdint>
#include <string>

#include "league/PlayerFile.h"
#include "tools/poolgen/PoolWorld.h"

struct PoolOptions {
    uint32_t seed = 20020711;
    int startYear = CPlayerFile::kDefaultStartYear;
    int salaryCap = CPlayerFile::kDefaultSalaryCap;
    int prospects = 290;
    // A team's first-year total is brought down to this share of the cap (per cent) when the
    // demands pass it, so every team starts with some room.
    int capSharePercent = 97;
};

// Fills *pool (reset first). "" on success, else what went wrong.
std::string GeneratePool(const PoolWorld& world, const PoolOptions& options, CPlayerFile* pool);
