// Draws the desktop icons of the game and the editor (our own art) from simple shapes and writes
// them as PNG files, at each size the desktops and the toolkit ask for:
//   quorv4.png    a ball on a field with its yard lines
//   qrvpedit.png  a clipboard with a player's card and a ball
//
//   qrv_icons <icons folder>    writes <folder>/hicolor/<n>x<n>/apps/<name>.png, as an icon
//                               theme holds them, for the sizes of platform/ProgramIcon.h
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <zlib.h>

#include "platform/ProgramIcon.h"
#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

// Pixels left in this colour are transparent in the icon.
constexpr COLORREF kClear = RGB(1, 2, 3);

// A square with rounded corners of radius r.
void RoundSquare(Picture& p, double x, double y, double size, double r, COLORREF c) {
    // Two overlapping bars form a cross that leaves the four corners open; the ellipses, centred r
    // inside the edges, round them off.
    p.Fill(static_cast<int>(x + r), static_cast<int>(y), static_cast<int>(size - 2 * r), static_cast<int>(size), c);
    p.Fill(static_cast<int>(x), static_cast<int>(y + r), static_cast<int>(size), static_cast<int>(size - 2 * r), c);
    for (double cx : {x + r, x + size - r})
        for (double cy : {y + r, y + size - r}) p.Ellipse(cx, cy, r, r, c);
}

// Painted back to front: the body, a lighter patch up and to the left, then the lacing. Reordering
// the calls would hide the patch or the laces.
void Ball(Picture& p, double cx, double cy, double rx, double ry) {
    p.Ellipse(cx, cy, rx, ry, RGB(103, 51, 19));
    p.Ellipse(cx - rx * 0.12, cy - ry * 0.28, rx * 0.6, ry * 0.38, RGB(143, 79, 39));
    // The minimum of 1 keeps the laces visible on small icons: at size 16, ry is 3.36 and a tenth
    // of it truncates to 0.
    const int lace = static_cast<int>(rx * 0.42), thick = std::max(1, static_cast<int>(ry * 0.1));
    p.Fill(static_cast<int>(cx) - lace, static_cast<int>(cy) - thick / 2, 2 * lace, thick, RGB(247, 247, 239));
    // Five stitches cross the seam, at -0.8, -0.4, 0, 0.4 and 0.8 of its half length.
    for (int k = -2; k <= 2; ++k)
        p.Fill(static_cast<int>(cx + k * lace * 0.4) - thick / 2, static_cast<int>(cy - ry * 0.3), thick,
               static_cast<int>(ry * 0.6), RGB(247, 247, 239));
}

// The canvas starts in kClear, so what lies outside the rounded corners stays transparent. The
// lighter square is inset by 4 percent, leaving a darker border.
Picture GameIcon(int s) {
    Picture p(s, s, kClear);
    RoundSquare(p, 0, 0, s, s * 0.16, RGB(31, 111, 47));
    RoundSquare(p, s * 0.04, s * 0.04, s * 0.92, s * 0.13, RGB(55, 151, 63));
    const int line = std::max(1, s / 32);
    // Lines stand at fifths of the width, shifted left by half their thickness. At size 64 they
    // are 2 wide and start at x 11, 24, 37 and 50.
    for (int k = 1; k <= 4; ++k) p.Fill(s * k / 5 - line / 2, s / 10, line, s - s / 5, RGB(239, 247, 239));
    Ball(p, s * 0.5, s * 0.52, s * 0.34, s * 0.21);
    return p;
}

