// Draws the editor's pictures (our own art) from simple shapes and a 5 x 7 pixel font, writes
// each as an uncompressed 24-bit BMP "bmp<id>.bmp" and reads it back with the platform's reader:
//   130  the draft order's pick-number tiles, 230 x 44: tiles of 23 x 11, ten a row, picks 1-32
//   133  the position tiles, 224 x 88: tiles of 32 x 11, seven a row; the 16 group labels on
//        green from the top, the 27 position labels on cyan from row 44
//   137  the About box's picture: a clipboard with a player card, a ball and a pencil
//
//   qrv_editor_pictures <pictures folder>
#include <cstdio>
#include <string>
#include <vector>

#include "league/PlayerFileCodes.h"
#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

// 5 x 7 glyphs: seven rows of five bits, top row first; only the characters the labels use.
const char* Glyph(char ch) {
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
    case 'B': return "11110100011000111110100011000111110";
    case 'C': return "01110100011000010000100001000101110";
    case 'D': return "11110100011000110001100011000111110";
    case 'E': return "11111100001000011110100001000011111";
    case 'F': return "11111100001000011110100001000010000";
    case 'G': return "01110100011000010111100011000101111";
    case 'I': return "01110001000010000100001000010001110";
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
    case 'W': return "10001100011000110101101011010101010";
    default: return nullptr;
    }
}

constexpr int kAdvance = 6;  // five columns and a gap

int TextWidth(const std::string& s) { return s.empty() ? 0 : static_cast<int>(s.size()) * kAdvance - 1; }

void Text(Picture& p, int x, int y, const std::string& s, COLORREF ink) {
    for (char ch : s) {
        if (const char* rows = Glyph(ch))
            for (int r = 0; r < 7; ++r)
                for (int c = 0; c < 5; ++c)
                    if (rows[r * 5 + c] == '1') p.Set(x + c, y + r, ink);
        x += kAdvance;
    }
}

// A label with cut corners in a cell of w x h, its text centred.
void Label(Picture& p, int x, int y, int w, int h, COLORREF ground, COLORREF edge, COLORREF ink,
           const std::string& text) {
    p.Fill(x + 1, y, w - 2, h, ground);
    p.Fill(x, y + 1, w, h - 2, ground);
    p.Fill(x + 1, y, w - 2, 1, edge);
    p.Fill(x + 1, y + h - 1, w - 2, 1, edge);
    p.Fill(x, y + 1, 1, h - 2, edge);
    p.Fill(x + w - 1, y + 1, 1, h - 2, edge);
    Text(p, x + (w - TextWidth(text) + 1) / 2, y + (h - 7) / 2, text, ink);
}

// The stripe colour the lists paint around the tiles' corners.
const COLORREF kListGround = RGB(255, 255, 207);

Picture PickTiles() {
    Picture p(230, 44, kListGround);
    for (int t = 0; t < 32; ++t)
        Label(p, (t % 10) * 23, (t / 10) * 11, 23, 11, RGB(31, 47, 143), RGB(15, 15, 79), RGB(255, 255, 255),
              std::to_string(t + 1));
    return p;
}

Picture PositionTiles() {
    Picture p(224, 88, kListGround);
    for (int g = 1; g <= PlayerFileCodes::kGroups; ++g) {
        const int k = g - 1;
        Label(p, (k % 7) * 32, (k / 7) * 11, 32, 11, RGB(111, 199, 103), RGB(31, 111, 31), RGB(0, 31, 0),
              PlayerFileCodes::GroupAbbrev(g));
    }
    for (int pos = 1; pos <= PlayerFileCodes::kPositions; ++pos) {
        const int k = pos - 1;
        Label(p, (k % 7) * 32, 44 + (k / 7) * 11, 32, 11, RGB(127, 223, 231), RGB(15, 119, 135), RGB(0, 0, 95),
              PlayerFileCodes::PositionAbbrev(pos));
    }
    return p;
}

Picture AboutPicture() {
    Picture p(180, 146, RGB(255, 255, 223));
    // The clipboard and its clip.
    p.Fill(40, 14, 100, 126, RGB(151, 103, 55));
    p.Frame(40, 14, 100, 126, RGB(95, 63, 31));
    p.Fill(48, 26, 84, 106, RGB(255, 255, 255));
    p.Frame(48, 26, 84, 106, RGB(191, 191, 191));
    p.Fill(70, 8, 40, 14, RGB(175, 175, 183));
    p.Frame(70, 8, 40, 14, RGB(95, 95, 103));
    // The player card: a head and shoulders, then the lines of his record.
    p.Disc(56, 34, 18, 18, RGB(0, 0, 159));
    p.Ellipse(65, 62, 13, 7, RGB(0, 0, 159));
    for (int line = 0; line < 3; ++line) p.Fill(80, 38 + 9 * line, 44, 3, RGB(0, 0, 159));
    for (int line = 0; line < 5; ++line) p.Fill(56, 76 + 10 * line, 68 - 12 * (line % 2), 2, RGB(143, 175, 223));
    // A ball in the corner, laced.
    p.Ellipse(136, 112, 26, 16, RGB(111, 55, 23));
    p.Ellipse(132, 107, 14, 6, RGB(143, 79, 39));
    p.Fill(124, 111, 24, 2, RGB(247, 247, 239));
    for (int k = 0; k < 4; ++k) p.Fill(127 + 6 * k, 108, 2, 8, RGB(247, 247, 239));
    // A pencil across the card.
    for (int k = 0; k < 6; ++k) p.Line(20 + k, 124, 64 + k, 80, RGB(239, 191, 47));
    for (int k = 0; k < 6; ++k) p.Line(16 + k / 2, 130 - k / 2, 20 + k, 124, RGB(63, 63, 63));
    for (int k = 0; k < 6; ++k) p.Line(64 + k, 80, 69 + k, 75, RGB(223, 127, 127));
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_editor_pictures <pictures folder>\n");
        return 2;
    }
    std::vector<std::pair<int, Picture>> pictures;
    pictures.emplace_back(130, PickTiles());
    pictures.emplace_back(133, PositionTiles());
    pictures.emplace_back(137, AboutPicture());
    return WritePictures("qrv_editor_pictures", argv[1], pictures);
}
