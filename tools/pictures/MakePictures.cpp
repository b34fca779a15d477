// Draws the small pictures the owner-drawn controls copy from: the 12 x 12 row-icon strip
// with its mask, the badge, bar, weather, check-box, pill and button strips of the list cells
// and the combo's status pictures. Every picture is drawn here from simple shapes and a tiny
// pixel font, written as an uncompressed 24-bit BMP "bmp<id>.bmp", and read back with the
// platform's own reader to check it (tools/pictures/canvas).
//
//   qrv_pictures <pictures folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

// 3 x 5 glyphs: five rows of three bits, top row first.
int Glyph(char ch) {
    static const char* const kDigits[] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                          "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                          "111101111101111", "111101111001111"};
    static const char* const kLetters[] = {"010101111101101", "110101110101110", "011100100100011", "110101101101110",
                                           "111100110100111", "111100110100100", "011100101101011", "101101111101101",
                                           "111010010010111", "001001001101010", "101110100110101", "100100100100111",
                                           "101111111101101", "110101101101101", "010101101101010", "110101110100100",
                                           "010101101110011", "110101110110101", "011100010001110", "111010010010010",
                                           "101101101101111", "101101101101010", "101101111111101", "101101010101101",
                                           "101101010010010", "111001010100111"};
    const char* bits = nullptr;
    if (ch >= '0' && ch <= '9') bits = kDigits[ch - '0'];
    else if (ch >= 'A' && ch <= 'Z') bits = kLetters[ch - 'A'];
    else if (ch >= 'a' && ch <= 'z') bits = kLetters[ch - 'a'];
    if (!bits) return 0;
    int v = 0;
    for (int i = 0; i < 15; ++i) v = v * 2 + (bits[i] == '1');
    return v;
}

void Text(Picture& p, int x, int y, const std::string& s, COLORREF c) {
    for (char ch : s) {
        const int g = Glyph(ch);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 3; ++i)
                if (g & (1 << (14 - (j * 3 + i)))) p.Set(x + i, y + j, c);
        x += 4;
    }
}
int TextWidth(const std::string& s) { return s.empty() ? 0 : static_cast<int>(s.size()) * 4 - 1; }

// 5 x 7 glyphs for the badges: seven rows of five bits, top row first (letters in capitals).
const char* BadgeGlyph(char ch) {
    static const char* const kDigits[] = {"01110100011001110101110011000101110", "00100011000010000100001000010001110",
                                          "01110100010000100010001000100011111", "11111000100010000010000011000101110",
                                          "00010001100101010010111110001000010", "11111100001111000001000011000101110",
                                          "00110010001000011110100011000101110", "11111000010001000100010000100001000",
                                          "01110100011000101110100011000101110", "01110100011000101111000010001001100"};
    static const char* const kLetters[] = {
        "01110100011000110001111111000110001", "11110100011000111110100011000111110",
        "01110100011000010000100001000101110", "11100100101000110001100011001011100",
        "11111100001000011110100001000011111", "11111100001000011110100001000010000",
        "01110100011000010111100011000101111", "10001100011000111111100011000110001",
        "01110001000010000100001000010001110", "00111000100001000010000101001001100",
        "10001100101010011000101001001010001", "10000100001000010000100001000011111",
        "10001110111010110101100011000110001", "10001100011100110101100111000110001",
        "01110100011000110001100011000101110", "11110100011000111110100001000010000",
        "01110100011000110001101011001001101", "11110100011000111110101001001010001",
        "01111100001000001110000010000111110", "11111001000010000100001000010000100",
        "10001100011000110001100011000101110", "10001100011000110001100010101000100",
        "10001100011000110101101011010101010", "10001100010101000100010101000110001",
        "10001100011000101010001000010000100", "11111000010001000100010001000011111"};
    if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
    if (ch >= 'A' && ch <= 'Z') return kLetters[ch - 'A'];
    if (ch >= 'a' && ch <= 'z') return kLetters[ch - 'a'];
    return nullptr;
}

void BadgeText(Picture& p, int x, int y, const std::string& s, COLORREF c) {
    for (char ch : s) {
        if (const char* bits = BadgeGlyph(ch))
            for (int j = 0; j < 7; ++j)
                for (int i = 0; i < 5; ++i)
                    if (bits[j * 5 + i] == '1') p.Set(x + i, y + j, c);
        x += 6;
    }
}
int BadgeTextWidth(const std::string& s) { return s.empty() ? 0 : static_cast<int>(s.size()) * 6 - 1; }

