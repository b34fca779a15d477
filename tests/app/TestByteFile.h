/*
 * Collects raw bytes in memory through chainable calls and writes them out in one go, so a test
 * decides each byte. Numbers go in as 16-bit words, low byte first, and a text is its length word
 * followed by its characters. The free functions load a saved file whole, let a callback alter its
 * bytes and write the result over it.
 */
#pragma once
// Builds a binary data file byte by byte for tests that need a file no writer would produce
// (damaged, cut short, out of range).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct ByteFile {
    std::vector<unsigned char> bytes;

    ByteFile& Chars(const char* s, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<unsigned char>(s[i]));
        return *this;
    }
    ByteFile& Signature(const char* s) { return Chars(s, 16); }
    // Keeps the low 16 bits of v: 0x1234 is stored as 34 12, and -1 as FF FF.
    ByteFile& Word(int v) {
        const unsigned u = static_cast<unsigned>(v) & 0xFFFFu;
        bytes.push_back(static_cast<unsigned char>(u & 0xFF));
        bytes.push_back(static_cast<unsigned char>(u >> 8));
        return *this;
    }
    ByteFile& Text(const std::string& s) {
        Word(static_cast<int>(s.size()));
        return Chars(s.c_str(), static_cast<int>(s.size()));
    }
    bool Save(const std::string& path) const {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        // Closes the file even after a short write, and counts a failed close as a failed save
        // because buffered bytes may reach the disk only then.
        return std::fclose(f) == 0 && ok;
    }
};

inline std::vector<unsigned char> LoadBytes(const std::string& path) {
    std::vector<unsigned char> out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<unsigned char>(c));
    std::fclose(f);
    return out;
}

// Rewrites a file with its bytes changed by fn.
template <typename Fn>
void PatchFile(const std::string& path, Fn fn) {
    ByteFile b;
    b.bytes = LoadBytes(path);
    fn(b.bytes);
    b.Save(path);
}

inline void SetWordAt(std::vector<unsigned char>& bytes, size_t offset, int v) {
    const unsigned u = static_cast<unsigned>(v) & 0xFFFFu;
    bytes.at(offset) = static_cast<unsigned char>(u & 0xFF);
    bytes.at(offset + 1) = static_cast<unsigned char>(u >> 8);
}
