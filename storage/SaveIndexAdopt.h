#pragma once
// Saves never vanish. When the universe folder the saves were made in can no longer be written
// (the install folder was made read-only), the game keeps its universe in the user's data
// folder; there the saves of the old folder are taken over at start-up, so that they are still
// listed, loaded, saved and deleted as before:
//
//   - each save of the old index that was not taken over before gets its files copied (game
//     file, record book, game-log and box-score indexes, season archives) under its own key
//     when that key is free here, else under the next free key;
//   - the game texts its indexes name are copied too, each under its own number when that is
//     free here (or already holds the same text), else under a new number from the universe's
//     counters, the copied index naming the new number;
//   - its entry is appended to this folder's index with its description, and it is noted in
//     the adoption list "quorv.qad" (one "<old folder><TAB><key>" line each), so that it is
//     never taken over twice, even after the user deleted the copy.
//
// A save whose files cannot all be copied is removed again and tried at the next start.
#include <string>

class CLeagueLogic;
struct UniverseSettings;

constexpr const char* kAdoptionListFileName = "quorv.qad";

struct AdoptionResult {
    int adopted = 0;  // saves taken over now
    int failed = 0;  // saves that could not be copied (tried again at the next start)
    // The start-up message: where the saves went and where new ones go; "" when nothing
    // happened.
    std::string Text(const std::string& from, const std::string& to) const;
};

// Takes the saves of `from` over into the settings' universe folder. The settings' save and
// text counters move past every key and number taken; the general-manager records file is
// rewritten when they moved.
AdoptionResult AdoptSavedGames(CLeagueLogic& logic, UniverseSettings& settings, const std::string& from);
