/*
 * Gives the rules object its view of the league's data, along with the display names of positions,
 * groups and formations and a helper for list column widths. Attach copies raw pointers out of
 * LeagueBlocks, and methods elsewhere in the class, such as the injury ones, read the tables
 * through them. The object owns none of that memory, so Attach has to be called again whenever a
 * block is allocated, freed or resized. The name lookups and ColumnWidth are independent of it and
 * use only their arguments and the constant tables.
 */
#include "league/LeagueLogic.h"
#include "league/LeagueBlocks.h"

namespace {
// Indexed by position code, with code 0 blank. The order has to match kPositionName entry for
// entry, because both are read with the same code.
const char* const kPositionAbbrev[28] = {"",     "QB",  "RB",   "FB",  "TE",  "FL",  "SE", "LT",  "LG",  "C",
                                         "RG",   "RT",  "P",    "K",   "LDE", "LDT", "NT", "RDT", "RDE", "SLB",
                                         "SILB", "MLB", "WILB", "WLB", "LCB", "RCB", "SS", "FS"};
const char* const kPositionName[28] = {"",
                                       "Quarterback",
                                       "Running Back",
                                       "Fullback",
                                       "Tight End",
                                       "Flanker",
                                       "Split End",
                                       "Left Tackle",
                                       "Left Guard",
                                       "Center",
                                       "Right Guard",
                                       "Right Tackle",
                                       "Punter",
                                       "Kicker",
                                       "Defensive Left End",
                                       "Defensive Left Tackle",
                                       "Defensive Nose Tackle",
                                       "Defensive Right Tackle",
                                       "Defensive Right End",
                                       "Strong-Side Linebacker",
                                       "Strong Inside Linebacker",
                                       "Middle Linebacker",
                                       "Weak Inside Linebacker",
                                       "Weak-Side Linebacker",
                                       "Left Cornerback",
                                       "Right Cornerback",
                                       "Strong Safety",
                                       "Free Safety"};
// Indexed by position group, a coarser code than the position: left and right cornerback, codes 24
// and 25, are both group 15. Group 0 shows as dashes here but is empty in kGroupName.
const char* const kGroupAbbrev[17] = {"--", "QB", "RB", "FB", "TE",  "WR",  "C",  "G", "T",
                                      "P",  "K",  "DE", "DT", "ILB", "OLB", "CB", "S"};
const char* const kGroupName[17] = {"",
                                    "Quarterback",
                                    "Running Back",
                                    "Fullback",
                                    "Tight End",
                                    "Wide Receiver",
                                    "Center",
                                    "Offensive Guard",
                                    "Offensive Tackle",
                                    "Punter",
                                    "Kicker",
                                    "Defensive End",
                                    "Defensive Tackle",
                                    "Inside Linebacker",
                                    "Outside Linebacker",
                                    "Cornerback",
                                    "Safety"};
// The first twelve run in four families of three, so formation 7 is family 7 / 3 = 2, Weak, and
// variant 7 % 3 = 1, TE Pairs. Inserting a name would shift the meaning of every later number. The
// table covers 0-17 only, so a right-strength run keyed formation + 18 has no entry of its own.
const char* const kFormationName[18] = {"I-Formation, Normal",
                                        "I-Formation, TE Pairs",
                                        "I-Formation, WR Moves to Slot",
                                        "Pro Formation, Normal",
                                        "Pro Formation, TE Pairs",
                                        "Pro Formation, WR Moves to Slot",
                                        "Weak Formation, Normal",
                                        "Weak Formation, TE Pairs",
                                        "Weak Formation, Three WR",
                                        "Strong Formation, Normal",
                                        "Strong Formation, TE Pairs",
                                        "Strong Formation, Three WR",
                                        "Single-Back Formation, Normal",
                                        "Single-Back Formation, TE Pairs",
                                        "Single-Back Formation, Trips WR",
                                        "Single-Back Formation, Four WR",
                                        "Five WR Spread Formation",
                                        "Goal-Line Formation, Three TE"};

// An empty vector's data() may or may not be null, so this makes it null in every case. Code such
// as InjuryTypeOf can then test the pointer to see whether a table is there.
template <typename T>
T* Data(std::vector<T>& v) {
    return v.empty() ? nullptr : v.data();
}
}  // namespace

CLeagueLogic::CLeagueLogic() = default;

// Each pointer is a snapshot. AppendPlayers may reallocate the player vectors, CopyGame replaces
// the league state, and InsertNewSeasonHistory shifts the histories; after any of these the old
// pointers may dangle or show the wrong record. The blocks must outlive this object's use of them,
// since their own address is kept too.
void CLeagueLogic::Attach(LeagueBlocks& b) {
    m_pBlocks = &b;
    m_pSettings = b.settings.get();
    m_pColors = b.colours.get();
    // Null while no league is loaded, unlike the settings, colours and counts, which LeagueBlocks
    // creates with itself.
    m_pLeagueState = b.state.get();
    m_pCounts = b.counts.get();
    m_pPlayers = Data(b.players);
    m_pQuarterbacks = Data(b.quarterbacks);
    m_pSeasonLines = Data(b.seasonLines);
    m_pSeasonHistories = Data(b.histories);
    m_pScouts = Data(b.scouts);
    m_pCoaches = Data(b.coaches);
    m_pAgents = Data(b.agents);
    m_pInjuryTypes = Data(b.injuryTypes);
    m_pStates = Data(b.states);
    m_pTeams = Data(b.teams);
    m_pSchedule = Data(b.schedule);
    m_pCities = Data(b.cities);
    m_pCityNames = Data(b.cityNames);
    m_pCityAbbrevs = Data(b.cityAbbrevs);
    m_pLastNames = Data(b.lastNames);
    m_pFirstNames = Data(b.firstNames);
    m_pInjuryNames = Data(b.injuryNames);
}

// A code out of range gives an empty string and not null, so the result can be printed without a
// test. The text is a literal that lasts for the whole run, and the caller must not free it.
const char* CLeagueLogic::PositionAbbrev(int code) {
    return code >= 1 && code <= kPositions ? kPositionAbbrev[code] : "";
}
const char* CLeagueLogic::PositionName(int code) { return code >= 1 && code <= kPositions ? kPositionName[code] : ""; }
// Group 0 is let through here, unlike position code 0 above, so that its dashes can be shown.
const char* CLeagueLogic::GroupAbbrev(int group) { return group >= 0 && group <= kGroups ? kGroupAbbrev[group] : ""; }
const char* CLeagueLogic::GroupName(int group) { return group >= 0 && group <= kGroups ? kGroupName[group] : ""; }
const char* CLeagueLogic::FormationName(int formation) {
    return formation >= 0 && formation < kFormations ? kFormationName[formation] : "";
}

// Gives the num / den share of the client width in pixels, or 0 when den is 0.
int CLeagueLogic::ColumnWidth(int num, int den, const CRect& client, BOOL subtractScrollBar) {
    int w = client.right - client.left;
    // Only the exact value 1 takes the scroll bar off; another non-zero value leaves the full
    // width.
    if (subtractScrollBar == 1) w -= kVerticalScrollBarWidth;
    if (den == 0) return 0;
    // The share is held in ten-thousandths as a 64-bit value, so neither this product nor the one
    // with the width overflows an int.
    const int64_t share = static_cast<int64_t>(num) * 10000 / den;
    // Adding 3000 rounds up only from a fraction of 0.7: a quarter of 103 pixels is 25.75 and
    // gives 26, while a quarter of 102 is 25.5 and gives 25.
    return static_cast<int>((w * share + 3000) / 10000);
}
