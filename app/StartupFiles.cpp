/*
 * Takes the count from the index's first 18 bytes, leaving it 0 on every failure.
 */
#include "app/StartupFiles.h"

#include <cstdio>
#include <cstring>

StartupFileResult ReadSavedGameCount(const std::string& path, int& count) {
    count = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return StartupFileResult::kMissing;
    unsigned char bytes[18];
    const size_t got = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    // The length test runs first so that memcmp never sees bytes fread did not fill.
    if (got < 16 || std::memcmp(bytes, kSavedGameIndexSignature, 16) != 0 || got < sizeof bytes)
        return StartupFileResult::kDamaged;
    // Low byte first; FF FF becomes -1 and so counts as 0.
    const int value = static_cast<int16_t>(bytes[16] | (bytes[17] << 8));
    count = value < 0 ? 0 : value;
    return StartupFileResult::kOk;
}
