// Draws the shell's pictures from simple shapes and a small block font, writes each as an
// uncompressed 24-bit BMP "bmp<id>.bmp" and reads it back with the platform's reader:
//   168  title background, 700 x 494: a night stadium over a lit field, the game's name
//   169  in-game background, 700 x 494: the field seen from above
//   128  tool-bar buttons, 16 x 15 each, twelve in a row
//   204  the exit dialog's picture (laid over black)
//   264, 265, 266  the about box's pictures: a ball, a helmet, goal posts
//
//   qrv_shell_pictures <pictures folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

// 5 x 7 capitals: seven rows of five bits, top row first.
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
    case 'K': return "10001100101010011000101001001010001";
    case 'L': return "10000100001000010000100001000011111";
    case 'M': return "10001110111010110101100011000110001";
    case 'N': return "10001110011010110011100011000110001";
    case 'O': return "01110100011000110001100011000101110";
    case 'Q': return "01110100011000110001101011001001101";
    case 'R': return "11110100011000111110101001001010001";
    case 'S': return "01111100001000001110000010000111110";
    case 'T': return "11111001000010000100001000010000100";
    case 'U': return "10001100011000110001100011000101110";
    case 'V': return "10001100011000110001100010101000100";
    case 'X': return "10001100010101000100010101000110001";
    case '?': return "01110100010000100010001000000000100";
    case '4': return "00010001100101010010111110001000010";
    default: return nullptr;
    }
}

int TextWidth(const std::string& s, int scale) { return static_cast<int>(s.size()) * 6 * scale - scale; }

void Text(Picture& p, int x, int y, const std::string& s, int scale, COLORREF c) {
    for (size_t k = 0; k < s.size(); ++k) {
        const char* rows = GlyphRows(s[k]);
        if (!rows) continue;
        for (int r = 0; r < 7; ++r)
            for (int col = 0; col < 5; ++col)
                if (rows[r * 5 + col] == '1')
                    p.Fill(x + (static_cast<int>(k) * 6 + col) * scale, y + r * scale, scale, scale, c);
    }
}

void CentredText(Picture& p, int y, const std::string& s, int scale, COLORREF c, COLORREF shadow) {
    const int x = (p.width - TextWidth(s, scale)) / 2;
    Text(p, x + scale / 2 + 1, y + scale / 2 + 1, s, scale, shadow);
    Text(p, x, y, s, scale, c);
}

void Football(Picture& p, double cx, double cy, double rx, double ry) {
    p.Ellipse(cx, cy, rx, ry, RGB(111, 55, 23));
    p.Ellipse(cx - rx * 0.15, cy - ry * 0.3, rx * 0.55, ry * 0.35, RGB(143, 79, 39));
    const int lace = static_cast<int>(rx * 0.45);
    p.Fill(static_cast<int>(cx) - lace, static_cast<int>(cy) - 1, 2 * lace, 2, RGB(247, 247, 239));
    for (int k = -3; k <= 3; ++k)
        p.Fill(static_cast<int>(cx + k * lace / 3.5) - 1, static_cast<int>(cy - ry * 0.22), 2,
               static_cast<int>(ry * 0.44), RGB(247, 247, 239));
}

