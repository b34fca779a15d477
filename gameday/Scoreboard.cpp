// The scoreboard's cells: which piece of which sheet goes where, and in which colour row.
#include "gameday/Scoreboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/DC.h"

namespace {

// Large sheet: digits 19 x 31 at x = digit x 19, one colour per row of 31 pixels.
constexpr int kDigitW = 19, kDigitH = 31;
// The digit 1 without its side margins: its full cell spans x 19-37, and this piece takes 23-33.
constexpr int kNarrowOneX = 23, kNarrowOneW = 11;
// The pieces follow digit 9 without a gap: marker at 190, right arrow at 217, left arrow at 236,
// ball at 255.
constexpr int kPossessionX = 190, kPossessionW = 27;
constexpr int kRightArrowX = 217, kLeftArrowX = 236;
// The colons lie below five colour rows (5 x 31 = 155), side by side, so here the colour picks the
// column and not the row.
constexpr int kColonW = 11, kColonY = 155;
constexpr int kBallX = 255, kBallW = 11, kBallH = 7;
// Small sheet: letters 15 x 19 at x = letter x 15, y = colour x 19; digits and punctuation on
// the rows 76 pixels lower.
constexpr int kSmallW = 15, kSmallH = 19, kSmallDigitRows = 76;
// The minus is the cell SmallGlyph finds for glyph 37, (37 - 26) x 15 = 165. The blank is one cell
// for all colours.
constexpr int kMinusX = 165, kBlankX = 225, kBlankY = 76;
constexpr int kDotX = 2, kDotY = 154, kDot = 5;
constexpr int kNameW = 7, kNameH = 16;

// Colour words: element k of the scoreboard draws in colour row m_scoreboardColor[k].
enum ColorWord : int {
    // The values index m_scoreboardColor directly, so their order must match that array and its
    // length must cover kSmallColor.
    kVisitorHundreds = 0,
    kVisitorTens,
    kVisitorUnits,
    kVisitorMarker,  // also the clock
    kHomeHundreds,
    kHomeTens,
    kHomeUnits,
    kHomeMarker,
    kDownColor,
    kToGoTens,
    kToGoUnits,
    kLeftArrowColor,
    kYardTens,
    kYardUnits,
    kRightArrowColor,
    kHomeStyle,  // the home name and the ball marker while the home side has the ball
    kVisitorStyle,
    kSmallColor  // period, first downs and yards
};

// Per stadium picture: base colour, the markers' colour, the small digits' colour and the two
// name styles (a second pair that a coin flip may pick instead).
struct StadiumColors {
    int base, marker, small;
    int homeStyle, visitorStyle;
    int otherHomeStyle, otherVisitorStyle;  // -1: no coin flip
};
// Indexed by the stadium picture, 0-3. Base, marker and small are sheet rows; the styles run 0-11
// because the name letters come in two blocks of six.
constexpr StadiumColors kStadiums[4] = {
    {2, 4, 0, 0, 5, 4, 2},
    {3, 1, 2, 3, 1, -1, -1},
    {4, 3, 1, 6, 7, 8, 9},
    {1, 0, 3, 11, 10, -1, -1},
};

// Score digits of each side: hundreds, tens, units and possession marker positions.
struct ScoreSpots {
    // The hundreds position serves only the narrow 1; a wider hundreds digit is placed from the
    // tens position instead.
    int hundreds, tens, units, marker;
    int hundredsColor, tensColor, unitsColor, markerColor;
};
constexpr ScoreSpots kScoreSpots[2] = {
    {391, 405, 427, 449, kHomeHundreds, kHomeTens, kHomeUnits, kHomeMarker},
    {61, 75, 97, 119, kVisitorHundreds, kVisitorTens, kVisitorUnits, kVisitorMarker},
};
constexpr int kScoreY = 69;
constexpr int kStatX[2] = {393, 93};  // first of three places; the next are 18 pixels apart
// Listed in the order the dots appear as time-outs are used, from the middle of the board outwards
// on both sides: rising x for home, falling for the visitor.
constexpr int kTimeOutDotX[2][3] = {{399, 417, 435}, {133, 115, 97}};

// Turns game values into cells appended to the caller's list. It holds references only, so the
// game and the list must outlive it, and later cells are painted over earlier ones.
class CellList {
public:
    CellList(const CGameWindowDlg& g, std::vector<ScoreboardCell>& out) : m_g(g), m_out(out) {}
    // The limit of 11 is that of the name styles, the widest range any colour word has.
    int Color(int word) const { return std::clamp(m_g.m_scoreboardColor[word], 0, 11); }
    void Add(int sheet, int sx, int sy, int w, int h, int x, int y) { m_out.push_back({sheet, sx, sy, w, h, x, y}); }
    // The digit must be 0-9: 10 would land on the possession marker at x 190. Callers clamp their
    // values first.
    void LargeDigit(int d, int colorWord, int x, int y) {
        Add(kLargeSheet, d * kDigitW, Color(colorWord) * kDigitH, kDigitW, kDigitH, x, y);
    }
    // Takes a colour row itself, not a colour word, because the marquee brings its own. Glyph 28,
    // the digit 2, in colour 1 comes from x 30, y 19 + 76 = 95.
    void SmallGlyph(int glyph, int color, int x, int y) {
        if (glyph < 26) Add(kSmallSheet, glyph * kSmallW, color * kSmallH, kSmallW, kSmallH, x, y);
        else if (glyph <= 40)
            Add(kSmallSheet, (glyph - 26) * kSmallW, color * kSmallH + kSmallDigitRows, kSmallW, kSmallH, x, y);
        else Add(kSmallSheet, kBlankX, kBlankY, kSmallW, kSmallH, x, y);
    }
    void SmallDigit(int d, int x, int y) { SmallGlyph(26 + d, Color(kSmallColor), x, y); }
    void SmallMinus(int x, int y) {
        Add(kSmallSheet, kMinusX, Color(kSmallColor) * kSmallH + kSmallDigitRows, kSmallW, kSmallH, x, y);
    }

