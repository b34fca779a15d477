// Draws the award banners from simple shapes and a block font, writes each as an uncompressed
// 24-bit BMP under its own name and reads it back with the platform's reader:
//   bannerb, bannerg, bannerr   the backgrounds, 500 x 350: the championship's navy and gold
//        with a trophy, the coach's green field with a whistle, the players' crimson with a
//        ball; each has a plain band from y 128 to 268 where the screen writes its four lines
//   bannerl?, banners?          the letters of each banner, in square cells six to a row (30
//        pixels large, 22 small) on the band's colour: A-Z, apostrophe, hyphen, 1-9, 0
//
//   qrv_history_pictures <pictures folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/GdiObjects.h"
#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

// The characters of a letter picture, cell by cell.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ'-1234567890";
constexpr int kCellsPerRow = 6, kLetters = 38;

// 5 x 7 glyphs: seven rows of five dots, top row first.
const char* GlyphRows(char ch) {
    switch (ch) {
    case 'A': return "01110100011000111111100011000110001";
    case 'B': return "11110100011000111110100011000111110";
    case 'C': return "01110100011000010000100001000101110";
    case 'D': return "11110100011000110001100011000111110";
    case 'E': return "11111100001000011110100001000011111";
    case 'F': return "11111100001000011110100001000010000";
    case 'G': return "01110100011000010111100011000101111";
    case 'H': return "10001100011000111111100011000110001";
    case 'I': return "01110001000010000100001000010001110";
    case 'J': return "00111000100001000010000101001001100";
    case 'K': return "10001100101010011000101001001010001";
    case 'L': return "10000100001000010000100001000011111";
    case 'M': return "10001110111010110101100011000110001";
    case 'N': return "10001110011010110011100011000110001";
    case 'O': return "01110100011000110001100011000101110";
    case 'P': return "11110100011000111110100001000010000";
    case 'Q': return "01110100011000110001101011001001101";
    case 'R': return "11110100011000111110101001001010001";
    case 'S': return "01111100001000001110000010000111110";
    case 'T': return "11111001000010000100001000010000100";
    case 'U': return "10001100011000110001100011000101110";
    case 'V': return "10001100011000110001100010101000100";
    case 'W': return "10001100011000110101101011010101010";
    case 'X': return "10001100010101000100010101000110001";
    case 'Y': return "10001100010101000100001000010000100";
    case 'Z': return "11111000010001000100010001000011111";
    case '\'': return "00100001000100000000000000000000000";
    case '-': return "00000000000000011111000000000000000";
    case '0': return "01110100011001110101110011000101110";
    case '1': return "00100011000010000100001000010001110";
    case '2': return "01110100010000100010001000100011111";
    case '3': return "11111000100010000010000011000101110";
    case '4': return "00010001100101010010111110001000010";
    case '5': return "11111100001111000001000011000101110";
    case '6': return "00110010001000011110100011000101110";
    case '7': return "11111000010001000100010000100001000";
    case '8': return "01110100011000101110100011000101110";
    case '9': return "01110100011000101111000010001001100";
    default: return nullptr;
    }
}

// A glyph in dots of sx x sy pixels, with a shadow one pixel down and right.
void Glyph(Picture& p, int x, int y, char ch, int sx, int sy, COLORREF ink, COLORREF shadow) {
    const char* rows = GlyphRows(ch);
    if (!rows) return;
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 5; ++c)
                if (rows[r * 5 + c] == '1')
                    p.Fill(x + c * sx + (pass == 0 ? 2 : 0), y + r * sy + (pass == 0 ? 2 : 0), sx, sy,
                           pass == 0 ? shadow : ink);
}

// The letters of a banner in cells of `cell` pixels on the band's colour.
Picture Letters(int cell, COLORREF band, COLORREF ink, COLORREF shadow) {
    const int rows = (kLetters + kCellsPerRow - 1) / kCellsPerRow;
    Picture p(cell * kCellsPerRow, cell * rows, band);
    const bool large = cell >= 30;
    const int sx = large ? 4 : 3, sy = large ? 3 : 2;
    const int x0 = (cell - 5 * sx) / 2, y0 = (cell - 7 * sy) / 2;
    for (int i = 0; i < kLetters; ++i)
        Glyph(p, i % kCellsPerRow * cell + x0, i / kCellsPerRow * cell + y0, kAlphabet[i], sx, sy, ink, shadow);
    return p;
}

struct Scheme {
    COLORREF field, trim, band, ink, shadow;
};
const Scheme kBowl = {RGB(22, 36, 92), RGB(214, 172, 60), RGB(12, 20, 56), RGB(240, 204, 96), RGB(4, 8, 24)};
const Scheme kCoach = {RGB(34, 110, 52), RGB(236, 236, 228), RGB(18, 64, 30), RGB(250, 250, 240), RGB(6, 26, 10)};
const Scheme kPlayer = {RGB(140, 24, 34), RGB(236, 220, 196), RGB(70, 10, 16), RGB(252, 236, 210), RGB(30, 4, 6)};

