// Overall ratings, personality, zodiac and second signs, and the calendar
// helpers they need.
#include "league/OverallRating.h"

#include "league/LeagueLogic.h"

#include <algorithm>

namespace {

// One weighted value of a position's overall rating. The percents of each row below add up to 100,
// and OverallRating counts on that when it divides by 100, so a change to one weight needs a
// matching change in its row.
struct Weight {
    int word;  // 0-12 quarterback word, 95-131 player word
    int percent;
};

// Rows: 0-2 quarterback styles 1-3, then groups 2-16.
const Weight kQb1[] = {{0, 5},  {1, 7},  {2, 9},  {3, 8},  {4, 6},  {5, 9},   {7, 14}, {8, 17},
                       {10, 5}, {11, 5}, {12, 3}, {95, 2}, {98, 3}, {100, 3}, {110, 4}};
const Weight kQb2[] = {{0, 7},  {1, 9},  {2, 9},  {3, 8},  {4, 6},  {5, 9},  {7, 16},
                       {8, 18}, {10, 4}, {11, 5}, {12, 3}, {95, 1}, {98, 2}, {110, 3}};
const Weight kQb3[] = {{0, 5},  {1, 7},  {2, 10}, {3, 9},  {4, 8},  {5, 8},  {7, 14},
                       {8, 20}, {10, 5}, {11, 5}, {12, 3}, {95, 1}, {98, 1}, {110, 4}};
const Weight kRb[] = {{95, 9},  {96, 8},  {97, 8},  {98, 19}, {99, 1},  {100, 8}, {101, 5}, {102, 3},  {103, 5},
                      {104, 2}, {105, 1}, {106, 1}, {107, 1}, {108, 2}, {109, 2}, {110, 9}, {130, 15}, {131, 1}};
const Weight kFb[] = {{95, 2},  {96, 12}, {97, 9},  {98, 7},   {100, 3},  {101, 6}, {102, 2}, {103, 7}, {104, 4},
                      {106, 1}, {107, 1}, {110, 7}, {111, 18}, {112, 10}, {113, 4}, {130, 5}, {131, 2}};
const Weight kTe[] = {{101, 11}, {102, 5},  {103, 15}, {104, 11}, {105, 2}, {106, 5}, {107, 5},
                      {110, 4},  {111, 15}, {112, 13}, {113, 7},  {130, 5}, {131, 2}};
const Weight kWr[] = {{101, 13}, {102, 13}, {103, 19}, {104, 11}, {105, 9}, {106, 6}, {107, 6},
                      {108, 5},  {109, 5},  {110, 5},  {111, 1},  {112, 1}, {130, 5}, {131, 1}};
const Weight kC[] = {{111, 38}, {112, 36}, {113, 17}, {130, 9}};
const Weight kG[] = {{111, 37}, {112, 36}, {113, 19}, {130, 8}};
const Weight kT[] = {{111, 33}, {112, 42}, {113, 17}, {130, 8}};
const Weight kP[] = {{114, 55}, {115, 27}, {116, 18}};
const Weight kK[] = {{117, 8}, {118, 6}, {119, 54}, {120, 32}};
const Weight kDe[] = {{121, 31}, {122, 23}, {126, 22}, {127, 6}, {128, 10}, {130, 8}};
const Weight kDt[] = {{121, 35}, {122, 16}, {126, 25}, {127, 6}, {128, 9}, {130, 9}};
const Weight kIlb[] = {{121, 25}, {122, 10}, {123, 9}, {124, 11}, {125, 4}, {126, 9},
                       {127, 11}, {128, 9},  {129, 3}, {130, 4},  {131, 5}};
const Weight kOlb[] = {{121, 23}, {122, 12}, {123, 10}, {124, 11}, {125, 5}, {126, 10},
                       {127, 9},  {128, 8},  {129, 3},  {130, 4},  {131, 5}};
const Weight kCb[] = {{108, 2}, {109, 2}, {121, 15}, {123, 25}, {124, 16}, {125, 13},
                      {127, 7}, {128, 4}, {129, 9},  {130, 4},  {131, 3}};
const Weight kS[] = {{108, 1},  {109, 1}, {121, 24}, {123, 11}, {124, 16}, {125, 8},
                     {127, 13}, {128, 6}, {129, 12}, {130, 4},  {131, 4}};

struct Row {
    const Weight* weights;
    int count;
};
// Takes the count from the array's type, so a row can gain or lose entries with no number to
// update.
template <int N>
constexpr Row R(const Weight (&w)[N]) {
    return {w, N};
}
// The order matters: Weights looks for quarterback styles 1-3 in rows 0-2 and for group g in row g
// + 1, so group 16 is row 17.
const Row kRows[18] = {R(kQb1), R(kQb2), R(kQb3), R(kRb), R(kFb), R(kTe),  R(kWr),  R(kC),  R(kG),
                       R(kT),   R(kP),   R(kK),   R(kDe), R(kDt), R(kIlb), R(kOlb), R(kCb), R(kS)};

// Spreads the short rows out to one weight per value index, with 0 for values a row does not name.
// devClass says how far missing position experience holds a value back: 0 mildly, 1 strongly, 2
// not at all.
struct Table {
    int weights[18][OverallTable::kValues] = {};
    int devClass[OverallTable::kValues] = {};
    Table() {
        for (int r = 0; r < 18; ++r)
            for (int i = 0; i < kRows[r].count; ++i)
                weights[r][OverallTable::ValueIndex(kRows[r].weights[i].word)] = kRows[r].weights[i].percent;
        const int class0[] = {5, 9, 97, 98, 99, 102, 104, 106, 108, 109, 114, 115, 117, 118, 120, 125, 129, 130, 131};
        const int class2[] = {6, 10, 95, 96, 100, 105, 113, 126, 128};
        // Class 1 is the default and must be filled in before the two lists override it.
        for (int& c : devClass) c = 1;
        for (int w : class0) devClass[OverallTable::ValueIndex(w)] = 0;
        for (int w : class2) devClass[OverallTable::ValueIndex(w)] = 2;
    }
};

// Built on the first call and kept for the rest of the run, so the pointers Weights hands out stay
// valid.
const Table& TheTable() {
    static const Table table;
    return table;
}

}  // namespace

