#pragma once
// The four awards that have a banner screen and a list of winners: the championship game (the
// "Quorvane Bowl"), the Coach of the Year, the Legend of the Game and the Player of the Year.
// What each needs (its screens, its pictures, where its winner stands in a season's record)
// is one row of a table; the banner's text is laid out here in picture letters.
//
// A banner is a background picture with four lines drawn from two letter pictures: the year
// and the award's name in small letters, then the champion's city and nickname, or the
// winner's first and last name, in large letters (small ones for a line longer than 13
// characters). A letter picture is a grid of square cells, six to a row, 30 pixels large or 22
// small, a cell for each character of the alphabet A-Z, apostrophe, hyphen, 1-9, 0; any other
// character is a gap. A line is centred in the 424 pixels from x = 37 and is cut where a letter
// would reach x = 461.
#include <string>
#include <vector>

#include "league/LeagueLogic.h"
#include "league/SeasonHistoryRecord.h"

namespace AwardFamily {

enum Award { kBowl, kCoach, kLegend, kPlayer, kAwards };

struct Kind {
    const char* title;  // the banner's second line
    const char* bannerCaption;
    const char* listCaption;
    const char* pictures[3];  // background, large letters, small letters (in "pictures")
    int rowIcon;  // every list row's image
    int lastNameWord;  // the winner's last name in a season record (0: the championship game)
};
const Kind& KindOf(Award award);

// The banner picture's measures (pixels).
constexpr int kBannerWidth = 500, kBannerHeight = 350;
constexpr int kLargeCell = 30, kSmallCell = 22, kCellsPerRow = 6;
constexpr int kLineLeft = 37, kLineRoom = 424, kLineEnd = 461;
constexpr int kLineTop[4] = {135, 160, 200, 232};
constexpr int kLargeGap = 11, kSmallGap = 10;  // what a character without a cell advances
constexpr int kLongestLargeLine = 13;  // characters

// One line of a banner and whether it is drawn in large letters.
struct Line {
    std::string text;
    bool large = false;
};
// One letter copied from its cell of the letter picture to the banner.
struct Glyph {
    int srcX, srcY, x, y, size;
};

// The width a line takes: a letter its cell, any other character the gap, except a last one.
int LineWidth(const CLeagueLogic& logic, const std::string& text, bool large);
// The letters of a line at row `y`, in their order; characters without a cell leave gaps.
std::vector<Glyph> LayOutLine(const CLeagueLogic& logic, const std::string& text, bool large, int y);

// A winner's first and last name and team in a season record.
struct Winner {
    std::string first, last;
    int team = -1;
};
Winner WinnerOf(const SeasonHistoryRecord& season, Award award);

// The championship game of a season: the last game of its game table.
struct BowlGame {
    bool found = false;
    int winner = -1, winnerPoints = 0, loser = -1, loserPoints = 0;
};
// The first team wins only when it scored more; equal points name the second team winner.
BowlGame BowlGameOf(const SeasonHistoryRecord& season);

}  // namespace AwardFamily
