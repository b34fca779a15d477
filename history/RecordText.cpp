/*
 * Turns raw figures into the short texts and whole-number shares that reports show and sort by.
 * The functions share no state, and those that divide test the divisor first and multiply in 64
 * bits.
 */
#include "history/RecordText.h"

namespace RecordText {

std::string Thousands(int value) {
    // Negative values leave here too, without a comma.
    if (value <= 999) return std::to_string(value);
    std::string low = std::to_string(value % 1000);
    // The remainder loses its leading zeros as a number, so they are put back: 1005 leaves "5",
    // which becomes "005".
    low.insert(0, 3 - low.size(), '0');
    return std::to_string(value / 1000) + "," + low;
}

std::string WordsText(const int32_t* words, int count) {
    std::string text;
    for (int k = 0; k < count && words[k] != 0; ++k) text += static_cast<char>(words[k] & 0xFF);
    return text;
}

int SeasonShare(int wins, int losses, int ties) {
    const int64_t games = static_cast<int64_t>(wins) + losses + ties;
    if ((wins == 0 && ties == 0) || games <= 0) return 0;
    return static_cast<int>((static_cast<int64_t>(wins) * 1000 + static_cast<int64_t>(ties) * 500) / games);
}

int PlayoffShare(int wins, int losses) {
    const int64_t games = static_cast<int64_t>(wins) + losses;
    if (wins == 0 || games <= 0) return 0;
    return static_cast<int>(static_cast<int64_t>(wins) * 1000 / games);
}

int RoundedShare(int wins, int losses, int ties) {
    const int64_t games = static_cast<int64_t>(wins) + losses + ties;
    if (games <= 0) return 0;
    const int64_t tenThousandths = (static_cast<int64_t>(wins) * 10000 + static_cast<int64_t>(ties) * 5000) / games;
    // Adding 5 before dropping the last digit rounds to the nearest: 2 wins and 1 loss give 6666,
    // then 667.
    return static_cast<int>((tenThousandths + 5) / 10);
}

Trend TrendOf(int64_t now, int64_t before) {
    const bool fell = now < before;
    const int64_t change = fell ? before - now : now - before;
    const int d = before > 0 ? static_cast<int>(change * 100 / before) : 0;
    // The sign comes from the comparison, not from d, so an unchanged figure reads "+0%".
    return {(fell ? "-" : "+") + std::to_string(d) + "%", fell ? -d : d};
}

int CapacityTenths(int attendance, int seats) {
    return seats > 0 ? static_cast<int>(static_cast<int64_t>(attendance) * 1000 / seats) : 0;
}

std::string CapacityText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

}  // namespace RecordText
