// Draws the game window's pictures from simple shapes and a 5 x 7 dot-matrix font, writes each
// as an uncompressed 24-bit BMP "bmp<id>.bmp" and reads it back with the platform's reader:
//   219-222  the four stadium scoreboards, 538 x 222: panels for names, scores, clock, period,
//            time-outs, down, distance, ball position, team figures and the message line
//   223      the large sheet, 266 x 188: seven-segment digits 19 x 31 in five colour rows, the
//            possession ball, the two arrows, the clock colons and the twelve ball markers
//   224      the small sheet, 652 x 222: lamp letters and digits 15 x 19 in four colour rows, the
//            blank lamp cell, the used-time-out lamp and the team-name font in twelve styles
//   270-273  the play diagram: the field, the number tiles, the line of holes, the routes
//
//   qrv_gameday_pictures <pictures folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

// 5 x 7 dot-matrix glyphs: seven rows of five bits, top row first.
const char* Rows(char ch) {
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
    case 'N': return "10001100011100110101100111000110001";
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
    case ':': return "00000011000110000000011000110000000";
    case '-': return "00000000000000011111000000000000000";
    case ',': return "00000000000000000000011000010001000";
    case '\'': return "01100001000100000000000000000000000";
    case '.': return "00000000000000000000000000110001100";
    default: return nullptr;
    }
}

bool Lit(char ch, int col, int row) {
    const char* r = Rows(ch);
    return r && r[row * 5 + col] == '1';
}

// Text in the 5 x 7 font, each dot `scale` pixels, one dot apart.
void Text(Picture& p, int x, int y, const std::string& s, COLORREF c, int scale = 1) {
    for (char ch : s) {
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (Lit(ch, col, row)) p.Fill(x + col * scale, y + row * scale, scale, scale, c);
        x += 6 * scale;
    }
}
int TextWidth(const std::string& s, int scale = 1) { return static_cast<int>(s.size()) * 6 * scale - scale; }
void CentredText(Picture& p, int cx, int y, const std::string& s, COLORREF c, int scale = 1) {
    Text(p, cx - TextWidth(s, scale) / 2, y, s, c, scale);
}

const COLORREF kBlack = RGB(8, 8, 10);
const COLORREF kWhite = RGB(255, 255, 255);

// Lamp colours of the large sheet's five rows and of the small sheet's four.
const COLORREF kLargeColors[5] = {RGB(255, 56, 40), RGB(255, 176, 0), RGB(236, 236, 228), RGB(72, 240, 96),
                                  RGB(255, 232, 64)};
const COLORREF kSmallColors[4] = {RGB(255, 184, 0), RGB(255, 72, 56), RGB(80, 240, 104), RGB(240, 240, 232)};
// The twelve styles of the team names and ball markers.
const COLORREF kStyles[12] = {RGB(255, 255, 255), RGB(255, 224, 64),  RGB(255, 80, 64),   RGB(96, 224, 255),
                              RGB(255, 160, 48),  RGB(128, 255, 128), RGB(255, 144, 200), RGB(144, 176, 255),
                              RGB(232, 200, 96),  RGB(192, 255, 64),  RGB(240, 112, 255), RGB(200, 200, 208)};

// ---- the large sheet -------------------------------------------------------------------------

// Seven segments in a 19 x 31 cell: a top, upper left, upper right, middle, lower left, lower
// right, bottom; the one is a centred stroke so that its middle 11 pixels make the narrow one.
void SevenSegment(Picture& p, int x, int y, int digit, COLORREF on) {
    const COLORREF off = Mix(kBlack, on, 0.14);
    static const int kSegments[10] = {0x77, 0x24, 0x5D, 0x6D, 0x2E, 0x6B, 0x7B, 0x25, 0x7F, 0x6F};
    const int bits = kSegments[digit];
    auto seg = [&](int bit, int sx, int sy, int w, int h) {
        p.Fill(x + sx, y + sy, w, h, (bits >> bit) & 1 ? on : off);
    };
    if (digit == 1) {
        for (int bit = 0; bit < 7; ++bit) {
            const int sx[7] = {4, 3, 13, 4, 3, 13, 4}, sy[7] = {2, 4, 4, 14, 16, 16, 26};
            const int w[7] = {11, 3, 3, 11, 3, 3, 11}, h[7] = {3, 10, 10, 3, 10, 10, 3};
            p.Fill(x + sx[bit], y + sy[bit], w[bit], h[bit], off);
        }
        p.Fill(x + 8, y + 2, 3, 27, on);
        p.Fill(x + 6, y + 4, 2, 3, on);
        p.Fill(x + 6, y + 26, 7, 3, on);
        return;
    }
    seg(0, 4, 2, 11, 3);
    seg(1, 3, 4, 3, 10);
    seg(2, 13, 4, 3, 10);
    seg(3, 4, 14, 11, 3);
    seg(4, 3, 16, 3, 10);
    seg(5, 13, 16, 3, 10);
    seg(6, 4, 26, 11, 3);
}

