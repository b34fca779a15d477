// The scoreboard's cells worked out by hand from the board's layout: where each figure goes,
// which piece of which sheet it copies and in which colour row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "WatchFixture.h"
#include "gameday/Scoreboard.h"
#include "league/Random.h"

namespace {

// The cells of one draw, looked up by where they land on the board. At returns a pointer into the
// vector, so a pointer taken before `c = CellsOf(g)` must not be used after it; the tests look
// their cells up again each time.
struct Cells {
    std::vector<ScoreboardCell> all;
    // The cell drawn at (x, y), or null.
    const ScoreboardCell* At(int x, int y) const {
        // The first cell in list order wins; a second one at the same point would go unnoticed
        // here.
        for (const ScoreboardCell& c : all)
            if (c.x == x && c.y == y) return &c;
        return nullptr;
    }
    int CountAtY(int y) const {
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [y](const ScoreboardCell& c) { return c.y == y; }));
    }
};

// A snapshot: later changes to the window show only after another call, which is why the tests
// call this again after each group of changes.
Cells CellsOf(const CGameWindowDlg& g, int marqueeColor = 0) {
    Cells c;
    CScoreboard::Cells(g, marqueeColor, c.all);
    return c;
}

// A large digit d in colour row r.
void ExpectLargeDigit(const ScoreboardCell* c, int d, int row, const char* what) {
    // A failed ASSERT leaves only this helper. It prevents the null dereference below, but the
    // calling test runs on.
    ASSERT_NE(c, nullptr) << what;
    EXPECT_EQ(c->sheet, kLargeSheet) << what;
    // The column is the digit and the row the colour: a 7 in row 3 is copied from x 133, y 93.
    EXPECT_EQ(c->srcX, d * 19) << what;
    EXPECT_EQ(c->srcY, row * 31) << what;
    EXPECT_EQ(c->width, 19) << what;
}
// A small digit d in colour row r.
void ExpectSmallDigit(const ScoreboardCell* c, int d, int row, const char* what) {
    ASSERT_NE(c, nullptr) << what;
    EXPECT_EQ(c->sheet, kSmallSheet) << what;
    EXPECT_EQ(c->srcX, d * 15) << what;
    // The digits of a colour row lie 76 below the letters of that row, so row 2 has its letters at
    // y 38 and its digits at y 114.
    EXPECT_EQ(c->srcY, row * 19 + 76) << what;
}

class ScoreboardTest : public ::testing::Test {
protected:
    // Must stay declared before g: members are initialised in order of declaration, and g refers
    // to the window that f holds.
    WatchFixture f{7};
    CGameWindowDlg& g = f.g();
    void SetUp() override {
        g.m_stadiumPicture = 1;  // base colour 3, markers 1, small figures 2, names 3 and 1
        // The colours follow from m_stadiumPicture, so it has to be set before this call.
        CScoreboard::SetColors(g);
        // Side 0 is the home side and 1 the visitors, here and in the score, totals, time-out and
        // name arrays. With the ball on the 50 neither arrow is drawn.
        g.m_possession = 0;
        g.m_ballSpot = 50;
    }
};

}  // namespace

// Both cases of a letter share 0 to 25, the digits follow from 26 and the punctuation from 36; 99
// stands for a character without a glyph. On the small sheet the glyphs from 26 up start again at
// column 0 of the lower band.
TEST(ScoreboardGlyphs, Characters) {
    EXPECT_EQ(CScoreboard::Glyph('A'), 0);
    EXPECT_EQ(CScoreboard::Glyph('z'), 25);
    EXPECT_EQ(CScoreboard::Glyph('0'), 26);
    EXPECT_EQ(CScoreboard::Glyph('9'), 35);
    EXPECT_EQ(CScoreboard::Glyph(':'), 36);
    EXPECT_EQ(CScoreboard::Glyph('-'), 37);
    EXPECT_EQ(CScoreboard::Glyph(','), 38);
    EXPECT_EQ(CScoreboard::Glyph('\''), 39);
    EXPECT_EQ(CScoreboard::Glyph('.'), 40);
    EXPECT_EQ(CScoreboard::Glyph(' '), 99);
    EXPECT_EQ(CScoreboard::Glyph('&'), 99);
}

