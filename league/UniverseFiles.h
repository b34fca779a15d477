#pragma once
// Readers of the three universe files (general-manager records, team nicknames, city names).
// The writers are CLeagueLogic::WriteGmRecordsFile, WriteNicknameFile and WriteCityNameFile.
// A reader checks the whole file (signature, lengths, counts, ranges, end of file) and changes
// nothing unless all of it is sound; the caller chooses the message.
#include <string>
#include <vector>
#include "league/TextSlot.h"
#include "league/UniverseSettings.h"

enum class UniverseFileResult {
    kOk,
    kMissing,  // the file does not open
    kBadSignature,
    kDamaged,  // ends early or holds a value out of range
};

constexpr const char* kGmRecordsSignature = "GMRecsDataFile04";
constexpr const char* kNicknameSignature = "NicknaDataFile04";
constexpr const char* kCityNameSignature = "CitynaDataFile04";

// Records, counters, options 0-19 and custom colours; sets the career id to the save counter.
UniverseFileResult ReadGmRecordsFile(const std::string& path, UniverseSettings& settings);
// The 32 nicknames with conference, division, first season and home city.
UniverseFileResult ReadNicknameFile(const std::string& path, UniverseSettings& settings);
// City count and name lengths into the settings; names and abbreviations into the arrays.
UniverseFileResult ReadCityNameFile(const std::string& path, UniverseSettings& settings,
                                    std::vector<CityNameSlot>& names, std::vector<CityAbbrevSlot>& abbrevs);