// A badge: a filled, framed cell with centred text, in the 5 x 7 letters a 12-pixel cell has
// room for (the 3 x 5 letters of the icons are too small to read there).
void Badge(Picture& p, int x, int y, int w, int h, COLORREF fill, const std::string& text, COLORREF ink) {
    p.Fill(x, y, w, h, fill);
    p.Frame(x, y, w, h, RGB(47, 47, 47));
    if (BadgeTextWidth(text) <= w - 2 && h >= 9)
        BadgeText(p, x + (w - BadgeTextWidth(text) + 1) / 2, y + (h - 7) / 2, text, ink);
    else Text(p, x + (w - TextWidth(text)) / 2, y + (h - 5) / 2, text, ink);
}

const COLORREF kBack = RGB(255, 255, 255);
const COLORREF kInk = RGB(15, 15, 15);

// The ink a badge's text takes on its fill: the dark ink, or white where the fill is too dark
// for it (a contrast below 4.5 to 1, as on the blue band), so that the number reads.
double Luminance(COLORREF c) {
    auto channel = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}
double Contrast(COLORREF a, COLORREF b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
COLORREF InkOn(COLORREF fill) {
    return Contrast(fill, kInk) < 4.5 && Contrast(fill, kBack) > Contrast(fill, kInk) ? kBack : kInk;
}

COLORREF BandColor(int v) {  // 0-19 blue, 20-39 cyan, 40-59 green, 60-79 yellow, 80+ red
    static const COLORREF bands[] = {RGB(63, 63, 255), RGB(0, 207, 207), RGB(31, 191, 31), RGB(239, 223, 0),
                                     RGB(223, 31, 31)};
    return bands[std::min(v / 20, 4)];
}

// The row icons: an arrow, sixteen coloured balls, lettered and banded balls, arrows and
// diamonds at the places the screens use; 121 is empty.
void RowIcons(Picture& img, Picture& mask) {
    // Ball 16 is also a won game in the team schedule: green.
    static const COLORREF kBalls[16] = {RGB(127, 0, 0),     RGB(223, 31, 31),  RGB(239, 127, 0),   RGB(239, 223, 0),
                                        RGB(127, 191, 0),   RGB(31, 63, 223),  RGB(31, 159, 31),   RGB(0, 159, 159),
                                        RGB(143, 143, 143), RGB(127, 63, 191), RGB(0, 0, 127),     RGB(191, 63, 127),
                                        RGB(127, 127, 0),   RGB(95, 63, 31),   RGB(223, 127, 191), RGB(63, 207, 95)};
    static const COLORREF kDiamonds[8] = {RGB(223, 31, 31),  RGB(31, 175, 31), RGB(239, 159, 0),  RGB(127, 191, 255),
                                          RGB(95, 111, 175), RGB(143, 47, 47), RGB(63, 207, 223), RGB(191, 191, 191)};
    auto mark = [&](int i, auto draw) {
        Picture cell(12, 12, RGB(255, 0, 255));
        draw(cell);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool clear = cell.At(x, y) == RGB(255, 0, 255);
                img.Set(i * 12 + x, y, clear ? RGB(0, 0, 0) : cell.At(x, y));
                mask.Set(i * 12 + x, y, clear ? RGB(255, 255, 255) : RGB(0, 0, 0));
            }
    };
    auto arrow = [](COLORREF c) {
        return [c](Picture& p) {
            p.Fill(1, 5, 6, 3, c);
            for (int i = 0; i < 5; ++i) p.Fill(6 + i, 1 + i, 1, 11 - 2 * i - 1, c);
        };
    };
    for (int i = 0; i < 122; ++i) {
        if (i == 0) mark(i, arrow(RGB(31, 31, 31)));
        else if (i <= 96) {
            const COLORREF c = kBalls[(i - 1) % 16];
            const int group = (i - 1) / 16;  // 0 plain, 1 lettered, 2-5 banded
            mark(i, [c, group, i](Picture& p) {
                p.Disc(1, 1, 10, 10, c);
                if (group == 1) Text(p, 4, 3, std::string(1, static_cast<char>('A' + (i - 17))), kBack);
                else if (group >= 2) p.Fill(2, 3 + group, 8, 2, kBack);
            });
        } else if (i == 97 || i == 98) {
            mark(i, [i](Picture& p) {
                p.Fill(1, 4, 10, 4, RGB(223, 31, 31));
                p.Fill(4, 1, 4, 10, RGB(223, 31, 31));
                if (i == 98) p.Frame(0, 0, 12, 12, RGB(239, 191, 0));
            });
        } else if (i == 103) mark(i, arrow(RGB(239, 207, 0)));
        else if (i == 104) mark(i, arrow(RGB(31, 63, 223)));
        else if (i == 107 || i == 108) {
            mark(i, [i](Picture& p) {  // hall of fame: a star-like plaque
                p.Diamond(1, 1, 10, i == 107 ? RGB(207, 159, 0) : RGB(159, 159, 175));
                p.Fill(5, 3, 2, 6, kBack);
            });
        } else if (i >= 109 && i <= 116) {
            const COLORREF c = kDiamonds[i - 109];
            mark(i, [c](Picture& p) { p.Diamond(2, 2, 9, c); });
        } else if (i == 117 || i == 118) {
            mark(i, [i](Picture& p) {  // a letter
                p.Fill(0, 2, 12, 8, i == 117 ? RGB(255, 255, 239) : RGB(207, 207, 191));
                p.Frame(0, 2, 12, 8, RGB(95, 95, 95));
                for (int k = 0; k < 5; ++k) p.Set(1 + k, 3 + k, RGB(95, 95, 95)), p.Set(10 - k, 3 + k, RGB(95, 95, 95));
            });
        } else if (i == 121) {
            mark(i, [](Picture&) {});
        } else {
            const COLORREF c = kBalls[i % 16];
            mark(i, [c](Picture& p) { p.Fill(3, 3, 6, 6, c); });
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_pictures <pictures folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<std::pair<int, Picture>> out;

    Picture icons(122 * 12, 12, RGB(0, 0, 0)), mask(122 * 12, 12, RGB(255, 255, 255));
    RowIcons(icons, mask);
    out.push_back({136, icons});
    out.push_back({137, mask});

    // Position-group badges on top, position badges from y = 48; 37 x 12, seven a row.
    Picture positions(7 * 37, 96, kBack);
    const char* groups[] = {"QB", "RB", "FB", "TE", "WR", "C", "G", "T", "P", "K", "DE", "DT", "ILB", "OLB", "CB", "S"};
    const char* posns[] = {"QB",  "RB",   "FB",  "TE",   "FL",  "SE",  "LT",  "LG",  "C",
                           "RG",  "RT",   "P",   "K",    "LDE", "LDT", "NT",  "RDT", "RDE",
                           "SLB", "SILB", "MLB", "WILB", "WLB", "LCB", "RCB", "SS",  "FS"};
    for (int i = 0; i < 16; ++i)
        Badge(positions, i % 7 * 37, i / 7 * 12, 37, 12,
              i < 5        ? RGB(191, 223, 255)
                  : i < 10 ? RGB(223, 239, 191)
                           : RGB(255, 223, 191),
              groups[i], kInk);
    for (int i = 0; i < 27; ++i)
        Badge(positions, i % 7 * 37, 48 + i / 7 * 12, 37, 12, i < 13 ? RGB(191, 223, 255) : RGB(255, 223, 191),
              posns[i], kInk);
    out.push_back({151, positions});

    Picture ratings(240, 132, kBack);  // badges 0-100, 24 x 12, ten a row
    for (int v = 0; v <= 100; ++v)
        Badge(ratings, v % 10 * 24, v / 10 * 12, 24, 12, BandColor(v), std::to_string(v), InkOn(BandColor(v)));
    out.push_back({154, ratings});

    Picture bars(101, 35, kBack);  // grey, red and green bars with quarter marks
    const COLORREF barColors[] = {RGB(191, 191, 191), RGB(191, 0, 0), RGB(31, 207, 31)};
    for (int b = 0; b < 3; ++b) {
        bars.Fill(0, b * 12, 101, 11, barColors[b]);
        for (int q = 0; q <= 100; q += 25) bars.Fill(q, b * 12, 1, 11, RGB(63, 63, 63));
    }
    out.push_back({165, bars});

    Picture numbers(150, 130, kBack);  // uniform numbers 1-99 then 0, 14 x 12 at 15 x 13
    for (int i = 0; i < 100; ++i) {
        const int n = (i + 1) % 100;
        Badge(numbers, i % 10 * 15, i / 10 * 13, 14, 12, BandColor(n), std::to_string(n), InkOn(BandColor(n)));
    }
    out.push_back({166, numbers});

    Picture status(72, 12, kBack);  // dot; crosses with balls; two spare pictures for && and %%
    status.Disc(2, 2, 7, 7, RGB(95, 95, 95));
    for (int m = 1; m < 6; ++m) {
        status.Fill(m * 12 + 4, 0, 3, 11, RGB(207, 0, 0));
        status.Fill(m * 12, 4, 11, 3, RGB(207, 0, 0));
    }
    status.Disc(12 + 2, 2, 7, 7, RGB(31, 63, 223));
    status.Disc(24 + 6, 6, 5, 5, RGB(31, 175, 31));
    status.Disc(36 + 6, 6, 5, 5, RGB(31, 175, 31));
    status.Disc(36, 0, 5, 5, RGB(239, 223, 0));
    status.Disc(48 + 6, 6, 5, 5, RGB(127, 63, 191));
    status.Disc(60 + 6, 6, 5, 5, RGB(95, 95, 95));
    out.push_back({167, status});

    Picture grades(6 * 25 - 1, 12, kBack);  // e v g a f p
    const char* gradeLetters[] = {"E", "V", "G", "A", "F", "P"};
    const COLORREF gradeColors[] = {RGB(223, 31, 31), RGB(239, 223, 0), RGB(31, 191, 31),
                                    RGB(0, 207, 207), RGB(63, 63, 255), RGB(159, 159, 159)};
    for (int i = 0; i < 6; ++i) Badge(grades, i * 25, 0, 24, 12, gradeColors[i], gradeLetters[i], kInk);
    out.push_back({202, grades});

    Picture three(58, 12, kBack);  // bricks, a log, a television set
    three.Fill(0, 0, 20, 12, RGB(175, 63, 31));
    for (int y = 3; y < 12; y += 4) three.Fill(0, y, 20, 1, RGB(223, 207, 191));
    three.Fill(21, 3, 20, 6, RGB(127, 79, 31));
    three.Disc(37, 3, 4, 6, RGB(191, 143, 79));
    three.Fill(42, 0, 16, 10, RGB(63, 63, 63));
    three.Fill(44, 2, 12, 6, RGB(127, 191, 223));
    three.Fill(46, 10, 4, 2, RGB(63, 63, 63));
    out.push_back({208, three});

    Picture weather(47, 11, kBack);  // sun, rain, storm, snow
    weather.Disc(1, 1, 9, 9, RGB(255, 207, 0));
    for (int k = 1; k < 4; ++k) {
        weather.Disc(k * 12, 0, 11, 6, RGB(159, 159, 175));
    }
    for (int x = 13; x < 23; x += 3) weather.Fill(x, 7, 1, 3, RGB(31, 63, 223));
    for (int k = 0; k < 4; ++k)
        weather.Set(30 - k, 6 + k, RGB(255, 207, 0)), weather.Set(29 - k, 6 + k, RGB(255, 207, 0));
    for (int x = 37; x < 47; x += 3) weather.Set(x, 8, RGB(239, 239, 255)), weather.Set(x, 9, RGB(143, 143, 175));
    out.push_back({209, weather});

    Picture pills(74, 12, kBack);  // orange; green with a cross; blue
    pills.Disc(0, 1, 24, 10, RGB(239, 143, 0));
    pills.Disc(25, 1, 24, 10, RGB(31, 175, 31));
    pills.Fill(35, 3, 4, 6, kBack);
    pills.Fill(33, 5, 8, 2, kBack);
    pills.Disc(50, 1, 24, 10, RGB(63, 95, 223));
    out.push_back({215, pills});

    Picture checks(35, 9, kBack);  // empty box, ticked box, filled dot
    checks.Frame(0, 0, 11, 9, kInk);
    checks.Frame(12, 0, 11, 9, kInk);
    for (int k = 0; k < 3; ++k) checks.Set(14 + k, 4 + k, kInk);
    for (int k = 0; k < 5; ++k) checks.Set(17 + k, 6 - k, kInk);
    checks.Disc(26, 1, 7, 7, kInk);
    out.push_back({216, checks});

    Picture rowPictures(230, 44, kBack);  // forty small team-coloured pennants
    for (int i = 0; i < 40; ++i) {
        const COLORREF c = RGB(40 + i * 5, 200 - i * 4, (i * 53) % 256);
        rowPictures.Fill(i % 10 * 23, i / 10 * 11, 23, 11, c);
        Text(rowPictures, i % 10 * 23 + 4, i / 10 * 11 + 3, std::to_string(i + 1), kBack);
    }
    out.push_back({230, rowPictures});

    Picture callView(72, 12, kBack);  // call (green) and view (orange)
    Badge(callView, 0, 0, 36, 12, RGB(31, 175, 31), "CALL", kBack);
    Badge(callView, 36, 0, 36, 12, RGB(239, 143, 0), "VIEW", kInk);
    out.push_back({258, callView});

    Picture message(80, 80, RGB(15, 31, 79));  // the message dialog: a ball on a night sky
    message.Frame(0, 0, 80, 80, RGB(191, 191, 191));
    message.Disc(10, 22, 60, 36, RGB(111, 55, 23));
    message.Disc(18, 27, 30, 12, RGB(143, 79, 39));
    message.Fill(26, 39, 28, 2, RGB(255, 255, 255));
    for (int k = 0; k < 6; ++k) message.Fill(28 + k * 5, 36, 2, 8, RGB(255, 255, 255));
    out.push_back({147, message});

    if (const int failed = WritePictures("qrv_pictures", folder, out)) return failed;
    std::printf("%zu pictures in %s\n", out.size(), folder.c_str());
    return 0;
}