TEST(ScoreboardColors, EachStadiumsRows) {
    struct Case {
        int stadium, base, marker, small, homeStyle, visitorStyle;
    };
    // Stadiums 0 and 2 draw their name styles with a coin flip; the seed fixes it here.
    for (const Case& c : {Case{1, 3, 1, 2, 3, 1}, Case{3, 1, 0, 3, 11, 10}}) {
        // A new window for each case, so that no colour word can be left over from the stadium
        // before.
        CGameWindowDlg g;
        g.m_stadiumPicture = c.stadium;
        CScoreboard::SetColors(g);
        // Words 3 and 7 hold the marker row and the other words below 15 the base row. Words 15
        // and 16 are the name styles of the home side and the visitors, and 17 is the row of the
        // small figures.
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(g.m_scoreboardColor[k], k == 3 || k == 7 ? c.marker : c.base) << c.stadium << " word " << k;
        EXPECT_EQ(g.m_scoreboardColor[15], c.homeStyle);
        EXPECT_EQ(g.m_scoreboardColor[16], c.visitorStyle);
        EXPECT_EQ(g.m_scoreboardColor[17], c.small);
    }
    bool seen[2] = {};
    for (unsigned seed = 1; seed < 40; ++seed) {
        // The product wraps round modulo 2 to the 32nd, which is well defined for unsigned values.
        SeedRandom(seed * 2654435761u);  // seeds far apart: neighbours draw nearly the same first number
        CGameWindowDlg g;
        g.m_stadiumPicture = 2;
        CScoreboard::SetColors(g);
        EXPECT_EQ(g.m_scoreboardColor[0], 4);
        EXPECT_EQ(g.m_scoreboardColor[3], 3);
        EXPECT_EQ(g.m_scoreboardColor[17], 1);
        const bool first = g.m_scoreboardColor[15] == 6 && g.m_scoreboardColor[16] == 7;
        const bool second = g.m_scoreboardColor[15] == 8 && g.m_scoreboardColor[16] == 9;
        EXPECT_TRUE(first || second);
        // The bool serves as index: 0 for the pair 6 and 7, 1 for the pair 8 and 9. The two words
        // must change together, so a mixed pair such as 6 and 9 fails the check above.
        seen[second] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both pairs of stadium 2 turn up";
}

TEST_F(ScoreboardTest, ScoresOfOneTwoAndThreePlaces) {
    // Units stand at x 97 for the visitors and 427 for the home side, with the tens 22 to the left
    // of them.
    g.m_score[1] = 7;  // the visitors: the units only
    g.m_score[0] = 42;
    Cells c = CellsOf(g);
    ExpectLargeDigit(c.At(97, 69), 7, 3, "visitor units");
    EXPECT_EQ(c.At(75, 69), nullptr) << "no tens below 10";
    EXPECT_EQ(c.At(61, 69), nullptr);
    ExpectLargeDigit(c.At(405, 69), 4, 3, "home tens");
    ExpectLargeDigit(c.At(427, 69), 2, 3, "home units");
    // The home side has the ball: its marker, in the marker colour (row 1).
    const ScoreboardCell* marker = c.At(449, 69);
    ASSERT_NE(marker, nullptr);
    // 190 is 10 x 19, the column right after the digit 9 on the large sheet.
    EXPECT_EQ(marker->srcX, 190);
    EXPECT_EQ(marker->srcY, 31);
    EXPECT_EQ(c.At(119, 69), nullptr);

    g.m_score[1] = 105;  // the narrow one, then 0 and 5
    g.m_score[0] = 231;  // from 200 a whole digit in front of the tens
    c = CellsOf(g);
    const ScoreboardCell* one = c.At(61, 69);
    ASSERT_NE(one, nullptr);
    // The narrow one is cut out of the ordinary digit 1: 1 x 19 + 4 = 23, and 11 wide. It stands
    // 14 left of the tens, at 61 for the visitors and 391 for the home side, where a whole digit
    // needs 19.
    EXPECT_EQ(one->srcX, 23);
    EXPECT_EQ(one->width, 11);
    ExpectLargeDigit(c.At(75, 69), 0, 3, "visitor tens of 105");
    ExpectLargeDigit(c.At(97, 69), 5, 3, "visitor units of 105");
    ExpectLargeDigit(c.At(405 - 19, 69), 2, 3, "home hundreds of 231");
    ExpectLargeDigit(c.At(405, 69), 3, 3, "home tens of 231");
    ExpectLargeDigit(c.At(427, 69), 1, 3, "home units of 231");
    EXPECT_EQ(c.At(391, 69), nullptr) << "no narrow one for two hundred";
}

TEST_F(ScoreboardTest, ClockDownDistanceAndBallOn) {
    g.m_minutes = 9;
    g.m_seconds = 5;
    g.m_down = 3;
    g.m_toGo = 12;
    g.m_ballSpot = 50;
    // The clock uses row 1, the marker colour, while down, distance and yard line use the base row
    // 3. A missing tens digit leaves its place empty, but the tens of the seconds are drawn even
    // when 0.
    Cells c = CellsOf(g);
    EXPECT_EQ(c.At(220, 42), nullptr) << "no tens of minutes below 10";
    ExpectLargeDigit(c.At(242, 42), 9, 1, "minutes");
    const ScoreboardCell* colon = c.At(264, 42);
    ASSERT_NE(colon, nullptr);
    EXPECT_EQ(colon->srcX, 1 * 19 + 4);
    // 155 is 5 x 31, the row below the five colour rows 0 to 4.
    EXPECT_EQ(colon->srcY, 155);
    ExpectLargeDigit(c.At(278, 42), 0, 1, "seconds tens");
    ExpectLargeDigit(c.At(300, 42), 5, 1, "seconds units");
    ExpectLargeDigit(c.At(168, 164), 3, 3, "down");
    ExpectLargeDigit(c.At(224, 164), 1, 3, "to go tens");
    ExpectLargeDigit(c.At(246, 164), 2, 3, "to go units");
    // On the 50: no arrow, and the digits 50.
    EXPECT_EQ(c.At(284, 164), nullptr);
    EXPECT_EQ(c.At(350, 164), nullptr);
    ExpectLargeDigit(c.At(306, 164), 5, 3, "yard line tens");
    ExpectLargeDigit(c.At(328, 164), 0, 3, "yard line units");

    g.m_ballSpot = 23;  // the visitors' 23: the left arrow
    c = CellsOf(g);
    ASSERT_NE(c.At(284, 164), nullptr);
    EXPECT_EQ(c.At(284, 164)->srcX, 236);
    ExpectLargeDigit(c.At(306, 164), 2, 3, "23");
    // Spots run from one goal line to the other, so beyond the 50 the board shows 100 less the
    // spot: 100 - 96 = 4.
    g.m_ballSpot = 96;  // the home side's 4: the right arrow and no tens
    c = CellsOf(g);
    ASSERT_NE(c.At(350, 164), nullptr);
    EXPECT_EQ(c.At(350, 164)->srcX, 217);
    EXPECT_EQ(c.At(306, 164), nullptr);
    ExpectLargeDigit(c.At(328, 164), 4, 3, "4");
}

TEST_F(ScoreboardTest, BallMarkerFollowsTheSpotAndThePossession) {
    g.m_ballSpot = 30;
    g.m_possession = 0;
    Cells c = CellsOf(g);
    // Five pixels to the yard: the home marker for the 30 is at 5 x 30 + 20 = 170, and the
    // visitors' stands 13 further left, at 157.
    const ScoreboardCell* ball = c.At(5 * 30 + 20, 20);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->srcX, 255);
    EXPECT_EQ(ball->srcY, 3 * 8) << "the home side's style (word 15)";
    g.m_possession = 1;
    c = CellsOf(g);
    ball = c.At(5 * 30 + 7, 20);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->srcY, 1 * 8) << "the visitors' style (word 16)";
    ASSERT_NE(c.At(119, 69), nullptr) << "and their possession marker";
}

