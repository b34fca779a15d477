// The picture reader: a picture's size comes from the file and is checked before it is used.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "ScratchDir.h"
#include "platform/Gdi.h"

namespace {

// A 24-bit picture of width x 1 rows (the height word may say anything), every pixel white.
std::string WriteBmp(int32_t width, int32_t height) {
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
    std::vector<unsigned char> b(54 + stride, 0xFF);
    auto put32 = [&b](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(6, 0);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(width));
    put32(22, static_cast<uint32_t>(height));
    b[26] = 1, b[27] = 0, b[28] = 24, b[29] = 0;
    for (size_t at = 30; at < 54; at += 4) put32(at, 0);
    static const ScratchDir dir;
    const std::string path = dir.File("test.bmp");
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
    return path;
}

}  // namespace

TEST(BmpFile, HeightIsCheckedBeforeItIsUsed) {
    struct Case {
        const char* what;
        int32_t width, height;
        bool read;
    };
    const Case cases[] = {
        {"one row, bottom up", 3, 1, true},
        {"one row, top down", 3, -1, true},
        {"no rows", 3, 0, false},
        {"the smallest height", 3, INT32_MIN, false},
        {"more rows than the file holds", 3, -2, false},
    };
    for (const Case& c : cases) {
        BitmapData data;
        EXPECT_EQ(ReadBmpFile(WriteBmp(c.width, c.height), data), c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(data.height, 1) << c.what;
        }
    }
}