Picture Title() {
    Picture p(700, 494, 0);
    const int horizon = 250;
    for (int y = 0; y < horizon; ++y) p.Fill(0, y, 700, 1, Mix(RGB(6, 10, 36), RGB(34, 52, 104), y / double(horizon)));
    // Stands and two light towers.
    for (int y = 200; y < horizon; ++y) p.Fill(0, y, 700, 1, Mix(RGB(40, 40, 52), RGB(70, 66, 74), (y - 200) / 50.0));
    for (int x = 0; x < 700; x += 7)
        for (int y = 206; y < horizon; y += 6) p.Set(x + (y / 6) % 3, y, RGB(160, 150, 140));
    for (int tower : {90, 610}) {
        p.Fill(tower - 2, 70, 4, 140, RGB(90, 90, 100));
        p.Fill(tower - 30, 52, 60, 22, RGB(60, 60, 70));
        for (int k = 0; k < 5; ++k)
            for (int r = 0; r < 2; ++r) p.Ellipse(tower - 24 + k * 12, 58 + r * 10, 4, 4, RGB(255, 250, 210));
        for (int k = 1; k < 60; ++k)
            p.Ellipse(tower, 63, 40 + k, 18 + k / 3.0, Mix(RGB(255, 250, 210), p.At(tower, 130), 1.0));
    }
    // The field in perspective: stripes, yard lines converging on the horizon.
    for (int y = horizon; y < 494; ++y) {
        const double depth = (y - horizon) / double(494 - horizon);
        const int stripe = static_cast<int>(std::pow(depth, 0.6) * 10) % 2;
        p.Fill(0, y, 700, 1, Mix(stripe ? RGB(30, 110, 40) : RGB(38, 126, 48), RGB(20, 70, 26), 1.0 - depth));
    }
    for (int k = -6; k <= 6; ++k) p.Line(350 + k * 30, horizon, 350 + k * 150, 494, RGB(226, 236, 226));
    Football(p, 350, 420, 70, 40);
    CentredText(p, 110, "QUORVANE FOOTBALL", 5, RGB(246, 206, 72), RGB(20, 16, 8));
    CentredText(p, 160, "THE VENNICK EDITION", 3, RGB(236, 236, 246), RGB(20, 16, 8));
    return p;
}

Picture InGame() {
    Picture p(700, 494, 0);
    const int left = 40, right = 660;  // the end zones outside, the field between
    for (int x = 0; x < 700; ++x) {
        const int band = (x - left) * 20 / (right - left);
        const COLORREF grass =
            x < left || x >= right ? RGB(24, 78, 36) : (band % 2 ? RGB(34, 104, 44) : RGB(40, 116, 50));
        p.Fill(x, 0, 1, 494, grass);
    }
    for (int k = 0; k <= 10; ++k) {
        const int x = left + (right - left) * k / 10;
        p.Fill(x - 1, 20, 3, 454, RGB(220, 232, 220));
    }
    for (int k = 0; k <= 100; ++k) {
        const int x = left + (right - left) * k / 100;
        for (int y : {20, 190, 296, 472}) p.Fill(x, y, 1, 6, RGB(200, 216, 200));
    }
    p.Fill(0, 14, 700, 3, RGB(220, 232, 220));
    p.Fill(0, 477, 700, 3, RGB(220, 232, 220));
    Text(p, 8, 170, "Q", 4, RGB(58, 140, 70));
    Text(p, 670, 290, "Q", 4, RGB(58, 140, 70));
    return p;
}

// Twelve 16 x 15 buttons on the button face.
Picture ToolBar() {
    const COLORREF face = RGB(192, 192, 192), ink = RGB(16, 16, 16);
    Picture p(16 * 12, 15, face);
    auto at = [&p](int b, int x, int y, int w, int h, COLORREF c) { p.Fill(b * 16 + x, y, w, h, c); };
    // New game: a sheet with a gold star.
    at(0, 3, 1, 9, 13, RGB(255, 255, 255));
    p.Frame(3, 1, 9, 13, ink);
    at(0, 10, 1, 4, 4, RGB(240, 200, 40));
    // Load: an open folder.
    at(1, 1, 4, 14, 9, RGB(230, 190, 80));
    p.Frame(16 + 1, 4, 14, 9, ink);
    at(1, 1, 2, 6, 2, RGB(230, 190, 80));
    // Save: a disk.
    at(2, 2, 1, 12, 13, RGB(40, 60, 150));
    at(2, 4, 2, 8, 5, RGB(240, 240, 240));
    at(2, 5, 9, 6, 5, RGB(150, 150, 160));
    // Save as: a disk with a red pen.
    at(3, 1, 3, 11, 11, RGB(40, 60, 150));
    at(3, 3, 4, 7, 4, RGB(240, 240, 240));
    for (int k = 0; k < 6; ++k) at(3, 9 + k / 2, 8 - k, 2, 2, RGB(200, 30, 30));
    // Delete: a red cross.
    for (int k = 0; k < 11; ++k) {
        at(4, 2 + k, 2 + k, 2, 2, RGB(210, 24, 24));
        at(4, 12 - k, 2 + k, 2, 2, RGB(210, 24, 24));
    }
    // Game commands: a gear.
    p.Ellipse(5 * 16 + 8, 7.5, 6, 6, RGB(90, 90, 100));
    p.Ellipse(5 * 16 + 8, 7.5, 2.5, 2.5, face);
    // Roster: two players.
    p.Ellipse(6 * 16 + 5, 4, 2.5, 2.5, RGB(160, 40, 40));
    at(6, 2, 7, 6, 7, RGB(160, 40, 40));
    p.Ellipse(6 * 16 + 11, 4, 2.5, 2.5, RGB(40, 60, 160));
    at(6, 8, 7, 6, 7, RGB(40, 60, 160));
    // Simulation: a green play triangle.
    for (int y = 0; y < 13; ++y) at(7, 4, 1 + y, 1 + (6 - std::abs(6 - y)) * 3 / 2, 1, RGB(30, 150, 40));
    // E-mail: an envelope.
    at(8, 1, 3, 14, 10, RGB(250, 250, 240));
    p.Frame(8 * 16 + 1, 3, 14, 10, ink);
    for (int k = 0; k < 7; ++k) {
        at(8, 1 + k, 3 + k * 5 / 7, 1, 1, ink);
        at(8, 14 - k, 3 + k * 5 / 7, 1, 1, ink);
    }
    // Record book: a book.
    at(9, 3, 1, 10, 13, RGB(120, 30, 30));
    at(9, 5, 3, 6, 2, RGB(230, 200, 90));
    at(9, 11, 2, 1, 11, RGB(240, 240, 230));
    // Help: a question mark; about: an i.
    Text(p, 10 * 16 + 5, 4, "?", 1, RGB(30, 60, 170));
    p.Ellipse(10 * 16 + 8, 7.5, 7, 7, RGB(255, 255, 220));
    Text(p, 10 * 16 + 6, 4, "?", 1, RGB(30, 60, 170));
    p.Ellipse(11 * 16 + 8, 7.5, 7, 7, RGB(40, 90, 200));
    at(11, 7, 3, 2, 2, RGB(255, 255, 255));
    at(11, 7, 6, 2, 6, RGB(255, 255, 255));
    return p;
}