// Later shapes cover earlier ones: board, paper, clip, then the writing. The ball comes last and
// hides the right end of the lowest text line.
Picture EditorIcon(int s) {
    Picture p(s, s, kClear);
    RoundSquare(p, s * 0.12, s * 0.06, s * 0.76, s * 0.06, RGB(143, 95, 47));
    p.Fill(static_cast<int>(s * 0.2), static_cast<int>(s * 0.16), static_cast<int>(s * 0.6), static_cast<int>(s * 0.72),
           RGB(255, 255, 247));
    p.Fill(static_cast<int>(s * 0.36), static_cast<int>(s * 0.02), static_cast<int>(s * 0.28),
           static_cast<int>(s * 0.1), RGB(175, 175, 183));
    const int line = std::max(1, s / 24);
    p.Disc(static_cast<int>(s * 0.26), static_cast<int>(s * 0.22), static_cast<int>(s * 0.14),
           static_cast<int>(s * 0.14), RGB(0, 0, 159));
    for (int k = 0; k < 3; ++k)
        p.Fill(static_cast<int>(s * 0.44), static_cast<int>(s * (0.24 + 0.06 * k)), static_cast<int>(s * 0.3), line,
               RGB(0, 0, 159));
    for (int k = 0; k < 4; ++k)
        p.Fill(static_cast<int>(s * 0.26), static_cast<int>(s * (0.46 + 0.08 * k)), static_cast<int>(s * 0.48), line,
               RGB(127, 159, 223));
    Ball(p, s * 0.7, s * 0.8, s * 0.24, s * 0.15);
    return p;
}

// ---- PNG: 8-bit RGBA rows, each with filter 0, compressed by zlib ----

uint32_t Crc(const std::vector<unsigned char>& bytes, size_t from) {
    return static_cast<uint32_t>(crc32(0L, bytes.data() + from, static_cast<uInt>(bytes.size() - from)));
}

// Most significant byte first, as PNG requires: 16 becomes 0, 0, 0, 16.
void Put32(std::vector<unsigned char>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data. That is why start is
// taken after the length is written. IEND has no data, so its length is 0 and its checksum covers
// just the four type letters.
void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc(out, start));
}

// Empty when zlib failed.
std::vector<unsigned char> Png(const Picture& p) {
    // A row takes 1 + 4 x width bytes, so a 16x16 icon gives 1040 bytes before compression.
    std::vector<unsigned char> raw;
    for (int y = 0; y < p.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < p.width; ++x) {
            const COLORREF c = p.At(x, y);
            // The match is exact, so a shape drawn in kClear's own colour would turn transparent
            // too.
            const bool clear = c == kClear;
            raw.push_back(clear ? 0 : static_cast<unsigned char>(GetRValue(c)));
            raw.push_back(clear ? 0 : static_cast<unsigned char>(GetGValue(c)));
            raw.push_back(clear ? 0 : static_cast<unsigned char>(GetBValue(c)));
            raw.push_back(clear ? 0 : 255);
        }
    }
    // On entry packed is the room available; compress2 replaces it with the size used. The resize
    // below then drops the unused tail, which would otherwise end up in IDAT.
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> z(packed);
    if (compress2(z.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    z.resize(packed);

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    Put32(header, static_cast<uint32_t>(p.width));
    Put32(header, static_cast<uint32_t>(p.height));
    // Bit depth 8, colour type 6 for RGBA, then the standard compression and filter methods and no
    // interlacing.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace

// Returns 2 for wrong arguments and 1 at the first icon that fails, leaving those already written
// in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_icons <icons folder>\n");
        return 2;
    }
    for (int size : ProgramIcon::kSizes) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::string folder = std::string(argv[1]) + "/hicolor/" + square + "/apps";
        std::error_code err;
        // With err passed, a failure here does not throw; a missing folder shows up when the
        // stream below cannot open its file.
        std::filesystem::create_directories(folder, err);
        const std::pair<const char*, Picture> icons[] = {{ProgramIcon::kGame, GameIcon(size)},
                                                         {ProgramIcon::kEditor, EditorIcon(size)}};
        for (const auto& [name, picture] : icons) {
            const std::vector<unsigned char> png = Png(picture);
            std::ofstream out(folder + "/" + name + ".png", std::ios::binary);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            // The empty test is needed because writing zero bytes does not put the stream in a
            // failed state, so a zlib failure would pass unnoticed.
            if (png.empty() || !out) {
                std::fprintf(stderr, "qrv_icons: cannot write %s/%s.png\n", folder.c_str(), name);
                return 1;
            }
        }
    }
    return 0;
}
