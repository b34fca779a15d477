#pragma once
// A picture the picture tools draw into from simple shapes, and the writer that stores it as an
// uncompressed 24-bit BMP "bmp<id>.bmp" and reads it back with the platform's reader to check it.
#include <string>
#include <utility>
#include <vector>

#include "platform/Types.h"

struct Picture {
    int width, height;
    std::vector<COLORREF> px;

    Picture(int w, int h, COLORREF fill) : width(w), height(h), px(static_cast<size_t>(w) * h, fill) {}
    // Pixels outside the picture are dropped.
    void Set(int x, int y, COLORREF c) {
        if (x >= 0 && y >= 0 && x < width && y < height) px[static_cast<size_t>(y) * width + x] = c;
    }
    COLORREF At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
    void Fill(int x, int y, int w, int h, COLORREF c);
    void Frame(int x, int y, int w, int h, COLORREF c);
    // An ellipse about (cx, cy) with radii rx and ry.
    void Ellipse(double cx, double cy, double rx, double ry, COLORREF c);
    // A disc inside the box (x, y, w, h).
    void Disc(int x, int y, int w, int h, COLORREF c) { Ellipse(x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0, c); }
    // A diamond inside the square (x, y, size, size).
    void Diamond(int x, int y, int size, COLORREF c);
    void Line(int x0, int y0, int x1, int y1, COLORREF c);
};

// The colour a share t (0-1) of the way from a to b, each channel rounded.
COLORREF Mix(COLORREF a, COLORREF b, double t);

// Writes the picture as a 24-bit BMP; false when the file could not be written.
bool WriteBmp(const std::string& path, const Picture& p);

// Writes each picture as <folder>/bmp<id>.bmp, making the folder first, and checks that each
// reads back as written. Returns the tool's exit code; failures are reported on stderr under
// the tool's name.
int WritePictures(const char* tool, const std::string& folder, const std::vector<std::pair<int, Picture>>& pictures);
