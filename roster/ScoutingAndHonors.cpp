// The rows of the Scouting Report and Honors lists.
#include "roster/ScoutingAndHonors.h"

#include "league/ScoutingAttributes.h"

namespace {

// Indexed directly by award slots 0 to 5.
constexpr const char* kAwards[6] = {"Marrowick League MVP",         "League Championship MVP",
                                    "Offensive Player of the Year", "Defensive Player of the Year",
                                    "Offensive Rookie of the Year", "Defensive Rookie of the Year"};
// The places of each All-League team, in slot order.
constexpr const char* kAllLeague[24] = {"Quarterback",
                                        "Running Back",
                                        "Fullback",
                                        "Tight End",
                                        "Wide Receiver",
                                        "Wide Receiver",
                                        "Center",
                                        "Guard",
                                        "Guard",
                                        "Tackle",
                                        "Tackle",
                                        "Punter",
                                        "Kicker",
                                        "Defensive End",
                                        "Defensive End",
                                        "Defensive Tackle",
                                        "Defensive Tackle",
                                        "Inside Linebacker",
                                        "Outside Linebacker",
                                        "Outside Linebacker",
                                        "Cornerback",
                                        "Cornerback",
                                        "Safety",
                                        "Safety"};
// The slot where each All-League team begins: six awards come first, then 24 places per team, so
// the first team holds 6 to 29 and the second starts at 30.
constexpr int kFirstTeam = 6, kSecondTeam = 30;

}  // namespace

// The player's position group picks the attributes and their order, and both estimates are the
// viewing team's own. The two are merged into one number per row, carried as text. The player
// index is not checked and must be valid.
std::vector<ScoutingRow> BuildScoutingRows(const CLeagueLogic& logic, int viewingTeam, int player) {
    std::vector<ScoutingRow> rows;
    for (const ScoutingAttribute& a : ScoutingAttributesOf(logic.m_pPlayers[player].PositionGroup())) {
        const int current = logic.ScoutedAttribute(viewingTeam, player, a.source);
        const int future = logic.ScoutedFutureAttribute(viewingTeam, player, a.source);
        rows.push_back({a.label, std::to_string(RatingBarValue(current, future)), a.icon});
    }
    return rows;
}

// Slot 6 is "All-League 1st Team Quarterback"; slot 35 is place 5 of the second team, a "Wide
// Receiver". Slots outside the range give an empty text.
std::string HonorText(int slot) {
    if (slot >= 0 && slot < kFirstTeam) return kAwards[slot];
    if (slot >= kFirstTeam && slot < kSecondTeam) return std::string("All-League 1st Team ") + kAllLeague[slot - 6];
    if (slot >= kSecondTeam && slot < kHonorSlots) return std::string("All-League 2nd Team ") + kAllLeague[slot - 30];
    return "";
}

// Scans every season's slots for the player's id and adds one row per match, so several honors in
// a year give several rows, in slot order. Ids below 1 return early so that they cannot match a
// slot holding such a value.
std::vector<HonorRow> BuildHonorRows(const CLeagueLogic& logic, int player) {
    std::vector<HonorRow> rows;
    const int id = logic.m_pPlayers[player].Id();
    if (!logic.m_pSeasonHistories || !logic.m_pCounts || id < 1) return rows;
    // History 0 belongs to the current year and each further one lies a year back, so in 2030
    // history 2 is 2028 and the newest honors come first.
    const int year = logic.m_pLeagueState->Year();
    for (int h = 0; h < logic.m_pCounts->SeasonHistories(); ++h)
        for (int slot = 0; slot < kHonorSlots; ++slot)
            if (logic.m_pSeasonHistories[h].Award(slot, 0) == id) rows.push_back({year - h, HonorText(slot)});
    return rows;
}
