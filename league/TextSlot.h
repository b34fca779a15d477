#pragma once
// Fixed-width character slots for the texts that belong to records (names, abbreviations).
// A slot always holds a terminated text; a longer text is cut to the slot, never overflows it.
#include <cstring>

// Copies at most slotSize - 1 characters of text (len characters, or up to its terminator when
// len is below 0) into slot and terminates it. Returns the number of characters stored.
int CopyToSlot(char* slot, int slotSize, const char* text, int len = -1);

template <int N>
struct TextSlot {
    static constexpr int kSize = N;
    char c[N];

    const char* c_str() const { return c; }
    int Length() const { return static_cast<int>(strnlen(c, N)); }
    int Set(const char* text, int len = -1) { return CopyToSlot(c, N, text, len); }
    void Clear() { std::memset(c, 0, N); }
};

using LastNameSlot = TextSlot<20>;
using FirstNameSlot = TextSlot<18>;
using CityNameSlot = TextSlot<30>;
using CityAbbrevSlot = TextSlot<5>;
using StateNameSlot = TextSlot<20>;
using StateAbbrevSlot = TextSlot<3>;
using InjuryNameSlot = TextSlot<40>;