    void Score(int side) {
        const ScoreSpots& s = kScoreSpots[side];
        const int v = std::clamp(m_g.m_score[side], 0, 999);
        // From 200 the digit needs its full 19 pixels and ends where the tens begin; from 100 to
        // 199 the narrow 1 is used. The tens test is on the whole score, so 107 keeps its 0.
        if (v >= 200) LargeDigit(v / 100, s.hundredsColor, s.tens - kDigitW, kScoreY);
        else if (v >= 100)
            Add(kLargeSheet, kNarrowOneX, Color(s.hundredsColor) * kDigitH, kNarrowOneW, kDigitH, s.hundreds, kScoreY);
        if (v >= 10) LargeDigit(v / 10 % 10, s.tensColor, s.tens, kScoreY);
        LargeDigit(v % 10, s.unitsColor, s.units, kScoreY);
        if (m_g.m_possession == side)
            Add(kLargeSheet, kPossessionX, Color(s.markerColor) * kDigitH, kPossessionW, kDigitH, s.marker, kScoreY);
    }

    // A signed value in three places: hundreds from 100, tens from 10, always the units; a
    // minus in the middle for -9..-1, in front for -99..-10.
    void ThreePlaces(int v, int x0, int y) {
        // The limits are what three places can hold once a minus takes one of them.
        v = std::clamp(v, -99, 999);
        const int step = 18;
        if (v >= 0) {
            if (v >= 100) SmallDigit(v / 100, x0, y);
            if (v >= 10) SmallDigit(v / 10 % 10, x0 + step, y);
            SmallDigit(v % 10, x0 + 2 * step, y);
            return;
        }
        const int a = -v;
        // With x0 = 393, -7 puts the minus at 411 and the 7 at 429; -45 puts the minus at 393, the
        // 4 at 411 and the 5 at 429.
        if (a <= 9) {
            SmallMinus(x0 + step, y);
        } else {
            SmallMinus(x0, y);
            SmallDigit(a / 10, x0 + step, y);
        }
        SmallDigit(a % 10, x0 + 2 * step, y);
    }

