// The roster screen's rows. Each view's columns are a table; each row keeps its texts and a
// sort key per column, so a column click never reads the league again. Names are cut so that
// the last name and first name fit in 25 characters when the last name is long.
#include "roster/RosterTable.h"

#include <algorithm>
#include <cstdio>

#include "ai/DepthChartWords.h"
#include "controls/MarrList.h"
#include "platform/TextCompare.h"
#include "platform/ListCtrl.h"
#include "roster/RosterTexts.h"

namespace RosterTable {

namespace {

constexpr RosterColumn kFixed[kFixedColumns] = {{"Player", 120, LVCFMT_LEFT, kCellText},
                                                {"#", 28, LVCFMT_LEFT, kCellUniformNumber},
                                                {"Pos", 44, LVCFMT_LEFT, kCellPositionBadge}};

// The order here must match the order of the Add calls in StandardCells, because a cell finds its
// heading only by position. CompareRosterRows also relies on College being list column 7, the
// three fixed columns plus index 4.
const std::vector<RosterColumn> kStandard = {{"HT", 35, LVCFMT_LEFT, kCellText},
                                             {"WT", 35, LVCFMT_LEFT, kCellText},
                                             {"Exp", 33, LVCFMT_CENTER, kCellText},
                                             {"Birthdate", 66, LVCFMT_RIGHT, kCellText},
                                             {"College", 140, LVCFMT_LEFT, kCellText}};
const std::vector<RosterColumn> kScout = {{"Exp", 36, LVCFMT_CENTER, kCellText},
                                          {"Current Estimate", 88, LVCFMT_LEFT, kCellRatingBadge},
                                          {"Future Estimate", 88, LVCFMT_LEFT, kCellRatingBadge},
                                          {"Contract", 50, LVCFMT_CENTER, kCellText},
                                          {"On Team", 46, LVCFMT_CENTER, kCellText}};
// This table and the free agents' one must stay equally long: ColumnCount asks for the team
// version whichever list is shown.
const std::vector<RosterColumn> kContractTeam = {{"OnTeam", 48, LVCFMT_LEFT, kCellText},
                                                 {"EndCntc", 48, LVCFMT_LEFT, kCellText},
                                                 {"Exp", 34, LVCFMT_LEFT, kCellText},
                                                 {"Cap Cost", 89, LVCFMT_LEFT, kCellText},
                                                 {"Save if Release", 89, LVCFMT_LEFT, kCellText}};
const std::vector<RosterColumn> kContractFreeAgents = {{"OnTeam", 48, LVCFMT_LEFT, kCellText},
                                                       {"EndCntc", 48, LVCFMT_LEFT, kCellText},
                                                       {"Exp", 34, LVCFMT_LEFT, kCellText},
                                                       {"Requesting", 89, LVCFMT_LEFT, kCellText},
                                                       {"Contract Length", 89, LVCFMT_LEFT, kCellText}};
// Injury must stay at list column 4, which CompareRosterRows sorts by text instead of by key.
const std::vector<RosterColumn> kInjury = {{"Health", 80, LVCFMT_LEFT, kCellText},
                                           {"Injury", 152, LVCFMT_LEFT, kCellText},
                                           {"Full Strength", 76, LVCFMT_LEFT, kCellText}};
const std::vector<RosterColumn> kPersonality = {{"Leadership", 62, LVCFMT_LEFT, kCellRatingTile},
                                                {"Intelligence", 62, LVCFMT_LEFT, kCellRatingTile},
                                                {"Loyalty", 62, LVCFMT_LEFT, kCellRatingTile},
                                                {"Play to Win", 62, LVCFMT_LEFT, kCellRatingTile},
                                                {"Fan Pop", 60, LVCFMT_LEFT, kCellRatingTile}};
const std::vector<RosterColumn> kAttitudeAlone = {{"Playing Time", 308, LVCFMT_LEFT, kCellText}};
const std::vector<RosterColumn> kAttitude = {{"Playing Time", 68, LVCFMT_LEFT, kCellText},
                                             {"Sign", 68, LVCFMT_LEFT, kCellText},
                                             {"Chemistry", 172, LVCFMT_LEFT, kCellText}};

constexpr const char* kViewNames[kRosterViews] = {"Standard View", "Scout Overview",   "Contract View",
                                                  "Injury Report", "Personality View", "Attitude Advisory"};
constexpr const char* kHealth[5] = {"Good", "Probable", "Questionable", "Doubtful", "Out"};
constexpr const char* kSigns[13] = {"",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
                                    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The 22 starters' depth-chart words; in a 3-4 the right inside linebacker replaces the second
// defensive tackle.
constexpr int kStarterWords[22] = {
    DepthWord::kQB1,  DepthWord::kRB1,  DepthWord::kFB1,  DepthWord::kTE1,  DepthWord::kFL1,   DepthWord::kSE1,
    DepthWord::kLT1,  DepthWord::kLG1,  DepthWord::kC1,   DepthWord::kRG1,  DepthWord::kRT1,   DepthWord::kLDE1,
    DepthWord::kLDT1, DepthWord::kRDT1, DepthWord::kRDE1, DepthWord::kSLB1, DepthWord::kSILB1, DepthWord::kWLB1,
    DepthWord::kLCB,  DepthWord::kRCB,  DepthWord::kSS1,  DepthWord::kFS1};

// Icon strip pictures: the group picture is shifted by these for the player's state.
constexpr int kExpiredVeteranShift = 32, kExpiredYoungShift = 48, kInjuredShift = 64, kFranchiseShift = 16;
// These replace the group picture instead of shifting it, and a franchise player takes the next
// one: 98 on injured reserve, 100 when suspended.
constexpr int kInjuredReserveIcon = 97, kSuspendedIcon = 99;  // the franchise player's next to them
constexpr int kVeteranYears = 4;  // more years than this make a run-out contract a free agent
// Two codings within the weeks-out word: from 1000 up, the weeks are what exceeds 1000, and 666
// weeks means an unknown length. InjuryCells undoes both.
constexpr int kLastingDamage = 1000, kUnknownWeeks = 666;
// Total and threshold go to ListedPlayerName; the slot is a second, hard cut in Build. It matters
// when the last name is short and the first is long: 12 and 20 letters pass the first rule uncut,
// give 34 characters with the comma and blank, and are then cut to 29.
constexpr int kNameTotal = 25, kNameLastAbove = 15, kNameSlot = 29;

// A range of position groups that shares one leader title. Groups outside the ranges, such as 9
// and 10, have no title, so a leader there gets an empty text and code 0.
struct Leadership {
    int lowGroup, highGroup;
    const char* text;
    int code;
};
constexpr Leadership kLeaders[] = {{2, 3, "Backfield Leader", 39},
                                   {4, 5, "Receivers Leader", 38},
                                   {6, 8, "Offensive Line Leader", 37},
                                   {11, 14, "Defensive Front Leader", 36},
                                   {15, 16, "Secondary Leader", 35}};
// Compatibility -4 to 4 with the unit's leader.
struct ChemistryText {
    const char* text;
    int code;
};
// Indexed by compatibility plus 4, so neutral sits at index 4 and both 3 and 4 read as "Strong
// Affinity".
constexpr ChemistryText kChemistry[9] = {
    {"Extreme Conflict", 19}, {"Strong Conflict", 18}, {"Conflict", 17},        {"Mild Conflict", 16},  {"", 0},
    {"Mild Affinity", 13},    {"Affinity", 14},        {"Strong Affinity", 15}, {"Strong Affinity", 15}};
constexpr int kQuarterbackAffinities = 25, kQuarterbackConflicts = 29;
// One group from each of the first three ranges in kLeaders, enough to ask FindUnitLeader for that
// unit's leader.
constexpr int kQuarterbackLeaders[3] = {2, 5, 7};  // backfield, receivers, line

// The word brings its own leading blank and the endings are whole suffixes: 1 with " Affinit"
// gives "1 Affinity", 2 gives "2 Affinities". Zero takes the plural ending.
std::string Plural(int n, const char* word, const char* one, const char* many) {
    return std::to_string(n) + word + (n == 1 ? one : many);
}

}  // namespace

const RosterColumn* FixedColumns() { return kFixed; }

// Returns a copy, so a caller may change its list freely. An unknown view gives no columns of its
// own, which leaves just the fixed three.
std::vector<RosterColumn> ViewColumns(int view, bool freeAgents, bool chemistry) {
    switch (view) {
    case kViewStandard: return kStandard;
    case kViewScoutOverview: return kScout;
    case kViewContract: return freeAgents ? kContractFreeAgents : kContractTeam;
    case kViewInjuryReport: return kInjury;
    case kViewPersonality: return kPersonality;
    case kViewAttitudeAdvisory: return chemistry ? kAttitude : kAttitudeAlone;
    default: return {};
    }
}

// The Standard View gives 3 + 5 = 8, the Attitude Advisory 3 + 3 = 6 with chemistry and 3 + 1 = 4
// without. The result must stay within RosterRow::kMaxColumns, or the last columns lose their sort
// keys.
int ColumnCount(int view, bool chemistry) {
    return kFixedColumns + static_cast<int>(ViewColumns(view, false, chemistry).size());
}

const char* ViewName(int view) { return view >= 0 && view < kRosterViews ? kViewNames[view] : ""; }

// The two lists can overlap: a veteran with an expired contract still carries his old team's
// number, so he shows both there and among the free agents. With exactly four years of experience
// he shows for his team only.
bool Listed(const PlayerRecord& p, int shownTeam) {
    if (shownTeam != kFreeAgents) return p.Team() == shownTeam;
    return p.Team() == kTeamFreeAgent || (p.Designation() == kDesignationExpired && p.Experience() > kVeteranYears);
}

// Starts from the position group and adds at most one shift, since each shift needs a different
// designation. Group 3 with an expired contract and six years gives 3 + 32 = 35; a franchise
// player of group 5 gives 5 + 16 = 21, even when hurt. The roster-status pictures come last
// because they overwrite whatever was added before.
int IconOf(const PlayerRecord& p) {
    int icon = p.PositionGroup();
    const bool franchise = p.Designation() == kDesignationFranchise;
    if (p.Designation() == kDesignationExpired)
        icon += p.Experience() > kVeteranYears ? kExpiredVeteranShift : kExpiredYoungShift;
    if (p.WeeksOut() > 0 && p.Designation() == kDesignationNone &&
        (p.RosterStatus() == kRosterActive || p.RosterStatus() == kRosterInactive))
        icon += kInjuredShift;
    if (franchise) icon += kFranchiseShift;
    if (p.RosterStatus() == kRosterInjuredReserve) icon = kInjuredReserveIcon + (franchise ? 1 : 0);
    if (p.RosterStatus() == kRosterSuspended) icon = kSuspendedIcon + (franchise ? 1 : 0);
    return icon;
}

// Searches the team record's depth-chart words for the player's id, not his index in the player
// block. Id 0 is turned away first so that it cannot match a slot holding 0.
bool IsStarter(const TeamRecord& team, int id) {
    if (id == 0) return false;
    const bool threeFour = team.FourThreeFront() == 0;
    for (int word : kStarterWords) {
        const int at = threeFour && word == DepthWord::kRDT1 ? DepthWord::kWILB1 : word;
        if (team[at] == id) return true;
    }
    return false;
}

// The first matching test wins, so an inactive player who is also hurt shows "##", and an injured
// starter shows "**" instead of "$$". The player index is not checked here and must be valid. The
// free agents' list has no starters, as its number is outside the team range.
std::string MarkerOf(const CLeagueLogic& logic, const LeagueBlocks& blocks, int player, int shownTeam) {
    const PlayerRecord& p = blocks.players[static_cast<size_t>(player)];
    if (p.RosterStatus() == kRosterInactive) return "##";
    if (logic.InjuryStatus(player) == kStatusOut || p.RosterStatus() == kRosterInjuredReserve) return "**";
    if (shownTeam >= 0 && shownTeam < kFreeAgents && static_cast<size_t>(shownTeam) < blocks.teams.size() &&
        IsStarter(blocks.teams[static_cast<size_t>(shownTeam)], p.Id()))
        return "$$";
    return "";
}

// Higher means unhappier: 2 is still "Disgruntled", 3 is "Unhappy", and 10 or more is "Demanding
// Trade".
std::string PlayingTimeText(int attitude) {
    if (attitude < 0) return std::to_string(attitude);
    if (attitude == 0) return "Content";
    if (attitude <= 2) return "Disgruntled";
    if (attitude <= 5) return "Unhappy";
    if (attitude <= 7) return "Angry";
    if (attitude <= 9) return "Livid";
    return "Demanding Trade";
}

const char* SignName(int sign) { return sign >= 1 && sign <= 12 ? kSigns[sign] : ""; }

// Both outputs are reset first, so every early return means no text and code 0. Group 1 is
// measured against three unit leaders, any other group against the leader of its own unit.
void Chemistry(const CLeagueLogic& logic, int player, std::string& text, int& code) {
    text.clear();
    code = 0;
    const PlayerRecord& p = logic.m_pPlayers[player];
    if (p.Team() >= kTeamDraftPool) return;
    const int group = p.PositionGroup();
    if (group == 1) {
        int affinities = 0, conflicts = 0;
        for (int unit : kQuarterbackLeaders) {
            const int leader = logic.FindUnitLeader(p.Team(), unit);
            if (leader < 0) continue;
            const int c = logic.PlayerCompatibility(player, leader);
            // Each comparison adds 0 or 1, so a compatibility of 0 counts on neither side, and a
            // unit without a leader was skipped above.
            affinities += c > 0;
            conflicts += c < 0;
        }
        // The comma operator keeps both assignments under the one condition. A conflict then
        // overrides the code but extends the text: compatibilities 2, -1 and 3 give "2 Affinities,
        // 1 Conflict with leaders." with code 29.
        if (affinities > 0) text = Plural(affinities, " Affinit", "y", "ies"), code = kQuarterbackAffinities;
        if (conflicts > 0) {
            text += (affinities > 0 ? ", " : "") + Plural(conflicts, " Conflict", "", "s");
            code = kQuarterbackConflicts;
        }
        if (affinities > 0 || conflicts > 0) text += " with leaders.";
        return;
    }
    const int leader = logic.FindUnitLeader(p.Team(), group);
    if (leader < 0) return;
    // The unit's leader is not compared with himself; he gets the title of the range his group
    // falls in.
    if (leader == player) {
        for (const Leadership& l : kLeaders)
            if (group >= l.lowGroup && group <= l.highGroup) text = l.text, code = l.code;
        return;
    }
    // The clamp keeps the index inside the nine entries: -6 becomes -4 and reads entry 0, "Extreme
    // Conflict".
    const int c = std::clamp(logic.PlayerCompatibility(player, leader), -4, 4);
    text = kChemistry[c + 4].text;
    code = kChemistry[c + 4].code;
}

// Names, numbers and positions run upward, while the view's own numeric columns run downward so
// that the largest value comes first. Text columns are compared through cellText, because their
// keys are all 0. The view must be the one the rows were built for, since keys and cellText mean
// something else in each.
int CompareRosterRows(const RosterRow& a, const RosterRow& b, int column, int view) {
    if (column == 0) return CompareNoCase(a.name, b.name);
    if (column < 0 || column >= RosterRow::kMaxColumns) return 0;
    if (column <= 2) return a.key[column] == b.key[column] ? 0 : a.key[column] < b.key[column] ? -1 : 1;
    // The arguments are swapped on purpose: reverse alphabetical order puts the players without an
    // injury text last.
    if (view == kViewInjuryReport && column == 4) return CompareNoCase(b.cellText, a.cellText);
    if (view == kViewStandard && column >= 7) return CompareNoCase(a.cellText, b.cellText);
    return a.key[column] == b.key[column] ? 0 : a.key[column] > b.key[column] ? -1 : 1;
}

// ---- building rows -----------------------------------------------------------------------------

CRowBuilder::CRowBuilder(CLeagueLogic& logic, const LeagueBlocks& blocks, CNameLibraries& names, int shownTeam,
                         int scoutingTeam, int view)
    : m_logic(logic),
      m_blocks(blocks),
      m_names(names),
      m_nShownTeam(shownTeam),
      m_nScoutingTeam(scoutingTeam),
      m_nView(view),
      m_bChemistry(blocks.state->Chemistry() == 1) {
    // Read once for the whole fill as the baseline for "Save if Release"; ContractCells subtracts
    // it from the room without the player.
    if (view == kViewContract && shownTeam != kFreeAgents) m_nCapRoom = m_logic.CapRoom(shownTeam);
}

std::vector<RosterRow> CRowBuilder::BuildAll() {
    std::vector<RosterRow> rows;
    const int players = std::min(m_logic.m_pCounts->Players(), static_cast<int>(m_blocks.players.size()));
    for (int i = 0; i < players; ++i)
        if (Listed(m_blocks.players[static_cast<size_t>(i)], m_nShownTeam)) rows.push_back(Build(i));
    return rows;
}

// The number of cells already present decides the column, so text and key stay paired only if
// cells are added strictly left to right. Past the last key the text is still kept, but the column
// cannot be sorted.
void CRowBuilder::Add(RosterRow& row, const std::string& text, int key) {
    const size_t column = row.cells.size();
    if (column < RosterRow::kMaxColumns) row.key[column] = key;
    row.cells.push_back(text);
}

// Column 0 has to be pushed before the first Add, or every key would land one column too far left.
// The view's cells then follow from column 3.
RosterRow CRowBuilder::Build(int player) {
    const PlayerRecord& p = m_blocks.players[static_cast<size_t>(player)];
    RosterRow row;
    row.player = player;
    row.icon = IconOf(p);
    row.marker = MarkerOf(m_logic, m_blocks, player, m_nShownTeam);
    const std::string name = ListedPlayerName(m_blocks, player, kNameTotal, kNameLastAbove);
    row.name = name.substr(0, kNameSlot);
    // Pushed directly, without a key: the name column sorts by row.name, which lacks the marker,
    // so starters and injured players don't gather together.
    row.cells.push_back(row.marker + name);
    Add(row, std::to_string(p.UniformNumber()), p.UniformNumber());
    // The text is the position number less one, not an abbreviation; the key keeps the raw number,
    // which sorts the same way.
    Add(row, std::to_string(p.Position() - 1), p.Position());
    switch (m_nView) {
    case kViewStandard: StandardCells(row, p); break;
    case kViewScoutOverview: ScoutCells(row, p); break;
    case kViewContract: ContractCells(row, p); break;
    case kViewInjuryReport: InjuryCells(row, p); break;
    case kViewPersonality: PersonalityCells(row, p); break;
    case kViewAttitudeAdvisory: AttitudeCells(row, p); break;
    default: break;
    }
    return row;
}

void CRowBuilder::StandardCells(RosterRow& row, const PlayerRecord& p) {
    // Height is in inches: 74 shows as "6-2" and sorts as 74.
    Add(row, std::to_string(p.Height() / 12) + "-" + std::to_string(p.Height() % 12), p.Height());
    Add(row, std::to_string(p.Weight()), p.Weight());
    Add(row, std::to_string(p.Experience()), p.Experience());
    // Birthday packs month and day as month * 100 + day: 1105 is month 11, day 5.
    const int month = p.Birthday() / 100, day = p.Birthday() % 100;
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", month, day, p.BirthYear());
    // The oldest player has the largest key.
    Add(row, date, 366 * (5000 - p.BirthYear()) + 366 - (31 * month + day));
    row.cellText = m_names.Text(m_logic, CNameLibraries::kColleges, p.College());
    Add(row, row.cellText, 0);
}

void CRowBuilder::ScoutCells(RosterRow& row, const PlayerRecord& p) {
    const int now = m_logic.ScoutedRating(m_nScoutingTeam, row.player);
    // The future estimate is never shown below the current one: 62 now and 55 later gives 62 for
    // both.
    const int future = std::max(m_logic.ScoutedFutureRating(m_nScoutingTeam, row.player), now);
    Add(row, std::to_string(p.Experience()), p.Experience());
    Add(row, std::to_string(now), now);
    Add(row, std::to_string(future), future);
    const int years = p.ContractYears();
    Add(row, years > 0 ? Plural(years, " yr", "", "s") + "." : "---", years);
    // Years below 100 show as dashes, yet the key keeps the raw value.
    Add(row, p.YearJoined() >= 100 ? std::to_string(p.YearJoined()) : "---", p.YearJoined());
}

void CRowBuilder::ContractCells(RosterRow& row, const PlayerRecord& p) {
    const bool freeAgents = m_nShownTeam == kFreeAgents;
    const int years = p.ContractYears();
    Add(row, p.YearJoined() > 0 ? std::to_string(p.YearJoined()) : "----", p.YearJoined());
    std::string end;
    if (years > 0) {
        bool incentive = false;
        // A clause in any contract year earns the star, even one beyond the years remaining.
        for (int y = 0; y < PlayerRecord::kContractYearCount; ++y) incentive = incentive || p.Clause(y) > 0;
        // The current year counts as the first remaining one: in 2030, three years left end in
        // 2032.
        end = std::to_string(m_blocks.state->Year() + years - 1) + (incentive ? "*" : "");
    } else {
        end = p.Experience() > kVeteranYears || freeAgents ? "UFA " : "----";
    }
    Add(row, end, years);
    Add(row, std::to_string(p.Experience()), p.Experience());
    if (freeAgents) {
        // The demand is left in the logic object's own fields, so it must be read before the next
        // player's is computed. The request is the bonus plus every positive salary: a bonus of 2
        // with salaries 3, 4 and 0 asks for 9 over 2 years.
        m_logic.ComputeContractDemand(row.player);
        int request = m_logic.DemandBonus, length = 0;
        for (int salary : m_logic.DemandSalary)
            if (salary > 0) request += salary, ++length;
        Add(row, m_logic.FormatMoney(request), request);
        Add(row, Plural(length, " year", "", "s"), length);
        return;
    }
    const int cost = years > 0 ? p.Salary(0) + p.Bonus(0) : 0;
    Add(row, m_logic.FormatMoney(cost), cost);
    // Prices a release as a trade that sends this player away and brings nobody back, with -1 for
    // the unused places. Room of 5000 before and 7200 after means 2200 saved.
    const int saved = years > 0
        ? m_logic.CapRoomAfterTrade(m_nShownTeam, row.player, -1, -1, -1, -1, -1, -1, -1, -1, -1) - m_nCapRoom
        : 0;
    Add(row, m_logic.FormatMoney(saved), saved);
}

void CRowBuilder::InjuryCells(RosterRow& row, const PlayerRecord& p) {
    // Status indexes the five health words, so it is clamped before use.
    const int status = std::clamp<int>(m_logic.InjuryStatus(row.player), kStatusHealthy, kStatusOut);
    Add(row, kHealth[status], status);
    // Injury types count from 1, so type 0 becomes -1 and fails the test below, leaving the text
    // empty.
    const int type = p.InjuryTypeId() - 1;
    if (p.WeeksOut() > 0 && type >= 0 && static_cast<size_t>(type) < m_blocks.injuryNames.size())
        row.cellText = m_blocks.injuryNames[static_cast<size_t>(type)].c_str();
    Add(row, row.cellText, 0);
    // 1003 shows as "3 Weeks", while 1000 leaves 0 and shows a single blank. The key is the
    // reduced number, so both codings sort together and "Unknown" sorts as 666.
    const int weeks = p.WeeksOut() >= kLastingDamage ? p.WeeksOut() - kLastingDamage : p.WeeksOut();
    std::string text = weeks == 0 ? " " : weeks == kUnknownWeeks ? "Unknown" : Plural(weeks, " Week", "", "s");
    Add(row, text, weeks);
}

void CRowBuilder::PersonalityCells(RosterRow& row, const PlayerRecord& p) {
    for (int value : {p.Leadership(), p.Intelligence(), p.Loyalty(), p.WantsWinner(), p.Popularity()})
        Add(row, std::to_string(value), value);
}

void CRowBuilder::AttitudeCells(RosterRow& row, const PlayerRecord& p) {
    Add(row, PlayingTimeText(p.Attitude()), p.Attitude());
    // Stopping here keeps the row as long as the one-column table ViewColumns returns without
    // chemistry.
    if (!m_bChemistry) return;
    Add(row, SignName(p.Sign()), p.Sign());
    std::string text;
    int code = 0;
    Chemistry(m_logic, row.player, text, code);
    // With the code as key, the column sorts unit leaders first, then quarterbacks, conflicts,
    // affinities and finally empty texts.
    Add(row, text, code);
}

}  // namespace RosterTable
