#pragma once
// Readers of the three universe files (general-manager records, team nicknames, city names).
// The writers are CLeagueLogic::WriteGmRecordsFile, WriteNicknameFile and WriteCityNameFile.
// A reader checks the whole file (signature, lengths, counts, ranges, end of file) and changes
// nothing unless all of it is sound; the caller chooses the message.
#include <string>
#include <vector>
#include "platform/Paths.h"
#include "league/TextSlot.h"
#include "league/UniverseSettings.h"

enum class UniverseFileResult {
    kOk,
    kMissing,  // the file does not open
    kBadSignature,
    kDamaged,  // ends early or holds a value out of range
};

constexpr const char* kGmRecordsFileName = "quorv.qgr";
constexpr const char* kCityNameFileName = "quorv.qcy";
constexpr const char* kNicknameFileName = "quorv.qni";

constexpr const char* kGmRecordsSignature = "GMRecsDataFile04";
constexpr const char* kNicknameSignature = "NicknaDataFile04";
constexpr const char* kCityNameSignature = "CitynaDataFile04";

// Whether settings word `word` (0-40: global and new-game options, custom colours) holds one
// of its choices; words without choices hold anything.
bool UniverseOptionInRange(int word, int32_t value);

// Records, counters, options 0-19 and custom colours; sets the career id to the save counter.
UniverseFileResult ReadGmRecordsFile(const std::string& path, UniverseSettings& settings);
// The 32 nicknames with conference, division, first season and home city.
UniverseFileResult ReadNicknameFile(const std::string& path, UniverseSettings& settings);
// City count and name lengths into the settings; names and abbreviations into the arrays.
UniverseFileResult ReadCityNameFile(const std::string& path, UniverseSettings& settings,
                                    std::vector<CityNameSlot>& names, std::vector<CityAbbrevSlot>& abbrevs);

// Where the universe files live: the user's data folder (Paths::UniverseFolder), whatever the
// install; "" when the user's home folder cannot be found. Earlier builds kept them in
// "<install>/universe" while they could write there; such a folder, when it holds any file and
// belongs to the user who runs the game, is named in `leftBehind`, and everything in it is taken
// over into `folder` at the start (storage/SaveIndexAdopt), so that no save is lost by
// updating. One of another user (root's, of a system install, included) is never taken: it is
// named in `othersFolder`, so that the user can be told where it is.
struct UniverseFolderChoice {
    std::string folder;
    std::string leftBehind;
    std::string othersFolder;
};
UniverseFolderChoice ChooseUniverseFolder(const std::string& installFolder);