// Gives null for a group outside 1-16 and for a quarterback style outside 1-3; the other groups
// ignore the style.
const int* OverallTable::Weights(int group, int qbStyle) {
    if (group == 1) return qbStyle >= 1 && qbStyle <= 3 ? TheTable().weights[qbStyle - 1] : nullptr;
    if (group < 2 || group > 16) return nullptr;
    return TheTable().weights[group + 1];
}

// An index out of range gets class 2, the one without a discount.
int OverallTable::DevelopmentClass(int value) { return value >= 0 && value < kValues ? TheTable().devClass[value] : 2; }

// Low indices are read from the quarterback record, the rest from the player record. A low index
// gives 0 unless the player is in the quarterback group and his quarterback index is within the
// count.
int CLeagueLogic::RatedValue(int player, int value) const {
    const PlayerRecord& p = m_pPlayers[player];
    int v = 0;
    if (value < OverallTable::kFirstAttributeValue) {
        const int qb = p.QuarterbackIndex();
        if (p.PositionGroup() != kGroupQB || qb < 0 || m_pCounts == nullptr || qb >= m_pCounts->Quarterbacks())
            return 0;
        v = m_pQuarterbacks[qb][value];
    } else {
        v = p[OverallTable::AttributeOf(value)];
    }
    return v;
}

// Returns 0 when there is no usable quarterback record; for a group 1 player that makes Weights
// return null and the rating fall to 375.
int CLeagueLogic::QuarterbackStyle(int player) const {
    const PlayerRecord& p = m_pPlayers[player];
    const int qb = p.QuarterbackIndex();
    if (qb < 0 || m_pCounts == nullptr || qb >= m_pCounts->Quarterbacks()) return 0;
    return m_pQuarterbacks[qb].Style();
}

// Averages, by weight, how far each value lies above 375 and adds the 375 back at the end. With
// future equal to 1 the values count in full; otherwise classes 0 and 1 are reduced for missing
// position experience.
int CLeagueLogic::OverallRating(int player, int future) const {
    const PlayerRecord& p = m_pPlayers[player];
    const int* weights = OverallTable::Weights(p.PositionGroup(), QuarterbackStyle(player));
    if (weights == nullptr) return 375;
    const int posExp = p.CurrentPositionExperience();
    long long sum = 0;
    for (int i = 0; i < OverallTable::kValues; ++i) {
        if (weights[i] == 0) continue;
        // A value below 375 counts as 375, so it cannot drag the sum under the scale's floor.
        const int value = std::max(0, RatedValue(player, i) - 375);
        if (future == 1) {
            sum += static_cast<long long>(weights[i]) * value;
            continue;
        }
        int d = 100;
        switch (OverallTable::DevelopmentClass(i)) {
        // With position experience 50, class 0 keeps 100 - 20 = 80 percent and class 1 keeps 100 -
        // 37 = 63; with 0 they keep 60 and 25.
        case 0: d = 100 - static_cast<int>((100 - posExp) * 0.4); break;
        case 1: d = 100 - static_cast<int>((100 - posExp) * 0.75); break;
        default: break;
        }
        sum += static_cast<long long>(weights[i]) * value * d / 100;
    }
    return static_cast<int>(sum / 100 + 375);
}

