#pragma once
// Every league record is a fixed run of signed 32-bit words addressed by word number: the saved
// game writes them word by word, and the rules read them through the named accessors each record
// declares with the macros below (a reader sees player.Team(), the file code still sees word 9).
#include <cstdint>
#include <cstring>

template <int N>
struct WordRecord {
    static constexpr int kWords = N;
    int32_t w[N];

    int32_t& operator[](int n) { return w[n]; }
    int32_t operator[](int n) const { return w[n]; }
    void Clear() { std::memset(w, 0, sizeof(w)); }
};

// Name(): reads word n; SetName(v): writes it; kName: the word number for file and table code.
#define QRV_WORD(Name, n)                 \
    static constexpr int k##Name = (n);   \
    int32_t Name() const { return w[n]; } \
    void Set##Name(int32_t v) { w[n] = v; }

// A run of words: Name(i) is word base + i.
#define QRV_WORDS(Name, base)                           \
    static constexpr int k##Name = (base);              \
    int32_t Name(int i) const { return w[(base) + i]; } \
    void Set##Name(int i, int32_t v) { w[(base) + i] = v; }

// A table of rows: Name(row, col) is word base + stride x row + col.
#define QRV_TABLE(Name, base, stride)                                               \
    static constexpr int k##Name = (base);                                          \
    int32_t Name(int row, int col) const { return w[(base) + (stride)*row + col]; } \
    void Set##Name(int row, int col, int32_t v) { w[(base) + (stride)*row + col] = v; }
