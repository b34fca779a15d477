// The columns of the statistics pages and the writing of their cells. Quotients are taken
// only over a divisor above 0 (else 0) and truncate toward zero.
#include "roster/StatisticsPages.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Line = PlayerSeasonLine;

// A quotient that truncates toward zero, 0 over a divisor that is not above 0.
long long Over(long long numerator, long long divisor) { return divisor > 0 ? numerator / divisor : 0; }

std::string N(const Line& s, int stat) { return std::to_string(s.Stat(stat)); }
// Takes a value already scaled to tenths; the narrowing to int happens after the division, so the
// large intermediate products stay in 64 bits.
std::string Tenths(long long v) { return OneDecimal(static_cast<int>(v)); }

// Widths of each page out of its total (the first entry).
constexpr StatColumn kPassing[] = {{"Year", 60}, {"Team", 45}, {"GP", 30},    {"GS", 30},    {"Att", 36},
                                   {"Cmp", 36},  {"Pct", 39},  {"Yards", 42}, {"Avg", 39},   {"Lg", 25},
                                   {"TD", 30},   {"Int", 30},  {"Sck", 32},   {"Yards", 42}, {"Rate", 39}};
// The order here must match the cell function of the page: "Year" and "Team" come from the row,
// and the seven remaining columns pair by position with the seven cells of RushingCells.
constexpr StatColumn kRushing[] = {{"Year", 60},  {"Team", 60}, {"GP", 40}, {"GS", 40}, {"Att", 50},
                                   {"Yards", 50}, {"Avg", 50},  {"Lg", 40}, {"TD", 40}};
constexpr StatColumn kReceiving[] = {{"Year", 60}, {"Team", 45},  {"GP", 30},   {"GS", 30},  {"Targ", 41},
                                     {"Ctch", 41}, {"Yards", 45}, {"Avg", 42},  {"YAC", 35}, {"Lg", 30},
                                     {"TD", 34},   {"Drop", 35},  {"PPly", 45}, {"TPct", 42}};
constexpr StatColumn kReturns[] = {{"Year", 60}, {"Team", 50}, {"GP", 30}, {"GS", 30},    {"PR", 36},  {"Yards", 42},
                                   {"Avg", 39},  {"TD", 30},   {"KR", 36}, {"Yards", 42}, {"Avg", 39}, {"TD", 30}};
constexpr StatColumn kKicking[] = {{"Year", 60},  {"Team", 50}, {"GP", 30},  {"GS", 30},  {"FG", 36},
                                   {"FGA", 36},   {"Lg", 25},   {"PAT", 36}, {"Att", 36}, {"Punt", 36},
                                   {"Yards", 42}, {"Avg", 39},  {"Lg", 25},  {"In20", 36}};
constexpr StatColumn kDefense[] = {{"Year", 60}, {"Team", 45},  {"GP", 30},   {"GS", 30},   {"Tckl", 36},
                                   {"Asst", 36}, {"Sack", 42},  {"Blkd", 36}, {"Hurr", 36}, {"RPly", 42},
                                   {"PPly", 42}, {"PRPct", 48}, {"TkPct", 48}};
constexpr StatColumn kPassCover[] = {{"Year", 60}, {"Team", 50}, {"GP", 30},   {"GS", 30},   {"Ints", 36}, {"IRYd", 36},
                                     {"TD", 30},   {"Defn", 36}, {"Caug", 36}, {"PPly", 42}, {"PDPct", 48}};
constexpr StatColumn kBlocking[] = {{"Year", 60}, {"Team", 45}, {"GP", 30},   {"GS", 30},   {"KRB", 42},  {"KRO", 42},
                                    {"BPct", 42}, {"SkA", 42},  {"PPly", 43}, {"SPct", 46}, {"RPly", 43}, {"OPct", 46}};
constexpr StatColumn kMisc[] = {{"Year", 60}, {"Team", 55}, {"GP", 30},   {"GS", 30},    {"Fumb", 45},
                                {"Rcov", 45}, {"TD", 40},   {"Frcd", 45}, {"Points", 70}};

// Ties a column table to the function that fills it. For a real page, count must be two more than
// the number of cells returned, or headings and values shift against each other.
struct Page {
    const StatColumn* columns;
    int count;
    int widthTotal;
    // The cells after "Year" and "Team".
    std::vector<std::string> (*cells)(const Line&);
};

