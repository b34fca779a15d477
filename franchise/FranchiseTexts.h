#pragma once
// The texts the franchise screens share: counts of hundreds of seats, money in millions and
// ticket prices, the words of conditions, support and stadium types, the city data as the city
// screens show them, percentiles with their class words, the team labels of the lists, and the
// reading of a number typed into an edit (the stadium proposal and the ticket prices).
#include <string>

#include "league/LeagueBlocks.h"

// ---- numbers ----
// Hundreds of seats: 654 -> "65,400", 5 -> "500", 0 -> "0".
std::string SeatCountText(int hundreds);
// Millions of dollars: 12 -> "$12,000,000", 1500 -> "$1,500,000,000", 0 -> "$0".
std::string MillionsText(int millions);
// A ticket price in dollars ("$12,500"); a box price is in thousands and adds ",000" when
// positive (150 -> "$150,000").
std::string PriceText(int value, bool thousands);

// ---- words ----
// 0-5: "Poor" to "Excellent" ("" outside).
const char* ConditionWord(int condition);
// Public support 0-100: "None" below 10 up to "Excellent" above 90.
const char* PublicSupportWord(int support);
// Stadium types 0-3 as the ticket screen names them ("" outside).
const char* StadiumTypeName(int type);
// Regions 0-8; the city screen calls region 8 "West Coast", the rankings "Pacific Coast".
const char* RegionName(int region, bool westCoast);

// ---- city data ----
// "72nd percentile".
std::string PercentileText(int value);
// "High (72nd percentile)": Very Low below 20, Low, Medium, High, Very High from 80.
std::string PercentileClassText(int value);
std::string PopulationText(int population);  // units of 10,000: 305 -> "3,050,000"
std::string GrowthText(int growth);  // 100 + tenths of a percent: 95 -> "-0.5%"
std::string IncomeText(int income);  // $100: 456 -> "$45,600"
std::string PovertyText(int poverty);  // tenths of a percent: 123 -> "12.3%"
// The trend-setting rating of a city rescaled 0-100 between the league's extremes (0 when
// every city shares it).
int RescaledTrend(const CityRecord* cities, int count, int city);

// ---- teams ----
// A team's label: its home city's name, and for every other team of the first `teams` whose
// home city has the same name, a blank and the first letter of this team's own nickname; at
// most 40 characters.
std::string TeamLabel(const LeagueBlocks& blocks, const int cities[32], const char nicknames[32][30], int teams,
                      int team);
// The name of city c, "" for a city the table does not hold.
std::string CityNameOf(const LeagueBlocks& blocks, int city);

// ---- typed numbers ----
// A number typed into an edit (at most its first 19 characters are read): "$" only as the
// first character, "," skipped, digits collected; anything else refuses it.
struct TypedNumber {
    enum Result { kOk, kMisplacedDollar, kBadCharacter };
    Result result = kOk;
    long long value = 0;  // kept below 10^15
    int digits = 0;
};
TypedNumber ReadTypedNumber(const std::string& text);
