// The scouting report's rules: which depth-chart slots are the starters (by the team's front),
// the attributes scanned for each position group's biggest strength and their names, the grade
// words, and the rushing and passing tables with their rates in hundredths and tenths.
#include "roster/ScoutingReport.h"

#include <algorithm>
#include <cstdlib>

namespace ScoutingReport {

namespace {

// Offense 0-10, then the defense; slots are DepthSlot indexes, positions the codes 1-27.
constexpr StarterSlot kFourThree[kStarters] = {
    {0, 1},   {3, 2},   {6, 3},   {8, 4},   {11, 5},  {13, 6},  {15, 7},  {17, 8},  {19, 9},  {21, 10}, {23, 11},
    {35, 14}, {37, 15}, {39, 17}, {41, 18}, {47, 19}, {49, 21}, {53, 23}, {55, 24}, {56, 25}, {59, 26}, {61, 27}};
// The offensive half equals that of the other table. On defense slot 39 gives way to slot 51, and
// slots 37 and 49 show position codes 16 and 20 instead of 15 and 21. Both tables must hold eleven
// offensive entries first, because the dialog splits the lists by index.
constexpr StarterSlot kThreeFour[kStarters] = {
    {0, 1},   {3, 2},   {6, 3},   {8, 4},   {11, 5},  {13, 6},  {15, 7},  {17, 8},  {19, 9},  {21, 10}, {23, 11},
    {35, 14}, {37, 16}, {41, 18}, {47, 19}, {49, 20}, {51, 22}, {53, 23}, {55, 24}, {56, 25}, {59, 26}, {61, 27}};

// Attributes scanned per position group 1-16 (numbers below 95 are quarterback-record words).
constexpr int kQuarterback[] = {1, 2, 3, 4, 7, 8, 9, 11};
constexpr int kRunningBack[] = {95, 96, 97, 98, 99, 100};
// Blocking stands first, and on a tie the first attribute scanned wins: with 111 and 95 both at 60
// the player is shown as "Good Run-Block Technique".
constexpr int kFullback[] = {111, 112, 113, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104};
constexpr int kReceiver[] = {101, 102, 103, 104, 105, 106, 107};
constexpr int kLineman[] = {111, 112, 113};
constexpr int kFront[] = {121, 122, 126, 127, 128};
constexpr int kBack[] = {121, 123, 124, 127, 128, 129};

// Points into one of the static arrays above and owns nothing.
struct Scan {
    const int* attributes;
    int count;
};
// The count comes from the array's type, so adding an attribute to a list needs no second change.
template <size_t N>
constexpr Scan ScanOf(const int (&a)[N]) {
    return {a, static_cast<int>(N)};
}
// Indexed by group number. Entry 0 only fills the place before group 1, and groups 9 and 10 have
// nothing to scan, so their players get an empty strength text.
constexpr Scan kScans[17] = {{nullptr, 0},      ScanOf(kQuarterback), ScanOf(kRunningBack), ScanOf(kFullback),
                             ScanOf(kReceiver), ScanOf(kReceiver),    ScanOf(kLineman),     ScanOf(kLineman),
                             ScanOf(kLineman),  {nullptr, 0},         {nullptr, 0},         ScanOf(kFront),
                             ScanOf(kFront),    ScanOf(kFront),       ScanOf(kFront),       ScanOf(kBack),
                             ScanOf(kBack)};

struct NamedAttribute {
    int attribute;
    const char* name;
};
// Each attribute in the scan lists needs an entry here; without one the strength would show its
// grade word and no name.
constexpr NamedAttribute kNames[] = {
    {1, "Touch Passing"},           {2, "Medium Passing"},         {3, "Long Passing"},
    {4, "Very Long Passing"},       {7, "Avoiding Interceptions"}, {8, "Throwing Accuracy"},
    {9, "Timing Receivers"},        {11, "Reading the Defense"},   {95, "Breakaway Running"},
    {96, "Power Running"},          {97, "Third-Down Running"},    {98, "Hole Recognition"},
    {99, "Eluding Tackles"},        {100, "Turning the Corner"},   {101, "Catching the Ball"},
    {102, "Yardage After Catch"},   {103, "Running Routes"},       {104, "Third-Down Receiving"},
    {105, "Big-Play Receiving"},    {106, "Catching in Traffic"},  {107, "Adjusting to the Pass"},
    {111, "Run-Block Technique"},   {112, "Pass Protection"},      {113, "Blocking Power"},
    {121, "Defending the Run"},     {122, "Pass-Rush Technique"},  {123, "Man-to-Man Defense"},
    {124, "Zone Defense"},          {126, "Pass-Rush Strength"},   {127, "Play Diagnosis"},
    {128, "Hitting Ball Carriers"}, {129, "Intercepting Passes"}};

struct Grade {
    int from;
    const char* word;
};
// Must stay in descending order, since the first limit reached decides: 72 fails 85, reaches 70
// and gives "Very Good ". The trailing blank separates the word from the attribute name joined to
// it.
constexpr Grade kGrades[] = {{85, "Excellent "}, {70, "Very Good "}, {50, "Good "}, {35, "Average "}, {20, "Fair "}};

// The scale has to be 10 to the power of `digits`. Working on the magnitude keeps the remainder
// positive and saves the sign when the whole part is 0: -50 in hundredths gives "-0.50". Short
// fractions are padded on the left, so 405 gives 4 and "5", then "4.05". The min keeps the
// unsigned subtraction from wrapping.
std::string Decimal(int value, int scale, int digits) {
    const int magnitude = std::abs(value);
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, static_cast<size_t>(digits) - std::min(fraction.size(), static_cast<size_t>(digits)), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / scale) + "." + fraction;
}

constexpr const char* kTotalMarker = "$$";
constexpr const char* kDirections[3] = {"Left", "Middle", "Right"};
constexpr const char* kRanges[3] = {"Short", "Medium", "Long"};

}  // namespace

