#pragma once
// Readers of the five install data files that describe the game's world: city market data,
// states, home-town positions, the play book and the injury catalogue. They never change in
// play and come from outside the program, so every reader checks the whole file (signature,
// counts, lengths, ranges, end of file) and fills its tables only when all of it is sound: a
// failed read leaves the caller's tables as they were. The reader does not end the program; the
// start-up shows the result's text under kInstallMessageTitle and exits.
#include <string>
#include <vector>
#include "league/InstallRecords.h"
#include "league/LeagueCounts.h"
#include "league/TextSlot.h"

enum class InstallFileStatus { kOk, kMissing, kDamaged };

struct InstallFileResult {
    InstallFileStatus status = InstallFileStatus::kOk;
    const char* text = "";  // the message for the user when not ok
    std::string detail;  // what exactly was wrong, for the data tool's report

    bool Ok() const { return status == InstallFileStatus::kOk; }
    static InstallFileResult Missing();
    static InstallFileResult Damaged(const char* text, std::string detail);
};

constexpr const char* kInstallMessageTitle = "Please Reinstall Game";
constexpr const char* kInstallFileMissing = "A data file shipped with the game is missing";

// File names inside the install folder.
constexpr const char* kCityMarketFileName = "metrofile.qdt";
constexpr const char* kStateFileName = "states.qdt";
constexpr const char* kHomeTownFileName = "hometowns.qdt";
constexpr const char* kPlayCallFileName = "playcall.qdt";
constexpr const char* kInjuryFileName = "injuries.qdt";

constexpr const char* kCityMarketSignature = "CitiesDataFile04";
constexpr const char* kStateSignature = "StatesDataFile04";
constexpr const char* kHomeTownSignature = "VorselDataFile04";
constexpr const char* kPlayCallSignature = "CPlaysDataFile04";
constexpr const char* kInjurySignature = "InjureDataFile04";

constexpr const char* kCityMarketDamaged = "The city information database has been corrupted";
constexpr const char* kStateDamaged = "The state information database has been corrupted";
constexpr const char* kHomeTownDamaged = "The home town database has been corrupted";
constexpr const char* kPlayCallDamaged = "The play calling database has been corrupted";
constexpr const char* kInjuryDamaged = "The injury information database has been corrupted";

// The limits the tables set.
constexpr int kMaxInstallCities = 200;
constexpr int kCityMarketValues = 21;
constexpr int kStateValues = 16;
constexpr int kInjuryValues = 9;
constexpr int kRegions = 9;
constexpr int kPlayFormationKeys = 36;  // formation 0-17, and 18-35 for right-strength runs
constexpr int kPlayKinds = 8;
constexpr int kCodedWeeks = 666;  // a most-weeks value from here on is a coded length

// The 21 values of one city as the file stores them (population in thousands, no trend or
// franchise-desire words).
struct CityMarketValues {
    int32_t v[kCityMarketValues];
};

// City records for the first cityCount cities (the count of the city-name file, 0-200). The
// file may hold more cities than that; the extra ones are not read.
InstallFileResult ReadCityMarketFile(const std::string& path, int cityCount, std::vector<CityRecord>& cities);
// Exactly 51 states with their names and abbreviations.
InstallFileResult ReadStateFile(const std::string& path, std::vector<StateRecord>& states,
                                std::vector<StateNameSlot>& names, std::vector<StateAbbrevSlot>& abbrevs);
// Home-town coordinates, unscrambled; the file must hold every town id the states' ranges name.
InstallFileResult ReadHomeTownFile(const std::string& path, const std::vector<StateRecord>& states,
                                   std::vector<HomeTownEntry>& towns);
InstallFileResult ReadPlayCallFile(const std::string& path, std::vector<PlayCall>& plays);
InstallFileResult ReadInjuryFile(const std::string& path, std::vector<InjuryType>& types,
                                 std::vector<InjuryNameSlot>& names);

// The start-up's reading of states, home towns, play calls and injuries, in that order, from
// the install folder; the counts go to the counts block. Stops at the first failure, leaving
// the tables of that file and the later ones untouched.
struct InstallTables {
    std::vector<StateRecord>& states;
    std::vector<StateNameSlot>& stateNames;
    std::vector<StateAbbrevSlot>& stateAbbrevs;
    std::vector<HomeTownEntry>& homeTowns;
    std::vector<PlayCall>& playCalls;
    std::vector<InjuryType>& injuryTypes;
    std::vector<InjuryNameSlot>& injuryNames;
    LeagueCounts& counts;
};
InstallFileResult ReadStateToInjuryFiles(const std::string& installFolder, InstallTables& tables);

// --- The checks the readers apply, shared with the writers so that no tool writes a file the
// game refuses. Each returns "" when the record is sound, else what is wrong. ---
std::string CheckCityMarketValues(const CityMarketValues& values);
std::string CheckStates(const std::vector<StateRecord>& states);
std::string CheckHomeTownCount(const std::vector<StateRecord>& states, int towns);
std::string CheckHomeTown(const HomeTownEntry& town);
std::string CheckPlayCall(const PlayCall& play);
std::string CheckInjuryType(const InjuryType& type, int typeCount);

// The city record the game keeps for a city's file values.
CityRecord CityRecordFromValues(const CityMarketValues& values);

// The home-town file stores each coordinate scrambled with the entry's position.
int ScrambleLatitude(int latitude, int index);
int ScrambleLongitude(int longitude, int index);
int UnscrambleLatitude(int stored, int index);
int UnscrambleLongitude(int stored, int index);

// The install folder joined with a file name.
std::string InstallPath(const std::string& installFolder, const char* fileName);