Picture LargeSheet() {
    Picture p(266, 188, kBlack);
    for (int row = 0; row < 5; ++row) {
        const COLORREF c = kLargeColors[row];
        const int y = row * 31;
        for (int d = 0; d < 10; ++d) SevenSegment(p, d * 19, y, d, c);
        // The possession ball, 27 x 31.
        p.Ellipse(190 + 13.5, y + 15.5, 11.5, 7.0, RGB(128, 64, 24));
        p.Fill(199, y + 15, 10, 1, c);
        for (int k = 0; k < 4; ++k) p.Fill(200 + 3 * k, y + 13, 1, 5, c);
        // The arrows beside the yard line: pointing right at 217, left at 236.
        for (int k = 0; k < 9; ++k) {
            p.Fill(219 + k, y + 7 + k, 1, 17 - 2 * k, c);
            p.Fill(252 - k, y + 7 + k, 1, 17 - 2 * k, c);
        }
        // The clock's colon for this colour, in the row below the digits.
        p.Fill(row * 19 + 4 + 4, 155 + 8, 3, 3, c);
        p.Fill(row * 19 + 4 + 4, 155 + 19, 3, 3, c);
    }
    // The ball markers of the twelve styles, 11 x 7 each.
    for (int s = 0; s < 12; ++s) {
        p.Ellipse(255 + 5.5, s * 8 + 3.5, 5.0, 3.0, kStyles[s]);
        p.Fill(258, s * 8 + 3, 5, 1, kBlack);
    }
    return p;
}

// ---- the small sheet -------------------------------------------------------------------------

// A lamp cell 15 x 19: every dot of the 5 x 7 grid drawn, lit or dim.
void LampCell(Picture& p, int x, int y, char ch, COLORREF on) {
    const COLORREF off = Mix(kBlack, on, 0.12);
    p.Fill(x, y, 15, 19, kBlack);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            p.Fill(x + 1 + col * 3, y + 2 + row * 2 + row / 2, 2, 2, Lit(ch, col, row) ? on : off);
}

Picture SmallSheet() {
    Picture p(652, 222, kBlack);
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k < 26; ++k) LampCell(p, k * 15, c * 19, static_cast<char>('A' + k), kSmallColors[c]);
        const std::string punct = "0123456789:-,'.";
        for (int k = 0; k < 15; ++k) LampCell(p, k * 15, c * 19 + 76, punct[static_cast<size_t>(k)], kSmallColors[c]);
    }
    LampCell(p, 225, 76, ' ', kSmallColors[0]);
    p.Disc(2, 154, 5, 5, RGB(255, 96, 32));
    // The team-name font: 7 x 16 cells, letters of two-pixel rows, six styles a block.
    for (int s = 0; s < 12; ++s) {
        const int bx = 247 + (s / 6) * 200, by = (s % 6) * 23 + 82;
        auto letter = [&](int x, char ch) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (Lit(ch, col, row)) p.Fill(x + 1 + col, by + 1 + row * 2, 1, 2, kStyles[s]);
        };
        for (int k = 0; k < 26; ++k) letter(bx + k * 7, static_cast<char>('A' + k));
        letter(429 + (s / 6) * 200, '-');
    }
    return p;
}

// ---- the stadium scoreboards -----------------------------------------------------------------

struct Stadium {
    COLORREF panel, trim, label, sky;
};
const Stadium kStadiums[4] = {
    {RGB(20, 30, 78), RGB(196, 168, 72), RGB(232, 220, 168), RGB(6, 10, 32)},
    {RGB(14, 62, 34), RGB(222, 222, 214), RGB(240, 240, 228), RGB(4, 20, 12)},
    {RGB(92, 16, 28), RGB(212, 212, 220), RGB(248, 224, 200), RGB(28, 6, 10)},
    {RGB(44, 44, 52), RGB(232, 96, 32), RGB(236, 236, 240), RGB(12, 12, 16)},
};

void Box(Picture& p, int x, int y, int w, int h, const Stadium& s) {
    p.Fill(x, y, w, h, kBlack);
    p.Frame(x - 1, y - 1, w + 2, h + 2, Mix(s.trim, kBlack, 0.4));
}