    void Name(int side) {
        const char* name = m_g.m_sideName[side];
        const int length = std::min(24, static_cast<int>(strnlen(name, sizeof m_g.m_sideName[side])));
        const int style = std::clamp(m_g.m_scoreboardColor[side == 0 ? kHomeStyle : kVisitorStyle], 0, 11);
        // Styles 6-11 lie 200 pixels to the right of 0-5, with rows 23 pixels apart. Style 8 thus
        // reads block 200 and row 2, at y 2 x 23 + 82 = 128.
        const int block = (style / 6) * 200;
        // Half of the unused places, at 7 pixels each, goes in front to centre the name: 10
        // letters on the home side start at 49 + 349 = 398.
        int x = static_cast<int>((24 - length) * 3.5) + (side == 0 ? 349 : 19);
        for (int i = 0; i < length; ++i, x += kNameW) {
            const int glyph = CScoreboard::Glyph(name[i]);
            // Only letters and the hyphen have cells of their own in this lettering; any other
            // character, digits included, takes the cell at 436.
            int sx = 436 + block;
            if (glyph < 26) sx = glyph * kNameW + 247 + block;
            else if (glyph == 37) sx = 429 + block;
            Add(kSmallSheet, sx, (style % 6) * 23 + 82, kNameW, kNameH, x, 43);
        }
    }

private:
    const CGameWindowDlg& m_g;
    std::vector<ScoreboardCell>& m_out;
};

}  // namespace

// The numbers follow the order of the small sheet's cells, letters first and then digits and
// punctuation, so SmallGlyph can compute a position from them. Both cases share one letter.
int CScoreboard::Glyph(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= '0' && c <= '9') return 26 + (c - '0');
    switch (c) {
    case ':': return 36;
    case '-': return 37;
    case ',': return 38;
    case '\'': return 39;
    case '.': return 40;
    default: return kBlankGlyph;
    }
}

void CScoreboard::SetColors(CGameWindowDlg& g) {
    const StadiumColors& s = kStadiums[std::clamp(g.m_stadiumPicture, 0, 3)];
    // The base goes into all the words first; the exceptions below must come after it or they
    // would be overwritten.
    for (int& w : g.m_scoreboardColor) w = s.base;
    g.m_scoreboardColor[kVisitorMarker] = g.m_scoreboardColor[kHomeMarker] = s.marker;
    g.m_scoreboardColor[kSmallColor] = s.small;
    g.m_scoreboardColor[kHomeStyle] = s.homeStyle;
    g.m_scoreboardColor[kVisitorStyle] = s.visitorStyle;
    // The test for a second pair comes first, so a stadium without one uses no random number. Both
    // names change together: picture 0 goes from styles 0 and 5 to 4 and 2.
    if (s.otherHomeStyle >= 0 && CLeagueLogic::RandomRange(0, 1) == 1) {
        g.m_scoreboardColor[kHomeStyle] = s.otherHomeStyle;
        g.m_scoreboardColor[kVisitorStyle] = s.otherVisitorStyle;
    }
}

void CScoreboard::PickWelcomeMessage(CGameWindowDlg& g) {
    if (g.m_period != 1 || g.m_marqueeShown != 0) return;
    static const char* const kSkies[4] = {"Fair, ", "Rain, ", "Stormy, ", "Snow, "};
    // Of the 21 outcomes only 0, 1 and 2 write a message; the others leave the marquee texts as
    // they were.
    const int d = CLeagueLogic::RandomRange(0, 20);
    if (d == 0) {
        SET_TEXT(g.m_marqueeHead, g.m_location);
        SET_TEXT(g.m_marqueeBody, " welcomes you");
    } else if (d == 1) {
        SET_TEXT(g.m_marqueeHead, "Attendance: ");
        // The count is in hundreds, so 654 reads "65,400" and 7 reads "0,700".
        const int a = std::max(0, g.m_totalAttendance);
        std::snprintf(g.m_marqueeBody, sizeof g.m_marqueeBody, "%d,%d00", a / 10, a % 10);
    } else if (d == 2) {
        SET_TEXT(g.m_marqueeHead, "Weather: ");
        SET_TEXT(g.m_marqueeBody, kSkies[std::clamp(g.m_weather, 0, 3)]);
        APPEND_INT(g.m_marqueeBody, g.m_temperature);
        APPEND(g.m_marqueeBody, " degrees");
    }
}