// The common frame: the field colour, a trimmed border and the band for the text.
Picture Frame(const Scheme& s) {
    Picture p(500, 350, s.field);
    p.Frame(4, 4, 492, 342, s.trim);
    p.Frame(8, 8, 484, 334, s.trim);
    p.Fill(24, 126, 452, 144, s.trim);
    p.Fill(26, 128, 448, 140, s.band);
    // The ribbon's tails beside the band.
    for (int k = 0; k < 14; ++k) {
        p.Fill(10 + k, 140 + k / 2, 1, 116 - k, s.trim);
        p.Fill(489 - k, 140 + k / 2, 1, 116 - k, s.trim);
    }
    return p;
}

Picture BowlBanner() {
    Picture p = Frame(kBowl);
    const COLORREF gold = kBowl.trim, dark = RGB(150, 112, 30);
    // The trophy: a cup on a stem and a stepped base, handles on both sides.
    p.Ellipse(250, 40, 44, 14, gold);
    p.Fill(206, 40, 89, 30, gold);
    p.Ellipse(250, 70, 44, 22, gold);
    p.Fill(242, 88, 17, 14, gold);
    p.Fill(226, 102, 49, 8, gold);
    p.Fill(216, 110, 69, 10, dark);
    for (int side = -1; side <= 1; side += 2) {
        p.Ellipse(250 + side * 50, 58, 10, 16, gold);
        p.Ellipse(250 + side * 50, 58, 5, 10, kBowl.field);
    }
    // Stars at the sides.
    for (int k = 0; k < 3; ++k) {
        p.Diamond(60 + 40 * k, 50 + (k % 2) * 20, 14, gold);
        p.Diamond(426 - 40 * k, 50 + (k % 2) * 20, 14, gold);
    }
    for (int x = 40; x < 460; x += 24) p.Diamond(x, 290, 10, gold);
    return p;
}

Picture CoachBanner() {
    Picture p = Frame(kCoach);
    const COLORREF line = kCoach.trim;
    // Yard lines across the field above and below the band.
    for (int x = 40; x < 470; x += 46) {
        p.Fill(x, 14, 3, 106, line);
        p.Fill(x, 276, 3, 62, line);
    }
    // The whistle on its cord.
    p.Disc(218, 40, 56, 56, RGB(200, 200, 206));
    p.Fill(256, 52, 46, 20, RGB(200, 200, 206));
    p.Disc(238, 58, 16, 16, RGB(60, 60, 66));
    p.Line(226, 42, 180, 20, RGB(230, 170, 40));
    p.Line(227, 43, 181, 21, RGB(230, 170, 40));
    return p;
}

Picture PlayerBanner() {
    Picture p = Frame(kPlayer);
    const COLORREF leather = RGB(118, 66, 30), lace = RGB(244, 240, 232);
    // The ball, lying across the top, with its laces.
    p.Ellipse(250, 66, 74, 40, leather);
    p.Fill(222, 62, 57, 4, lace);
    for (int x = 226; x <= 274; x += 8) p.Fill(x, 56, 3, 16, lace);
    p.Fill(188, 34, 4, 64, lace);
    p.Fill(308, 34, 4, 64, lace);
    for (int k = 0; k < 5; ++k) {
        p.Diamond(44 + 26 * k, 300, 12, kPlayer.trim);
        p.Diamond(444 - 26 * k, 300, 12, kPlayer.trim);
    }
    return p;
}

bool Write(const std::string& folder, const std::string& name, const Picture& picture) {
    const std::string path = folder + "/" + name;
    BitmapData back;
    if (WriteBmp(path, picture) && ReadBmpFile(path, back) && back.width == picture.width &&
        back.height == picture.height && back.pixels == picture.px)
        return true;
    std::fprintf(stderr, "qrv_history_pictures: %s did not come back as written\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_history_pictures <pictures folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code err;
    std::filesystem::create_directories(folder, err);
    struct Banner {
        char letter;
        const Scheme* scheme;
        Picture (*draw)();
    };
    const Banner banners[3] = {{'b', &kBowl, BowlBanner}, {'g', &kCoach, CoachBanner}, {'r', &kPlayer, PlayerBanner}};
    for (const Banner& b : banners) {
        const std::string tail = std::string(1, b.letter) + ".bmp";
        const Scheme& s = *b.scheme;
        if (!Write(folder, "banner" + tail, b.draw()) ||
            !Write(folder, "bannerl" + tail, Letters(30, s.band, s.ink, s.shadow)) ||
            !Write(folder, "banners" + tail, Letters(22, s.band, s.ink, s.shadow)))
            return 1;
    }
    return 0;
}
