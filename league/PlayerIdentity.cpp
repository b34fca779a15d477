// A new person's identity: body, name ids from the name libraries, college,
// birthday, home state and home town.
#include "league/LeagueLogic.h"

#include <algorithm>

namespace {

// Mean height and weight by position 1-27 and by position group 1-16.
constexpr int kPositionHeight[28] = {0,  74, 71, 72, 76, 72, 72, 77, 76, 75, 75, 77, 74, 72,
                                     76, 75, 75, 75, 76, 74, 73, 73, 73, 73, 71, 71, 72, 72};
constexpr int kPositionWeight[28] = {0,   218, 215, 241, 254, 196, 195, 312, 309, 291, 312, 316, 211, 201,
                                     271, 300, 293, 299, 272, 241, 242, 245, 246, 235, 189, 191, 204, 204};
constexpr int kGroupHeight[17] = {0, 74, 71, 72, 76, 72, 74, 76, 77, 74, 72, 76, 75, 73, 74, 71, 72};
constexpr int kGroupWeight[17] = {0, 218, 215, 241, 254, 196, 291, 311, 315, 211, 201, 271, 298, 242, 237, 189, 204};

// A nonzero byPosition reads index as a position code, zero as a group; an index outside its table
// still gets a body, 73 inches and 240 pounds.
void MeanBody(int index, int byPosition, int* height, int* weight) {
    if (byPosition != 0 && index >= 1 && index <= 27) {
        *height = kPositionHeight[index];
        *weight = kPositionWeight[index];
    } else if (byPosition == 0 && index >= 1 && index <= 16) {
        *height = kGroupHeight[index];
        *weight = kGroupWeight[index];
    } else {
        *height = 73;
        *weight = 240;
    }
}

// College bands of the common draw: first id and number of ids.
struct CollegeBand {
    // upTo is the highest second draw (0-999) still in the band. The first match wins, so entries
    // must stay in rising order and the last must reach 999.
    int upTo, first, count;
};
// Together the bands cover ids 1-114; a draw of 300 passes 117 and 261, stops at 385 and picks
// from 21-32.
constexpr CollegeBand kCollegeBands[13] = {
    {117, 1, 9},   {261, 10, 11}, {385, 21, 12}, {477, 33, 8},  {488, 41, 6},  {515, 54, 12}, {668, 66, 10},
    {749, 88, 16}, {791, 47, 7},  {945, 76, 12}, {966, 104, 6}, {987, 110, 1}, {999, 111, 4},
};

}  // namespace

int CLeagueLogic::RandomHeight(int index, int byPosition) {
    int h, w;
    MeanBody(index, byPosition, &h, &w);
    // The bounds are cut to whole inches: a mean of 74 gives 69 and 78.
    return RandomTriangular(static_cast<int>(h * 0.94), static_cast<int>(h * 1.06));
}

// Needs the height already drawn for the same index and byPosition, since it is compared with that
// mean. For a mean of 218 pounds, a shorter man's bounds are 189 and 220, a taller man's 215 and
// 250.
int CLeagueLogic::RandomWeight(int index, int byPosition, int height) {
    int h, w;
    MeanBody(index, byPosition, &h, &w);
    double lo = 0.94, hi = 1.06;
    if (height < h) lo = 0.87, hi = 1.01;
    else if (height > h) lo = 0.99, hi = 1.15;
    return RandomTriangular(static_cast<int>(w * lo), static_cast<int>(w * hi));
}

int CLeagueLogic::RandomLastName() {
    const int first = m_nLastNameCount[0];
    const int second = m_nLastNameCount[1];
    const int r = RandomRange(0, 999);
    // An empty list hands its share to the other one; with both empty the id is 1.
    if ((r < 594 || second < 1) && first >= 1) return RandomRange(1, first);
    if (second < 1) return 1;
    // Id 9999 of the last-name library holds the second list's count.
    int id;
    do {
        id = RandomRange(1001, 1000 + second);
    } while (id == 9999);
    return id;
}

int CLeagueLogic::RandomFirstName(int kind) {
    const int* count = m_nFirstNameCount;
    const int r = RandomRange(0, 1999);
    // When the list for kind 2 is empty, the same draw falls through to the common list at the
    // end.
    if (kind == 2 && r < 38 && count[3] >= 1) return RandomRange(3001, 3000 + count[3]);
    if (r == 1997 || r == 1998) {
        if (count[2] >= 1) return RandomRange(2001, 2000 + count[2]);
    } else if (r == 1999) {
        if (count[1] >= 1) return RandomRange(1001, 1000 + count[1]);
    }
    return count[0] >= 1 ? RandomRange(1, count[0]) : 1;
}

int CLeagueLogic::RandomCollege() {
    const int r1 = RandomRange(0, 999);
    const int r2 = RandomRange(0, 999);
    if (r1 < 832) {
        for (const CollegeBand& band : kCollegeBands) {
            if (r2 <= band.upTo) return band.first + RandomRange(0, band.count - 1);
        }
    }
    // The first draw also picks the id block here: 832-936 gives 115-236, 937-989 gives 252-399,
    // 990-998 gives 400-615 and 999 gives 616-688.
    if (r1 <= 936) return 115 + RandomRange(0, 121);
    if (r1 <= 989) return 252 + RandomRange(0, 147);
    if (r1 <= 998) return 400 + RandomRange(0, 215);
    return 616 + RandomRange(0, 72);
}

int CLeagueLogic::RandomBirthday(int birthYear) {
    const int month = RandomRange(1, 12);
    int day;
    // Only the day is drawn again, so a short month is not made rarer by its rejected days.
    for (;;) {
        day = RandomRange(1, 31);
        if (month == 2) {
            if (day <= 28 || (day == 29 && IsLeapYear(birthYear))) break;
        } else if (month == 4 || month == 6 || month == 9 || month == 11) {
            if (day <= 30) break;
        } else {
            break;
        }
    }
    return month * 100 + day;
}

int CLeagueLogic::RandomHomeState() {
    const int r = RandomRange(0, 999);
    for (int s = 0; s < StateRecord::kStates; ++s) {
        // Shares are running totals and must rise from state to state; the first one above the
        // draw wins.
        if (m_pStates[s].CumulativeShare() > r) return s + 1;
    }
    return 1;
}

int CLeagueLogic::RandomHomeTown(int state) {
    if (state < 1 || state > StateRecord::kStates) return 0;
    const StateRecord& s = m_pStates[state - 1];
    const int c1 = std::max(0, s.TownRange(0, 1));
    const int c2 = std::max(0, s.TownRange(1, 1));
    const int c3 = std::max(0, s.TownRange(2, 1));
    // A town of the first range weighs 10, of the second 4, of the third 1. With 2, 3 and 5 towns
    // the total is 37: draws below 20 take the first range, 20-31 the second, the rest the third.
    const int total = 10 * c1 + 4 * c2 + c3;
    if (total < 1) return 0;
    const int r = RandomRange(1, total);
    int range = r < 10 * c1 ? 0 : (r < 10 * c1 + 4 * c2 ? 1 : 2);
    // The top draw lands in the third range even when it is empty; take the
    // last range that has towns instead of an id outside every range.
    const int counts[3] = {c1, c2, c3};
    while (range > 0 && counts[range] == 0) --range;
    const int first = s.TownRange(range, 0);
    return RandomRange(first, first + counts[range] - 1);
}