// Any value but 0 gives the 4-3. The pointer leads to a static table of kStarters entries that the
// caller must not free.
const StarterSlot* StarterSlots(int fourThreeFront) { return fourThreeFront == 0 ? kThreeFour : kFourThree; }

int PlayerInSlot(const LeagueBlocks& blocks, int team, int slot) {
    if (team < 0 || static_cast<size_t>(team) >= blocks.teams.size() || slot < 0 || slot >= TeamRecord::kDepthSlots)
        return -1;
    const int id = blocks.teams[static_cast<size_t>(team)].DepthSlot(slot);
    // Id 0 marks an empty slot and is caught before the search.
    if (id == 0) return -1;
    // The slot holds an id, not an index, so the players are searched one by one. The team must
    // match too, which drops a man still in the slot after he has left the team.
    for (size_t i = 0; i < blocks.players.size(); ++i)
        if (blocks.players[i].Id() == id && blocks.players[i].Team() == team) return static_cast<int>(i);
    return -1;
}

const char* StrengthGrade(int value) {
    for (const Grade& g : kGrades)
        if (value >= g.from) return g.word;
    return "";
}

const char* StrengthName(int attribute) {
    for (const NamedAttribute& n : kNames)
        if (n.attribute == attribute) return n.name;
    return "";
}

int StrengthAttributes(int group, const int** attributes) {
    // An unknown group yields a null pointer with count 0, so a caller that loops by the count
    // does not touch the pointer.
    const Scan scan = group >= 1 && group <= 16 ? kScans[group] : Scan{nullptr, 0};
    *attributes = scan.attributes;
    return scan.count;
}

std::string BiggestStrength(const CLeagueLogic& logic, int viewingTeam, int player) {
    const int* attributes = nullptr;
    const int count = StrengthAttributes(logic.m_pPlayers[player].PositionGroup(), &attributes);
    // -1 means nothing scanned yet, so the first attribute is taken whatever its value.
    int best = -1, bestValue = 0;
    for (int k = 0; k < count; ++k) {
        const int value = logic.ScoutedAttribute(viewingTeam, player, attributes[k]);
        // The strict comparison keeps the earlier attribute on a tie: a receiver with 101 at 60
        // and both 103 and 105 at 72 gives "Very Good Running Routes".
        if (best < 0 || value > bestValue) best = attributes[k], bestValue = value;
    }
    const char* grade = StrengthGrade(bestValue);
    // Empty both for a group without attributes and for a player whose best value lies below the
    // lowest grade.
    if (best < 0 || !*grade) return "";
    return std::string(grade) + StrengthName(best);
}