// For 20 completions and 250 yards on 30 attempts, the percentage is 200000 / 30 = 6666, then 666,
// shown as 66.6; the average is 25000 / 30 = 833, shown as 8.33. The rating needs its own guard:
// with no attempts PasserRating would still grant the full interception term and return 395, shown
// as 39.5.
std::vector<std::string> PassingCells(const Line& s) {
    const int att = s.Stat(kStatPassAttempts);
    return {N(s, kStatGamesPlayed), N(s, kStatGamesStarted), N(s, kStatPassAttempts), N(s, kStatPassCompletions),
            Tenths(Over(s.Stat(kStatPassCompletions) * 10000LL, att) / 10), N(s, kStatPassYards),
            TwoDecimals(static_cast<int>(Over(s.Stat(kStatPassYards) * 100LL, att))), N(s, kStatPassLong),
            N(s, kStatPassTouchdowns), N(s, kStatPassInterceptions), N(s, kStatTimesSacked), N(s, kStatSackYardsLost),
            // Without an attempt the rating is a rate over nothing, shown as 0.0 like the others.
            Tenths(att > 0 ? PasserRating(att, s.Stat(kStatPassCompletions), s.Stat(kStatPassYards),
                                          s.Stat(kStatPassTouchdowns), s.Stat(kStatPassInterceptions))
                           : 0)};
}

// Yards are multiplied by ten before dividing, which keeps one decimal in whole numbers: 100 yards
// on 23 attempts give 1000 / 23 = 43, shown as 4.3. Yards lost keep their sign.
std::vector<std::string> RushingCells(const Line& s) {
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatRushAttempts),
            N(s, kStatRushYards),
            Tenths(Over(s.Stat(kStatRushYards) * 10LL, s.Stat(kStatRushAttempts))),
            N(s, kStatRushLong),
            N(s, kStatRushTouchdowns)};
}

// The average divides by catches, but the last cell divides targets by pass plays: 45 targets in
// 200 plays give 45000 / 200 = 225, shown as 22.5.
std::vector<std::string> ReceivingCells(const Line& s) {
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatTargets),
            N(s, kStatCatches),
            N(s, kStatReceivingYards),
            Tenths(Over(s.Stat(kStatReceivingYards) * 10LL, s.Stat(kStatCatches))),
            N(s, kStatYardsAfterCatch),
            N(s, kStatReceivingLong),
            N(s, kStatReceivingTouchdowns),
            N(s, kStatDrops),
            N(s, kStatPassPlays),
            Tenths(Over(s.Stat(kStatTargets) * 1000LL, s.Stat(kStatPassPlays)))};
}

// Punt and kick returns each use their own count as divisor, so a player with one kind only shows
// 0.0 as the average of the other.
std::vector<std::string> ReturnsCells(const Line& s) {
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatPuntReturns),
            N(s, kStatPuntReturnYards),
            Tenths(Over(s.Stat(kStatPuntReturnYards) * 10LL, s.Stat(kStatPuntReturns))),
            N(s, kStatPuntReturnTouchdowns),
            N(s, kStatKickReturns),
            N(s, kStatKickReturnYards),
            Tenths(Over(s.Stat(kStatKickReturnYards) * 10LL, s.Stat(kStatKickReturns))),
            N(s, kStatKickReturnTouchdowns)};
}

// Field goals and extra points are shown as made and attempted counts without a percentage; the
// punting average is the one derived cell, in tenths of a yard.
std::vector<std::string> KickingCells(const Line& s) {
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatFieldGoalsMade),
            N(s, kStatFieldGoalsAttempted),
            N(s, kStatFieldGoalLong),
            N(s, kStatExtraPointsMade),
            N(s, kStatExtraPointsAttempted),
            N(s, kStatPunts),
            N(s, kStatPuntYards),
            Tenths(Over(s.Stat(kStatPuntYards) * 10LL, s.Stat(kStatPunts))),
            N(s, kStatPuntLong),
            N(s, kStatPuntsInside20)};
}

