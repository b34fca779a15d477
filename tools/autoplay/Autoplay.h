#pragma once
// The autoplay harness: builds a new league from the install folder with a fixed seed and plays
// its league years headless, the seasons and the off-seasons between them, as a user who leaves
// his team to the computer, checking the league after the build, after every stage and after
// every step of the off-season.
#include <cstdio>
#include <string>

#include "tools/autoplay/AutoplayLeague.h"

struct AutoplayOptions {
    AutoplayLeagueChoices league;  // seed, draft mode, user team, game files, install folder
    unsigned seasons = 1;
};

// Reads the command line (without the program name). False with the reason in `error`.
//   --seed S  --seasons N  --draft none|complete|preference|expansion  --team T  --files
//   --install DIR
bool ParseAutoplayArguments(int argc, const char* const* argv, AutoplayOptions& options, std::string& error);

struct AutoplayResult {
    int passed = 0;  // checks that found nothing
    int failed = 0;  // checks that found a fault, builds that failed, stages that did not finish
};

// Runs every season, writing one line per fault and one per season to `out`, and the closing
// line "N passed, N failed".
AutoplayResult RunAutoplay(const AutoplayOptions& options, std::FILE* out);

// The draft mode's option word.
const char* DraftModeName(int mode);