std::string Hundredths(int value) { return Decimal(value, 100, 2); }
std::string Tenths(int value) { return Decimal(value, 10, 1); }

int AverageHundredths(int yards, int attempts) {
    // Multiplying first keeps the two decimals, and the wider type keeps that product from
    // overflowing. The division cuts toward zero: 100 yards on 23 attempts is 434, shown as 4.34.
    return attempts > 0 ? static_cast<int>(static_cast<long long>(yards) * 100 / attempts) : 0;
}

int PercentTenths(int completions, int attempts) {
    // 20 completions in 32 attempts give 20000 / 32 = 625, shown as 62.5.
    return attempts > 0 ? static_cast<int>(static_cast<long long>(completions) * 1000 / attempts) : 0;
}

std::vector<GainRow> RushingRows(const TeamRecord& team, bool against) {
    auto total = [&](int k) { return against ? team.OpponentTotal(k) : team.SeasonTotal(k); };
    // The first row comes from the season totals, not from adding up the three directions below
    // it. The 0 fills the completions, which rushing does not have.
    std::vector<GainRow> rows = {
        {std::string(kTotalMarker) + "Rushing", total(kTotalRushes), 0, total(kTotalRushingYards)}};
    for (int d = 0; d < 3; ++d) {
        auto word = [&](int f) {
            return against ? team.OpponentRushingByDirection(d, f) : team.RushingByDirection(d, f);
        };
        const int attempts = word(kRushingAttempts);
        const int yards = word(kRushingYards);
        rows.push_back({kDirections[d], attempts, 0, yards});
    }
    return rows;
}

std::vector<GainRow> PassingRows(const TeamRecord& team, bool against) {
    auto total = [&](int k) { return against ? team.OpponentTotal(k) : team.SeasonTotal(k); };
    std::vector<GainRow> rows = {{std::string(kTotalMarker) + "Passing", total(kTotalPasses), total(kTotalCompletions),
                                  total(kTotalPassingYards)}};
    for (int r = 0; r < 3; ++r) {
        auto word = [&](int f) { return against ? team.OpponentPassingByRange(r, f) : team.PassingByRange(r, f); };
        // The range index picks both the label and the figures, so kRanges must keep the order of
        // the team record's ranges.
        rows.push_back({kRanges[r], word(kPassingAttempts), word(kPassingCompletions), word(kPassingYards)});
    }
    return rows;
}

int FirstShownTeam(const LeagueBlocks& blocks) {
    const LeagueState& ls = *blocks.state;
    const int user = ls.UserTeam();
    // Stages count from 1 and schedule entries from 0, so stage 0 gives -1 and falls back to the
    // user's team.
    const int entry = ls.Stage() - 1;
    // After the championship there is no current stage to look up.
    if (ls.Stage() > kStageChampionship || entry < 0) return user;
    const size_t at = static_cast<size_t>(ScheduleEntry::Index(user, entry));
    // The cast turns a negative index into a huge one, so this single test covers both ends.
    if (at >= blocks.schedule.size()) return user;
    const ScheduleEntry& e = blocks.schedule[at];
    const int teams = std::clamp(ls.TeamCount(), 0, 32);
    // A stage value from kNoGame up marks an entry without a game. The opponent is also checked
    // against the league's size, as callers use the result as a team index.
    if (e.Stage() >= ScheduleEntry::kNoGame || e.Opponent() < 0 || e.Opponent() >= teams) return user;
    return e.Opponent();
}

const char* GameStatusText(int status) {
    static const char* const kTexts[5] = {"", "Probable", "Questionable", "Doubtful", "Out"};
    return status >= 1 && status <= 4 ? kTexts[status] : "";
}

}  // namespace ScoutingReport