void CScoreboard::CenterMarqueeText(CGameWindowDlg& g) {
    // The head has first claim on the 30 places and the body gets what is left. "Weather: " and
    // "Rain, 48 degrees" make 9 + 16 = 25, leaving 2 spaces before and 3 after.
    const int h = std::min(30, static_cast<int>(strnlen(g.m_marqueeHead, sizeof g.m_marqueeHead)));
    const int b = std::min(30 - h, static_cast<int>(strnlen(g.m_marqueeBody, sizeof g.m_marqueeBody)));
    const int total = h + b;
    const int before = (30 - total) / 2;
    // The spaces go in first because the copies below bring no closing zero; the line needs room
    // for 31 characters.
    std::memset(g.m_marqueeLine, ' ', 30);
    g.m_marqueeLine[30] = 0;
    std::memcpy(g.m_marqueeLine + before, g.m_marqueeHead, static_cast<size_t>(h));
    std::memcpy(g.m_marqueeLine + before + h, g.m_marqueeBody, static_cast<size_t>(b));
}

// Rebuilds the whole list from the game's current state without changing the game. The order of
// the calls is the order of painting.
void CScoreboard::Cells(const CGameWindowDlg& g, int marqueeColor, std::vector<ScoreboardCell>& out) {
    out.clear();
    CellList c(g, out);
    c.Score(1);
    c.Score(0);

    c.LargeDigit(std::clamp(g.m_down, 0, 9), kDownColor, 168, 164);
    const int toGo = std::clamp(g.m_toGo, 0, 99);
    if (toGo >= 10) c.LargeDigit(toGo / 10, kToGoTens, 224, 164);
    c.LargeDigit(toGo % 10, kToGoUnits, 246, 164);
    const int spot = std::clamp(g.m_ballSpot, 0, 100);
    // Counts from the nearer goal line: spot 65 shows 35 with the right arrow, and spot 50 shows
    // neither arrow.
    const int yardLine = spot <= 50 ? spot : 100 - spot;
    if (spot < 50) c.Add(kLargeSheet, kLeftArrowX, c.Color(kLeftArrowColor) * kDigitH, kDigitW, kDigitH, 284, 164);
    if (yardLine >= 10) c.LargeDigit(yardLine / 10, kYardTens, 306, 164);
    c.LargeDigit(yardLine % 10, kYardUnits, 328, 164);
    if (spot > 50) c.Add(kLargeSheet, kRightArrowX, c.Color(kRightArrowColor) * kDigitH, kDigitW, kDigitH, 350, 164);

    const int minutes = std::clamp(g.m_minutes, 0, 99), seconds = std::clamp(g.m_seconds, 0, 59);
    // Leading zeros are dropped from the minutes but kept in the seconds, as in 7:05.
    if (minutes >= 10) c.LargeDigit(minutes / 10, kVisitorMarker, 220, 42);
    c.LargeDigit(minutes % 10, kVisitorMarker, 242, 42);
    c.Add(kLargeSheet, c.Color(kVisitorMarker) * kDigitW + 4, kColonY, kColonW, kDigitH, 264, 42);
    c.LargeDigit(seconds / 10, kVisitorMarker, 278, 42);
    c.LargeDigit(seconds % 10, kVisitorMarker, 300, 42);

    const int small = c.Color(kSmallColor);
    if (g.m_period >= 1 && g.m_period <= 4) {
        c.SmallDigit(g.m_period, 262, 107);
    } else if (g.m_period >= 5) {
        // Overtime shows OT and its number, so period 5 is OT1, held at 9 to stay one digit. A
        // period below 1 draws nothing.
        c.SmallGlyph(Glyph('O'), small, 244, 107);
        c.SmallGlyph(Glyph('T'), small, 262, 107);
        c.SmallDigit(std::min(g.m_period - 4, 9), 280, 107);
    }

    for (int side = 0; side < 2; ++side) {
        const int* t = g.m_totals[side];
        const int x = kStatX[side];
        const int firstDowns = std::clamp(t[kTotFirstDowns], 0, 99);
        if (firstDowns >= 10) c.SmallDigit(firstDowns / 10, x + 18, 132);
        c.SmallDigit(firstDowns % 10, x + 36, 132);
        c.ThreePlaces(t[kTotRushYards], x, 154);
        // Sack yardage is taken off here, so this value can be negative even when the passing
        // yards are not.
        c.ThreePlaces(t[kTotPassYards] - t[kTotSackYardsLost], x, 176);
        const int left = g.m_timeOuts[side];
        // A dot marks a time-out used: with 2 left only k = 0 passes the test, with 0 left all
        // three do.
        for (int k = 0; k < 3; ++k)
            if (left < 3 - k) c.Add(kSmallSheet, kDotX, kDotY, kDot, kDot, kTimeOutDotX[side][k], 117);
    }

    const int style = c.Color(g.m_possession == 0 ? kHomeStyle : kVisitorStyle);
    // The ball moves 5 pixels a yard, with an offset for each side: at spot 30 it is at 170 for
    // home and 157 for the visitor.
    c.Add(kLargeSheet, kBallX, style * 8, kBallW, kBallH, 5 * spot + (g.m_possession == 0 ? 20 : 7), 20);
    c.Name(1);
    c.Name(0);

    // The small sheet has four letter rows before its digits start at 76 (4 x 19), so the colour
    // must stay within 0-3.
    const int color = std::clamp(marqueeColor, 0, 3);
    const int shown = static_cast<int>(strnlen(g.m_marqueeLine, sizeof g.m_marqueeLine));
    // All 30 places are drawn, with blanks past the end of the text, so the strip is covered
    // however short the line is.
    for (int i = 0; i < 30; ++i) c.SmallGlyph(Glyph(i < shown ? g.m_marqueeLine[i] : ' '), color, 18 * i, 200);
}