// The exit dialog's client area, 250 x 50 dialog units, is about 376 x 81 pixels: a football
// at either side of the buttons standing in the middle, a gold line under them.
Picture ExitPicture() {
    Picture p(376, 82, 0);
    Football(p, 56, 40, 40, 24);
    Football(p, 320, 40, 40, 24);
    for (int x = 98; x < 278; ++x)
        p.Fill(x, 79, 1, 2, Mix(RGB(0, 0, 0), RGB(120, 90, 20), 1.0 - std::abs(x - 188) / 90.0));
    return p;
}

Picture AboutBall() {
    Picture p(195, 150, RGB(255, 248, 208));
    Football(p, 97, 75, 80, 48);
    return p;
}

Picture AboutHelmet() {
    Picture p(195, 150, RGB(255, 248, 208));
    p.Ellipse(95, 75, 65, 58, RGB(150, 20, 30));
    p.Fill(95, 40, 70, 70, RGB(255, 248, 208));
    p.Ellipse(95, 75, 65, 58, RGB(150, 20, 30));
    p.Fill(120, 70, 45, 40, RGB(255, 248, 208));
    for (int k = 0; k < 3; ++k) p.Fill(118, 78 + k * 10, 50, 3, RGB(90, 90, 100));
    p.Fill(160, 75, 3, 30, RGB(90, 90, 100));
    p.Fill(40, 40, 80, 6, RGB(246, 206, 72));
    return p;
}

Picture AboutPosts() {
    Picture p(195, 150, RGB(255, 248, 208));
    p.Fill(0, 130, 195, 20, RGB(40, 116, 50));
    p.Fill(95, 70, 6, 62, RGB(230, 200, 40));
    p.Fill(40, 66, 116, 6, RGB(230, 200, 40));
    p.Fill(40, 8, 6, 60, RGB(230, 200, 40));
    p.Fill(150, 8, 6, 60, RGB(230, 200, 40));
    Football(p, 98, 30, 14, 8);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: qrv_shell_pictures <pictures folder>\n");
        return 2;
    }
    const std::vector<std::pair<int, Picture>> pictures = {
        {168, Title()},     {169, InGame()},      {128, ToolBar()},    {204, ExitPicture()},
        {264, AboutBall()}, {265, AboutHelmet()}, {266, AboutPosts()},
    };
    return WritePictures("qrv_shell_pictures", argv[1], pictures);
}