// Sacks are stored in tenths, so times 100 gives one full sack the same weight of 1000 as a hurry
// or a tackle. With 5 sacks (stored 50), 20 hurries and 400 pass plays, pressure is 5000 + 20000 =
// 25000, and 25000 / 400 = 62 is shown as 6.2.
std::vector<std::string> DefenseCells(const Line& s) {
    const long long sacks = s.Stat(kStatSacks);  // tenths of a sack
    const long long pressure = sacks * 100 + (s.Stat(kStatHurries) + s.Stat(kStatBlockedKicks)) * 1000LL;
    // Tackling is set against run and pass plays together, unlike pressure. The same 5 sacks with
    // 50 tackles and 10 assists make 65000; over 400 pass and 300 run plays that is 92, shown as
    // 9.2.
    const long long tackling = sacks * 100 + (s.Stat(kStatAssists) + s.Stat(kStatTackles)) * 1000LL;
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatTackles),
            N(s, kStatAssists),
            Tenths(sacks),
            N(s, kStatBlockedKicks),
            N(s, kStatHurries),
            N(s, kStatRunPlays),
            N(s, kStatPassPlays),
            Tenths(Over(pressure, s.Stat(kStatPassPlays))),
            Tenths(Over(tackling, static_cast<long long>(s.Stat(kStatPassPlays)) + s.Stat(kStatRunPlays)))};
}

// With 10 passes defended, 2 interceptions and 20 catches allowed, merit is (60 + 22 - 60) * 100 =
// 2200; over 400 plays that is 5, plus 200 gives 205, shown as 20.5. Ten more catches turn merit
// to -800 and the cell to 19.8. Without plays the cell is 0.0, not the bare lift of 20.0.
std::vector<std::string> PassCoverCells(const Line& s) {
    const int plays = s.Stat(kStatPassPlays);
    // Passes defended and interceptions count for the defender, catches against him count
    // against; the rate is lifted by 20.0 so that an average defender reads above 0.
    const long long merit =
        (s.Stat(kStatPassesDefended) * 6LL + s.Stat(kStatInterceptions) * 11LL - s.Stat(kStatCatchesAllowed) * 3LL) *
        100;
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatInterceptions),
            N(s, kStatInterceptionYards),
            N(s, kStatInterceptionTouchdowns),
            N(s, kStatPassesDefended),
            N(s, kStatCatchesAllowed),
            N(s, kStatPassPlays),
            Tenths(plays > 0 ? merit / plays + 200 : 0)};
}

// The three rates have different divisors. 12 key run blocks against 40 in the other count give
// 300, shown as 30.0, while that other count is itself measured against run plays. 3 sacks allowed
// in 450 pass plays give 3000 / 450 = 6, shown as 0.6.
std::vector<std::string> BlockingCells(const Line& s) {
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatKeyRunBlocks),
            N(s, kStatKeyRunBlocksOther),
            Tenths(Over(s.Stat(kStatKeyRunBlocks) * 1000LL, s.Stat(kStatKeyRunBlocksOther))),
            N(s, kStatSacksAllowed),
            N(s, kStatPassPlays),
            Tenths(Over(s.Stat(kStatSacksAllowed) * 1000LL, s.Stat(kStatPassPlays))),
            N(s, kStatRunPlays),
            Tenths(Over(s.Stat(kStatKeyRunBlocksOther) * 1000LL, s.Stat(kStatRunPlays)))};
}

// Nothing is derived on this page, so no divisor needs guarding; the points are taken as stored,
// not worked out from the touchdowns.
std::vector<std::string> MiscCells(const Line& s) {
    return {N(s, kStatGamesPlayed),
            N(s, kStatGamesStarted),
            N(s, kStatFumbles),
            N(s, kStatFumbleRecoveries),
            N(s, kStatFumbleReturnTouchdowns),
            N(s, kStatForcedFumbles),
            N(s, kStatPoints)};
}

// The column count is deduced from the array, so adding a column can't leave it stale. The width
// total is passed by hand and need not equal the sum of the widths: those of the returns page add
// up to 464 out of 555.
template <size_t K>
constexpr Page MakePage(const StatColumn (&columns)[K], int total, std::vector<std::string> (*cells)(const Line&)) {
    return {columns, static_cast<int>(K), total, cells};
}