// ---- the view ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CScoreboardView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CScoreboardView::LoadPictures() {
    // The pictures load once, and not before a game is attached. The background is chosen at that
    // moment, so a later change of stadium picture does not reach it.
    if (m_bPictures || !m_pGame) return;
    const UINT background =
        CScoreboard::kFirstBackground + static_cast<UINT>(std::clamp(m_pGame->m_stadiumPicture, 0, 3));
    // The flag is set only when all three bitmaps load; otherwise OnPaint keeps to its plain fill.
    m_bPictures = m_background.LoadBitmap(background) && m_large.LoadBitmap(CScoreboard::kLargeSheetId) &&
        m_small.LoadBitmap(CScoreboard::kSmallSheetId);
}

void CScoreboardView::OnPaint() {
    // Made before the early return as well, since it is what validates the window; without it
    // Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (!m_pGame || !m_bPictures) {
        dc.FillSolidRect(&client, RGB(15, 15, 15));
        return;
    }
    // Composed off screen and copied in one piece, so the board never shows half drawn.
    CDC board, sheet;
    board.CreateCompatibleDC(&dc);
    sheet.CreateCompatibleDC(&dc);
    CBitmap picture;
    // Compatible with the window's DC, not with the board: a new memory DC holds a monochrome
    // bitmap, and the picture would come out in two colours.
    picture.CreateCompatibleBitmap(&dc, CScoreboard::kWidth, CScoreboard::kHeight);
    CBitmap* oldBoard = board.SelectObject(&picture);
    CBitmap* oldSheet = sheet.SelectObject(&m_background);
    board.BitBlt(0, 0, CScoreboard::kWidth, CScoreboard::kHeight, &sheet, 0, 0, SRCCOPY);
    CScoreboard::Cells(*m_pGame, m_nMarqueeColor, m_cells);
    // Remembers which sheet is selected, so a run of cells from one sheet costs a single
    // SelectObject.
    int selected = kBackgroundSheet;
    for (const ScoreboardCell& c : m_cells) {
        if (c.sheet != selected) {
            sheet.SelectObject(c.sheet == kLargeSheet ? &m_large : &m_small);
            selected = c.sheet;
        }
        board.BitBlt(c.x, c.y, c.width, c.height, &sheet, c.srcX, c.srcY, SRCCOPY);
    }
    dc.BitBlt(0, 0, CScoreboard::kWidth, CScoreboard::kHeight, &board, 0, 0, SRCCOPY);
    // The old bitmaps go back before the locals are destroyed, because GDI does not delete a
    // bitmap still selected in a DC, and picture is destroyed before board.
    sheet.SelectObject(oldSheet);
    board.SelectObject(oldBoard);
}
