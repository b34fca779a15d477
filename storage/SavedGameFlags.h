#pragma once
// The view's flags that the saved-game commands read and set.
struct SavedGameFlags {
    bool gameLoaded = false;  // a league is in memory
    bool hasSave = false;  // the game in play has its own entry in the saved-game index
    bool savesExist = false;  // the index lists at least one save
};