// Indexed by category 1-9.
const Page kPages[kCategories + 1] = {
    {nullptr, 0, 1, nullptr},
    MakePage(kPassing, 555, PassingCells),
    MakePage(kRushing, 430, RushingCells),
    MakePage(kReceiving, 555, ReceivingCells),
    MakePage(kReturns, 555, ReturnsCells),
    MakePage(kKicking, 555, KickingCells),
    MakePage(kDefense, 531, DefenseCells),
    MakePage(kPassCover, 555, PassCoverCells),
    MakePage(kBlocking, 525, BlockingCells),
    MakePage(kMisc, 420, MiscCells),
};

// A category outside the valid range falls back to entry 0, which has no columns, no cell function
// and a width total of 1, so callers get an empty page instead of reading past the table.
const Page& PageOf(int category) { return kPages[category >= 1 && category <= kCategories ? category : 0]; }

// The sign is written separately because whole-number division would lose it for small values: -5
// tenths has a whole part of 0 and must still read "-0.5". A places value other than 1 is treated
// as 2.
std::string Decimals(long long value, int places) {
    const long long scale = places == 1 ? 10 : 100;
    const long long whole = std::llabs(value) / scale, part = std::llabs(value) % scale;
    std::string digits = std::to_string(part);
    // Without the padding 205 hundredths would read "2.5" instead of "2.05".
    if (places == 2 && part < 10) digits = "0" + digits;
    return (value < 0 ? "-" : "") + std::to_string(whole) + "." + digits;
}

}  // namespace

// For an unknown category both pointers are null with a count of 0, an empty range, so the result
// is an empty list.
std::vector<StatColumn> StatisticsColumns(int category) {
    const Page& page = PageOf(category);
    return std::vector<StatColumn>(page.columns, page.columns + page.count);
}

int StatisticsWidthTotal(int category) { return PageOf(category).widthTotal; }

// Returns cells in column order, the two labels first. An unknown category yields no cells at all,
// not even the labels, matching its empty column list.
std::vector<std::string> StatisticsCells(int category, const StatisticsRow& row) {
    const Page& page = PageOf(category);
    if (!page.cells) return {};
    std::vector<std::string> cells = {row.year, row.team};
    // The page's vector is a temporary that lives until the loop ends, so its strings can be moved
    // out rather than copied.
    for (std::string& cell : page.cells(row.values)) cells.push_back(std::move(cell));
    return cells;
}

// Maps a position group of 1-16 to the page that suits it; a value outside that range falls back
// to passing.
int DefaultStatCategory(int group) {
    switch (group) {
    case 1: return kCategoryPassing;
    case 2:
    case 3: return kCategoryRushing;
    case 4:
    case 5: return kCategoryReceiving;
    case 6:
    case 7:
    case 8: return kCategoryBlocking;
    case 9:
    case 10: return kCategoryKicking;
    case 11:
    case 12:
    case 13:
    case 14: return kCategoryDefense;
    case 15:
    case 16: return kCategoryPassCover;
    default: return kCategoryPassing;
    }
}

std::string OneDecimal(int tenths) { return Decimals(tenths, 1); }

std::string TwoDecimals(int hundredths) { return Decimals(hundredths, 2); }

// Returns the rating in tenths. For 30 attempts, 20 completions, 250 yards, 2 touchdowns and 1
// interception, c = 6666, y = 833, i = 333 and t = 666; the terms are 1833, 1332, 1542 and 1332,
// their sum is 6039, and a sixth of it is 1006, shown as 100.6.
int PasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
    const long long c = Over(completions * 10000LL, attempts);
    const long long y = Over(yards * 100LL, attempts);
    const long long i = Over(interceptions * 10000LL, attempts);
    const long long t = Over(touchdowns * 10000LL, attempts);
    // Halves of odd values truncate toward zero as the whole-number terms do; the
    // interception term is 2375 - 2.5 i truncated as a whole, not 2375 less a truncated half.
    const long long terms[4] = {(c - 3000) / 2, (y - 300) * 5 / 2, (4750 - i * 5) / 2, t * 2};
    long long sum = 0;
    // Each term is limited before summing, so an extreme in one cannot offset the others beyond
    // its share. Four full terms make 9500 / 6 = 1583, the top rating of 158.3, and a term below 0
    // counts as 0 instead of pulling the sum down.
    for (long long term : terms) sum += std::clamp(term, 0LL, 2375LL);
    return static_cast<int>(sum / 6);
}
