// Draws the year-end evaluation screen's pictures from simple shapes and a block font, writes
// each as an uncompressed 24-bit BMP "bmp<id>.bmp" and reads it back with the platform's reader:
//   226  the board, 430 x 378: a green chalkboard in a brown frame with the four part scores'
//        labels, each followed by "/100" after the gap the numbers go into, a dashed line and
//        the Year-End Score; the referee in his striped shirt stands at the lower right and
//        points at it; a blue pattern fills the rest
//   227  the digit strip, 250 x 140: the digits 0-9 in cells 25 wide, in rows 28 high of white,
//        cyan, light green, orange and yellow chalk on the board's green
// The numbers' places on the board (x 217, 227 and 243, rows from y 28, 59, 90, 121 and 183)
// are the screen's; the labels and "/100" keep clear of them.
//
//   qrv_season_pictures <pictures folder>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

const COLORREF kBoardGreen = RGB(38, 84, 52);
const COLORREF kChalk = RGB(236, 240, 228);
const COLORREF kDimChalk = RGB(168, 190, 170);

// 5 x 7 glyphs: seven rows of five bits, top row first.
const char* GlyphRows(char ch) {
    switch (ch) {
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
    case 'A': return "01110100011000111111100011000110001";
    case 'C': return "01110100011000010000100001000101110";
    case 'D': return "11110100011000110001100011000111110";
    case 'E': return "11111100001000011110100001000011111";
    case 'F': return "11111100001000011110100001000010000";
    case 'G': return "01110100011000010111100011000101111";
    case 'H': return "10001100011000111111100011000110001";
    case 'I': return "01110001000010000100001000010001110";
    case 'L': return "10000100001000010000100001000011111";
    case 'M': return "10001110111010110101100011000110001";
    case 'N': return "10001110011010110011100011000110001";
    case 'O': return "01110100011000110001100011000101110";
    case 'P': return "11110100011000111110100001000010000";
    case 'R': return "11110100011000111110101001001010001";
    case 'S': return "01111100001000001110000010000111110";
    case 'T': return "11111001000010000100001000010000100";
    case 'U': return "10001100011000110001100011000101110";
    case 'V': return "10001100011000110001100010101000100";
    case 'Y': return "10001100010101000100001000010000100";
    case '/': return "00001000010001000100010001000010000";
    case '-': return "00000000000000011111000000000000000";
    default: return nullptr;
    }
}

// Text in blocks of sx x sy pixels a glyph dot; a glyph is 6 dots wide with its gap.
void Text(Picture& p, int x, int y, const std::string& s, int sx, int sy, COLORREF c) {
    for (size_t k = 0; k < s.size(); ++k) {
        const char* rows = GlyphRows(s[k]);
        if (!rows) continue;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 5; ++col)
                if (rows[r * 5 + col] == '1') p.Fill(x + (static_cast<int>(k) * 6 + col) * sx, y + r * sy, sx, sy, c);
    }
}

// Chalk is never quite even: a few dots of every stroke are dimmer.
void Roughen(Picture& p, int x0, int y0, int w, int h, COLORREF ink, COLORREF dim) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (p.At(x, y) == ink && (x * 7 + y * 13) % 11 == 0) p.Set(x, y, dim);
}

void ThickLine(Picture& p, int x0, int y0, int x1, int y1, int width, COLORREF c) {
    for (int d = -width / 2; d <= width / 2; ++d) {
        p.Line(x0 + d, y0, x1 + d, y1, c);
        p.Line(x0, y0 + d, x1, y1 + d, c);
    }
}