TEST_F(ScoreboardTest, PeriodsAndOvertimes) {
    g.m_period = 4;
    Cells c = CellsOf(g);
    ExpectSmallDigit(c.At(262, 107), 4, 2, "fourth quarter");
    // Periods above 4 are overtimes numbered from 1, so 6 gives 6 - 4 = 2. The text takes three
    // places 18 apart, and a plain quarter uses just the middle one.
    g.m_period = 6;  // the second overtime: O, T, 2
    c = CellsOf(g);
    ASSERT_NE(c.At(244, 107), nullptr);
    EXPECT_EQ(c.At(244, 107)->srcX, ('O' - 'A') * 15);
    EXPECT_EQ(c.At(244, 107)->srcY, 2 * 19);
    EXPECT_EQ(c.At(262, 107)->srcX, ('T' - 'A') * 15);
    ExpectSmallDigit(c.At(280, 107), 2, 2, "overtime number");
}

// Figures are set to the right, and the minus goes directly before the first digit: -4 leaves the
// first place empty, -12 fills all three. The minus is at 165 because its glyph is 37, and (37 -
// 26) x 15 = 165.
TEST_F(ScoreboardTest, TeamFiguresInThreePlaces) {
    struct Case {
        int value;
        int cells[3];  // small-sheet x of each place: digit x 15, 165 the minus, -1 nothing
    };
    const Case cases[] = {
        {-4, {-1, 165, 60}}, {-12, {165, 15, 30}}, {7, {-1, -1, 105}},
        {35, {-1, 45, 75}},  {120, {15, 30, 0}},   {-99, {165, 135, 135}},
    };
    for (const Case& k : cases) {
        g.m_totals[1][kTotRushYards] = k.value;
        Cells c = CellsOf(g);
        for (int place = 0; place < 3; ++place) {
            // The visitors' places are at x 93, 111 and 129; those of the home side lie 300
            // further right, at 393, 411 and 429.
            const ScoreboardCell* cell = c.At(93 + 18 * place, 154);
            if (k.cells[place] < 0) {
                EXPECT_EQ(cell, nullptr) << k.value << " place " << place;
            } else {
                ASSERT_NE(cell, nullptr) << k.value << " place " << place;
                EXPECT_EQ(cell->srcX, k.cells[place]) << k.value << " place " << place;
                EXPECT_EQ(cell->srcY, 2 * 19 + 76);
            }
        }
    }
    // Net passing: passing yards less the yards lost to sacks, on the home side's places.
    g.m_totals[0][kTotPassYards] = 180;
    // 180 - 22 = 158, so all three places are filled.
    g.m_totals[0][kTotSackYardsLost] = 22;
    Cells c = CellsOf(g);
    ExpectSmallDigit(c.At(393, 176), 1, 2, "158 hundreds");
    ExpectSmallDigit(c.At(411, 176), 5, 2, "158 tens");
    ExpectSmallDigit(c.At(429, 176), 8, 2, "158 units");
    g.m_totals[0][kTotFirstDowns] = 14;
    c = CellsOf(g);
    ExpectSmallDigit(c.At(411, 132), 1, 2, "first downs tens");
    ExpectSmallDigit(c.At(429, 132), 4, 2, "first downs units");
}