// The date is month x 100 + day: 320 falls before the cusp of 21 and gives sign 12, while 321
// gives 12 % 12 + 1 = 1. A month outside 1-12 gives 0; the day is not checked.
int CLeagueLogic::ZodiacSign(int date) const {
    const int month = date / 100;
    const int day = date % 100;
    // Day on which the month's second sign begins, and the two signs.
    static const int kCusp[13] = {0, 21, 19, 21, 21, 22, 22, 24, 24, 24, 24, 23, 23};
    static const int kFirst[13] = {0, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (month < 1 || month > 12) return 0;
    return day < kCusp[month] ? kFirst[month] : kFirst[month] % 12 + 1;
}

namespace {
const int kDaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // February of a common year

// Days from 1 January 1900 to a date of the Gregorian calendar carried back and forward over
// every year (negative before 1900). A day past the end of its month counts on into the next
// month. Counted by 400-year eras from a year that starts in March, so that the leap day ends
// its year.
long long DaysFrom1900(long long year, int month, int day) {
    if (month <= 2) --year;
    // Rounds down for negative years too: year -1 gives era -1 and year 399 of it, where plain
    // division would give era 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;  // 0-399
    // The fraction yields the month's offset from 1 March: 0 for March, (153 + 2) / 5 = 31 for
    // April, 306 for January.
    const long long dayOfYear = (153LL * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // from 1 March
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long long kDaysTo1900 = 693901;  // 1 March of year 0 to 1 January 1900
    // 1 January 1900 counts as year 1899, so era 4, year 299, day 306: 584388 + 109513 - 693901 =
    // 0.
    return era * 146097 + dayOfEra - kDaysTo1900;
}
}  // namespace

int CLeagueLogic::IsLeapYear(int year) const { return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 1 : 0; }

// Returns only the day; 1 tells the caller that the month has ended, and also answers a month
// outside 1-12.
int CLeagueLogic::NextDayOfMonth(int month, int day, int year) const {
    if (month < 1 || month > 12) return 1;
    if (day + 1 <= kDaysInMonth[month]) return day + 1;
    if (month == 2 && day == 28 && IsLeapYear(year)) return 29;
    return 1;
}

int CLeagueLogic::MoonSign(int birthday, int birthYear, int zodiac) const {
    // The number of days between the birthday and 1 January 1900, as a walk from the earlier
    // date to the later one a day at a time counts them. The walk forward to a date that does
    // not exist (13 March, 30 February, day 0) passes it by and stops on the next 1 January;
    // a walk that starts on a day past its month's end steps to the next month's first day;
    // one that starts outside months 1-12 or days 1-31 takes no step.
    const int month = birthday / 100, day = birthday % 100;
    const bool inRange = month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const int monthDays = !inRange ? 0 : month == 2 && IsLeapYear(birthYear) ? 29 : kDaysInMonth[month];
    long long n;
    if (birthYear >= 1900) {
        // The sum is done in long long so that the highest int year does not overflow.
        n = inRange && day <= monthDays ? DaysFrom1900(birthYear, month, day) : DaysFrom1900(birthYear + 1LL, 1, 1);
    } else if (!inRange) {
        n = 0;
    } else if (day > monthDays) {
        // One step to the first of the next month, then the days from there to 1900; DaysFrom1900
        // carries monthDays + 1 over into that month.
        n = 1 - DaysFrom1900(birthYear, month, monthDays + 1);
    } else {
        n = -DaysFrom1900(birthYear, month, day);
    }
    // The sign advances once every 2.460883 days. For 15 January 1900, n = 14 gives s = 5, and
    // with zodiac 10 the result is 15 % 12 = 3.
    int s = static_cast<int>(static_cast<long long>(n / 2.460883) % 12);
    // Before 1900 the cycle runs backwards: 22 December 1899 has n = 10, so s = 12 - 4 = 8, and
    // zodiac 9 gives 17 % 12 = 5.
    if (birthYear < 1900) s = 12 - s;
    const int result = (s + zodiac) % 12;
    return result == 0 ? 12 : result;
}

// Draws six traits from ranges set by the player's two signs. Sign, SecondSign and Overall must be
// filled in beforehand, because they are read here. Level 1 is the highest range and level 6 the
// lowest; a sign outside 1-12 uses level 0, which adds nothing.
void CLeagueLogic::GeneratePersonality(int player) {
    PlayerRecord& p = m_pPlayers[player];
    // Level 1-6 of each trait (leadership, loyalty, intelligence, wants
    // winner, personality, popularity) by sign 1-12.
    static const int kLevel[6][13] = {
        {0, 4, 5, 3, 6, 2, 2, 1, 3, 5, 4, 1, 6}, {0, 6, 1, 5, 2, 6, 1, 4, 5, 4, 3, 3, 2},
        {0, 2, 6, 1, 5, 5, 4, 3, 1, 3, 2, 6, 4}, {0, 3, 2, 4, 3, 1, 6, 5, 6, 2, 5, 4, 1},
        {0, 1, 3, 2, 4, 4, 3, 6, 2, 1, 6, 5, 5}, {0, 5, 4, 6, 1, 3, 5, 2, 4, 6, 1, 2, 3},
    };
    static const int kBaseLow[7] = {0, 75, 60, 45, 25, 10, 0};
    static const int kBaseHigh[7] = {0, 100, 90, 75, 55, 40, 25};
    static const int kShiftLow[7] = {0, 15, 10, 5, -10, -15, -25};
    static const int kShiftHigh[7] = {0, 25, 15, 10, -5, -10, -15};
    static const int kWord[6] = {PlayerRecord::kLeadership,          PlayerRecord::kLoyalty,
                                 PlayerRecord::kIntelligence,        PlayerRecord::kWantsWinner,
                                 PlayerRecord::kPersonalityStrength, PlayerRecord::kPopularity};
    const int zodiac = p.Sign() >= 1 && p.Sign() <= 12 ? p.Sign() : 0;
    const int second = p.SecondSign() >= 1 && p.SecondSign() <= 12 ? p.SecondSign() : 0;
    for (int i = 0; i < 6; ++i) {
        const int a = zodiac ? kLevel[i][zodiac] : 0;
        const int b = second ? kLevel[i][second] : 0;
        // The first sign sets the range and the second shifts it. For loyalty with signs 1 and 2,
        // levels 6 and 1 give 0 + 15 to 25 + 25, so 15-50.
        int low = kBaseLow[a] + kShiftLow[b];
        int high = kBaseHigh[a] + kShiftHigh[b];
        // Leadership and personality strength get a much wider range, so the signs only lean on
        // them; the clamp below brings the ends back to 0-100.
        if (i == 0 || i == 4) {
            low -= 60;
            high += 60;
        }
        low = std::clamp(low, 0, 100);
        high = std::clamp(high, 0, 100);
        int v = RandomRange(low, high);
        // Popularity also follows the overall tier: the draw is squeezed into 0-80 for tier 0, up
        // to 90 from 20 for tiers 1-2, 30-95 for tiers 3-5 and 50-100 above.
        if (i == 5) {
            const int tier = p.Overall();
            if (tier == 0) v = 80 * v / 100;
            else if (tier <= 2) v = 20 + 70 * v / 100;
            else if (tier <= 5) v = 30 + 65 * v / 100;
            else v = 50 + 50 * v / 100;
        }
        p[kWord[i]] = v;
    }
}

// Places Hidden(1) within a range around 100 that narrows as experience grows: 60-140 in year 1,
// 79-120 in year 3, 97-103 from year 11. Group 1 gets a wider range and groups 2, 3, 4, 9 and 10 a
// narrower one until then.
int CLeagueLogic::ExperienceScaledValue(int player) const {
    const PlayerRecord& p = m_pPlayers[player];
    const int e = p.Experience();
    const int g = p.PositionGroup();
    int lo, hi;
    if (e <= 0) {
        lo = hi = 0;
    } else if (e == 1) {
        lo = 60, hi = 140;
    } else if (e == 2) {
        lo = 70, hi = 130;
    } else if (e <= 5) {
        lo = 67 + 4 * e, hi = 132 - 4 * e;
    } else if (e <= 10) {
        lo = 77 + 2 * e, hi = 124 - 2 * e;
    } else {
        lo = 97, hi = 103;
    }
    if (e < 11) {
        if (g == 1) {
            const int widen = e < 5 ? 5 : 2;
            lo -= widen;
            hi += widen;
        } else if (g == 2 || g == 3 || g == 4 || g == 9 || g == 10) {
            const int narrow = e < 5 ? 3 : (e < 9 ? 2 : 0);
            lo += narrow;
            hi -= narrow;
        }
    }
    // Keeps the range at least 98-102, so hi - lo is never 0 in the division below.
    lo = std::min(lo, 98);
    hi = std::max(hi, 102);
    // Since 359559 = 207 x 1737, Hidden(1) from -7 to 200 runs roughly from lo to hi. With 60-140
    // and Hidden(1) = 100: 359559 / 80 = 4494, 107 x 1737 / 4494 = 41, result 101.
    return (p.Hidden(1) + 7) * 1737 / std::max(359559 / (hi - lo), 1000) + lo;
}