Picture Board() {
    Picture p(430, 378, RGB(36, 64, 140));
    // The blue pattern: diagonal bands of a lighter blue.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if ((x + y) % 16 < 3 || (x - y + 400) % 16 < 1) p.Set(x, y, RGB(56, 88, 170));

    // The chalkboard in its wooden frame.
    p.Fill(6, 8, 328, 226, RGB(110, 66, 30));
    p.Frame(6, 8, 328, 226, RGB(70, 40, 16));
    p.Frame(12, 14, 316, 214, RGB(150, 96, 50));
    p.Fill(14, 16, 312, 210, kBoardGreen);

    // Labels, the gap for the numbers, "/100".
    const char* const labels[4] = {"TEAM PERFORMANCE", "FRANCHISE VALUE", "PROFIT/LOSS", "ROSTER STRENGTH"};
    const int rows[4] = {28, 59, 90, 121};
    for (int k = 0; k < 4; ++k) {
        Text(p, 20, rows[k] + 7, labels[k], 2, 2, kChalk);
        Text(p, 264, rows[k] + 7, "/100", 2, 2, kChalk);
    }
    for (int x = 22; x < 316; x += 14) p.Fill(x, 166, 8, 3, kChalk);
    Text(p, 44, 183 + 7, "YEAR-END SCORE", 2, 2, kChalk);
    Roughen(p, 14, 16, 312, 210, kChalk, kDimChalk);
    // The tray at the board's foot, with a stick of chalk.
    p.Fill(10, 234, 320, 6, RGB(90, 52, 22));
    p.Fill(60, 230, 18, 4, kChalk);

    // The referee: cap, face, striped shirt, the arm raised toward the board.
    const COLORREF skin = RGB(224, 178, 136), black = RGB(20, 20, 22), white = RGB(245, 245, 245);
    p.Fill(346, 330, 20, 48, black);
    p.Fill(372, 330, 20, 48, black);
    for (int x = 336; x < 404; ++x) p.Fill(x, 240, 1, 92, (x - 336) / 6 % 2 ? white : black);
    p.Frame(336, 240, 68, 92, black);
    ThickLine(p, 340, 250, 300, 206, 9, black);
    ThickLine(p, 341, 250, 302, 207, 5, white);
    p.Disc(286, 190, 20, 20, skin);
    p.Fill(280, 186, 12, 5, skin);  // the pointing finger, clear of the score
    p.Fill(267, 196, 17, 4, skin);
    ThickLine(p, 400, 250, 414, 300, 8, black);
    p.Disc(406, 296, 16, 16, skin);
    p.Fill(360, 228, 18, 14, skin);  // neck
    p.Ellipse(369, 206, 22, 24, skin);
    p.Fill(346, 182, 46, 12, black);  // cap
    p.Fill(386, 190, 16, 5, black);
    p.Disc(374, 202, 5, 5, black);  // eye
    p.Fill(372, 218, 12, 2, RGB(150, 70, 60));  // mouth
    p.Fill(378, 230, 6, 10, RGB(200, 200, 200));  // whistle cord
    return p;
}

Picture DigitStrip() {
    Picture p(250, 140, kBoardGreen);
    const COLORREF colours[5] = {RGB(245, 245, 240), RGB(120, 226, 236), RGB(150, 236, 130), RGB(248, 166, 64),
                                 RGB(250, 236, 96)};
    for (int row = 0; row < 5; ++row)
        for (int d = 0; d < 10; ++d) {
            // A digit fills 10 x 21 pixels from 5 pixels into its cell, so that the narrow
            // hundreds place (from 6 in) still shows a whole 1.
            Text(p, d * 25 + 5, row * 28 + 4, std::string(1, static_cast<char>('0' + d)), 2, 3, colours[row]);
            const COLORREF c = colours[row];
            const COLORREF dim = RGB(GetRValue(c) * 3 / 4 + 10, GetGValue(c) * 3 / 4 + 20, GetBValue(c) * 3 / 4 + 13);
            Roughen(p, d * 25, row * 28, 25, 28, c, dim);
        }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_season_pictures <pictures folder>\n");
        return 2;
    }
    const std::vector<std::pair<int, Picture>> pictures = {{226, Board()}, {227, DigitStrip()}};
    return WritePictures("qrv_season_pictures", argv[1], pictures);
}