TEST_F(ScoreboardTest, UsedTimeOutsLightTheirLamps) {
    // The field counts the time-outs left, and a lamp is lit for each one used. The visitors'
    // lamps light from x 133 leftwards, so with one left the lamp at 97 stays dark.
    g.m_timeOuts[1] = 1;  // two used: the first two lamps
    g.m_timeOuts[0] = 3;
    Cells c = CellsOf(g);
    EXPECT_NE(c.At(133, 117), nullptr);
    EXPECT_NE(c.At(115, 117), nullptr);
    EXPECT_EQ(c.At(97, 117), nullptr);
    EXPECT_EQ(c.At(399, 117), nullptr);
    g.m_timeOuts[0] = 0;
    c = CellsOf(g);
    for (int x : {399, 417, 435}) {
        ASSERT_NE(c.At(x, 117), nullptr);
        EXPECT_EQ(c.At(x, 117)->srcX, 2);
        EXPECT_EQ(c.At(x, 117)->srcY, 154);
        EXPECT_EQ(c.At(x, 117)->width, 5);
    }
}

TEST_F(ScoreboardTest, TeamNamesCentredInTwentyFourPlaces) {
    SET_TEXT(g.m_sideName[1], "Awayton");  // 7 letters: (24 - 7) x 3.5 = 59.5, so x 19 + 59
    SET_TEXT(g.m_sideName[0], "Winston-Salem");  // 13: (24 - 13) x 3.5 = 38.5, so x 349 + 38
    Cells c = CellsOf(g);
    // The half pixel is dropped: 19 + 59 = 78.
    const ScoreboardCell* a = c.At(78, 43);
    ASSERT_NE(a, nullptr);
    // Style 1 (word 16): letter x = glyph x 7 + 247, y = 1 x 23 + 82.
    EXPECT_EQ(a->srcX, 0 * 7 + 247);
    EXPECT_EQ(a->srcY, 23 + 82);
    EXPECT_EQ(a->width, 7);
    EXPECT_EQ(a->height, 16);
    const ScoreboardCell* w = c.At(78 + 7, 43);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->srcX, ('W' - 'A') * 7 + 247);
    const ScoreboardCell* hyphen = c.At(387 + 7 * 7, 43);  // style 3
    ASSERT_NE(hyphen, nullptr);
    // This font has its own order after Z: the hyphen is in column 26, 26 x 7 + 247 = 429, and not
    // at its glyph number 37.
    EXPECT_EQ(hyphen->srcX, 429);
    EXPECT_EQ(hyphen->srcY, 3 * 23 + 82);
    // A name of more than 24 letters loses its end and starts at the side's left edge; a
    // character without a cell of the font shows the blank.
    SET_TEXT(g.m_sideName[0], "Abcdefghijklmnopqrstuvw 2y");
    c = CellsOf(g);
    int home = 0;
    // Both names are drawn at y 43, so x has to tell them apart; the visitors' places start at 19
    // and end before 349.
    for (const ScoreboardCell& cell : c.all) home += cell.y == 43 && cell.x >= 349;
    EXPECT_EQ(home, 24);
    ASSERT_NE(c.At(349, 43), nullptr);
    EXPECT_EQ(c.At(349, 43)->srcX, 247);
    // The 24th and last place holds the space after the w; the 2 and the y are cut off. The blank
    // is column 27 of the font, 27 x 7 + 247 = 436.
    const ScoreboardCell* blank = c.At(349 + 7 * 23, 43);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->srcX, 436);
}

