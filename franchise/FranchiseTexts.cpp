// The franchise screens' shared texts.
#include "franchise/FranchiseTexts.h"

#include <algorithm>

#include "franchise/SeasonTickets.h"
#include "league/OrdinalText.h"

namespace {

// Whole numbers with comma thousands separators.
std::string Grouped(long long value) {
    // The sign is set aside so that the comma count below sees digits only: -1234567 becomes
    // "-1,234,567".
    const bool negative = value < 0;
    const std::string digits = std::to_string(negative ? -value : value);
    std::string text = negative ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: in "12345"
        // that is before the 3, giving "12,345". The i > 0 test stops "123456" from starting with
        // a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string Padded3(int value) {
    std::string text = std::to_string(value);
    while (text.size() < 3) text = "0" + text;
    return text;
}

// v / 1000, "," and v mod 1000 in three digits when v exceeds 999, else v.
std::string Thousands(int value) {
    // The remainder needs its leading zeros: 12005 splits into 12 and 5 and must read "12,005",
    // not "12,5".
    if (value > 999) return std::to_string(value / 1000) + "," + Padded3(value % 1000);
    return std::to_string(value);
}

// The sign is written separately because integer division would lose it: -5 / 10 is 0, yet the
// text must be "-0.5".
std::string Tenths(int value) {
    const int a = value < 0 ? -value : value;
    return std::string(value < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

}  // namespace

std::string SeatCountText(int hundreds) { return HundredsText(hundreds, "0"); }

std::string MillionsText(int millions) { return "$" + Thousands(millions) + (millions > 0 ? ",000,000" : ""); }

std::string PriceText(int value, bool thousands) {
    return "$" + Thousands(value) + (thousands && value > 0 ? ",000" : "");
}

const char* ConditionWord(int condition) {
    static const char* const kWords[6] = {"Poor", "Fair", "Average", "Good", "Very Good", "Excellent"};
    return condition >= 0 && condition < 6 ? kWords[condition] : "";
}

// The tests run upwards, so each relies on the ones before it having failed: 57 is "Average", 58
// is "Good". The last bound is inclusive, so 90 is still "Very Good".
const char* PublicSupportWord(int support) {
    if (support < 10) return "None";
    if (support < 25) return "Poor";
    if (support < 43) return "Fair";
    if (support < 58) return "Average";
    if (support < 74) return "Good";
    if (support <= 90) return "Very Good";
    return "Excellent";
}

const char* StadiumTypeName(int type) {
    static const char* const kTypes[4] = {"Outdoor/Natural Grass", "Outdoor/Artificial Turf", "Dome/Artificial Turf",
                                          "Retractable Roof/Grass"};
    return type >= 0 && type < 4 ? kTypes[type] : "";
}

const char* RegionName(int region, bool westCoast) {
    static const char* const kRegions[9] = {"Northeast", "Atlantic",  "South",     "Great Lakes",  "Plains",
                                            "Mountain",  "Southwest", "Northwest", "Pacific Coast"};
    if (region == 8 && westCoast) return "West Coast";
    return region >= 0 && region < 9 ? kRegions[region] : "";
}

std::string PercentileText(int value) { return OrdinalText(value) + " percentile"; }

std::string PercentileClassText(int value) {
    const char* word = value < 20 ? "Very Low ("
        : value < 40              ? "Low ("
        : value < 60              ? "Medium ("
        : value < 80              ? "High ("
                                  : "Very High (";
    return word + PercentileText(value) + ")";
}

// The 1LL widens the product before it is formed; in a 32-bit int it would overflow from 214,749
// units on.
std::string PopulationText(int population) { return Grouped(1LL * population * 10000); }

std::string GrowthText(int growth) { return Tenths(growth - 100) + "%"; }

std::string IncomeText(int income) { return "$" + Grouped(1LL * income * 100); }

std::string PovertyText(int poverty) { return Tenths(poverty) + "%"; }

// Places the city between the lowest and highest rating, fraction dropped: with extremes 20 and
// 70, a rating of 45 gives 25 * 100 / 50 = 50.
int RescaledTrend(const CityRecord* cities, int count, int city) {
    int hi = -999999, lo = 999999;
    for (int c = 0; c < count; ++c) {
        hi = std::max(hi, static_cast<int>(cities[c].Trend()));
        lo = std::min(lo, static_cast<int>(cities[c].Trend()));
    }
    const int range = hi - lo;
    // Equal ratings would divide by zero. With no cities the starting extremes leave a range other
    // than 0, and the city test is what returns 0.
    if (range == 0 || city < 0 || city >= count) return 0;
    return static_cast<int>((1LL * cities[city].Trend() - lo) * 100 / range);
}

std::string CityNameOf(const LeagueBlocks& blocks, int city) {
    return city >= 0 && static_cast<size_t>(city) < blocks.cityNames.size()
        ? blocks.cityNames[static_cast<size_t>(city)].c_str()
        : "";
}

std::string TeamLabel(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int teams,
                      int team) {
    if (team < 0 || team >= 32) return "";
    const std::string own = CityNameOf(blocks, cities[team]);
    std::string label = own;
    // The city names are compared, not the indexes, so two different cities with the same name
    // also bring in the nickname's letter. An empty nickname adds nothing.
    for (int other = 0; other < std::min(teams, 32); ++other)
        if (other != team && CityNameOf(blocks, cities[other]) == own && nicknames[team][0])
            label += std::string(" ") + nicknames[team][0];
    return label.substr(0, 40);
}

// Reads "$1,250" as value 1250 with 4 digits. Empty text, or just "$", ends as kOk with no digits,
// so a caller must look at digits to tell it from a typed 0. After a refusal, value and digits
// hold what was read before the bad character.
TypedNumber ReadTypedNumber(const std::string& text) {
    TypedNumber n;
    const size_t length = std::min<size_t>(text.size(), 19);
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '$') {
            if (i == 0) continue;
            n.result = TypedNumber::kMisplacedDollar;
            return n;
        }
        if (c == ',') continue;
        if (c < '0' || c > '9') {
            n.result = TypedNumber::kBadCharacter;
            return n;
        }
        ++n.digits;
        // Capping after every digit keeps the next multiplication by ten far inside the range of
        // long long, even for 19 digits.
        n.value = std::min(n.value * 10 + (c - '0'), 999999999999999LL);
    }
    return n;
}
