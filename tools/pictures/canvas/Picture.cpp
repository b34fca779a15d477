/*
 * Draws flat-coloured shapes into a pixel array, then stores such arrays as BMP files and compares
 * each file with its source. The shapes all end in Picture::Set, so they may run past the edges,
 * and later drawing covers earlier. WritePictures makes the folder, then writes and checks one
 * picture at a time, stopping at the first failure.
 */
#include "Picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/GdiObjects.h"

void Picture::Fill(int x, int y, int w, int h, COLORREF c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Picture::Frame(int x, int y, int w, int h, COLORREF c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
}

void Picture::Ellipse(double cx, double cy, double rx, double ry, COLORREF c) {
    // The casts cut off fractions, so the loops run one pixel further at the far side; the test on
    // the pixel's centre, hence the 0.5, decides what is set.
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry) + 1; ++j)
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx) + 1; ++i) {
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Set(i, j, c);
        }
}

void Picture::Diamond(int x, int y, int size, COLORREF c) {
    const int r = size / 2;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            if (std::abs(i - r) + std::abs(j - r) <= r) Set(x + i, y + j, c);
}

void Picture::Line(int x0, int y0, int x1, int y1, COLORREF c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    // One step per pixel of the longer axis leaves no gaps: (0, 0) to (4, 2) has n = 4 and visits
    // y 0, 0, 1, 1, 2. Equal ends give n = 0, where the guard avoids a division by zero and one
    // pixel is set.
    for (int k = 0; k <= n; ++k) Set(x0 + (n ? (x1 - x0) * k / n : 0), y0 + (n ? (y1 - y0) * k / n : 0), c);
}

bool WriteBmp(const std::string& path, const Picture& p) {
    // BMP rows are padded to a multiple of four bytes: width 42 needs 126 and takes 128.
    const int rowBytes = (p.width * 3 + 3) / 4 * 4;
    const int size = 54 + rowBytes * p.height;
    std::vector<unsigned char> out(static_cast<size_t>(size), 0);
    auto put32 = [&out](int at, int v) {
        for (int i = 0; i < 4; ++i)
            out[static_cast<size_t>(at + i)] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, p.width);
    put32(22, p.height);
    out[26] = 1;
    out[28] = 24;
    put32(34, rowBytes * p.height);
    for (int y = 0; y < p.height; ++y) {
        // A positive height in the header means bottom row first, so picture row 0 goes last.
        unsigned char* row = &out[static_cast<size_t>(54 + (p.height - 1 - y) * rowBytes)];
        for (int x = 0; x < p.width; ++x) {
            const COLORREF c = p.At(x, y);
            row[x * 3] = static_cast<unsigned char>(GetBValue(c));
            row[x * 3 + 1] = static_cast<unsigned char>(GetGValue(c));
            row[x * 3 + 2] = static_cast<unsigned char>(GetRValue(c));
        }
    }
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(out.data()), size);
    return static_cast<bool>(f);
}

int WritePictures(const char* tool, const std::string& folder, const std::vector<std::pair<int, Picture>>& pictures) {
    std::error_code err;
    std::filesystem::create_directories(folder, err);
    if (err) {
        std::fprintf(stderr, "%s: cannot make %s\n", tool, folder.c_str());
        return 1;
    }
    for (const auto& [id, picture] : pictures) {
        const std::string path = folder + "/bmp" + std::to_string(id) + ".bmp";
        BitmapData back;
        // WriteBmp has closed the file by the time it returns, so the reader sees all of it.
        if (!WriteBmp(path, picture) || !ReadBmpFile(path, back) || back.width != picture.width ||
            back.height != picture.height || back.pixels != picture.px) {
            std::fprintf(stderr, "%s: picture %d did not come back as written (%s)\n", tool, id, path.c_str());
            return 1;
        }
    }
    return 0;
}

COLORREF Mix(COLORREF a, COLORREF b, double t) {
    auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return RGB(m(GetRValue(a), GetRValue(b)), m(GetGValue(a), GetGValue(b)), m(GetBValue(a), GetBValue(b)));
}