TEST_F(ScoreboardTest, MarqueeLineCentredAndCut) {
    SET_TEXT(g.m_marqueeHead, "HOM - ");
    SET_TEXT(g.m_marqueeBody, "Holding");
    CScoreboard::CenterMarqueeText(g);
    // The line is 30 characters long. Of the 17 left over, half rounded down goes in front, and
    // the odd one goes behind.
    EXPECT_STREQ(g.m_marqueeLine, "        HOM - Holding         ");  // 13 letters: 8 before, 9 after
    SET_TEXT(g.m_marqueeHead, "Springfield Heights, IL");
    SET_TEXT(g.m_marqueeBody, " welcomes you");
    CScoreboard::CenterMarqueeText(g);
    // The head takes 23 of the 30 places, which leaves 7 for the body: the space and "welcom".
    EXPECT_STREQ(g.m_marqueeLine, "Springfield Heights, IL welcom") << "the body loses its end";
    // Cells gets the window as const and so cannot centre the text itself; CenterMarqueeText has
    // to run first.
    Cells c = CellsOf(g, 2);
    EXPECT_EQ(c.CountAtY(200), 30);
    const ScoreboardCell* s = c.At(0, 200);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->srcX, ('S' - 'A') * 15);
    EXPECT_EQ(s->srcY, 2 * 19);
    const ScoreboardCell* comma = c.At(18 * 19, 200);
    ASSERT_NE(comma, nullptr);
    // The comma is glyph 38 and therefore column 12 of the lower band.
    EXPECT_EQ(comma->srcX, (38 - 26) * 15);
    EXPECT_EQ(comma->srcY, 2 * 19 + 76);
    const ScoreboardCell* space = c.At(18 * 11, 200);
    ASSERT_NE(space, nullptr);
    // A space is the blank in column 15, taken from y 76 even though the marquee colour is 2, so
    // it does not follow the colour row.
    EXPECT_EQ(space->srcX, 225);
    EXPECT_EQ(space->srcY, 76);
}

TEST_F(ScoreboardTest, WelcomeMessagesOnlyInTheFirstPeriodWithoutAGameMessage) {
    // Attendance is kept in hundreds: 654 is shown as 65,400.
    g.m_totalAttendance = 654;
    g.m_temperature = 58;
    g.m_weather = 1;
    SET_TEXT(g.m_location, "Homeville, HS");
    bool attendance = false, weather = false, welcome = false;
    // The message is drawn at random, so seeds are tried until all three texts have turned up,
    // with 399 tries at most.
    for (unsigned seed = 1; seed < 400 && !(attendance && weather && welcome); ++seed) {
        SeedRandom(seed * 2654435761u);
        // Cleared before each draw, so that a text left by the previous seed cannot count as a new
        // one.
        g.m_marqueeHead[0] = g.m_marqueeBody[0] = 0;
        CScoreboard::PickWelcomeMessage(g);
        const std::string line = std::string(g.m_marqueeHead) + g.m_marqueeBody;
        attendance |= line == "Attendance: 65,400";
        weather |= line == "Weather: Rain, 58 degrees";
        welcome |= line == "Homeville, HS welcomes you";
    }
    EXPECT_TRUE(attendance && weather && welcome);
    SET_TEXT(g.m_marqueeHead, "HOM - ");
    // A nonzero value marks the line as taken by a game message, and the welcome must then leave
    // it alone.
    g.m_marqueeShown = 1;
    for (unsigned seed = 1; seed < 50; ++seed) {
        SeedRandom(seed);
        CScoreboard::PickWelcomeMessage(g);
        EXPECT_STREQ(g.m_marqueeHead, "HOM - ") << "a game message keeps the line";
    }
    // Back to 0, so that the period alone is what holds the welcome back in the loop below.
    g.m_marqueeShown = 0;
    g.m_period = 2;
    for (unsigned seed = 1; seed < 50; ++seed) {
        SeedRandom(seed);
        CScoreboard::PickWelcomeMessage(g);
        EXPECT_STREQ(g.m_marqueeHead, "HOM - ") << "no welcomes after the first period";
    }
}
