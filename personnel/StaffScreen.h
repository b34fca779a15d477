#pragma once
// What the staff screens (offers, profiles, staff list) and the transaction report share: the
// inputs every opener hands them, the texts they build alike, and their list compare.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"

// Set by the opener before the modal run; one screen hands its own to the next it opens.
struct StaffScreenInputs {
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    char m_szNicknames[32][30] = {};
    int m_nTeamCities[32] = {};  // each team's home city (index into the city tables)

    // The nicknames from the league's settings and each team's city from its record.
    void FillInputs(LeagueBlocks& blocks, ColorScheme* colors);
    // Copies these inputs to another screen's.
    void CopyInputsTo(StaffScreenInputs& other) const { other = *this; }

    // The city name and abbreviation of team t's home city ("" for no team or no such city).
    std::string TeamCityName(int team) const;
    std::string TeamCityAbbrev(int team) const;
};

// Widens the list's last column to the rest of its width (at least its header and cells), short
// of the vertical scroll bar when the rows need one.
void FitLastColumn(CMarrList& list, int last);

// An amount of $10,000 units as contract lists show it: "$2.50 mil., " above 99 units,
// "$850,000, " up to 99.
std::string ContractMoneyText(int amount);
// Text order with ASCII letters folded: below 0 puts a first.
int CompareNoCase(const std::string& a, const std::string& b);