Picture Scoreboard(int n) {
    const Stadium& s = kStadiums[n];
    Picture p(538, 222, s.sky);
    // The board and its trim.
    p.Fill(2, 8, 534, 212, s.panel);
    p.Frame(2, 8, 534, 212, s.trim);
    p.Frame(3, 9, 532, 210, Mix(s.trim, s.panel, 0.5));
    // Lights along the top edge.
    for (int x = 12; x < 530; x += 26) p.Disc(x, 1, 6, 6, Mix(s.trim, kWhite, 0.5));
    // The field strip the ball marker runs along: goal lines at 20 and 520, a line every ten yards.
    p.Fill(12, 15, 514, 19, RGB(24, 104, 40));
    for (int yard = 0; yard <= 100; yard += 10) p.Fill(20 + 5 * yard + 4, 15, 1, 19, RGB(200, 232, 200));
    p.Fill(12, 15, 12, 19, RGB(20, 64, 140));
    p.Fill(514, 15, 12, 19, RGB(140, 24, 32));
    // Names, scores, clock, period.
    Box(p, 17, 40, 172, 22, s);
    Box(p, 347, 40, 172, 22, s);
    Box(p, 54, 66, 96, 37, s);
    Box(p, 384, 66, 96, 37, s);
    Box(p, 216, 39, 106, 37, s);
    Box(p, 241, 104, 56, 25, s);
    CentredText(p, 269, 80, "PERIOD", s.label);
    CentredText(p, 103, 105, "TIME OUTS", s.label);
    CentredText(p, 433, 105, "TIME OUTS", s.label);
    for (int x : {97, 115, 133, 399, 417, 435}) Box(p, x, 117, 5, 5, s);
    // The team figures: first downs, rushing, net passing.
    const char* figures[3] = {"1ST DOWNS", "RUSHING", "PASSING"};
    for (int k = 0; k < 3; ++k) {
        const int y = 132 + 22 * k;
        Box(p, 91, y - 1, 55, 21, s);
        Box(p, 391, y - 1, 55, 21, s);
        Text(p, 86 - TextWidth(figures[k]), y + 6, figures[k], s.label);
        Text(p, 452, y + 6, figures[k], s.label);
    }
    // Down, distance and the ball's yard line.
    Box(p, 165, 161, 25, 37, s);
    Box(p, 221, 161, 48, 37, s);
    Box(p, 281, 161, 91, 37, s);
    CentredText(p, 177, 151, "DOWN", s.label);
    CentredText(p, 245, 151, "TO GO", s.label);
    CentredText(p, 326, 151, "BALL ON", s.label);
    // The message line along the bottom.
    p.Fill(0, 199, 538, 21, kBlack);
    return p;
}

// ---- the play diagram ------------------------------------------------------------------------

const COLORREF kGrass = RGB(44, 122, 52);
const COLORREF kGrassLight = RGB(52, 134, 60);
const COLORREF kChalk = RGB(236, 244, 236);

Picture Field() {
    Picture p(396, 256, kGrass);
    for (int y = 0; y < 256; ++y)
        if ((y / 32) % 2 == 1) p.Fill(0, y, 396, 1, kGrassLight);
    // Yard lines across the field, the line of scrimmage just above the linemen.
    for (int y = 16; y < 256; y += 32) p.Fill(0, y, 396, 1, Mix(kGrass, kChalk, 0.55));
    for (int y = 0; y < 256; y += 8) {
        p.Fill(150, y, 4, 1, Mix(kGrass, kChalk, 0.4));
        p.Fill(242, y, 4, 1, Mix(kGrass, kChalk, 0.4));
    }
    p.Fill(0, 114, 396, 2, RGB(64, 96, 220));
    return p;
}

// Ten by ten cells of 29 pixels: number n at column n mod 10, row n / 10, on a jersey token.
// The first cell is the linemen's plain token (uniform numbers start at 1).
Picture Tiles() {
    Picture p(290, 290, kGrass);
    for (int n = 0; n < 100; ++n) {
        const int x = (n % 10) * 29, y = (n / 10) * 29;
        p.Disc(x, y, 27, 27, RGB(24, 24, 32));
        p.Disc(x + 1, y + 1, 25, 25, n == 0 ? RGB(200, 200, 208) : kWhite);
        if (n == 0) continue;
        const std::string text = std::to_string(n);
        CentredText(p, x + 14, y + 10, text, RGB(160, 20, 32));
    }
    return p;
}

