/*
 * Holds the table of the four awards, lays out banner text as cells of a letter picture, and reads
 * winners out of a season's record. LayOutLine asks LineWidth for the width to centre a line, so
 * both must treat gaps alike. People are found through the table's name position, while the
 * championship game is found by a search of the season's games.
 */
#include "history/AwardFamily.h"

#include "history/RecordText.h"

namespace AwardFamily {

namespace {

// Rows must follow the order of the Award enum, which KindOf uses as the index.
const Kind kKinds[kAwards] = {
    {"Quorvane Bowl",
     "Quorvane Bowl Winner",
     "Quorvane Bowl List",
     {"bannerb.bmp", "bannerlb.bmp", "bannersb.bmp"},
     114,
     0},
    {"Coach of the Year",
     "Coach of the Year",
     "Coaches of the Year",
     {"bannerg.bmp", "bannerlg.bmp", "bannersg.bmp"},
     113,
     SeasonHistoryRecord::kCoachOfYearLastNameChar},
    {"Legend of the Game",
     "Legend of the Game",
     "Legends of the Game",
     {"bannerr.bmp", "bannerlr.bmp", "bannersr.bmp"},
     111,
     SeasonHistoryRecord::kLegendLastNameChar},
    {"Player of the Year",
     "Player of the Year",
     "Players of the Year",
     {"bannerr.bmp", "bannerlr.bmp", "bannersr.bmp"},
     112,
     SeasonHistoryRecord::kAward + 1},
};

// After the last name's first word: its 19 words, the first name's 16, then the team.
constexpr int kLastNameChars = 19, kFirstNameChars = 16, kTeamOffset = 35;
// A letter index from here up means that the character has no cell.
constexpr int kNoCell = 99;

}  // namespace

// An award out of range gets the bowl's row, so the reference is valid for any value.
const Kind& KindOf(Award award) { return kKinds[award >= 0 && award < kAwards ? award : kBowl]; }

// For example, three large letters with one gap between them take 3 * 30 + 11 = 101 pixels.
int LineWidth(const CLeagueLogic& logic, const std::string& text, bool large) {
    const int cell = large ? kLargeCell : kSmallCell;
    int width = 0;
    for (size_t k = 0; k < text.size(); ++k) {
        if (logic.LetterIndex(text[k]) < kNoCell) width += cell;
        else if (k + 1 < text.size()) width += large ? kLargeGap : kSmallGap;
    }
    return width;
}

std::vector<Glyph> LayOutLine(const CLeagueLogic& logic, const std::string& text, bool large, int y) {
    const int cell = large ? kLargeCell : kSmallCell;
    const int width = LineWidth(logic, text, large);
    int x = width < kLineRoom ? kLineLeft + (kLineRoom - width) / 2 : kLineLeft;
    std::vector<Glyph> glyphs;
    for (char c : text) {
        // Large letters must start before 431 and small ones before 439; the first that does not
        // ends the line.
        if (x >= kLineEnd - cell) break;
        const int i = logic.LetterIndex(c);
        if (i >= kNoCell) {
            x += large ? kLargeGap : kSmallGap;
            continue;
        }
        // Cell 8 in large letters is column 2 of row 1, copied from 60, 30.
        glyphs.push_back({i % kCellsPerRow * cell, i / kCellsPerRow * cell, x, y, cell});
        x += cell;
    }
    return glyphs;
}

// The bowl has no name position, so it yields empty names and team -1.
Winner WinnerOf(const SeasonHistoryRecord& season, Award award) {
    const int s = KindOf(award).lastNameWord;
    if (s <= 0) return {};
    return {RecordText::WordsText(&season.w[s + kLastNameChars], kFirstNameChars),
            RecordText::WordsText(&season.w[s], kLastNameChars), season[s + kTeamOffset]};
}

// Scans the whole table and keeps the last row in use, so empty rows in between do no harm. With
// no game, found stays false and both teams -1.
BowlGame BowlGameOf(const SeasonHistoryRecord& season) {
    int last = -1;
    for (int r = 0; r < SeasonHistoryRecord::kGameRows; ++r)
        if (season.GameRow(r, 0) > 0) last = r;
    BowlGame game;
    if (last < 0) return game;
    const int firstPoints = season.GameRow(last, 1), first = season.GameRow(last, 2);
    const int secondPoints = season.GameRow(last, 3), second = season.GameRow(last, 4);
    game.found = true;
    const bool firstWon = firstPoints > secondPoints;
    game.winner = firstWon ? first : second;
    game.winnerPoints = firstWon ? firstPoints : secondPoints;
    game.loser = firstWon ? second : first;
    game.loserPoints = firstWon ? secondPoints : firstPoints;
    return game;
}

}  // namespace AwardFamily
