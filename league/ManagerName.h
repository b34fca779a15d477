#pragma once
// The user's general-manager name: "First Last". The saved game keeps the length and 36
// characters, so the name is held to 36 characters wherever it is set.
#include <cstdint>
#include <cstring>

struct ManagerName {
    static constexpr int kSlot = 40;
    static constexpr int kSaved = 36;  // characters the saved game stores

    int32_t length = 0;
    char text[kSlot] = {};

    // Stores at most 36 characters so that a saved name reads back whole.
    void Set(const char* name);
    const char* c_str() const { return text; }
};
