#pragma once
// How the record books, the award lists and the league reports write their figures, beside
// the statistics screens' own (StatText.h): values with one thousands comma, names kept one
// character a word, winning shares in thousandths, the change of a figure from one season to
// the next as a trend, and a stadium's share of seats filled. Divisions are whole-number
// divisions; a share whose divisor is not above 0 is 0.
#include <cstdint>
#include <string>

namespace RecordText {

// Values above 999 get one comma: 999 "999", 1000 "1,000", 1005 "1,005", 12040 "12,040".
std::string Thousands(int value);

// A name stored one character a word (in the low byte), up to the first 0 or `count` words.
std::string WordsText(const int32_t* words, int count);

// Regular-season share in thousandths, truncated: (wins x 1000 + ties x 500) / games; 0 when
// there is neither a win nor a tie.
int SeasonShare(int wins, int losses, int ties);
// Playoff share in thousandths, truncated: wins x 1000 / games; 0 without a win.
int PlayoffShare(int wins, int losses);
// Head-to-head share in thousandths, rounded to the nearest: a tie counts half a win; 0
// without a game.
int RoundedShare(int wins, int losses, int ties);

// The change of a figure from the season before: "+9%" or "-8%", the per cent of the earlier
// figure truncated (0 when that figure is not above 0), and the sort key (+d or -d).
struct Trend {
    std::string text;
    int key = 0;
};
Trend TrendOf(int64_t now, int64_t before);

// Attendance as a share of the seats, in tenths of a per cent (0 without seats), and its text
// without a per cent sign: 954 "95.4".
int CapacityTenths(int attendance, int seats);
std::string CapacityText(int tenths);

}  // namespace RecordText
