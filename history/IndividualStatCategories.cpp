/*
 * Defines the nine pages of individual statistics: their columns, printed headings and legends,
 * the figures computed from season totals, and who is listed or qualifies. A category number
 * selects the page and the branch taken in each rule. ComputeRow must have filled a player's row
 * for the same category before SortValue or CellText reads a computed column from it. Figures are
 * kept as whole numbers scaled by 10 or 100, and a column's format puts the decimal point back, so
 * sorting and display use the same value.
 */
#include "history/IndividualStatCategories.h"

#include <algorithm>

#include "history/StatText.h"

namespace IndividualStats {

namespace {

using F = Format;
// Marks the unused one of a column's two sources, stat and row. It must stay negative, as
// SortValue tests for >= 0.
constexpr int kNone = -1;

// A column showing a season total, and one showing a computed figure.
constexpr Column Total(const char* heading, int share, int stat, int width, int table = 1, F format = F::Whole) {
    // The value is read straight from the player's season total, so row stays kNone.
    return {heading, share, stat, kNone, format, width, table};
}
// The value is read from the row ComputeRow fills, so stat stays kNone. The format must agree with
// the scale used there, or the decimal point lands in the wrong place.
constexpr Column Figure(const char* heading, int share, int row, F format, int width, int table = 1) {
    return {heading, share, kNone, row, format, width, table};
}
// Player, team, games played and games started open every page; only their shares differ.
std::vector<Column> Opening(int playerShare, int teamShare, std::vector<Column> rest) {
    // Player and Team have neither source; SortValue gives 0 for them, so their text and order
    // have to come from elsewhere.
    std::vector<Column> columns = {{"Player", playerShare, kNone, kNone, F::Whole, 22, 1},
                                   {"Team", teamShare, kNone, kNone, F::Whole, 6, 1},
                                   Total("GP", 30, kStatGamesPlayed, 3),
                                   Total("GS", 30, kStatGamesStarted, 3)};
    columns.insert(columns.end(), rest.begin(), rest.end());
    return columns;
}

// In category order, since PageOf uses category - 1 as the index. Columns with table 2 belong
// under the second heading line, which is empty on pages that have none. The headings are literal
// text, so a changed print width needs a changed heading: in the passing page "Att" and its blanks
// fill 5 characters, "Pct" and its blanks 6.
const Page kPages[kCategories] = {
    {"Passing Statistics",
     655,
     14,
     Opening(
         144, 55,
         {Total("Att", 36, kStatPassAttempts, 5), Total("Cmp", 38, kStatPassCompletions, 5),
          Figure("Pct", 39, IndividualStatRow::kCompletionPct, F::Tenths, 6), Total("Yards", 42, kStatPassYards, 6),
          Figure("Avg", 42, IndividualStatRow::kYardsPerAttempt, F::Hundredths, 6), Total("Lg", 25, kStatPassLong, 4),
          Total("TD", 28, kStatPassTouchdowns, 5), Total("Int", 30, kStatPassInterceptions, 5),
          Total("Sck", 32, kStatTimesSacked, 5, 2), Total("Yards", 42, kStatSackYardsLost, 6, 2),
          Figure("Rate", 42, IndividualStatRow::kPasserRating, F::Tenths, 8, 2)}),
     "Att  Cmp  Pct   Yards Avg   Lg  TD   Int\r\n",
     "Sck  Yards Rating\r\n",
     {"Att - Attempts, Cmp - Completions, Pct - Completion Percentage,\r\n",
      "Yards - Passing Yards, Avg - Yards per Passing Attempt, Lg - Longest\r\n",
      "Completion, TD - Passing Touchdowns, Int - Passes Intercepted,\r\n",
      "Sck - Times Sacked, Yards - Sack Yards Lost, Rate - Quarterback Rating.\r\n"}},
    {"Rushing Statistics",
     493,
     5,
     Opening(155, 50,
             {Total("Att", 38, kStatRushAttempts, 5), Total("Yards", 45, kStatRushYards, 6),
              Figure("Avg", 42, IndividualStatRow::kYardsPerCarry, F::Tenths, 6), Total("Lg", 30, kStatRushLong, 4),
              Total("TD", 35, kStatRushTouchdowns, 5)}),
     "Att  Yards Avg   Lg  TD\r\n",
     "",
     {"Att - Rushes, Yards - Rushing Yards, Avg - Yards per Carry, Lg - Longest\r\n",
      "Run, TD - Rushing Touchdowns.\r\n"}},
    {"Receiving Statistics",
     655,
     5,
     Opening(
         155, 48,
         {Total("Targ", 41, kStatTargets, 5), Total("Ctch", 41, kStatCatches, 5),
          Total("Yards", 45, kStatReceivingYards, 6),
          Figure("Avg", 42, IndividualStatRow::kYardsPerCatch, F::Tenths, 6), Total("YAC", 40, kStatYardsAfterCatch, 6),
          Total("Lg", 30, kStatReceivingLong, 5), Total("TD", 31, kStatReceivingTouchdowns, 5),
          Total("Drp", 35, kStatDrops, 5, 2), Total("PPly", 45, kStatPassPlays, 5, 2),
          Figure("TPct", 42, IndividualStatRow::kTargetedPct, F::Tenths, 5, 2)}),
     "Targ Ctch Yards Avg   YAC   Lg   TD\r\n",
     "Drp  PPly  TPct\r\n",
     {"Targ - Targeted with Pass, Ctch - Receptions, Yards - Receiving Yards,\r\n",
      "Avg - Yards per Catch, YAC - Yards Gained After Catch, Lg - Longest\r\n",
      "Reception, TD - Receiving Touchdowns, Drp - Passes Dropped,\r\n",
      "PPly - Passing Plays on Field, TPct - Percentage of Passing Plays Targeted.\r\n"}},
    {"Return Statistics",
     559,
     5,
     Opening(155, 50,
             {Total("PR", 36, kStatPuntReturns, 5), Total("Yards", 42, kStatPuntReturnYards, 6),
              Figure("Avg", 39, IndividualStatRow::kPuntReturnAverage, F::Tenths, 6),
              Total("TD", 30, kStatPuntReturnTouchdowns, 4), Total("KR", 36, kStatKickReturns, 5),
              Total("Yards", 42, kStatKickReturnYards, 6),
              Figure("Avg", 39, IndividualStatRow::kKickReturnAverage, F::Tenths, 6),
              Total("TD", 30, kStatKickReturnTouchdowns, 4)}),
     "PR   Yards Avg   TD  KR   Yards Avg   TD\r\n",
     "",
     {"PR - Punts Returned, Yards - Punt Return Yards, Avg - Yards per Punt\r\n",
      "Return, TD - Punt Return Touchdowns, KR - Kickoffs Returned, Yards - Kick\r\n",
      "Return Yards, Avg - Yards per Kick Return, TD - Kick Return Touchdowns.\r\n"}},
    {"Kicking Statistics",
     612,
     4,
     Opening(
         155, 50,
         {Total("FG", 36, kStatFieldGoalsMade, 5), Total("FGA", 36, kStatFieldGoalsAttempted, 5),
          Total("Lg", 25, kStatFieldGoalLong, 5), Total("PAT", 36, kStatExtraPointsMade, 5),
          Total("Att", 36, kStatExtraPointsAttempted, 5), Total("Punt", 36, kStatPunts, 5, 2),
          Total("Yards", 42, kStatPuntYards, 6, 2), Figure("Avg", 39, IndividualStatRow::kPuntAverage, F::Tenths, 6, 2),
          Total("Lg", 25, kStatPuntLong, 5, 2), Total("In20", 36, kStatPuntsInside20, 5, 2)}),
     "FG   FGA  Lg   PAT  Att\r\n",
     "Punt Yards Avg   Lg   In20\r\n",
     {"FG - Field Goals Made, FGA - Field Goals Attempted, Lg - Longest Field Goal,\r\n",
      "PAT - Points After Touchdown, Att - Points After Touchdown Attempted,\r\n",
      "Punt - Punts, Yards - Punting Yards, Avg - Yards per Punt, Lg - Longest\r\n",
      "Punt,  In20 - Punts Landing Inside Opponents' 20-Yard Line.\r\n"}},
    {"Defensive Statistics",
     637,
     4,
     Opening(152, 58,
             {Total("Tckl", 36, kStatTackles, 5), Total("Asst", 38, kStatAssists, 5),
              Total("Sack", 42, kStatSacks, 5, 1, F::Tenths), Total("Blkd", 38, kStatBlockedKicks, 5),
              Total("Hurr", 36, kStatHurries, 5), Total("RPly", 42, kStatRunPlays, 5, 2),
              Total("PPly", 42, kStatPassPlays, 5, 2),
              Figure("PRPct", 48, IndividualStatRow::kPassRushPct, F::Tenths, 6, 2),
              Figure("TkPct", 45, IndividualStatRow::kTacklePct, F::Tenths, 6, 2)}),
     "Tckl Asst Sack Blkd Hurr\r\n",
     "RPly PPly PRPct TkPct\r\n",
     {"Tckl - Tackles, Asst - Tackle Assists, Sack - Sacks, Blkd - Passes Blocked,\r\n",
      "Hurr - Quarterback Hurries, RPly - Rushing Plays on Field,\r\n",
      "PPly - Passing Plays on Field, PRPct - Pass Rush Effectiveness\r\n",
      "Percentage, TkPct - Percentage of Plays Making Tackle.\r\n"}},
    {"Pass Coverage Statistics",
     529,
     4,
     Opening(165, 40,
             {Total("Ints", 36, kStatInterceptions, 5), Total("IRYd", 36, kStatInterceptionYards, 5),
              Total("TD", 30, kStatInterceptionTouchdowns, 5), Total("Defn", 36, kStatPassesDefended, 5),
              Total("Cght", 36, kStatCatchesAllowed, 5), Total("PPly", 42, kStatPassPlays, 6),
              Figure("PDPct", 48, IndividualStatRow::kPassDefensePct, F::Tenths, 5)}),
     "Ints IRYd TD   Defn Cght PPly PDPct\r\n",
     "",
     {"Ints - Interceptions, IRYd - Interception Return Yardage, TD - Interception\r\n",
      "Return Touchdowns, Cght - Passes Caught by Covered Receiver, Defn - Passes\r\n",
      "Defensed, PPly - Passing Plays on Field, PDPct - Pass Defense Percentage.\r\n"}},
    {"Blocking Statistics",
     611,
     4,
     Opening(155, 50,
             {Total("KRB", 42, kStatKeyRunBlocks, 5), Total("KRO", 42, kStatKeyRunBlocksOther, 5),
              Figure("BPct", 42, IndividualStatRow::kKeyRunBlockPct, F::Tenths, 6),
              Total("SkA", 42, kStatSacksAllowed, 5), Total("PPly", 43, kStatPassPlays, 5),
              Figure("SPct", 46, IndividualStatRow::kSackAllowedPct, F::Tenths, 5), Total("RPly", 43, kStatRunPlays, 5),
              Figure("OPct", 46, IndividualStatRow::kBlockOpportunityPct, F::Tenths, 6)}),
     "KRB  KRO  BPct  SkA  PPly SPct RPly OPct\r\n",
     "",
     {"KRB - Key Run Blocks, KRO - Key Run Block Opportunities, BPct - Key Run\r\n",
      "Block Percentage, SkA - Sacks Allowed, PPly - Passing Plays on Field,\r\n",
      "SPct - Sack Allowed Percentage, RPly - Rushing Plays on Field, OPct - Block\r\n",
      "Opportunity Percentage.\r\n"}},
    {"Miscellaneous Statistics",
     445,
     8,
     Opening(155, 50,
             {Total("Fum", 36, kStatFumbles, 5), Total("Rec", 36, kStatFumbleRecoveries, 5),
              Total("FReTD", 36, kStatFumbleReturnTouchdowns, 5), Total("FF", 36, kStatForcedFumbles, 5),
              Total("Pts", 36, kStatPoints, 5)}),
     "Fum  Rec  TD   FF  Pts\r\n",
     "",
     {"Fum - Fumbles, Rec - Fumbles Recovered, TD - Fumble Recoveries for Touchdown,\r\n",
      "FF - Fumbles Forced, Pts - Points Scored.\r\n"}},
};

// Widens the total to 64 bits so that the scaling in ComputeRow cannot overflow an int. The
// argument types tell it from the column builder of the same name.
int64_t Total(const PlayerRecord& p, int stat) { return p.SeasonTotal(stat); }
int Ratio(int64_t numerator, int64_t divisor) { return StatText::Ratio(numerator, divisor); }

// The least a player must reach: `perGame` thousandths of a number per team game, truncated, or
// the fixed number of a full season; never below `floor`.
int Threshold(int perGameThousandths, int teamGames, int floor = 0) {
    // Zero games is a real count and gives a threshold of 0 or the floor; only a negative number
    // means the fixed season length.
    const int games = teamGames < 0 ? kFixedSeasonGames : teamGames;
    // At 6250 thousandths, 16 games ask for 100 and one game for 6, the fraction being dropped.
    // The product is formed in 64 bits before the division.
    return std::max(floor, static_cast<int>(static_cast<int64_t>(perGameThousandths) * games / 1000));
}

}  // namespace

const Page& PageOf(int category) {
    // A category outside the range gets the passing page instead of an index outside the table.
    return kPages[category >= kCategoryPassing && category <= kCategoryMisc ? category - 1 : 0];
}

// Writes only the figures of the given category and leaves the rest of the row as it was. Each
// numerator is scaled before the division, because dividing first would lose the decimals.
void ComputeRow(int category, const PlayerRecord& p, IndividualStatRow& row) {
    switch (category) {
    case kCategoryPassing: {
        const int64_t att = Total(p, kStatPassAttempts);
        // Worked out in hundredths of a percent and then cut to tenths: 391 of 625 gives 6256,
        // then 625, shown as 62.5 and not 62.6.
        row.SetCompletionPct(Ratio(Total(p, kStatPassCompletions) * 10000, att) / 10);
        // Hundredths, unlike the other averages: 3600 yards on 480 attempts give 750, shown as
        // 7.50.
        row.SetYardsPerAttempt(Ratio(Total(p, kStatPassYards) * 100, att));
        row.SetPasserRating(::PasserRating(p.SeasonTotal(kStatPassAttempts), p.SeasonTotal(kStatPassCompletions),
                                           p.SeasonTotal(kStatPassYards), p.SeasonTotal(kStatPassTouchdowns),
                                           p.SeasonTotal(kStatPassInterceptions)));
        break;
    }
    case kCategoryRushing:
        // Tenths of a yard: 1200 yards on 300 carries give 40, shown as 4.0.
        row.SetYardsPerCarry(Ratio(Total(p, kStatRushYards) * 10, Total(p, kStatRushAttempts)));
        break;
    case kCategoryReceiving:
        row.SetYardsPerCatch(Ratio(Total(p, kStatReceivingYards) * 10, Total(p, kStatCatches)));
        // Tenths of a percent: 120 targets in 500 passing plays give 240, shown as 24.0.
        row.SetTargetedPct(Ratio(Total(p, kStatTargets) * 1000, Total(p, kStatPassPlays)));
        break;
    case kCategoryReturns:
        row.SetPuntReturnAverage(Ratio(Total(p, kStatPuntReturnYards) * 10, Total(p, kStatPuntReturns)));
        row.SetKickReturnAverage(Ratio(Total(p, kStatKickReturnYards) * 10, Total(p, kStatKickReturns)));
        break;
    case kCategoryKicking: row.SetPuntAverage(Ratio(Total(p, kStatPuntYards) * 10, Total(p, kStatPunts))); break;
    case kCategoryDefense:
        // Sacks are stored in tenths, so they are scaled by 100 where the whole counts take 1000.
        // With 80 (8.0 sacks), 20 hurries, no blocks and 400 plays this is (8000 + 20000) / 400 =
        // 70, shown as 7.0.
        row.SetPassRushPct(
            Ratio(Total(p, kStatSacks) * 100 + (Total(p, kStatHurries) + Total(p, kStatBlockedKicks)) * 1000,
                  Total(p, kStatPassPlays)));
        // Measured against passing and rushing plays together: 60 tackles and 20 assists in 800
        // plays give 100, shown as 10.0.
        row.SetTacklePct(Ratio((Total(p, kStatTackles) + Total(p, kStatAssists)) * 1000,
                               Total(p, kStatPassPlays) + Total(p, kStatRunPlays)));
        break;
    case kCategoryPassCover: {
        const int64_t plays = Total(p, kStatPassPlays);
        // Catches allowed count against the player, so the sum can be negative.
        const int64_t weighed =
            Total(p, kStatPassesDefended) * 6 + Total(p, kStatInterceptions) * 11 - Total(p, kStatCatchesAllowed) * 3;
        // The 200 is a base of 20.0 that good or bad play moves. With 10 defended, 5
        // interceptions, 20 catches allowed and 500 plays, 60 + 55 - 60 = 55 gives 11 + 200 = 211,
        // shown as 21.1. Without the test a player with no plays would be credited with the base.
        row.SetPassDefensePct(plays > 0 ? Ratio(weighed * 100, plays) + 200 : 0);
        break;
    }
    case kCategoryBlocking:
        // The column headed KRO is the divisor: 30 blocks in 40 opportunities give 750, shown as
        // 75.0.
        row.SetKeyRunBlockPct(Ratio(Total(p, kStatKeyRunBlocks) * 1000, Total(p, kStatKeyRunBlocksOther)));
        row.SetSackAllowedPct(Ratio(Total(p, kStatSacksAllowed) * 1000, Total(p, kStatPassPlays)));
        // Here the opportunities are the numerator, set against rushing plays: 40 in 400 give 100,
        // shown as 10.0.
        row.SetBlockOpportunityPct(Ratio(Total(p, kStatKeyRunBlocksOther) * 1000, Total(p, kStatRunPlays)));
        break;
    // The miscellaneous page has no computed column, so there is nothing to fill.
    default: break;
    }
}

// Tells whether a player has anything to show in the category, a much lower bar than Qualifies.
// One nonzero total among those named is enough, and an unknown category gives false.
bool IsActive(int category, const PlayerRecord& p) {
    auto any = [&p](std::initializer_list<int> stats) {
        for (int s : stats)
            if (p.SeasonTotal(s) != 0) return true;
        return false;
    };
    switch (category) {
    case kCategoryPassing: return any({kStatPassAttempts});
    case kCategoryRushing: return any({kStatRushAttempts});
    // Targets rather than catches, so a player who was thrown to but caught nothing still counts.
    case kCategoryReceiving: return any({kStatTargets});
    case kCategoryReturns: return any({kStatPuntReturns, kStatKickReturns});
    // Extra points alone do not count; it takes a punt or a field goal attempt.
    case kCategoryKicking: return any({kStatPunts, kStatFieldGoalsAttempted});
    case kCategoryDefense: return any({kStatTackles});
    case kCategoryPassCover: return any({kStatInterceptions, kStatPassesDefended});
    case kCategoryBlocking: return any({kStatKeyRunBlocksOther});
    case kCategoryMisc:
        return any({kStatFumbles, kStatFumbleRecoveries, kStatForcedFumbles, kStatFumbleReturnTouchdowns, kStatPoints});
    default: return false;
    }
}

// Leaves out the miscellaneous page, for which Qualifies lets everyone through.
bool HasQualifierRule(int category) { return category >= kCategoryPassing && category < kCategoryMisc; }

// G is the number of games the team has played, negative for the fixed full season. Where two
// totals are tested either one is enough, so a pure punter or a pure kicker can qualify.
bool Qualifies(int category, const PlayerRecord& p, int G) {
    auto at = [&p](int stat) { return p.SeasonTotal(stat); };
    switch (category) {
    // Over 16 games this asks for 14 * 16 = 224 attempts.
    case kCategoryPassing: return at(kStatPassAttempts) >= Threshold(14000, G);
    case kCategoryRushing: return at(kStatRushAttempts) >= Threshold(6250, G);
    case kCategoryReceiving: return at(kStatCatches) >= Threshold(2000, G);
    case kCategoryReturns:
        return at(kStatPuntReturns) >= Threshold(1250, G) || at(kStatKickReturns) >= Threshold(1250, G);
    case kCategoryKicking:
        return at(kStatPunts) >= Threshold(2500, G) || at(kStatFieldGoalsAttempted) >= Threshold(1000, G);
    // The sack threshold is in tenths like the stored total: 2500 over 16 games is 40, meaning 4.0
    // sacks, against 32 tackles.
    case kCategoryDefense: return at(kStatTackles) >= Threshold(2000, G) || at(kStatSacks) >= Threshold(2500, G);
    case kCategoryPassCover:
        // Without a team the full-season numbers stand, else at least one of either.
        return at(kStatInterceptions) >= Threshold(200, G, G < 0 ? 0 : 1) ||
            at(kStatPassesDefended) >= Threshold(400, G, G < 0 ? 0 : 1);
    case kCategoryBlocking: return at(kStatKeyRunBlocksOther) >= Threshold(2000, G);
    default: return true;
    }
}

// Returns the scaled whole number, 625 for 62.5, so rows can be compared without reading their
// text back.
int SortValue(const Column& column, const PlayerRecord& p, const IndividualStatRow& row) {
    if (column.stat >= 0) return p.SeasonTotal(column.stat);
    return column.row >= 0 ? row[column.row] : 0;
}

std::string CellText(const Column& column, const PlayerRecord& p, const IndividualStatRow& row) {
    const int value = SortValue(column, p, row);
    switch (column.format) {
    case Format::Tenths: return StatText::Tenths(value);
    case Format::Hundredths: return StatText::Hundredths(value);
    // Whole numbers, and also the Player and Team columns, which come out as "0" here.
    default: return std::to_string(value);
    }
}

// Keeps long names to 20 characters plus the comma and blank, the 22 of the Player column.
// "Featherstonehaugh" and "Christopher" become "Feathersto, Christophe". A surname of 10
// characters or fewer is never cut, and neither is the first name beside it, so such a name can
// run longer.
std::string DisplayName(const std::string& last, bool junior, const std::string& first) {
    // Added before the lengths are measured, so the suffix counts and may be cut off: "Montgomery
    // Jr." with "Christopher" ends as "Montgomery, Christophe".
    std::string surname = junior ? last + " Jr." : last;
    std::string given = first;
    if (surname.size() + given.size() > 20 && surname.size() > 10) {
        if (given.size() > 10) given.resize(10);
        // The first name has at most 10 characters by now, so the unsigned subtraction cannot wrap
        // and the surname keeps at least 10. A short first name leaves it more: "Lee" allows 17.
        if (surname.size() > 20 - given.size()) surname.resize(20 - given.size());
    }
    return surname + ", " + given;
}

}  // namespace IndividualStats