// The line of holes: eight numbered cells across the field, dark on top and lit below.
Picture Holes() {
    Picture p(396, 52, RGB(30, 86, 36));
    const int hx[8] = {0, 107, 144, 171, 197, 224, 261, 359};
    const int hw[8] = {37, 27, 27, 27, 27, 27, 27, 37};
    for (int lit = 0; lit < 2; ++lit) {
        const int y = lit * 26;
        p.Fill(0, y, 396, 26, RGB(30, 86, 36));
        for (int h = 0; h < 8; ++h) {
            p.Fill(hx[h] + 1, y + 3, hw[h] - 2, 20, lit ? RGB(255, 224, 48) : RGB(22, 64, 28));
            p.Frame(hx[h] + 1, y + 3, hw[h] - 2, 20, lit ? RGB(255, 255, 255) : RGB(120, 168, 120));
            CentredText(p, hx[h] + hw[h] / 2, y + 10, std::to_string(h), lit ? RGB(96, 24, 0) : kChalk);
        }
    }
    return p;
}

// Route pictures are drawn black on white and copied with AND, so that only the lines show on
// the field: routes 1-5 for a receiver on the left (top row) and on the right, 60 x 60 each, the
// root at the bottom; below them the stem and the two screens.
void Thick(Picture& p, int x0, int y0, int x1, int y1) {
    for (int d = -1; d <= 1; ++d) {
        p.Line(x0 + d, y0, x1 + d, y1, kBlack);
        p.Line(x0, y0 + d, x1, y1 + d, kBlack);
    }
}
void Head(Picture& p, int x, int y, double dx, double dy) {
    const double len = std::sqrt(dx * dx + dy * dy);
    dx /= len, dy /= len;
    for (int side : {-1, 1}) {
        const double ax = -dx * 7 + side * -dy * 5, ay = -dy * 7 + side * dx * 5;
        Thick(p, x, y, static_cast<int>(x + ax), static_cast<int>(y + ay));
    }
}

Picture Routes() {
    Picture p(300, 160, kWhite);
    for (int side = 0; side < 2; ++side) {
        const int oy = side * 60;
        const int dir = side == 0 ? 1 : -1;  // inside is to the right for a receiver on the left
        auto root = [&](int route) {
            return (route - 1) * 60 +
                (route == 1 || route == 5 ? 30
                     : route == 3         ? (side == 0 ? 50 : 10)
                                          : (side == 0 ? 10 : 50));
        };
        int x = root(1);  // curl: up, then back toward the passer
        Thick(p, x, oy + 58, x, oy + 16);
        Thick(p, x, oy + 16, x + 8 * dir, oy + 26);
        Head(p, x + 8 * dir, oy + 26, 8 * dir, 10);
        x = root(2);  // crossing: short up, then across inside
        Thick(p, x, oy + 58, x, oy + 44);
        Thick(p, x, oy + 44, x + 40 * dir, oy + 34);
        Head(p, x + 40 * dir, oy + 34, 40 * dir, -10);
        x = root(3);  // out: up, then to the sideline
        Thick(p, x, oy + 58, x, oy + 26);
        Thick(p, x, oy + 26, x - 40 * dir, oy + 26);
        Head(p, x - 40 * dir, oy + 26, -40 * dir, 0);
        x = root(4);  // slant: a few steps up, then inside and deep
        Thick(p, x, oy + 58, x, oy + 46);
        Thick(p, x, oy + 46, x + 38 * dir, oy + 6);
        Head(p, x + 38 * dir, oy + 6, 38 * dir, -40);
        x = root(5);  // fly: straight up
        Thick(p, x, oy + 58, x, oy + 4);
        Head(p, x, oy + 4, 0, -1);
    }
    // The stem of a deeper pass, 13 x 40.
    Thick(p, 6, 159, 6, 121);
    // The screens, 64 x 30: a step back and out, the ball's arc to him.
    Thick(p, 80, 124, 26, 150);
    Head(p, 26, 150, -54, 26);
    Thick(p, 94, 124, 148, 150);
    Head(p, 148, 150, 54, 26);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_gameday_pictures <pictures folder>\n");
        return 2;
    }
    std::vector<std::pair<int, Picture>> pictures;
    for (int n = 0; n < 4; ++n) pictures.push_back({219 + n, Scoreboard(n)});
    pictures.push_back({223, LargeSheet()});
    pictures.push_back({224, SmallSheet()});
    pictures.push_back({270, Field()});
    pictures.push_back({271, Tiles()});
    pictures.push_back({272, Holes()});
    pictures.push_back({273, Routes()});
    return WritePictures("qrv_gameday_pictures", argv[1], pictures);
}
