#pragma once
// The general-manager records of the installation: ten best single seasons (entries 0-9) and
// ten best careers (entries 10-19) of the user, kept across every saved game. Once a season,
// after the owner's evaluation, the season's year-end score may take the place of the lowest
// single season, and the career of the saved game in play (known by its saved-game number)
// is brought up to date, or takes the place of the lowest career when its average beats it.
// Only the user's results enter the records.
#include <ctime>
#include <string>

#include "league/LeagueLogic.h"
#include "league/ManagerName.h"

// "Mon Dec 16, 2026": the C library's date text of the moment cut to weekday, month and day,
// then the year.
std::string GmRecordDate(std::time_t when);

// Brings the records of the settings up to date from the season histories (index 0 the season
// just finished); returns true when an entry changed (the records file is then to be written).
bool UpdateGmRecords(UniverseSettings& settings, const SeasonHistoryRecord* histories, int count,
                     const LeagueState& state, const ManagerName& manager, const std::string& date);
