#pragma once
// The game file of a save (K.qga): the running league in ten sections, each opened by its
// 16-character signature, values in the 16-bit encodings of the binary files (plain, wide,
// conditional wide). There is no header and no checksum inside (the save's digests stand beside
// it, storage/SaveChecksums): every section's length follows from
// counts inside it, fixed table sizes and the universe's city count; the last byte of section
// 10 is the last byte of the file.
//
//   1 "GameInDataFile04"  league state (all but words 46-51), then new-game options 7-15
//   2 "OffersDataFile04"  free-agent offer sheets           6 "TPrefsDataFile04"  32 teams
//   3 "PlayerDataFile04"  players with their names          7 "ScheduDataFile04"  32 x 26 weeks
//   4 "ScoutsDataFile04"  scouts, coaches, agents, QBs      8 "HallFameDaFile04"  hall of fame
//   5 "GenMgrDataFile0$"  season histories                  9 "CitiesDataFile04"  cities, week
//  10 "PSeasoDataFile04"  player season lines                  performances, manager name
//
// The reader fills a separate set of blocks (a load builds the league aside) and checks, beside
// the signatures, every count, every text length, the end of the file and the two indexes a
// player record holds into other blocks (his first season line and his quarterback record).
#include <cstdint>
#include <cstdio>
#include <vector>

#include "league/LeagueBlocks.h"

class CByteReader;
class CLeagueLogic;

// Which part of a save failed to load; each has its own message.
enum class SaveFailure {
    kNone,
    kGameFileMissing,
    kGameState,
    kOffers,
    kPlayers,
    kStaff,
    kHistories,
    kTeams,
    kSchedule,
    kHallOfFame,
    kCities,
    kSeasonLines,
    kRecordBook,
    kGameLogIndex,
    kBoxScoreIndex,
    kChecksumsMissing,  // a save written with checksums whose checksum file has gone
    kFolderNotWritable,  // a stopped save could not be settled: its folder cannot be written
    kUniverseBusy,  // another program holds the universe folder (it has told the user so)
};

// The "Game Load Error" text of a failure (kFolderNotWritable: followed by the folder).
const char* SaveFailureText(SaveFailure failure);

namespace SavedGameFile {

constexpr int kNewGameOptions = 9;  // universe settings words 7-15
constexpr int kFirstNewGameOption = 7;
constexpr int kManagerNameBytes = 36;

// What a save holds beside the league blocks.
struct Extras {
    int32_t newGameOptions[kNewGameOptions] = {};
};

// Checks that the blocks are complete and agree with their counts (nothing is written when
// they do not: a file out of step with its counts could not be read back).
bool BlocksConsistent(const LeagueBlocks& b, int cityCount);

// Writes the ten sections through the rules object's byte writer. The blocks must be
// consistent; the caller checks the stream.
void Write(CLeagueLogic& out, const LeagueBlocks& b, const UniverseSettings& settings, FILE* fp);
// The season-history section alone; oldForm writes the older "GenMgrDataFile04" layout, which
// the reader still accepts (the writer of the game file always writes the new one).
void WriteHistories(CLeagueLogic& out, const std::vector<SeasonHistoryRecord>& histories, FILE* fp, bool oldForm);

// Reads the ten sections into `into` (its game blocks, cities and counts words 0-7 and 9) and
// the new-game options into `extras`. Returns the failing part or kNone.
SaveFailure Read(CByteReader& in, int cityCount, LeagueBlocks& into, Extras& extras);

}  // namespace SavedGameFile
